// The nine battle buttons, their keyboard shortcuts, the popups, and the debugging key that wins
// a battle.
#include <array>
#include <initializer_list>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/EffectsClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "shell/GameEngine.h"
#include "shell/GameGlobals.h"
#include "shell/SoundClass.h"
#include "tables/SkillLUTClass.h"

namespace {

// Turns key and button presses into steps of the battle's phase machine. PollHotkeys looks a
// pressed key up in HOTKEYS and calls the handler paired with that button, so keys and buttons
// follow one set of rules. The handlers read Status.Phase, act only in the phases they know and
// then pass control on, mainly through SetPhase. In any other phase a press changes nothing,
// though every handler except OK_Btn still clicks. Showing or hiding a button also decides whether
// its key works.
constexpr int SOUND_CLICK = 12;

void Click() {
    if (GameEngine::Ptr_GameEngine && GameEngine::Ptr_GameEngine->Sound) GameEngine::Ptr_GameEngine->Sound->Play(SOUND_CLICK);
}

void Show(platform::Object* button) {
    if (button) button->setActive(true);
}

// A button can be pressed when it is shown and enabled.
bool Available(const platform::Object* button) {
    if (button == nullptr || !button->activeInHierarchy()) return false;
    const auto* b = button->get<platform::Button>();
    return b != nullptr && b->enabled;
}

// Holds member pointers instead of objects, so one constant table serves whichever engine polls it
// and the button field is read afresh at each press. Unused key places are null and get skipped.
struct Hotkey {
    std::array<const char*, 3> keys;
    platform::Object* CombatEngine::*button;
    void (CombatEngine::*handler)();
};

// In order: the first key that finds its button available presses it. D defends, or confirms
// while no defend button is shown.
const std::array<Hotkey, 10> HOTKEYS = {{
    {{"return", "space", nullptr}, &CombatEngine::Btn_Done, &CombatEngine::OK_Btn},
    {{"i", nullptr, nullptr}, &CombatEngine::Btn_Info, &CombatEngine::Info_Btn},
    {{"d", nullptr, nullptr}, &CombatEngine::Btn_Defend, &CombatEngine::Defend_Btn},
    {{"d", nullptr, nullptr}, &CombatEngine::Btn_Done, &CombatEngine::OK_Btn},
    {{"r", nullptr, nullptr}, &CombatEngine::Btn_Run, &CombatEngine::Run_Btn},
    {{"m", "o", nullptr}, &CombatEngine::Btn_Options, &CombatEngine::Settings_Btn},
    {{"a", nullptr, nullptr}, &CombatEngine::Btn_Auto, &CombatEngine::AI_Btn},
    {{"s", "tab", nullptr}, &CombatEngine::Btn_Spell, &CombatEngine::Spell_Btn},
    {{"u", "b", nullptr}, &CombatEngine::Btn_Item, &CombatEngine::Item_Btn},
    {{"escape", "left shift", "right shift"}, &CombatEngine::Btn_Cancel, &CombatEngine::Cancel_Btn},
}};

}  // namespace

bool CombatEngine::PollHotkeys() {
    const platform::Input& in = platform::Input::shared();
    // The debugging key is tested ahead of the table and has no button to gate it, so the phase
    // check is what confines it to a unit's move.
    if (GameGlobals::Debug_Mode && Status.Phase == PHASE_MOVEUNIT && in.keyPressed("w")) {
        Debug_WinCombat();
        return true;
    }
    for (const Hotkey& h : HOTKEYS) {
        bool pressed = false;
        for (const char* k : h.keys) pressed = pressed || (k != nullptr && in.keyPressed(k));
        // A pressed key whose button is unavailable does not end the search, which lets d fall
        // through from Btn_Defend to Btn_Done. Swapping those two entries would make d confirm
        // whenever both buttons are shown.
        if (!pressed || !Available(this->*h.button)) continue;
        (this->*h.handler)();
        // At most one handler runs per poll, since it may change the phase and the buttons that
        // later entries would be tested against.
        return true;
    }
    return false;
}

void CombatEngine::OK_Btn() {
    // While pressedunit is anything but -1 the placement is not accepted, and the press is ignored
    // without a click.
    if (Status.Phase == PHASE_PLAYERSETUNITS && pressedunit == -1) {
        Click();
        // Where each ally stood is kept for its next battle.
        for (const auto& u : Units) {
            if (u->alignment != PartyAlignment::ally || !u->Ptr_ShapeShift) continue;
            u->Ptr_ShapeShift->combatposx = static_cast<std::int16_t>(u->hex.x);
            u->Ptr_ShapeShift->combatposy = static_cast<std::int16_t>(u->hex.y);
        }
        Grid->StopAllFlashingHexes();
        SetPhase(PHASE_TUTORIAL, -1);
    }
    if (Status.Phase == PHASE_CONFIRMMOVE) {
        Click();
        // Only the lens move depends on finding the unit on a valid hex; the turn ends either way.
        if (const auto acting = GetCurrentMovingUnit(); acting && Grid->IsValidHex(acting->hex.x, acting->hex.y)) {
            Grid->SetHexLensePos(Grid->GetPosForHex(acting->hex));
            Grid->SetHexLenseOrder(Grid->GetDrawOrderForHex(acting->hex));
        }
        SetPhase(PHASE_ENDUNITTURN, -1);
    }
    if (Status.Phase == PHASE_CONFIRMCASTAREA) {
        Click();
        CastAimedSpell();
        SetPhase(PHASE_EXECUTEEVENTS, -1);
    }
}

void CombatEngine::Info_Btn() {
    Click();
    if (Status.Phase == PHASE_MOVEUNIT) SetPhase(PHASE_INFOUNITSELECT, -1);
}

void CombatEngine::Defend_Btn() {
    Click();
    if (Status.Phase != PHASE_MOVEUNIT) return;
    // Runs before the phase change, so anything Defend queues is already waiting when the events
    // phase starts. With no acting unit the phase still moves on.
    if (const auto acting = GetCurrentMovingUnit()) acting->Defend(false, 1.0f, *this);
    SetPhase(PHASE_EXECUTEEVENTS, -1);
}

void CombatEngine::Run_Btn() {
    Click();
    if (Status.Phase == PHASE_MOVEUNIT) SetPhase(PHASE_RUNYESNO, -1);
}

void CombatEngine::Settings_Btn() {
    Click();
    if (Status.Phase == PHASE_MOVEUNIT) SetPhase(PHASE_SETTINGS, -1);
}

void CombatEngine::AI_Btn() {
    Click();
    // No SetPhase here, because what follows is up to AutoMove.
    if (Status.Phase == PHASE_MOVEUNIT) AutoMove(Status.Unit);
}

void CombatEngine::Spell_Btn() {
    Click();
    if (Status.Phase == PHASE_MOVEUNIT) SetPhase(PHASE_SELECTSPELL, Status.Unit);
}

void CombatEngine::Item_Btn() {
    Click();
    if (Status.Phase == PHASE_MOVEUNIT) SetPhase(PHASE_OPENBACKPACK, -1);
}

void CombatEngine::Cancel_Btn() {
    Click();
    if (Status.Phase == PHASE_CONFIRMMOVE) {
        // The unit goes back to Status.hex, so that field must keep the hex to return to for as
        // long as the move is unconfirmed.
        if (const auto acting = GetCurrentMovingUnit()) acting->SetOnHex(Status.hex.x, Status.hex.y, *Grid);
        SetPhase(PHASE_BEFOREUNITTURN, -1);
    }
    if (Status.Phase == PHASE_INFOUNITSELECT) SetPhase(PHASE_BEFOREUNITTURN, -1);
    if (Status.Phase == PHASE_SELECTCASTRANGE) SetPhase(PHASE_BEFOREUNITTURN, -1);
    if (Status.Phase == PHASE_CONFIRMCASTAREA) {
        // A spell with a range, say 3, goes back to PlayerCastSpell to be aimed again. With range
        // 0 or no spell there is no aim to redo, so the unit's turn starts over.
        if (!Status.spellinfo || Status.spellinfo->range <= 0) SetPhase(PHASE_BEFOREUNITTURN, -1);
        else PlayerCastSpell(Status.spellinfo);
    }
}

void CombatEngine::HideAllPopups() {
    // Ptr_Results and Ptr_Tutorial are not in this list and keep their state.
    for (platform::Object* p : {Ptr_SpellNamePopup, Ptr_CombatDialog, Ptr_Overlay, Ptr_Message}) {
        if (p) p->setActive(false);
    }
}

void CombatEngine::SetPlayerButtons(int /*unit*/) {
    for (platform::Object* b : {Btn_Info, Btn_Defend, Btn_Auto, Btn_Item, Btn_Options, Btn_Spell}) Show(b);
    // In a boss battle Btn_Run is left as it was, not hidden, so the buttons must be cleared
    // beforehand. While it stays hidden the r key does nothing.
    if (!isbossbattle) Show(Btn_Run);
}

void CombatEngine::SetMoveConfirmMoveButtons(int /*unit*/) {
    Show(Btn_Done);
    Show(Btn_Cancel);
}

void CombatEngine::Debug_WinCombat() {
    for (const auto& u : Units) {
        if (u->alignment != PartyAlignment::enemy || !u->Ptr_ShapeShift) continue;
        // Enemies with this flag take no damage, so some may still stand afterwards. Nothing here
        // declares a victory; ending the turn leaves the outcome to the phase machine.
        if (u->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_LOSE_IF_KILLED)) continue;
        u->Ptr_ShapeShift->Damage(SkillLUTClass::HEALTH, EffectsClass::DAMAGE_SPECIAL, 0, false, true, true);
    }
    SetPhase(PHASE_ENDUNITTURN, -1);
}
