/*
 * Computes a widget's tint when it is drawn, leaving its stored colour unchanged.
 */
#include "platform/Graphic.h"

#include "platform/Canvas.h"

namespace platform {

Color Graphic::drawColor() const {
    Color c = color * stateTint;
    c.a *= CanvasGroup::alphaFor(object());
    return c;
}

}  // namespace platform
