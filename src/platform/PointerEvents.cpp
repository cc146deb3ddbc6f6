/*
 * Maps each event kind to one bound function through slot, which both the query and the delivery
 * use, so they agree on what is taken.
 */
#include "platform/PointerEvents.h"

namespace platform {

const PointerHandlers::Handler& PointerHandlers::slot(PointerEvent kind) const {
    switch (kind) {
        case PointerEvent::Down: return onPointerDown;
        case PointerEvent::Up: return onPointerUp;
        case PointerEvent::Click: return onClick;
        case PointerEvent::BeginDrag: return onBeginDrag;
        case PointerEvent::Drag: return onDrag;
        case PointerEvent::EndDrag: return onEndDrag;
        case PointerEvent::Drop: return onDrop;
    }
    // Reached only by a value outside the enumerators.
    return onPointerDown;
}

bool PointerHandlers::handles(PointerEvent kind) const { return static_cast<bool>(slot(kind)); }

void PointerHandlers::onPointer(PointerEvent kind, PointerEventData& data) {
    // A copy: the handler may rebind or destroy this object.
    Handler h = slot(kind);
    // Calling an empty std::function would throw.
    if (h) h(data);
}

}  // namespace platform
