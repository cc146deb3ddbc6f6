#pragma once
// Draws a scene: every visible renderer in sort order, canvases among them.
#include <vector>

#include "platform/Color.h"
#include "platform/Renderable.h"

namespace platform {

class Backend;

class Renderer {
public:
    Color clearColor = Color::black();

    void render(Scene& scene, Backend& backend, const View& view);
    // The renderables of a scene in draw order (visible ones only).
    static std::vector<Renderable*> drawList(const Scene& scene);
};

}  // namespace platform
