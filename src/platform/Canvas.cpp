/*
 * Walks a canvas's object tree to draw its graphics, and answers what the canvas groups above an
 * object add up to. Drawing goes down from the canvas, an object's own graphics before its
 * children, so children and later siblings land on top. The group queries go up through the
 * parents instead.
 */
#include "platform/Canvas.h"

#include "platform/Camera.h"
#include "platform/Graphic.h"

namespace platform {

namespace {

void drawTree(Object& o, RenderContext& ctx, bool isRoot) {
    if (!o.activeSelf() || o.destroyPending()) return;
    if (!isRoot && o.get<Canvas>() != nullptr) return;  // a nested canvas sorts and draws itself
    // Alphas multiply down the tree, so a group at zero hides its whole subtree and the walk can
    // stop here.
    if (const auto* group = o.get<CanvasGroup>(); group != nullptr && group->alpha <= 0.0f) return;  // shows nothing
    // By index: a graphic without a rectangle gets one added while it draws.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        if (auto* g = dynamic_cast<Graphic*>(o.components()[i].get()); g != nullptr && g->enabled) {
            // Set before each draw, since draw::record() copies it into the operations the graphic
            // records.
            ctx.source = &g->drawSource;
            g->draw(ctx);
        }
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) drawTree(*o.child(i), ctx, false);
}
}  // namespace

View Canvas::currentView() { return Camera::main().view(); }

void Canvas::draw(RenderContext& ctx) { drawTree(object(), ctx, true); }

std::shared_ptr<Component> Canvas::clonePlatform() const { return std::make_shared<Canvas>(*this); }

float CanvasGroup::alphaFor(const Object& o) {
    float a = 1.0f;
    for (const Object* p = &o; p != nullptr; p = p->parent()) {
        // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
        if (auto* g = p->get<CanvasGroup>()) a *= g->alpha;
    }
    return a;
}

bool CanvasGroup::blocksRaycastsFor(const Object& o) {
    for (const Object* p = &o; p != nullptr; p = p->parent()) {
        if (auto* g = p->get<CanvasGroup>(); g != nullptr && !g->blocksRaycasts) return false;
    }
    return true;
}

bool CanvasGroup::interactableFor(const Object& o) {
    for (const Object* p = &o; p != nullptr; p = p->parent()) {
        if (auto* g = p->get<CanvasGroup>(); g != nullptr && !g->interactable) return false;
    }
    return true;
}

std::shared_ptr<Component> CanvasGroup::clonePlatform() const { return std::make_shared<CanvasGroup>(*this); }

}  // namespace platform
