// The machinery for rare items: random skills, boosted statistics and custom charms.
// Nothing in the game makes rare items yet; the factory keeps the rules together.
#include <algorithm>
#include <vector>

#include "model/ItemClass.h"
#include "model/ItemMakerRules.h"
#include "model/SkillRowOf.h"
#include "platform/Random.h"

namespace {

using L = SkillLUTClass;

// GiveRandomSkills narrows this list to the skills whose tier does not exceed the item's level.
constexpr std::array<int, 27> kRareSkills{
    L::HEALTH, L::ENERGY, L::SPEED, L::STRENGTH, L::AGILITY, L::AIM, L::LUCK, L::LOCKS, L::WEALTH,
    L::BOLT, L::FIRE, L::ICE, L::LIGHTNING, L::EARTHQUAKE, L::METEOR, L::HEAL, L::MASSHEAL, L::BLESS,
    L::WALL, L::SHIELD, L::SUMMON, L::BERSERK, L::SPELL_RANGE, L::SPELL_AREA, L::MOBILITY, L::PIERCE, L::CLEAVE,
};

// Skills whose bonus is small steps of reach, area or movement rather than skill points.
bool IsStepSkill(int skill) {
    return skill == L::SPELL_RANGE || skill == L::SPELL_AREA || skill == L::MOBILITY;
}

// Inclusive draw.
int Roll(int lo, int hi) { return platform::Random::shared().range(lo, hi + 1); }

}  // namespace

// Makes maxskills independent tries, each succeeding with chance percent. The item's level must be
// set beforehand, since it decides both the candidates and the size of the bonuses.
void ItemClass::GiveRandomSkills(int chance, int maxskills) {
    std::vector<int> list;
    for (int s : kRareSkills) {
        if (SkillRowOf(s).level <= level) {
            list.push_back(s);
        }
    }
    for (int pass = 0; pass < maxskills; ++pass) {
        // The roll runs from 1 to 100, so chance 100 always passes and chance 0 never does.
        if (Roll(1, 100) > chance || list.empty()) {
            continue;
        }
        auto index = static_cast<std::size_t>(platform::Random::shared().range(0, static_cast<int>(list.size())));
        int skill = list[index];
        int v = 0;
        int multiplier = 0;
        if (IsStepSkill(skill)) {
            v = Roll(1, 4);
            multiplier = 25;
        } else {
            // At level 4 this draws 4 to 20, worth 200 to 1000 points; a step skill gets 25 to
            // 100.
            v = Roll(level, 5 * level);
            multiplier = 50;
        }
        // 25 of 99 rolls, about a quarter, turn the bonus into a penalty.
        if (Roll(1, 99) <= 25) {
            v = -v;
        }
        // At level 0 the draw above can only be 0, which would give no bonus.
        if (v == 0) {
            v = 1;
        }
        AddSkill(skill, multiplier * v);
        // Keeps a later pass of this call from drawing the same skill; a new call starts from the
        // full list again.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    for (int i = 0; i < std::min(maxskills, SKILL_SLOTS); ++i) {
        ItemSkill& s = skills[static_cast<std::size_t>(i)];
        if (IsStepSkill(s.type) && s.level > 100) {
            s.level = 100;
        }
    }
}

// With old 20 and a roll of 25 percent the result is 25, and with addcost a basecost of 300 rises
// to 325. The maximum is applied after the minimum and so wins over it; a max below 1 means no
// upper limit.
int ItemClass::RareBoostItemStat(int old, int low, int high, bool addcost, int min, int max) {
    int v = old + old * Roll(low, high) / 100;
    v = std::max(v, min);
    if (max >= 1) {
        v = std::min(v, max);
    }
    if (addcost) {
        basecost = static_cast<std::int32_t>(basecost + static_cast<long long>(basecost) * v / 300);
    }
    return v;
}

void ItemClass::MakeCustomRareCharm(const std::string& nametext, int lvl, int defenseadd, int speedreduceadd,
                                    int skillchance, int maxskills, int /*desc*/, int cost, int ramp) {
    level = static_cast<std::uint8_t>(lvl);
    type = Types::Ring;
    defense = static_cast<std::int16_t>(defenseadd);
    speedreduce = static_cast<std::uint8_t>(speedreduceadd);
    name = LevelledName(nametext + " L", level);
    // This assignment replaces basecost, so it has to come before AddCostBonusFromSkills.
    basecost = CalculateCostForLevel(level, cost, ramp);
    if (skillchance > 0) {
        // The first call is one certain try, so a skill is granted whenever the level admits a
        // candidate; the second adds the chance-based ones.
        GiveRandomSkills(100, 1);
        GiveRandomSkills(skillchance, maxskills);
    }
    AddCostBonusFromSkills();
    description = 500;
}
