// A unit's own turn actions besides attacks and spells: walking to a hex and defending.
#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"

namespace {

using Defs = CombatEventDefs;

// The event is returned after it has been queued, and callers then fill in its fields through the
// shared pointer. The engine must have an event handler, which the callers below check first.
std::shared_ptr<CombatEventClass> Queue(CombatEngine& engine, int type) {
    auto e = std::make_shared<CombatEventClass>();
    e->type = type;
    engine.CombatEventHandler->AddEvent(e);
    return e;
}

std::shared_ptr<CombatEventClass> QueueForUnit(CombatEngine& engine, int type, std::shared_ptr<CombatUnitClass> u,
                                               bool flag) {
    auto e = Queue(engine, type);
    e->units.push_back(std::move(u));
    e->truefalse = flag;
    return e;
}

constexpr int EFFECT_DEFEND = 9;
constexpr float DEFEND_TIME = 0.5f;

}  // namespace

// The crossing hexes depend on who is walking, so they are set for this unit before the path
// search. WalkToHex does not set them, so code that calls it directly must have done so.
void CombatUnitClass::MoveToHex(bool simulation, Coords newhex, float speedmod, CombatEngine& Ptr_CombatEngine) {
    Ptr_CombatEngine.SetValidCrossingHexes(*this);
    WalkToHex(simulation, newhex, speedmod, Ptr_CombatEngine);
}

void CombatUnitClass::WalkToHex(bool simulation, Coords newhex, float speedmod, CombatEngine& engine) {
    // A negative result from FindPath leaves the unit where it is, with nothing queued, in a
    // simulation as well.
    if (!engine.Pathfind ||
        engine.Pathfind->FindPath(hex.x, hex.y, newhex.x, newhex.y, false, true, false, engine) < 0)
        return;
    // A simulated walk jumps straight to the goal and needs neither grid nor event handler.
    if (simulation) {
        hex = newhex;
        return;
    }
    if (!engine.CombatEventHandler || engine.Grid == nullptr) return;
    auto self = shared_from_this();
    // The events form a bracket: lens, details and target highlights go off before the steps, and
    // details and highlights come back after them. Moving either half past AddPathToEvents would
    // show them during the walk.
    Queue(engine, Defs::TYPE_SETHEXLENSEVISIBILITY)->truefalse = false;
    QueueForUnit(engine, Defs::TYPE_SETUNITDETAILSVISIBILITY, self, false);
    QueueForUnit(engine, Defs::TYPE_HIGHLIGHTVALIDTARGETS, self, false);
    // The walk itself moves the unit: each step stands it on its hex as it plays.
    engine.Pathfind->AddPathToEvents(self, *engine.CombatEventHandler, speedmod);
    Queue(engine, Defs::TYPE_CENTERVIEWONPOS)->positions.push_back(engine.Grid->GetPosForHex(newhex));
    Queue(engine, Defs::TYPE_STOPALLFLASHINGHEXES);
    QueueForUnit(engine, Defs::TYPE_HIGHLIGHTVALIDTARGETS, self, true);
    QueueForUnit(engine, Defs::TYPE_SETUNITDETAILSVISIBILITY, self, true);
    Queue(engine, 0)->WarpHexLense(engine.Grid->GetPosForHex(newhex), engine.Grid->GetDrawOrderForHex(newhex));
}

// A simulated defence leaves the unit unchanged: the return comes before the stance is set.
void CombatUnitClass::Defend(bool simulation, float /*speedmod*/, CombatEngine& Ptr_CombatEngine) {
    if (simulation) return;
    CombatEngine& engine = Ptr_CombatEngine;
    // The stance counts until the phase machine clears it at this unit's next turn.
    isdefending = true;
    // The stance is already set here, so it counts even when there is nothing to show it on.
    if (!engine.CombatEventHandler || engine.Grid == nullptr) return;
    auto self = shared_from_this();
    Queue(engine, Defs::TYPE_SETHEXLENSEVISIBILITY)->truefalse = false;
    Queue(engine, Defs::TYPE_STOPALLFLASHINGHEXES);
    QueueForUnit(engine, Defs::TYPE_HIGHLIGHTVALIDTARGETS, self, false);
    Queue(engine, Defs::TYPE_CENTERVIEWONPOS)->positions.push_back(engine.Grid->GetPosForHex(hex));
    auto anim = Queue(engine, Defs::TYPE_HEXANIMATION);
    anim->intvars.push_back(EFFECT_DEFEND);
    anim->time = DEFEND_TIME;
    anim->hexes.emplace_back(self);
    // The wait equals the animation's own time, 0.5, so what follows in the queue starts after the
    // effect has played.
    Queue(engine, 0)->Wait(DEFEND_TIME);
}
