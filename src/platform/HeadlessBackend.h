#pragma once
// No window: SDL's software renderer into an offscreen surface, a fixed frame time, events
// queued by the test, audio recorded instead of played.
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Color.h"

struct SDL_Surface;

namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(int width = 540, int height = 960, float frameTime = 1.0f / 60.0f);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    SDL_Renderer* renderer() const override { return renderer_; }
    Vector2 outputSize() const override;
    void pollEvents(std::vector<InputEvent>& out) override;
    void present() override {}
    float nextFrameTime() override { return frameTime_; }
    bool headless() const override { return true; }
    void setVsync(bool) override {}

    void setFrameTime(float dt) { frameTime_ = dt; }
    void inject(InputEvent e) { queued_.push_back(std::move(e)); }
    void mouseMove(Vector2 p);
    void mouseDown(Vector2 p, PointerButton b = PointerButton::Left);
    void mouseUp(Vector2 p, PointerButton b = PointerButton::Left);
    void typeText(std::string utf8);
    void key(int sdlKey, bool down = true);

    // The last frame drawn.
    Color32 pixel(int x, int y) const;  // from the top-left
    bool savePng(const std::string& path) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    float frameTime_;
    std::vector<InputEvent> queued_;
};

}  // namespace platform
