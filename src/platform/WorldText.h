#pragma once
// Text drawn in the world, sorted with the sprites. A line of a font at fontSize is
// fontSize * characterSize / 10 world units high.
#include <string>

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Renderable.h"

namespace platform {

class WorldText : public Renderable {
public:
    std::string text;
    std::string fontName;  // empty: Font::defaultName()
    int fontSize = 20;
    float characterSize = 0.5f;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;

    // Size of the text block in world units.
    Vector2 worldSize();

    void draw(RenderContext& ctx) override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
