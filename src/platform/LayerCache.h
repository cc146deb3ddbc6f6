#pragma once
// Layers that stay the same from frame to frame, drawn once into target textures and copied each
// frame: the frame's first operations (the whole output, copied back unblended), and later runs of
// operations that leave each pixel they touch opaque or as it was (copied back blended over what
// lies below, which gives the same pixels). Only operations of renderers and widgets whose
// drawing has not changed for a while join a layer; a layer is drawn again when any of its
// operations differs, the output changes size, or the renderer loses its targets. A run that
// changes every frame (cut differently by something moving over it) is drawn as it is.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/DrawList.h"
#include "platform/DrawPasses.h"

namespace platform {

class ScaledPictures;

class LayerCache {
public:
    // Frames a renderer's drawing must stay the same before it joins a layer.
    static constexpr std::uint64_t kSettleFrames = 30;

    LayerCache() = default;
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Runs the frame's operations, copying kept layers where they stand in for a run of them.
    // `scaled`: where scaled copies are kept (software renderer only), or nothing.
    void draw(SDL_Renderer* r, const DrawList& list, const passes::Output& out, std::uint64_t frame, ScaledPictures* scaled);
    // Drops every layer (the renderer lost its targets, or is gone).
    void forget();
    std::size_t layers() const { return layers_.size(); }

private:
    struct Layer {
        std::vector<std::uint64_t> keys;
        PixelRect area;
        bool first = false;  // the frame's first operations, over the whole output
        SDL_Texture* texture = nullptr;
        std::uint64_t usedAt = 0;
    };
    Layer* find(const std::vector<std::uint64_t>& keys, const PixelRect& area, bool first);
    Layer* make(SDL_Renderer* r, std::vector<std::uint64_t> keys, const PixelRect& area, bool first, std::uint64_t frame);
    void release(Layer& layer);
    // Drops layers unused for a while, then the least lately used past the budget.
    void trim(std::uint64_t frame);
    // Drops the least lately used layers not used this frame until `room` more fits the budget.
    void evict(std::uint64_t frame, long long room);

    std::vector<Layer> layers_;
    // Runs met this frame and the frame before: a layer is made only for a run met twice running,
    // so that a run that changes every frame is drawn as it is.
    std::vector<std::uint64_t> met_, metBefore_;
    long long budget_ = 0;  // pixels of kept layers: 3 screens
    SDL_Renderer* owner_ = nullptr;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
