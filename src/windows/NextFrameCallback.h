#pragma once
// A window's callback held until the window's next frame. Windows without contents of their own
// yet hand control straight back to their opener this way, one frame after being opened.
#include <cstdint>
#include <functional>
#include <utility>

class NextFrameCallback {
public:
    void Arm(std::function<void()> f, std::uint64_t frame) {
        callback_ = std::move(f);
        armedAt_ = frame;
    }
    // The callback, once a frame after the one it was armed in has come; it is handed out once.
    std::function<void()> Take(std::uint64_t frame) {
        if (!callback_ || frame <= armedAt_) return {};
        return std::exchange(callback_, {});
    }

private:
    std::function<void()> callback_;
    std::uint64_t armedAt_ = 0;
};
