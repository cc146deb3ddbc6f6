#pragma once
// One row of a scrolling list (items, spells, town gates): its texts and icon, and the pointer
// gestures on it turned into the owner's callbacks. ItemDrop sits on the same row and tells a
// dragged row where it landed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/PointerEvents.h"
#include "platform/Sprite.h"

class ItemSlotClass;
class SkillClass;
class UnitClass;
class SkillLUTClass;

class ItemDrag : public platform::PointerTarget {
public:
    using Ptr_ButtonFunc1 = std::function<void(int)>;
    using Ptr_ButtonFunc2 = std::function<void()>;

    // Set in the scene.
    platform::Object* Ptr_GUI = nullptr;
    platform::Object* Ptr_Button = nullptr;
    platform::Object* Ptr_Amount = nullptr;
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_Index = nullptr;
    platform::Object* Ptr_Cost = nullptr;
    platform::Object* Ptr_Icon = nullptr;
    platform::Object* Ptr_CostBox = nullptr;
    platform::Object* Ptr_Magic = nullptr;
    platform::Object* Ptr_SkillLevel = nullptr;
    platform::Object* Ptr_AIButton = nullptr;
    platform::Object* Ptr_SpellButton = nullptr;

    Ptr_ButtonFunc1 ClickButton, InfoButton, DragButton, HoldDownButton, SwapButtonWithDragItem;
    Ptr_ButtonFunc2 StopPressingButton, StopDraggingButton;

    int button = 0;
    int droppedbutton = -1;
    platform::Color origcolor = platform::Color::white();
    bool dragenabled = true;
    bool isdragging = false;
    bool canclick = true;
    platform::Handle<platform::Object> Ptr_Copy;
    bool freezeinput = false;

    // A row copied from a list's template into its row box, named prefix + slot, with its slot
    // number given to the row and to its drop target.
    static platform::Object& MakeRow(const platform::Object& tmpl, platform::Object* box, const std::string& prefix,
                                     int slot);
    void Init(int b);
    void SetFunctions(Ptr_ButtonFunc1 ClickBtn, Ptr_ButtonFunc1 InfoBtn, Ptr_ButtonFunc1 DragBtn,
                      Ptr_ButtonFunc1 HoldDwnBtn, Ptr_ButtonFunc1 Swap, Ptr_ButtonFunc2 StopPressBtn,
                      Ptr_ButtonFunc2 StopDragBtn);
    void SetFreezeInput(bool freeze);
    void SetItem(const ItemSlotClass& item, int index, int value, bool gold,
                 const std::vector<std::shared_ptr<platform::Sprite>>& IconGFX);
    void SetSpell(int index, const std::shared_ptr<SkillClass>& skill, UnitClass& Ptr_Unit, bool incombat,
                  const SkillLUTClass& Ptr_SkillLUT);
    void SetTown(const std::string& name, int index);
    void SetColor(platform::Color col);
    void ResetColor();
    platform::Color GetOrigColor() const { return origcolor; }
    void PushInfoButton();
    platform::Vector2 GetCopyPosition() const;
    void MakeCopy();

    bool handles(platform::PointerEvent kind) const override;
    void onPointer(platform::PointerEvent kind, platform::PointerEventData& data) override;

private:
    void CancelClick();
};

class ItemDrop : public platform::PointerTarget {
public:
    int button = 0;

    bool handles(platform::PointerEvent kind) const override { return kind == platform::PointerEvent::Drop; }
    void onPointer(platform::PointerEvent kind, platform::PointerEventData& data) override;
};
