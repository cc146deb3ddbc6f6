#pragma once
// Pieces the unit window's scene files share: texts, pictures, arrows, scrollbars, the skill slot
// template and the effect list.
#include <string>

#include "platform/Button.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/ValueBar.h"
#include "scene/ItemWindowsScene.h"
#include "scene/SceneHelpers.h"

namespace scene {

// Frames of "UI/Arrows": left, right, up, down.
inline constexpr int UW_ARROW_LEFT = 0;
inline constexpr int UW_ARROW_RIGHT = 1;
inline constexpr int UW_ARROW_UP = 2;
inline constexpr int UW_ARROW_DOWN = 3;
// The unit windows' arrows and scrollbars are the list ones, a little larger.
inline constexpr float kUwArrowSide = 40.0f;
inline constexpr auto kUwBarDir = platform::ValueBar::Direction::TopToBottom;
inline constexpr float kUwBarHandle = 0.2f;
inline constexpr float SKILL_ROW_W = 400.0f;
inline constexpr float SKILL_ROW_H = 50.0f;
inline constexpr float SKILL_ROW_GAP = 6.0f;

platform::Object& UwLabel(platform::Scene& s, const std::string& name, platform::Object* parent, platform::Vector2 pos,
                          platform::Vector2 size, int fontSize,
                          platform::TextAnchor align = platform::TextAnchor::MiddleCenter, platform::Color c = INK);
platform::Button& UwButton(platform::Scene& s, const char* name, platform::Object* parent, platform::Vector2 pos,
                           platform::Vector2 size, const char* text, int fontSize = 20);

// One skill row (a template: copies are made by its builder).
platform::Object& MakeSkillSlot(platform::Scene& s, const std::string& name);
// The status-effect list under `parent`, with its row template, rows parent and scrollbar.
platform::Object& MakeEffectsList(platform::Scene& s, platform::Object* parent, platform::Vector2 pos);

}  // namespace scene
