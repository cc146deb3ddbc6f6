// What the acting unit can strike from a hex, the marks that show it, and the hit chance each
// target shows on a player's turn.
#include "battlefield/ChanceLabels.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"

// Collects the hexes within weapon reach that hold a unit of another alignment; without a grid or
// a body the list is empty. The search distance is the range times 100 plus 100, so a range of 3
// asks the grid for 400.
std::vector<Coords> CombatEngine::GetValidTargetsForUnit(const CombatUnitClass& Ptr_U, int x, int y) const {
    std::vector<Coords> targets;
    if (Grid == nullptr || !Ptr_U.Ptr_ShapeShift) return targets;
    const UnitClass& body = *Ptr_U.Ptr_ShapeShift;
    Grid->ClearMovementCalcs();
    // Obstacles and units do not limit a weapon's reach; only the line of sight may.
    const std::vector<Coords> reach = Grid->FindHexesForRange(x, y, body.GetPhysicalAttackRange() * 100 + 100, false,
                                                              false, PartyAlignment::none, false, false, false);
    const bool needsline = body.NeedsLineOfSightForWeapon();
    for (const Coords& h : reach) {
        const CombatUnitClass* there = UnitOnHex(h.x, h.y);
        if (!there || there->alignment == Ptr_U.alignment) continue;
        // Sight is traced from (x, y), not from the unit's own hex, so the method can also answer
        // for a hex the unit has not moved to.
        if (needsline && !ThereIsLineOfSight(Coords(x, y), h, Ptr_U.alignment)) continue;
        targets.emplace_back(h.x, h.y);
    }
    return targets;
}

// Clears every old mark first, so a call with showtargets false serves purely to clean up. Such a
// call leaves ValidTargets as it was.
void CombatEngine::HighLightValidTargets(const CombatUnitClass* Ptr_U, bool showtargets) {
    if (Grid != nullptr) Grid->StopHexFlashingOfType(CombatGridClass::FLASH_TARGET);
    for (const auto& u : Units) {
        if (UnitGFXClass* gfx = u ? u->Ref_UnitGFX.get() : nullptr) {
            gfx->SetSwordsBlink(false);
            gfx->HideChanceToHit();
        }
    }
    if (!showtargets || Ptr_U == nullptr || Grid == nullptr) return;

    ValidTargets = GetValidTargetsForUnit(*Ptr_U, Ptr_U->hex.x, Ptr_U->hex.y);
    Grid->HighlightHexes(ValidTargets, CombatGridClass::FLASH_TARGET);
    const std::shared_ptr<CombatUnitClass> acting = GetCurrentMovingUnit();
    // Chances and blinking swords appear only while the player controls the acting unit; on other
    // turns the target hexes still flash.
    const bool labels = acting && IsPlayerControlled(*acting);
    for (const Coords& t : ValidTargets) {
        const std::shared_ptr<CombatUnitClass> target = GetUnitPtrInHex(t.x, t.y);
        if (!target) continue;
        // The body's statistics are brought up to date before the hit chance is worked out from
        // them.
        target->RefreshUnitStats();
        if (!labels || !Ptr_U->Ptr_ShapeShift || !target->Ptr_ShapeShift) continue;
        const UnitClass& attacker = *Ptr_U->Ptr_ShapeShift;
        const int distance = CombatUnitClass::GetDistanceBetween2Units(Ptr_U->hex, target->hex);
        // The label shows the average over the hands that can attack, in whole percent: 80 and 55
        // give 135 / 2 = 67. With no usable hand it shows 0%.
        int sum = 0;
        int hands = 0;
        for (UnitClass::Hand hand : {UnitClass::Hand::right, UnitClass::Hand::left}) {
            if (!attacker.CanAttackWithHand(hand)) continue;
            sum += CombatUnitClass::GetChanceToHit(hand, distance, CombatUnitClass::AttackBonusClass{}, attacker,
                                                   *target->Ptr_ShapeShift);
            ++hands;
        }
        if (UnitGFXClass* gfx = target->Ref_UnitGFX.get()) {
            gfx->ShowChanceToHit(std::to_string(hands > 0 ? sum / hands : 0) + "%");
            gfx->SetSwordsBlink(true);
        }
    }
    // Labels are placed once all of them have their text, and the graphics of all units are handed
    // over, not just those of the targets.
    if (!labels) return;
    std::vector<UnitGFXClass*> gfx;
    for (const auto& u : Units) {
        if (u && u->Ref_UnitGFX) gfx.push_back(u->Ref_UnitGFX.get());
    }
    PlaceChanceLabels(gfx);
}

// Looks in the list as last filled and does no new search, so ValidTargets must be refreshed after
// units move.
bool CombatEngine::IsValidTarget(int x, int y) const { return IsValidHexInList(x, y, ValidTargets); }

// Answers from ValidMoves in the same way, so that list must already belong to the unit that is to
// move.
bool CombatEngine::IsValidMove(int x, int y) const { return IsValidHexInList(x, y, ValidMoves); }

bool CombatEngine::IsThisLineFreeOfObstacles(Coords /*from*/, Coords /*to*/) const { return true; }
