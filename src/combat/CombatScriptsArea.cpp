// The scripts of walks, aiming and of actions on several units at once: heals, area hits with
// their deaths, shape changes and chains of blasts.
#include <string>

#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "model/EffectsClass.h"
#include "model/SpellInfoClass.h"
#include "model/UsefulFunctions.h"

namespace {

using Defs = CombatEventDefs;
using Action = UnitGFXClass::Action;

// Lets a script put a unit into the idle pose without turning it. A unit with no graphics object
// gives the invalid direction.
UnitGFXClass::Direction FacingOf(const CombatUnitClass& u) {
    const UnitGFXClass* g = u.Ref_UnitGFX.get();
    return g ? g->GetDirection() : UnitGFXClass::Direction::invalid;
}

}  // namespace

// Hides the hex lens, the target highlights and the unit's details, queues the walk, then centres
// the view and switches highlights and details on again. The closing steps are queued even when no
// path is found, so the display is restored either way.
void CombatEventSystem::MoveUnitToHex(const UnitPtr& unit, Coords hex, float speedmod) {
    CombatEngine& engine = *Ptr_CombatEngine;
    Queue(Defs::TYPE_SETHEXLENSEVISIBILITY)->truefalse = false;
    QueueUnitSwitch(Defs::TYPE_HIGHLIGHTVALIDTARGETS, unit, false);
    QueueUnitSwitch(Defs::TYPE_SETUNITDETAILSVISIBILITY, unit, false);
    // This and the search below run at once, while the script is being built; only the resulting
    // steps wait in the queue.
    engine.SetValidCrossingHexes(*unit);
    // A failed search keeps the previous path: walking it would take the unit elsewhere.
    if (engine.Pathfind->FindPath(unit->hex.x, unit->hex.y, hex.x, hex.y, false, true, false, engine) > 0) {
        engine.Pathfind->AddPathToEvents(unit, *this, speedmod);
    }
    Queue(Defs::TYPE_CENTERVIEWONPOS)->positions.push_back(Ptr_CombatGrid->GetPosForHex(hex));
    Queue(Defs::TYPE_STOPALLFLASHINGHEXES);
    QueueUnitSwitch(Defs::TYPE_HIGHLIGHTVALIDTARGETS, unit, true);
    QueueUnitSwitch(Defs::TYPE_SETUNITDETAILSVISIBILITY, unit, true);
}

void CombatEventSystem::QueueUnitSwitch(int type, const UnitPtr& unit, bool on) {
    EventPtr e = Queue(type);
    e->units.push_back(unit);
    e->truefalse = on;
}

// The aimed hex is read from the cast, so its x and y must be set beforehand. Old flashes are
// stopped before the caster's hex and the spell's area are marked; in the other order the stop
// would clear the new marks as well.
void CombatEventSystem::SelectSpellAreaHex(const UnitPtr& Ptr_U, const std::shared_ptr<SpellInfoClass>& info) {
    const CombatGridClass& grid = *Ptr_CombatGrid;
    const Coords aim(info->x, info->y);
    Queue(0)->MoveHexLense(grid.GetPosForHex(aim), CombatGridClass::FIXED_GRID_POSITION, grid.GetDrawOrderForHex(aim),
                           30.0f);
    Queue(Defs::TYPE_STOPALLFLASHINGHEXES);
    Queue(0)->FlashOneHex(Ptr_U->hex.x, Ptr_U->hex.y, CombatGridClass::FLASH_ALLYTURN);
    Queue(Defs::TYPE_TARGETAREAWITHSPELL)->spellinfo = info;
}

// With no units nothing is queued. Otherwise each unit idles in its present facing, then the bars
// are refreshed and the amounts float.
void CombatEventSystem::HealMultiple(const UnitList& unitlist, const std::vector<int>& heallist, float /*speedmod*/,
                                     platform::Color32 TextColor) {
    if (unitlist.empty()) return;
    for (const auto& u : unitlist) Queue(0)->SetSpriteAnimation(u, Action::idle, FacingOf(*u));
    Queue(Defs::TYPE_REFRESHUNITBARS)->units = unitlist;
    QueueAmounts(unitlist, heallist, TextColor);
}

// Units and amounts are matched by index, and a unit beyond the end of amounts counts as 0: three
// units with {5, 8} give the third a text made from 0. All the texts go into one step, so they
// float together.
void CombatEventSystem::QueueAmounts(const UnitList& units, const std::vector<int>& amounts,
                                     platform::Color32 TextColor) {
    std::vector<EventHex> hexes;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < units.size(); ++i) {
        hexes.emplace_back(units[i]);
        texts.push_back(std::to_string(UsefulFunctions::ToMiniStat(i < amounts.size() ? amounts[i] : 0)));
    }
    Queue(0)->FloatHexTextMultiple(std::move(hexes), std::move(texts), 0.2f, ByteColor(TextColor));
}

// The group form of TakeHitSingle. It reads IsDisabled and needsshapeshiftanim while building, so
// the damage must already have been applied to the units. Damage is matched to units by index.
void CombatEventSystem::TakeHitMultiple(int damagetype, const UnitList& unitlist, const std::vector<int>& damagelist,
                                        float speedmod, platform::Color32 TextColor, Direction d) {
    if (unitlist.empty()) return;
    std::vector<EventHex> absorbing;
    for (const auto& u : unitlist) {
        if (Absorbs(*u, damagetype)) {
            // Queued for the first absorbing unit only, so a group plays the sound once.
            if (absorbing.empty()) QueueSound(1);
            absorbing.emplace_back(u);
        }
        Queue(0)->SetSpriteAnimation(u, Action::idle, FacingOf(*u));
    }
    EventPtr absorb = Queue(Defs::TYPE_HEXANIMATION);
    absorb->intvars.push_back(damagetype == EffectsClass::DAMAGE_PHYSICAL ? 27 : 28);
    absorb->time = 0.5f;
    absorb->positions.push_back({0.0f, 0.0f});
    absorb->hexes = std::move(absorbing);
    Queue(Defs::TYPE_REFRESHUNITBARS)->units = unitlist;
    QueueAmounts(unitlist, damagelist, TextColor);

    UnitList hurt;
    UnitList dead;
    UnitList changing;
    // The lists overlap on purpose of the order below: a unit struck for 12 and disabled by it is
    // in both hurt and dead, so it shakes first and then falls.
    for (std::size_t i = 0; i < unitlist.size(); ++i) {
        const UnitPtr& u = unitlist[i];
        if (i < damagelist.size() && damagelist[i] > 0) hurt.push_back(u);
        if (u->IsDisabled()) dead.push_back(u);
        if (u->needsshapeshiftanim) changing.push_back(u);
    }
    QueueShake(hurt, 3.0f * speedmod);
    // The fallen share one sound and one fade, so they vanish together, though their poses are
    // queued one by one.
    if (!dead.empty()) {
        QueueSound(16);
        for (const auto& u : dead) QueueDeathPose(u, d);
        EventPtr fade = Queue(Defs::TYPE_FADEOUTSPRITE);
        fade->units = dead;
        fade->floatvars.push_back(Defs::TIMER_DEATH);
    }
    // Nothing ends the shape change's flash by itself: the units get their own look back after it.
    ShapeShiftAnim(changing, 51);
    // Tests the local list, because ShapeShiftAnim has already cleared the flags on the units.
    if (!changing.empty()) QueueReset();
}

// The flag is cleared while the script is built, not when it plays, so another script built in the
// meantime does not queue the same change again. An empty list returns before the sound.
void CombatEventSystem::ShapeShiftAnim(const UnitList& units, int sound) {
    if (units.empty()) return;
    for (const auto& u : units) u->needsshapeshiftanim = false;
    QueueSound(sound);
    Queue(Defs::TYPE_SHAPESHIFTANIMATION)->units = units;
}

// The values are told apart only by their place in intvars and floatvars, so this order must match
// what the player of TYPE_HEXBOMBANIM reads.
void CombatEventSystem::HexBombAnims(int anim, int startsound, float hitsoundtime, int hitsound, float delaymin,
                                     float delaymax, bool shake, const std::vector<Coords>& hexes,
                                     platform::Vector2 offset) {
    EventPtr e = Queue(Defs::TYPE_HEXBOMBANIM);
    e->intvars = {anim, startsound, hitsound};
    e->floatvars = {hitsoundtime, delaymin, delaymax};
    for (const Coords& h : hexes) e->hexes.emplace_back(h);
    e->positions.push_back(offset);
    e->truefalse = shake;
}
