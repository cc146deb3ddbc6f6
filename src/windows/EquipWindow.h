#pragma once
// The equipment window of one unit: its seven slots (the panels its class may wear), the defence
// and speed loss from items. A slot's change button opens the backpack to choose an item for it;
// the choice comes back through EquipItem.
#include <functional>
#include <memory>
#include <string>

#include "model/ItemClass.h"
#include "platform/Object.h"

class BagClass;
class ItemSlotClass;
class UnitClass;
class UnitClassLUTClass;

class EquipWindow : public platform::Behaviour {
public:
    using Ptr_DoneFunction = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_ItemInfoWindow = nullptr;
    platform::Object* Ptr_Head = nullptr;
    platform::Object* Ptr_RHand = nullptr;
    platform::Object* Ptr_LHand = nullptr;
    platform::Object* Ptr_Body = nullptr;
    platform::Object* Ptr_Feet = nullptr;
    platform::Object* Ptr_Charm1 = nullptr;
    platform::Object* Ptr_Charm2 = nullptr;
    platform::Object* Ptr_Defense = nullptr;
    platform::Object* Ptr_SpeedPenalty = nullptr;
    platform::Object* Done_Btn = nullptr;

    std::shared_ptr<UnitClass> Ptr_Unit;
    Ptr_DoneFunction Ptr_DoneFunc;
    UnitClassLUTClass* Ptr_UnitLUT = nullptr;
    // Not owned: the player party's backpack.
    BagClass* Ptr_BackPack = nullptr;
    bool canchangeequip = true;

    void Load(std::shared_ptr<UnitClass> Ptr_U, Ptr_DoneFunction Ptr_D, bool canequip);
    void Refresh();
    void ChangeItem(const std::string& bodypart, const std::shared_ptr<ItemSlotClass>& ItemP, ItemClass::Slots slot);
    void EquipHead();
    void EquipRHand();
    void EquipLHand();
    void EquipBody();
    void EquipFeet();
    void EquipCharm1();
    void EquipCharm2();
    // Ptr_ItemToEquip is a backpack stack, or none to empty the slot.
    void EquipItem(const std::shared_ptr<ItemSlotClass>& Ptr_ItemToEquip, const std::shared_ptr<ItemSlotClass>& Ptr_EquipSlot);
    void CloseBackpack();
    void LoadItemInfo(const std::shared_ptr<ItemSlotClass>& ItemP);
    void HeadInfo();
    void RHandInfo();
    void LHandInfo();
    void BodyInfo();
    void FeetInfo();
    void Charm1Info();
    void Charm2Info();
    void CloseItemInfo();
    void Close();

    void Update(float dt) override;

private:
    void LoadPartInfo(platform::Object* panel, const ItemSlotClass& slot, const std::string& label, bool faded);
};
