/*
 * Flattens a battle into an ordered list of labelled integers, so that two moments of the same
 * fight can be compared entry by entry. The constructor walks the engine in a fixed order: battle
 * state, hexes row by row, then the three unit lists with bodies and backpacks. Difference steps
 * through two such lists together and words the first mismatch through Describe. The match is by
 * position, so the order of the Add calls matters as much as their labels. Objects are recorded by
 * address, which tells a replaced object from the same one kept.
 */
#include "FieldSnapshot.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemSlotClass.h"
#include "model/PartyClass.h"
#include "model/UnitClass.h"
#include "tables/SkillLUTClass.h"

namespace {

// Turns an address into a number that fits an entry's value. Two equal numbers mean the same
// object, not merely equal contents, so they can be compared only within one run.
std::int64_t Id(const void* p) { return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p)); }

}  // namespace

FieldSnapshot::FieldSnapshot(const CombatEngine& engine) {
    Add("phase", -1, -1, engine.Status.Phase);
    Add("phase unit", -1, -1, engine.Status.Unit);
    Add("result", -1, -1, engine.Combat_Result);
    // An engine without an event handler counts as having an empty queue.
    Add("queued events", -1, -1, engine.CombatEventHandler ? engine.CombatEventHandler->CountEvents() : 0);
    if (engine.Ptr_Units) {
        int graphics = 0;
        // A child already marked for destruction counts as gone, even while it still stands in the
        // list.
        for (const auto& c : engine.Ptr_Units->children()) graphics += c->destroyPending() ? 0 : 1;
        Add("unit graphics", -1, -1, graphics);
    }
    if (const CombatGridClass* grid = engine.Grid) {
        for (int y = 0; y < grid->Height; ++y)
            for (int x = 0; x < grid->Width; ++x) {
                const HexClass& h = grid->HexAt(x, y);
                Add("hex tile", x, y, h.hextile);
                Add("hex object", x, y, h.hexobject);
            }
    }

    // Records one body under the given label. The index -2 keeps the pointer's key apart from the
    // -1 entries; Describe prints neither, as it shows indexes from 0 up.
    const auto body = [this](std::string_view list, int i, const UnitClass* b) {
        Add(list, i, -2, Id(b));
        if (!b) return;
        Add("flags", i, -1, b->GetFlags());
        Add("level", i, -1, b->level);
        Add("experience", i, -1, b->experience);
        Add("kills", i, -1, b->kills);
        for (int s = 0; s < UnitClass::SKILL_COUNT; ++s) {
            const SkillClass* k = b->Skills[static_cast<std::size_t>(s)].get();
            // A missing skill record adds no entries. A skill gained between two snapshots
            // therefore shifts the keys after it, and Difference reports a changed make-up instead
            // of a changed value.
            if (!k) continue;
            Add("skill placed", i, s, k->placed);
            Add("skill AI", i, s, k->AI);
            Add("skill floor", i, s, k->GetFloor());
            // RefreshStats clears the speed penalty before it weighs the load again.
            if (s != SkillLUTClass::SPEED) Add("skill damage", i, s, k->GetDamage());
            Add("skill levelup", i, s, k->levelup);
            Add("skill boredom", i, s, k->GetBoredom());
            Add("skill experience", i, s, k->GetExperience());
        }
        if (b->Effects)
            for (int e = 0; e < EffectsClass::MAX_EFFECTS; ++e) {
                Add("effect strength", i, e, b->Effects->GetEffectStrength(e));
                Add("effect time", i, e, b->Effects->GetEffectTime(e));
            }
        int slot = 0;
        // Slots are numbered 0 for the head to 6 for the second charm. The number rises in the
        // second Add, so the item and its count share it.
        for (const auto& s : {b->Head, b->RHand, b->LHand, b->Body, b->Feet, b->Charm1, b->Charm2}) {
            Add("equipment", i, slot, Id(s ? s->item.get() : nullptr));
            Add("equipment number", i, slot++, s ? s->number : 0);
        }
    };
    const auto list = [&](std::string_view name, const CombatEngine::UnitList& units) {
        // The size goes in ahead of the units, so a lost unit reads as "Units was 3, now 2" before
        // any shifted entry is reached.
        Add(name, -1, -1, static_cast<std::int64_t>(units.size()));
        for (std::size_t n = 0; n < units.size(); ++n) {
            const int i = static_cast<int>(n);
            const CombatUnitClass* u = units[n].get();
            Add(name, i, -1, Id(u));
            if (!u) continue;
            Add("x", i, -1, u->hex.x);
            Add("y", i, -1, u->hex.y);
            Add("initiative", i, -1, u->initiative);
            Add("alignment", i, -1, static_cast<int>(u->alignment));
            Add("appeared", i, -1, u->hasappeared);
            Add("defending", i, -1, u->isdefending);
            Add("bonus experience", i, -1, u->bonusexperience);
            Add("summoned", i, -1, u->is_summoned);
            Add("summon count", i, -1, u->summonedunitcount);
            Add("shape change pending", i, -1, u->needsshapeshiftanim);
            Add("party", i, -1, Id(u->Ref_PartyPtr.get()));
            body("body", i, u->Ptr_ShapeShift.get());
            // A unit whose two pointers name the same body has it recorded once.
            if (u->Ptr_OriginalUnit != u->Ptr_ShapeShift) body("original", i, u->Ptr_OriginalUnit.get());
            if (const PartyClass* p = u->Ref_PartyPtr.get()) {
                int k = 0;
                for (const auto& slot : p->Backpack.itemlist) {
                    Add("backpack item", i, k, Id(slot ? slot->item.get() : nullptr));
                    Add("backpack number", i, k++, slot ? slot->number : 0);
                }
            }
        }
    };
    list("Units", engine.Units);
    list("Graveyard", engine.Graveyard);
    list("Benchwarmers", engine.Benchwarmers);
}

// An entry of "skill placed" for unit 2 and skill 5 reads "skill placed [2] #5"; negative numbers
// are left out.
std::string FieldSnapshot::Describe(const Entry& e) {
    std::string s(e.what);
    if (e.unit >= 0) s += " [" + std::to_string(e.unit) + "]";
    if (e.index >= 0) s += " #" + std::to_string(e.index);
    return s;
}

std::string FieldSnapshot::Difference(const FieldSnapshot& before, const FieldSnapshot& after) {
    const auto& a = before.entries;
    const auto& b = after.entries;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        // Keys are checked before values, since values under different keys say nothing about each
        // other.
        if (!a[i].SameKey(b[i])) return "the field's make-up changed at " + Describe(a[i]) + " / " + Describe(b[i]);
        if (a[i].value != b[i].value)
            return Describe(a[i]) + " was " + std::to_string(a[i].value) + ", now " + std::to_string(b[i].value);
    }
    // Reached when the shorter list matches the start of the longer one, for example 40 entries
    // against 42 with the first 40 alike.
    if (a.size() != b.size()) return "the field's make-up changed in length";
    return {};
}
