// One overworld frame: the view follows the party, the event queue may hold the frame, a waiting
// battle starts, a unit ready to level is prompted, and otherwise the party walks and reacts to
// what it touches before the other parties move.
#include <algorithm>
#include <string>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/ControlPadClass.h"

namespace {

constexpr float PAD_SPEED = 10.0f;  // tiles per second at a full push
constexpr float KEY_SPEED = 5.0f;
constexpr float SHALLOW_WATER = 0.75f;
constexpr float DEEP_WATER = 0.5f;
// The party bar's settings reach QUIT even on a map that is not there.
constexpr const char* MAP_FAILED_TEXT = "THIS MAP COULD NOT BE LOADED.\nSWIPE UP THE PARTY BAR: SETTINGS, QUIT.";

}  // namespace

void MapEngine::UpdateMapEngine(float time) {
    MapClass& map = *SaveData->GetCurrentMapPtr();
    PartyClass& player = *SaveData->PlayerParty;
    UpdateCamera(time);
    if (map.loaded()) {
        map.UpdateMap(time);
        map.UpdateMapGroupsGFX(time);
    }
    player.UpdateGFX(time);
    // The console key acts even while the event queue holds the frame: the camera glide that a
    // console command starts must not swallow the key that hides the console again. The input
    // line follows the console both ways: otherwise, once shown, the key could never hide it.
    const platform::Input& input = platform::Input::shared();
    const bool consoleKey = input.keyPressed("tab");
    if (consoleKey) {
        MenuClass& menu = *GameEngine::Ptr_MenuControl;
        menu.Console_Is_Enabled = !menu.Console_Is_Enabled;
        menu.SetConsoleEnabled(menu.Console_Is_Enabled, true);
    }
    if (EventEngine.HandleEvents(time)) return;
    if (mapfailedtoload) {
        // Said once, when the screen has opened on the black of a map that is not there.
        mapfailedtoload = false;
        GameEngine::Ptr_GameEngine->FlashText(MAP_FAILED_TEXT, platform::Vector2(0.0f, 0.0f), 20);
    }
    dialog_cooldown_Timer = std::max(0.0f, dialog_cooldown_Timer - time);
    if (GameEngine::Ptr_CombatEngine->DoWaitingCombat()) return;

    // One member at a time: the next is prompted once the unit window has closed.
    for (std::size_t i = 0; i < player.members.size(); ++i) {
        if (!player.members[i] || !player.members[i]->IsReadyToLevel()) continue;
        MapEventEngineClass::EventClass e;
        e.type = MapEventEngineClass::TYPE_LEVELUPUNIT;
        e.intvars.push_back(static_cast<int>(i));
        EventEngine.AddEvent(std::move(e));
        return;
    }

    if (consoleKey) return;
    if (input.keyPressed("q")) {
        if (UnitGFXClass* gfx = player.Ptr_MapGFX.get()) gfx->SetQuestBlink(true);
        return;
    }

    StepPlayer(time, map);

    PartyCollisionGrid->ClearGrid();
    player.AddToCollisionGrid(map);
    map.AddUnitGroupsToCollisionGrid();
    player.UpdateAI(time, map);
    if (map.loaded()) map.UpdateMapGroupsAI(time);
}

void MapEngine::UpdateCamera(float time) {
    // A camera glide at the head of the queue moves the view itself.
    if (EventEngine.GetCurrentEventType() != MapEventEngineClass::TYPE_MOVEMAP) SetMapPoint(SaveData->PlayerParty->GetMapPos());
    TileLUT->UpdateLUT(time);
    if (Map_Window) Map_Window->UpdateWindow(MapCameraPos, time, *SaveData->GetCurrentMapPtr());
}

void MapEngine::StepPlayer(float time, MapClass& map) {
    PartyClass& player = *SaveData->PlayerParty;
    // A longer step could carry the party over a whole cell, past the collision test.
    const float t = std::min(time, MAX_STEP_TIME);
    platform::Vector2 v = ControlPad_script ? ControlPad_script->Direction : platform::Vector2(0.0f, 0.0f);
    float length = t * PAD_SPEED;
    if (v.x == 0.0f && v.y == 0.0f) {
        const platform::Input& input = platform::Input::shared();
        v = platform::Vector2(input.axisRaw("Horizontal"), input.axisRaw("Vertical"));
        if (v.x != 0.0f || v.y != 0.0f) length = t * KEY_SPEED;
    }
    const Coords cell = player.mappos.ToCoords();
    const int water = map.waterlayer.GetTileAt(cell.x, cell.y);
    if (water >= 1) {
        const TileLUTCLass::WaterType kind = TileLUT->Tile(water).Water;
        if (kind == TileLUTCLass::WaterType::shallow) length *= SHALLOW_WATER;
        if (kind == TileLUTCLass::WaterType::deep) length *= DEEP_WATER;
    }
    if (v.x == 0.0f && v.y == 0.0f) {
        if (UnitGFXClass* gfx = player.Ptr_MapGFX.get()) gfx->SetAnimation(UnitGFXClass::Action::idle, 0.0f, UnitGFXDirection::invalid);
        return;
    }
    const PartyClass::MoveInfo touched = player.MoveBy(DVec2(v.x * length, v.y * length), map);
    TakeTouches(touched, map);
}
