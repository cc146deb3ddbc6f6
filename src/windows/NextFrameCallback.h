#pragma once
// A window's callback held until the window's next frame. Windows without contents of their own
// yet hand control straight back to their opener this way, one frame after being opened.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Object.h"

class NextFrameCallback {
public:
    void Arm(std::function<void()> f, std::uint64_t frame) {
        callback_ = std::move(f);
        armedAt_ = frame;
    }
    // Shows the window now; on its next frame hides it again and calls close.
    void ShowThenClose(platform::Object& window, std::function<void()> close);
    // The callback, once a frame after the one it was armed in has come; it is handed out once.
    std::function<void()> Take(std::uint64_t frame) {
        if (!callback_ || frame <= armedAt_) return {};
        return std::exchange(callback_, {});
    }
    // For a window's Update: runs the callback when its frame has come.
    void Poll(std::uint64_t frame) {
        if (auto f = Take(frame)) f();
    }

private:
    std::function<void()> callback_;
    std::uint64_t armedAt_ = 0;
};
