/*
 * Shows one unit and runs the actions its opener allows. Load stores the mode flags and callbacks,
 * then LoadUnitInfo decides from them which buttons appear and fills the texts and skill slots;
 * the arrows go through LoadUnitInfo again for a neighbouring member. Actions that open a child
 * window disable this one first, and the child's callback enables it again. Keys act through the
 * same buttons, so hiding or disabling a button also turns off its key. In a level-up,
 * IncreaseSkill records the pick and Close writes it to the unit before calling the opener back.
 */
#include "windows/UnitWindow.h"

#include <algorithm>
#include <string>

#include "battlefield/MapUnitGFXEngine.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "model/SkillClass.h"
#include "model/UnitClass.h"
#include "overworld/MapEngine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "platform/ValueBar.h"
#include "shell/MenuClass.h"
#include "tables/ClassSkT.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/BackpackWindow.h"
#include "windows/EffectsWindow.h"
#include "windows/EquipWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/ListScroll.h"
#include "windows/SkillSlot.h"
#include "windows/SpellsWindow.h"
#include "windows/WindowWidgets.h"
#include "windows/YesNoWindow.h"

namespace {

// What a level-up pick adds to a skill already learned.
constexpr short KNOWN_SKILL_RAISE = 50;
constexpr int NAME_LETTERS = 10;
const platform::Color32 AI_ON_IMAGE(66, 55, 55, 127);
const platform::Color32 AI_ON_LABEL(127, 127, 127, 255);
const platform::Color32 AI_OFF_IMAGE(132, 110, 110, 255);
const platform::Color32 AI_OFF_LABEL(255, 255, 255, 255);

MenuClass& Menu() { return *GameEngine::Ptr_MenuControl; }

// Visibility and controls go on and off together here, whereas SetEnabled below keeps the unit
// window visible.
void ShowWindow(platform::Object* w, bool on) {
    if (w) MenuClass::SetWindowEnabled(*w, on, on);
}

YesNoWindow* Question(platform::Object* box) { return box ? box->get<YesNoWindow>() : nullptr; }

// A key acts only through a button that is shown and enabled: nothing answers while a child
// window has disabled the unit window.
bool Ready(platform::Object* button) { return windows::ButtonReady(button); }

// Works for d from 1 to 9 only: the keypad code for 0 follows 9 and not precedes 1.
bool DigitPressed(int d) {
    const auto& in = platform::Input::shared();
    return in.keyPressed(std::to_string(d)) || in.keyPressed(static_cast<SDL_Keycode>(SDLK_KP_1 + d - 1));
}

}  // namespace

void UnitWindow::Load(bool playerparty, bool combat, std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<PartyClass> Ptr_P,
                      int indx, bool hire, bool levelup, Ptr_DoneFunction DF, Ptr_HireUnitFunc HF) {
    // The flags and the cleared pick must be in place before LoadUnitInfo, because Managed and the
    // refreshes read them. A pick left from an earlier level-up would otherwise be drawn again and
    // would keep the learnable skills off the list.
    canhire = hire;
    isplayerparty = playerparty;
    incombat = combat;
    levelwhichskill = -1;
    pickedSkill_.reset();
    pickedNew_ = false;
    skillindex = 0;
    islevelup = levelup;
    Ptr_DoneFunc = std::move(DF);
    Ptr_HireFunc = std::move(HF);
    // Slots are made on the first Load only; later ones refill them through RefreshSkills.
    if (!initialized && Ptr_SkillSLotObj) {
        initialized = true;
        for (int n = 0; n < SLOTS; ++n) Skills_Btn.push_back(&MakeSkillSlot(n));
    }
    // Must come before LoadUnitInfo, which hides the button again for a level-up.
    windows::Show(Ptr_Done_Btn, true);
    LoadUnitInfo(std::move(Ptr_U), std::move(Ptr_P), indx, false);
    // Last: the refresh that a changed value fires reads the unit just stored.
    SetSkillsSlider(0.0f);
}

platform::Object& UnitWindow::MakeSkillSlot(int num) {
    platform::Object& slot = GameEngine::MakeCopyOfObj(*Ptr_SkillSLotObj);
    slot.setName("SkillSlot - " + std::to_string(num));
    slot.setParent(Ptr_SkillSlots, false);
    slot.setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
    slot.setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
    slot.setActive(true);
    if (auto* s = slot.get<SkillSlot>()) {
        // The handler holds the slot's position, not a skill, so IncreaseSkill looks up what the
        // slot shows at the moment of the click.
        if (auto* plus = s->Ptr_Plus_Btn ? s->Ptr_Plus_Btn->get<platform::Button>() : nullptr)
            plus->addClickHandler([this, num] { IncreaseSkill(num); });
    }
    return slot;
}

// Null for a position out of range, an empty entry or an object without the component, so callers
// test the result.
SkillSlot* UnitWindow::Slot(int s) const {
    if (s < 0 || s >= static_cast<int>(Skills_Btn.size())) return nullptr;
    platform::Object* o = Skills_Btn[static_cast<std::size_t>(s)];
    return o ? o->get<SkillSlot>() : nullptr;
}

void UnitWindow::SetPos(platform::Vector2 pos) {
    if (Ptr_Background) Ptr_Background->setLocalPosition(platform::Vector3(pos.x, pos.y, 0.0f));
}

void UnitWindow::SetSkillsSlider(float v) {
    if (auto* bar = Ptr_Skills_Slider ? Ptr_Skills_Slider->get<platform::ValueBar>() : nullptr) bar->setValue(v);
}

// The window stays on screen under a child window; only its controls are switched.
void UnitWindow::SetEnabled(bool on) { MenuClass::SetWindowEnabled(object(), true, on); }

// Shows a unit and sets each button for the current mode. In a level-up it also changes the unit,
// so it must run only once for each level gained.
void UnitWindow::LoadUnitInfo(std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<PartyClass> Ptr_P, int indx,
                              bool playsound) {
    if (playsound) windows::PlaySound(windows::SOUND_CLICK);
    Ptr_Unit = std::move(Ptr_U);
    Ptr_Party = std::move(Ptr_P);
    unitindex = indx;
    if (!Ptr_Unit) return;
    windows::Show(Ptr_LeftButton, false);
    windows::Show(Ptr_RightButton, false);
    // No browsing during a level-up: showing a member levels it up and restores it.
    if (Ptr_Party && !islevelup) {
        // The arrows stop at the ends: of 3 members, index 0 offers only the right one, index 1
        // both and index 2 only the left one.
        const int count = static_cast<int>(Ptr_Party->members.size());
        windows::Show(Ptr_RightButton, unitindex < count - 1);
        windows::Show(Ptr_LeftButton, unitindex > 0);
    }
    const bool alive = Ptr_Unit->IsFlagOn(UnitClass::FLAG_IS_ALIVE);
    windows::SetText(Ptr_Status, alive ? "ALIVE" : "DEAD");
    const bool managed = Managed();
    windows::Show(Ptr_Spell_Btn, managed && alive);
    windows::Show(Ptr_Equip_Btn, !islevelup);
    windows::Show(Ptr_LevelUP, islevelup);
    // Hidden first and shown again below for a managed member, so that nothing is left over from
    // the unit or mode shown before.
    windows::Show(Ptr_Back_Btn, false);
    windows::Show(Ptr_AI_Btn, false);
    windows::Show(Ptr_Fire_Btn, false);
    windows::Show(Ptr_Hire_Btn, canhire);
    windows::Show(Ptr_Backpack_Btn, managed);
    if (managed) {
        windows::Show(Ptr_AI_Btn, true);
        // Dismissing needs at least two members, so the party cannot be emptied from here, and the
        // unit's own flag must allow it too.
        const bool several = Ptr_Party && Ptr_Party->members.size() >= 2;
        windows::Show(Ptr_Fire_Btn, several && Ptr_Unit->IsFlagOn(UnitClass::FLAG_CAN_FIRE));
    }
    RefreshAIBtn();
    if (islevelup) {
        // The level is gained before the skill list is built and the texts are drawn, so both come
        // from the unit at its new level.
        Ptr_Unit->LevelUp(100);
        Ptr_Unit->FullRestore();
        // With Done hidden, escape, return and space cannot end a level-up before a skill is
        // picked.
        windows::Show(Ptr_Done_Btn, false);
        windows::Show(Ptr_AI_Btn, false);
        learnskills.clear();
        if (GameEngine::Ptr_UnitTemplates)
            learnskills = GameEngine::Ptr_UnitTemplates->Row(Ptr_Unit->unitclass).SkillTemplate.GetFullSkillListForLevelUp(*Ptr_Unit);
    }
    // Clicking the info area renames the unit, so it answers only for a managed member; the R key
    // checks the same button.
    if (auto* info = Ptr_InfoObj ? Ptr_InfoObj->get<platform::Button>() : nullptr) info->interactable = managed;
    RefreshInfo();
    RefreshSkills();
    const MapUnitGFXEngine* sheets = MapEngine::Ptr_MapUnitGFXEngine;
    windows::SetSprite(Ptr_Graphic, sheets ? sheets->GetPortrait(Ptr_Unit->graphic) : nullptr);
}

void UnitWindow::RefreshInfo() {
    if (!Ptr_Unit) return;
    UnitClass& u = *Ptr_Unit;
    // Brings the derived values up to date before the movement range is read below.
    u.RefreshStats();
    windows::SetText(Ptr_Name, u.name);
    windows::SetText(Ptr_Class, GameEngine::Ptr_UnitTemplates ? GameEngine::Ptr_UnitTemplates->Row(u.unitclass).unitclass
                                                              : std::string());
    windows::SetText(Ptr_Level, "LEVEL: " + std::to_string(u.level));
    windows::SetText(Ptr_ExpNow, "EXP: " + std::to_string(u.experience));
    windows::SetText(Ptr_ExpNext, "NEXT: " + std::to_string(UnitClass::GetExpForNextLevel(u.level)));
    // The first 100 of the range are left out and the rest is shown in hundreds: a range of 350
    // reads as (350 - 100) / 100 = 2.5.
    const float move = static_cast<float>(u.GetMovementRange() - 100) / 100.0f;
    windows::SetText(Ptr_Move, "MOVE: " + platform::formatFloat(move));
    windows::SetText(Ptr_Kills, "KILLS: " + std::to_string(u.kills));
    if (auto* fx = Ptr_EffectsWindow ? Ptr_EffectsWindow->get<EffectsWindow>() : nullptr) fx->Load(Ptr_Unit);
}

void UnitWindow::RefreshAIBtn() {
    if (!Ptr_Unit || !Ptr_AI_Btn) return;
    const bool on = Ptr_Unit->IsFlagOn(UnitClass::FLAG_AI_ON);
    windows::SetColor(Ptr_AI_Btn, (on ? AI_ON_IMAGE : AI_OFF_IMAGE).toColor());
    if (Ptr_AI_Btn->childCount() > 0)
        if (auto* label = Ptr_AI_Btn->child(0)->get<platform::Label>()) label->color = (on ? AI_ON_LABEL : AI_OFF_LABEL).toColor();
}

// Builds the ids the slots scroll through: the unit's own skills in the order of their places,
// then, while a level-up awaits its pick, those it could learn. After the pick the learnable ones
// drop out.
void UnitWindow::ReloadSkillList() {
    skilllist.clear();
    if (!Ptr_Unit) return;
    // Places count from 1, and a negative id marks a place with no skill, which is skipped so the
    // list has no gaps.
    for (int place = 1; place <= UnitClass::SKILL_COUNT; ++place) {
        const int id = Ptr_Unit->GetSkillPlacedAt(place);
        if (id >= 0) skilllist.push_back(id);
    }
    if (islevelup && levelwhichskill == -1) skilllist.insert(skilllist.end(), learnskills.begin(), learnskills.end());
}

// Redraws the slots in two passes: first the part of the list that starts at skillindex, then,
// after a level-up pick, the picked skill in a slot that stayed empty.
void UnitWindow::RefreshSkills() {
    const bool picked = levelwhichskill != -1;
    const bool levelupdisplay = !picked && islevelup;
    // Forgetting is offered in a level-up before the pick, or for the player's own party outside
    // battle.
    const bool forgetting = !picked && (islevelup || (isplayerparty && !incombat));
    ReloadSkillList();
    for (int s = 0; s < static_cast<int>(Skills_Btn.size()); ++s) {
        SkillSlot* slot = Slot(s);
        if (!slot) continue;
        // A blank skill goes in first, so a slot that gets no entry below counts as empty and does
        // not keep the skill it showed before.
        slot->Load(Ptr_Unit, std::make_shared<SkillClass>(), false, false, false);
        windows::Show(Skills_Btn[static_cast<std::size_t>(s)], true);
        // With skillindex 2, slot 1 shows entry 3; a slot past the end of the list is hidden but
        // stays loaded as blank.
        const int e = skillindex + s;
        if (e >= static_cast<int>(skilllist.size())) {
            windows::Show(Skills_Btn[static_cast<std::size_t>(s)], false);
            continue;
        }
        const int id = skilllist[static_cast<std::size_t>(e)];
        // A unit read from a save may lack a record: it shows as an empty slot.
        std::shared_ptr<SkillClass> skill = Ptr_Unit ? Ptr_Unit->Skills[static_cast<std::size_t>(id)] : nullptr;
        if (!skill) continue;
        const bool learned = skill->Has(false);
        // A skill not yet learned is marked as new, which IncreaseSkill later reads back from the
        // slot; only a learned one can be forgotten.
        slot->Load(Ptr_Unit, skill, levelupdisplay, !learned, learned && forgetting);
    }
    if (!picked || !pickedSkill_) return;
    for (int s = 0; s < static_cast<int>(Skills_Btn.size()); ++s) {
        SkillSlot* slot = Slot(s);
        // This can be a slot hidden by the first pass, so it is shown again. The loop stops at the
        // first match, so the pick is placed once.
        if (slot && slot->IsEmpty()) {
            windows::Show(Skills_Btn[static_cast<std::size_t>(s)], true);
            slot->Load(Ptr_Unit, pickedSkill_, false, pickedNew_, false);
            break;
        }
    }
}

void UnitWindow::SkillsSlider() {
    // The list is rebuilt first because its length decides which entry a bar position stands for.
    ReloadSkillList();
    const auto* bar = Ptr_Skills_Slider ? Ptr_Skills_Slider->get<platform::ValueBar>() : nullptr;
    skillindex = ListScroll::FirstVisibleEntry(bar ? bar->value() : 0.0f, static_cast<int>(skilllist.size()), SLOTS);
    RefreshSkills();
}

void UnitWindow::LeftArrow() {
    if (!Ptr_Party || Ptr_Party->members.empty()) return;
    // Held at 0, so a call on the first member reloads that member and does not run off the front.
    const int i = std::max(unitindex - 1, 0);
    LoadUnitInfo(Ptr_Party->members[static_cast<std::size_t>(i)], Ptr_Party, i, true);
}

void UnitWindow::RightArrow() {
    if (!Ptr_Party || Ptr_Party->members.empty()) return;
    // Held at the last member: with 3 members, index 2 stays 2.
    const int i = std::min(unitindex + 1, static_cast<int>(Ptr_Party->members.size()) - 1);
    LoadUnitInfo(Ptr_Party->members[static_cast<std::size_t>(i)], Ptr_Party, i, true);
}

// Takes the level-up pick from slot k, shows its effect and closes the window. It accepts one pick
// only: once levelwhichskill is set, further clicks do nothing but play the sound.
void UnitWindow::IncreaseSkill(int k) {
    windows::PlaySound(windows::SOUND_CLICK);
    SkillSlot* shown = Slot(k);
    if (!islevelup || levelwhichskill != -1 || !shown || shown->IsEmpty()) return;
    // Read from the slot before RefreshSkills, which reloads the slots and may put another skill
    // in this one.
    pickedSkill_ = shown->Ptr_Skill;
    pickedNew_ = shown->isnewskill;
    const std::shared_ptr<SkillClass> skill = pickedSkill_;
    levelwhichskill = k;
    RefreshSkills();
    platform::Log::line("levelwhichskill = " + std::to_string(k) + " name = " +
                        (GameEngine::Ptr_SkillLUT ? GameEngine::Ptr_SkillLUT->Row(skill->type).name : std::string()));
    // The refresh moved the picked skill to the first empty slot: the value after the pick
    // shows there.
    for (int s = 0; s < static_cast<int>(Skills_Btn.size()); ++s) {
        SkillSlot* slot = Slot(s);
        // Slots are matched by the skill object itself and not by position, since the refresh may
        // have moved it.
        if (slot && slot->Ptr_Skill == skill) slot->AddLevelUpStat();
    }
    // The click sound has already played, so Close stays silent.
    Close(false);
}

// Ends the window for every mode. A level-up with a pick is written to the unit first, so the
// opener's callback already sees the result; in other modes only the callback runs.
void UnitWindow::Close(bool playsound) {
    if (playsound) windows::PlaySound(windows::SOUND_CLICK);
    if (islevelup && levelwhichskill != -1 && Ptr_Unit) {
        if (pickedSkill_) {
            const SkillClass& skill = *pickedSkill_;
            if (pickedNew_) {
                // A skill new to the unit starts from its own level-up value, while a known one
                // gains the fixed raise.
                Ptr_Unit->IncreaseOrLearnSkill(skill.type, static_cast<short>(skill.GetLVLUpHigh()));
            } else {
                Ptr_Unit->IncreaseOrLearnSkill(skill.type, KNOWN_SKILL_RAISE);
            }
        }
        // Restored a second time, after the raise, since LoadUnitInfo restored the unit before the
        // pick was known.
        Ptr_Unit->FullRestore();
    }
    // The callback may load the window again.
    Ptr_DoneFunction done = Ptr_DoneFunc;
    if (done) done();
}

void UnitWindow::CloseLevelupScreenFromMap() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}

void UnitWindow::AIBtn() {
    if (!Ptr_Unit) return;
    windows::PlaySound(windows::SOUND_CLICK);
    // Read before the flag changes, because the text below names the state just switched to.
    const bool wasOn = Ptr_Unit->IsFlagOn(UnitClass::FLAG_AI_ON);
    if (wasOn) {
        Ptr_Unit->RemoveFlag(UnitClass::FLAG_AI_ON);
    } else {
        Ptr_Unit->SetFlag(UnitClass::FLAG_AI_ON);
    }
    if (GameEngine::Ptr_GameEngine) GameEngine::Ptr_GameEngine->FlashText(wasOn ? "AI OFF!" : "AI ON!", {-105.0f, -225.0f}, 15);
    RefreshAIBtn();
}

void UnitWindow::Back() {
    windows::PlaySound(windows::SOUND_CLICK);
    levelwhichskill = -1;
    SetSkillsSlider(0.0f);
    windows::Show(Ptr_Done_Btn, false);
    windows::Show(Ptr_Back_Btn, false);
}

void UnitWindow::RenameUnit() {
    // Only a managed member may be renamed: the key reaches here from battle info too.
    if (!Managed() || !Ptr_Unit) return;
    windows::PlaySound(windows::SOUND_CLICK);
    // Controls are off while the name is typed, so letters such as E or F do not also trigger this
    // window's buttons. StopRename and CancelRename both switch them on again.
    SetEnabled(false);
    ShowWindow(Menu().Window_Keyboard, true);
    if (auto* keyboard = Menu().Window_Keyboard ? Menu().Window_Keyboard->get<KeyboardWindow>() : nullptr)
        keyboard->Load(NAME_LETTERS, Ptr_Unit->name, [this](const std::string& n) { StopRename(n); },
                       [this] { CancelRename(); });
}

void UnitWindow::StopRename(const std::string& newname) {
    SetEnabled(true);
    windows::Show(Menu().Window_Keyboard, false);
    // The name is set on the unit and on the label separately, as no refresh of the texts follows.
    if (Ptr_Unit) Ptr_Unit->name = newname;
    windows::SetText(Ptr_Name, newname);
}

void UnitWindow::CancelRename() {
    SetEnabled(true);
    windows::Show(Menu().Window_Keyboard, false);
}

void UnitWindow::Fire() {
    if (!Ptr_Unit) return;
    windows::PlaySound(windows::SOUND_CLICK);
    // Nothing is dismissed yet: FireYes does that on a yes, and FireNo only gives the controls
    // back.
    SetEnabled(false);
    if (auto* box = Question(Ptr_YesNoWindow))
        box->Load("DISMISS " + Ptr_Unit->name + "?", [this] { FireYes(); }, [this] { FireNo(); });
}

void UnitWindow::FireYes() {
    MapEngine* map = GameEngine::Ptr_MapEngine;
    // The member is found by its index in the party, so the index is checked against the present
    // size before use.
    if (map && map->SaveData && Ptr_Party && unitindex >= 0 && unitindex < static_cast<int>(Ptr_Party->members.size())) {
        SaveDataClass& save = *map->SaveData;
        const int m = save.currentmap;
        // The tavern of the current map is passed along with the dismissed unit, or -1 when the
        // current map number is out of range.
        const int tavern = m >= 0 && m < MapClass::MAX_MAPS ? save.Maps[static_cast<std::size_t>(m)].GetTavernOnMap(save.Shops) : -1;
        map->FireMerc(Ptr_Party->members[static_cast<std::size_t>(unitindex)], tavern);
    }
    // Closing returns control to the opener, as the dismissed unit should no longer be shown here.
    Close(true);
}

void UnitWindow::FireNo() { SetEnabled(true); }

// Asks for consent with the price in the question; neither the price nor the party is touched
// here.
void UnitWindow::Hire() {
    if (!Ptr_Unit) return;
    windows::PlaySound(windows::SOUND_CLICK);
    SetEnabled(false);
    if (auto* box = Question(Ptr_YesNoWindow))
        box->Load("HIRE " + Ptr_Unit->name + " FOR " + std::to_string(Ptr_Unit->GetCostToHire()) + "?",
                  [this] { HireYes(); }, [this] { HireNo(); });
}

void UnitWindow::HireYes() {
    // The opener's function does the hiring and gets the member's index, not the unit. It is
    // copied first, since it may load this window again and replace Ptr_HireFunc.
    if (Ptr_HireUnitFunc hire = Ptr_HireFunc) hire(unitindex);
}

void UnitWindow::HireNo() { SetEnabled(true); }

void UnitWindow::Equip() {
    windows::PlaySound(windows::SOUND_CLICK);
    SetEnabled(false);
    ShowWindow(Ptr_EquipWindow, true);
    // The last argument is true only for the player's own party outside battle. A level-up needs
    // no test here, as its equip button is hidden.
    if (auto* equip = Ptr_EquipWindow ? Ptr_EquipWindow->get<EquipWindow>() : nullptr)
        equip->Load(Ptr_Unit, [this] { CloseEquip(); }, isplayerparty && !incombat);
}

void UnitWindow::CloseEquip() {
    SetEnabled(true);
    ShowWindow(Ptr_EquipWindow, false);
    // Equipment may have changed the unit, so both halves are redrawn; RefreshInfo comes first
    // because it recomputes the stats.
    RefreshInfo();
    RefreshSkills();
}

void UnitWindow::Spell(bool resetpos) {
    // The sound goes with resetpos, so a caller passing false opens the spells silently.
    if (resetpos) windows::PlaySound(windows::SOUND_CLICK);
    SetEnabled(false);
    if (auto* spells = Menu().Window_Spells ? Menu().Window_Spells->get<SpellsWindow>() : nullptr)
        spells->Load(resetpos, false, Ptr_Unit, unitindex, [this] { SpellCancel(); });
}

void UnitWindow::SpellCancel() { SetEnabled(true); }

void UnitWindow::OpenBackPack() {
    windows::PlaySound(windows::SOUND_CLICK);
    SetEnabled(false);
    ShowWindow(Menu().Window_Backpack, true);
    if (auto* pack = Menu().Window_Backpack ? Menu().Window_Backpack->get<BackpackWindow>() : nullptr) {
        pack->SetPos({70.0f, 0.0f});
        // The battle flag is handed on to the backpack, and its closing callback gives this window
        // its controls back.
        pack->Load(ItemClass::Slots::None, true, "BACKPACK", incombat, true, true, false, true, false, false, nullptr,
                   nullptr, [this] { CloseBackPack(); });
    }
}

void UnitWindow::CloseBackPack() {
    SetEnabled(true);
    ShowWindow(Menu().Window_Backpack, false);
}

// Performs at most one action per call and returns whether one ran. Stopping there matters, as an
// action may disable this window, open another or load a different unit.
bool UnitWindow::HandleKeys() {
    const auto& in = platform::Input::shared();
    if (in.keyPressed("escape")) {
        // Escape prefers Back to Done when both are ready; with neither ready it does nothing.
        if (Ready(Ptr_Back_Btn)) {
            Back();
            return true;
        }
        if (Ready(Ptr_Done_Btn)) {
            Close(true);
            return true;
        }
    }
    if ((in.keyPressed("return") || in.keyPressed("space")) && Ready(Ptr_Done_Btn)) {
        Close(true);
        return true;
    }
    // Holds the actions that take no argument; Spell needs one, and renaming depends on the info
    // area, so both are handled after the loop.
    const struct {
        const char* key;
        platform::Object* button;
        void (UnitWindow::*action)();
    } keys[] = {{"e", Ptr_Equip_Btn, &UnitWindow::Equip}, {"h", Ptr_Hire_Btn, &UnitWindow::Hire},
                {"f", Ptr_Fire_Btn, &UnitWindow::Fire},   {"b", Ptr_Back_Btn, &UnitWindow::Back},
                {"a", Ptr_AI_Btn, &UnitWindow::AIBtn}};
    for (const auto& k : keys) {
        if (in.keyPressed(k.key) && Ready(k.button)) {
            (this->*k.action)();
            return true;
        }
    }
    if (in.keyPressed("s") && Ready(Ptr_Spell_Btn)) {
        Spell(true);
        return true;
    }
    if (in.keyPressed("r") && Ready(Ptr_InfoObj)) {
        RenameUnit();
        return true;
    }
    // Digit 1 stands for slot 0. There are at most SLOTS slots, so d stays within the digits
    // DigitPressed can handle.
    for (int d = 1; d <= static_cast<int>(Skills_Btn.size()); ++d) {
        platform::Object* slot = Skills_Btn[static_cast<std::size_t>(d - 1)];
        if (DigitPressed(d) && Ready(slot)) {
            Slot(d - 1)->Click();
            return true;
        }
    }
    return false;
}

void UnitWindow::Update(float /*dt*/) { HandleKeys(); }
