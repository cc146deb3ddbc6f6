#include "platform/DrawHelpers.h"

#include <cmath>

#include "platform/SpriteMask.h"

namespace platform::draw {

bool applyMask(RenderContext& ctx, const Renderable& r) {
    SpriteMask* m = r.mask.get();
    if (m == nullptr || !m->enabled || !m->object().activeInHierarchy() || !m->covers(r.sortingOrder)) return false;
    Rect w = m->worldRect();
    Vector2 a = ctx.view.worldToScreen({w.x, w.y});
    Vector2 b = ctx.view.worldToScreen({w.xMax(), w.yMax()});
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(ctx.flipY(std::max(a.y, b.y))));
    int y1 = static_cast<int>(std::lround(ctx.flipY(std::min(a.y, b.y))));
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (clip.w == 0 || clip.h == 0) clip = {-10, -10, 1, 1};  // nothing shows; SDL treats empty as "no clip"
    SDL_RenderSetClipRect(ctx.renderer, &clip);
    return true;
}

void clearMask(RenderContext& ctx) { SDL_RenderSetClipRect(ctx.renderer, nullptr); }

namespace {

void one(SDL_Renderer* r, SDL_Texture* t, float cr, float cg, float cb, float ca, SDL_BlendMode mode, const SDL_Rect& src,
         const SDL_FRect& dst, double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
    if (t == nullptr) return;
    SDL_SetTextureColorMod(t, byte(cr), byte(cg), byte(cb));
    SDL_SetTextureAlphaMod(t, byte(ca));
    SDL_SetTextureBlendMode(t, mode);
    // The plain copy is much cheaper than the rotating one on the software renderer.
    if (angle == 0.0 && flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, t, &src, &dst);
    else SDL_RenderCopyExF(r, t, &src, &dst, angle, center, flip);
}

}  // namespace

void copy(RenderContext& ctx, Texture& tex, const Material* material, Color tint, const SDL_Rect& src,
          const SDL_FRect& dst, double angle, const SDL_FPoint* center, SDL_RendererFlip flip) {
    SDL_Renderer* r = ctx.renderer;
    if (material == nullptr || material->kind() == Material::Kind::Default) {
        if (ctx.software && angle == 0.0 && flip == SDL_FLIP_HORIZONTAL) {
            // A mirrored copy of the texture instead of a flipped draw, which the software
            // renderer does through a temporary surface every time.
            SDL_Rect m{tex.width() - src.x - src.w, src.y, src.w, src.h};
            one(r, tex.mirrored(r), tint.r, tint.g, tint.b, tint.a, SDL_BLENDMODE_BLEND, m, dst, 0.0, nullptr, SDL_FLIP_NONE);
            return;
        }
        one(r, tex.sdl(r), tint.r, tint.g, tint.b, tint.a, SDL_BLENDMODE_BLEND, src, dst, angle, center, flip);
        return;
    }
    // out = base * (1 - amount) + flash * amount: the base scaled down, the silhouette added.
    float amount = std::clamp(material->getFloat("_FlashAmount"), 0.0f, 1.0f);
    float keep = 1.0f - amount;
    if (material->hasColor("_Color1")) {
        static constexpr const char* kBandColors[Texture::kBands] = {"_Color1", "_Color2", "_Color3", "_Color4", "_Color5"};
        for (int k = 0; k < Texture::kBands; ++k) {
            Color c = material->getColor(kBandColors[k]);
            one(r, tex.band(r, k), c.r * tint.r * keep, c.g * tint.g * keep, c.b * tint.b * keep, tint.a,
                SDL_BLENDMODE_BLEND, src, dst, angle, center, flip);
        }
    } else {
        one(r, tex.sdl(r), tint.r * keep, tint.g * keep, tint.b * keep, tint.a, SDL_BLENDMODE_BLEND, src, dst, angle,
            center, flip);
    }
    if (amount > 0.0f) {
        Color f = material->getColor("_FlashColor");
        one(r, tex.silhouette(r), f.r * amount, f.g * amount, f.b * amount, tint.a, SDL_BLENDMODE_ADD, src, dst, angle,
            center, flip);
    }
}

}  // namespace platform::draw
