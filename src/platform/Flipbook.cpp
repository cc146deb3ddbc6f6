/*
 * Turns the time played so far into a frame number and puts that frame's sprite on the object's
 * SpriteRenderer, if it has one.
 */
#include "platform/Flipbook.h"

#include <cmath>

#include "platform/SpriteRenderer.h"

namespace platform {

void Flipbook::play() {
    playing_ = !frames.empty();
    frame_ = 0;
    time_ = 0.0f;
    show();
}

void Flipbook::stop() { playing_ = false; }

void Flipbook::Start() {
    if (playOnStart) play();
}

void Flipbook::show() {
    if (frames.empty()) return;
    if (auto* r = object().get<SpriteRenderer>()) r->sprite = frames[static_cast<std::size_t>(frame_)];
}

void Flipbook::Update(float dt) {
    if (!playing_ || frames.empty() || framesPerSecond <= 0.0f) return;
    time_ += dt;
    int n = static_cast<int>(frames.size());
    // Worked out from the total time, so a slow update skips pictures: 0.5 s at 10 a second gives
    // 5, and with 4 looping frames 5 % 4 shows frame 1.
    int f = static_cast<int>(std::floor(time_ * framesPerSecond));
    if (loop) {
        frame_ = f % n;
    } else if (f >= n) {
        frame_ = n - 1;
        playing_ = false;
    } else {
        frame_ = f;
    }
    show();
}

std::shared_ptr<Component> Flipbook::clonePlatform() const {
    // Only the settings are copied; the clone starts stopped at frame 0.
    auto c = std::make_shared<Flipbook>();
    c->frames = frames;
    c->framesPerSecond = framesPerSecond;
    c->loop = loop;
    c->playOnStart = playOnStart;
    c->enabled = enabled;
    return c;
}

}  // namespace platform
