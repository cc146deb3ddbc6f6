/*
 * Works out one skill's numbers from three stored parts: the sum of floor and plus gives the
 * maximum, and taking damage off that gives the current value. The setters hold each part within
 * 10000, so the getters can combine them without further checks. Growth runs on two paths that
 * both end in floor: LevelUpSkill spends the rolled levelup, while Train gathers experience
 * against boredom. The static calculations use no record, just the numbers handed in.
 */
#include "model/SkillClass.h"

#include <algorithm>
#include <climits>

#include "platform/Random.h"

namespace {

constexpr int kMaxValue = 10000;

// Sums are cut to 16 bits first, then clamped: the record's own arithmetic.
std::int16_t cutClamp(int sum, int lo, int hi) {
    // The cut can turn a large sum negative: 10000 + 30000 becomes -25536, which then clamps to 0
    // and not to 10000.
    const int cut = static_cast<std::int16_t>(sum);
    return static_cast<std::int16_t>(std::clamp(cut, lo, hi));
}

std::int16_t value(int sum) { return cutClamp(sum, 0, kMaxValue); }

// Both ends included.
int rollBetween(int low, int high) { return platform::Random::shared().range(low, high + 1); }

// A bonus or resistance below 4 counts as 1, never 0.
std::int64_t quarter(int v) { return v < 4 ? 1 : v / 4; }

int toInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace

void SkillClass::Create(std::uint8_t t, std::uint8_t o, std::int16_t baselevel) {
    AI = 1;
    type = t;
    order = o;
    levelup = 0;
    boredom = 0;
    experience = 0;
    damage = 0;
    plus = 0;
    floor = value(baselevel);
}

void SkillClass::Reset() {
    damage = 0;
    plus = 0;
}

void SkillClass::CopyValuesOf(const SkillClass& s) {
    // The values are read before the record is reset, so copying a record onto itself still works.
    const std::uint8_t t = s.type;
    const std::int16_t f = s.floor, d = s.damage, p = s.plus;
    *this = SkillClass();
    type = t;
    SetFloor(f);
    SetDamage(d);
    SetPlus(p);
}

void SkillClass::SetFloor(std::int16_t l) { floor = value(l); }
void SkillClass::AddToFloor(std::int16_t l) { floor = value(floor + l); }
void SkillClass::SetDamage(std::int16_t l) { damage = value(l); }

void SkillClass::AddToDamage(std::int16_t l, bool allownegative) {
    damage = value(damage + l);
    if (!allownegative) damage = static_cast<std::int16_t>(std::min<int>(damage, GetMax()));
}

void SkillClass::SetPlus(std::int16_t l) { plus = cutClamp(l, -kMaxValue, kMaxValue); }
void SkillClass::AddToPlus(std::int16_t l) { plus = cutClamp(plus + l, -kMaxValue, kMaxValue); }

int SkillClass::GetMax() const { return value(floor + plus); }

int SkillClass::GetCurrent() const {
    const int max = GetMax();
    return cutClamp(max - damage, 0, max);
}

float SkillClass::GetPercent() const {
    const float p = static_cast<float>(GetCurrent()) / static_cast<float>(std::max(GetMax(), 1));
    return std::min(p, 1.0f);
}

int SkillClass::GetPercentInt() const { return GetCurrent() * 100 / std::max(GetMax(), 100); }

// p is a share of the maximum, not of the damage: with max 800, damage 600 and p 50, damage falls
// to 200.
void SkillClass::RestorePercentToCurrent(int p) { damage = value(damage - p * GetMax() / 100); }

void SkillClass::SetLevelUpRange(std::int16_t low, std::int16_t high) {
    rng_high = high;
    rng_low = low;
    levelup = static_cast<std::int16_t>(rollBetween(low, high));
}

void SkillClass::RollLevelUp() { levelup = static_cast<std::int16_t>(rollBetween(rng_low, rng_high)); }

void SkillClass::LevelUpSkill(int p) { floor = value(floor + p * levelup / 100); }

bool SkillClass::Train(int bonuspercent) {
    const int b = bonuspercent + rng_high + 100;
    // With bonuspercent 0 and the default rng_high 70, b is 170, so the roll runs from 56 to 170
    // before boredom comes off.
    int gain = rollBetween(b / 3, b) - boredom;
    if (gain <= 0) gain = 0;
    experience = static_cast<std::int16_t>(experience + gain);
    // A gain of 100 adds 20 to 50 boredom; a gain of 0 adds none.
    boredom = static_cast<std::int16_t>(boredom + rollBetween(gain / 5, gain / 2));
    if (experience < 1000) return false;
    // At most one step per call; the rest of the experience waits for later calls.
    experience = static_cast<std::int16_t>(experience - 1000);
    floor = value(floor + 10);
    return true;
}

void SkillClass::LowerTrainResistance() {
    const int r = rollBetween(50, 75);
    boredom = static_cast<std::int16_t>(boredom - boredom * r / 100);
}

void SkillClass::Learn(std::uint8_t p, std::int16_t l) {
    placed = p;
    damage = 0;
    plus = 0;
    // rng_high is the least starting floor, so the range has to be set beforehand; a higher old
    // floor is not kept.
    floor = value(std::max(l, rng_high));
}

void SkillClass::Forget() {
    placed = 0;
    plus = 0;
    floor = 0;
    damage = 0;
}

bool SkillClass::Has(bool modifiedOK) const {
    if (type == 0) return false;
    if (placed != 0) return true;
    return modifiedOK && floor + plus > 0;
}

int SkillClass::GetMaxCastLevelWithCost(int /*magic*/, const SkillLUTClass& /*Ptr_SkillLUT*/) const { return 999; }

// 64-bit products: a large resistance times a large base must not wrap.
int SkillClass::CalcSkillEffect(int sbase, int splus, int sminus) {
    const std::int64_t b = sbase;
    // Four points of splus add 1 percent, four of sminus take off half a percent: 200 with 100 and
    // 40 gives 200 + 50 - 10 = 240.
    const std::int64_t result = b + b * quarter(splus) / 100 - b * quarter(sminus) * 50 / 10000;
    return result <= 1 ? 1 : toInt(result);
}

int SkillClass::CalcSkillRatio(int sbase, int splus, int sminus) {
    // quarter gives at least 1, so the divisor is 101 or more: 200 with 100 and 40 gives 200 * 125
    // / 110 = 227.
    return toInt(static_cast<std::int64_t>(sbase) * (100 + quarter(splus)) / (100 + quarter(sminus)));
}
