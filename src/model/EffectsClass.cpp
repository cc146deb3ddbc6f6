/*
 * Keeps a strength and a time for each effect on a unit, and applies ageing, stacking, cancelling,
 * absorbing and dispelling to them. The list is optional: slot answers null for a missing list or
 * a bad index, so reads give 0 and most changes do nothing, while WriteEffect, AddEffect and
 * EffectAddAndNegate create it first. An effect needs both halves, so the methods that wear one
 * down clear the whole slot when either runs out. Purify and Dispel share DispelEffect, and
 * AdvanceTimeOnEffects goes through AdvanceEffectTime.
 */
#include "model/EffectsClass.h"

#include <algorithm>
#include <climits>

#include "model/UsefulFunctions.h"

namespace {

// 32-bit fields wrap rather than overflow: values read from a file may sit at the limits.
std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    // Unsigned subtraction is defined to wrap, where signed overflow would be undefined behaviour.
    // The lowest 32-bit value minus 1 becomes the highest.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

struct EffectLabel {
    const char* name;
    platform::Color32 color;
};

// Indexed directly by effect number, so the rows must stay in the order of the TYPE_ constants.
constexpr EffectLabel kLabels[EffectsClass::MAX_EFFECTS] = {
    {"MORALE", {255, 255, 100, 255}},
    {"SUMMON", {50, 190, 255, 255}},
    {"POISON", {20, 230, 70, 255}},
    {"BLESS", {255, 225, 0, 255}},
    {"CURSE", {200, 0, 255, 255}},
    {"WALL", {160, 40, 20, 255}},
    {"SHIELD", {103, 123, 192, 255}},
    {"PARALYZE", {80, 20, 40, 255}},
    {"SLOW", {102, 50, 150, 255}},
    {"SHAKEN", {210, 217, 155, 255}},
    {"BURN", {250, 40, 0, 255}},
    {"FORTIFY", {239, 239, 239, 255}},
    {"BERSERK", {255, 200, 131, 255}},
    {"SHAPESHIFT", {150, 255, 200, 255}},
    {"HASTE", {255, 235, 40, 255}},
};

// Morale, summon, fortify, berserk and shapeshift are in neither list, so Purify and Dispel leave
// them alone.
constexpr int kNegative[] = {EffectsClass::TYPE_CURSE, EffectsClass::TYPE_POISON, EffectsClass::TYPE_PARALYZE,
                             EffectsClass::TYPE_SLOW,  EffectsClass::TYPE_SHAKEN, EffectsClass::TYPE_BURN};
constexpr int kPositive[] = {EffectsClass::TYPE_BLESS, EffectsClass::TYPE_WALL, EffectsClass::TYPE_SHIELD,
                             EffectsClass::TYPE_HASTE};

}  // namespace

// The size test also covers a list shorter than MAX_EFFECTS. The pointer refers into the list and
// should not be kept across a call to Init.
EffectsClass::Effect* EffectsClass::slot(int e) {
    if (!EffectList || e < 0 || static_cast<std::size_t>(e) >= EffectList->size()) return nullptr;
    return &(*EffectList)[static_cast<std::size_t>(e)];
}

const EffectsClass::Effect* EffectsClass::slot(int e) const {
    if (!EffectList || e < 0 || static_cast<std::size_t>(e) >= EffectList->size()) return nullptr;
    return &(*EffectList)[static_cast<std::size_t>(e)];
}

void EffectsClass::Init() {
    // A list already there is cleared in place: the AI's look-ahead re-copies effects often.
    if (EffectList)
        EffectList->assign(MAX_EFFECTS, Effect{});
    else
        EffectList.emplace(MAX_EFFECTS);
}

void EffectsClass::Reset(bool clearshapeshift) {
    if (!EffectList) return;
    for (std::size_t i = 0; i < EffectList->size(); ++i)
        if (clearshapeshift || i != TYPE_SHAPESHIFT) (*EffectList)[i].Clear();
}

void EffectsClass::ClearEffect(int e) {
    if (Effect* s = slot(e)) s->Clear();
}

// Stores the values as given, without the maximum or the clearing that AddEffect applies;
// CopyEffectsList depends on this for an exact copy.
void EffectsClass::WriteEffect(int e, int s, int t) {
    if (!EffectList) Init();
    if (Effect* fx = slot(e)) {
        fx->strength = s;
        fx->time = t;
    }
}

int EffectsClass::GetEffectStrength(int type) const {
    const Effect* s = slot(type);
    return s ? s->strength : 0;
}

int EffectsClass::GetEffectTime(int type) const {
    const Effect* s = slot(type);
    return s ? s->time : 0;
}

int EffectsClass::GetEffectAddToUnitStrength(int type, int multiplier) const {
    // The division comes before the multiplier and drops the remainder: strength 50 and time 300
    // give 15000 / 10000 = 1, so a multiplier of 20 yields 20, not 30. Products under 10000 add
    // nothing. The 64-bit type keeps strength times time from overflowing.
    const std::int64_t weight = static_cast<std::int64_t>(GetEffectStrength(type)) * GetEffectTime(type) / 10000;
    return static_cast<int>(std::clamp<std::int64_t>(multiplier * weight, INT_MIN, INT_MAX));
}

// Shapeshift does not run out here; a direct call to AdvanceEffectTime would still age it.
void EffectsClass::AdvanceTimeOnEffects(int time) {
    for (int e = 0; e < MAX_EFFECTS; ++e)
        if (e != TYPE_SHAPESHIFT) AdvanceEffectTime(e, time);
}

void EffectsClass::AdvanceEffectTime(int e, int time) {
    Effect* s = slot(e);
    if (!s) return;
    s->time = wrapSub(s->time, time);
    if (s->time <= 0 || s->strength <= 0) s->Clear();
}

// Strength 30 for 200 joined by strength 20 for 500 becomes strength 30 for 500, taking the better
// half of each.
void EffectsClass::AddEffect(int effect, int power, int duration) {
    if (!EffectList) Init();
    Effect* s = slot(effect);
    if (!s) return;
    // Effects of one kind never add up: the stronger strength and the longer time hold.
    s->strength = std::max(s->strength, power);
    s->time = std::max(s->time, duration);
    if (s->strength == 0 || s->time == 0) s->Clear();
}

// The new effect first eats into its opposite, and what is left of it is added. Strength 50 for
// 300 against an opposite of 20 for 100 removes the opposite and adds 30 for 200.
void EffectsClass::EffectAddAndNegate(int strength, int time, int effectadd, int effectnegate) {
    if (!EffectList) Init();
    // Time and strength are spent against the opposite separately.
    if (Effect* n = slot(effectnegate)) {
        if (time < n->time) {
            n->time = wrapSub(n->time, time);
            time = 0;
        }
        if (time >= n->time) {
            time = wrapSub(time, n->time);
            n->time = 0;
        }
        if (strength < n->strength) {
            n->strength = wrapSub(n->strength, strength);
            strength = 0;
        }
        if (strength >= n->strength) {
            strength = wrapSub(strength, n->strength);
            n->strength = 0;
        }
        if (n->strength == 0 || n->time == 0) n->Clear();
    }
    AddEffect(effectadd, strength, time);
}

// Returns the damage that gets through. Against a wall of 30, a physical hit of 20 returns 0 and
// leaves 10, while a hit of 45 returns 15 and clears the wall along with its remaining time. Other
// damage types pass untouched.
int EffectsClass::TakeDamage(int type, int damage) {
    int pooltype;
    if (type == DAMAGE_MAGICAL)
        pooltype = TYPE_SHIELD;
    else if (type == DAMAGE_PHYSICAL)
        pooltype = TYPE_WALL;
    else
        return damage;
    Effect* pool = slot(pooltype);
    if (!pool) return damage;
    if (damage < pool->strength) {
        pool->strength = wrapSub(pool->strength, damage);
        return 0;
    }
    const int passed = wrapSub(damage, pool->strength);
    pool->Clear();
    return passed;
}

// Power counts in full against strength and by half against time: power 30 turns strength 40 for
// 100 into 10 for 85.
void EffectsClass::DispelEffect(int e, int power) {
    Effect* s = slot(e);
    if (!s) return;
    s->time = wrapSub(s->time, power / 2);
    if (s->time <= 0) s->Clear();
    s->strength = wrapSub(s->strength, power);
    if (s->strength <= 0) s->Clear();
}

void EffectsClass::Purify(int power) {
    for (int e : kNegative) DispelEffect(e, power);
}

// An ally is relieved of harmful effects, anyone else loses helpful ones.
void EffectsClass::Dispel(bool ally, int power) {
    if (ally)
        for (int e : kNegative) DispelEffect(e, power);
    else
        for (int e : kPositive) DispelEffect(e, power);
}

// Poison is the one effect that outlasts the battle; shapeshift ends here too.
void EffectsClass::ClearAllBattleEffects() {
    for (int e = 0; e < MAX_EFFECTS; ++e)
        if (e != TYPE_POISON) ClearEffect(e);
}

void EffectsClass::ClearNegativeEffects() {
    for (int e : {TYPE_POISON, TYPE_CURSE, TYPE_PARALYZE, TYPE_SLOW, TYPE_SHAKEN, TYPE_BURN}) ClearEffect(e);
}

// copyto must be a different object, because it is wiped before the source is read. Without
// initlist, a target that has no list gets one from the first WriteEffect.
void EffectsClass::CopyEffectsList(EffectsClass& copyto, bool initlist) const {
    if (initlist)
        copyto.Init();
    else
        copyto.Reset(true);
    for (int e = 0; e < MAX_EFFECTS; ++e) copyto.WriteEffect(e, GetEffectStrength(e), GetEffectTime(e));
}

EffectsClass::EffectString EffectsClass::GetStringForEffect(int e) const {
    EffectString label;
    // Guards the table lookup below, which has exactly MAX_EFFECTS rows.
    if (e < 0 || e >= MAX_EFFECTS) {
        label.text = "BLANK";
        label.color = {0, 0, 0, 255};
        return label;
    }
    const EffectLabel& row = kLabels[e];
    label.color = row.color;
    // Time is shown in whole hundreds, rounded down, so 250 reads as 2. Summon shows just this
    // number, and shapeshift shows neither number.
    const std::string time = std::to_string(GetEffectTime(e) / 100);
    if (e == TYPE_SHAPESHIFT)
        label.text = row.name;
    else if (e == TYPE_SUMMON)
        label.text = std::string(row.name) + " " + time;
    else
        label.text = std::string(row.name) + " " + std::to_string(UsefulFunctions::ToMiniStat(GetEffectStrength(e))) +
                     " / " + time;
    return label;
}
