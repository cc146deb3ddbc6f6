#pragma once
// One frame: events to the input state and the pointer, the scene's behaviours, layouts, the
// draw. runGame opens the window and loops until it closes or the game asks to quit.
#include <functional>

#include "platform/Backend.h"
#include "platform/PointerSystem.h"
#include "platform/Renderer.h"
#include "platform/View.h"

namespace platform {

class Scene;

class FrameDriver {
public:
    FrameDriver(Backend& backend, Scene& scene);

    // Runs one frame; false once the window was closed.
    bool runFrame();
    // The camera's view (position and size); the output size is filled in every frame.
    View view;
    PointerSystem& pointer() { return pointer_; }
    Renderer& renderer() { return renderer_; }
    Backend& backend() { return *backend_; }

    // The driver of the running game or test, if any.
    static FrameDriver* current();

private:
    void dispatch(const InputEvent& e);
    Backend* backend_;
    Scene* scene_;
    PointerSystem pointer_;
    Renderer renderer_;
    bool quit_ = false;
};

// Opens the SDL backend, lets buildScene fill the scene, and runs until quit. Returns the exit code.
int runGame(const std::function<void(Scene&, FrameDriver&)>& buildScene);

}  // namespace platform
