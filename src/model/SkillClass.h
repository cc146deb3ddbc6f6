#pragma once
// One skill of a unit: learned base value, item bonus, damage taken, and the state of its two
// ways of growing (a roll at each level-up, and training by use slowed down by boredom).
// Every value is 16-bit; sums are cut to 16 bits before they are clamped.
#include <cstdint>

class SkillLUTClass;

class SkillClass {
public:
    static constexpr const char* nrbfName = "SkillClass";

    std::uint8_t placed = 0;  // position in the unit's learned list, from 1; 0 = not learned
    std::uint8_t AI = 1;      // 1 = the combat AI may cast it for a player unit
    std::uint8_t order = 0;   // sort key of the spell list
    std::uint8_t type = 0;    // skill id; 0 = no skill

private:
    std::int16_t floor = 0;
    std::int16_t damage = 0;
    std::int16_t plus = 0;

public:
    std::int16_t levelup = 0;

private:
    std::int16_t rng_low = 30;
    std::int16_t rng_high = 70;
    std::int16_t boredom = 0;
    std::int16_t experience = 0;

public:
    void Create(std::uint8_t t, std::uint8_t o, std::int16_t baselevel);
    // A new record of the same type with the same floor, damage and plus (each held to its range
    // as its setter holds it): what a unit's copy for the AI's look-ahead carries.
    void CopyValuesOf(const SkillClass& s);
    void Reset();
    void SetFloor(std::int16_t l);
    void AddToFloor(std::int16_t l);
    void SetDamage(std::int16_t l);
    // A negative l heals. With allownegative the damage may stand above Max.
    void AddToDamage(std::int16_t l, bool allownegative);
    void SetPlus(std::int16_t l);
    void AddToPlus(std::int16_t l);

    int GetFloor() const { return floor; }
    int GetDamage() const { return damage; }
    int GetPlus() const { return plus; }
    int GetMax() const;
    int GetCurrent() const;
    float GetPercent() const;
    int GetPercentInt() const;
    void RestorePercentToCurrent(int p);

    void SetLevelUpRange(std::int16_t low, std::int16_t high);
    void RollLevelUp();
    void LevelUpSkill(int p);
    int GetLVLUpHigh() const { return rng_high; }
    int GetLevelHigh() const { return rng_high; }
    int GetLevelLow() const { return rng_low; }
    int GetBoredom() const { return boredom; }
    int GetExperience() const { return experience; }

    // One training step; true when floor rose a step.
    bool Train(int bonuspercent);
    void ResetTrainResistance() { boredom = 0; }
    void LowerTrainResistance();

    void Learn(std::uint8_t p, std::int16_t l);
    void Forget();
    bool Has(bool modifiedOK) const;
    bool HasOnItem() const { return type != 0 && floor > 0; }
    int GetMaxCastLevelWithCost(int magic, const SkillLUTClass& Ptr_SkillLUT) const;

    static int CalcSkillEffect(int sbase, int splus, int sminus);
    static int CalcSkillRatio(int sbase, int splus, int sminus);
    static int GetStaminaLossFromDamage(int damage) { return damage * 10 / 50; }

    template <class V>
    void nrbfMembers(V& v) {
        v("placed", placed);
        v("AI", AI);
        v("order", order);
        v("type", type);
        v("floor", floor);
        v("damage", damage);
        v("plus", plus);
        v("levelup", levelup);
        v("rng_low", rng_low);
        v("rng_high", rng_high);
        v("boredom", boredom);
        v("experience", experience);
    }
};
