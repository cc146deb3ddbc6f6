#pragma once
// The combat AI: picks the move of a unit the player does not steer and carries a move out. One
// per battle controller, made at its initialisation.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/CombatMoveClass.h"
#include "combat/LookAheadField.h"
#include "model/Coords.h"
#include "model/PartyAlignment.h"

class CombatEngine;
class CombatUnitClass;
class SpellInfoClass;

class CombatAIClass {
public:
    using UnitList = std::vector<std::shared_ptr<CombatUnitClass>>;

    // An enemy of the deciding unit that a path reaches, and that path: the first hex after the
    // unit's own first, the enemy's hex last.
    class AIUnitTargets {
    public:
        std::shared_ptr<CombatUnitClass> Target;
        std::vector<Coords> path;
    };

    // Shortcuts of a decision. Each gives the very lists, scores, picks and draws of the plain
    // look-ahead; they are turned off only to check that against it.
    class Shortcuts {
    public:
        // The field as it stands is judged once per decision, not once per candidate; a defend
        // and a move need no simulated strength, their ratings being fixed.
        bool fieldonce = true;
        // A copy's skill records in one allocation.
        bool oneblock = true;
        // The figures of all units at once, each pair of foes judged once.
        bool figuresonce = true;
        // With fieldonce, a move is looked ahead with bodiless stand-ins for all but the mover.
        bool standins = true;
        // One scratch field per decision: a candidate is carried out on it and only the units it
        // can change are put back afterwards; the strengths and places of the others are known.
        bool scratch = true;
    };

    CombatEngine* Ptr_CombatEngine = nullptr;
    Shortcuts shortcuts;
    // The candidates of the last decision, best first.
    std::vector<CombatMoveClass> MoveList;
    std::vector<AIUnitTargets> UnitTargets;
    // The field a decision's candidates are carried out on, with the scratch shortcut.
    mutable LookAheadField lookahead;

    void Init(CombatEngine* Ptr_CE) { Ptr_CombatEngine = Ptr_CE; }

    // The move the unit at unitindex of the controller's Units should make; never empty.
    CombatMoveClass GetBestMove(int unitindex, const std::shared_ptr<CombatUnitClass>& Ptr_Unit);
    // Carries the move out: for real on the battle, or on copies when simulating. What the move
    // learns (ally struck, distance, scores) is written back into it.
    void ExecuteMove(bool simulation, CombatMoveClass& move, int unitindex);
    // The move of the unit at unitindex of L carried out on L; false when L has no such unit.
    bool CarryOut(bool simulation, CombatMoveClass& move, UnitList& L, int unitindex);

    // --- looking ahead on the scratch field (CombatAILookAhead.cpp) ---
    // Marks on the scratch field every copy the candidate can change: the mover, and each unit
    // its attack, shot, spell or item reaches. An attacker first stands on the hex it strikes
    // from, as the attack itself has it.
    void TouchWhatItCanChange(const CombatMoveClass& move, int unitindex);
    // The candidate carried out on the scratch field and scored; the field is then put back.
    void LookAhead(CombatMoveClass& move, int unitindex);
    // A cast move aimed at (x, y), with its own copy of the cast; info is left as it was.
    CombatMoveClass Skill(const SpellInfoClass& info, int x, int y) const;

    // --- candidates (CombatAICandidates.cpp) ---
    static CombatMoveClass Defend();
    static CombatMoveClass Move(int x, int y);
    static CombatMoveClass Attack(int x, int y, int targetx, int targety);
    // One log line per listed candidate, useless ones left out.
    void PrintList(const std::vector<CombatMoveClass>& Ptr_ML, const CombatUnitClass& Ptr_Unit) const;
    static bool CheckUnit(const CombatUnitClass* ptr_unit, PartyAlignment alignment, bool matchalign);

    // --- the unit figures (CombatAIFigures.cpp): what one unit deals and takes, on average,
    // against every unit of another side in the list, in percent of health ---
    static void GetPhysicalDefense(CombatUnitClass& Ptr_Unit, const UnitList& UnitList);
    static void GetMagicalDefense(const std::shared_ptr<CombatUnitClass>& Ptr_Unit, const UnitList& UnitList);
    static void GetPhysicalDamage(CombatUnitClass& Ptr_Unit, const UnitList& UnitList);
    static void GetMagicalDamage(const std::shared_ptr<CombatUnitClass>& Ptr_Unit, const UnitList& UnitList);
    // The four figures of every unit of the list, against the list.
    static void GetAllFigures(const UnitList& units);

    // --- judging an outcome against the field (CombatAIStrength.cpp) ---
    // The side's share of average strength after, relative to the field now; 1000 = unchanged.
    int AssessBattleFieldStrength(PartyAlignment alignment, const UnitList& SimUnits, bool hitsally) const;
    // Higher the closer the unit stands to the others, enemies weighing four times allies.
    static int RateUnitLocationOnBattlefield(const CombatUnitClass& unit, const UnitList& Battlefield);
    // The side's summed location ratings after, relative to the field now; 10000 = unchanged.
    int AssessBattleFieldPositions(PartyAlignment alignment, const UnitList& SimUnits) const;
    // Scores a candidate carried out on copies: rating, positioning and their adjustments.
    void ScoreSimulatedMove(CombatMoveClass& move, const UnitList& copies, int unitindex) const;

    // Picks the move for the unit and carries it out on the field.
    void AutoMoveUnit(int unitindex, const std::shared_ptr<CombatUnitClass>& Ptr_Unit);

    // --- a decision's stages (CombatAIBestMove.cpp) ---
    // The unit's paths to its enemies and every unit's figures.
    void JudgeField(const CombatUnitClass& unit);
    // Rates every candidate that is not useless, carried out on copies of the field.
    void SimulateCandidates(int unitindex, const CombatUnitClass& unit);
    // Defend, every move, every attack from the unit's hex and from each hex it reaches, then every
    // usable spell and item at each aim point worth it.
    void ListCandidates(const std::shared_ptr<CombatUnitClass>& Ptr_Unit);

    // --- ranking a decision's MoveList (CombatAIRanking.cpp) ---
    // Of the casts that fill a hex (raise, summon, revive) only the strongest, nearest is kept;
    // hex is the deciding unit's.
    void MarkUselessFills(Coords hex);
    // The fixed adjustments of simulated ratings: summons by how many the unit has, a raging
    // unit's casts, attacks by their distance.
    void AdjustRatings(const CombatUnitClass& unit);
    // Rating, then positioning, highest first; ties keep their listing order.
    void SortMoves();
    // The index of the chosen candidate of the sorted list; may draw from the shared random source.
    int PickFromList() const;

    // Whether a cast over these hexes could do any good (CombatAIUseful.cpp).
    bool SkillIsUseful(const std::vector<Coords>& areahexes, const SpellInfoClass& r, int skillcatagory,
                       const CombatUnitClass& Ptr_Unit) const;

private:
    // The field as it stands, for the side deciding: what every candidate is held against.
    class FieldNow {
    public:
        bool deciding = false;
        PartyAlignment side = PartyAlignment::none;
        bool strengthknown = false;
        bool locationsknown = false;
        std::int64_t own = 0;
        std::int64_t other = 0;
        std::int64_t locations = 0;
        // The side's locations on the scratch field as its copies were made.
        bool copieslocationsknown = false;
        std::int64_t copieslocations = 0;
        // The engine's ValidMoves are the scratch mover's, as every simulated move leaves them.
        bool crossingknown = false;
    };
    mutable FieldNow fieldnow;

    // The scratch field when SimUnits is its list, else null.
    LookAheadField* OnLookAhead(const UnitList& SimUnits) const;

    void ListCasts(const CombatUnitClass& unit, const SpellInfoClass& cast, int movetype);
};
