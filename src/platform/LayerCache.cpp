/*
 * Replays a frame's draw list, putting copies of kept textures in place of stretches of settled
 * operations. The settled operations at the start of the list are tried as one layer, then the
 * rest is walked in order, run by run. A run is known by its operations' keys and its area, and
 * gets a texture the second frame in a row it is met; until then its operations are drawn
 * directly. The textures belong to one renderer generation, so draw() checks that before it uses
 * any layer.
 */
#include "platform/LayerCache.h"

#include <algorithm>

#include "platform/Backend.h"
#include "platform/DrawRunner.h"

namespace platform {

namespace {
// Layers not used for this many frames go.
constexpr std::uint64_t kKeepFrames = 120;
// Later runs are kept when drawing them costs more than copying their area back.
bool worthKeeping(std::size_t ops, long long drawn, long long area) { return ops >= 16 || (ops >= 2 && 2 * drawn >= 3 * area); }
}  // namespace

LayerCache::~LayerCache() { forget(); }

void LayerCache::release(Layer& layer) {
    // Textures of a renderer that is gone went with it.
    if (layer.texture != nullptr && owner_ != nullptr && generation_ == Backend::rendererGeneration()) SDL_DestroyTexture(layer.texture);
    layer.texture = nullptr;
}

void LayerCache::forget() {
    for (Layer& l : layers_) release(l);
    layers_.clear();
    met_.clear();
    metBefore_.clear();
}

// Compares the full key lists, so a layer stands in only for the same operations in the same order
// over the same area.
LayerCache::Layer* LayerCache::find(const std::vector<std::uint64_t>& keys, const PixelRect& area, bool first) {
    for (Layer& l : layers_) {
        if (l.first == first && l.area == area && l.keys == keys) return &l;
    }
    return nullptr;
}

LayerCache::Layer* LayerCache::make(SDL_Renderer* r, std::vector<std::uint64_t> keys, const PixelRect& area, bool first,
                                    std::uint64_t frame) {
    // Room is made first: a frame that makes new layers (a change of screen) holds no more than
    // the budget, rather than the old layers beside the new ones until it ends.
    evict(frame, area.area());
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.x1 - area.x0, area.y1 - area.y0);
    if (t == nullptr) return nullptr;
    // The first layer covers the whole output and replaces it. A later one has clear pixels where
    // its run drew nothing, and blending lets what lies below show there.
    SDL_SetTextureBlendMode(t, first ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    Layer& l = layers_.emplace_back();
    l.keys = std::move(keys);
    l.area = area;
    l.first = first;
    l.texture = t;
    l.usedAt = frame;
    // Points into layers_, so it holds only until a layer is next added or erased.
    return &l;
}

void LayerCache::trim(std::uint64_t frame) {
    std::erase_if(layers_, [&](Layer& l) {
        // With kKeepFrames at 120, a layer last used in frame 100 survives frame 220 and goes in
        // frame 221.
        if (l.usedAt + kKeepFrames >= frame) return false;
        release(l);
        return true;
    });
    evict(frame, 0);
}

void LayerCache::evict(std::uint64_t frame, long long room) {
    long long total = room;
    for (const Layer& l : layers_) total += l.area.area();
    while (total > budget_) {
        auto oldest = std::min_element(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) { return a.usedAt < b.usedAt; });
        // When even the oldest layer was used this frame, they all were, so the total may stay
        // above the budget.
        if (oldest == layers_.end() || oldest->usedAt == frame) break;
        total -= oldest->area.area();
        release(*oldest);
        layers_.erase(oldest);
    }
}

void LayerCache::draw(SDL_Renderer* r, const DrawList& list, const passes::Output& out, std::uint64_t frame,
                      ScaledPictures* scaled) {
    // Must come before any lookup: a texture of the old renderer may be neither copied nor
    // destroyed through the new one.
    if (owner_ != r || generation_ != Backend::rendererGeneration()) {
        for (Layer& l : layers_) l.texture = nullptr;  // went with the old renderer
        layers_.clear();
        owner_ = r;
        generation_ = Backend::rendererGeneration();
    }
    budget_ = 3LL * out.width * out.height;
    DrawRunner run(r, list, scaled, frame);
    const PixelRect whole{0, 0, out.width, out.height};
    const std::vector<DrawOp>& ops = list.ops;
    const bool targets = SDL_RenderTargetSupported(r) == SDL_TRUE;
    // An operation without a source never settles. One whose source changed in frame 100 may join
    // a layer from frame 130 on.
    auto settled = [&](const DrawOp& op) { return op.source != nullptr && frame >= op.source->changedAt + kSettleFrames; };
    auto keysOf = [&](std::size_t from, std::size_t to) {
        std::vector<std::uint64_t> keys;
        keys.reserve(to - from);
        for (std::size_t k = from; k < to; ++k) keys.push_back(keyOf(ops[k], list, out.software));
        return keys;
    };
    // A kept layer for ops [from, to), drawn now when it is new; nothing when no target can be made.
    auto layerFor = [&](std::size_t from, std::size_t to, const PixelRect& area, bool first) -> Layer* {
        std::vector<std::uint64_t> keys = keysOf(from, to);
        if (Layer* l = find(keys, area, first)) {
            l->usedAt = frame;
            return l;
        }
        // The signature only decides whether a run was met before. A clash could at worst make a
        // layer a frame early, since find() goes by the keys themselves.
        std::uint64_t signature = first ? 1 : 2;
        for (std::uint64_t k : keys) signature = (signature ^ k) * 0x9E3779B97F4A7C15ull;
        signature ^= (static_cast<std::uint64_t>(area.x0) << 48) ^ (static_cast<std::uint64_t>(area.y0) << 32) ^
                     (static_cast<std::uint64_t>(area.x1) << 16) ^ static_cast<std::uint64_t>(area.y1);
        met_.push_back(signature);
        // The first meeting ends here and the caller draws the run directly. Met again in the next
        // frame, it gets a layer.
        if (std::find(metBefore_.begin(), metBefore_.end(), signature) == metBefore_.end()) return nullptr;
        Layer* l = make(r, std::move(keys), area, first, frame);
        if (l == nullptr) return nullptr;
        // The clip is dropped on both sides of the target switch, so that none set for one target
        // carries over to the other.
        run.unclip();
        SDL_SetRenderTarget(r, l->texture);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        // The first layer starts as the cleared output does; a later one clear, to be blended.
        SDL_SetRenderDrawColor(r, 0, 0, 0, first ? 255 : 0);
        SDL_RenderClear(r);
        for (std::size_t k = from; k < to; ++k) run.run(ops[k], area);
        run.unclip();
        SDL_SetRenderTarget(r, nullptr);
        return l;
    };

    std::size_t i = 0;
    if (targets) {
        std::size_t k = 0;
        while (k < ops.size() && settled(ops[k])) ++k;
        if (k >= 2) {
            if (Layer* l = layerFor(0, k, whole, true)) {
                run.copyLayer(l->texture, whole);
                i = k;
            }
        }
    }
    // Starts after the first layer, or at 0 when there is none; the settled operations at the
    // start may then still form later runs.
    while (i < ops.size()) {
        if (!targets || !ops[i].binary || !settled(ops[i])) {
            run.run(ops[i++], whole);
            continue;
        }
        std::size_t j = i;
        PixelRect area;
        long long drawn = 0;
        for (; j < ops.size() && ops[j].binary && settled(ops[j]); ++j) {
            area = area.unite(ops[j].bounds);
            drawn += ops[j].bounds.area();
        }
        // Two operations of 60000 pixels each within 70000 are worth keeping (240000 >= 210000);
        // spread over 90000 they are not (240000 < 270000).
        Layer* l = worthKeeping(j - i, drawn, area.area()) ? layerFor(i, j, area, false) : nullptr;
        if (l != nullptr) {
            run.copyLayer(l->texture, area);
        } else {
            for (std::size_t k = i; k < j; ++k) run.run(ops[k], whole);
        }
        i = j;
    }
    run.unclip();
    trim(frame);
    // This frame's signatures become the ones the next frame compares with, and the older set is
    // emptied for reuse.
    metBefore_.swap(met_);
    met_.clear();
}

}  // namespace platform
