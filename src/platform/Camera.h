#pragma once
// The game's orthographic camera: where it looks, how much of the world it shows, and the window
// it shows it in. The view is a 9:16 portrait rectangle letterboxed into the window; the maths
// lives in View, which the renderer also draws through.
#include "platform/Rect.h"
#include "platform/Vec.h"
#include "platform/View.h"

namespace platform {

class Camera {
public:
    static constexpr float kAspect = View::kReferenceWidth / View::kReferenceHeight;  // 9:16

    // The camera the game and the renderer share.
    static Camera& main();

    Vector3 position{0.0f, 0.0f, -10.0f};
    float orthographicSize = 24.0f;  // half the visible height in world units

    // The window's size in pixels (the backend sets it every frame).
    void setWindowSize(int width, int height);
    int pixelWidth() const { return windowWidth_; }
    int pixelHeight() const { return windowHeight_; }
    // The letterboxed viewport inside the window, y-up pixels from the window's bottom-left.
    Rect viewport() const { return view().viewport(); }

    // Screen points are window pixels, y up from the bottom-left. Positions outside the
    // viewport still convert (they lie in the letterbox).
    Vector2 screenToWorld(Vector2 screen) const { return view().screenToWorld(screen); }
    Vector2 worldToScreen(Vector2 world) const { return view().worldToScreen(world); }
    Vector3 worldToScreen(Vector3 world) const;

    // The same camera as the renderer's view.
    View view() const;

private:
    int windowWidth_ = static_cast<int>(View::kReferenceWidth);
    int windowHeight_ = static_cast<int>(View::kReferenceHeight);
};

}  // namespace platform
