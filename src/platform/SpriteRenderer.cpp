/*
 * Places a sprite by its pivot, size and flips in world space, then converts that rectangle to
 * SDL's y-down pixels and draws it, clipped when a mask applies. draw() builds on worldBounds(),
 * which builds on drawnSize().
 */
#include "platform/SpriteRenderer.h"

#include <cmath>

#include "platform/DrawHelpers.h"

namespace platform {

Vector2 SpriteRenderer::drawnSize() const {
    if (!sprite) return {0.0f, 0.0f};
    Vector2 s = object().worldScale();
    Vector2 w = sprite->worldSize();
    return {w.x * std::fabs(s.x), w.y * std::fabs(s.y)};
}

Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Vector2 size = drawnSize();
    Vector2 p = object().worldPosition().xy();
    // A flip and a negative scale cancel each other out.
    bool fx = flipX != (object().worldScale().x < 0.0f);
    bool fy = flipY != (object().worldScale().y < 0.0f);
    // Mirroring happens about the pivot: at pivot 0.25 and width 4 the sprite reaches 1 to the
    // left, flipped 3.
    float left = (fx ? 1.0f - sprite->pivot.x : sprite->pivot.x) * size.x;
    float below = (fy ? 1.0f - sprite->pivot.y : sprite->pivot.y) * size.y;
    return {p.x - left, p.y - below, size.x, size.y};
}

void SpriteRenderer::draw(RenderContext& ctx) {
    if (!sprite || !sprite->texture) return;
    Rect b = worldBounds();
    float ppx = ctx.view.pixelsPerWorldUnit();
    Vector2 pivotScreen = ctx.view.worldToScreen(object().worldPosition().xy());
    Vector2 topLeft = ctx.view.worldToScreen({b.x, b.yMax()});
    SDL_FRect dst{topLeft.x, ctx.flipY(topLeft.y), b.w * ppx, b.h * ppx};
    // SDL wants the turning point relative to the top-left of dst.
    SDL_FPoint center{pivotScreen.x - dst.x, ctx.flipY(pivotScreen.y) - dst.y};
    SDL_Rect src{sprite->rect.x, sprite->rect.y, sprite->rect.w, sprite->rect.h};
    bool fx = flipX != (object().worldScale().x < 0.0f);
    bool fy = flipY != (object().worldScale().y < 0.0f);
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    bool clipped = draw::applyMask(ctx, *this);
    // Negated because SDL turns clockwise for positive angles.
    draw::copy(ctx, *sprite->texture, material.get(), color, src, dst, -object().worldRotation(), &center,
               static_cast<SDL_RendererFlip>(flip));
    // Otherwise the clip would also cut later drawing.
    if (clipped) draw::clearMask(ctx);
}

std::shared_ptr<Component> SpriteRenderer::clonePlatform() const { return std::make_shared<SpriteRenderer>(*this); }

}  // namespace platform
