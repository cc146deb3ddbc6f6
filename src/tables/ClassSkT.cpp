/*
 * Fills a skill template from a preset table and answers which skills a unit may be offered.
 * Create resets the template and passes each cell of the chosen column to ChangeSkill, which turns
 * a growth class into low and high bounds. The two list methods compare the stored levels with the
 * unit's level and leave out skills it already knows. The bounds are read elsewhere, through
 * GetSkillLow and GetSkillHigh, when growth is rolled.
 */
#include "tables/ClassSkT.h"

#include <string>

#include "model/UnitClass.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

namespace {

using SkT = UnitClassLUTClass::ClassSkT;

// Bounds of one growth roll; AutoLevelUnit counts both ends as possible results.
struct GrowthClass {
    int low;
    int high;
};

// Indexed directly by the STAT_ constants, so the order of rows must follow their values and a new
// constant needs a row here as well as a wider range test in ChangeSkill.
constexpr GrowthClass kGrowthClasses[] = {
    {10, 30},   // STAT_TINY
    {20, 40},   // STAT_LOW
    {30, 70},   // STAT_AVERAGE
    {50, 90},   // STAT_HIGH
    {70, 110},  // STAT_SUPER
    {90, 130},  // STAT_EXTREME
};

// One cell: offer level / growth class; a preset that leaves the skill alone is marked by kSkip.
struct Cell {
    // Level 0 still sets the growth bounds, but units of level 1 and up are not offered the skill
    // by either list method.
    int level;
    int range;
};
// The negative level is what Create tests, so the entry keeps its defaults: level 0 and growth 30
// to 70.
constexpr Cell kSkip{-1, -1};

// The cells are filled by position, so the order of these fields must match the columns of the
// table below.
struct PresetLine {
    int skill;
    Cell warrior, archer, healer, mage, dragon;
};

using S = SkillLUTClass;

// clang-format off
constexpr PresetLine kPresets[] = {
    //  skill                warrior  archer   healer   mage     dragon
    {S::HEALTH,          {1, 3},  {1, 2},  {1, 2},  {1, 1},  {1, 5}},
    {S::ENERGY,          {1, 1},  {1, 1},  {1, 3},  {1, 3},  {1, 2}},
    {S::SPEED,           {1, 2},  {1, 3},  {1, 2},  {1, 1},  {1, 2}},
    {S::STRENGTH,        {2, 3},  {4, 2},  {5, 2},  {6, 1},  {2, 4}},
    {S::AGILITY,         {5, 2},  {2, 3},  {3, 2},  {3, 2},  {3, 2}},
    {S::AIM,             {3, 2},  {3, 3},  {5, 1},  {4, 2},  {4, 2}},
    {S::REFLEXES,        {3, 3},  {5, 1},  {4, 1},  {5, 1},  {4, 2}},
    {S::LUCK,            {4, 2},  {3, 2},  {2, 3},  {4, 2},  {3, 2}},
    {S::DEFENSE,         {2, 3},  {5, 2},  {3, 2},  {6, 1},  {3, 3}},
    {S::RESISTANCE,      {6, 1},  {6, 2},  {2, 3},  {2, 3},  {4, 3}},
    {S::WIZARDRY,        {10, 1}, {0, 1},  {5, 2},  {5, 3},  {0, 2}},
    {S::SORCERY,         {0, 1},  {8, 2},  {8, 1},  {3, 3},  {5, 2}},
    {S::INVOCATION,      {0, 1},  {0, 1},  {4, 3},  {0, 1},  {0, 2}},
    {S::ALCHEMY,         {6, 2},  {5, 2},  {4, 2},  {3, 3},  {0, 2}},
    {S::LOCKS,           {0, 2},  {5, 2},  {0, 0},  {0, 1},  {0, 2}},
    {S::WEALTH,          {5, 2},  {7, 1},  {7, 2},  {0, 1},  {3, 3}},
    {S::WISDOM,          {8, 1},  {6, 2},  {4, 3},  {4, 3},  {2, 4}},
    {S::HEALTH_REGEN,    {0, 3},  {0, 2},  {0, 2},  {0, 1},  {0, 3}},
    {S::MAGIC_REGEN,     {0, 0},  {0, 0},  {0, 2},  {0, 3},  {0, 2}},
    {S::BREATH,          {0, 0},  {0, 0},  {0, 0},  {0, 0},  {1, 4}},
    {S::BOLT,            {0, 1},  {4, 2},  {3, 2},  {2, 3},  {3, 2}},
    {S::FIRE,            {0, 1},  {0, 1},  {0, 2},  {3, 3},  {2, 3}},
    {S::ICE,             {0, 1},  {5, 2},  {0, 2},  {3, 3},  {0, 2}},
    {S::LIGHTNING,       {0, 1},  {0, 1},  {0, 1},  {4, 3},  {0, 2}},
    {S::EARTHQUAKE,      {0, 1},  {0, 1},  {0, 2},  {9, 2},  {0, 2}},
    {S::METEOR,          {0, 1},  {0, 1},  {0, 1},  {8, 2},  {0, 2}},
    {S::HOLY,            {0, 1},  {0, 1},  {8, 3},  {0, 2},  {0, 2}},
    {S::DRAIN,           {0, 1},  {6, 2},  {0, 1},  {6, 3},  {0, 2}},
    {S::SYPHON,          {0, 1},  {0, 2},  {10, 2}, {7, 3},  {0, 2}},
    {S::HEAL,            {7, 2},  {0, 1},  {2, 3},  {0, 1},  {0, 2}},
    {S::PURIFY,          {0, 1},  {0, 1},  {3, 3},  {0, 1},  {0, 2}},
    {S::MASSHEAL,        {0, 1},  {0, 1},  {5, 3},  {0, 1},  {0, 2}},
    {S::REVIVE,          {15, 1}, {0, 1},  {9, 3},  {0, 1},  {0, 2}},
    {S::DISPEL,          {7, 1},  {5, 1},  {7, 3},  {5, 3},  {5, 3}},
    {S::CURSE,           {0, 1},  {0, 1},  {6, 3},  {5, 3},  {0, 2}},
    {S::BLESS,           {0, 1},  {0, 1},  {3, 3},  {0, 1},  {0, 2}},
    {S::SLOW,            {0, 1},  {8, 2},  {5, 3},  {4, 3},  {0, 2}},
    {S::HASTE,           {0, 1},  {7, 2},  {3, 3},  {5, 2},  {0, 2}},
    {S::WALL,            {8, 2},  {10, 1}, {7, 2},  {7, 2},  {6, 2}},
    {S::SHIELD,          {0, 0},  {0, 0},  {6, 3},  {7, 2},  {5, 2}},
    {S::REANIMATE,       {0, 0},  {0, 0},  {0, 3},  {0, 2},  {0, 2}},
    {S::SUMMON,          {0, 0},  {0, 0},  {0, 2},  {10, 3}, {0, 2}},
    {S::BERSERK,         {5, 2},  {0, 2},  {0, 0},  {0, 0},  {0, 2}},
    {S::POISON,          {0, 2},  {4, 2},  {0, 0},  {0, 0},  {0, 2}},
    {S::LEECH,           {0, 0},  {0, 0},  {0, 0},  {0, 2},  {0, 2}},
    {S::SHAPESHIFT_BEAR, {0, 0},  {0, 0},  {0, 0},  {0, 2},  {0, 2}},
    {S::TOWN_GATE,       {0, 1},  {13, 2}, {10, 3}, {11, 3}, {0, 2}},
    {S::CLEAVE,          {6, 2},  {0, 2},  {0, 1},  {0, 0},  {4, 3}},
    {S::PIERCE,          {0, 1},  {6, 3},  {0, 1},  {0, 0},  {0, 2}},
    {S::CHARGE,          kSkip,   kSkip,   kSkip,   kSkip,   {0, 2}},
};
// clang-format on

Cell PresetCell(const PresetLine& line, int type) {
    // TYPE_DEFAULT and unknown types get kSkip on each line, which leaves the whole template at
    // its defaults.
    switch (type) {
        case SkT::TYPE_WARRIOR: return line.warrior;
        case SkT::TYPE_ARCHER: return line.archer;
        case SkT::TYPE_HEALER: return line.healer;
        case SkT::TYPE_MAGE: return line.mage;
        case SkT::TYPE_DRAGON: return line.dragon;
        default: return kSkip;
    }
}

bool Knows(const UnitClass& unit, int id) { return unit.HasSkill(id, false); }

}  // namespace

// The reset comes first so that nothing from an earlier type remains. For a warrior, the STRENGTH
// cell {2, 3} stores level 2 and growth class 3, which is 50 to 90.
void SkT::Create(int type) {
    Skills.fill(SK{});
    for (const PresetLine& line : kPresets) {
        Cell c = PresetCell(line, type);
        if (c.level >= 0) ChangeSkill(line.skill, c.level, c.range);
    }
}

// An id outside the table is ignored. A range outside the growth classes still changes the level
// but keeps the present bounds, so a caller can move a skill's offer level alone.
void SkT::ChangeSkill(int s, int level, int range) {
    if (s < 0 || s >= SKILL_COUNT) return;
    SK& e = Skills[static_cast<std::size_t>(s)];
    e.level = level;
    if (range >= STAT_TINY && range <= STAT_EXTREME) {
        e.low = kGrowthClasses[range].low;
        e.high = kGrowthClasses[range].high;
    }
}

// Lists skills offered at exactly the unit's present level, in id order; one that was passed over
// at an earlier level does not appear.
std::vector<int> SkT::GetNewSkillsListForLevelUp(const UnitClass& Ptr_Unit) const {
    std::vector<int> list;
    for (int i = 0; i < SKILL_COUNT; ++i) {
        if (!Knows(Ptr_Unit, i) && Skills[static_cast<std::size_t>(i)].level == Ptr_Unit.level) list.push_back(i);
    }
    return list;
}

// Puts the skills of the present level first, then adds unknown ones from earlier levels. For a
// unit of level 5, a skill of level 5 comes from the first call, one of level 3 is added by the
// loop, and one of level 7 is left out.
std::vector<int> SkT::GetFullSkillListForLevelUp(const UnitClass& Ptr_Unit) const {
    std::vector<int> list = GetNewSkillsListForLevelUp(Ptr_Unit);
    const SkillLUTClass* lut = GameEngine::Ptr_SkillLUT;
    for (int i = 0; i < SKILL_COUNT; ++i) {
        int lvl = Skills[static_cast<std::size_t>(i)].level;
        // Skipping levels equal to the unit's keeps the first call's skills from being listed
        // twice; skipping 0 and below keeps out entries that only carry growth bounds.
        if (Knows(Ptr_Unit, i) || lvl <= 0 || lvl >= Ptr_Unit.level) continue;
        // The name serves the log line only, so a missing skill table does not change the result.
        std::string name = lut ? lut->Table[static_cast<std::size_t>(i)].name : std::string("DEFAULT");
        platform::Log::line("skill + " + name);
        list.push_back(i);
    }
    return list;
}
