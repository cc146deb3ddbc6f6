#pragma once
// A screen-space canvas: its widgets (the Graphics below it) are drawn in tree order into the
// letterboxed reference canvas. The canvas itself sorts like a sprite, so sprites of a higher
// layer or order draw over the whole canvas.
#include "platform/Renderable.h"

namespace platform {

class Canvas : public Renderable {
public:
    void draw(RenderContext& ctx) override;
    // The main camera's view, through which widgets are placed and hit.
    static View currentView();

    std::shared_ptr<Component> clonePlatform() const override;
};

// Fades and blocks a widget subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    // Product of the alphas of every group on the object and its ancestors.
    static float alphaFor(const Object& o);
    static bool blocksRaycastsFor(const Object& o);
    static bool interactableFor(const Object& o);

    std::shared_ptr<Component> clonePlatform() const override;
};

}  // namespace platform
