/*
 * Records draw operations into the context's list instead of drawing at once. applyMask() sets a
 * clip in the context, record() stamps that clip and the current source on each new operation, and
 * copy() and fill() add the colours and geometry. One copy() can record several operations,
 * depending on the material. A clip stays in force until clearMask() is called or another mask
 * replaces it.
 */
#include "platform/DrawHelpers.h"

#include <cmath>

#include "platform/SpriteMask.h"

namespace platform::draw {

bool applyMask(RenderContext& ctx, const Renderable& r) {
    SpriteMask* m = r.mask.get();
    // Without a mask that applies, the context is left untouched, so a clip set earlier would
    // still hold.
    if (m == nullptr || !m->enabled || !m->object().activeInHierarchy() || !m->covers(r.sortingOrder)) return false;
    Rect w = m->worldRect();
    Vector2 a = ctx.view.worldToScreen({w.x, w.y});
    Vector2 b = ctx.view.worldToScreen({w.xMax(), w.yMax()});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    // World and view y point up while the clip's y points down, so the larger y gives the top
    // edge. Edges are rounded one by one and the size taken from them, so masks sharing an edge
    // meet without a gap.
    int y0 = static_cast<int>(std::lround(ctx.flipY(std::max(a.y, b.y))));
    int y1 = static_cast<int>(std::lround(ctx.flipY(std::min(a.y, b.y))));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (clip.w == 0 || clip.h == 0) clip = {-10, -10, 1, 1};  // nothing shows; SDL treats empty as "no clip"
    ctx.clipped = true;
    ctx.clip = clip;
    return true;
}

void clearMask(RenderContext& ctx) { ctx.clipped = false; }

DrawOp& record(RenderContext& ctx, DrawOp::Kind kind) {
    DrawOp& op = ctx.list->ops.emplace_back();
    op.kind = kind;
    // Copied by value, so a later clearMask() doesn't change operations already recorded.
    op.clipped = ctx.clipped;
    op.clip = ctx.clip;
    op.source = ctx.source;
    return op;
}

namespace {

void one(RenderContext& ctx, Texture& tex, DrawPicture picture, float cr, float cg, float cb, float ca, SDL_BlendMode mode,
         const SDL_Rect& src, const SDL_FRect& dst, double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
    DrawOp& op = record(ctx, DrawOp::Kind::Copy);
    op.texture = &tex;
    op.picture = picture;
    op.r = byte(cr), op.g = byte(cg), op.b = byte(cb), op.a = byte(ca);
    op.blend = mode;
    op.src = src;
    op.dst = dst;
    // The plain copy is much cheaper than the rotating one on the software renderer.
    if (angle != 0.0 || flip != SDL_FLIP_NONE) {
        op.angle = angle;
        op.flip = flip;
        // The point is copied because the caller's pointer need not outlive this call, while the
        // operation is kept in the list.
        op.hasCenter = center != nullptr;
        if (center != nullptr) op.center = *center;
    }
}

}  // namespace

void copy(RenderContext& ctx, Texture& tex, const Material* material, Color tint, const SDL_Rect& src,
          const SDL_FRect& dst, double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
    if (material == nullptr || material->kind() == Material::Kind::Default) {
        if (ctx.software && angle == 0.0 && flip == SDL_FLIP_HORIZONTAL) {
            // A mirrored copy of the texture instead of a flipped draw, which the software
            // renderer does through a temporary surface every time.
            SDL_Rect m{tex.width() - src.x - src.w, src.y, src.w, src.h};
            one(ctx, tex, DrawPicture::Mirrored, tint.r, tint.g, tint.b, tint.a, SDL_BLENDMODE_BLEND, m, dst, 0.0, nullptr,
                SDL_FLIP_NONE);
            return;
        }
        one(ctx, tex, DrawPicture::Main, tint.r, tint.g, tint.b, tint.a, SDL_BLENDMODE_BLEND, src, dst, angle, center, flip);
        return;
    }
    // out = base * (1 - amount) + flash * amount: the base scaled down, the silhouette added.
    float amount = std::clamp(material->getFloat("_FlashAmount"), 0.0f, 1.0f);
    // An amount of 0.25 draws the base at 0.75 of its colour and adds the flash colour at 0.25.
    // Only the colour is scaled; alpha stays at the tint's, so the base hides what is behind it
    // just as before.
    float keep = 1.0f - amount;
    if (material->hasColor("_Color1")) {
        static constexpr const char* kBandColors[Texture::kBands] = {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"};
        for (int k = 0; k < Texture::kBands; ++k) {
            Color c = material->getColor(kBandColors[k]);
            // Each band is its own picture, drawn over the same place in its own colour. The sum
            // relies on the band values following Band0 in order.
            one(ctx, tex, static_cast<DrawPicture>(static_cast<int>(DrawPicture::Band0) + k), c.r * tint.r * keep,
                c.g * tint.g * keep, c.b * tint.b * keep, tint.a, SDL_BLENDMODE_BLEND, src, dst, angle, center, flip);
        }
    } else {
        one(ctx, tex, DrawPicture::Main, tint.r * keep, tint.g * keep, tint.b * keep, tint.a, SDL_BLENDMODE_BLEND, src, dst,
            angle, center, flip);
    }
    if (amount > 0.0f) {
        Color f = material->getColor("_FlashColor");
        // The tint's alpha is used here too, so the flash fades together with the sprite.
        one(ctx, tex, DrawPicture::Silhouette, f.r * amount, f.g * amount, f.b * amount, tint.a, SDL_BLENDMODE_ADD, src, dst,
            angle, center, flip);
    }
}

void fill(RenderContext& ctx, Color c, const SDL_FRect& dst) {
    DrawOp& op = record(ctx, DrawOp::Kind::Fill);
    op.r = byte(c.r), op.g = byte(c.g), op.b = byte(c.b), op.a = byte(c.a);
    op.blend = SDL_BLENDMODE_BLEND;
    op.dst = dst;
}

}  // namespace platform::draw
