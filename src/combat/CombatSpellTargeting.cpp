// Aiming a spell or item the player casts: where it may be aimed, the chosen target, the hexes
// it will affect, and the cast itself once confirmed.
#include "battlefield/BattlePopups.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatAIClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventClass.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/SaveDataClass.h"
#include "model/SpellInfoClass.h"
#include "overworld/MapEngine.h"
#include "shell/GameEngine.h"
#include "shell/SoundClass.h"
#include "tables/SkillLUTClass.h"

namespace {

constexpr int SOUND_CLICK = 12;

// Gives null when the info holds no spell or the skill table does not exist yet, so callers test
// the row before they read it.
const SkillLUTClass::SkillInfo* RowOf(const SpellInfoClass& info) {
    if (!info.spell || GameEngine::Ptr_SkillLUT == nullptr) return nullptr;
    return &GameEngine::Ptr_SkillLUT->Row(info.spell->type);
}

}  // namespace

// Decides how much aiming the spell still needs. A row with a range base waits for the player to
// pick a hex; the rest are aimed at the caster's own hex and are either cast at once or sent on to
// be confirmed.
void CombatEngine::PlayerCastSpell(const std::shared_ptr<SpellInfoClass>& info) {
    Status.spellinfo = info;
    const SkillLUTClass::SkillInfo* row = info ? RowOf(*info) : nullptr;
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    if (row == nullptr || !acting) {
        // Nothing to aim: back to the start of the turn rather than waiting for a tap.
        SetPhase(PHASE_BEFOREUNITTURN, -1);
        return;
    }
    // The click that follows this phase is checked against ValidRange, and
    // HighlightSpellEffectRange is what fills that list.
    if (row->rangebase > 0) {
        SetPhase(PHASE_SELECTCASTRANGE, -1);
        return;
    }
    HighlightSpellEffectRange(*acting, *info);
    const int t = row->targets;
    // These three kinds leave nothing to choose, so they skip the confirmation that every other
    // kind cast from the caster's hex goes through.
    if (t == SkillLUTClass::TARGETS_SELF || t == SkillLUTClass::TARGETS_ALLIES_IGNORE_RANGE ||
        t == SkillLUTClass::TARGETS_ENEMIES_AROUND_HEX) {
        info->x = acting->hex.x;
        info->y = acting->hex.y;
        CastAimedSpell();
        // The phase changes after the cast because UseSpell queues the events that this phase then
        // plays.
        SetPhase(PHASE_EXECUTEEVENTS, -1);
        return;
    }
    // The hex is forced because it is chosen here and not tapped, so it need not be in ValidRange.
    ClickAndSelectCastArea(acting->hex.x, acting->hex.y, true);
}

// Turns the aim stored in Status.spellinfo into a move through the AI engine, then has the acting
// unit perform it for real on the battle's own Units. The x and y must be set before the call.
void CombatEngine::CastAimedSpell() {
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    if (!acting || !Status.spellinfo || !AIEngine) return;
    const CombatMoveClass move = AIEngine->Skill(*Status.spellinfo, Status.spellinfo->x, Status.spellinfo->y);
    // Without a map engine or a save the cast is worked out at normal difficulty.
    const SaveDataClass* save = GameEngine::Ptr_MapEngine ? GameEngine::Ptr_MapEngine->SaveData.get() : nullptr;
    acting->UseSpell(save ? save->difficulty : SaveDataClassDifficulty::normal, false, Units, move, 1.0f, acting->Ref_PartyPtr);
}

// Old target marks and flashing hexes are cleared before the new range is lit, since stopping them
// afterwards would put out the new highlight too. ValidRange stays behind for
// ClickAndSelectCastArea to test taps against.
void CombatEngine::HighlightSpellEffectRange(const CombatUnitClass& Ptr_U, const SpellInfoClass& info) {
    HighLightValidTargets(nullptr, false);
    if (Grid == nullptr) return;
    Grid->StopAllFlashingHexes();
    HideAllButtons();
    HideAllPopups();
    ShowSpellName(info);
    if (Grid->IsValidHex(Ptr_U.hex.x, Ptr_U.hex.y)) {
        const platform::Vector2 pos = Grid->GetPosForHex(Ptr_U.hex);
        CenterViewOnPos(pos);
        Grid->SetHexLensePos(pos);
        Grid->SetHexLenseOrder(Grid->GetDrawOrderForHex(Ptr_U.hex));
    }
    // The range is seen from the unit that acts, which is the one handed over on every path.
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    const CombatUnitClass& caster = acting ? *acting : Ptr_U;
    ValidRange = GetValidHexesForSpell(caster, info, Ptr_U.hex.x, Ptr_U.hex.y, info.range, true);
    Grid->HighlightHexes(ValidRange, CombatGridClass::FLASH_RANGE);
}

// A tap outside ValidRange changes nothing, so the player can simply tap again.
void CombatEngine::ClickAndSelectCastArea(int hx, int hy, bool forcevalidhex) {
    if (!forcevalidhex && !IsValidHexInList(hx, hy, ValidRange)) return;
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    if (!acting || !Status.spellinfo) return;
    if (Sound != nullptr) Sound->Play(SOUND_CLICK);
    HideAllButtons();
    // The aim is written into the shared spell info, where HighlightSpellEffectArea and
    // CastAimedSpell later read it.
    Status.spellinfo->x = hx;
    Status.spellinfo->y = hy;
    CombatEventHandler->SelectSpellAreaHex(acting, Status.spellinfo);
    // The confirm phase is queued behind the hex selection instead of being set directly, so it
    // starts only once the events before it have played.
    QueueEvent(CombatEventDefs::TYPE_SETPHASE)->intvars.push_back(PHASE_CONFIRMCASTAREA);
    SetPhase(PHASE_EXECUTEEVENTS, -1);
}

// The area is measured from the aimed hex, while the range was measured from the caster's. The
// hexes stay in ValidArea.
void CombatEngine::HighlightSpellEffectArea(const SpellInfoClass& info) {
    ShowSpellName(info);
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    if (Grid == nullptr || !acting) return;
    ValidArea = GetValidHexesForSpell(*acting, info, info.x, info.y, info.area, false);
    Grid->HighlightHexes(ValidArea, CombatGridClass::FLASH_AREA);
    if (Grid->IsValidHex(info.x, info.y)) CenterViewOnPos(Grid->GetPosForHex(Coords(info.x, info.y)));
}

void CombatEngine::ShowSpellName(const SpellInfoClass& info) {
    if (Ptr_SpellNamePopup == nullptr) return;
    Ptr_SpellNamePopup->setActive(true);
    const SkillLUTClass::SkillInfo* row = RowOf(info);
    if (auto* popup = Ptr_SpellNamePopup->get<NamePopupClass>(); popup && row) popup->ChangeName(row->name);
}
