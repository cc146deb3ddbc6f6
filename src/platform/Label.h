#pragma once
// A text widget.
#include <string>

#include "platform/Font.h"
#include "platform/Graphic.h"
#include "platform/Rect.h"

namespace platform {

class Label : public Graphic {
public:
    std::string text;
    std::string fontName;  // empty: Font::defaultName()
    int fontSize = 20;     // reference-canvas pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // long lines break at spaces to fit the rectangle's width
    // Best fit: the text shrinks from fontSize down to minFontSize until it fits the rectangle;
    // whatever still does not fit at minFontSize is cut off at the rectangle's edges.
    bool bestFit = false;
    int minFontSize = 10;

    Label() { raycastTarget = false; }

    // The size the text is laid out at: fontSize, or with best fit the size that fits.
    int shownFontSize();
    // The box the drawn text covers, in canvas pixels (empty for no text).
    Rect textRect();

    void draw(RenderContext& ctx) override;
    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
