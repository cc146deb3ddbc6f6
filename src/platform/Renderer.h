#pragma once
// Draws a scene: every visible renderer in sort order, canvases among them. The drawing is
// recorded first, then what shows nothing is left out, opaque work is done unblended and layers
// that stay the same are kept in target textures (see DrawPasses and LayerCache).
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/CoverageMask.h"
#include "platform/DrawList.h"
#include "platform/LayerCache.h"
#include "platform/Renderable.h"
#include "platform/ScaledPictures.h"

namespace platform {

class Backend;

class Renderer {
public:
    Color clearColor = Color::black();

    void render(Scene& scene, Backend& backend, const View& view);
    // The renderables of a scene in draw order (visible ones only).
    static std::vector<Renderable*> drawList(const Scene& scene);
    // One renderer drawn straight onto the context's renderer, its operations run as recorded
    // (none of the passes): to look at how a renderer draws through the context it is given.
    static void drawAlone(Renderable& item, RenderContext ctx);

    // The last frame's operations as they were run (for tests and figures).
    const DrawList& lastFrame() const { return list_; }
    std::size_t keptLayers() const { return cache_.layers(); }
    // Lets go of the kept layers and scaled pictures: none of them is drawn again once the whole
    // screen is replaced. Those of the next screen are made as usual.
    void forgetKept();

private:
    void settle(bool software);

    DrawList list_;
    CoverageMask mask_;
    LayerCache cache_;
    ScaledPictures scaled_;
    DrawSource clearSource_, barsSource_;
    std::uint64_t frame_ = 0;
    std::uint64_t resets_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
