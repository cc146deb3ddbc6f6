#pragma once
// A sprite: a texture, a pixel rectangle of it, a pivot and a nine-slice border.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Rect.h"
#include "platform/Texture.h"

namespace platform {

class Sprite {
public:
    std::shared_ptr<Texture> texture;
    RectInt rect;                        // image pixels from the top-left
    Vector2 pivot{0.5f, 0.5f};           // normalised, y from the bottom of the frame
    float pixelsPerUnit = 20.0f;
    std::array<int, 4> border{0, 0, 0, 0};  // left, bottom, right, top in pixels
    std::string name;

    // Size in world units.
    Vector2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    bool hasBorder() const { return border[0] || border[1] || border[2] || border[3]; }

    // The whole image of a texture as one sprite.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> tex, float ppu = 20.0f);
    // All sprites of a sheet in frame order ("<path>.png" and "<path>.sheet.json"); a plain image
    // without a sidecar gives one sprite. Empty (and a log line) when missing or damaged.
    static std::vector<std::shared_ptr<Sprite>> loadSheet(std::string_view assetPath);
    // The first sprite of a sheet or image.
    static std::shared_ptr<Sprite> load(std::string_view assetPath);
};

}  // namespace platform
