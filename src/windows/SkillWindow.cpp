/*
 * Shows a skill's details over the unit window and lets the player forget the skill. Load fills
 * the texts and sets active, the flag that lets Update read the closing keys. DeleteSkill drops
 * that flag while the yes/no box is open; DeleteNo restores it, and DeleteYes removes the skill,
 * refreshes the unit window's list and ends in Close. Close gives the input back to the unit
 * window.
 */
#include "windows/SkillWindow.h"

#include <string>

#include "model/SkillClass.h"
#include "model/UnitClass.h"
#include "model/UsefulFunctions.h"
#include "platform/Input.h"
#include "shell/MenuClass.h"
#include "tables/SkillDescriptions.h"
#include "windows/UnitWindow.h"
#include "windows/WindowWidgets.h"
#include "windows/YesNoWindow.h"

namespace {

std::string Mini(int v) { return std::to_string(UsefulFunctions::ToMiniStat(v)); }

std::string SkillName(const SkillClass& s) {
    return GameEngine::Ptr_SkillLUT ? GameEngine::Ptr_SkillLUT->Row(s.type).name : std::string();
}

UnitWindow* TheUnitWindow() {
    MenuClass* menu = GameEngine::Ptr_MenuControl;
    return menu && menu->Window_Unit ? menu->Window_Unit->get<UnitWindow>() : nullptr;
}

}  // namespace

void SkillWindow::Load(std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<SkillClass> Ptr_Sk, bool candelete) {
    windows::Show(Ptr_UnlearnBtn, candelete);
    active = true;
    Ptr_Skill = std::move(Ptr_Sk);
    unit_ = std::move(Ptr_U);
    // Without a skill the window is active and can be closed, but its texts are left alone.
    if (!Ptr_Skill) return;
    windows::SetText(Ptr_Name, SkillName(*Ptr_Skill));
    windows::SetText(Ptr_Now, Mini(Ptr_Skill->GetCurrent()));
    windows::SetText(Ptr_Max, Mini(Ptr_Skill->GetMax()));
    for (platform::Object* o : {Ptr_Power, Ptr_Bonus, Ptr_Cost}) windows::Show(o, false);
    if (!unit_ || !GameEngine::Ptr_SkillLUT) return;
    const SkillLUTClass::SkillDesc d = GameEngine::Ptr_SkillLUT->GetSkillDesc(*unit_, Ptr_Skill->type);
    windows::SetText(Ptr_Desc, d.desc);
    windows::SetText(Ptr_Add, d.add);
    // The optional lines were hidden above and appear only if the description asks for them. The
    // values are references into d, which lives until the end of this method.
    const struct {
        bool on;
        platform::Object* text;
        const std::string& value;
    } extras[] = {{d.showpower, Ptr_Power, d.power}, {d.showbonus, Ptr_Bonus, d.bonus}, {d.showcost, Ptr_Cost, d.cost}};
    for (const auto& e : extras) {
        if (!e.on) continue;
        windows::Show(e.text, true);
        windows::SetText(e.text, e.value);
    }
}

void SkillWindow::Close() {
    active = false;
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass* menu = GameEngine::Ptr_MenuControl;
    if (menu && menu->Window_Unit) MenuClass::SetWindowEnabled(*menu->Window_Unit, true, true);
    MenuClass::SetWindowEnabled(object(), false, false);
}

void SkillWindow::DeleteSkill() {
    if (!Ptr_Skill) return;
    // The box is answered while this window is still on screen. With active off, a return or
    // escape meant for the box can't close the details as well.
    active = false;
    windows::PlaySound(windows::SOUND_CLICK);
    MenuClass::SetWindowEnabled(object(), true, false);
    MenuClass* menu = GameEngine::Ptr_MenuControl;
    auto* box = menu && menu->Window_YesNo ? menu->Window_YesNo->get<YesNoWindow>() : nullptr;
    if (box) box->Load("DELETE " + SkillName(*Ptr_Skill) + "?", [this] { DeleteYes(); }, [this] { DeleteNo(); });
}

// The skill is taken from the unit that the unit window shows, and its list is rebuilt before
// Close makes it usable again. If that window or its unit is gone, nothing is forgotten and the
// details just close.
void SkillWindow::DeleteYes() {
    UnitWindow* unitWindow = TheUnitWindow();
    if (unitWindow && unitWindow->Ptr_Unit && Ptr_Skill) {
        unitWindow->Ptr_Unit->ForgetSkill(Ptr_Skill->type);
        unitWindow->RefreshSkills();
    }
    Close();
}

// Undoes what DeleteSkill switched off, with the same skill still loaded.
void SkillWindow::DeleteNo() {
    active = true;
    MenuClass::SetWindowEnabled(object(), true, true);
}

void SkillWindow::Update(float /*dt*/) {
    if (!active) return;
    const auto& in = platform::Input::shared();
    if (in.keyPressed("return") || in.keyPressed("escape") || in.keyPressed("space")) Close();
}
