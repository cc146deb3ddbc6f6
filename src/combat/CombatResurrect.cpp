// A fallen unit taken back onto the field by a revive.
#include <algorithm>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "platform/Log.h"

void CombatEngine::ResurrectUnit(const std::shared_ptr<CombatUnitClass>& u) {
    if (!u) return;
    platform::Log::line("Resurrected Unit " + (u->Ptr_ShapeShift ? u->Ptr_ShapeShift->name : std::string()));
    std::erase(Graveyard, u);
    Units.push_back(u);
    // Last in the list and without initiative: it loses every tie.
    u->initiative = 0;
    PrintUnitList();
}
