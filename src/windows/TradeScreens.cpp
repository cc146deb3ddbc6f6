/*
 * Small stateless helpers: what they change lives in the menu, map and party reached through the
 * GameEngine pointers, or in the scene objects the caller passes in. The display helpers set
 * visibility and colour afresh for either outcome, so the same objects can be reused from one
 * offer or item to the next.
 */
#include "windows/TradeScreens.h"

#include "model/ItemSlotClass.h"
#include "platform/Button.h"
#include "windows/ItemInfoWindow.h"
#include "windows/WindowWidgets.h"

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
    const DVec2 p = party.GetMapPos();
    party.SetMapPos(DVec2(p.x, p.y - 1.0), false);
}

void OpenShopPartyBar(int select) {
    auto* bar = GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>();
    if (!bar) return;
    bar->Close(true);
    // Closed and reopened so the bar starts afresh; the selection is written after Open, so the
    // caller's choice replaces whatever Open left there.
    bar->Open(true, true, 0);
    bar->SetButtonsActive(false);
    bar->selectedunit = select;
}

void ShowOffer(platform::Object* button, bool affordable) {
    if (!button) return;
    button->setActive(true);
    const platform::Color c = affordable ? platform::Color(1.0f, 1.0f, 1.0f, 1.0f) : platform::Color(0.5f, 0.5f, 0.5f, 1.0f);
    SetColor(button, c);
    SetColor(button->findChild("Text"), c);
    if (auto* b = button->get<platform::Button>()) b->enabled = affordable;
}

void ShowWornItem(platform::Object* icon, platform::Object* name, const ItemSlotClass& slot, bool faded) {
    Show(icon, !slot.IsEmpty());
    Show(name, !slot.IsEmpty());
    // An empty slot has no item to read, so this must come before slot.item is used.
    if (slot.IsEmpty()) return;
    const platform::Object* details = GameEngine::Ptr_MenuControl->Window_ItemInfo;
    const auto* info = details ? details->get<ItemInfoWindow>() : nullptr;
    SetSprite(icon, info ? info->GetIconForItem(*slot.item) : nullptr);
    SetText(name, slot.item->name);
    // Faded gives an alpha of 150/255, about 0.59; the full value is written otherwise, so an icon
    // faded earlier turns solid again.
    const platform::Color tint(1.0f, 1.0f, 1.0f, faded ? 150.0f / 255.0f : 1.0f);
    SetColor(name, tint);
    SetColor(icon, tint);
}

}  // namespace windows
