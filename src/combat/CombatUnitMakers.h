#pragma once
// Bodies and units that casts make in battle: the borrowed body of a shape change, a summoned or
// raised unit on the cast's target hex, and a fallen unit brought back there. They belong to no
// party and are never saved.
#include <memory>

#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"

class SpellInfoClass;
class UnitClass;

// Item level of a body made at a cast's strength: 1 up to 139, then one per 140, at most 5.
int SummonItemLevel(int strength);

// The "Wolf" body a shape change lends target: named after it, equipped and levelled by the
// cast's amount, with half of each of target's own skills, its effects, and health standing
// on the energy target had before paying magic.
std::shared_ptr<UnitClass> MakeBorrowedBody(const UnitClass& target, int amount, int magic);

// A SUMMON or REANIMATE cast made on an empty hex of its area: the new unit stands on the cast's
// target hex, on the caster's side, and joins list; the result names it.
CombatUnitClass::SpellResultClass MakeSummonedUnit(bool simulation, const SpellInfoClass& cast,
                                                   const CombatUnitClass& caster, CombatEngine::UnitList& list);

// A real REVIVE on an empty hex: the fallen unit the cast names comes back from the graveyard
// onto the cast's target hex. A cast that names no unit of the graveyard brings back nothing.
bool ReviveNamedUnit(const SpellInfoClass& cast, int ring, const std::shared_ptr<CombatUnitClass>& caster,
                     CombatUnitClass::SpellResultClass& result);
