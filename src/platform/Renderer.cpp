#include "platform/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "platform/Backend.h"
#include "platform/Canvas.h"
#include "platform/DrawHelpers.h"
#include "platform/Scene.h"

namespace platform {

std::vector<Renderable*> Renderer::drawList(const Scene& scene) {
    std::vector<std::pair<SortKey, Renderable*>> items;
    std::function<void(Object&)> walk = [&](Object& o) {
        if (!o.activeSelf() || o.destroyPending()) return;
        for (const auto& c : o.components()) {
            if (auto* r = dynamic_cast<Renderable*>(c.get()); r != nullptr && r->enabled) items.emplace_back(r->sortKey(), r);
        }
        for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
    };
    for (const auto& r : scene.roots()) walk(*r);
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Renderable*> out;
    out.reserve(items.size());
    for (auto& [k, r] : items) out.push_back(r);
    return out;
}

void Renderer::render(Scene& scene, Backend& backend, const View& view) {
    SDL_Renderer* r = backend.renderer();
    if (r == nullptr) return;
    RenderContext ctx;
    ctx.renderer = r;
    ctx.view = view;
    ctx.scene = &scene;
    SDL_RendererInfo info;
    ctx.software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;

    SDL_RenderSetClipRect(r, nullptr);
    Rect vp = view.viewport();
    SDL_FRect inner{vp.x, ctx.flipY(vp.yMax()), vp.w, vp.h};
    // Opaque fills: no blending needed, and blending them is slow in software.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, draw::byte(clearColor.r), draw::byte(clearColor.g), draw::byte(clearColor.b), 255);
    SDL_RenderClear(r);

    for (Renderable* item : drawList(scene)) item->draw(ctx);

    // Letterbox bars over anything drawn past the canvas.
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    Vector2 out = view.outputSize;
    SDL_FRect bars[4] = {{0, 0, out.x, inner.y},
                         {0, inner.y + inner.h, out.x, out.y - inner.y - inner.h},
                         {0, 0, inner.x, out.y},
                         {inner.x + inner.w, 0, out.x - inner.x - inner.w, out.y}};
    for (const auto& b : bars) {
        if (b.w > 0 && b.h > 0) SDL_RenderFillRectF(r, &b);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
