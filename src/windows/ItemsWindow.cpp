/*
 * Shows a filtered view of a bag in a fixed set of rows and turns row gestures into selection,
 * details, scrolling and swaps. Load takes the bag, shop, filters and callbacks, and builds the
 * rows the first time. RefreshButtons then rebuilds ItemList from the bag and redraws the rows
 * from the scroll offset; the gesture handlers go through it to show their effect. Three
 * numberings must be kept apart: a row on screen, its list position (row plus index) and the place
 * in the bag, which differs once a filter is active. The bag and shop are borrowed pointers and
 * must outlive their use here.
 */
#include "windows/ItemsWindow.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "windows/ItemDrag.h"
#include "windows/ItemInfoWindow.h"
#include "windows/ListScroll.h"
#include "windows/WindowWidgets.h"

namespace {

ItemInfoWindow* InfoOf(platform::Object* o) { return o ? o->get<ItemInfoWindow>() : nullptr; }

}  // namespace

void ItemsWindow::Load(int buttonnumber, bool resetpositions, ItemClass::Slots slot, bool combat, bool canswap,
                       bool buy, bool sell, bool gold, BagClass* BagP, ShopsClass::Shop* ShopP,
                       Ptr_FuncClickItem Ptr_CLBF, Ptr_Function Ptr_SUBF, Ptr_Function Ptr_OIIF, Ptr_Function Ptr_CIIF,
                       Ptr_UseItemFunc Ptr_UseIF) {
    category = slot;
    Ptr_ClickButtonFunc = std::move(Ptr_CLBF);
    Ptr_ChangeSelectedButtonFunc = std::move(Ptr_SUBF);
    Ptr_OpenItemInfoFunc = std::move(Ptr_OIIF);
    Ptr_CloseItemInfoFunc = std::move(Ptr_CIIF);
    Ptr_UseItemFunction = std::move(Ptr_UseIF);
    controllerselected = false;
    // The new bag and rows come before the scrollbar reset: the refresh it fires must not read
    // the previous opener's bag, which may be gone.
    draggingitem = -1;
    presseditem = -1;
    incombat = combat;
    showgold = gold;
    cansell = sell;
    canbuy = buy;
    Ptr_Bag = BagP;
    Ptr_Shop = ShopP;
    // Rows are built on the first call and reused, so a later buttonnumber has no effect. Their
    // callbacks lead to this window, not to the opener, and stay valid when the opener changes.
    if (!initialized) {
        initialized = true;
        ItemButtons.assign(static_cast<std::size_t>(std::max(buttonnumber, 0)), nullptr);
        for (int n = 0; n < RowCount(); ++n) MakeItemSlot(n);
    }
    // Without a reset the old selection and scroll offset are kept, and RefreshButtons below fits
    // them to the new list.
    if (resetpositions) {
        selectedbutton = 0;
        index = 0;
        SetSliderValue(0.0f);
    }
    EnableItemSwap();
    if (!canswap) DisableItemSwap();
    RefreshButtons();
    SetFreezeInput(false);
}

// Without a template the entry stays null, which is why the other methods test a row before using
// it. The num given must already be a valid index into ItemButtons.
void ItemsWindow::MakeItemSlot(int num) {
    if (Ptr_ItemSlotObj == nullptr) return;
    platform::Object& row = ItemDrag::MakeRow(*Ptr_ItemSlotObj, Ptr_ItemBox, "ItemSlot - ", num);
    ItemButtons[static_cast<std::size_t>(num)] = &row;
    if (auto* drag = row.get<ItemDrag>()) {
        drag->SetFunctions([this](int b) { ClickButton(b); }, [this](int b) { ItemInfoButton(b); },
                           [this](int b) { DragItem(b); }, [this](int b) { PressItem(b); },
                           [this](int b) { SwapDragItemWithButton(b); }, [this] { StopPressingItem(); },
                           [this] { StopDraggingItem(); });
    }
}

void ItemsWindow::EnableItemSwap() {
    for (int b = 0; b < RowCount(); ++b) {
        if (ItemDrag* r = Row(b)) r->dragenabled = true;
    }
}

// Rows still report presses and clicks; what stops is the dragged copy, the drag callbacks and the
// swap.
void ItemsWindow::DisableItemSwap() {
    for (int b = 0; b < RowCount(); ++b) {
        if (ItemDrag* r = Row(b)) r->dragenabled = false;
    }
}

// Keeps the bag's order and shares its stacks instead of copying them. The list is cleared before
// the null test, so a window without a bag shows nothing old. A category of None lets any slot
// through, and in combat the item must also pass CanUse(true).
void ItemsWindow::RefreshItemList() {
    ItemList.clear();
    if (Ptr_Bag == nullptr) return;
    for (const auto& stack : Ptr_Bag->itemlist) {
        if (!stack || stack->IsEmpty()) continue;  // a damaged save may hold null entries
        if (category != ItemClass::Slots::None && stack->item->slot != category) continue;
        if (incombat && !stack->item->CanUse(true)) continue;
        ItemList.push_back(stack);
    }
}

// The order matters: the list is rebuilt first, then the offset and selection are fitted to its
// new length, and the rows are drawn last, so they do not read past the end after items have gone.
void ItemsWindow::RefreshButtons() {
    HideRows(ItemButtons);
    RefreshItemList();
    const int count = CountItems();
    index = std::clamp(index, 0, ListScroll::ScrollRange(count, RowCount()));
    // With 3 items left, a selection of 5 becomes 2. An empty list gives -1, which Update takes as
    // nothing to highlight and GetSelectedItem as no item.
    if (count == 0) {
        selectedbutton = -1;
    } else if (selectedbutton > count - 1) {
        selectedbutton = count - 1;
    }
    const auto* info = InfoOf(Ptr_ItemInfoWindowObj);
    static const std::vector<std::shared_ptr<platform::Sprite>> NO_ICONS;
    ShowRows(ItemButtons, count, [&](ItemDrag& row, int p) {
        const ItemSlotClass& stack = *ItemList[static_cast<std::size_t>(p)];
        int price = 0;
        // Buying shows the price of one, selling the price of the whole stack, and buying wins if
        // both flags are set. Without a shop the price is 0.
        if (Ptr_Shop != nullptr && canbuy) {
            price = Ptr_Shop->GetItemBuyPrice(stack.item->basecost, 1);
        } else if (Ptr_Shop != nullptr && cansell) {
            price = ShopsClass::Shop::GetItemSellPrice(stack.item->basecost, stack.number);
        }
        row.SetItem(stack, p + 1, price, showgold, info ? info->IconGFX : NO_ICONS);
    });
    // Called on every refresh, even if the selection has not moved. A callback that refreshes this
    // window again would recurse without end.
    if (Ptr_ChangeSelectedButtonFunc) Ptr_ChangeSelectedButtonFunc();
}

void ItemsWindow::SetFreezeInput(bool truefalse) {
    freezeinput = truefalse;
    for (int b = 0; b < RowCount(); ++b) {
        if (ItemDrag* r = Row(b)) r->SetFreezeInput(truefalse);
    }
}

// Puts the rows back to their base colours, so no blink colour is left behind; the next Update
// paints the selected row again.
void ItemsWindow::SelectWithController(bool truefalse) {
    controllerselected = truefalse;
    ResetButtonColors();
}

void ItemsWindow::UpButton() { SliderBtn(true, true); }

void ItemsWindow::DownButton() { SliderBtn(false, true); }

void ItemsWindow::MoveSlider() {
    index = SliderIndex(CountItems(), RowCount());
    RefreshButtons();
}

// Unlike the spell and town lists, an empty item list still clicks.
void ItemsWindow::SliderBtn(bool up, bool soundyes) {
    Step(up, soundyes, CountItems(), RowCount());
    RefreshButtons();
}

// Rows that are missing or switched off do not react. The callback learns whether the selection
// moved: from row 2 to row 4 it gets true, a second click on row 4 gives false. The refresh comes
// first, so the selection callback runs before the click callback.
void ItemsWindow::ClickButton(int b) {
    if (b < 0 || b >= RowCount()) return;
    platform::Object* row = ItemButtons[static_cast<std::size_t>(b)];
    if (row == nullptr || !row->activeSelf()) return;
    const int old = selectedbutton;
    selectedbutton = b;
    RefreshButtons();
    if (Ptr_ClickButtonFunc) Ptr_ClickButtonFunc(old != selectedbutton);
}

void ItemsWindow::ItemInfoButton(int b) {
    if (b < 0 || b >= RowCount()) return;
    platform::Object* row = ItemButtons[static_cast<std::size_t>(b)];
    // With the list scrolled by 10, row 2 stands for list position 12.
    const int p = b + index;
    if (row == nullptr || !row->activeSelf() || p >= CountItems()) return;
    windows::PlaySound(windows::SOUND_CLICK);
    // Held as its own shared pointer because the open callback below may refresh the list, which
    // would invalidate a reference into ItemList.
    const std::shared_ptr<ItemSlotClass> stack = ItemList[static_cast<std::size_t>(p)];
    int value = 0;
    if (Ptr_Shop != nullptr && canbuy) {
        value = Ptr_Shop->GetItemBuyPrice(stack->item->basecost, 1);
    } else if (Ptr_Shop != nullptr && cansell) {
        // Priced for a single item, while the list row shows the sum for the stack: with 5 in the
        // stack, the row asks for the price of 5 and the pop-up for the price of 1.
        value = ShopsClass::Shop::GetItemSellPrice(stack->item->basecost, 1);
    }
    if (Ptr_OpenItemInfoFunc) Ptr_OpenItemInfoFunc();
    if (auto* info = InfoOf(Ptr_ItemInfoWindowObj)) info->Load(value, stack, this, [this] { CloseItemInfo(); }, canbuy || cansell);
}

void ItemsWindow::PressItem(int b) {
    Press(b);
    RefreshButtons();
}

void ItemsWindow::StopPressingItem() {
    StopPressing();
    RefreshButtons();
}

void ItemsWindow::DragItem(int b) {
    Drag(b);
    RefreshButtons();
}

void ItemsWindow::StopDraggingItem() {
    StopDragging();
    RefreshButtons();
}

// A target of -1 means there is nothing to swap. Otherwise the target and draggingitem are both
// list positions, put in ascending order: dragging 7 onto 3 swaps 3 with 7. This must run before
// StopDraggingItem, which also does the redraw; ItemDrag calls them in that order.
void ItemsWindow::SwapDragItemWithButton(int b) {
    const int t = DropTarget(b, CountItems());
    if (t == -1 || Ptr_Bag == nullptr) return;
    const auto first = static_cast<std::size_t>(std::min(t, draggingitem));
    const auto second = static_cast<std::size_t>(std::max(t, draggingitem));
    // The listed stacks are the bag's own: SwapItems finds them by identity, so a filtered or
    // battle list swaps the right stacks though its positions are not the bag's.
    Ptr_Bag->SwapItems(*ItemList[first], *ItemList[second]);
}

void ItemsWindow::CloseItemInfo() {
    if (Ptr_CloseItemInfoFunc) Ptr_CloseItemInfoFunc();
}

void ItemsWindow::UseItem(const std::shared_ptr<ItemSlotClass>& item) {
    if (Ptr_UseItemFunction) Ptr_UseItemFunction(item);
}

// Does not return null: with nothing selected the caller gets a new empty slot. Otherwise it is
// the bag's own stack, so changes made to it change the bag.
std::shared_ptr<ItemSlotClass> ItemsWindow::GetSelectedItem() const {
    const int p = GetItemIndex();
    if (selectedbutton < 0 || p < 0 || p >= CountItems()) return std::make_shared<ItemSlotClass>();
    return ItemList[static_cast<std::size_t>(p)];
}

void ItemsWindow::ResetButtonColors() {
    for (int b = 0; b < RowCount(); ++b) {
        if (ItemDrag* r = Row(b)) r->ResetColor();
    }
}

void ItemsWindow::SetButtonColor(int b, platform::Color col) {
    if (ItemDrag* r = Row(b)) r->SetColor(col);
}

// A missing row gives white, the same default a row has before it reads its own colour.
platform::Color ItemsWindow::GetOrigButtonColor(int b) const {
    ItemDrag* r = Row(b);
    return r ? r->origcolor : platform::Color::white();
}

void ItemsWindow::Debug_PrintItemList() const {
    for (std::size_t p = 0; p < ItemList.size(); ++p) {
        const ItemSlotClass& s = *ItemList[p];
        platform::Log::line(std::to_string(p) + ". " + s.item->name + " ID " + std::to_string(s.item->GetID()) +
                            " order " + std::to_string(s.item->GetSortOrder()) + " type = " +
                            s.item->GetNameForItemType() + " #" + std::to_string(s.number));
    }
}

void ItemsWindow::Update(float dt) {
    if (freezeinput) return;
    // Scrolling comes first because its refresh may change or clear the selection, which is read
    // just after.
    DragAndWheelScroll(dt, ItemButtons, Ptr_ItemBox, [this](bool up) { SliderBtn(up, false); });
    if (selectedbutton == -1) return;
    ItemDrag* row = Row(selectedbutton);
    // Called before the row is tested and even when the controller is not in use, so the blink
    // receives the elapsed time whenever something is selected. The row shows the blink under
    // controller selection and the fixed BselectedColor otherwise.
    const platform::Color flash = Blink(dt, row ? row->origcolor : platform::Color::white());
    if (row == nullptr) return;
    row->SetColor(controllerselected ? flash : BselectedColor.ToColor32().toColor());
}
