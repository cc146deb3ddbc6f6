/*
 * Turns a scene into one frame: the clear, the sorted renderables and the letterbox bars are first
 * recorded into one list, each under its own source. The sources are then hashed to see which
 * changed since the frame before, the passes work over the list, and the layer cache draws the
 * result. The frame number ties these steps together, as it dates both the sources and the cached
 * pictures.
 */
#include "platform/Renderer.h"

#include <SDL.h>

#include "platform/Backend.h"
#include "platform/DrawHelpers.h"
#include "platform/DrawPasses.h"
#include "platform/DrawRunner.h"
#include "platform/Scene.h"

namespace platform {

std::vector<Renderable*> Renderer::drawList(const Scene& scene) { return scene.visibleRenderables(); }

// The context comes by value, so pointing it at a local list leaves the caller's context
// untouched.
void Renderer::drawAlone(Renderable& item, RenderContext ctx) {
    DrawList list;
    ctx.list = &list;
    ctx.source = nullptr;
    ctx.clipped = false;
    item.draw(ctx);
    DrawRunner run(ctx.renderer, list, nullptr, 0);
    const PixelRect whole{0, 0, static_cast<int>(ctx.view.outputSize.x), static_cast<int>(ctx.view.outputSize.y)};
    for (const DrawOp& op : list.ops) run.run(op, whole);
    run.unclip();
}

void Renderer::forgetKept() {
    cache_.forget();
    scaled_.forget();
}

// Which renderers and widgets drew the same as in the frame before: the operations of one
// source lie together in the list.
void Renderer::settle(bool software) {
    const std::vector<DrawOp>& ops = list_.ops;
    // One run of equal sources is taken per turn, and i then jumps to its end.
    for (std::size_t i = 0; i < ops.size();) {
        DrawSource* s = ops[i].source;
        std::uint64_t h = 0x51ED270B27u;
        std::size_t j = i;
        for (; j < ops.size() && ops[j].source == s; ++j) h = (h ^ keyOf(ops[j], list_, software)) * 0x9E3779B97F4A7C15ull;
        if (s != nullptr) {
            // A source counts as unchanged when it was seen in exactly the previous frame with the
            // same hash: last seen in 7, now 8. A gap in frames marks it changed, and so does a
            // second separate run in this frame, since one hash can't stand for both runs.
            if (s->seenAt == frame_ || s->seenAt + 1 != frame_ || s->hash != h) s->changedAt = frame_;
            s->hash = h;
            s->seenAt = frame_;
        }
        i = j;
    }
}

void Renderer::render(Scene& scene, Backend& backend, const View& view) {
    SDL_Renderer* r = backend.renderer();
    // Leaving before the frame number advances keeps the next drawn frame consecutive with the
    // last one.
    if (r == nullptr) return;
    ++frame_;
    RenderContext ctx;
    ctx.renderer = r;
    ctx.view = view;
    ctx.scene = &scene;
    SDL_RendererInfo info;
    ctx.software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    list_.clear();
    ctx.list = &list_;

    const Vector2 out = view.outputSize;
    const int width = static_cast<int>(out.x), height = static_cast<int>(out.y);
    // Kept layers are of the output's size and need the renderer's targets.
    if (backend.resets() != resets_ || width != width_ || height != height_) cache_.forget();
    // Scaled pictures are keyed by their own size, not the output's, so they outlast a resize.
    if (backend.resets() != resets_) scaled_.forget();
    resets_ = backend.resets();
    width_ = width, height_ = height;

    // The clear, as an opaque fill the passes may leave out where the frame covers it.
    ctx.source = &clearSource_;
    DrawOp& clear = draw::record(ctx, DrawOp::Kind::Fill);
    clear.r = draw::byte(clearColor.r), clear.g = draw::byte(clearColor.g), clear.b = draw::byte(clearColor.b), clear.a = 255;
    clear.blend = SDL_BLENDMODE_NONE;
    clear.dst = {0.0f, 0.0f, out.x, out.y};

    for (Renderable* item : drawList(scene)) {
        ctx.source = &item->drawSource;
        ctx.clipped = false;
        item->draw(ctx);
    }

    // Letterbox bars over anything drawn past the canvas.
    ctx.source = &barsSource_;
    ctx.clipped = false;
    Rect vp = view.viewport();
    // The viewport is y-up and the output y-down: in an 800 high output, a viewport from y 100 to
    // 700 gives inner.y 100. The top bar is then 0..100 and the bottom one 700..800.
    SDL_FRect inner{vp.x, ctx.flipY(vp.yMax()), vp.w, vp.h};
    SDL_FRect bars[4] = {{0, 0, out.x, inner.y},
                         {0, inner.y + inner.h, out.x, out.y - inner.y - inner.h},
                         {0, 0, inner.x, out.y},
                         {inner.x + inner.w, 0, out.x - inner.x - inner.w, out.y}};
    for (const auto& b : bars) {
        if (b.w <= 0 || b.h <= 0) continue;
        DrawOp& bar = draw::record(ctx, DrawOp::Kind::Fill);
        bar.r = bar.g = bar.b = 0, bar.a = 255;
        bar.blend = SDL_BLENDMODE_NONE;
        bar.dst = b;
    }

    // The hashes must come from the list as recorded, so this goes before the passes, which work
    // on the same list.
    settle(ctx.software);
    const passes::Output output{width, height, ctx.software};
    passes::analyse(list_, output);
    passes::occlude(list_, output, mask_);
    passes::mergeFills(list_, output);

    SDL_RenderSetClipRect(r, nullptr);
    // Scaled pictures are drawn into target textures, so they are offered on a software renderer
    // that supports targets; otherwise the cache gets null.
    cache_.draw(r, list_, output, frame_, ctx.software && SDL_RenderTargetSupported(r) ? &scaled_ : nullptr);
    scaled_.trim(frame_);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace platform
