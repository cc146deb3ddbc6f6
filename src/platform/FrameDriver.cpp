/*
 * Runs the game's frames and, in runGame, its whole life from the instance lock to the exit code.
 * Each frame takes the backend's events, sends them to Input and the pointer handling, steps the
 * scene, lays it out and draws it. A focused text field gets typed text and the keys it takes
 * before Input sees them. The newest living driver is reachable through a global pointer, and each
 * driver remembers the one before it.
 */
#include "platform/FrameDriver.h"

#include <SDL.h>

#include <chrono>
#include <functional>

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/InstanceLock.h"
#include "platform/Log.h"
#include "platform/Layout.h"
#include "platform/Scene.h"
#include "platform/ScreenReplaced.h"
#include "platform/SdlBackend.h"
#include "platform/Selectable.h"
#include "platform/TextInput.h"

namespace platform {

namespace {
FrameDriver* g_driver = nullptr;

// Controls show their pressed and disabled looks, and a field that can no longer be edited lets go.
void refreshControls(Scene& scene) {
    scene.forEachSelectable([](Selectable& s) {
        s.refreshLook();
        if (auto* t = dynamic_cast<TextInput*>(&s)) t->checkStillEditable();
    });
}
}  // namespace

FrameDriver::FrameDriver(Backend& backend, Scene& scene)
    : backend_(&backend), scene_(&scene), pointer_(scene), previous_(g_driver) {
    g_driver = this;
}

FrameDriver::~FrameDriver() {
    if (g_driver == this) g_driver = previous_;
}

FrameDriver* FrameDriver::current() { return g_driver; }

void screenReplaced() {
    if (g_driver != nullptr) g_driver->renderer().forgetKept();
}

bool FrameDriver::editing() const {
    const TextInput* f = pointer_.focused();
    return f != nullptr && f->isFocused();
}

void FrameDriver::dispatch(const InputEvent& e) {
    Input& in = Input::shared();
    switch (e.kind) {
        case InputEvent::Kind::MouseDown:
            // The position is brought up to date before the button, so the press is not seen at
            // the place of an earlier move.
            in.mouseMove(e.position);
            in.mouseDown(e.button);
            pointer_.pointerDown(e.position, e.button);
            break;
        case InputEvent::Kind::MouseUp:
            in.mouseMove(e.position);
            in.mouseUp(e.button);
            pointer_.pointerUp(e.position, e.button);
            break;
        case InputEvent::Kind::MouseMove:
            in.mouseMove(e.position);
            pointer_.pointerMove(e.position);
            break;
        case InputEvent::Kind::Wheel: in.scroll(e.wheel); break;
        case InputEvent::Kind::Text:
            // What is typed into a field is for the field alone.
            if (editing()) pointer_.typeText(e.text);
            else in.typeText(e.text);
            break;
        case InputEvent::Kind::KeyDown:
            // A key the field takes stops here even when it is neither backspace nor enter, so
            // typing does not also trigger game controls. Other keys still reach Input.
            if (editing() && TextInput::takesKey(e.key)) {
                if (e.key == SDLK_BACKSPACE) pointer_.backspace();
                else if (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER) pointer_.submit();
                break;
            }
            in.keyDown(e.key);
            break;
        case InputEvent::Kind::KeyUp: in.keyUp(e.key); break;
        case InputEvent::Kind::FocusLost: in.reset(); break;  // keys released elsewhere never reach us
        // Only sets a flag: the current frame is finished, and runFrame then returns false.
        case InputEvent::Kind::Quit: quit_ = true; break;
    }
}

bool FrameDriver::runFrame() {
    const auto started = std::chrono::steady_clock::now();
    const std::uint64_t accesses = Files::accesses();
    Camera& cam = Camera::main();
    Vector2 out = backend_->outputSize();
    cam.setWindowSize(static_cast<int>(out.x), static_cast<int>(out.y));
    backend_->setFrameRateCap(App::targetFrameRate());
    Scene* previous = Scene::current();
    Scene::setCurrent(scene_);

    // The order matters: beginFrame opens the frame's input, the events fill it, the step reads
    // it, and endFrame closes it only after that.
    Input::shared().beginFrame();
    std::vector<InputEvent> events;
    backend_->pollEvents(events);
    for (const auto& e : events) dispatch(e);

    float dt = backend_->nextFrameTime();
    scene_->step(dt);
    AudioSource::advanceAll(dt);
    Input::shared().endFrame();

    // Layout and control looks come after the step, so that what the step changed is drawn in this
    // same frame.
    LayoutGroup::applyAll(*scene_);
    refreshControls(*scene_);
    renderer_.render(*scene_, *backend_, cam.view());  // after the step moved the camera
    backend_->present();
    Audio::shared().frameShown();
    if (previous != nullptr) Scene::setCurrent(previous);
    if (timing_) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        // The second value is true when the access count moved during this frame. The time
        // includes any waiting done in present.
        times_.push_back({took.count(), Files::accesses() != accesses});
    }
    return !quit_ && !App::quitRequested();
}

int runGame(const std::function<void(Scene&, FrameDriver&)>& buildScene) {
    Log::setVerbose(Log::verboseRequested());
    // Before anything of the running copy's is touched: its log, its settings, its saves.
    InstanceLock lock;
    if (lock.take(Files::dataFolder()) == InstanceLock::Result::HeldElsewhere) {
        SdlBackend::tellAlreadyRunning("Hex Frontier");
        return EXIT_ALREADY_RUNNING;
    }
    // First, so that a window or renderer that fails to open is in the log file too.
    App::startLogFile();
    SdlBackend backend;
    if (!backend.open("Hex Frontier")) return 1;
    Scene scene;
    Scene::setCurrent(&scene);
    // Built after the backend and scene it points to, and therefore destroyed before them.
    FrameDriver driver(backend, scene);
    if (buildScene) buildScene(scene, driver);
    while (driver.runFrame()) {
    }
    // Emptied while the driver and backend still exist, so objects being torn down can still reach
    // them.
    scene.clear();
    return 0;
}

}  // namespace platform
