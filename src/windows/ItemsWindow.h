#pragma once
// A scrolling list of item stacks over a bag: a fixed number of rows made once from a template,
// one selected row that blinks under keyboard control, drag and drop that exchanges or merges
// stacks, prices for shops, and the item details pop-up. The backpack and the shop each steer
// their own copy through Load and their callbacks.
#include <functional>
#include <memory>
#include <vector>

#include "model/BagClass.h"
#include "model/ByteColor.h"
#include "model/ItemClass.h"
#include "model/ShopsClass.h"
#include "platform/Object.h"
#include "windows/ListCursor.h"

class ItemDrag;

class ItemsWindow : public platform::Behaviour, public windows::ListCursor {
public:
    using Ptr_FuncClickItem = std::function<void(bool)>;
    using Ptr_Function = std::function<void()>;
    using Ptr_UseItemFunc = std::function<void(const std::shared_ptr<ItemSlotClass>&)>;

    // Set in the scene.
    platform::Object* Ptr_ItemInfoWindowObj = nullptr;
    platform::Object* Ptr_ItemSlotObj = nullptr;
    platform::Object* Ptr_ItemBox = nullptr;

    ByteColor BselectedColor{75, 60, 150, 255};

    // Not owned: the bag of a party or a shop of the game state, set by every Load.
    BagClass* Ptr_Bag = nullptr;
    ShopsClass::Shop* Ptr_Shop = nullptr;
    bool controllerselected = false;
    bool initialized = false;
    bool incombat = false;
    bool showgold = false;
    bool cansell = false;
    bool canbuy = false;
    ItemClass::Slots category = ItemClass::Slots::None;
    Ptr_FuncClickItem Ptr_ClickButtonFunc;
    Ptr_Function Ptr_OpenItemInfoFunc;
    Ptr_Function Ptr_CloseItemInfoFunc;
    Ptr_Function Ptr_ChangeSelectedButtonFunc;
    Ptr_UseItemFunc Ptr_UseItemFunction;
    std::vector<platform::Object*> ItemButtons;
    std::vector<std::shared_ptr<ItemSlotClass>> ItemList;
    bool freezeinput = false;

    ItemsWindow() : ListCursor(-1) {}
    void Load(int buttonnumber, bool resetpositions, ItemClass::Slots slot, bool combat, bool canswap, bool buy,
              bool sell, bool gold, BagClass* BagP, ShopsClass::Shop* ShopP, Ptr_FuncClickItem Ptr_CLBF,
              Ptr_Function Ptr_SUBF, Ptr_Function Ptr_OIIF, Ptr_Function Ptr_CIIF, Ptr_UseItemFunc Ptr_UseIF);
    void RefreshButtons();
    void SetFreezeInput(bool truefalse);
    void SelectWithController(bool truefalse);
    bool GetControllerSelected() const { return controllerselected; }
    void UpButton();
    void DownButton();
    void MoveSlider();
    void ClickButton(int b);
    void ItemInfoButton(int b);
    void PressItem(int b);
    void StopPressingItem();
    void DragItem(int b);
    void StopDraggingItem();
    void SwapDragItemWithButton(int b);
    void CloseItemInfo();
    void UseItem(const std::shared_ptr<ItemSlotClass>& item);
    // Never null: outside the list, a new empty stack.
    std::shared_ptr<ItemSlotClass> GetSelectedItem() const;
    int GetItemIndex() const { return selectedbutton + index; }
    int CountItems() const { return static_cast<int>(ItemList.size()); }
    void ResetButtonColors();
    void SetButtonColor(int b, platform::Color col);
    platform::Color GetOrigButtonColor(int b) const;
    void Debug_PrintItemList() const;

    void Update(float dt) override;

private:
    void MakeItemSlot(int num);
    void EnableItemSwap();
    void DisableItemSwap();
    void RefreshItemList();
    void SliderBtn(bool up, bool soundyes);
    int RowCount() const { return static_cast<int>(ItemButtons.size()); }
    ItemDrag* Row(int b) const { return windows::ListRow(ItemButtons, b); }
};
