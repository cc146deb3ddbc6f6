/*
 * Runs a shop visit on top of a shop of the game state and a copied item list. Load binds both,
 * opens the window and hands the list callbacks that lead back here; UpdateItemInfo then rebuilds
 * the description, the offer and the comparison panels from the list's selection and the party
 * bar's. The amount dialog, the backpack and the item details each open after Suspend and must end
 * in Resume, or the shop keeps its buttons off and its list frozen. Update turns keys into the
 * same calls as the buttons. Load has to run first, since it sets Ptr_Shop.
 */
#include "windows/ShopWindow.h"

#include <SDL_keycode.h>

#include <algorithm>

#include "model/BagClass.h"
#include "model/ItemLUTClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "windows/BackpackWindow.h"
#include "windows/ItemConfirmWindow.h"
#include "windows/ItemInfoWindow.h"
#include "windows/ItemsWindow.h"
#include "windows/PartyWindow.h"
#include "windows/TradeScreens.h"
#include "windows/WindowWidgets.h"

namespace {

constexpr int SHOP_MUSIC = 19;
constexpr int SOUND_TRADE = 11;
const char* const OUT_OF_STOCK = "Sorry, we're out of stock for now.";

SaveDataClass& State() { return *GameEngine::Ptr_MapEngine->SaveData; }
PartyWindow* Bar() { return GameEngine::Ptr_MenuControl->Window_Party->get<PartyWindow>(); }
ItemConfirmWindow* Dialog() { return GameEngine::Ptr_MenuControl->Window_ItemConfirm->get<ItemConfirmWindow>(); }

// An empty stack is ruled out first because its item may not be there to ask for the flag.
bool TwoHanded(const ItemSlotClass& s) { return !s.IsEmpty() && s.item->CheckFlag(ItemClass::Flags::Two_Handed); }

ShopEquipSlot* Panel(platform::Object* o) { return o ? o->get<ShopEquipSlot>() : nullptr; }

bool KeyPressed(SDL_Keycode k) { return platform::Input::shared().keyPressed(k); }

}  // namespace

// Keeps the stack shown in the panel. A null stack is replaced by a new empty one, so Ptr_Item can
// be dereferenced after this call, as the last line does.
void ShopEquipSlot::PutItem(std::shared_ptr<ItemSlotClass> Ptr_I, const std::string& bodypart, bool fadedtext,
                            bool /*info*/) {
    windows::SetText(BPart, bodypart);
    Ptr_Item = Ptr_I ? std::move(Ptr_I) : std::make_shared<ItemSlotClass>();
    windows::ShowWornItem(Icon, Name, *Ptr_Item, fadedtext);
}

ItemsWindow* ShopWindow::Items() const { return Ptr_ItemsWindow ? Ptr_ItemsWindow->get<ItemsWindow>() : nullptr; }

// Order matters here: the shop pointer is set before the list gets its callbacks, and the list
// exists before its first button is selected. Calling it again for another shop rebinds the same
// list to the new bag.
void ShopWindow::Load(ShopsClass::Shop& shopP) {
    Ptr_Shop = &shopP;
    // The list is copied from the template on the first visit only; later visits find it through
    // Ptr_ItemsWindow. Without the flag each visit would stack another copy under this window.
    if (!initialized && Ptr_ItemsWindowObj) {
        initialized = true;
        platform::Object& copy = GameEngine::MakeCopyOfObj(*Ptr_ItemsWindowObj);
        copy.setName("ItemsWindow");
        copy.setParent(&object(), false);
        copy.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        copy.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        copy.setActive(true);
        Ptr_ItemsWindow = &copy;
    }
    ItemsWindow* items = Items();
    if (items) {
        // The callbacks capture this window, so it has to outlive the list's use of them. The bag
        // is passed by address: the list works on the shop's own stock.
        items->Load(
            2, true, ItemClass::Slots::None, false, false, true, false, true, &Ptr_Shop->bag, Ptr_Shop,
            [this](bool newbutton) { SelectButtonSlot(newbutton); }, [this] { UpdateItemInfo(); },
            [this] { OpenItemInfo(); }, [this] { CloseItemInfo(); }, nullptr);
        items->SelectWithController(true);
    }
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_SHOP, true);
    windows::OpenShopPartyBar(0);
    windows::Show(Ptr_ShopBG, true);
    if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->Play(SHOP_MUSIC, true);
    // Update asks ButtonReady about this same button before it obeys the S key.
    windows::Show(Ptr_Sell_Btn, Ptr_Shop->cansell);
    windows::SetText(Ptr_PlayerGold, std::to_string(State().Gold.amount));
    if (items) {
        // The first slot is selected afresh on each visit. Passing true means a newly chosen
        // button, so SelectButtonSlot moves the focus to the list and stops before buying.
        items->selectedbutton = 0;
        SelectButtonSlot(true);
    }
    UpdateItemInfo();
}

// Starts from the state for no item: buy button and both panels hidden, the out-of-stock text
// shown. Each early return below leaves that state standing, so an empty slot or a missing list
// needs no handling of its own.
void ShopWindow::UpdateItemInfo() {
    windows::Show(Ptr_Buy_Btn, false);
    windows::Show(Ptr_EquipSlot1, false);
    windows::Show(Ptr_EquipSlot2, false);
    windows::SetText(Ptr_Dialog, OUT_OF_STOCK);
    if (Ptr_Dialog) Ptr_Dialog->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    ItemsWindow* items = Items();
    if (!items || !Ptr_Shop || items->selectedbutton == -1) return;
    const std::shared_ptr<ItemSlotClass> stack = items->GetSelectedItem();
    if (stack->IsEmpty()) return;
    items->ResetButtonColors();
    // The offer is judged by the price of a single item: with 30 gold, a price of 30 still counts
    // as affordable and 31 does not.
    windows::ShowOffer(Ptr_Buy_Btn, State().Gold.amount >= Ptr_Shop->GetItemBuyPrice(stack->item->basecost, 1));
    const ItemClass& item = *stack->item;
    std::string text = ItemLUTClass::GetDescriptionString(item) + " You currently have " +
                       std::to_string(State().PlayerParty->Backpack.CountItemsOfSameType(*stack)) + " of this item.";
    // Without a member picked in the party bar there is nothing to compare with.
    PartyWindow* bar = Bar();
    const auto& members = State().PlayerParty->members;
    // The index is checked against the party before use. With three members 0 to 2 pass, while -1,
    // 3 or an empty place gives the plain description without panels.
    const int m = bar ? bar->selectedunit : -1;
    if (m < 0 || m >= static_cast<int>(members.size()) || !members[static_cast<std::size_t>(m)]) {
        windows::SetText(Ptr_Dialog, text);
        return;
    }
    const UnitClass& u = *members[static_cast<std::size_t>(m)];
    ShopEquipSlot* p1 = Panel(Ptr_EquipSlot1);
    ShopEquipSlot* p2 = Panel(Ptr_EquipSlot2);
    // Shows a panel only once its component is known to exist, then fills it. Calling it twice for
    // one panel leaves the second content, which the two-handed case below relies on.
    auto put = [](platform::Object* o, ShopEquipSlot* p, const std::shared_ptr<ItemSlotClass>& s,
                  const std::string& label, bool faded) {
        if (!p) return;
        windows::Show(o, true);
        p->PutItem(s, label, faded, false);
    };
    const std::string& n = u.name;
    using T = ItemClass::Types;
    // Weapons, arrows and shields are compared with both hands, whatever slot they name. This test
    // comes before the slot tests, so an item with an attack type never reaches them.
    if (item.attacktype != ItemClass::AttackTypes::None || item.type == T::Arrow || item.type == T::Shield) {
        put(Ptr_EquipSlot2, p2, u.LHand, n + " - LEFT HAND", false);
        put(Ptr_EquipSlot1, p1, u.RHand, n + " - RIGHT HAND", false);
        // A two-handed item fills both panels: the hand that holds it shows it normally, and the
        // other panel is overwritten with the same item, faded. With a two-handed bow in the left
        // hand, the right panel shows that bow faded instead of the right hand's own stack.
        if (TwoHanded(*u.LHand)) put(Ptr_EquipSlot1, p1, u.LHand, n + " - RIGHT HAND", true);
        if (TwoHanded(*u.RHand)) put(Ptr_EquipSlot2, p2, u.RHand, n + " - LEFT HAND", true);
    } else if (item.slot == ItemClass::Slots::Body) {
        put(Ptr_EquipSlot1, p1, u.Body, n + " - BODY", false);
    } else if (item.slot == ItemClass::Slots::Head) {
        text += "\n" + n + " currently has equipped:";
        put(Ptr_EquipSlot1, p1, u.Head, n + " - HEAD", false);
    } else if (item.slot == ItemClass::Slots::Feet) {
        put(Ptr_EquipSlot1, p1, u.Feet, n + " - FEET", false);
    } else if (item.slot == ItemClass::Slots::Charm) {
        put(Ptr_EquipSlot1, p1, u.Charm1, n + " - CHARM 1", false);
        put(Ptr_EquipSlot2, p2, u.Charm2, n + " - CHARM 2", false);
    }
    // The text is written last because the head case adds a line to it.
    windows::SetText(Ptr_Dialog, text);
}

// Called by the list for a button press. A press on a new button only selects; a press on the
// button already selected buys, or plays the refusal sound when the buy button isn't ready.
void ShopWindow::SelectButtonSlot(bool newbutton) {
    // The close button stands for the whole window: Suspend turns the shop's buttons off, so a
    // press that arrives while a child window is open is dropped here.
    if (!windows::ButtonReady(Ptr_Close_Btn)) return;
    ItemsWindow* items = Items();
    if (!items) return;
    items->SelectWithController(true);
    if (newbutton) return;
    if (windows::ButtonReady(Ptr_Buy_Btn)) {
        BuyItem();
    } else {
        windows::PlaySound(windows::SOUND_REFUSE);
    }
}

void ShopWindow::SelectPlayerUnit() { UpdateItemInfo(); }

void ShopWindow::SetPartyBar(bool on) {
    if (platform::Object* bar = GameEngine::Ptr_MenuControl->Window_Party) MenuClass::SetWindowEnabled(*bar, on, on);
}

// The window stays visible while its own buttons, the list's input and the party bar are switched
// off. The list is frozen separately because it reads its input by its own switch.
void ShopWindow::Suspend() {
    MenuClass::SetWindowEnabled(object(), true, false);
    if (ItemsWindow* items = Items()) items->SetFreezeInput(true);
    SetPartyBar(false);
}

void ShopWindow::Resume() {
    MenuClass::SetWindowEnabled(object(), true, true);
    if (ItemsWindow* items = Items()) {
        items->SetFreezeInput(false);
        // The trade just finished may have changed the stock, so the buttons are redrawn before
        // the list is used again.
        items->RefreshButtons();
    }
    SetPartyBar(true);
}

// Opens the amount dialog for the selected stack. Nothing is paid here: the trade happens in
// BuyYes, and StopBuying ends the dialog if the player backs out.
void ShopWindow::BuyItem() {
    ItemsWindow* items = Items();
    if (!items || !Ptr_Shop) return;
    const std::shared_ptr<ItemSlotClass> stack = items->GetSelectedItem();
    if (stack->IsEmpty()) return;
    windows::PlaySound(windows::SOUND_CLICK);
    Suspend();
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_ItemConfirm, true, true);
    // The price of one item sets the largest amount on offer: with 70 gold, a price of 20 and a
    // stock of 5, min(5, 70 / 20) gives 3. A price of 0 must skip the division.
    const int price = Ptr_Shop->GetItemBuyPrice(stack->item->basecost, 1);
    // A free item (a rock the pawnbroker took in) is limited by the stock alone.
    const int max = price > 0 ? std::min(stack->number, State().Gold.amount / price) : stack->number;
    if (ItemConfirmWindow* dialog = Dialog()) {
        dialog->Load(
            "BUY", stack, price, max, true,
            [this](const std::shared_ptr<ItemSlotClass>& s, int num) { BuyYes(s, num); }, [this] { StopBuying(); });
    }
}

// Completes the purchase only if the shop accepts it. On success the dialog closes through
// StopBuying; on a refusal it stays open, so another amount can be tried.
void ShopWindow::BuyYes(const std::shared_ptr<ItemSlotClass>& stack, int num) {
    if (Ptr_Shop && stack && Ptr_Shop->BuyItemFromShop(*stack, num, State().Gold, State().PlayerParty->Backpack)) {
        windows::PlaySound(SOUND_TRADE);
        StopBuying();
    } else {
        windows::PlaySound(windows::SOUND_REFUSE);
    }
    SetPartyBar(true);
}

void ShopWindow::StopBuying() {
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_ItemConfirm, false, false);
    Resume();
}

// Lends the screen to the backpack in its selling mode, with this shop as the buyer. StopSelling
// is passed as the callback that hides the backpack and wakes the shop.
void ShopWindow::SellPlayerItems() {
    Suspend();
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    MenuClass::SetWindowEnabled(*menu.Window_Backpack, true, true);
    windows::PlaySound(windows::SOUND_CLICK);
    if (auto* backpack = menu.Window_Backpack->get<BackpackWindow>()) {
        backpack->Load(ItemClass::Slots::None, true, "SELL", false, true, false, true, false, false, true, nullptr,
                       Ptr_Shop, [this] { StopSelling(); });
    }
}

void ShopWindow::StopSelling() {
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_Backpack, false, false);
    Resume();
}

// Only prepares the windows; the details themselves are loaded by whoever calls it.
void ShopWindow::OpenItemInfo() {
    Suspend();
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_ItemInfo, true, true);
}

void ShopWindow::CloseItemInfo() {
    MenuClass::SetWindowEnabled(*GameEngine::Ptr_MenuControl->Window_ItemInfo, false, false);
    Resume();
}

// Shows the details of a worn item from a comparison panel. Its own close callback leads to
// CloseItemInfo, which undoes the Suspend made by OpenItemInfo.
void ShopWindow::OpenEquippedItemInfo(const std::shared_ptr<ItemSlotClass>& stack) {
    windows::PlaySound(windows::SOUND_CLICK);
    OpenItemInfo();
    if (auto* info = GameEngine::Ptr_MenuControl->Window_ItemInfo->get<ItemInfoWindow>()) {
        info->Load(0, stack, nullptr, [this] { CloseItemInfo(); }, false);
    }
}

void ShopWindow::Close() {
    windows::PlaySound(windows::SOUND_CLICK);
    windows::Show(Ptr_ShopBG, false);
    windows::LeaveToMap();
    if (ItemsWindow* items = Items()) items->SetFreezeInput(true);
}

// Handles at most one key per frame: each match returns, so the order of the tests is the order of
// precedence. The party bar's change and the gold text below are reached only in a frame without a
// handled key.
void ShopWindow::Update(float /*dt*/) {
    if (!windows::ButtonReady(Ptr_Close_Btn)) return;
    ItemsWindow* items = Items();
    if (!items) return;
    const bool focus = items->GetControllerSelected();
    // Up and down move through the list only while it has the focus; otherwise they just rebuild
    // the item text.
    if (KeyPressed(SDLK_UP) || KeyPressed(SDLK_PAGEUP)) return focus ? items->UpButton() : UpdateItemInfo();
    if (KeyPressed(SDLK_DOWN) || KeyPressed(SDLK_PAGEDOWN)) return focus ? items->DownButton() : UpdateItemInfo();
    if (KeyPressed(SDLK_LEFT)) return items->SelectWithController(false);
    if (KeyPressed(SDLK_RIGHT)) return items->SelectWithController(true);
    if (KeyPressed(SDLK_s) && windows::ButtonReady(Ptr_Sell_Btn)) return SellPlayerItems();
    if (KeyPressed(SDLK_i)) return items->ItemInfoButton(items->selectedbutton);
    if ((KeyPressed(SDLK_b) || KeyPressed(SDLK_RETURN)) && windows::ButtonReady(Ptr_Buy_Btn)) return BuyItem();
    if (KeyPressed(SDLK_ESCAPE) || KeyPressed(SDLK_SPACE)) return Close();
    // Keys 1 to 3, on the main row or the keypad, press list buttons 0 to 2. Adding b works
    // because the codes of these digits follow one another.
    for (int b = 0; b < 3; ++b) {
        if (KeyPressed(static_cast<SDL_Keycode>('1' + b)) || KeyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + b))) {
            return items->ClickButton(b);
        }
    }
    // The bar raises updateselection when its choice changes. The flag is cleared here before use,
    // so one change causes one rebuild, and a change missed in a frame with a key is still there
    // in the next.
    if (PartyWindow* bar = Bar(); bar && bar->updateselection) {
        bar->updateselection = false;
        if (bar->selectedunit != -1) UpdateItemInfo();
    }
    windows::SetText(Ptr_PlayerGold, std::to_string(State().Gold.amount));
}
