/*
 * Ends a visit by switching to the map window, starting the map's music and moving the party one
 * cell, and reopens the party bar for a shop with a given member picked.
 */
#include "windows/ShopLeave.h"

#include "model/DVec2.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "windows/PartyWindow.h"

namespace windows {

void LeaveToMap() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.PlayMusicForMap(true);
    // Map y points up: one cell lower is y - 1, unflipped.
    PartyClass& party = *map.SaveData->PlayerParty;
    // Only y changes: a party at (4, 7) is put at (4, 6).
    const DVec2 p = party.GetMapPos();
    party.SetMapPos(DVec2(p.x, p.y - 1.0), false);
}

void OpenShopPartyBar(int select) {
    auto* bar = GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>();
    if (!bar) return;
    bar->Close(true);
    bar->Open(true, true, 0);
    bar->SetButtonsActive(false);
    bar->selectedunit = select;
}

}  // namespace windows
