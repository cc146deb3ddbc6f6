#pragma once
// Builds the game's scene: every object, window, template, material and scene value, with the
// buttons bound to their handlers. Game classes never build their own layout.
#include "platform/Scene.h"

class GameEngine;
class MenuClass;
class PartyWindow;

// Camera: one orthographic size for the whole game, half the visible height in world units,
// at the canvas's fixed 9:16 aspect.
inline constexpr float CAMERA_ORTHOGRAPHIC_SIZE = 13.0f;
// The visible world in units: 26 high at 9:16.
inline constexpr float WORLD_H = 2.0f * CAMERA_ORTHOGRAPHIC_SIZE;
inline constexpr float WORLD_W = WORLD_H * 9.0f / 16.0f;

// The whole scene; returns the root component (start-up runs on the first frame).
GameEngine& BuildGameScene(platform::Scene& scene);

// The parts, each in its own file.
GameEngine& BuildShellObjects(platform::Scene& scene);
void BuildConsole(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildWindows(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildNameAndFileWindows(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildItemWindows(platform::Scene& scene, GameEngine& root, MenuClass& menu);
// The dialog box's pictures, chest, choices and own button, on the box BuildWindows makes.
void BuildDialogBox(platform::Scene& scene, platform::Object& window, platform::Object& box);
void BuildTradeWindows(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildSpellWindows(platform::Scene& scene, GameEngine& root, MenuClass& menu);
// The gold text, member boxes and swipe area of the party bar `bar`.
void BuildPartyBoxes(platform::Scene& scene, PartyWindow& party, platform::Object& bar);
void BuildUnitWindow(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildSkillWindow(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildUnitListAndExtra(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildBattlefield(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildUnitGFX(platform::Scene& scene, GameEngine& root);
void BuildMapView(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildBattlePresentation(platform::Scene& scene, GameEngine& root, MenuClass& menu);
void BuildMenus(platform::Scene& scene, GameEngine& root, MenuClass& menu);
