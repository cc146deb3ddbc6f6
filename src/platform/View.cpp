/*
 * Converts between world, canvas and screen positions, with all four conversions measuring from
 * the centre of the same letterboxed viewport, so each pair undoes the other.
 */
#include "platform/View.h"

#include <algorithm>

namespace platform {

Rect View::viewport() const {
    // The smaller ratio lets both sides fit: 1920x1080 gives min(3.56, 1.125) = 1.125, a
    // 607.5x1080 viewport starting at x = 656.25.
    float scale = std::min(outputSize.x / kReferenceWidth, outputSize.y / kReferenceHeight);
    float w = kReferenceWidth * scale, h = kReferenceHeight * scale;
    return {(outputSize.x - w) * 0.5f, (outputSize.y - h) * 0.5f, w, h};
}

Vector2 View::worldToScreen(Vector2 world) const {
    Rect vp = viewport();
    float ppu = vp.h / (2.0f * orthographicSize);
    return vp.center() + (world - cameraPosition) * ppu;
}

Vector2 View::screenToWorld(Vector2 screen) const {
    Rect vp = viewport();
    float ppu = vp.h / (2.0f * orthographicSize);
    return cameraPosition + (screen - vp.center()) / ppu;
}

Vector2 View::canvasToScreen(Vector2 canvas) const { return viewport().center() + canvas * canvasScale(); }

Vector2 View::screenToCanvas(Vector2 screen) const { return (screen - viewport().center()) / canvasScale(); }

}  // namespace platform
