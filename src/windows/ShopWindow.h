#pragma once
// The shop's trading screen: the stock in a two-row item list with buy prices, the selected item's
// description compared with what the member picked in the party bar wears, buying through the
// amount dialog and selling through the backpack. The shop never restocks here.
#include <memory>
#include <string>

#include "model/ShopsClass.h"
#include "platform/Object.h"

class ItemSlotClass;
class ItemsWindow;

// One comparison panel: a worn item with the slot's label.
class ShopEquipSlot : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* Icon = nullptr;
    platform::Object* Name = nullptr;
    platform::Object* BPart = nullptr;

    std::shared_ptr<ItemSlotClass> Ptr_Item;

    void PutItem(std::shared_ptr<ItemSlotClass> Ptr_I, const std::string& bodypart, bool fadedtext, bool info);
};

class ShopWindow : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* Ptr_ItemsWindowObj = nullptr;
    platform::Object* Ptr_EquipSlot1 = nullptr;
    platform::Object* Ptr_EquipSlot2 = nullptr;
    platform::Object* Ptr_Buy_Btn = nullptr;
    platform::Object* Ptr_Sell_Btn = nullptr;
    platform::Object* Ptr_Close_Btn = nullptr;
    platform::Object* Ptr_Dialog = nullptr;
    platform::Object* Ptr_PlayerGold = nullptr;
    platform::Object* Ptr_ShopBG = nullptr;

    platform::Object* Ptr_ItemsWindow = nullptr;
    bool initialized = false;
    // Not owned: a shop of the game state.
    ShopsClass::Shop* Ptr_Shop = nullptr;

    void Load(ShopsClass::Shop& shopP);
    void UpdateItemInfo();
    void SelectButtonSlot(bool newbutton);
    void SelectPlayerUnit();
    void BuyItem();
    void BuyYes(const std::shared_ptr<ItemSlotClass>& stack, int num);
    void StopBuying();
    void SellPlayerItems();
    void StopSelling();
    void OpenItemInfo();
    void CloseItemInfo();
    void OpenEquippedItemInfo(const std::shared_ptr<ItemSlotClass>& stack);
    void Close();

    ItemsWindow* Items() const;
    void Update(float dt) override;

private:
    void SetPartyBar(bool on);
    // Children are modal: the shop shows with its buttons off and its list frozen.
    void Suspend();
    void Resume();
};
