#include "platform/Label.h"

#include <SDL.h>

#include <cmath>

#include "platform/Canvas.h"
#include "platform/DrawHelpers.h"

namespace platform {

namespace {

// The text as laid out in a box of `width` with a font of `size` pixels, and its size.
struct Laid {
    std::string lines;
    Vector2 size;
};

Laid Layout(const Label& l, Font& font, float width) {
    Laid out;
    out.lines = l.wrap ? TextLayout::wrap(font, l.text, width) : l.text;
    out.size = TextLayout::measure(font, out.lines);
    return out;
}

}  // namespace

int Label::shownFontSize() {
    if (!bestFit || text.empty()) return fontSize;
    const Vector2 box = rect().size();
    for (int size = fontSize; size > minFontSize; --size) {
        auto font = Font::get(fontName, size);
        if (!font) return fontSize;
        const Laid laid = Layout(*this, *font, box.x);
        if (laid.size.x <= box.x && laid.size.y <= box.y) return size;
    }
    return std::min(minFontSize, fontSize);
}

Rect Label::textRect() {
    auto font = text.empty() ? nullptr : Font::get(fontName, shownFontSize());
    if (!font) return {};
    const Rect r = rect().canvasRect();
    const Laid laid = Layout(*this, *font, r.w);
    const int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - laid.size.x) * 0.5f : r.xMax() - laid.size.x;
    const float y = row == 0 ? r.yMax() - laid.size.y : row == 1 ? r.y + (r.h - laid.size.y) * 0.5f : r.y;
    const Rect box{x, y, laid.size.x, laid.size.y};
    // A best fit that ran out of sizes is cut to the rectangle.
    return bestFit ? box.intersect(r) : box;
}

void Label::draw(RenderContext& ctx) {
    if (text.empty()) return;
    // Made at the size it shows, so it stays sharp in any window.
    const int size = shownFontSize();
    int shown = static_cast<int>(std::lround(static_cast<float>(size) * ctx.view.canvasScale()));
    if (shown < 1) return;
    auto font = Font::get(fontName, shown);
    if (!font) return;
    Rect r = rect().screenRect();
    int col = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + r.w * 0.5f : r.xMax();
    float y = row == 0 ? r.yMax() : row == 1 ? r.y + r.h * 0.5f : r.y;
    Color c = drawColor();
    const Laid laid = Layout(*this, *font, r.w);
    // Only a best fit that ran out of sizes is cut to the rectangle.
    const bool clip = bestFit && (laid.size.x > r.w + 0.5f || laid.size.y > r.h + 0.5f);
    const bool wasClipped = ctx.clipped;
    const SDL_Rect was = ctx.clip;
    const SDL_Rect box{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(ctx.flipY(r.yMax()))),
                       static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    if (clip && box.w > 0 && box.h > 0) {  // SDL takes an empty clip for none
        ctx.clipped = true;
        ctx.clip = box;
    }
    TextLayout::draw(ctx, font, laid.lines, x, ctx.flipY(y), 1.0f, alignment, draw::byte(c.r),
                     draw::byte(c.g), draw::byte(c.b), draw::byte(c.a));
    ctx.clipped = wasClipped;
    ctx.clip = was;
}

std::shared_ptr<Component> Label::clonePlatform() const { return std::make_shared<Label>(*this); }

}  // namespace platform
