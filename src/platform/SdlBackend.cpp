#include "platform/SdlBackend.h"

#include <SDL.h>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace platform {

bool SdlBackend::open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::line(std::string("Window: cannot start video: ") + SDL_GetError());
        return false;
    }
    // SDL quietly falls back to a driver that shows nothing; running so is only for those who ask.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string name = driver != nullptr ? driver : "";
    if ((name == "offscreen" || name == "dummy") && (asked == nullptr || *asked == '\0')) {
        Log::line("Window: no display was found; set SDL_VIDEODRIVER to run without one");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        Log::line(std::string("Window: cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 135, 240);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        Log::line(std::string("Window: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    newRenderer();
    Audio::shared().setRecording(false);
    Audio::shared().open();
    SDL_StartTextInput();
    lastTicks_ = SDL_GetPerformanceCounter();
    return true;
}

SdlBackend::~SdlBackend() {
    Audio::shared().close();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    newRenderer();
}

Vector2 SdlBackend::outputSize() const {
    int w = 0, h = 0;
    if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::setVsync(bool on) {
    if (renderer_ != nullptr) SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

namespace {
PointerButton buttonOf(Uint8 b) {
    return b == SDL_BUTTON_RIGHT ? PointerButton::Right : b == SDL_BUTTON_MIDDLE ? PointerButton::Middle : PointerButton::Left;
}
}  // namespace

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    // Window points to output pixels (they differ on high-density screens), then y-up.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vector2 size = outputSize();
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
            case SDL_WINDOWEVENT:
                if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) continue;
                ie.kind = InputEvent::Kind::FocusLost;
                break;
            default: continue;
        }
        out.push_back(std::move(ie));
    }
}

void SdlBackend::present() { SDL_RenderPresent(renderer_); }

float SdlBackend::nextFrameTime() {
    Uint64 freq = SDL_GetPerformanceFrequency();
    if (frameRateCap_ > 0) {
        Uint64 target = freq / static_cast<Uint64>(frameRateCap_);
        Uint64 elapsed = SDL_GetPerformanceCounter() - lastTicks_;
        if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000 / freq));
    }
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(now - lastTicks_) / static_cast<float>(freq);
    lastTicks_ = now;
    // A stall (a dragged window) must not throw the game a huge step.
    return std::min(dt, 0.1f);
}

}  // namespace platform
