/*
 * Shows what one unit wears and lets the player change it. Load stores the unit, the backpack and
 * the done callback, then Refresh draws the slot panels and totals. A change goes from an Equip
 * method to ChangeItem, which opens the backpack window for that slot; EquipItem then moves the
 * items and refreshes, while CloseBackpack returns without a change. Slots are passed on as the
 * unit's own shared pointers, because EquipItem writes through them and compares them to recognise
 * the hands.
 */
#include "windows/EquipWindow.h"

#include <SDL_keycode.h>

#include "model/BagClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/BackpackWindow.h"
#include "windows/ItemInfoWindow.h"
#include "windows/TradeScreens.h"
#include "windows/WindowHelpers.h"
#include "windows/WindowWidgets.h"

namespace {

bool TwoHanded(const ItemSlotClass& s) { return !s.IsEmpty() && s.item->CheckFlag(ItemClass::Flags::Two_Handed); }

}  // namespace

void EquipWindow::Load(std::shared_ptr<UnitClass> Ptr_U, Ptr_DoneFunction Ptr_D, bool canequip) {
    canchangeequip = canequip;
    Ptr_UnitLUT = GameEngine::Ptr_UnitTemplates;
    MapEngine* map = GameEngine::Ptr_MapEngine;
    // A plain pointer into the save's party, fetched again on each Load; it stays null when there
    // is no map, save or party, and EquipItem then moves nothing.
    Ptr_BackPack = map && map->SaveData && map->SaveData->PlayerParty ? &map->SaveData->PlayerParty->Backpack : nullptr;
    Ptr_Unit = std::move(Ptr_U);
    Ptr_DoneFunc = std::move(Ptr_D);
    Refresh();
}

// Finds the panel's parts by child name, so the scene must keep "Item", "Name", "Icon", "Part" and
// "Info". The Info child appears only for a real item in its own slot, not for a faded copy.
void EquipWindow::LoadPartInfo(platform::Object* panel, const ItemSlotClass& slot, const std::string& label,
                               bool faded) {
    if (!panel) return;
    panel->setActive(true);
    platform::Object* item = panel->findChild("Item");
    platform::Object* name = item ? item->findChild("Name") : nullptr;
    platform::Object* icon = item ? item->findChild("Icon") : nullptr;
    platform::Object* info = panel->findChild("Info");
    windows::SetText(panel->findChild("Part"), label);
    windows::ShowWornItem(icon, name, slot, faded);
    windows::Show(info, !slot.IsEmpty() && !faded);
}

void EquipWindow::Refresh() {
    // All panels are hidden first, since the unit shown before may have had a class with more
    // slots.
    for (platform::Object* p : {Ptr_Head, Ptr_RHand, Ptr_LHand, Ptr_Body, Ptr_Feet, Ptr_Charm1, Ptr_Charm2}) {
        windows::Show(p, false);
    }
    if (!Ptr_Unit) return;
    const UnitClass& u = *Ptr_Unit;
    // Stands in when there is no class table; it is a named local so that row can refer to it for
    // the whole method.
    UnitClassLUTClass::UnitInfo none;
    const UnitClassLUTClass::UnitInfo& row = Ptr_UnitLUT ? Ptr_UnitLUT->Row(u.unitclass) : none;
    if (row.canequip_head) LoadPartInfo(Ptr_Head, *u.Head, "HEAD", false);
    LoadPartInfo(Ptr_RHand, *u.RHand, "RIGHT HAND", false);
    LoadPartInfo(Ptr_LHand, *u.LHand, "LEFT HAND", false);
    if (row.canequip_body) LoadPartInfo(Ptr_Body, *u.Body, "BODY", false);
    if (row.canequip_feet) LoadPartInfo(Ptr_Feet, *u.Feet, "FEET", false);
    if (row.canequip_charm1) LoadPartInfo(Ptr_Charm1, *u.Charm1, "CHARM 1", false);
    if (row.canequip_charm2) LoadPartInfo(Ptr_Charm2, *u.Charm2, "CHARM 2", false);
    // A two-handed item sits in one slot but is also drawn faded in the other, empty hand. This
    // must follow the plain calls above, as it overwrites the empty panel they drew.
    if (u.RHand->IsEmpty() && TwoHanded(*u.LHand)) LoadPartInfo(Ptr_RHand, *u.LHand, "RIGHT HAND", true);
    if (u.LHand->IsEmpty() && TwoHanded(*u.RHand)) LoadPartInfo(Ptr_LHand, *u.RHand, "LEFT HAND", true);
    int speed = 0;
    // Walks the real slots, not the panels, so a two-handed item counts once. Items with
    // speedreduce 5 and 10 give "15%".
    for (const auto* s : {&u.Head, &u.RHand, &u.LHand, &u.Body, &u.Feet, &u.Charm1, &u.Charm2}) {
        if (!(*s)->IsEmpty()) speed += (*s)->item->speedreduce;
    }
    windows::SetText(Ptr_SpeedPenalty, std::to_string(speed) + "%");
    windows::SetText(Ptr_Defense, std::to_string(u.GetDefenseFromItems()));
}

void EquipWindow::ChangeItem(const std::string& bodypart, const std::shared_ptr<ItemSlotClass>& ItemP,
                             ItemClass::Slots slot) {
    // An empty slot may be filled, but a worn item that cannot be unequipped blocks the change. So
    // does a window loaded with canequip false.
    const bool allowed = canchangeequip && ItemP && (ItemP->IsEmpty() || ItemP->item->CanUnequip());
    if (!allowed) {
        windows::PlaySound(windows::SOUND_REFUSE);
        return;
    }
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass::SetWindowEnabled(object(), true, false);
    auto* backpack = GameEngine::Ptr_MenuControl->Window_Backpack->get<BackpackWindow>();
    if (!backpack) return;
    backpack->SetPos(platform::Vector2(0.0f, 0.0f));
    // The callback holds this window's address, so the window must outlive the backpack's use of
    // it.
    backpack->Load(slot, true, "EQUIP " + bodypart, false, false, false, false, false, true, false, ItemP, nullptr,
                   [this] { CloseBackpack(); });
}

void EquipWindow::EquipHead() { if (Ptr_Unit) ChangeItem("HEAD", Ptr_Unit->Head, ItemClass::Slots::Head); }
// Both hands ask for the same item kind; only the slot pointer tells right from left. The two
// charms work the same way.
void EquipWindow::EquipRHand() { if (Ptr_Unit) ChangeItem("R-HAND", Ptr_Unit->RHand, ItemClass::Slots::Hands); }
void EquipWindow::EquipLHand() { if (Ptr_Unit) ChangeItem("L-HAND", Ptr_Unit->LHand, ItemClass::Slots::Hands); }
void EquipWindow::EquipBody() { if (Ptr_Unit) ChangeItem("BODY", Ptr_Unit->Body, ItemClass::Slots::Body); }
void EquipWindow::EquipFeet() { if (Ptr_Unit) ChangeItem("FEET", Ptr_Unit->Feet, ItemClass::Slots::Feet); }
void EquipWindow::EquipCharm1() { if (Ptr_Unit) ChangeItem("CHARM", Ptr_Unit->Charm1, ItemClass::Slots::Charm); }
void EquipWindow::EquipCharm2() { if (Ptr_Unit) ChangeItem("CHARM", Ptr_Unit->Charm2, ItemClass::Slots::Charm); }

// A filled stack is equipped and a null one empties the slot. A stack that exists but is empty
// changes nothing, though the windows still switch back.
void EquipWindow::EquipItem(const std::shared_ptr<ItemSlotClass>& Ptr_ItemToEquip,
                            const std::shared_ptr<ItemSlotClass>& Ptr_EquipSlot) {
    if (Ptr_Unit && Ptr_BackPack && Ptr_EquipSlot) {
        ItemSlotClass& slot = *Ptr_EquipSlot;
        const bool hand = Ptr_EquipSlot == Ptr_Unit->RHand || Ptr_EquipSlot == Ptr_Unit->LHand;
        if (Ptr_ItemToEquip && !Ptr_ItemToEquip->IsEmpty()) {
            if (hand) {
                const auto h = Ptr_EquipSlot == Ptr_Unit->RHand ? UnitClass::Hand::right : UnitClass::Hand::left;
                // Hands are left to the unit, which gets the backpack as well, so the steps of the
                // other branch are not repeated here.
                Ptr_Unit->EquipItemToHand(h, Ptr_ItemToEquip.get(), *Ptr_BackPack);
            } else {
                // The old item goes back before CopyItem overwrites the slot, and the new one is
                // copied before RemoveItem takes it from its stack. In another order an item could
                // be lost.
                if (!slot.IsEmpty()) Ptr_BackPack->AddItem(slot, 1, false);
                slot.CopyItem(*Ptr_ItemToEquip, 1);
                Ptr_BackPack->RemoveItem(*Ptr_ItemToEquip, 1);
            }
        } else if (!Ptr_ItemToEquip) {
            if (!slot.IsEmpty()) Ptr_BackPack->AddItem(slot, 1, false);
            slot.Clear();
        }
    }
    MenuClass::SetWindowEnabled(object(), true, true);
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_Backpack, false, false);
    Refresh();
}

void EquipWindow::CloseBackpack() {
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass::SetWindowEnabled(object(), true, true);
}

// An empty slot has nothing to describe, so the call ends without a sound or a change of windows.
void EquipWindow::LoadItemInfo(const std::shared_ptr<ItemSlotClass>& ItemP) {
    if (!ItemP || ItemP->IsEmpty()) return;
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass::SetWindowEnabled(object(), true, false);
    if (!Ptr_ItemInfoWindow) return;
    MenuClass::SetWindowEnabled(*Ptr_ItemInfoWindow, true, true);
    if (auto* info = Ptr_ItemInfoWindow->get<ItemInfoWindow>()) info->Load(0, ItemP, nullptr, [this] { CloseItemInfo(); }, false);
}

void EquipWindow::HeadInfo() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->Head); }
void EquipWindow::RHandInfo() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->RHand); }
void EquipWindow::LHandInfo() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->LHand); }
void EquipWindow::BodyInfo() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->Body); }
void EquipWindow::FeetInfo() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->Feet); }
void EquipWindow::Charm1Info() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->Charm1); }
void EquipWindow::Charm2Info() { if (Ptr_Unit) LoadItemInfo(Ptr_Unit->Charm2); }

void EquipWindow::CloseItemInfo() {
    MenuClass::SetWindowEnabled(object(), true, true);
    if (Ptr_ItemInfoWindow) MenuClass::SetWindowEnabled(*Ptr_ItemInfoWindow, false, false);
}

void EquipWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    // Runs a copy, because the callback may call Load and replace Ptr_DoneFunc while it is still
    // running.
    if (Ptr_DoneFunction done = Ptr_DoneFunc) done();
}

void EquipWindow::Update(float /*dt*/) {
    // The keys do the Done button's work, so they count only while that button is ready.
    if (!windows::ButtonReady(Done_Btn)) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed(SDLK_ESCAPE) || in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_SPACE)) Close();
}
