/*
 * Turns presses, moves and releases into pointer events. A press raycasts once and remembers its
 * down, click and drag targets; moves may turn it into a drag, and the release delivers the
 * remaining events and forgets the targets. Handlers of one gesture all receive the same data_, so
 * a change one makes is seen by the next. World circles are pressed and released on a separate
 * path beside this, and keyboard input goes to whichever field holds the focus.
 */
#include "platform/PointerSystem.h"

#include <functional>

#include "platform/Canvas.h"
#include "platform/Graphic.h"
#include "platform/HitArea.h"
#include "platform/Scene.h"
#include "platform/TextInput.h"

namespace platform {

namespace {

// Members compare in order, so sub only decides between hits with equal sort keys.
struct HitKey {
    SortKey key;
    int sub = 0;
    auto operator<=>(const HitKey&) const = default;
};

template <class T>
Handle<T> handleOf(T* c) {
    // A null target becomes an empty handle. The cast is needed because shared_from_this returns a
    // pointer to the Component base.
    if (c == nullptr) return {};
    return Handle<T>(std::static_pointer_cast<T>(c->shared_from_this()));
}

}  // namespace

Object* PointerSystem::raycast(Vector2 screenPx, std::uint64_t madeBefore) const {
    Object* best = nullptr;
    HitKey bestKey;
    Vector2 world = Canvas::currentView().screenToWorld(screenPx);
    auto consider = [&](Object* o, HitKey k) {
        // Strictly greater wins, so on a full tie the hit found first stays.
        if (best == nullptr || bestKey < k) {
            best = o;
            bestKey = k;
        }
    };
    std::function<void(Object&, const Canvas*, SortKey, int&)> walk = [&](Object& o, const Canvas* canvas, SortKey ck, int& idx) {
        // Cuts off the whole subtree, which is why only the object's own flags need checking here.
        if (!o.activeSelf() || o.destroyPending()) return;
        if (auto* c = o.get<Canvas>(); c != nullptr && c != canvas) {
            // A disabled canvas hides everything below it from the pointer, world hit areas
            // included.
            if (!c->enabled) return;
            canvas = c;
            ck = c->sortKey();
            idx = 0;
        }
        // By index: testing a graphic may give it its rectangle.
        for (std::size_t ci = 0; ci < o.components().size(); ++ci) {
            Component* comp = o.components()[ci].get();
            // Skips just this component; older ones on the object and its children are still
            // tested.
            if (comp->creationIndex() > madeBefore) continue;
            if (canvas != nullptr) {
                if (auto* g = dynamic_cast<Graphic*>(comp)) {
                    if (g->enabled && g->raycastTarget && CanvasGroup::blocksRaycastsFor(o) &&
                        g->rect().containsScreenPoint(screenPx))
                        consider(&o, {ck, idx});
                }
            }
            // World areas need no canvas and rank by their own layer, order and creation index.
            if (auto* h = dynamic_cast<RectHitArea*>(comp); h != nullptr && h->enabled && h->worldRect().contains(world)) {
                consider(&o, {{o.scene().sortingLayerIndex(h->sortingLayerName), h->sortingOrder, h->creationIndex()}, 0});
            }
        }
        // Numbers objects parent first. Without nested canvases, a parent at 0 has its first child
        // at 1, that child's child at 2 and the second child at 3, so later ones win.
        ++idx;
        for (std::size_t i = 0; i < o.childCount(); ++i) {
            int sub = idx;
            walk(*o.child(i), canvas, ck, sub);
            idx = sub;
        }
    };
    for (const auto& r : scene_->roots()) {
        int idx = 0;
        walk(*r, nullptr, {}, idx);
    }
    return best;
}

// Searched separately for each kind, so a press on a button can find its click there and its drag
// on an ancestor. A null start gives nullptr.
PointerTarget* PointerSystem::targetFor(Object* from, PointerEvent kind) const {
    for (Object* o = from; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t != nullptr && t->handles(kind)) return t;
        }
    }
    return nullptr;
}

void PointerSystem::send(PointerTarget* t, PointerEvent kind) {
    // A handle still resolves between destroy() and the actual removal; this check keeps events
    // from such an object.
    if (t == nullptr || t->object().destroyPending()) return;
    t->onPointer(kind, data_);
}

void PointerSystem::pointerDown(Vector2 screenPx, PointerButton button) {
    if (pressed_) pointerUp(position_, data_.button);  // a second button: finish the first press
    position_ = screenPx;
    data_ = {};
    data_.position = data_.pressPosition = screenPx;
    data_.button = button;
    Object* hit = raycast(screenPx);
    data_.hit = hit != nullptr ? hit->selfHandle() : Handle<Object>{};

    // A press anywhere but on the focused field ends its editing.
    if (TextInput* f = focus_.get(); f != nullptr && (hit == nullptr || !hit->isDescendantOf(f->object())) &&
                                     hit != &f->object()) {
        // Cleared first, so code run by endEdit already finds no focused field.
        focus_.reset();
        f->endEdit();
    }

    pressed_ = true;
    dragging_ = false;
    PointerTarget* down = targetFor(hit, PointerEvent::Down);
    PointerTarget* click = targetFor(hit, PointerEvent::Click);
    PointerTarget* drag = targetFor(hit, PointerEvent::BeginDrag);
    // A BeginDrag handler is preferred even when a nearer object handles only Drag.
    if (drag == nullptr) drag = targetFor(hit, PointerEvent::Drag);
    // Kept as handles because a handler may destroy any of these before the gesture ends.
    downTarget_ = handleOf(down);
    clickTarget_ = handleOf(click);
    dragTarget_ = handleOf(drag);
    PointerTarget* press = down != nullptr ? down : click;
    data_.pointerPress = press != nullptr ? press->object().selfHandle() : Handle<Object>{};
    send(down, PointerEvent::Down);

    if (button == PointerButton::Left) {
        Vector2 world = Canvas::currentView().screenToWorld(screenPx);
        CircleHitArea* nearest = nullptr;
        float bestDist = 0.0f;
        // Runs whatever the raycast hit, so one press can reach both a widget and a circle. Of
        // overlapping circles the one with the closest centre wins: 3 units away beats 5.
        std::function<void(Object&)> walk = [&](Object& o) {
            if (!o.activeSelf() || o.destroyPending()) return;
            if (auto* c = o.get<CircleHitArea>(); c != nullptr && c->enabled && c->contains(world)) {
                float d = Vector2::distance(o.localToWorld(c->offset), world);
                if (nearest == nullptr || d < bestDist) {
                    nearest = c;
                    bestDist = d;
                }
            }
            for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
        };
        for (const auto& r : scene_->roots()) walk(*r);
        circlePressed_ = handleOf(nearest);
        if (nearest != nullptr && nearest->onMouseDown) {
            // Copied so that the handler may rebind itself or destroy its object while running.
            auto f = nearest->onMouseDown;
            f();
        }
    }
}

void PointerSystem::pointerMove(Vector2 screenPx) {
    // Must precede the next line, which overwrites the previous position.
    data_.delta = screenPx - position_;
    position_ = screenPx;
    data_.position = screenPx;
    if (!pressed_) return;
    if (!dragging_) {
        // Measured from the press point, so slow moves add up. At the default threshold 9 pixels
        // is still a press and 10 begins the drag.
        if (Vector2::distance(screenPx, data_.pressPosition) < dragThreshold) return;
        PointerTarget* drag = dragTarget_.get();
        // With nothing to drag the press stays a press, and a click remains possible however far
        // the pointer moves.
        if (drag == nullptr) return;
        dragging_ = true;
        data_.dragging = true;
        data_.pointerDrag = drag->object().selfHandle();
        // Taken before BeginDrag is sent, so objects its handler makes count as made during the
        // drag.
        dragBeganAt_ = scene_->nextCreationIndex();
        // A drag taken over by an ancestor (a swipe that began on a button in the bar) lets go
        // of the press at once: the pressed one gets its up now and never a click.
        PointerTarget* press = downTarget_ ? downTarget_.get() : clickTarget_.get();
        if (press != nullptr && &press->object() != &drag->object()) {
            if (press->handles(PointerEvent::Up)) send(press, PointerEvent::Up);
            downTarget_.reset();
            clickTarget_.reset();
            data_.pointerPress.reset();
        }
        send(drag, PointerEvent::BeginDrag);
    }
    // Looked up again because the BeginDrag handler may have ended its life. The move that begins
    // a drag also sends the first Drag.
    if (PointerTarget* drag = dragTarget_.get(); drag != nullptr && drag->handles(PointerEvent::Drag))
        send(drag, PointerEvent::Drag);
}

void PointerSystem::pointerUp(Vector2 screenPx, PointerButton button) {
    if (!pressed_) return;
    // A release that jumps past the threshold thus still begins its drag first; this needs
    // pressed_ to be true.
    if (screenPx != position_) pointerMove(screenPx);
    data_.position = screenPx;
    data_.button = button;
    pressed_ = false;

    Object* hit = raycast(screenPx);
    data_.hit = hit != nullptr ? hit->selfHandle() : Handle<Object>{};
    // One Up at most: the click target gets it only when the down target is gone or doesn't take
    // it.
    if (PointerTarget* down = downTarget_.get(); down != nullptr && down->handles(PointerEvent::Up))
        send(down, PointerEvent::Up);
    else if (PointerTarget* click = clickTarget_.get(); click != nullptr && click->handles(PointerEvent::Up))
        send(click, PointerEvent::Up);
    // Compares handlers, not hit objects, so releasing over another child of the same button still
    // clicks.
    if (PointerTarget* click = clickTarget_.get(); click != nullptr && click == targetFor(hit, PointerEvent::Click))
        send(click, PointerEvent::Click);
    if (dragging_) {
        // The drag image and anything else made since the drag began is not a drop target.
        Object* under = raycast(screenPx, dragBeganAt_);
        send(targetFor(under, PointerEvent::Drop), PointerEvent::Drop);
        if (PointerTarget* drag = dragTarget_.get(); drag != nullptr && drag->handles(PointerEvent::EndDrag))
            send(drag, PointerEvent::EndDrag);
    }
    dragging_ = false;
    data_.dragging = false;
    downTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();

    if (button == PointerButton::Left) {
        // Sent wherever the pointer is released, even outside the circle.
        if (CircleHitArea* c = circlePressed_.get(); c != nullptr && c->onMouseUp) {
            auto f = c->onMouseUp;
            f();
        }
        circlePressed_.reset();
    }
}

TextInput* PointerSystem::focused() const { return focus_.get(); }

void PointerSystem::setFocus(TextInput* input) {
    TextInput* old = focus_.get();
    if (old == input) return;
    focus_.reset();
    if (old != nullptr) old->endEdit();
    // An input that isn't interactable takes no focus, but the old field has lost it by then.
    if (input != nullptr && input->isInteractable()) {
        input->focus();
        focus_ = handleOf(input);
    }
}

void PointerSystem::typeText(std::string_view utf8) {
    if (TextInput* f = focus_.get()) {
        f->checkStillEditable();
        f->type(utf8);
    }
}

void PointerSystem::backspace() {
    if (TextInput* f = focus_.get()) f->backspace();
}

void PointerSystem::submit() {
    if (TextInput* f = focus_.get()) {
        focus_.reset();
        f->endEdit();
    }
}

}  // namespace platform
