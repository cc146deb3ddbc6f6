#pragma once
// The play window: resizable, portrait, letterboxed, nearest-neighbour scaling, vsync and a
// frame-rate cap.
#include <cstdint>
#include <string>

#include "platform/Backend.h"

struct SDL_Window;

namespace platform {

class SdlBackend : public Backend {
public:
    // Opens the window (false, with a log line, when it cannot): of the given size, or with none
    // given, as large as the display allows.
    bool open(const std::string& title, int width = 0, int height = 0);
    // The second copy's word to the player: on the terminal and, where there is a display, in a
    // message box.
    static void tellAlreadyRunning(const std::string& title);
    ~SdlBackend() override;

    SDL_Renderer* renderer() const override { return renderer_; }
    Vector2 outputSize() const override;
    void pollEvents(std::vector<InputEvent>& out) override;
    void present() override;
    float nextFrameTime() override;
    bool headless() const override { return false; }
    void setVsync(bool on) override;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t lastTicks_ = 0;
};

}  // namespace platform
