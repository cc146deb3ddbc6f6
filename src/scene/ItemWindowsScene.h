#pragma once
// The item list the backpack and the shop copy, and the row of every scrolling list.
#include <string>

#include "platform/Button.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/ValueBar.h"

namespace scene {

inline constexpr float ITEM_ROW_W = 420.0f;
inline constexpr float ITEM_ROW_H = 66.0f;
inline constexpr float ITEM_ROW_GAP = 4.0f;
// The rows the template list is made with; an owner copies it and passes its own count to Load.
inline constexpr int ITEM_LIST_ROWS = 4;

// Frames of "UI/Arrows".
inline constexpr int ARROW_UP = 2;
inline constexpr int ARROW_DOWN = 3;
// An arrow button of a list, frame ARROW_UP or ARROW_DOWN.
platform::Button& ListArrow(platform::Scene& s, const char* name, platform::Object* parent, platform::Vector2 pos,
                            int frame, float side = 36.0f);
// A vertical or horizontal scrollbar with its handle.
platform::Scrollbar& ListScrollbar(platform::Scene& s, const char* name, platform::Object* parent,
                                   platform::Vector2 pos, platform::Vector2 size, platform::ValueBar::Direction dir,
                                   float handleSize = 0.15f);

// One item row (a template: copies are made by its builder). Drag images go under `gui`.
platform::Object& MakeItemRow(platform::Scene& s, const std::string& name, platform::Object* gui);
// A whole item list with its row box, scrollbar, arrows and row template; `details` is the
// object carrying the item details window. The list's builder makes another one like it.
platform::Object& MakeItemList(platform::Scene& s, const std::string& name, int rows, platform::Object* details);

}  // namespace scene
