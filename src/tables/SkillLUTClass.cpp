/*
 * Fills the skill table from the constant rows in SkillTableRows.h. Init first resets each entry,
 * then makes four passes, each writing its own columns into the entry named by the row's id:
 * passive skills, spell identity and targeting, spell numbers, and spell colours.
 */
#include "tables/SkillLUTClass.h"

#include "tables/SkillTableRows.h"

namespace {

// The columns passive and spell rows share.
template <class Written>
void writeIdentity(SkillLUTClass::SkillInfo& row, const Written& w) {
    row.name = w.name;
    row.ringname = w.ringname;
    row.level = w.level;
    row.used = w.used;
    row.type = w.type;
    row.catagory = w.catagory;
}

}  // namespace

void SkillLUTClass::Init() {
    using namespace skilltable;
    // Without this reset a second Init would append the effects again, since the numbers pass uses
    // push_back.
    for (SkillInfo& row : Table) row = SkillInfo{};

    for (const PassiveRow& p : kPassiveRows) {
        SkillInfo& row = Table[p.id];
        writeIdentity(row, p);
        row.takesdamage = p.takesdamage;
        row.candelete = p.candelete;
        row.effectpower = p.effectpower;
    }

    for (const SpellRow& s : kSpellRows) {
        SkillInfo& row = Table[s.id];
        writeIdentity(row, s);
        row.targets = s.targets;
        row.damagetype = s.damagetype;
        row.poweraddfromskill = s.poweraddfromskill;
        row.ignorecaster = (s.flags & kIgnoreCaster) != 0;
        row.donteffectemptyhexes = (s.flags & kNoEmptyHexes) != 0;
        // Rows without the flag keep MAGIC_COST_INCREASE from the reset.
        if (s.flags & kCostReduce) row.magiccostperstrength = MAGIC_COST_REDUCE;
    }

    for (const SpellNumbers& n : kSpellNumbers) {
        SkillInfo& row = Table[n.id];
        row.power = n.power;
        row.powerfalloffperhex = n.powerfalloffperhex;
        row.magicbase = n.magicbase;
        row.rangebase = n.rangebase;
        row.areabase = n.areabase;
        row.maxarea = n.maxarea;
        row.effectpower = n.effectpower;
        // The test has to come before the cast, which would turn -1 into effect 255.
        if (n.effect != kNoEffect) row.effects.push_back(static_cast<std::uint8_t>(n.effect));
    }

    for (const SpellColors& c : kSpellColors) {
        SkillInfo& row = Table[c.id];
        row.screentintcolor = c.screentintcolor;
        const FlashList& f = c.unitflashcolors;
        // Only the first count colours were given; the rest of the array is padding.
        row.unitflashcolors.assign(f.colors.begin(), f.colors.begin() + static_cast<std::ptrdiff_t>(f.count));
    }
}
