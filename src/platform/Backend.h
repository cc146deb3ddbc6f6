#pragma once
// What the frame driver needs of an output: a renderer, the output's pixel size, events, a frame
// time and presenting. SdlBackend opens a window; HeadlessBackend draws offscreen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/PointerEvents.h"
#include "platform/Vec.h"

struct SDL_Renderer;

namespace platform {

// One input event in backend-neutral form; screen positions are y-up pixels.
struct InputEvent {
    enum class Kind { MouseDown, MouseUp, MouseMove, Wheel, KeyDown, KeyUp, Text, FocusLost, Quit };
    Kind kind = Kind::MouseMove;
    Vector2 position;
    PointerButton button = PointerButton::Left;
    int key = 0;           // SDL keycode
    float wheel = 0.0f;
    std::string text;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual SDL_Renderer* renderer() const = 0;
    // Output size in pixels.
    virtual Vector2 outputSize() const = 0;
    // Moves pending events into `out`.
    virtual void pollEvents(std::vector<InputEvent>& out) = 0;
    virtual void present() = 0;
    // Seconds the coming frame stands for (waits for the frame-rate cap under SDL).
    virtual float nextFrameTime() = 0;
    virtual bool headless() const = 0;

    virtual void setVsync(bool on) = 0;
    // 0: no cap.
    void setFrameRateCap(int fps) { frameRateCap_ = fps; }
    int frameRateCap() const { return frameRateCap_; }

    // Bumped whenever a renderer is made, so textures know theirs went away.
    static std::uint64_t rendererGeneration();
    // Counts the times the renderer lost what its target textures held (a reset of the targets
    // or of the device), so that layers kept in them are drawn again.
    std::uint64_t resets() const { return resets_; }

protected:
    static void newRenderer();
    int frameRateCap_ = 60;
    std::uint64_t resets_ = 0;
};

}  // namespace platform
