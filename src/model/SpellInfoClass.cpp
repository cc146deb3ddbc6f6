/*
 * Turns a skill record or an item's first skill into the figures of a cast. FromSpell and FromItem
 * note the kind of cast and hand a SkillClass to CalcStats, which reads the table row for its type
 * and fills in power, cost, area and range. For an item the record is built on the spot, and the
 * caster's skill, area and range bonuses stay out of CalcStats.
 */
#include "model/SpellInfoClass.h"

#include <algorithm>
#include <string>

#include "model/UnitClass.h"
#include "platform/Log.h"
#include "model/SkillRowOf.h"

void SpellInfoClass::FromSpell(std::shared_ptr<SkillClass> s, UnitClass* Ptr_U) {
    type = TYPE_SPELL;
    Ptr_Unit = Ptr_U;
    CalcStats(false, std::move(s), Ptr_U);
}

void SpellInfoClass::FromItem(std::shared_ptr<ItemSlotClass> i, UnitClass* Ptr_U, int alchemylevel) {
    item = std::move(i);
    type = TYPE_ITEM;
    int t = 0;
    int L = 0;
    // An id beyond the table (a damaged save) casts nothing rather than index past a unit's skills.
    if (item && item->item && item->item->skills[0].type < SkillLUTClass::TABLE_MAX) {
        t = item->item->skills[0].type;
        L = item->item->skills[0].level;
    }
    const SkillLUTClass::SkillInfo& row = SkillRowOf(t);
    bool thrown = row.poweraddfromskill == SkillLUTClass::THROWING;
    // alchemylevel counts in thousandths: 500 lifts a level of 200 to 300.
    if (!thrown) L += alchemylevel * L / 1000;
    auto sk = std::make_shared<SkillClass>();
    sk->Create(static_cast<std::uint8_t>(t), 0, static_cast<short>(std::clamp(L, 0, 10000)));
    CalcStats(true, sk, Ptr_U);
    // This follows CalcStats because it replaces the range set there; the limits of 200 and 1500
    // do not apply to it.
    if (thrown) {
        range = row.rangebase;
        if (Ptr_U && Ptr_U->HasSkill(SkillLUTClass::THROWING, true))
            range = row.rangebase + 100 + Ptr_U->SkillCurrent(SkillLUTClass::THROWING) / 5;
    }
}

void SpellInfoClass::CalcStats(bool fromitem, std::shared_ptr<SkillClass> sk, UnitClass* Ptr_Caster) {
    spell = std::move(sk);
    int c = spell ? spell->GetCurrent() : 0;
    int id = spell ? spell->type : 0;
    const SkillLUTClass::SkillInfo& row = SkillRowOf(id);

    // c / 12 is a whole percentage: a current value of 120 makes power 50 into 55, and below 12
    // nothing is added.
    skillpower = row.power + row.power * (c / 12) / 100;
    bonus = c;
    if (!fromitem && row.poweraddfromskill != 0 && Ptr_Caster) bonus += Ptr_Caster->SkillCurrent(row.poweraddfromskill);
    effectpower = row.effectpower + row.effectpower * (c / 12) / 100;
    duration = GetDuration(c);

    int m = row.magicbase + row.magicbase * 25 / 100;
    // With magicbase 100, m starts at 125; under MAGIC_COST_REDUCE a bonus of 1120 takes off 10
    // percent, giving 112, which is later rounded down to 110.
    if (row.magiccostperstrength == SkillLUTClass::MAGIC_COST_REDUCE)
        m = m * std::max(100 - bonus / 112, 5) / 100;
    else if (row.magiccostperstrength == SkillLUTClass::MAGIC_COST_INCREASE)
        m += m * (c / 12) / 100;
    magic = m / 10 * 10;

    area = row.areabase + ((!fromitem && Ptr_Caster) ? Ptr_Caster->GetSpellAreaBonus() : 0);
    area = std::min(area, row.maxarea);
    // Raised after the cap, so a maxarea below 100 gives way to this minimum.
    if (row.areabase > 0 && area < 100) area = 100;

    range = row.rangebase + ((!fromitem && Ptr_Caster) ? Ptr_Caster->GetSpellRangeBonus() : 0) + c / 10;
    if (row.rangebase <= 0)
        range = 0;
    else
        range = std::clamp(range, 200, 1500);

    // Comes last so that weapon reach replaces the clamped range: an attack range of 1 gives 200.
    if (id == SkillLUTClass::PIERCE) range = (Ptr_Caster ? Ptr_Caster->GetPhysicalAttackRange() : 0) * 100 + 100;
}

void SpellInfoClass::Debug_Print() const {
    platform::Log::line("SpellInfoClass:Debug_Print() target = " + std::to_string(target));
}
