#pragma once
// Everything that takes part in the sorted world draw: sprites, meshes, world texts, canvases.
// Draw order: sorting-layer index (the scene's list), then order in the layer, then creation.
#include <compare>
#include <string>

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Rect.h"
#include "platform/View.h"

struct SDL_Renderer;

namespace platform {

class SpriteMask;

// What a renderer draws through: the view, and the list its drawing is recorded in.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
    View view;
    const Scene* scene = nullptr;
    bool software = false;  // SDL's software renderer, where some draws cost far more
    DrawList* list = nullptr;
    DrawSource* source = nullptr;  // of the renderer or widget recording now
    // The mask's clip, for the copies recorded while it is set.
    bool clipped = false;
    SDL_Rect clip{};
    // Output y-down from y-up screen pixels.
    float flipY(float yUp) const { return view.outputSize.y - yUp; }
};

struct SortKey {
    int layer = 0;
    int order = 0;
    std::uint64_t creation = 0;
    auto operator<=>(const SortKey&) const = default;
};

class Renderable : public Component {
public:
    bool enabled = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Clipped to this mask's rectangle while the renderer's order lies in the mask's range.
    Handle<SpriteMask> mask;

    bool visible() const;
    SortKey sortKey() const;
    void setSorting(std::string layer, int order) {
        sortingLayerName = std::move(layer);
        sortingOrder = order;
    }

    virtual void draw(RenderContext& ctx) = 0;

    DrawSource drawSource;
};

// Renderers, graphics and the other plain-data components copy themselves whole when a live
// subtree is copied: attaching the copy gives it its own owner and creation index.

}  // namespace platform
