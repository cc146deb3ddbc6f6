#include "tables/SkillLUTClass.h"

#include "tables/SkillTableRows.h"

void SkillLUTClass::Init() {
    using namespace skilltable;
    for (SkillInfo& row : Table) row = SkillInfo{};

    for (const PassiveRow& p : kPassiveRows) {
        SkillInfo& row = Table[p.id];
        row.name = p.name;
        row.ringname = p.ringname;
        row.level = p.level;
        row.used = p.used;
        row.type = p.type;
        row.catagory = p.catagory;
        row.takesdamage = p.takesdamage;
        row.candelete = p.candelete;
        row.effectpower = p.effectpower;
    }

    for (const SpellRow& s : kSpellRows) {
        SkillInfo& row = Table[s.id];
        row.name = s.name;
        row.ringname = s.ringname;
        row.level = s.level;
        row.used = s.used;
        row.type = s.type;
        row.targets = s.targets;
        row.catagory = s.catagory;
        row.damagetype = s.damagetype;
        row.poweraddfromskill = s.poweraddfromskill;
        row.ignorecaster = (s.flags & kIgnoreCaster) != 0;
        row.donteffectemptyhexes = (s.flags & kNoEmptyHexes) != 0;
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
        if (n.effect != kNoEffect) row.effects.push_back(static_cast<std::uint8_t>(n.effect));
    }

    for (const SpellColors& c : kSpellColors) {
        SkillInfo& row = Table[c.id];
        row.screentintcolor = c.screentintcolor;
        const FlashList& f = c.unitflashcolors;
        row.unitflashcolors.assign(f.colors.begin(), f.colors.begin() + static_cast<std::ptrdiff_t>(f.count));
    }
}
