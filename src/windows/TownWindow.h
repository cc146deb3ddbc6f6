#pragma once
// The list of visited towns the town gate can reach: three rows, a first tap selects, a second
// (or the cast button) fills the pending cast with the town's map and cell and hands it on.
#include <functional>
#include <memory>
#include <vector>

#include "model/ByteColor.h"
#include "model/SpellInfoClass.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class ItemDrag;

class TownWindow : public platform::Behaviour {
public:
    using Ptr_CloseFunc = std::function<void()>;
    using Ptr_CastFunc = std::function<void(const std::shared_ptr<SpellInfoClass>&)>;
    static constexpr int ROWS = 3;

    // Set in the scene.
    platform::Object* Ptr_BackgroundObj = nullptr;
    platform::Object* Done_Btn = nullptr;
    platform::Object* Cast_Btn = nullptr;
    platform::Object* Ptr_TownSlotObj = nullptr;
    platform::Object* Ptr_TownBox = nullptr;
    platform::Object* Slider = nullptr;

    std::vector<platform::Object*> TownButtons = std::vector<platform::Object*>(ROWS, nullptr);
    ByteColor BflashColor{103, 81, 221, 255};
    bool bflash_updown = true;
    float bflash_timer = 0.0f;
    float bflash_timerMAX = 0.2f;
    Ptr_CloseFunc Ptr_Close;
    Ptr_CastFunc Ptr_Cast;
    bool initialized = false;
    int selectedbutton = 0;
    std::shared_ptr<SpellInfoClass> castinfo;
    std::vector<int> TownList;
    int index = 0;
    int presseditem = -1;

    void Load(std::shared_ptr<SpellInfoClass> spinf, Ptr_CastFunc Ptr_Ca, Ptr_CloseFunc Ptr_Cl);
    void SetPos(platform::Vector2 pos);
    void Close();
    void ClickCast() { ClickButton(selectedbutton); }
    void UpButton() { SliderBtn(true, true); }
    void DownButton() { SliderBtn(false, true); }
    void MoveSlider();
    void ClickButton(int b);
    void GateToTown(int town);
    void PressSpell(int b);
    void StopPressingSpell();
    void RefreshButtons();
    int CountTowns() const { return static_cast<int>(TownList.size()); }

    void Update(float dt) override;

private:
    void MakeTownSlot(int n);
    ItemDrag* Row(int b) const;
    bool SlotShown(int b) const;
    void SliderBtn(bool up, bool soundyes);
    int GetIndexForSliderPos() const;
    void SetSliderValue(float v);
    bool HandleKeys();
};
