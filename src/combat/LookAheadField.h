#pragma once
// The field one AI decision looks ahead on: a copy of every unit, made once per decision. Each
// candidate is carried out on it; first the units it can change are marked, and afterwards only
// those are put back as new copies, and the units it added (a summon) are dropped. The other
// copies it only reads: where they stand, their sides, stances and figures. A unit gets its body
// copied when a candidate first marks it; a unit changed without a mark would stay changed for
// the next candidate, or lack the body the candidate reaches for.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/Coords.h"
#include "model/PartyAlignment.h"

class CombatUnitClass;
class UnitClass;

class LookAheadField {
public:
    using UnitList = std::vector<std::shared_ptr<CombatUnitClass>>;

    // Stands a copy of every unit of field in, which must outlive the look-ahead and not change
    // during it; oneblock as for GetCopyOfUnit.
    void Begin(const UnitList& field, bool oneblock);
    void End();
    bool Active() const { return field_ != nullptr; }
    UnitList& Units() { return copies_; }
    const UnitList& Units() const { return copies_; }

    // How many copies were made; units a candidate adds come after them.
    std::size_t Made() const { return made_.size(); }
    // The candidate about to be carried out may change the copy at index i; a copy without its
    // body gets it now.
    void Touch(std::size_t i);
    bool Touched(std::size_t i) const { return i < touched_.size() && touched_[i]; }
    // Every marked copy back as a new copy of its unit; added units dropped; marks cleared.
    void Restore();

    // The strength of the copy at index i as it was made, worked out once on a copy of its own.
    int StrengthAsMade(std::size_t i);
    // No copy was added and none of the marked ones stands elsewhere or changed side: where units
    // stand is as the copies were made.
    bool StandsAsMade() const;

private:
    void CopyAgain(std::size_t i);

    // A copy as it was made: the unit and its own body once it has one (a cast may lend it
    // another), and where it stood.
    class Original {
    public:
        std::shared_ptr<CombatUnitClass> unit;
        std::shared_ptr<UnitClass> body;
        Coords hex;
        PartyAlignment side = PartyAlignment::none;
        std::optional<int> strength;
    };
    const UnitList* field_ = nullptr;
    bool oneblock_ = true;
    UnitList copies_;
    std::vector<Original> made_;
    std::vector<bool> touched_;
    std::vector<std::size_t> marks_;
};
