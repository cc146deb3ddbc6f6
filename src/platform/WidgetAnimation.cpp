/*
 * Plays keyframed alpha fades over an object's children: play() picks a curve and shows its first
 * value, then Update() advances the time and applies samples until the last key is reached.
 */
#include "platform/WidgetAnimation.h"

#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/WorldText.h"

namespace platform {

// Linear between neighbouring keys, held flat outside them; no keys means opaque. Keys must be in
// ascending time: with (0, 0) and (2, 1), t = 0.5 gives 0.25.
float WidgetAnimation::sample(const std::vector<Key>& keys, float t) {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().alpha;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            float f = span > 0.0f ? (t - a.time) / span : 1.0f;
            return a.alpha + (b.alpha - a.alpha) * f;
        }
    }
    return keys.back().alpha;
}

void WidgetAnimation::play(std::string_view state, int /*layer: one layer is all a fade needs*/, float normalizedTime) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        Log::warning("Animation: no state " + std::string(state) + " on " + object().name());
        return;
    }
    // Points into the map entry, which std::map keeps in place when other states are added.
    playing_ = &it->second;
    current_ = it->first;
    float length = playing_->empty() ? 0.0f : playing_->back().time;
    time_ = normalizedTime * length;
    apply(sample(*playing_, time_));
}

void WidgetAnimation::apply(float alpha) {
    for (auto* g : object().getAllInChildren<Graphic>()) g->color.a = alpha;
    for (auto* t : object().getAllInChildren<WorldText>()) t->color.a = alpha;
}

void WidgetAnimation::Update(float dt) {
    if (playing_ == nullptr) return;
    time_ += dt;
    apply(sample(*playing_, time_));
    // Checked after applying, so the final alpha is set before playback stops.
    if (playing_->empty() || time_ >= playing_->back().time) playing_ = nullptr;  // one shot: holds the last key
}

// Playback is not copied, since playing_ would point into the source's map.
std::shared_ptr<Component> WidgetAnimation::clonePlatform() const {
    auto c = std::make_shared<WidgetAnimation>();
    c->states_ = states_;
    c->enabled = enabled;
    return c;
}

}  // namespace platform
