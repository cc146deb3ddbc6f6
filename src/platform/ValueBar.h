#pragma once
// Sliders and scrollbars: a value kept within 0..1 moved by dragging along the rectangle.
// Any change of value, by the pointer or by code, stores it and then runs the change handlers
// once; setting the value it already has runs nothing, so a handler that sets it again ends.
#include <functional>
#include <vector>

#include "platform/Selectable.h"

namespace platform {

class ValueBar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    // The moving part; its rectangle is placed inside this object's rectangle.
    Handle<Object> handle;

    float value() const { return value_; }
    void setValue(float v);
    // Stores the value without running the handlers.
    void setValueWithoutNotify(float v);
    void addChangeHandler(std::function<void(float)> f) { changeHandlers_.push_back(std::move(f)); }
    void clearChangeHandlers() { changeHandlers_.clear(); }

    bool handles(PointerEvent kind) const override;
    void onPointer(PointerEvent kind, PointerEventData& data) override;

    // Puts the handle where the value says.
    virtual void placeHandle() = 0;

protected:
    // Value under a screen point along the direction.
    virtual float valueAt(Vector2 screenPx) const = 0;
    bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    void copyValueBarTo(ValueBar& other) const;

    float value_ = 0.0f;
    std::vector<std::function<void(float)>> changeHandlers_;
};

// The handle is a knob centred at the value's place.
class Slider : public ValueBar {
public:
    void placeHandle() override;
    std::shared_ptr<Component> clonePlatform() const override;

protected:
    float valueAt(Vector2 screenPx) const override;
};

// The handle covers `size` (0..1) of the track and slides within it.
class Scrollbar : public ValueBar {
public:
    float size = 0.2f;

    void placeHandle() override;
    std::shared_ptr<Component> clonePlatform() const override;
    void onPointer(PointerEvent kind, PointerEventData& data) override;

protected:
    float valueAt(Vector2 screenPx) const override;

private:
    float grabOffset_ = 0.0f;
};

}  // namespace platform
