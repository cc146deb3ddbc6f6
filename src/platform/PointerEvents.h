#pragma once
// Pointer events and the components that take them. An event goes to the nearest object, from
// the one hit upward, that has a target handling that kind of event.
#include <functional>

#include "platform/Object.h"

namespace platform {

enum class PointerButton { Left, Right, Middle };

enum class PointerEvent { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop };

struct PointerEventData {
    Vector2 position;       // screen pixels, y-up
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // movement since the previous pointer event
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    Handle<Object> pointerPress;  // the object that took the press
    Handle<Object> pointerDrag;   // the object being dragged
    Handle<Object> hit;           // the object under the pointer
};

class PointerTarget : public Component {
public:
    virtual bool handles(PointerEvent kind) const = 0;
    virtual void onPointer(PointerEvent kind, PointerEventData& data) = 0;
};

// Handlers bound in code; an empty function means the object does not take that event.
class PointerHandlers : public PointerTarget {
public:
    using Handler = std::function<void(PointerEventData&)>;
    Handler onPointerDown, onPointerUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop;

    bool handles(PointerEvent kind) const override;
    void onPointer(PointerEvent kind, PointerEventData& data) override;

private:
    const Handler& slot(PointerEvent kind) const;
};

}  // namespace platform
