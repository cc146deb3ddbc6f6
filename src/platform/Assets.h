#pragma once
// Packaged assets: found by a relative '/'-separated path without extension below the asset
// root, by kind. Paths that are absolute, climb with "..", use backslashes or have empty parts
// are refused; a refused or missing asset yields nothing and a log line.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vec.h"

namespace platform {

enum class AssetKind {
    Text,         // ".json", ".txt"
    Texture,      // ".png"
    SpriteSheet,  // ".png" with the sidecar "<path>.sheet.json"
    AudioClip,    // ".ogg", ".wav"
    Font,         // ".ttf"
};

// The frames of a sprite sheet, as its sidecar lists them.
struct SpriteSheetInfo {
    struct Frame {
        int x = 0, y = 0, w = 0, h = 0;        // image pixels from the top-left
        Vector2 pivot{0.5f, 0.5f};             // 0..1 of the frame, y from the bottom
        std::array<int, 4> border{0, 0, 0, 0};  // nine-slice left, bottom, right, top in pixels
    };
    float ppu = 20.0f;  // image pixels per world unit
    std::vector<Frame> frames;
};

class Assets {
public:
    // Beside the executable ("<exe folder>/assets") unless set.
    static std::string root();
    // Tests set the root; an empty path restores the default. Either empties the texture cache.
    static void setRoot(std::string path);

    // The file of an asset of this kind (for a sprite sheet: its image, present only when the
    // sidecar is there too).
    static std::optional<std::string> resolve(std::string_view path, AssetKind kind);
    // The first existing "<root>/<path><ext>" for the given extensions.
    static std::optional<std::string> find(std::string_view path, std::initializer_list<std::string_view> extensions);
    // True when the path may be looked up at all.
    static bool acceptable(std::string_view path);

    // A text asset's contents.
    static std::optional<std::string> readText(std::string_view path);
};

// The sidecar of the sheet at this asset path; nothing (and a log line) when missing or damaged.
std::optional<SpriteSheetInfo> loadSheetInfo(std::string_view path);
// Parses sidecar text; on failure returns nothing and sets error.
std::optional<SpriteSheetInfo> parseSheetInfo(std::string_view json, std::string& error);

}  // namespace platform
