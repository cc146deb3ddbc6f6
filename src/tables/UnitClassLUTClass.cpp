/*
 * Fills the table of unit classes from constant data and looks classes up by name. Init resets the
 * whole table, copies each kRows entry into the row of its number, builds the skill template from
 * a preset and, for rows 1 to 8, lays the kGrowth lines over it. The helpers in the unnamed
 * namespace turn the short source entries into the records the table stores. Rows without an
 * entry, row 0 among them, keep the UnitInfo defaults. Row 0 also answers a failed lookup, so Init
 * has to run before class data is read.
 */
#include "tables/UnitClassLUTClass.h"

#include <string>

#include "model/ItemSlotClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using T = ItemClass::Types;
using S = SkillLUTClass;
using SkT = UnitClassLUTClass::ClassSkT;

// Turns an enumerator into a plain int, so that the different category enums fit the one field
// Equip::cat.
template <class E>
constexpr int cat(E e) { return static_cast<int>(e); }

struct Equip {
    T type;
    int cat;
};

// Both numbers end up in a byte in AddSkillLevelGuide, so they have to lie in 0 to 255.
struct Guide {
    int skill;
    int level;
};

struct ClassRow {
    // The table index comes from this number and not from the position in kRows. It must be below
    // TABLE_MAX and unique: a second entry with the same number would overwrite the plain fields
    // but add its guide lines to those of the first.
    int row;
    const char* name;
    bool startingclass;
    short race;
    short playergraphic;
    // Different rows may share a number: 20 serves both row 7 and row 12.
    std::vector<short> graphic;
    bool dualwieldOK;
    std::vector<Equip> weapons, helms, armor, boots;
    std::vector<Guide> guide;
    int preset;  // rows on TYPE_DEFAULT take their growth lines from kGrowth below
};

constexpr short HUMAN = UnitClassLUTClass::TYPE_HUMAN;
constexpr short ANIMAL = UnitClassLUTClass::TYPE_ANIMAL;

// Must stay above kRows: objects of one source file are initialized from top to bottom, and
// basicsAnd copies this list while kRows is being built.
const std::vector<Guide> kBasics = {{S::HEALTH, 1}, {S::ENERGY, 1}, {S::SPEED, 1}};

// Puts the three basics in front of the class's own skills; the Ranger's three extra entries make
// a guide of six. Since AddSkillLevelGuide keeps the first entry of a repeated skill, a basic
// skill named again in more would stay at level 1.
std::vector<Guide> basicsAnd(std::vector<Guide> more) {
    std::vector<Guide> g = kBasics;
    g.insert(g.end(), more.begin(), more.end());
    return g;
}

// Rows 11 and 12 are the bodies that battle spells make: raised dead and the shape-changed form.
// clang-format off
const ClassRow kRows[] = {
    {1, "Onaki", true, HUMAN, 3, {3}, false,
     {{T::Axe, cat(ItemClass::Axe_Category::Tomahawk)}}, {}, {},
     {{T::Boots, cat(ItemClass::Footware_Category::Moccasins)}},
     basicsAnd({{S::BLADES, 1}, {S::ARCHERY, 1}, {S::THROWING, 1}, {S::UNARMED, 1}, {S::CLEAVE, 1},
                {S::AGILITY, 2}, {S::HASTE, 4}, {S::BOLT, 6}}),
     SkT::TYPE_DEFAULT},
    {2, "Cowboy", true, HUMAN, 10, {5}, true,
     {{T::Pistol, 0}},
     {{T::Hat, cat(ItemClass::Hat_Category::CowboyHat)}},
     {{T::Vest, cat(ItemClass::Vest_Category::WoolVest)}},
     {{T::Boots, cat(ItemClass::Footware_Category::CowboyBoots)}},
     basicsAnd({{S::PISTOLS, 1}, {S::THROWING, 1}, {S::LOCKS, 2}, {S::UNARMED, 4}, {S::DEFENSE, 6}}),
     SkT::TYPE_DEFAULT},
    {3, "Healer", true, HUMAN, 7, {2, 9, 12, 15, 16}, true,
     {{T::Dagger, 0}},
     {{T::Hat, cat(ItemClass::Hat_Category::CowboyHat)}},
     {{T::Vest, cat(ItemClass::Vest_Category::WoolVest)}},
     {{T::Boots, cat(ItemClass::Footware_Category::LeatherShoes)}},
     basicsAnd({{S::BLADES, 1}, {S::LUCK, 1}, {S::THROWING, 1}, {S::HEAL, 1}, {S::BOLT, 1}}),
     SkT::TYPE_DEFAULT},
    {4, "Brawler", true, HUMAN, 8, {1, 4, 14, 19}, true,
     {{T::Brass_Knuckles, 0}}, {},
     {{T::Vest, cat(ItemClass::Vest_Category::WoolVest)}},
     {{T::Boots, cat(ItemClass::Footware_Category::LeatherShoes)}},
     basicsAnd({{S::UNARMED, 1}, {S::THROWING, 1}, {S::BLADES, 10}, {S::LOCKS, 1}, {S::BERSERK, 1}}),
     SkT::TYPE_DEFAULT},
    {5, "Scout", true, HUMAN, 0, {6, 11, 17}, true,
     {{T::Bow, 0}},
     {{T::Hat, cat(ItemClass::Hat_Category::FurCap)}},
     {{T::Vest, cat(ItemClass::Vest_Category::LeatherVest)}},
     {{T::Boots, cat(ItemClass::Footware_Category::Moccasins)}},
     basicsAnd({{S::ARCHERY, 1}, {S::BLADES, 1}, {S::UNARMED, 1}, {S::LOCKS, 1}}),
     SkT::TYPE_DEFAULT},
    {6, "Ranger", true, HUMAN, 22, {13, 18}, true,
     {{T::Rifle, cat(ItemClass::Rifle_Category::Musket)}},
     {{T::Hat, cat(ItemClass::Hat_Category::CowboyHat)}},
     {{T::Vest, cat(ItemClass::Vest_Category::WoolVest)}},
     {{T::Boots, cat(ItemClass::Footware_Category::CowboyBoots)}},
     basicsAnd({{S::RIFLES, 1}, {S::THROWING, 1}, {S::UNARMED, 1}}),
     SkT::TYPE_DEFAULT},
    {7, "Grizzly", false, ANIMAL, 0, {20}, true, {{T::Claws, 0}}, {}, {}, {},
     basicsAnd({{S::UNARMED, 1}}), SkT::TYPE_DEFAULT},
    {8, "Turkey", false, ANIMAL, 0, {21}, true, {{T::Claws, 0}}, {}, {}, {},
     basicsAnd({{S::UNARMED, 1}}), SkT::TYPE_DEFAULT},
    {9, "Bartender", false, HUMAN, 0, {23}, true, {{T::Pistol, 0}}, {}, {}, {},
     kBasics, SkT::TYPE_WARRIOR},
    {10, "Sheriff", false, HUMAN, 0, {10}, true, {{T::Pistol, 0}}, {}, {}, {},
     kBasics, SkT::TYPE_WARRIOR},
    {11, "Skeleton", false, HUMAN, 0, {3}, false, {{T::Axe, 0}}, {}, {}, {},
     basicsAnd({{S::BLADES, 1}, {S::UNARMED, 1}}), SkT::TYPE_WARRIOR},
    {12, "Wolf", false, ANIMAL, 0, {20}, true, {{T::Claws, 0}}, {}, {}, {},
     basicsAnd({{S::UNARMED, 1}}), SkT::TYPE_WARRIOR},
};
// clang-format on

struct Cell {
    int level;
    int range;
};

// The cells are filled by position, so the order of these names is the column order of kGrowth. A
// new class column has to be added here, in the data and in GrowthCell together.
struct GrowthLine {
    int skill;
    Cell onaki, cowboy, healer, brawler, scout, ranger, grizzly, turkey;
};

// Growth lines of rows 1 to 8 (offer level / growth class), applied in this order.
// clang-format off
constexpr GrowthLine kGrowth[] = {
    //  skill          Onaki    Cowboy   Healer   Brawler  Scout    Ranger   Grizzly  Turkey
    {S::HEALTH,     {1, 3},  {1, 1},  {1, 1},  {1, 5},  {1, 2},  {1, 2},  {1, 5},  {1, 2}},
    {S::ENERGY,     {1, 3},  {1, 1},  {1, 3},  {1, 3},  {1, 1},  {1, 2},  {1, 2},  {1, 0}},
    {S::SPEED,      {1, 2},  {1, 3},  {1, 1},  {1, 3},  {1, 1},  {1, 2},  {1, 0},  {1, 0}},
    {S::BLADES,     {1, 2},  {1, 2},  {1, 2},  {12, 2}, {7, 2},  {1, 2},  {0, 2},  {0, 2}},
    {S::ARCHERY,    {1, 3},  {0, 3},  {18, 1}, {0, 3},  {12, 3}, {0, 3},  {0, 3},  {0, 3}},
    {S::UNARMED,    {1, 3},  {1, 3},  {7, 0},  {1, 3},  {0, 3},  {1, 3},  {1, 3},  {0, 3}},
    {S::THROWING,   {1, 2},  {1, 2},  {1, 2},  {10, 2}, {15, 2}, {1, 2},  {0, 2},  {0, 2}},
    {S::STRENGTH,   {5, 1},  {8, 1},  {20, 1}, {2, 1},  {0, 1},  {8, 1},  {1, 1},  {0, 1}},
    {S::AGILITY,    {4, 3},  {4, 3},  {18, 3}, {15, 3}, {5, 3},  {4, 3},  {0, 3},  {0, 3}},
    {S::AIM,        {2, 3},  {7, 3},  {0, 3},  {0, 3},  {7, 3},  {7, 3},  {0, 3},  {0, 3}},
    {S::LUCK,       {0, 1},  {10, 1}, {10, 1}, {0, 1},  {10, 1}, {10, 1}, {0, 1},  {0, 1}},
    {S::PISTOLS,    {0, 2},  {1, 2},  {0, 2},  {0, 2},  {0, 2},  {1, 2},  {0, 2},  {0, 2}},
    {S::RIFLES,     {0, 2},  {7, 2},  {0, 2},  {0, 2},  {0, 2},  {15, 2}, {0, 2},  {0, 2}},
    {S::ARTILLERY,  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::LOCKS,      {0, 2},  {12, 2}, {0, 2},  {12, 2}, {7, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::WEALTH,     {0, 2},  {25, 2}, {25, 2}, {25, 2}, {15, 2}, {15, 2}, {0, 2},  {0, 2}},
    {S::BOLT,       {9, 2},  {0, 2},  {15, 2}, {0, 2},  {0, 2},  {22, 2}, {0, 2},  {0, 2}},
    {S::FIRE,       {12, 2}, {0, 2},  {18, 2}, {0, 2},  {0, 2},  {25, 2}, {0, 2},  {0, 2}},
    {S::ICE,        {7, 2},  {0, 2},  {8, 2},  {0, 2},  {0, 2},  {28, 2}, {0, 2},  {0, 2}},
    {S::LIGHTNING,  {12, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {27, 2}, {0, 2},  {0, 2}},
    {S::EARTHQUAKE, {16, 2}, {0, 2},  {16, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::METEOR,     {25, 2}, {0, 2},  {25, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::HEAL,       {10, 2}, {0, 2},  {1, 2},  {0, 2},  {0, 2},  {12, 2}, {0, 2},  {0, 2}},
    {S::MASSHEAL,   {17, 2}, {0, 2},  {5, 2},  {0, 2},  {0, 2},  {18, 2}, {0, 2},  {0, 2}},
    {S::REVIVE,     {12, 2}, {0, 2},  {7, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::BLESS,      {16, 2}, {0, 2},  {5, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::SLOW,       {22, 2}, {0, 2},  {15, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::HASTE,      {12, 2}, {0, 2},  {10, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::WALL,       {22, 2}, {0, 2},  {22, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::SHIELD,     {22, 2}, {0, 2},  {22, 2}, {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::SUMMON,     {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2},  {0, 2}},
    {S::BERSERK,    {15, 2}, {0, 2},  {15, 2}, {1, 2},  {25, 2}, {0, 2},  {0, 2},  {0, 2}},
    {S::CLEAVE,     {12, 2}, {0, 2},  {12, 2}, {15, 2}, {15, 2}, {0, 2},  {0, 2},  {0, 2}},
    {S::PIERCE,     {12, 2}, {0, 2},  {19, 2}, {0, 2},  {8, 2},  {0, 2},  {0, 2},  {0, 2}},
};
// clang-format on

Cell GrowthCell(const GrowthLine& line, int row) {
    // Copies the named cells into an array in row order, so that a row number can pick one.
    const Cell cells[] = {line.onaki, line.cowboy, line.healer, line.brawler,
                          line.scout, line.ranger, line.grizzly, line.turkey};
    // Rows count from 1 and the array from 0: row 4 reads cells[3], the Brawler. The row must be 1
    // to 8, which the caller ensures.
    return cells[row - 1];
}

// Expands the short type and category pairs into equipment records. Every entry gets chance 1, so
// the entries of one list weigh the same; an empty list stays empty.
std::vector<UnitClassLUTClass::ClassEquipment> Generic(const std::vector<Equip>& list) {
    std::vector<UnitClassLUTClass::ClassEquipment> out;
    for (const Equip& e : list)
        out.push_back(UnitClassLUTClass::EquipGeneric(e.type, static_cast<std::uint8_t>(e.cat), 1));
    return out;
}

// The meat a fallen animal leaves behind.
UnitClassLUTClass::DroppedItem Meat(int count) {
    auto stack = std::make_shared<ItemSlotClass>();
    // The stack is filled first and its count set afterwards, so that the count given here is the
    // one that stands.
    stack->Put_Random_Treasure(1001);
    stack->number = count;
    return UnitClassLUTClass::DroppedItem(stack, 100);
}

}  // namespace

// Creates all TABLE_MAX rows at once with default values, so Row has an element to return even
// before Init. The constructor and destructor are defined here because the vector needs the
// complete UnitInfo, which the declaring header only names.
UnitClassLUTClass::UnitClassLUTClass() : Table(TABLE_MAX) {}
UnitClassLUTClass::~UnitClassLUTClass() = default;

void UnitClassLUTClass::Init() {
    // Starting from fresh rows makes a repeated Init harmless: guide lines and dropped items are
    // appended further down and would otherwise pile up.
    Table.assign(TABLE_MAX, UnitInfo{});
    for (const ClassRow& r : kRows) {
        UnitInfo& u = Table[static_cast<std::size_t>(r.row)];
        u.used = true;
        u.startingclass = r.startingclass;
        u.graphic = r.graphic;
        u.playergraphic = r.playergraphic;
        u.unitclass = r.name;
        u.race = r.race;
        // Differs from the default of 300, which rows without an entry keep.
        u.mobility = 100;
        u.desc = "NONE.";
        u.scale = 0.3f;
        u.combattype = 1;
        u.dualwieldOK = r.dualwieldOK;
        u.Weapons = Generic(r.weapons);
        u.Helms = Generic(r.helms);
        u.Armor = Generic(r.armor);
        u.Boots = Generic(r.boots);
        // The preset has to come first, because the growth lines below change single skills of the
        // template it creates.
        u.SkillTemplate.Create(r.preset);
        // GrowthCell knows eight columns only. The row test keeps a later entry with the default
        // preset and a higher number from reading past them.
        if (r.preset == ClassSkT::TYPE_DEFAULT && r.row <= 8) {
            for (const GrowthLine& line : kGrowth) {
                // For the Healer, row 3, the ARCHERY line yields {18, 1}, so the template receives
                // level 18 and range 1 for that skill.
                Cell c = GrowthCell(line, r.row);
                u.SkillTemplate.ChangeSkill(line.skill, c.level, c.range);
            }
        }
        for (const Guide& g : r.guide) AddSkillLevelGuide(r.row, g.skill, g.level);
    }
    // Loot is added after the loop, since the assignment above has emptied it: five pieces for the
    // Grizzly and one for the Turkey, both with chance 100.
    Table[7].dropped_items.push_back(Meat(5));
    Table[8].dropped_items.push_back(Meat(1));
}

// Compares names exactly, including case, and returns the lowest matching index. A result of 0 is
// ambiguous: it stands for a failed search, but also for the name "DEFAULT", which row 0 carries
// after Init and which is found without a warning.
short UnitClassLUTClass::FindClass(const std::string& name) const {
    // The second bound guards against a Table that holds fewer than TABLE_MAX rows, since the
    // vector is public.
    for (int i = 0; i < TABLE_MAX && i < static_cast<int>(Table.size()); ++i) {
        if (Table[static_cast<std::size_t>(i)].unitclass == name) return static_cast<short>(i);
    }
    platform::Log::warning("FindClass: failed to find " + name);
    return 0;
}

// Describes an item by type and category; index keeps its default of 0, as it belongs to unique
// items.
UnitClassLUTClass::ClassEquipment UnitClassLUTClass::EquipGeneric(ItemClass::Types type, std::uint8_t c, std::uint8_t chance) {
    ClassEquipment e;
    e.type = ClassEquipment::TYPE_GENERIC;
    e.itemtype = type;
    e.cat = c;
    e.chances = chance;
    return e;
}

// Describes one particular item by index, leaving itemtype at None. Here c is the chance, whereas
// in EquipGeneric the parameter of that name is the category.
UnitClassLUTClass::ClassEquipment UnitClassLUTClass::EquipSpecial(short i, std::uint8_t c) {
    ClassEquipment e;
    e.type = ClassEquipment::TYPE_UNIQUE;
    e.index = i;
    e.chances = c;
    return e;
}

// Adds a skill to a class's learning list unless it is already there, so the first level given for
// a skill wins. An index out of range is redirected by Row, and the entry then lands in row 0.
void UnitClassLUTClass::AddSkillLevelGuide(int index, int skill, int level) {
    UnitInfo& row = Row(index);
    for (const ClassSkillLevelGuide& g : row.SkillLevelGuide)
        if (g.skill == skill) return;
    ClassSkillLevelGuide g;
    g.skill = static_cast<std::uint8_t>(skill);
    g.leveltolearn = static_cast<std::uint8_t>(level);
    row.SkillLevelGuide.push_back(g);
}
