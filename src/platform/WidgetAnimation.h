#pragma once
// Named one-shot animation states on a widget. A state is a keyframed alpha curve applied to
// every Graphic and world text of the object and its children; play() starts it from its start.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"

namespace platform {

class WidgetAnimation : public Behaviour {
public:
    struct Key {
        float time;
        float alpha;
    };

    void addState(std::string name, std::vector<Key> keys) { states_[std::move(name)] = std::move(keys); }
    // Starts a state from `normalizedTime` (0 = its start); an unknown name logs and does nothing.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    bool isPlaying() const { return playing_ != nullptr; }
    const std::string& currentState() const { return current_; }

    void Update(float dt) override;
    static float sample(const std::vector<Key>& keys, float t);
    std::shared_ptr<Component> clonePlatform() const override;

private:
    void apply(float alpha);
    std::map<std::string, std::vector<Key>, std::less<>> states_;
    const std::vector<Key>* playing_ = nullptr;
    std::string current_;
    float time_ = 0.0f;
};

}  // namespace platform
