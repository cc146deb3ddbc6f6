/*
 * Turns pointer positions into a value from 0 to 1 and puts the handle where that value lies. The
 * shared onPointer() asks the subclass's valueAt() for a value and passes it to setValue(), which
 * stores it, calls placeHandle() and then runs the handlers. valueAt() works in screen space and
 * placeHandle() in the object's local space, so the two must stay inverse to each other.
 */
#include "platform/ValueBar.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/RectTransform.h"

namespace platform {

void ValueBar::setValueWithoutNotify(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    placeHandle();
}

void ValueBar::setValue(float v) {
    // Clamped before the comparison, so setting 1.5 on a bar already at 1 counts as no change.
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    value_ = v;
    placeHandle();
    // A handler that sets the value again recurses only while the value keeps changing.
    auto handlers = changeHandlers_;
    // The copy lets a handler add or clear handlers during the loop. value_ is read afresh for
    // each call, so if one handler changes it, those after it get the newer value.
    for (auto& h : handlers) h(value_);
}

bool ValueBar::handles(PointerEvent kind) const {
    return kind == PointerEvent::Down || kind == PointerEvent::Up || kind == PointerEvent::BeginDrag ||
           kind == PointerEvent::Drag || kind == PointerEvent::EndDrag;
}

void ValueBar::onPointer(PointerEvent kind, PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // Comes before the interactable test, so a bar switched off in mid-drag still loses its
    // pressed look on release.
    if (kind == PointerEvent::Up || kind == PointerEvent::EndDrag) {
        setPressed(false);
        return;
    }
    if (!isInteractable()) return;
    if (kind == PointerEvent::Down) setPressed(true);
    setValue(valueAt(data.position));
}

void ValueBar::copyValueBarTo(ValueBar& other) const {
    copySelectableTo(other);
    other.direction = direction;
    other.value_ = value_;
}

namespace {

// Fraction of the way along the bar's own screen rectangle, in the bar's direction.
float along(const ValueBar& bar, bool vertical, bool reversed, Vector2 p, float inset) {
    Rect r = bar.object().get<RectTransform>() ? bar.object().get<RectTransform>()->screenRect() : Rect{};
    float lo = vertical ? r.y : r.x, len = vertical ? r.h : r.w;
    float pos = vertical ? p.y : p.x;
    float span = len - 2.0f * inset;
    // The inset is cut from both ends. With lo 100, len 200 and inset 20 the span is 160, so
    // position 180 gives 60 / 160 = 0.375, and 110 falls below 0 and is clamped. A span of zero or
    // less gives 0, avoiding the division.
    float t = span > 0.0f ? (pos - lo - inset) / span : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return reversed ? 1.0f - t : t;
}

}  // namespace

float Slider::valueAt(Vector2 screenPx) const { return along(*this, vertical(), reversed(), screenPx, 0.0f); }

void Slider::placeHandle() {
    Object* h = handle.get();
    auto* own = object().get<RectTransform>();
    if (h == nullptr || own == nullptr) return;
    Rect l = own->localRect();
    // With the left edge at -50 and width 100, value 0.25 lands at -25, or at 25 when the
    // direction is reversed.
    float t = reversed() ? 1.0f - value_ : value_;
    Vector2 local = vertical() ? Vector2{l.center().x, l.y + t * l.h} : Vector2{l.x + t * l.w, l.center().y};
    Vector2 w = object().localToWorld(local);
    h->setWorldPosition({w.x, w.y, h->worldPosition().z});
}

std::shared_ptr<Component> Slider::clonePlatform() const {
    auto c = std::make_shared<Slider>();
    copyValueBarTo(*c);
    return c;
}

float Scrollbar::valueAt(Vector2 screenPx) const {
    auto* own = object().get<RectTransform>();
    if (own == nullptr) return value_;
    Rect r = own->screenRect();
    float len = vertical() ? r.h : r.w;
    // The handle's centre travels only between half a handle from each end, hence the inset of
    // half its length below.
    float handleLen = len * std::clamp(size, 0.0f, 1.0f);
    Vector2 p = screenPx;
    if (vertical()) p.y -= grabOffset_; else p.x -= grabOffset_;
    return along(*this, vertical(), reversed(), p, handleLen * 0.5f);
}

void Scrollbar::onPointer(PointerEvent kind, PointerEventData& data) {
    if (kind == PointerEvent::Down && data.button == PointerButton::Left) {
        // Grabbing the handle keeps it under the pointer where it was taken; a press elsewhere
        // brings the handle's centre to the pointer.
        grabOffset_ = 0.0f;
        if (Object* h = handle.get()) {
            if (auto* hr = h->get<RectTransform>(); hr != nullptr && hr->containsScreenPoint(data.position)) {
                Vector2 c = hr->screenRect().center();
                grabOffset_ = vertical() ? data.position.y - c.y : data.position.x - c.x;
            }
        }
    }
    ValueBar::onPointer(kind, data);
}

void Scrollbar::placeHandle() {
    Object* h = handle.get();
    auto* own = object().get<RectTransform>();
    if (h == nullptr || own == nullptr) return;
    Rect l = own->localRect();
    float s = std::clamp(size, 0.0f, 1.0f);
    float t = reversed() ? 1.0f - value_ : value_;
    auto& hr = RectTransform::of(*h);
    Vector2 local;
    if (vertical()) {
        float hl = l.h * s;
        hr.setSize({l.w, hl});
        local = {l.center().x, l.y + hl * 0.5f + t * (l.h - hl)};
    } else {
        float hl = l.w * s;
        hr.setSize({hl, l.h});
        // For a track from 0 to 200 and size 0.2 the handle is 40 long; its centre runs from 20 at
        // value 0 through 100 at 0.5 to 180 at 1.
        local = {l.x + hl * 0.5f + t * (l.w - hl), l.center().y};
    }
    // The handle's pivot may not be its centre.
    Vector2 piv = hr.pivot();
    // Needs the size set above. With pivot x 0 and width 40 the point moves 20 to the left, from
    // the centre to the handle's left edge.
    local.x += (piv.x - 0.5f) * hr.width();
    local.y += (piv.y - 0.5f) * hr.height();
    Vector2 w = object().localToWorld(local);
    h->setWorldPosition({w.x, w.y, h->worldPosition().z});
}

std::shared_ptr<Component> Scrollbar::clonePlatform() const {
    auto c = std::make_shared<Scrollbar>();
    copyValueBarTo(*c);
    c->size = size;
    return c;
}

}  // namespace platform
