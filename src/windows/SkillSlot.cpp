/*
 * Draws one skill of a unit and, in a level-up, what picking it would bring. Load stores the skill
 * and its modes and then calls Refresh, which builds the row from nothing and adds the level-up
 * parts through ShowLevelUP and NewSkill. These only show values; the skill itself isn't changed
 * here. Click passes the same unit, skill and delete permission on to the details window.
 */
#include "windows/SkillSlot.h"

#include <string>

#include "model/SkillClass.h"
#include "model/UsefulFunctions.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"
#include "windows/SkillWindow.h"
#include "windows/WindowWidgets.h"

namespace {

// What a level-up pick adds to a skill already learned.
constexpr int KNOWN_SKILL_RAISE = 50;

std::string Mini(int v) { return std::to_string(UsefulFunctions::ToMiniStat(v)); }

}  // namespace

// A skill of type 0 counts as no skill, just like a null pointer.
bool SkillSlot::IsEmpty() const { return !Ptr_Skill || Ptr_Skill->type == 0; }

void SkillSlot::Load(std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<SkillClass> sk, bool levelup, bool newskill,
                     bool del) {
    isnewskill = newskill;
    Ptr_Unit = std::move(Ptr_U);
    islevelup = levelup;
    // The caller's wish is only an upper bound: a skill whose table row forbids deleting overrides
    // it. Refresh runs last because it reads the fields set here.
    candelete = del;
    Ptr_Skill = std::move(sk);
    if (!IsEmpty() && GameEngine::Ptr_SkillLUT && !GameEngine::Ptr_SkillLUT->Row(Ptr_Skill->type).candelete)
        candelete = false;
    Refresh();
}

void SkillSlot::Refresh() {
    // Hiding the parts first lets a slot be reused: nothing from the previous skill stays visible,
    // and an empty slot ends up blank.
    for (platform::Object* o : {Ptr_NameBG, Ptr_StatBG, Ptr_Increase, Ptr_Plus_Btn, Ptr_Learn, Ptr_Now})
        windows::Show(o, false);
    if (IsEmpty()) return;
    windows::Show(Ptr_NameBG, true);
    windows::Show(Ptr_StatBG, true);
    if (GameEngine::Ptr_SkillLUT) windows::SetText(Ptr_Name, GameEngine::Ptr_SkillLUT->Row(Ptr_Skill->type).name);
    windows::Show(Ptr_Now, true);
    windows::SetText(Ptr_Now, Mini(Ptr_Skill->GetCurrent()));
    if (islevelup) ShowLevelUP();
}

void SkillSlot::ShowLevelUP() {
    if (IsEmpty()) return;
    windows::Show(Ptr_Plus_Btn, true);
    windows::Show(Ptr_Increase, true);
    if (isnewskill) {
        NewSkill();
    } else {
        windows::SetText(Ptr_Up, Mini(KNOWN_SKILL_RAISE));
    }
}

// A skill not yet learned has no current value to show, so the learn mark takes its place.
void SkillSlot::NewSkill() {
    windows::Show(Ptr_Now, false);
    windows::Show(Ptr_Learn, true);
    windows::SetText(Ptr_Up, Mini(Ptr_Skill->GetLVLUpHigh()));
}

// Previews the value after the pick without storing it. A known skill at 120 is shown as the mini
// value of 170.
void SkillSlot::AddLevelUpStat() {
    if (IsEmpty()) return;
    const int after = isnewskill ? Ptr_Skill->GetLVLUpHigh() : Ptr_Skill->GetCurrent() + KNOWN_SKILL_RAISE;
    windows::SetText(Ptr_Now, Mini(after));
}

void SkillSlot::Click() {
    if (IsEmpty()) return;
    MenuClass* menu = GameEngine::Ptr_MenuControl;
    if (!menu || !menu->Window_Skill) return;
    windows::PlaySound(windows::SOUND_CLICK);
    // The unit window stays visible behind the details but takes no presses until they close.
    if (menu->Window_Unit) MenuClass::SetWindowEnabled(*menu->Window_Unit, true, false);
    MenuClass::SetWindowEnabled(*menu->Window_Skill, true, true);
    if (auto* details = menu->Window_Skill->get<SkillWindow>()) details->Load(Ptr_Unit, Ptr_Skill, candelete);
}
