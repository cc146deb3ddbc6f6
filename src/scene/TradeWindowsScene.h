#pragma once
// The backpack, equipment, shop, church and post-office windows' share of the scene, one file
// each; BuildTradeWindows (GameScene.h) runs them after the item windows.
#include <functional>

#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Scene.h"

class MenuClass;

namespace scene {

void BuildBackpackWindow(platform::Scene& s, MenuClass& menu);
void BuildEquipWindow(platform::Scene& s, MenuClass& menu);
void BuildShopWindow(platform::Scene& s, MenuClass& menu);
void BuildChurchWindow(platform::Scene& s, MenuClass& menu);
void BuildMailWindow(platform::Scene& s, MenuClass& menu);

// A titled panel button of the trading windows, bound to `click`.
platform::Object& TradeButton(platform::Scene& s, const char* name, platform::Object* parent, platform::Vector2 pos,
                              platform::Vector2 size, const char* text, std::function<void()> click);
// A label of the trading windows.
platform::Object& TradeLabel(platform::Scene& s, const char* name, platform::Object* parent, platform::Vector2 pos,
                             platform::Vector2 size, int fontSize, platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A townsperson's words: a text box with its text `name` inside, returned.
platform::Object& SpeechBox(platform::Scene& s, const char* name, platform::Object* parent, platform::Vector2 pos,
                            platform::Vector2 size, int fontSize, platform::TextAnchor align);
// A picture of a townsperson, frame 0 of a generated unit sheet.
platform::Object& Townsperson(platform::Scene& s, const char* name, platform::Object* parent, platform::Vector2 pos,
                              const char* sheet);

}  // namespace scene
