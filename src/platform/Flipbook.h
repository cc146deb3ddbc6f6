#pragma once
// Plays frames of a sheet on the SpriteRenderer of its object at a fixed rate, looping or once.
// Played once, it stops on the last frame.
#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"

namespace platform {

class Flipbook : public Behaviour {
public:
    std::vector<std::shared_ptr<Sprite>> frames;
    float framesPerSecond = 10.0f;
    bool loop = true;
    bool playOnStart = false;

    void play();  // from the first frame
    void stop();
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }

    void Start() override;
    void Update(float dt) override;
    std::shared_ptr<Component> clonePlatform() const override;

private:
    void show();
    bool playing_ = false;
    int frame_ = 0;
    float time_ = 0.0f;
};

}  // namespace platform
