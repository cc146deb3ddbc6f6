#pragma once
// One frame: events to the input state and the pointer, the scene's behaviours, layouts, the
// draw through the main camera. runGame opens the window and loops until it closes or the game asks to quit.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Backend.h"
#include "platform/PointerSystem.h"
#include "platform/Renderer.h"

namespace platform {

class Scene;

class FrameDriver {
public:
    FrameDriver(Backend& backend, Scene& scene);
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    // Runs one frame; false once the window was closed or App::quit was asked. The backend's
    // frame-rate cap follows App::targetFrameRate.
    bool runFrame();
    // The frame's view comes from Camera::main(), whose window size is set here every frame.
    PointerSystem& pointer() { return pointer_; }
    Renderer& renderer() { return renderer_; }
    Backend& backend() { return *backend_; }

    // The driver of the running game or test, if any.
    static FrameDriver* current();

    // While timing is on, every frame's wall time and whether it touched the disk (a load, a save).
    struct FrameTime {
        double ms = 0.0;
        bool disk = false;
    };
    void setTiming(bool on) { timing_ = on; }
    const std::vector<FrameTime>& frameTimes() const { return times_; }

private:
    void dispatch(const InputEvent& e);
    // A text field has the keyboard: the keys typed into it reach no other handler.
    bool editing() const;
    Backend* backend_;
    Scene* scene_;
    PointerSystem pointer_;
    Renderer renderer_;
    bool quit_ = false;
    bool timing_ = false;
    std::vector<FrameTime> times_;
    FrameDriver* previous_;
};

// The exit code of a start while another copy of the game runs on the same data folder.
inline constexpr int EXIT_ALREADY_RUNNING = 3;

// Opens the SDL backend, lets buildScene fill the scene, and runs until quit. Returns the exit code.
// Only one copy runs per data folder (the game program's start takes the lock; tests that drive a
// FrameDriver of their own do not).
int runGame(const std::function<void(Scene&, FrameDriver&)>& buildScene);

}  // namespace platform
