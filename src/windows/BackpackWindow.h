#pragma once
// The backpack window over the player party's bag. One window serves five openers: the map, the
// unit window and the battle use and drop items, the shop buys from it, and the equipment window
// picks an item for a slot. The item details and the amount dialog open over it as children.
#include <functional>
#include <memory>
#include <string>

#include "model/ItemClass.h"
#include "model/ShopsClass.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class ItemSlotClass;
class ItemsWindow;
class SkillLUTClass;

class BackpackWindow : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_ItemsWindowObj = nullptr;
    platform::Object* Ptr_ItemConfirmWindowObj = nullptr;
    platform::Object* Ptr_BackgroundObj = nullptr;
    platform::Object* Ptr_Title = nullptr;
    platform::Object* Ptr_Count = nullptr;
    platform::Object* Exit_Btn = nullptr;
    platform::Object* Sort_Btn = nullptr;
    platform::Object* Use_Btn = nullptr;
    platform::Object* Drop_Btn = nullptr;
    platform::Object* Sell_Btn = nullptr;
    platform::Object* Back_Btn = nullptr;
    platform::Object* None_Btn = nullptr;
    platform::Object* Equip_Btn = nullptr;

    platform::Object* Ptr_ItemsWindow = nullptr;
    Ptr_CloseFunc Ptr_Close;
    bool incombat = false;
    bool initialized = false;
    SkillLUTClass* Ptr_SkillLUT = nullptr;
    bool cansell = false;
    bool canuse = false;
    bool candrop = false;
    bool isequipscreen = false;
    // Not owned: a shop of the game state, while selling.
    ShopsClass::Shop* Ptr_Shop = nullptr;
    // The unit's own slot, while choosing equipment.
    std::shared_ptr<ItemSlotClass> Ptr_EquipSlot;

    void Load(ItemClass::Slots slot, bool resetpositions, const std::string& title, bool combat, bool swap, bool drop,
              bool sell, bool use, bool equip, bool gold, std::shared_ptr<ItemSlotClass> Ptr_ES,
              ShopsClass::Shop* Ptr_S, Ptr_CloseFunc Ptr_C);
    void SetPos(platform::Vector2 pos);
    void Close();
    void Sort();
    void ClickUseButton();
    void ClickSellButton();
    void ClickEquipButton();
    void ClickDropButton();
    void ClickNoneButton();
    void ClickBackButton();
    void ClickItem(bool newbutton);
    void UpdateItemInfo();
    void OpenItemInfo();
    void CloseItemInfo();
    void UseItem(const std::shared_ptr<ItemSlotClass>& stack);
    void SellItem(const std::shared_ptr<ItemSlotClass>& stack, int value);
    void SellYes(const std::shared_ptr<ItemSlotClass>& stack, int num);
    void SellNo();
    void DropYes(const std::shared_ptr<ItemSlotClass>& stack, int num);
    void DropNo();
    void EquipItem(const std::shared_ptr<ItemSlotClass>& stack);

    ItemsWindow* Items() const;
    void Update(float dt) override;

private:
    BagClass* Backpack() const;
    // The selected stack, or none when the selection is empty.
    std::shared_ptr<ItemSlotClass> Selected() const;
    // The backpack is the front window while its Exit or Back button is ready.
    bool IsFront() const;
    // Back from a child window: the backpack and its list answer again.
    void Resume();
    void OpenAmountDialog();
};
