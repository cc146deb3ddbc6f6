/*
 * Holds the skill data as four constant tables: one for passive skills and three for spells, which
 * split a spell into identity and targeting, numbers, and colours. The id in each row is what ties
 * them together, because SkillLUTClass::Init uses it as the index into its Table and copies the
 * row's columns there. The three spell tables list the same ids in the same order, which helps the
 * reader but is not needed by Init. No id is both a passive and a spell, so the passes do not
 * overwrite each other's columns. A new spell needs a row in all three spell tables to be
 * complete.
 */
#pragma once
// The written rows of the skill table, laid out like the design tables they come from. Every
// column a row leaves out keeps the SkillInfo constructor value.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/ByteColor.h"
#include "model/EffectsClass.h"
#include "tables/SkillLUTClass.h"

namespace skilltable {

using S = SkillLUTClass;
using E = EffectsClass;

// One passive skill. Rows name their fields, so a row states just what differs from the defaults
// below. Designated initializers must follow the order of declaration, so moving a field here can
// stop the rows from compiling.
struct PassiveRow {
    // Init indexes Table with this without a range check, so it has to stay below TABLE_MAX, 150,
    // although the type can hold up to 255.
    std::uint8_t id;
    // Both names are copied into std::string members, so neither may be null. A row that left one
    // out would get a null pointer, not the DEFAULT or NONE of SkillInfo.
    const char* name;
    // Often a different word from name: STRENGTH has VIGOR and LUCK has LUCKY.
    const char* ringname;
    // Has no default, so each row must write it. Left out, it would become 0 and Init would copy
    // that over the 1 of SkillInfo. The rows use 1 to 3.
    std::uint8_t level;
    // The opposite of the SkillInfo default, which is false: having a row here switches a skill on
    // unless the row says otherwise, as S. RANGE and S. AREA do. An id without a row in either
    // table stays unused.
    bool used = true;
    // MOBILITY is the one row that changes this, to TYPE_PASSIVE_HIDDEN.
    int type = S::TYPE_PASSIVE;
    // The four rows with CAT_ADDER are SORCERY, INVOCATION, WIZARDRY and ALCHEMY; the rest are
    // plain stats.
    int catagory = S::CAT_STAT;
    // True for HEALTH and ENERGY alone.
    bool takesdamage = false;
    // False for HEALTH, ENERGY and SPEED. SkillInfo also has a learnable field, but no table has a
    // column for it, so it is true for each skill after Init.
    bool candelete = true;
    // Goes into the same SkillInfo field as the effectpower of SpellNumbers. Among the passives,
    // POISON sets 50 and LEECH 100.
    int effectpower = 0;
};

// Passive stats, talents and weapon skills.
constexpr PassiveRow kPassiveRows[] = {
    {.id = S::HEALTH, .name = "HEALTH", .ringname = "HEALTH", .level = 1, .takesdamage = true, .candelete = false},
    {.id = S::ENERGY, .name = "ENERGY", .ringname = "ENERGY", .level = 1, .takesdamage = true, .candelete = false},
    {.id = S::SPEED, .name = "SPEED", .ringname = "SPEED", .level = 1, .candelete = false},
    {.id = S::STRENGTH, .name = "STRENGTH", .ringname = "VIGOR", .level = 1},
    {.id = S::AGILITY, .name = "AGILITY", .ringname = "AGILITY", .level = 1},
    {.id = S::REFLEXES, .name = "REFLEXES", .ringname = "TWITCH", .level = 1},
    {.id = S::AIM, .name = "AIM", .ringname = "EAGLE", .level = 1},
    {.id = S::LUCK, .name = "LUCK", .ringname = "LUCKY", .level = 1},
    {.id = S::DEFENSE, .name = "DEFENSE", .ringname = "DEFENSE", .level = 1},
    {.id = S::RESISTANCE, .name = "RESIST", .ringname = "IMMUNE", .level = 1},
    {.id = S::SORCERY, .name = "SORCERY", .ringname = "SORCERY", .level = 2, .catagory = S::CAT_ADDER},
    {.id = S::INVOCATION, .name = "INVOKING", .ringname = "INVOKE", .level = 2, .catagory = S::CAT_ADDER},
    {.id = S::WIZARDRY, .name = "WIZARDRY", .ringname = "WIZARD", .level = 2, .catagory = S::CAT_ADDER},
    {.id = S::ALCHEMY, .name = "ALCHEMY", .ringname = "ELIXIR", .level = 1, .catagory = S::CAT_ADDER},
    {.id = S::LOCKS, .name = "LOCKS", .ringname = "THIEF", .level = 1},
    {.id = S::WEALTH, .name = "WEALTH", .ringname = "WORTH", .level = 1},
    {.id = S::WISDOM, .name = "WISDOM", .ringname = "STUDY", .level = 1},
    {.id = S::HEALTH_REGEN, .name = "H. REGEN", .ringname = "HYDRA", .level = 3},
    {.id = S::MAGIC_REGEN, .name = "M. REGEN", .ringname = "SPIRIT", .level = 3},
    {.id = S::POISON, .name = "POISON", .ringname = "VENOM", .level = 1, .effectpower = 50},
    {.id = S::LEECH, .name = "LEECH", .ringname = "EVIL", .level = 2, .effectpower = 100},
    {.id = S::SPELL_RANGE, .name = "S. RANGE", .ringname = "CASTER", .level = 2, .used = false},
    {.id = S::SPELL_AREA, .name = "S. AREA", .ringname = "MAGUS", .level = 2, .used = false},
    {.id = S::MOBILITY, .name = "MOBILITY", .ringname = "MOVEMENT", .level = 1, .type = S::TYPE_PASSIVE_HIDDEN},
    {.id = S::UNARMED, .name = "UNARMED", .ringname = "UNARMED", .level = 1},
    {.id = S::THROWING, .name = "THROWING", .ringname = "THROWING", .level = 1},
    {.id = S::ARCHERY, .name = "ARCHERY", .ringname = "ARCHERY", .level = 1},
    {.id = S::BLADES, .name = "BLADES", .ringname = "BLADES", .level = 1},
    {.id = S::PISTOLS, .name = "PISTOLS", .ringname = "PISTOLS", .level = 1},
    {.id = S::RIFLES, .name = "RIFLES", .ringname = "RIFLES", .level = 1},
    {.id = S::ARTILLERY, .name = "ARTILLERY", .ringname = "ARTILLERY", .level = 1},
};

// Flags column of the spell rows.
constexpr unsigned kIgnoreCaster = 1;   // ignorecaster
// Each flag is one bit and Init tests them separately with &, so a row may join several with |. A
// value of 2 sets donteffectemptyhexes and leaves ignorecaster false, since 2 & 1 is 0. A further
// flag has to take an unused bit, the next being 8.
constexpr unsigned kNoEmptyHexes = 2;   // donteffectemptyhexes
// TOWN_GATE is the one row that carries it. There is no flag for MAGIC_COST_SAME, so a spell row
// ends up with either REDUCE or the default INCREASE.
constexpr unsigned kCostReduce = 4;     // magiccostperstrength MAGIC_COST_REDUCE

// Identity and targeting of one spell. The rows are positional and there are no defaults, so the
// order of the fields is the meaning of the columns. The five int fields from type to
// poweraddfromskill stand side by side, and two swapped values would still compile. The BREATH row
// reads: combat spell, enemies in a line, damage, damage type 1, SORCERY as the added skill,
// caster ignored.
struct SpellRow {
    std::uint8_t id;
    const char* name;
    // The rows with NONE are all unused ones, but REANIMATE is unused and still has a word, DEAD.
    const char* ringname;
    std::uint8_t level;
    // A false row is still written in full, so its name, targeting, numbers and colours can be
    // read through its id. ATTACK_EXPLOSIVE and LEVELUP are such rows.
    bool used;
    int type;
    int targets;
    int catagory;
    // 0 for the two weapon skills, CLEAVE and PIERCE; 1 or 2 for the other spells.
    int damagetype;
    // A skill id, such as SORCERY for BREATH or THROWING for ATTACK_EXPLOSIVE. 0 names no skill,
    // being the value of S::NONE.
    int poweraddfromskill;
    // Any of the three flags above, or 0 to leave the matching SkillInfo fields at their defaults.
    unsigned flags;
};

// Short names that keep the type column of the spell rows narrow.
constexpr int kCombat = S::TYPE_SPELL_COMBAT;
constexpr int kMap = S::TYPE_SPELL_MAP;
// Used by HEAL, PURIFY, MASSHEAL, REVIVE and RESTOREMAGIC, the spells that work both on the map
// and in combat.
constexpr int kEverywhere = S::TYPE_SPELL_EVERYWHERE;

// Spells: identity, use and targeting.
constexpr SpellRow kSpellRows[] = {
    // id                    name                    ring       lvl used   type         targets                          catagory              dmg add           flags
    {S::BREATH,              "BREATH",               "DRAGON",   2, true,  kCombat,     S::TARGETS_ENEMIES_IN_LINE,      S::CAT_DAMAGE,        1, S::SORCERY,    kIgnoreCaster},
    {S::BOLT,                "BOLT",                 "BOLT",     1, true,  kCombat,     S::TARGETS_ENEMIES_IN_LINE,      S::CAT_DAMAGE,        2, 0,             kIgnoreCaster},
    {S::FIRE,                "FIRE",                 "BLAZE",    1, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DAMAGE,        1, 0,             0},
    {S::ICE,                 "ICE",                  "FREEZE",   1, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DAMAGE,        1, 0,             0},
    {S::LIGHTNING,           "LIGHTNING",            "SHOCK",    2, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DAMAGE,        1, 0,             0},
    {S::EARTHQUAKE,          "EARTHQUAKE",           "TREMOR",   3, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DAMAGE,        1, 0,             kIgnoreCaster},
    {S::METEOR,              "METEOR",               "SKY",      3, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DAMAGE,        1, 0,             0},
    {S::HOLY,                "HOLY",                 "WHITE",    2, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DAMAGE,        1, S::INVOCATION, 0},
    {S::DRAIN,               "DRAIN",                "DRAIN",    2, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DRAINHEALTH,   1, S::WIZARDRY,   0},
    {S::SYPHON,              "SYPHON",               "SYPHON",   2, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DRAINMAGIC,    1, S::WIZARDRY,   0},
    {S::HEAL,                "HEAL",                 "HEAL",     1, true,  kEverywhere, S::TARGETS_ALLIES_IN_RANGE,      S::CAT_HEAL,          1, 0,             kNoEmptyHexes},
    {S::PURIFY,              "PURIFY",               "PURITY",   1, true,  kEverywhere, S::TARGETS_ALLIES_IN_RANGE,      S::CAT_HEAL,          1, S::INVOCATION, kNoEmptyHexes},
    {S::MASSHEAL,            "MASSHEAL",             "TREAT",    2, true,  kEverywhere, S::TARGETS_ALLIES_IGNORE_RANGE,  S::CAT_HEAL,          1, 0,             kNoEmptyHexes},
    {S::REVIVE,              "REVIVE",               "REVIVE",   3, true,  kEverywhere, S::TARGETS_EMPTY_BATTLE_HEX,     S::CAT_SUMMON,        2, 0,             0},
    {S::DISPEL,              "DISPEL",               "CLEAR",    1, true,  kCombat,     S::TARGETS_ALL_IN_RANGE,         S::CAT_DEBUFF,        2, S::WIZARDRY,   kNoEmptyHexes},
    {S::CURSE,               "CURSE",                "HEX",      1, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DEBUFF,        2, S::WIZARDRY,   kNoEmptyHexes},
    {S::BLESS,               "BLESS",                "BLESS",    1, true,  kCombat,     S::TARGETS_ALLIES_IN_RANGE,      S::CAT_BUFF,          2, 0,             kNoEmptyHexes},
    {S::WALL,                "WALL",                 "WALL",     2, true,  kCombat,     S::TARGETS_ALLIES_IN_RANGE,      S::CAT_BUFF,          2, 0,             0},
    {S::SHIELD,              "SHIELD",               "SHIELD",   2, true,  kCombat,     S::TARGETS_ALLIES_IN_RANGE,      S::CAT_BUFF,          2, 0,             0},
    {S::REANIMATE,           "REANIMATE",            "DEAD",     3, false, kCombat,     S::TARGETS_EMPTY_BATTLE_HEX,     S::CAT_SUMMON,        2, S::INVOCATION, 0},
    {S::SUMMON,              "SUMMON",               "SUMMON",   2, true,  kCombat,     S::TARGETS_EMPTY_BATTLE_HEX,     S::CAT_SUMMON,        2, 0,             0},
    {S::BERSERK,             "BERSERK",              "RAGE",     1, true,  kCombat,     S::TARGETS_SELF,                 S::CAT_BUFF,          2, 0,             0},
    {S::SHAPESHIFT_BEAR,     "SHAPESHIFT",           "SHIFTING", 1, true,  kCombat,     S::TARGETS_SELF,                 S::CAT_BUFF,          2, 0,             0},
    {S::REVERT_FORM,         "REVERT",               "REVERT",   1, true,  kCombat,     S::TARGETS_SELF,                 S::CAT_BUFF,          2, 0,             0},
    {S::TOWN_GATE,           "TOWN GATE",            "GATE",     3, true,  kMap,        S::TARGETS_SELF,                 S::CAT_WARP,          2, 0,             kCostReduce},
    {S::CLEAVE,              "CLEAVE",               "CLEAVE",   2, true,  kCombat,     S::TARGETS_ENEMIES_AROUND_HEX,   S::CAT_WEAPONSKILL,   0, 0,             0},
    {S::PIERCE,              "PIERCE",               "PIERCE",   2, true,  kCombat,     S::TARGETS_ENEMIES_IN_LINE,      S::CAT_WEAPONSKILL,   0, 0,             0},
    {S::SLOW,                "SLOW",                 "SLOW",     1, true,  kCombat,     S::TARGETS_ENEMIES_IN_RANGE,     S::CAT_DEBUFF,        2, 0,             kNoEmptyHexes},
    {S::HASTE,               "HASTE",                "HASTE",    1, true,  kCombat,     S::TARGETS_ALLIES_IN_RANGE,      S::CAT_BUFF,          2, 0,             kNoEmptyHexes},
    {S::ATTACK_EXPLOSIVE,    "EXPLODE",              "NONE",     1, false, kCombat,     S::TARGETS_ALL_IN_RANGE,         S::CAT_DAMAGE,        1, S::THROWING,   0},
    {S::RESTOREMAGIC,        "RESTORE",              "NONE",     1, false, kEverywhere, S::TARGETS_ALLIES_IN_RANGE,      S::CAT_RESTOREMAGIC,  1, 0,             kNoEmptyHexes},
    {S::INCREASESKILL,       "INCREASE SKILL",       "NONE",     1, false, kMap,        S::TARGETS_ALLIES_IN_RANGE,      S::CAT_INCREASESKILL, 2, 0,             0},
    {S::LEVELUP,             "LEVEL UP",             "NONE",     1, false, kMap,        S::TARGETS_ALLIES_IN_RANGE,      S::CAT_LEVELUP,       2, 0,             0},
    {S::CHANGETOLICH,        "LICH TRANSFORM",       "NONE",     1, false, kMap,        S::TARGETS_ALLIES_IN_RANGE,      S::CAT_CHANGETOLICH,  2, 0,             0},
    {S::DRAVOLLIGHTNINGPARTY, "DRAVOLLIGHTNINGPARTY", "NONE",    1, false, kMap,        S::TARGETS_ALLIES_IGNORE_RANGE,  S::CAT_HALVEHEALTH,   1, 0,             0},
};

// Negative on purpose: effects are stored as std::uint8_t, so -1 cannot be mistaken for a stored
// effect number, while 0 could be.
constexpr int kNoEffect = -1;

// The base numbers of one spell, again positional and nearly all int, so a misplaced number
// compiles without complaint. Init copies each column as it stands, zeros included; only effect is
// tested first. The BREATH row reads: power 40, no falloff, magic 60, a range of 4 hexes, an area
// of 1 hex that cannot pass 1 hex, and a burn effect of power 20.
struct SpellNumbers {
    std::uint8_t id;
    int power;
    // Has to stay signed: EARTHQUAKE holds -10.
    int powerfalloffperhex;
    // Runs from 0, as for REVERT_FORM and LEVELUP, to 500 for TOWN_GATE.
    int magicbase;
    // 300 stands for three hexes. EARTHQUAKE pairs a range of 0 with an area of 400.
    int rangebase;
    int areabase;
    // No row sets this below its areabase. 5000, or 50 hexes, repeats the SkillInfo default and is
    // found in each row whose area is 0. It must be written out there, because a 0 would be copied
    // over the default.
    int maxarea;
    // Each row that names an effect gives it a power above 0. The reverse does not hold: PURIFY
    // has 100 here and no effect.
    int effectpower;
    // Init appends at most one effect per row to the effects vector, so a spell with two would
    // need a further column or a second row. It is an int here to leave room for the negative
    // kNoEffect.
    int effect;  // an EffectsClass type, or kNoEffect
};

// Spells: base numbers. Reach and area in hundredths of a hex.
constexpr SpellNumbers kSpellNumbers[] = {
    // id                       power falloff magic range area maxarea effpow effect
    {S::BREATH,                   40,   0,     60,  400, 100,  100,   20, E::TYPE_BURN},
    {S::BOLT,                     35,   0,     50,  400, 100,  100,    0, kNoEffect},
    {S::FIRE,                     35,  15,     80,  300, 200,  400,    0, kNoEffect},
    {S::ICE,                      30,   0,     80,  300, 200,  300,    0, kNoEffect},
    {S::LIGHTNING,                55,  50,    100,  400, 100,  300,    0, kNoEffect},
    {S::EARTHQUAKE,               25, -10,    110,    0, 400,  600,   10, E::TYPE_SHAKEN},
    {S::METEOR,                   40,  25,    120,  400, 200,  400,    0, kNoEffect},
    {S::HOLY,                     25,   0,    100,  300, 200,  400,    0, kNoEffect},
    {S::DRAIN,                    30,  10,     70,  300, 100,  100,    0, kNoEffect},
    {S::SYPHON,                   30,  10,     70,  300, 100,  100,    0, kNoEffect},
    {S::HEAL,                     35,  15,     50,  300, 100,  300,    0, kNoEffect},
    {S::PURIFY,                   30,  20,     60,  300, 100,  300,  100, kNoEffect},
    {S::MASSHEAL,                 25,   0,    100,    0,   0, 5000,    0, kNoEffect},
    {S::REVIVE,                   40,   0,    200,  200, 100,  100,    0, kNoEffect},
    {S::DISPEL,                   75,  10,     50,  400, 200,  400,    0, kNoEffect},
    {S::CURSE,                     0,   0,    100,  300, 200,  500,   50, E::TYPE_CURSE},
    {S::BLESS,                     0,   0,    100,  300, 200,  500,   50, E::TYPE_BLESS},
    {S::WALL,                      0,   0,    150,  300, 100,  100,   75, E::TYPE_WALL},
    {S::SHIELD,                    0,   0,    150,  300, 100,  100,   75, E::TYPE_SHIELD},
    {S::REANIMATE,                20,   0,    100,  200, 100,  100,    0, kNoEffect},
    {S::SUMMON,                   50,   0,    200,  200, 100,  100,    0, kNoEffect},
    {S::BERSERK,                   0,   0,     50,    0,   0, 5000,   50, E::TYPE_BERZERK},
    {S::SHAPESHIFT_BEAR,          50,   0,    130,    0,   0, 5000,   50, E::TYPE_SHAPESHIFT},
    {S::REVERT_FORM,               0,   0,      0,    0,   0, 5000,    0, kNoEffect},
    {S::TOWN_GATE,                 0,   0,    500,    0,   0, 5000,    0, kNoEffect},
    {S::CLEAVE,                   10,   0,     70,    0,   0, 5000,    0, kNoEffect},
    {S::PIERCE,                   10,   0,     70,  200,   0, 5000,    0, kNoEffect},
    {S::SLOW,                      0,   0,     70,  300, 100,  300,   50, E::TYPE_SLOW},
    {S::HASTE,                     0,   0,     70,  300, 100,  300,   50, E::TYPE_HASTE},
    {S::ATTACK_EXPLOSIVE,         35,  25,     80,  200, 200,  400,    0, kNoEffect},
    {S::RESTOREMAGIC,             35,   0,     50,  300, 100,  100,    0, kNoEffect},
    {S::INCREASESKILL,             0,   0,      0,    0,   0, 5000,    0, kNoEffect},
    {S::LEVELUP,                   0,   0,      0,    0,   0, 5000,    0, kNoEffect},
    {S::CHANGETOLICH,              0,   0,      0,    0,   0, 5000,    0, kNoEffect},
    {S::DRAVOLLIGHTNINGPARTY,    100,   0,      0,  100, 100, 5000,    0, kNoEffect},
};

// A list of up to five colours that can live in a constexpr table, which a std::vector with
// contents cannot. Init copies the used part into the vector of the SkillInfo.
struct FlashList {
    std::array<ByteColor, 5> colors{};
    // How many entries of colors are in use, counted from the front. A default FlashList has 0 and
    // would give an empty vector.
    std::size_t count = 0;
};

// Builds a FlashList from the colours passed and counts them, so that count cannot drift from the
// list. Inside this template C is the parameter pack; the alias C for ByteColor is declared after
// it.
template <class... C>
constexpr FlashList flash(C... c) {
    // With two colours, count is 2 and the last three slots are default values that Init does not
    // copy. A sixth colour does not compile, as the array has room for five; for longer lists,
    // enlarge the array.
    return FlashList{{ByteColor(c)...}, sizeof...(C)};
}

using C = ByteColor;

// Shared by BREATH, FIRE and ATTACK_EXPLOSIVE, so a change here shows in all three. It uses all
// five slots.
constexpr FlashList kFireFlash = flash(C{255, 60, 0, 255}, C{160, 20, 0, 100}, C{255, 0, 100, 205}, C{80, 20, 0, 60},
                                       C{200, 60, 255, 160});
// Shared by the two draining spells, DRAIN and SYPHON, and by HEAL and MASSHEAL.
constexpr FlashList kLifeFlash = flash(C{255, 211, 96, 255}, C{0, 0, 165, 100}, C{0, 211, 70, 255}, C{160, 50, 96, 67},
                                       C{180, 100, 96, 255});
// Shared by REVIVE and TOWN_GATE.
constexpr FlashList kReviveFlash = flash(C{255, 255, 150, 255}, C{10, 50, 200, 200});
// Shared by SHAPESHIFT_BEAR and REVERT_FORM, so both directions of the change flash alike; their
// screen tints differ.
constexpr FlashList kShiftFlash = flash(C{200, 0, 200, 200}, C{50, 255, 0, 150});
// Shared by CLEAVE and PIERCE, which also have the same tint.
constexpr FlashList kWeaponFlash = flash(C{200, 70, 120, 200}, C{50, 20, 150, 200}, C{70, 150, 20, 150});
// Shared by LEVELUP and CHANGETOLICH; INCREASESKILL has a list of its own.
constexpr FlashList kGrowFlash = flash(C{100, 150, 255, 255}, C{100, 225, 80, 50}, C{200, 150, 50, 180},
                                       C{200, 50, 255, 60});

// The colours of one spell. A spell without a row would keep the opaque white tint of SkillInfo
// and an empty flash list.
struct SpellColors {
    std::uint8_t id;
    ByteColor screentintcolor;
    // Held by value, so a row using one of the named lists has its own copy, and Init copies it
    // once more into the table entry.
    FlashList unitflashcolors;
};

// Spells: the screen tint and the colours a reached unit flashes through, in order.
constexpr SpellColors kSpellColors[] = {
    {S::BREATH,               {90, 20, 40, 150},   kFireFlash},
    {S::BOLT,                 {30, 20, 75, 150},   flash(C{0, 60, 150, 255}, C{210, 225, 255, 100}, C{255, 200, 150, 30})},
    {S::FIRE,                 {90, 20, 40, 150},   kFireFlash},
    {S::ICE,                  {40, 10, 90, 150},   flash(C{0, 60, 255, 255}, C{0, 40, 150, 20}, C{60, 0, 200, 200}, C{220, 255, 255, 40})},
    {S::LIGHTNING,            {0, 60, 70, 150},    flash(C{0, 200, 255, 255}, C{255, 100, 200, 20}, C{0, 150, 100, 200}, C{0, 0, 255, 50})},
    {S::EARTHQUAKE,           {100, 80, 60, 150},  flash(C{200, 225, 255, 150}, C{100, 100, 100, 50})},
    {S::METEOR,               {100, 80, 60, 150},  flash(C{255, 100, 50, 255}, C{150, 125, 0, 50})},
    {S::HOLY,                 {100, 80, 60, 150},  flash(C{200, 225, 255, 255}, C{0, 50, 150, 200})},
    {S::DRAIN,                {10, 80, 50, 150},   kLifeFlash},
    {S::SYPHON,               {10, 80, 50, 150},   kLifeFlash},
    {S::HEAL,                 {10, 80, 50, 150},   kLifeFlash},
    {S::PURIFY,               {10, 70, 20, 150},   flash(C{100, 255, 20, 255}, C{255, 255, 0, 50})},
    {S::MASSHEAL,             {10, 80, 50, 150},   kLifeFlash},
    {S::REVIVE,               {10, 80, 50, 150},   kReviveFlash},
    {S::DISPEL,               {70, 80, 10, 150},   flash(C{40, 20, 160, 200}, C{10, 80, 50, 50})},
    {S::CURSE,                {70, 80, 10, 150},   flash(C{200, 20, 200, 200}, C{150, 50, 50, 50})},
    {S::BLESS,                {70, 80, 10, 150},   flash(C{255, 255, 50, 200}, C{0, 150, 50, 100})},
    {S::WALL,                 {70, 80, 10, 150},   flash(C{200, 60, 0, 200}, C{0, 60, 200, 100})},
    {S::SHIELD,               {70, 80, 10, 150},   flash(C{50, 255, 50, 200}, C{150, 0, 150, 160})},
    {S::REANIMATE,            {70, 80, 10, 150},   flash(C{255, 255, 50, 255})},
    {S::SUMMON,               {70, 80, 10, 150},   flash(C{255, 255, 50, 150}, C{50, 255, 255, 150})},
    {S::BERSERK,              {60, 0, 0, 150},     flash(C{200, 0, 0, 200}, C{50, 40, 0, 50})},
    {S::SHAPESHIFT_BEAR,      {60, 100, 0, 100},   kShiftFlash},
    {S::REVERT_FORM,          {60, 40, 150, 100},  kShiftFlash},
    {S::TOWN_GATE,            {10, 80, 50, 150},   kReviveFlash},
    {S::CLEAVE,               {20, 60, 100, 150},  kWeaponFlash},
    {S::PIERCE,               {20, 60, 100, 150},  kWeaponFlash},
    {S::SLOW,                 {90, 10, 80, 150},   flash(C{200, 20, 150, 120}, C{50, 50, 150, 150})},
    {S::HASTE,                {50, 130, 180, 150}, flash(C{150, 255, 255, 130}, C{0, 50, 90, 100})},
    {S::ATTACK_EXPLOSIVE,     {150, 70, 40, 150},  kFireFlash},
    {S::RESTOREMAGIC,         {30, 10, 100, 70},   flash(C{95, 166, 255, 255}, C{0, 0, 165, 100}, C{190, 40, 70, 255}, C{110, 50, 200, 67}, C{100, 200, 96, 255})},
    {S::INCREASESKILL,        {200, 80, 200, 80},  flash(C{150, 150, 0, 255}, C{100, 150, 255, 50}, C{150, 125, 150, 180}, C{100, 50, 255, 60})},
    {S::LEVELUP,              {100, 80, 170, 70},  kGrowFlash},
    {S::CHANGETOLICH,         {100, 80, 170, 70},  kGrowFlash},
    {S::DRAVOLLIGHTNINGPARTY, {0, 60, 70, 70},     flash(C{200, 225, 255, 255}, C{0, 50, 150, 50})},
};

}  // namespace skilltable
