#pragma once
// The item details pop-up: one stack's name, count, value, description, icon, the statistics of
// its kind and the skills it grants; a droppable stack of the player's backpack can be dropped
// from here. It also holds the one list of item icons every window draws from.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Sprite.h"

class ItemClass;
class ItemSlotClass;
class ItemsWindow;

class ItemInfoWindow : public platform::Behaviour {
public:
    using Ptr_Function = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_Window_ItemConfirm = nullptr;
    // Indexed by an item's icon number.
    std::vector<std::shared_ptr<platform::Sprite>> IconGFX;
    platform::Object* NameObj = nullptr;
    platform::Object* NumberObj = nullptr;
    platform::Object* ValueObj = nullptr;
    platform::Object* DescObj = nullptr;
    platform::Object* IconObj = nullptr;
    platform::Object* GoldObj = nullptr;
    platform::Object* Exit_Btn = nullptr;
    platform::Object* Drop_Btn = nullptr;
    platform::Object* Ptr_Damage = nullptr;
    platform::Object* Ptr_Range = nullptr;
    platform::Object* Ptr_Defense = nullptr;
    platform::Object* Ptr_Accuracy = nullptr;
    platform::Object* Ptr_Critical = nullptr;
    platform::Object* Ptr_Counter = nullptr;
    platform::Object* Ptr_Weight = nullptr;
    std::vector<platform::Object*> Ptr_Skills;

    ItemsWindow* Ptr_ItemsWindow = nullptr;
    std::shared_ptr<ItemSlotClass> Ptr_Item;
    Ptr_Function Ptr_CloseFunc;
    int itemvalue = 0;

    void Load(int value, std::shared_ptr<ItemSlotClass> itemP, ItemsWindow* Ptr_IW, Ptr_Function Ptr_C, bool showvalue);
    // Nothing for an icon number past the list (a damaged save).
    std::shared_ptr<platform::Sprite> GetIconForItem(const ItemClass& item) const;
    static std::shared_ptr<platform::Sprite> IconFrom(const std::vector<std::shared_ptr<platform::Sprite>>& icons,
                                                      const ItemClass& item);
    void Close();
    void Drop();
    void DropYes(const std::shared_ptr<ItemSlotClass>& stack, int num);
    void Cancel();
    static std::string GetRangeStat(int stat);
    // The skill line of one item skill: "(S): " + name + value.
    static std::string SkillLine(int type, int level);

    void Update(float dt) override;

private:
    bool CanDropShownStack() const;
};
