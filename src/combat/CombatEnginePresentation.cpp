// The controller's operations that the presentation scripts and their player call: the view,
// taking a unit off the field, and the movement highlight.
#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"

// Moves the view, takes units off the field and fills ValidMoves, the list of reachable hexes,
// with or without showing it on the grid.
void CombatEngine::CenterViewOnPos(platform::Vector2 pos) {
    if (Grid != nullptr) Grid->CenterPosOnLoc(pos);
}

// Pass a pointer held outside Units, because std::remove shifts the entries while still comparing
// them with u. A unit not in the list is only hidden and moved off the grid.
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

// Unlike SetValidCrossingHexes, this also flashes the result, and it replaces whatever ValidMoves
// held before.
void CombatEngine::HighLightMovementArea(const CombatUnitClass& Ptr_U) {
    if (Grid == nullptr || !Ptr_U.Ptr_ShapeShift) return;
    ValidMoves = Grid->FindHexesForRange(Ptr_U.hex.x, Ptr_U.hex.y, Ptr_U.Ptr_ShapeShift->GetMovementRange(), true,
                                         true, Ptr_U.alignment, true, true, true);
    Grid->HighlightHexes(ValidMoves, CombatGridClass::FLASH_ALLYTURN);
    Grid->SetHexToFlash(Ptr_U.hex.x, Ptr_U.hex.y, CombatGridClass::FLASH_ALLYTURN);
}
