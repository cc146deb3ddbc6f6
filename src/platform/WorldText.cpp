/*
 * Measures and draws a text block placed in the world: both paths turn font pixels into world
 * units through characterSize and the object's vertical scale, and drawing goes on to screen
 * pixels through the view.
 */
#include "platform/WorldText.h"

#include <SDL.h>

#include <cmath>

#include "platform/DrawHelpers.h"

namespace platform {

namespace {
// World units per font pixel.
float unitsPerFontPixel(const WorldText& t) { return t.characterSize / 10.0f; }
}  // namespace

// Measured at the nominal fontSize, not the size draw() picks, so the result does not depend on
// the view. Without a font it is zero.
Vector2 WorldText::worldSize() {
    auto font = Font::get(fontName, fontSize);
    if (!font) return {};
    Vector2 s = object().worldScale();
    return TextLayout::measure(*font, text) * unitsPerFontPixel(*this) * std::fabs(s.y);
}

void WorldText::draw(RenderContext& ctx) {
    if (text.empty()) return;
    // Glyphs are made at the size they show on screen: crisp, and copied without scaling.
    float scale = unitsPerFontPixel(*this) * std::fabs(object().worldScale().y) * ctx.view.pixelsPerWorldUnit();
    // With the default fontSize 20 and characterSize 0.5, unit scale and 20 pixels per world unit,
    // scale is 0.05 * 20 = 1 and the font is made at 20 pixels.
    int shown = static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
    if (shown < 1) return;
    auto font = Font::get(fontName, shown);
    if (!font) return;
    Vector2 s = ctx.view.worldToScreen(object().worldPosition().xy());
    bool clipped = draw::applyMask(ctx, *this);
    TextLayout::draw(ctx, font, text, s.x, ctx.flipY(s.y), 1.0f, anchor, draw::byte(color.r), draw::byte(color.g),
                     draw::byte(color.b), draw::byte(color.a), object().worldRotation());
    if (clipped) draw::clearMask(ctx);
}

std::shared_ptr<Component> WorldText::clonePlatform() const { return std::make_shared<WorldText>(*this); }

}  // namespace platform
