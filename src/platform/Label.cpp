#include "platform/Label.h"

#include <SDL.h>

#include <cmath>

#include "platform/Canvas.h"
#include "platform/DrawHelpers.h"

namespace platform {

void Label::draw(RenderContext& ctx) {
    if (text.empty()) return;
    // Made at the size it shows, so it stays sharp in any window.
    int shown = static_cast<int>(std::lround(static_cast<float>(fontSize) * ctx.view.canvasScale()));
    if (shown < 1) return;
    auto font = Font::get(fontName, shown);
    if (!font) return;
    Rect r = rect().screenRect();
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + r.w * 0.5f : r.xMax();
    float y = row == 0 ? r.yMax() : row == 1 ? r.y + r.h * 0.5f : r.y;
    Color c = drawColor();
    std::string shownText = wrap ? TextLayout::wrap(*font, text, r.w) : text;
    TextLayout::draw(ctx.renderer, *font, shownText, x, ctx.flipY(y), 1.0f, alignment, draw::byte(c.r),
                     draw::byte(c.g), draw::byte(c.b), draw::byte(c.a));
}

std::shared_ptr<Component> Label::clonePlatform() const { return std::make_shared<Label>(*this); }

}  // namespace platform
