#pragma once
// A text widget.
#include <string>

#include "platform/Font.h"
#include "platform/Graphic.h"

namespace platform {

class Label : public Graphic {
public:
    std::string text;
    std::string fontName;  // empty: Font::defaultName()
    int fontSize = 20;     // reference-canvas pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // long lines break at spaces to fit the rectangle's width

    Label() { raycastTarget = false; }

    void draw(RenderContext& ctx) override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
