// Levels, experience, learning and forgetting skills, the spell list and the church's prices.
#include <algorithm>
#include <string>

#include "model/SpellInfoClass.h"
#include "model/UnitClass.h"
#include "platform/Log.h"
#include "tables/SkillLUTClass.h"

// The cost grows with the square of the level: level 1 takes 1 * 125 = 125 points, level 2 takes 2
// * 150 = 300. A level of 0 or below is priced as level 1.
int UnitClass::GetExpForNextLevel(int l) {
    int L = std::max(1, l);
    return L * (25 * L + 100);
}

bool UnitClass::IsReadyToLevel() const { return experience >= GetExpForNextLevel(level); }

// Returns a fraction capped at 1, not a percentage: 50 points at level 1 give 50 / 125 = 0.4.
float UnitClass::GetExpPercentToNextLevel() const {
    float p = static_cast<float>(experience) / static_cast<float>(std::max(GetExpForNextLevel(level), 1));
    return std::min(p, 1.0f);
}

void UnitClass::GiveExperience(int exp, bool giveexpfornextlevel) {
    // Both divisions are whole-number: a current value of 260 gives 260 / 50 = 5 percent, so 200
    // points become 210. Below 50 there is no bonus.
    if (HasSkill(SkillLUTClass::WISDOM, true)) exp += exp * (SkillCurrent(SkillLUTClass::WISDOM) / 50) / 100;
    experience += exp;
    // Replaces the sum just made, which leaves the unit exactly on the threshold that
    // IsReadyToLevel tests.
    if (giveexpfornextlevel) experience = GetExpForNextLevel(level);
    TrainSkill(SkillLUTClass::WISDOM, 0);
}

void UnitClass::LevelUp(int p) {
    int old = level;
    level = static_cast<std::int16_t>(std::min<int>(level + 1, MAX_LEVEL));
    // The price is that of the level being left, hence the saved old value. At MAX_LEVEL the level
    // stays put, but the price is still taken off.
    experience = std::max(0, experience - GetExpForNextLevel(old));
    ForEachLearned([p](SkillClass& s) {
        s.LevelUpSkill(p);
        s.RollLevelUp();
    });
    ResetSkillTrainResistances();
}

// The loop ends because each pass spends at least 125 points. From level 1 with 500: 375 remain at
// level 2, then 375 - 300 = 75 at level 3, which needs 525.
void UnitClass::LevelUntilNoExp() {
    while (IsReadyToLevel()) LevelUp(100);
}

bool UnitClass::TrainSkill(int type, int bonuspercent) {
    // HasSkill has to pass first, because the next line uses Skill(type) without a null check.
    if (type <= 0 || !HasSkill(type, false)) return false;
    return Skill(type)->Train(bonuspercent);
}

void UnitClass::ResetSkillTrainResistances() {
    ForEachLearned([](SkillClass& s) { s.ResetTrainResistance(); });
}

void UnitClass::LowerSkillTrainResistances() {
    ForEachLearned([](SkillClass& s) { s.LowerTrainResistance(); });
}

// Gives 0 when no other skill is placed, so callers that add 1 hand out place 1 first. The skill
// being learned is left out so that its own old place cannot push it further back.
int UnitClass::HighestPlacedExcept(int id) const {
    int best = 0;
    for (int i = 0; i < SKILL_COUNT; ++i) {
        const SkillClass* s = Skill(i);
        if (i != id && s) best = std::max<int>(best, s->placed);
    }
    return best;
}

void UnitClass::IncreaseOrLearnSkill(int type, short increase) {
    SkillClass* s = Skill(type);
    if (!s) return;
    if (s->Has(false)) {
        s->AddToFloor(increase);
        s->Reset();
    } else {
        s->Learn(static_cast<std::uint8_t>(HighestPlacedExcept(type) + 1), increase);
    }
}

// Differs from IncreaseOrLearnSkill for an unlearned skill whose floor is already above 1: the
// increase goes onto that floor and no place is handed out.
void UnitClass::LearnFromBook(int type, short increase) {
    SkillClass* s = Skill(type);
    if (!s) return;
    if (!s->Has(false) && s->GetFloor() <= 1) {
        s->Learn(static_cast<std::uint8_t>(HighestPlacedExcept(type) + 1), increase);
    } else {
        s->AddToFloor(increase);
        s->Reset();
    }
}

void UnitClass::ForgetSkill(int skl) {
    SkillClass* s = Skill(skl);
    // A skill that is not learned has no place to give up; shifting from place 0 would move others.
    if (!s || s->placed == 0) return;
    int P = s->placed;
    s->Forget();
    if (P > 9) return;
    // Closes the gap from the low end: after place 3 is given up, 4 moves to 3, then 5 to 4. Going
    // upward, each skill moves into a place just vacated; going downward would put two skills on
    // one place and make the lookup ambiguous.
    for (int q = P + 1; q <= 9; ++q) {
        int id = GetSkillPlacedAt(q);
        if (id >= 0) Skills[static_cast<std::size_t>(id)]->placed = static_cast<std::uint8_t>(q - 1);
    }
}

// With duplicates the lowest id wins, and -1 means the place is free. Skills that are not learned
// sit at place 0, so callers ask from 1 upward.
int UnitClass::GetSkillPlacedAt(int l) const {
    for (int i = 0; i < SKILL_COUNT; ++i) {
        const SkillClass* s = Skill(i);
        if (s && s->placed == l) return i;
    }
    return -1;
}

bool UnitClass::KnowsSkillOfCategory(int cat, const SkillLUTClass& Ptr_SkillLUT) const {
    for (int place = 1; place <= 9; ++place) {
        int id = GetSkillPlacedAt(place);
        if (id >= 0 && Ptr_SkillLUT.Table[static_cast<std::size_t>(id)].catagory == cat) return true;
    }
    return false;
}

int UnitClass::CountLearnedSkills() const {
    int n = 0;
    for (const auto& s : Skills)
        if (s && s->Has(false)) ++n;
    return n;
}

void UnitClass::ResetSpellOrder() {
    for (int i = 0; i < SKILL_COUNT; ++i)
        if (SkillClass* s = Skill(i)) s->order = static_cast<std::uint8_t>(i);
}

// An exchange keeps the order values distinct if they were so before, as ResetSpellOrder leaves
// them. If either skill is missing, nothing changes.
void UnitClass::SwapSkillOrder(int sk1, int sk2) {
    SkillClass* a = Skill(sk1);
    SkillClass* b = Skill(sk2);
    if (a && b) std::swap(a->order, b->order);
}

// The entries are the unit's own records, not copies, so a change made through the list changes
// the unit.
std::vector<std::shared_ptr<SkillClass>> UnitClass::GetValidSpellList(bool incombat,
                                                                      const SkillLUTClass& Ptr_SkillLUT) const {
    std::vector<std::shared_ptr<SkillClass>> list;
    for (int i = 0; i < SKILL_COUNT; ++i) {
        const auto& s = Skills[static_cast<std::size_t>(i)];
        if (!s || !s->Has(true) || s->type >= SkillLUTClass::TABLE_MAX) continue;
        int t = Ptr_SkillLUT.Table[s->type].type;
        if (t == SkillLUTClass::TYPE_PASSIVE || t == SkillLUTClass::TYPE_PASSIVE_HIDDEN) continue;
        if (!incombat && t == SkillLUTClass::TYPE_SPELL_COMBAT) continue;
        if (incombat && t == SkillLUTClass::TYPE_SPELL_MAP) continue;
        list.push_back(s);
    }
    // The list was filled in id order and the sort is stable, so skills with equal order values
    // stay sorted by id.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    if (Effects && Effects->HasEffect(EffectsClass::TYPE_SHAPESHIFT)) {
        // Added after the sort so that it comes last whatever its order value, and without the Has
        // test the others had to pass.
        if (const auto& rf = Skills[SkillLUTClass::REVERT_FORM]) list.push_back(rf);
    }
    return list;
}

bool UnitClass::CanUseSkill(const SkillClass& sk, bool combat, bool factorcost, const SkillLUTClass& Ptr_SkillLUT) {
    if (sk.type >= SkillLUTClass::TABLE_MAX) return false;
    int t = Ptr_SkillLUT.Table[sk.type].type;
    if (t == SkillLUTClass::TYPE_PASSIVE) return false;
    if (t == SkillLUTClass::TYPE_SPELL_COMBAT && !combat) return false;
    if (t == SkillLUTClass::TYPE_SPELL_MAP && combat) return false;
    if (sk.type == SkillLUTClass::CLEAVE && !IsMelee()) return false;
    if (sk.type == SkillLUTClass::PIERCE && IsMelee()) return false;
    // With factorcost off, the answer depends on the kind of skill, the place of use and the
    // weapon, not on energy.
    if (!factorcost) return true;
    // The cast is worked out on the unit's own record when sk is one of them.
    std::shared_ptr<SkillClass> rec;
    if (sk.type < SKILL_COUNT && Skills[sk.type].get() == &sk)
        rec = Skills[sk.type];
    else
        rec = std::make_shared<SkillClass>(sk);
    SpellInfoClass info;
    info.FromSpell(rec, this);
    return SkillCurrent(SkillLUTClass::ENERGY) >= info.magic;
}

int UnitClass::GetCostToHealHealth() const {
    int a = 0;
    if (const SkillClass* h = Skill(SkillLUTClass::HEALTH)) a = h->GetDamage();
    for (int i = 0; i < SKILL_COUNT; ++i) {
        // Energy is priced by GetCostToHealMagic. Damage on speed is where AddEncumberance records
        // the weight of worn items, so it is no wound to charge for.
        if (i == SkillLUTClass::HEALTH || i == SkillLUTClass::ENERGY || i == SkillLUTClass::SPEED) continue;
        const SkillClass* s = Skill(i);
        if (s && s->GetDamage() > 0) a += 1;
    }
    if (Effects && Effects->HasEffect(EffectsClass::TYPE_POISON)) a += 10;
    // With 20 health damage, two other damaged skills and poison, a is 32: a living unit pays 32 /
    // 6 = 5, a dead one 3 * 5 = 15. Below 6 the living pay nothing and the dead pay 1.
    if (IsFlagOn(FLAG_IS_ALIVE)) return a / 6;
    return a < 6 ? 1 : 3 * (a / 6);
}

int UnitClass::GetCostToHealMagic() const {
    const SkillClass* e = Skill(SkillLUTClass::ENERGY);
    return e ? e->GetDamage() / 3 : 0;
}

// Skills not yet learned take their places in the order of these calls; those already learned have
// their floor raised instead.
void UnitClass::DebugGiveAllSpells() {
    using S = SkillLUTClass;
    IncreaseOrLearnSkill(S::HEALTH, 3000);
    IncreaseOrLearnSkill(S::SPEED, 1000);
    IncreaseOrLearnSkill(S::ENERGY, 5000);
    for (int id : {S::BOLT, S::CLEAVE, S::PIERCE, S::SLOW, S::HASTE, S::ICE, S::FIRE, S::LIGHTNING, S::EARTHQUAKE,
                   S::BERSERK, S::METEOR, S::HEAL, S::MASSHEAL, S::REVIVE, S::WALL, S::SHIELD, S::SUMMON})
        IncreaseOrLearnSkill(id, 100);
    IncreaseOrLearnSkill(S::LOCKS, 200);
}

void UnitClass::PrintSkillLevels() const {
    for (int i = 0; i < SKILL_COUNT; ++i)
        platform::Log::line("PrintSkillLevels() s = " + std::to_string(i) +
                            " Skills[s].max = " + std::to_string(SkillMax(i)));
}
