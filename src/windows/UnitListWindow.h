#pragma once
// A list of the player's fallen units of the running battle, four rows with portrait, name and
// level, scrolled by buttons, keys and a scrollbar; a pick goes to the click callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"

class CombatUnitClass;

class UnitListWindow : public platform::Behaviour {
public:
    using Ptr_FunctionPtr1 = std::function<void(const std::shared_ptr<CombatUnitClass>&)>;
    using Ptr_FunctionPtr2 = std::function<void()>;
    static constexpr int ROWS = 4;

    // Set in the scene.
    platform::Object* Ptr_Title = nullptr;
    platform::Object* Ptr_UnitSlotObj = nullptr;
    platform::Object* Ptr_UnitBox = nullptr;
    platform::Object* Ptr_Slider = nullptr;
    platform::Object* Cancel_Btn = nullptr;

    std::vector<platform::Object*> UnitSlots;
    bool initialized = false;
    Ptr_FunctionPtr1 Ptr_ClickButton;
    Ptr_FunctionPtr2 Ptr_ClickCancel;
    std::vector<std::shared_ptr<CombatUnitClass>> DeadUnitList;
    int index = 0;

    void Load(const std::string& title, Ptr_FunctionPtr1 Ptr_Click, Ptr_FunctionPtr2 Ptr_Cancel);
    void ClickUnitButton(int b);
    void ClickCancel();
    void UpButton() { SliderBtn(true, true); }
    void DownButton() { SliderBtn(false, true); }
    void SliderBtn(bool up, bool soundyes);
    void MoveSlider();
    int GetIndexForSliderPos() const;
    void RefreshButtons();
    platform::Object& MakeUnitSlot(int num);
    int Count() const { return static_cast<int>(DeadUnitList.size()); }

    void Update(float dt) override;

};
