#pragma once
// Where the world and the canvas land on the output: the letterboxed viewport of a portrait
// reference canvas, and the orthographic view onto the world. Screen pixels are y-up.
#include "platform/Rect.h"
#include "platform/Vec.h"

namespace platform {

struct View {
    static constexpr float kReferenceWidth = 540.0f;
    static constexpr float kReferenceHeight = 960.0f;

    Vector2 outputSize{kReferenceWidth, kReferenceHeight};  // output pixels
    Vector2 cameraPosition{0.0f, 0.0f};                     // world centre of the view
    float orthographicSize = 24.0f;                         // half the view's height in world units

    // The largest reference-shaped rectangle centred in the output (y-up pixels).
    Rect viewport() const;
    // Output pixels per world unit.
    float pixelsPerWorldUnit() const { return viewport().h / (2.0f * orthographicSize); }
    // Output pixels per reference-canvas pixel.
    float canvasScale() const { return viewport().h / kReferenceHeight; }

    Vector2 worldToScreen(Vector2 world) const;
    Vector2 screenToWorld(Vector2 screen) const;
    // Canvas space: reference pixels, origin at the canvas centre, y up.
    Vector2 canvasToScreen(Vector2 canvas) const;
    Vector2 screenToCanvas(Vector2 screen) const;
};

}  // namespace platform
