/*
 * Turns one skill of one unit into the texts and show flags of a SkillDesc. The numbers come from
 * the unit: its skill record goes through SpellInfoClass, which yields power, bonus and cost, and
 * its items give the extra points. The words come from a fixed table searched by skill id, and the
 * row found there also decides which number lines are shown. The two regeneration skills have no
 * row; their sentence is built from the current value.
 */
#include "tables/SkillDescriptions.h"

#include <memory>
#include <string>

#include "model/SkillClass.h"
#include "model/SpellInfoClass.h"
#include "model/UnitClass.h"
#include "model/UsefulFunctions.h"
#include "platform/TextFormat.h"

namespace {

using S = SkillLUTClass;

// How many number lines go with a text: none leaves all three show flags false, costOnly raises
// showcost, and all raises showcost, showpower and showbonus.
enum class Lines { none, costOnly, all };

struct DescRow {
    std::uint8_t id;
    Lines lines;
    const char* desc;
};

// Rows are found by id, so their order is free, but a second row for the same id would never be
// reached. Percentages such as +2.5% PER POINT are plain words, not computed, so a changed formula
// needs its text changed by hand.
constexpr DescRow kDescriptions[] = {
    {S::BOLT, Lines::all, "SHOOTS A MAGICAL BOLT IN STRAIGHT LINE. BYPASSES SHIELD. SORCERY ADDS TO POWER."},
    {S::FIRE, Lines::all, "HITS AN AREA WITH FIRE DAMAGE. SORCERY ADDS TO POWER."},
    {S::ICE, Lines::all, "HITS AN AREA WITH ICE DAMAGE. SORCERY ADDS TO POWER."},
    {S::LIGHTNING, Lines::all, "HITS A SINGLE TARGET WITH LIGHTNING DAMAGE. SORCERY ADDS TO POWER."},
    {S::EARTHQUAKE, Lines::all,
     "DAMAGES TARGETS AROUND THE CASTER AND ADDS THE SHAKEN STATUS. SORCERY ADDS TO POWER."},
    {S::METEOR, Lines::all, "DAMAGES TARGETS IN RANGE WITH HEAVY DAMAGE. SORCERY ADDS TO POWER."},
    {S::HEAL, Lines::all, "HEALS ONE TARGET. INVOCATION ADDS TO POWER."},
    {S::MASSHEAL, Lines::all, "HEALS ALL ALLIES REGUARDLESS OF RANGE. INVOCATION ADDS TO POWER."},
    {S::REVIVE, Lines::all, "REVIVES A DEAD ALLY. INVOCATION ADDS TO POWER."},
    {S::BLESS, Lines::all,
     "ADDS TO THE DAMAGE, DEFENSE AND RESISTANCE OF ALL ALLIES IN RANGE. WIZARDRY ADDS TO POWER."},
    {S::WALL, Lines::all, "PROTECTS AN ALLY FROM PHYSICAL DAMAGE. WIZARDRY ADDS TO POWER."},
    {S::SHIELD, Lines::all, "PROTECTS AN ALLY FROM MAGICAL DAMAGE. WIZARDRY ADDS TO POWER."},
    {S::SUMMON, Lines::all, "SUMMONS A GOLEM TO FIGHT THE ENEMY. WIZARDRY ADDS TO POWER."},
    {S::CLEAVE, Lines::all,
     "A MELEE ATTACK THAT HITS ALL ENEMIES AROUND THE CASTER. WIZARDRY ADDS TO POWER. BASE POWER: "},
    {S::PIERCE, Lines::all,
     "A RANGED ATTACK THAT HITS ALL ENEMIES IN A LINE. WIZARDRY ADDS TO POWER. BASE POWER: "},
    {S::SLOW, Lines::all,
     "REDUCES THE MOVEMENT AND SPEED OF ENEMIES. WIZARDRY ADDS TO POWER. BASE POWER: "},
    {S::HASTE, Lines::all,
     "RAISES THE MOVEMENT AND SPEED OF ALLIES. WIZARDRY ADDS TO POWER. BASE POWER: "},

    {S::BERSERK, Lines::costOnly,
     "SENDS THE USER INTO A RAGE THAT INCREASES DAMAGE AND SPEED, BUT DEFENSE IS REDUCED TO ZERO. "
     "WIZARDRY ADDS TO POWER. BASE POWER: "},
    {S::SHAPESHIFT_BEAR, Lines::costOnly,
     "CHANGES THE USER INTO A WEREWOLF. ALL DAMAGE TAKEN IN THIS FORM REDUCES MAGIC NOT HEALTH. WHEN MAGIC "
     "REACHES 0 THE USER REVERTS BACK TO NORMAL FORM. WIZARDRY ADDS TO POWER. BASE POWER: "},
    {S::REVERT_FORM, Lines::costOnly, "REVERTS TO ORIGINAL FORM"},
    {S::TOWN_GATE, Lines::costOnly, "WARPS TO A KNOWN TOWN. POWER REDUCES MAGIC COST. INVOCATION ADDS TO POWER."},

    {S::HEALTH, Lines::none, "THE AMOUNT OF DAMAGE YOU CAN TAKE IN COMBAT. IF IT REACHES 0 YOUR CHARACTER DIES."},
    {S::ENERGY, Lines::none, "EACH SPELL YOU CAST USES SOME OF YOUR ENERGY."},
    {S::SPEED, Lines::none, "DETERMINES TURN RATE IN COMBAT. IS REDUCED BY EQUIPMENT."},
    {S::STRENGTH, Lines::none,
     "INCREASES MELEE WEAPON DAMAGE (+2.5% PER POINT) AND REDUCES THE SPEED PENALTY FROM EQUIPMENT"},
    {S::AGILITY, Lines::none,
     "INCREASES RANGED WEAPON DAMAGE (+2.5% PER POINT). ALSO INCREASES THE CHANCE TO DODGE MELEE ATTACKS"},
    {S::AIM, Lines::none,
     "INCREASES THE CHANCE TO HIT WITH ALL ATTACKS. ALSO REDUCES THE CHANCE OF BEING COUNTER ATTACKED."},
    {S::LUCK, Lines::none,
     "INCREASES THE CHANCE TO CRITICAL HIT AND DECREASES THE CHANCE OF BEING CRITICALLY HIT."},
    {S::LOCKS, Lines::none, "LETS YOU OPEN LOCKED DOORS OF THE SAME LEVEL OR LOWER."},
    {S::WEALTH, Lines::none, "INCREASES GOLD FOUND (+0.2% PER POINT)"},
    {S::SPELL_RANGE, Lines::none, "INCREASES THE RANGE OF SPELLS."},
    {S::SPELL_AREA, Lines::none, "INCREASES THE AREA OF SPELLS."},
    {S::MOBILITY, Lines::none,
     "DETERMINES THE NUMBER OF HEXES A UNIT CAN MOVE IN COMBAT. NUMBER OF HEXES = MOBILITY / 10."},
    {S::UNARMED, Lines::none, "INCREASES DAMAGE WITH FISTS AND BRASS KNUCKLES WEAPONS (+2.5% PER POINT)."},
    {S::THROWING, Lines::none, "INCREASES DAMAGE WITH THROWING WEAPONS (+2.5% PER POINT)."},
    {S::ARCHERY, Lines::none, "INCREASES DAMAGE WITH BOWS AND ARROWS (+2.5% PER POINT)."},
    {S::BLADES, Lines::none, "INCREASES DAMAGE WITH BLADED WEAPONS (+2.5% PER POINT)."},
    {S::PISTOLS, Lines::none, "INCREASES DAMAGE WITH PISTOLS (+2.5% PER POINT)."},
    {S::RIFLES, Lines::none, "INCREASES DAMAGE WITH RIFLES (+2.5% PER POINT)."},
    {S::ARTILLERY, Lines::none, "INCREASES DAMAGE WITH ARTILLERY (+2.5% PER POINT)."},
};

// Linear search that returns the first match. The pointer leads into the static table and stays
// valid; null means the skill has no text, as with STAMINA.
const DescRow* FindRow(std::uint8_t id) {
    for (const DescRow& r : kDescriptions)
        if (r.id == id) return &r;
    return nullptr;
}

// The division drops the remainder: a current value of 57 reads +5, and 0 to 9 read +0.
std::string Regenerates(int current, const char* what) {
    return "REGENERATES +" + std::to_string(current / 10) + " " + what + " OVER TIME.";
}

}  // namespace

// The power, bonus and cost texts are filled in even when their flags stay false, so a caller has
// to test the flags before showing them. The add text has no flag.
SkillLUTClass::SkillDesc SkillLUTClass::GetSkillDesc(UnitClass& Ptr_U, std::uint8_t skill) const {
    SkillDesc d;
    d.add = "EQUIP+ " + std::to_string(Ptr_U.GetPlusToSkillFromItems(skill) / 10);

    // A unit that never had the record is described from an empty one.
    std::shared_ptr<SkillClass> record = skill < UnitClass::SKILL_COUNT ? Ptr_U.Skills[skill] : nullptr;
    // The new record is not put into the unit's Skills, so describing a skill does not give it to
    // the unit. Its type must be set because FromSpell is handed the record and not the skill id;
    // an id from SKILL_COUNT up gets type 0.
    if (!record) {
        record = std::make_shared<SkillClass>();
        record->type = skill < UnitClass::SKILL_COUNT ? skill : 0;
    }
    SpellInfoClass cast;
    cast.FromSpell(record, &Ptr_U);
    const int P = cast.skillpower;
    const int B = cast.bonus;
    const int M = cast.magic;

    d.power = "POWER " + std::to_string(SkillClass::CalcSkillEffect(P, B, 0) / 10);
    // 0.25 makes this a floating-point sum, so the fraction survives: a bonus of 30 gives 30 *
    // 0.25 / 10 = 0.75.
    d.bonus = "BONUS " + platform::formatFloat(UsefulFunctions::CleanFloat(static_cast<float>(B * 0.25 / 10), 10)) + "%";
    d.cost = "COST " + std::to_string(M / 10);

    const int current = record->GetCurrent();
    switch (skill) {
        case S::WEALTH:
            // A fraction here, not a percentage. The cast comes first so that nothing is
            // truncated: a current value of 100, ten points, gives 100 / 50 / 100 = 0.02, in line
            // with the +0.2% per point of its description.
            d.bonus = "BONUS " + platform::formatFloat(static_cast<float>(current) / 50 / 100);
            break;
        // Returning here skips the table lookup, so the built sentence stays and the show flags
        // keep their false defaults.
        case S::HEALTH_REGEN: d.desc = Regenerates(current, "HEALTH"); return d;
        case S::MAGIC_REGEN: d.desc = Regenerates(current, "MAGIC"); return d;
        default: break;
    }
    // Without a row, desc stays BLANK and no number line is shown.
    if (const DescRow* row = FindRow(skill)) {
        d.desc = row->desc;
        d.showcost = row->lines != Lines::none;
        d.showpower = d.showbonus = row->lines == Lines::all;
    }
    return d;
}
