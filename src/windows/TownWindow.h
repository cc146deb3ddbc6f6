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
#include "windows/ListCursor.h"

class ItemDrag;

class TownWindow : public platform::Behaviour, public windows::ListCursor {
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

    std::vector<platform::Object*> TownButtons = std::vector<platform::Object*>(ROWS, nullptr);
    Ptr_CloseFunc Ptr_Close;
    Ptr_CastFunc Ptr_Cast;
    bool initialized = false;
    std::shared_ptr<SpellInfoClass> castinfo;
    std::vector<int> TownList;

    TownWindow() : ListCursor(0) {}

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
    ItemDrag* Row(int b) const { return windows::ListRow(TownButtons, b); }
    bool SlotShown(int b) const { return windows::ListRowShown(TownButtons, b); }
    void SliderBtn(bool up, bool soundyes);
    bool HandleKeys();
};
