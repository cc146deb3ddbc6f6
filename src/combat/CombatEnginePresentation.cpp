// The controller's operations that the presentation scripts and their player call: the view,
// taking a unit off the field, and the highlights of moves, targets and spells.
#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"

void CombatEngine::CenterViewOnPos(platform::Vector2 pos) {
    if (Grid != nullptr) Grid->CenterPosOnLoc(pos);
}

void CombatEngine::DeleteUnit(const std::shared_ptr<CombatUnitClass>& u) {
    if (!u) return;
    u->hex = Coords(-1, -1);
    u->SetVisibility(false);
    u->SetDetailsVisibilty(false);
    Units.erase(std::remove(Units.begin(), Units.end(), u), Units.end());
    PrintUnitList();
}

void CombatEngine::SetValidCrossingHexes(const CombatUnitClass& Ptr_U) {
    if (Grid == nullptr || !Ptr_U.Ptr_ShapeShift) return;
    ValidMoves = Grid->FindHexesForRange(Ptr_U.hex.x, Ptr_U.hex.y, Ptr_U.Ptr_ShapeShift->GetMovementRange(), false,
                                         true, Ptr_U.alignment, false, true, false);
}

void CombatEngine::HighLightMovementArea(const CombatUnitClass& Ptr_U) {
    if (Grid == nullptr || !Ptr_U.Ptr_ShapeShift) return;
    ValidMoves = Grid->FindHexesForRange(Ptr_U.hex.x, Ptr_U.hex.y, Ptr_U.Ptr_ShapeShift->GetMovementRange(), true,
                                         true, Ptr_U.alignment, true, true, true);
    Grid->HighlightHexes(ValidMoves, CombatGridClass::FLASH_ALLYTURN);
    Grid->SetHexToFlash(Ptr_U.hex.x, Ptr_U.hex.y, CombatGridClass::FLASH_ALLYTURN);
}

// Clears the target marks. Finding and marking the targets comes with the targeting rules.
void CombatEngine::HighLightValidTargets(const CombatUnitClass* /*Ptr_U*/, bool /*showtargets*/) {
    if (Grid != nullptr) Grid->StopHexFlashingOfType(CombatGridClass::FLASH_TARGET);
    for (const auto& u : Units) {
        if (UnitGFXClass* gfx = u ? u->Ref_UnitGFX.get() : nullptr) {
            gfx->SetSwordsBlink(false);
            gfx->HideChanceToHit();
        }
    }
}

// Aiming a spell comes with spell targeting; until then the aim shows no range or area.
void CombatEngine::HighlightSpellEffectRange(const CombatUnitClass& /*Ptr_U*/, const SpellInfoClass& /*info*/) {
    ValidRange.clear();
}

void CombatEngine::HighlightSpellEffectArea(const SpellInfoClass& /*info*/) { ValidArea.clear(); }

// The unit window's level-up page is not in the battle yet: the battle goes on as if it had been
// closed at once.
void CombatEngine::OpenUnitLevelupWindow(int /*unit*/) { SetPhase(PHASE_CHECKFORLEVELUP, -1); }
