#include "platform/Graphic.h"

#include "platform/Canvas.h"

namespace platform {

Color Graphic::drawColor() const {
    Color c = color * stateTint;
    c.a *= CanvasGroup::alphaFor(object());
    return c;
}

void Graphic::copyGraphicTo(Graphic& other) const {
    other.color = color;
    other.enabled = enabled;
    other.raycastTarget = raycastTarget;
    other.stateTint = stateTint;
}

}  // namespace platform
