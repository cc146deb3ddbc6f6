#pragma once
// Small things every window does: its sounds, its labels, and the test of whether it is the
// front window.
#include <string>

#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "shell/GameEngine.h"
#include "shell/SoundClass.h"

namespace windows {

inline constexpr int SOUND_CLICK = 12;
inline constexpr int SOUND_REFUSE = 22;

inline void PlaySound(int id) {
    if (GameEngine::Ptr_GameEngine && GameEngine::Ptr_GameEngine->Sound) GameEngine::Ptr_GameEngine->Sound->Play(id);
}

inline platform::Label* LabelOf(platform::Object* o) { return o ? o->get<platform::Label>() : nullptr; }

inline void SetLabel(platform::Object* o, const std::string& text) {
    if (auto* label = LabelOf(o)) label->text = text;
}

// A window's keys work only while its close or confirm button is shown and enabled, that is,
// while it is the front window.
inline bool ButtonReady(platform::Object* o) {
    auto* button = o ? o->get<platform::Button>() : nullptr;
    return button && o->activeInHierarchy() && button->enabled;
}

}  // namespace windows
