#pragma once
// The spell list of one unit (four rows: select, cast, reorder by drag, sort, the AI permission)
// and the casts it starts: handed to the battle controller in battle, carried out on the party
// at once on the map with the presentation queued on the map's event queue.
#include <functional>
#include <memory>
#include <vector>

#include "model/ByteColor.h"
#include "model/SkillClass.h"
#include "model/SpellInfoClass.h"
#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Vec.h"
#include "windows/ListCursor.h"

class CombatUnitClass;
class ItemDrag;
class SkillLUTClass;
class UnitClass;

class SpellsWindow : public platform::Behaviour, public windows::ListCursor {
public:
    using Ptr_CloseFunc = std::function<void()>;
    static constexpr int ROWS = 4;

    // Set in the scene.
    platform::Object* Ptr_BackgroundObj = nullptr;
    platform::Object* Done_Btn = nullptr;
    platform::Object* Sort_Btn = nullptr;
    platform::Object* Cast_Btn = nullptr;
    platform::Object* Ptr_SpellSlotObj = nullptr;
    platform::Object* Ptr_SpellBox = nullptr;
    platform::Object* Ptr_MagicText = nullptr;
    // The list of the fallen a battle revive chooses from.
    platform::Object* Window_UnitList = nullptr;

    std::vector<platform::Object*> SpellButtons = std::vector<platform::Object*>(ROWS, nullptr);
    Ptr_CloseFunc Ptr_Close;
    bool initialized = false;
    bool incombat = false;
    std::shared_ptr<UnitClass> Ptr_Unit;
    // A battle revive waiting for the fallen ally it brings back.
    std::shared_ptr<SpellInfoClass> revivespellinfo;
    SkillLUTClass* Ptr_SkillLUT = nullptr;
    int playerunitindex = -1;
    platform::Color Cast_OrigColor = platform::Color::white();
    std::vector<std::shared_ptr<SkillClass>> SpellList;

    SpellsWindow() : ListCursor(0) {}

    void Load(bool resetpositions, bool combat, std::shared_ptr<UnitClass> Ptr_U, int p_unitindex, Ptr_CloseFunc Ptr_C);
    void SetPos(platform::Vector2 pos);
    void Close();
    void Sort();
    void ClickCast() { ClickButton(selectedbutton); }
    void UpButton() { SliderBtn(true, true); }
    void DownButton() { SliderBtn(false, true); }
    void MoveSlider();
    void ClickButton(int b);
    void ClickAIButton(int b);
    void PressSpell(int b);
    void StopPressingSpell();
    void DragSpell(int b);
    void StopDraggingSpell();
    void SwapDragSpellWithButton(int b);
    void RefreshButtons();
    int CountSpells() const { return static_cast<int>(SpellList.size()); }
    // While a child list (the town gate) is open, the spell list shows but takes no input.
    void SetInputEnabled(bool on);

    // Casting (SpellsCasting.cpp).
    void CastSpell(const std::shared_ptr<SpellInfoClass>& info, bool combat);
    void ExecuteSpellMap(const std::shared_ptr<SpellInfoClass>& info);
    void CancelTownGate();
    // A battle revive (SpellsRevive.cpp): the list of the fallen opens over the spell list; a pick
    // names the unit and hands the cast to the battle, a cancel goes back to the spell list.
    void CombatClickResurrectUnit(const std::shared_ptr<CombatUnitClass>& cmbtunit);
    void CombatCancelResurrectUnit();

    void Update(float dt) override;

private:
    void MakeSpellSlot(int n);
    ItemDrag* Row(int b) const { return windows::ListRow(SpellButtons, b); }
    void SliderBtn(bool up, bool soundyes);
    bool SlotShown(int b) const { return windows::ListRowShown(SpellButtons, b); }
    bool HandleKeys();
    void BlinkSelected(float dt);
    void ChooseFallenToRevive(const std::shared_ptr<SpellInfoClass>& info);
    void CloseUnitList();
    static void HandToBattle(const std::shared_ptr<SpellInfoClass>& info);

    bool inputenabled_ = true;
};
