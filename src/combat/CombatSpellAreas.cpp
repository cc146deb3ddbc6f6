// Where a cast may be aimed and which hexes it reaches, by the targets rule of its skill row.
#include <algorithm>

#include "battlefield/CombatGridClass.h"
#include "combat/CombatEngine.h"
#include "combat/CombatUnitClass.h"
#include "model/SpellInfoClass.h"
#include "model/SkillRowOf.h"
#include "tables/SkillLUTClass.h"

using S = SkillLUTClass;

// CheckHexForUnit gives -1 for a hex without a unit. Without a grid no hex is available.
bool CombatEngine::IsHexIsAvailable(int x, int y) const {
    return Grid != nullptr && Grid->CanPutUnitOnHex(x, y) && CheckHexForUnit(x, y) == -1;
}

// Works in two stages: the targets rule picks candidate hexes, then each is kept or dropped by who
// stands on it. With isrange set, the line and around-hex rules keep the plain range and units of
// both sides pass, which gives the hexes for aiming; without it the result is what the cast
// reaches. A cast without a spell uses the row of type 0.
std::vector<Coords> CombatEngine::GetValidHexesForSpell(const CombatUnitClass& Ptr_Caster,
                                                        const SpellInfoClass& spellinfo, int centerx, int centery,
                                                        int range, bool isrange) const {
    std::vector<Coords> result;
    if (Grid == nullptr) return result;
    const S::SkillInfo& row = SkillRowOf(spellinfo.spell ? spellinfo.spell->type : 0);
    const int T = row.targets;
    const Coords& own = Ptr_Caster.hex;

    std::vector<Coords> candidates =
        Grid->FindHexesForRange(centerx, centery, range, false, false, PartyAlignment::none, false, false, false);
    if (row.ignorecaster) {
        std::erase_if(candidates, [&](const Coords& c) { return c.SameCell(own); });
    }

    // Replaces the range search with a scan of the whole grid for the caster's side, so the centre
    // and range have no influence.
    if (T == S::TARGETS_ALLIES_IGNORE_RANGE) {
        candidates.clear();
        for (int y = 0; y < Grid->Height; ++y) {
            for (int x = 0; x < Grid->Width; ++x) {
                const CombatUnitClass* u = UnitOnHex(x, y);
                if (u && u->alignment == Ptr_Caster.alignment) candidates.push_back(Coords(x, y, 0));
            }
        }
    }
    if (T == S::TARGETS_ENEMIES_IN_LINE && !isrange) {
        candidates.clear();
        for (const Coords& c : Grid->GetHexLine(own, Coords(centerx, centery))) {
            if (!c.SameCell(own)) candidates.push_back(Coords(c.x, c.y, 0));
        }
    }
    if (T == S::TARGETS_ENEMIES_AROUND_HEX && !isrange) {
        candidates.clear();
        if (Grid->IsValidHex(centerx, centery)) {
            // Off-grid neighbours read (-1, -1) and are not part of the battlefield.
            for (const Coords& n : Grid->HexAt(centerx, centery).AdjHexes) {
                if (Grid->IsValidHex(n.x, n.y)) candidates.push_back(Coords(n.x, n.y, 0));
            }
        }
    }
    // Replaces all earlier candidates, so the caster's hex is present even if ignorecaster removed
    // it above.
    if (T == S::TARGETS_SELF) {
        candidates = {Coords(own.x, own.y, 0)};
    }

    // Which occupied hexes pass. For enemies in range with isrange off, others is true and ownside
    // false: a hex with an enemy stays and one with an ally is dropped.
    const bool others = isrange || T == S::TARGETS_ALL_IN_RANGE || T == S::TARGETS_ENEMIES_IN_RANGE ||
                        T == S::TARGETS_ENEMIES_IGNORE_RANGE || T == S::TARGETS_ENEMIES_IN_LINE ||
                        T == S::TARGETS_ENEMIES_AROUND_HEX;
    const bool ownside = isrange || T == S::TARGETS_ALL_IN_RANGE || T == S::TARGETS_ALLIES_IN_RANGE ||
                         T == S::TARGETS_ALLIES_IGNORE_RANGE || T == S::TARGETS_SELF;

    // Here occupied hexes are refused whichever side holds them, so the side filter below is
    // skipped.
    if (T == S::TARGETS_EMPTY_BATTLE_HEX) {
        for (const Coords& c : candidates) {
            if (IsHexIsAvailable(c.x, c.y)) result.push_back(c);
        }
        return result;
    }
    for (const Coords& c : candidates) {
        const CombatUnitClass* u = UnitOnHex(c.x, c.y);
        // An empty hex passes under every rule that gets this far.
        bool counts = !u || (u->alignment == Ptr_Caster.alignment ? ownside : others);
        if (counts) result.push_back(c);
    }
    return result;
}
