/*
 * Runs the bag window, which serves for using, selling, dropping and equipping items depending on
 * the flags given to Load. Load has to come first: it stores the mode, creates the item list once
 * and hands it callbacks into this class. List clicks, buttons and keys then meet in the same
 * handlers, which act on the stack selected in the list. Selling and dropping pass through an
 * amount dialog that freezes the list, and its answers return through the Yes and No methods to
 * Resume.
 */
#include "windows/BackpackWindow.h"

#include <SDL_keycode.h>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/BagClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/EquipWindow.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemsWindow.h"
#include "windows/SpellsWindow.h"
#include "windows/WindowHelpers.h"

namespace {

constexpr int SOUND_TRADE = 11;

// Skips a null object, so buttons that are not set need no test at the call.
void ShowObj(platform::Object* o, bool on) {
    if (o) o->setActive(on);
}

bool Ready(platform::Object* o) { return windows::ButtonReady(o); }

bool KeyPressed(SDL_Keycode k) { return platform::Input::shared().keyPressed(k); }

}  // namespace

ItemsWindow* BackpackWindow::Items() const { return Ptr_ItemsWindow ? Ptr_ItemsWindow->get<ItemsWindow>() : nullptr; }

// Looks the bag up anew on each call and returns a pointer into the current party, which the
// caller does not own. The result is null when there is no map, save or party.
BagClass* BackpackWindow::Backpack() const {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    if (!map || !map->SaveData || !map->SaveData->PlayerParty) return nullptr;
    return &map->SaveData->PlayerParty->Backpack;
}

// Folds "no list" and "empty stack" into one null result, so callers need a single test. It counts
// on GetSelectedItem giving a stack object even when nothing is selected.
std::shared_ptr<ItemSlotClass> BackpackWindow::Selected() const {
    ItemsWindow* items = Items();
    if (!items) return nullptr;
    std::shared_ptr<ItemSlotClass> stack = items->GetSelectedItem();
    return stack->IsEmpty() ? nullptr : stack;
}

// UpdateItemInfo shows Exit in the normal modes and Back on the equip screen, so testing both
// covers either. Input handlers use this to stay quiet while another window is in front.
bool BackpackWindow::IsFront() const { return Ready(Exit_Btn) || Ready(Back_Btn); }

// Stores the mode before the list is loaded, because the callbacks given to the list read these
// fields. The shop is kept as a raw pointer and must live as long as this window can sell to it.
void BackpackWindow::Load(ItemClass::Slots slot, bool resetpositions, const std::string& title, bool combat, bool swap,
                          bool drop, bool sell, bool use, bool equip, bool gold, std::shared_ptr<ItemSlotClass> Ptr_ES,
                          ShopsClass::Shop* Ptr_S, Ptr_CloseFunc Ptr_C) {
    windows::SetLabel(Ptr_Title, title);
    Ptr_Shop = Ptr_S;
    Ptr_EquipSlot = std::move(Ptr_ES);
    cansell = sell;
    canuse = use;
    candrop = drop;
    isequipscreen = equip;
    incombat = combat;
    Ptr_Close = std::move(Ptr_C);
    ShowObj(Sort_Btn, swap);
    MenuClass::SetWindowEnabled(object(), true, true);
    // The list is copied from its template on the first Load and reused later. If either object is
    // missing, initialized stays false and the next Load tries again.
    if (!initialized && Ptr_ItemsWindowObj && Ptr_BackgroundObj) {
        initialized = true;
        platform::Object& copy = GameEngine::MakeCopyOfObj(*Ptr_ItemsWindowObj);
        copy.setName("ItemsWindow");
        // Parented first, because the position and scale set below are relative to the background.
        copy.setParent(Ptr_BackgroundObj, false);
        copy.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        copy.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        copy.setActive(true);
        Ptr_ItemsWindow = &copy;
        Ptr_SkillLUT = GameEngine::Ptr_SkillLUT;
    }
    ItemsWindow* items = Items();
    if (!items) return;
    // The callbacks capture this, so the window must outlive the list's use of them.
    items->Load(
        4, resetpositions, slot, incombat, swap, false, cansell, gold, Backpack(), Ptr_Shop,
        [this](bool newbutton) { ClickItem(newbutton); }, [this] { UpdateItemInfo(); }, [this] { OpenItemInfo(); },
        [this] { CloseItemInfo(); }, [this](const std::shared_ptr<ItemSlotClass>& s) { UseItem(s); });
    items->SelectWithController(true);
    // Comes last because the buttons and the count depend on the stack now selected.
    UpdateItemInfo();
}

// Moves the background; the item list is its child and moves along.
void BackpackWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_BackgroundObj) Ptr_BackgroundObj->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

// Disables the window before running the callback, so that a Load from inside it is not switched
// off again. The callback runs from a local copy, because such a Load replaces Ptr_Close in the
// middle of the call.
void BackpackWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass::SetWindowEnabled(object(), false, false);
    // The opener may load the window again from its callback.
    if (Ptr_CloseFunc close = Ptr_Close) close();
}

void BackpackWindow::Sort() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (BagClass* bag = Backpack()) bag->Sort();
    if (ItemsWindow* items = Items()) items->RefreshButtons();
}

// Does not ask CanUse again: UpdateItemInfo hides the button when the mode or the item forbids
// use.
void BackpackWindow::ClickUseButton() {
    const std::shared_ptr<ItemSlotClass> stack = Selected();
    if (!stack) return;
    windows::PlaySound(windows::SOUND_CLICK);
    UseItem(stack);
}

// Goes through ClickItem as a click on the already selected entry, so the CanSell and shop tests
// there apply here as well.
void BackpackWindow::ClickSellButton() {
    windows::PlaySound(windows::SOUND_CLICK);
    ClickItem(false);
}

void BackpackWindow::ClickEquipButton() {
    const std::shared_ptr<ItemSlotClass> stack = Selected();
    if (!stack) return;
    windows::PlaySound(windows::SOUND_CLICK);
    EquipItem(stack);
}

// Puts this window behind the amount dialog and freezes the list. Resume reverts these three
// steps, so every way out of the dialog has to end there.
void BackpackWindow::OpenAmountDialog() {
    MenuClass::SetWindowEnabled(object(), true, false);
    if (Ptr_ItemConfirmWindowObj) MenuClass::SetWindowEnabled(*Ptr_ItemConfirmWindowObj, true, true);
    if (ItemsWindow* items = Items()) items->SetFreezeInput(true);
}

void BackpackWindow::ClickDropButton() {
    const std::shared_ptr<ItemSlotClass> stack = Selected();
    if (!stack) return;
    windows::PlaySound(windows::SOUND_CLICK);
    OpenAmountDialog();
    if (auto* dialog = Ptr_ItemConfirmWindowObj ? Ptr_ItemConfirmWindowObj->get<ItemConfirmWindow>() : nullptr) {
        // A drop has no price, so 0 stands where SellItem passes the price of one item.
        dialog->Load(
            "DROP", stack, 0, stack->number, false,
            [this](const std::shared_ptr<ItemSlotClass>& s, int num) { DropYes(s, num); }, [this] { DropNo(); });
    }
}

// Passes a null stack where EquipItem passes the selected one, for the same slot.
void BackpackWindow::ClickNoneButton() {
    windows::PlaySound(windows::SOUND_CLICK);
    if (auto* equip = GameEngine::Ptr_MenuControl->Window_Equip->get<EquipWindow>()) {
        equip->EquipItem(nullptr, Ptr_EquipSlot);
    }
}

void BackpackWindow::ClickBackButton() {
    Close();
    windows::PlaySound(windows::SOUND_CLICK);
}

// Handles a click in the list. With newbutton set it does nothing more, so an action needs a click
// on an entry that was already selected.
void BackpackWindow::ClickItem(bool newbutton) {
    if (!IsFront()) return;
    const std::shared_ptr<ItemSlotClass> stack = Selected();
    if (!stack || newbutton) return;
    // The modes are tried in the order use, sell, equip, and the first one set decides alone: if
    // its item test fails, the refusal sound plays and no later mode is tried. For a click to
    // equip, both canuse and cansell must therefore be false.
    if (canuse) {
        if (stack->item->CanUse(incombat)) {
            UseItem(stack);
        } else {
            windows::PlaySound(windows::SOUND_REFUSE);
        }
    } else if (cansell) {
        if (stack->item->CanSell() && Ptr_Shop) {
            SellItem(stack, ShopsClass::Shop::GetItemSellPrice(stack->item->basecost, 1));
        } else {
            windows::PlaySound(windows::SOUND_REFUSE);
        }
    } else if (isequipscreen) {
        EquipItem(stack);
    }
}

// Sets the buttons and the count for the current selection. The list calls it back, and Load calls
// it once at the end.
void BackpackWindow::UpdateItemInfo() {
    ShowObj(Exit_Btn, !isequipscreen);
    ShowObj(Sort_Btn, !isequipscreen);
    ShowObj(Back_Btn, isequipscreen);
    ShowObj(None_Btn, isequipscreen);
    // Hidden up front, so that the early returns below leave no button over from the previous
    // selection.
    for (platform::Object* b : {Use_Btn, Drop_Btn, Sell_Btn, Equip_Btn}) ShowObj(b, false);
    ItemsWindow* items = Items();
    if (!items) return;
    const int n = items->CountItems();
    // The index counts from 0 and the label from 1: index 2 of 5 items shows "3/ 5", and an empty
    // bag shows "0/ 0".
    const int p = n == 0 ? 0 : items->GetItemIndex() + 1;
    windows::SetLabel(Ptr_Count, std::to_string(p) + "/ " + std::to_string(n));
    if (n == 0) ShowObj(Sort_Btn, false);
    const std::shared_ptr<ItemSlotClass> stack = items->GetSelectedItem();
    if (stack->IsEmpty()) return;
    if (isequipscreen) {
        ShowObj(Equip_Btn, true);
        return;
    }
    // Each button needs both the mode flag from Load and the consent of the item itself.
    ShowObj(Use_Btn, canuse && stack->item->CanUse(incombat));
    ShowObj(Drop_Btn, candrop && stack->item->CanDrop());
    ShowObj(Sell_Btn, cansell && stack->item->CanSell());
}

// Same pattern as the amount dialog: this window steps back and the list is frozen until
// CloseItemInfo reverts it.
void BackpackWindow::OpenItemInfo() {
    MenuClass::SetWindowEnabled(object(), true, false);
    if (platform::Object* info = GameEngine::Ptr_MenuControl->Window_ItemInfo) MenuClass::SetWindowEnabled(*info, true, true);
    if (ItemsWindow* items = Items()) items->SetFreezeInput(true);
}

void BackpackWindow::CloseItemInfo() {
    MenuClass::SetWindowEnabled(object(), true, true);
    if (platform::Object* info = GameEngine::Ptr_MenuControl->Window_ItemInfo) MenuClass::SetWindowEnabled(*info, false, false);
    if (ItemsWindow* items = Items()) {
        items->SetFreezeInput(false);
        // A drop from the details may have changed the bag.
        items->RefreshButtons();
    }
}

// Turns the stack into a spell description and hands it to the spells window to cast. The alchemy
// value stays 0 if no skilled user is found, and user stays null outside combat. Nothing is taken
// from the bag in this method.
void BackpackWindow::UseItem(const std::shared_ptr<ItemSlotClass>& stack) {
    if (!stack || stack->IsEmpty()) return;
    int alchemy = 0;
    UnitClass* user = nullptr;
    if (incombat) {
        std::shared_ptr<CombatUnitClass> unit =
            GameEngine::Ptr_CombatEngine ? GameEngine::Ptr_CombatEngine->GetCurrentMovingUnit() : nullptr;
        if (unit) {
            // The skill belongs to the original unit, while the effect further down is given the
            // Ptr_ShapeShift unit as its user.
            if (UnitClass* member = unit->Ptr_OriginalUnit.get();
                member && member->HasSkill(SkillLUTClass::ALCHEMY, true)) {
                // Read before the training call, so this use counts with the skill as it was
                // beforehand.
                alchemy = member->Skill(SkillLUTClass::ALCHEMY)->GetCurrent();
                member->TrainSkill(SkillLUTClass::ALCHEMY, 0);
            }
            user = unit->Ptr_ShapeShift.get();
        }
    } else if (MapEngine* map = GameEngine::Ptr_MapEngine; map && map->SaveData && map->SaveData->PlayerParty) {
        // On the map no single unit acts, so the value comes from the party as a whole.
        alchemy = map->SaveData->PlayerParty->UsePartySkill(SkillLUTClass::ALCHEMY, true);
    }
    auto info = std::make_shared<SpellInfoClass>();
    info->FromItem(stack, user, alchemy);
    if (auto* spells = GameEngine::Ptr_MenuControl->Window_Spells->get<SpellsWindow>()) spells->CastSpell(info, incombat);
}

void BackpackWindow::SellItem(const std::shared_ptr<ItemSlotClass>& stack, int value) {
    OpenAmountDialog();
    auto* dialog = Ptr_ItemConfirmWindowObj ? Ptr_ItemConfirmWindowObj->get<ItemConfirmWindow>() : nullptr;
    if (!dialog) return;
    // The sale pays the price of the whole amount in one step; the dialog shows that sum.
    const int basecost = stack->item->basecost;
    // The dialog starts from the price of one item and gets a function that prices any amount.
    // That function holds the base cost by value, so it does not depend on the stack still
    // existing.
    dialog->Load(
        "SELL", stack, value, stack->number, true,
        [this](const std::shared_ptr<ItemSlotClass>& s, int num) { SellYes(s, num); }, [this] { SellNo(); },
        [basecost](int num) { return ShopsClass::Shop::GetItemSellPrice(basecost, num); });
}

// Common end of the amount dialog: closes it, brings this window back to the front and releases
// the list.
void BackpackWindow::Resume() {
    MenuClass::SetWindowEnabled(object(), true, true);
    if (Ptr_ItemConfirmWindowObj) MenuClass::SetWindowEnabled(*Ptr_ItemConfirmWindowObj, false, false);
    if (ItemsWindow* items = Items()) items->SetFreezeInput(false);
}

void BackpackWindow::SellYes(const std::shared_ptr<ItemSlotClass>& stack, int num) {
    BagClass* bag = Backpack();
    MapEngine* map = GameEngine::Ptr_MapEngine;
    // The order of the tests matters: a bag that is not null proves that map and SaveData exist,
    // so map->SaveData->Gold can be read in the last one. If the shop refuses, the method returns
    // without Resume and the dialog stays open.
    if (!Ptr_Shop || !bag || !stack || !Ptr_Shop->SellItemToShop(*stack, num, map->SaveData->Gold, *bag)) {
        windows::PlaySound(windows::SOUND_REFUSE);
        return;
    }
    windows::PlaySound(SOUND_TRADE);
    if (ItemsWindow* items = Items()) items->RefreshButtons();
    Resume();
}

void BackpackWindow::SellNo() { Resume(); }

// The list is refreshed before Resume releases it, so input meets the reduced bag. Without a bag
// nothing is removed, but the dialog still closes.
void BackpackWindow::DropYes(const std::shared_ptr<ItemSlotClass>& stack, int num) {
    if (BagClass* bag = Backpack(); bag && stack) bag->RemoveItem(*stack, num);
    if (ItemsWindow* items = Items()) items->RefreshButtons();
    Resume();
}

void BackpackWindow::DropNo() { Resume(); }

void BackpackWindow::EquipItem(const std::shared_ptr<ItemSlotClass>& stack) {
    if (auto* equip = GameEngine::Ptr_MenuControl->Window_Equip->get<EquipWindow>()) equip->EquipItem(stack, Ptr_EquipSlot);
}

// Maps keys to the same handlers as the buttons. The first match returns, so at most one action
// runs per call.
void BackpackWindow::Update(float /*dt*/) {
    if (!IsFront()) return;
    ItemsWindow* items = Items();
    if (!items) return;
    if (KeyPressed(SDLK_UP) || KeyPressed(SDLK_PAGEUP)) return items->UpButton();
    if (KeyPressed(SDLK_DOWN) || KeyPressed(SDLK_PAGEDOWN)) return items->DownButton();
    // Enter triggers the first ready button in the order use, sell, equip. If none is ready, the
    // checks below still run.
    if (KeyPressed(SDLK_RETURN)) {
        if (Ready(Use_Btn)) return ClickUseButton();
        if (Ready(Sell_Btn)) return ClickSellButton();
        if (Ready(Equip_Btn)) return ClickEquipButton();
    }
    // The letter keys also ask whether their button is ready, so a key cannot do what the current
    // mode or item hides.
    if (KeyPressed(SDLK_o) && Ready(Sort_Btn)) return Sort();
    if (KeyPressed(SDLK_u) && Ready(Use_Btn)) return ClickUseButton();
    if (KeyPressed(SDLK_b) && Ready(Back_Btn)) return ClickBackButton();
    if (KeyPressed(SDLK_d) && Ready(Drop_Btn)) return ClickDropButton();
    if (KeyPressed(SDLK_s) && Ready(Sell_Btn)) return ClickSellButton();
    if (KeyPressed(SDLK_n) && Ready(None_Btn)) return ClickNoneButton();
    if (KeyPressed(SDLK_e) && Ready(Equip_Btn)) return ClickEquipButton();
    if (KeyPressed(SDLK_i)) return items->ItemInfoButton(items->selectedbutton);
    if (KeyPressed(SDLK_ESCAPE) || KeyPressed(SDLK_SPACE)) return Close();
    // Digits 1 to 3 on the main row or keypad click the list buttons 0 to 2; the key 2 matches at
    // b = 1 and clicks button 1. This works because the key codes of the digits follow one another
    // in both groups.
    for (int b = 0; b < 3; ++b) {
        if (KeyPressed(static_cast<SDL_Keycode>('1' + b)) || KeyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + b))) {
            return items->ClickButton(b);
        }
    }
}
