/*
 * Opens an SDL window with its renderer and sound, turns SDL's event queue into the platform's
 * input events, and paces the frames. open() has to succeed before pollEvents() and present() are
 * used, since both work on the window or renderer it makes. Pointer positions are scaled through
 * outputSize(), so input and drawing share one pixel space with y running up. The tick count set
 * at the end of open() is carried from frame to frame by nextFrameTime(). newRenderer() is called
 * at each point where textures made so far stop being usable: a new renderer, a lost device, and
 * the teardown.
 */
#include "platform/SdlBackend.h"

#include <SDL.h>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/View.h"
#include "platform/WindowFit.h"

namespace platform {

namespace {

// A variable that is set but empty counts as unset.
bool Unset(const char* name) {
    const char* v = SDL_getenv(name);
    return v == nullptr || *v == '\0';
}

// What a player without a picture can do; running without a display is for tests, who ask for it.
std::string NoDisplayAdvice() {
    // Both variables must be unset for this wording; with either one set, a display was named but
    // could not be used, and the message below says that instead.
    if (Unset("DISPLAY") && Unset("WAYLAND_DISPLAY")) {
        return "Window: no display was found; start the game from a graphical desktop (DISPLAY and WAYLAND_DISPLAY are unset)";
    }
    return "Window: no display was found that could be opened; start the game from a graphical desktop";
}

RectInt FromSdl(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

// The window's inside on the display it opens on, with the frame the window manager adds.
RectInt WindowPlace(WindowFrame frame) {
    // Filled in beforehand so that the reference size stands in when the bounds query fails.
    SDL_Rect display{0, 0, static_cast<int>(View::kReferenceWidth), static_cast<int>(View::kReferenceHeight)};
    SDL_GetDisplayBounds(0, &display);
    SDL_Rect usable = display;
    // Without usable bounds (the display less its panels and docks) the whole display is taken.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = display;
    return FitPortraitWindow(FromSdl(usable), FromSdl(display), frame);
}

}  // namespace

// Needs no window of its own: the box has no parent. The log line comes first, so the message is
// given even where no box can be shown.
void SdlBackend::tellAlreadyRunning(const std::string& title) {
    const std::string text = title + " is already running.";
    Log::error(text);
    if (!Unset("DISPLAY") || !Unset("WAYLAND_DISPLAY")) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
    }
}

// The steps depend on each other: video before the driver can be asked for, the window before its
// frame can be measured, the renderer last. A failure part-way returns false and leaves what was
// already made in window_ for the destructor to release.
bool SdlBackend::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Window: cannot start video: ") + SDL_GetError());
        return false;
    }
    // SDL quietly falls back to a driver that shows nothing; running so is only for those who ask.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string name = driver != nullptr ? driver : "";
    // An empty SDL_VIDEODRIVER counts as not asking. With it set to "dummy", say, the same driver
    // is accepted and opening goes on.
    if ((name == "offscreen" || name == "dummy") && (asked == nullptr || *asked == '\0')) {
        Log::error(NoDisplayAdvice());
        // SDL counts subsystem starts, so this takes back the one made above.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // SDL reads this hint when a texture is created, so it must be set before the first one is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // As large as the screen allows, whole and centred; the frame is known once the window shows.
    const bool fit = width <= 0 || height <= 0;
    // One missing dimension is enough to choose the fitted size: 400 by 0 ignores the 400. The
    // first fit assumes a frame of zero thickness.
    const RectInt place = fit ? WindowPlace({}) : RectInt{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::error(std::string("Window: cannot open: ") + SDL_GetError());
        return false;
    }
    WindowFrame frame;
    // SDL reports the borders in the order top, left, bottom, right. When the query fails or all
    // four are zero, the first placement already stands and nothing is moved.
    if (fit && SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
        (frame.top | frame.left | frame.bottom | frame.right) != 0) {
        // The same fit again, now leaving room for the real frame, so title bar and borders stay
        // on the display too.
        const RectInt framed = WindowPlace(frame);
        SDL_SetWindowSize(window_, framed.w, framed.h);
        SDL_SetWindowPosition(window_, framed.x, framed.y);
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without a usable accelerated renderer the game still runs, drawn by the processor and
    // without asking for vsync here.
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        Log::error(std::string("Window: no renderer: ") + SDL_GetError());
        return false;
    }
    // Applies to filled shapes and lines, which would otherwise overwrite what is below them
    // whatever their alpha; textures carry a blend mode of their own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    newRenderer();
    Audio::shared().setRecording(false);
    Audio::shared().open();
    // SDL sends SDL_TEXTINPUT only while text input is on, and pollEvents() takes typed text from
    // those events, not from key codes.
    SDL_StartTextInput();
    // The first frame is measured from here, so the time spent opening is not counted in it.
    lastTicks_ = SDL_GetPerformanceCounter();
    return true;
}

// Also runs after a failed open(), hence the null checks. The renderer goes before the window it
// draws to. Destroying it frees its textures as well, so newRenderer() follows to mark them as
// gone.
SdlBackend::~SdlBackend() {
    Audio::shared().close();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    newRenderer();
}

// Zero by zero while there is no renderer.
Vector2 SdlBackend::outputSize() const {
    int w = 0, h = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::setVsync(bool on) {
    if (renderer_ != nullptr) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

namespace {
// Any button other than right and middle, side buttons included, counts as left.
PointerButton buttonOf(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? PointerButton::Right : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle : PointerButton::Left;
}
}  // namespace

// Empties SDL's queue and appends to out without clearing it. In the switch, break leads to the
// push at the bottom of the loop, while continue drops the event.
void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    // Window points to output pixels (they differ on high-density screens), then y-up.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2 size = outputSize();
    // The lower bound of 1 avoids a division by zero. With a window of 540 by 960 points and an
    // output of 1080 by 1920 pixels both factors are 2, so the point (100, 200) becomes (200, 1920
    // - 400) = (200, 1520).
    float sx = size.x / static_cast<float>(std::max(1, ww)), sy = size.y / static_cast<float>(std::max(1, wh));
    auto pos = [&](int x, int y) { return Vector2{static_cast<float>(x) * sx, size.y - static_cast<float>(y) * sy}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ie;
        switch (e.type) {
            case SDL_QUIT: ie.kind = InputEvent::Kind::Quit; break;
            case SDL_MOUSEMOTION: ie.kind = InputEvent::Kind::MouseMove; ie.position = pos(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                ie.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
                ie.position = pos(e.button.x, e.button.y);
                ie.button = buttonOf(e.button.button);
                break;
            case SDL_MOUSEWHEEL: ie.kind = InputEvent::Kind::Wheel; ie.wheel = e.wheel.preciseY; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats pass on: Input ignores them for a held key, a text field's backspace uses them.
                ie.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
                ie.key = e.key.keysym.sym;
                break;
            case SDL_TEXTINPUT: ie.kind = InputEvent::Kind::Text; ie.text = e.text.text; break;
            // Only counted, with no newRenderer(): here the contents of render targets are lost,
            // but the textures themselves remain.
            case SDL_RENDER_TARGETS_RESET: ++resets_; continue;
            case SDL_RENDER_DEVICE_RESET:
                // Every texture went: each is made again from its pixels when next drawn.
                ++resets_;
                newRenderer();
                continue;
            case SDL_WINDOWEVENT:
                // Of the window events only the loss of focus is passed on.
                if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) continue;
                ie.kind = InputEvent::Kind::FocusLost;
                break;
            default: continue;
        }
        out.push_back(std::move(ie));
    }
}

void SdlBackend::present() { SDL_RenderPresent(renderer_); }

// Waits out the rest of the frame when a cap is set, then returns the seconds since the previous
// call. A cap of zero or less means no waiting here.
float SdlBackend::nextFrameTime() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    if (frameRateCap_ > 0) {
        Uint64 target = freq / static_cast<Uint64>(frameRateCap_);
        Uint64 elapsed = SDL_GetPerformanceCounter() - lastTicks_;
        // With 10,000,000 ticks a second and a cap of 60, target is 166,666; after 100,000 ticks
        // the remaining 66,666 give 6 ms, the fraction being cut off.
        if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000 / freq));
    }
    // Read again after the delay, so the time slept is part of the step.
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - lastTicks_) / static_cast<float>(freq);
    // Stored before the step is limited: time beyond the limit is dropped, not made up on later
    // frames.
    lastTicks_ = now;
    // A stall (a dragged window) must not throw the game a huge step.
    return std::min(dt, 0.1f);
}

}  // namespace platform
