#pragma once
// A unit in battle: the party member it stands for, the body that fights (the same unit unless a
// shape change gave it another), its side, hex, initiative and its sprite on the battlefield.
// Default-constructible: a bare unit has no body and no graphic, and every operation that shows
// it then does nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Coords.h"
#include "model/Difficulty.h"
#include "model/PartyAlignment.h"
#include "model/UnitClass.h"
#include "platform/Object.h"
#include "platform/Vec.h"

class CombatEngine;
class CombatGridClass;
class CombatMoveClass;
class PartyClass;
class SkillLUTClass;
class SpellInfoClass;
class UnitGFXClass;

// Shared as the battle lists and events hold it; its own scripts name it through shared_from_this.
class CombatUnitClass : public std::enable_shared_from_this<CombatUnitClass> {
public:
    // The outcome of one hand's attack.
    class AttackResultClass {
    public:
        bool successfull = false;
        UnitClass::Hand hand = UnitClass::Hand::right;
        bool washit = false;
        bool wascritical = false;
        bool wascountered = false;
        UnitClass::Hand counterhand = UnitClass::Hand::right;
        int damage = 0;
        bool killedunit = false;
        bool poisoned = false;
        bool leeched = false;
        int leechedskill = 0;
        int leechedamount = 0;
        int counterchance = 0;
        int dodgechance = 0;
        int criticalchance = 0;
    };

    // The combat AI's cached figures for this unit, rewritten at each AI decision.
    class AIDataClass {
    public:
        std::int32_t physicaldefense = 0;
        std::int32_t magicaldefense = 0;
        std::int32_t physicaldamage = 0;
        std::int32_t magicaldamage = 0;
        std::int32_t physicalrange = 0;
        std::int32_t magicalrange = 0;
    };

    // What a weapon skill or a trial attack adds to one hand's blow; a plain blow passes all zero.
    class AttackBonusClass {
    public:
        int bonustodamage = 0;
        int bonustocritical = 0;
        int bonustohit = 0;
        int basepenaltytohit = 0;  // percent taken off the hand's base accuracy
        bool alwayshits = false;
    };

    // The outcome of one spell on one target.
    class SpellResultClass {
    public:
        bool killedunit = false;
        int effect = 0;
        std::shared_ptr<CombatUnitClass> unit;  // empty outside battle
        int unitindex = 0;                      // outside battle: the target's place in the party
        int drained = 0;
        std::shared_ptr<UnitClass> shapeshift;  // the borrowed body of a bear shape, else empty
    };

    std::int32_t initiative = 0;
    PartyAlignment alignment = PartyAlignment::ally;
    bool hasappeared = false;
    bool isdefending = false;
    // Changed in place when the unit moves: events that show the unit where it stands read it late.
    Coords hex{-1, -1, 0};
    std::shared_ptr<UnitClass> Ptr_ShapeShift;
    std::shared_ptr<UnitClass> Ptr_OriginalUnit;
    bool needsshapeshiftanim = false;
    std::int32_t bonusexperience = 0;
    // The graphic's component; reads as gone once the graphic is destroyed.
    platform::Handle<UnitGFXClass> Ref_UnitGFX;
    std::shared_ptr<PartyClass> Ref_PartyPtr;
    bool is_summoned = false;
    std::int32_t summonedunitcount = 0;
    AIDataClass AIData;

    // A simulation copy gets no graphic; otherwise the graphic is a copy of Ptr_UnitGFXObj under
    // Ptr_Units, showing the unit's sheet with its side's colour.
    void Create(bool simulation, const std::shared_ptr<UnitClass>& Ptr_U, PartyAlignment align,
                const platform::Object* Ptr_UnitGFXObj, platform::Object* Ptr_Units,
                const std::shared_ptr<PartyClass>& ptr_p);
    platform::Handle<platform::Object> GetUnitGFXClassObject() const { return UnitGFX; }
    bool IsSimulation() const { return is_simulation; }

    // Stands the unit on (x, y) unless the grid refuses the hex.
    void SetOnHex(int x, int y, const CombatGridClass& Ptr_Grid);
    platform::Vector2 GetPos() const;
    void SetPos(platform::Vector2 pos);
    platform::Vector2 GetSpritePos() const;
    void SetSpritePos(platform::Vector2 pos);
    void SetVisibility(bool visible);
    void SetDetailsVisibilty(bool visible);
    void SetParent(platform::Object* NewP);
    void Delete();

    bool IsDisabled() const;
    void RefreshUnitStats();
    // num as a percentage of the maximum of the body's skill (at least 1, so never a division by 0).
    int GetSkillPercentBasedOnNum(int skill, int num) const;
    // How much the unit counts for its side in the AI's eyes: level, energy, stance, health, pools
    // and effects; never below 0 for a living unit, below 0 for a fallen one (CombatAIStrength.cpp).
    int GetCurrentStrength();

    // --- spells (CombatUnitSpellEffects.cpp) ---
    // What a cast does to one unit at a ring of its area. caster and target are the fighting
    // bodies; the combat units are empty outside battle. With effectunit false only the amount
    // is worked out.
    static SpellResultClass EffectWithSpell(bool effectunit, int ring, const SpellInfoClass& spellinfo,
                                            UnitClass& caster, UnitClass& target,
                                            const std::shared_ptr<CombatUnitClass>& CUCaster,
                                            const std::shared_ptr<CombatUnitClass>& CUTarget);

    // One cast of a spell, skill or item by this unit at its move's aim: pays, applies it in its
    // area, makes units on empty hexes, counts kills and, for a real cast, trains and queues what
    // shows it. A simulated cast changes only the units of the list it is given, and the caster.
    void UseSpell(SaveDataClassDifficulty difficulty, bool simulation,
                  std::vector<std::shared_ptr<CombatUnitClass>>& Ptr_UnitList, const CombatMoveClass& Ptr_Move,
                  float speedmod, const std::shared_ptr<PartyClass>& Ptr_Party);

    // --- initiative, moving, defending, shape and kills (CombatUnitRules.cpp) ---
    void AdvanceInitiative();
    void MoveToHex(bool simulation, Coords newhex, float speedmod, CombatEngine& Ptr_CombatEngine);
    // MoveToHex once the engine's ValidMoves hold this unit's crossing hexes.
    void WalkToHex(bool simulation, Coords newhex, float speedmod, CombatEngine& engine);
    void Defend(bool simulation, float speedmod, CombatEngine& Ptr_CombatEngine);
    void RevertForm();
    void GetExpBonusForKillingUnit(const CombatUnitClass& killedunit);
    int AddDefendingBonus(int defense) const { return isdefending ? defense * 125 / 100 : defense; }

    // --- chances (CombatChances.cpp); attacker and defender are fighting bodies ---
    static int GetChanceToHit(UnitClass::Hand hand, int distance, const AttackBonusClass& bonus,
                              const UnitClass& attacker, const UnitClass& defender);
    static int GetChanceToCritical(UnitClass::Hand hand, const UnitClass& attacker, const UnitClass& defender,
                                   int bonus);
    // hand is the defender's counter hand, fromhex the hex the attacker strikes from.
    int GetChanceToCounter(UnitClass::Hand hand, const CombatUnitClass& attacker, const CombatUnitClass& defender,
                           Coords fromhex) const;
    bool CanHitTarget(int range, Coords attackerhex, Coords defenderhex) const;
    // Hexes apart along the battle grid's hex line; neighbours are 1 apart.
    static int GetDistanceBetween2Units(Coords p1, Coords p2);

    using UnitList = std::vector<std::shared_ptr<CombatUnitClass>>;

    // --- weapon attacks (WeaponAttacks.cpp, MultiHitAttack.cpp) ---
    // The whole exchange against the unit of the list on targethex, struck from fromhex; true only
    // when a gun's shot also hit the shooter's own side.
    bool AttackWithWeapon(bool simulation, Coords fromhex, Coords targethex, const UnitList& Ptr_UnitList);
    // One blow. Invoked on the unit that started the exchange, also for its counters. Without
    // effectunit nothing is dealt: the estimate changes only the bodies' refreshed statistics.
    AttackResultClass AttackWithHand(bool effectunit, int simpercentfilter, bool simulation, bool cancounter,
                                     UnitClass::Hand hand, int distance, Coords fromhex, CombatUnitClass& attacker,
                                     CombatUnitClass& defender, const AttackBonusClass& bonus);
    // The same blow between bodies whose statistics are refreshed already: the AI's figures
    // refresh each body once, not once for every trial blow.
    AttackResultClass AttackWithHandRefreshed(bool effectunit, int simpercentfilter, bool simulation, bool cancounter,
                                              UnitClass::Hand hand, int distance, Coords fromhex,
                                              CombatUnitClass& attacker, CombatUnitClass& defender,
                                              const AttackBonusClass& bonus);
    // A rifle, shotgun or artillery shot at every unit its pattern reaches.
    bool AttackWithMultiHit(bool simulation, Coords fromhex, Coords targethex, const UnitList& Ptr_UnitList);
    // The gun a multi-hit shot fires from fromhex at targethex and the hexes it strikes, in order.
    class GunShotHexes {
    public:
        int gunskill = 0;
        UnitClass::Hand gunhand = UnitClass::Hand::none;
        std::vector<Coords> hexes;
    };
    GunShotHexes AimMultiHit(Coords fromhex, Coords targethex, const UnitList& Ptr_UnitList) const;
    // Whether the body's weapon attack is a rifle, shotgun or artillery shot.
    bool FiresMultiHitGun() const;
    // Every hex the weapon attack from fromhex at targethex strikes: the target's own, or all that
    // a gun's shot reaches.
    std::vector<Coords> HexesAttackStrikes(Coords fromhex, Coords targethex, const UnitList& Ptr_UnitList) const;
    void AttackSetup(Coords fromhex, const std::shared_ptr<CombatUnitClass>& Ptr_Target);

    // --- training by fighting (CombatTraining.cpp): the party member behind unit learns ---
    static void TrainWeapon(bool didhit, CombatUnitClass& unit, Coords currenthex);
    static void TrainDefenses(bool displaytext, bool cancounter, bool gothit, CombatUnitClass& unit,
                              Coords currenthex);

    // --- copies for the AI's look-ahead (CombatUnitCopies.cpp) ---
    // A deep copy with no graphic and no party member behind it; the party record is shared.
    // A copy for the AI's look-ahead. In one block its skill records share one allocation and its
    // empty slots are the body's own; false makes each record apart, as a check of that.
    std::shared_ptr<CombatUnitClass> GetCopyOfUnit(bool oneblock = true) const;
    using SkillBlock = std::array<SkillClass, UnitClass::SKILL_COUNT>;
    // Makes c, on body, the copy GetCopyOfUnit would make, reusing what c and body already hold:
    // whatever a look-ahead left on an earlier copy is gone. Missing skill records come from
    // block when there is one.
    void CopyOnto(CombatUnitClass& c, const std::shared_ptr<UnitClass>& body,
                  const std::shared_ptr<SkillBlock>& block) const;
    // A bodiless copy of where the unit stands, its side, stance and figures: all that the
    // look-ahead of another unit's move reads of it.
    std::shared_ptr<CombatUnitClass> GetStandInOfUnit() const;
    void PrintUnitInfo(const SkillLUTClass& Ptr_SkillLUT) const;

private:
    // The stand-in's fields onto c; everything else of c back to a new unit's.
    void StandInOnto(CombatUnitClass& c) const;

    platform::Handle<platform::Object> UnitGFX;
    bool is_simulation = false;
};
