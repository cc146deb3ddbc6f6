// The three unit lists of a battle: the field, the bench used during set-up, and the graveyard.
#include <algorithm>
#include <string>

#include "battlefield/UnitGFXClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Log.h"

// Buries a unit by pointer rather than by index, so a repeated entry in Units goes as well. Later
// entries move down, and an index held elsewhere may then name another unit.
void CombatEngine::BuryUnit(const std::shared_ptr<CombatUnitClass>& u) {
    if (!u) return;
    const std::shared_ptr<CombatUnitClass> keep = u;  // u may be an element of Units
    const UnitClass* body = keep->Ptr_ShapeShift.get();
    platform::Log::line("Removed Unit " + (body ? body->name : std::string()) + " to Graveyard");
    // Off the grid, the unit no longer matches a battlefield cell when units are searched by hex.
    keep->hex = Coords{-1, -1, 0};
    keep->SetVisibility(false);
    // A summoned body has nothing to come back to.
    if (!body || body->EffectStrength(EffectsClass::TYPE_SUMMON) <= 0) Graveyard.push_back(keep);
    Units.erase(std::remove(Units.begin(), Units.end(), keep), Units.end());
    PrintUnitList();
}

void CombatEngine::DeleteBattleUnit(UnitList& unitlist, int index) {
    if (index < 0 || index >= static_cast<int>(unitlist.size())) return;
    const auto it = unitlist.begin() + index;
    // Delete runs while the list still owns the unit, so the object cannot vanish during the call.
    if (*it) (*it)->Delete();
    unitlist.erase(it);
}

std::shared_ptr<CombatUnitClass> CombatEngine::GetCurrentMovingUnit() const {
    // An index outside the list means that no unit is moving, so callers must be ready for null.
    if (Status.Unit < 0 || Status.Unit >= static_cast<int>(Units.size())) return nullptr;
    return Units[static_cast<std::size_t>(Status.Unit)];
}

int CombatEngine::FindUnitByName(const std::string& name) const {
    for (std::size_t i = 0; i < Units.size(); ++i) {
        // With duplicate names the lowest index wins. The name is read from the body worn now; a
        // borrowed body from MakeBorrowedBody carries its target's name, so a shape-changed unit
        // is still found.
        if (Units[i]->Ptr_ShapeShift && Units[i]->Ptr_ShapeShift->name == name) return static_cast<int>(i);
    }
    return -1;
}

void CombatEngine::RefreshAllUnitBars() {
    for (const auto& u : Units) {
        if (UnitGFXClass* gfx = u->Ref_UnitGFX.get(); gfx && u->Ptr_ShapeShift) gfx->UpdateBars(*u->Ptr_ShapeShift);
    }
}

void CombatEngine::PrintUnitList() const {
    const auto print = [](const UnitList& list, const char* label) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string name = list[i]->Ptr_ShapeShift ? list[i]->Ptr_ShapeShift->name : std::string();
            platform::Log::line(std::string(label) + "[" + std::to_string(i) + "] = " + name);
        }
        platform::Log::line(std::string("Total ") + label + " = " + std::to_string(list.size()));
    };
    print(Benchwarmers, "Benchwarmers");
    print(Units, "Units");
    print(Graveyard, "Graveyard");
}
