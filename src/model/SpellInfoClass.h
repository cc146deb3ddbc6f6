#pragma once
// One cast of a spell, skill or item: who casts which skill record, and the numbers the cast works
// with, worked out once from the caster's skills and the skill's table row.
#include <memory>

#include "model/ItemSlotClass.h"
#include "model/SkillClass.h"

class UnitClass;
class CombatUnitClass;

class SpellInfoClass {
public:
    static constexpr int TYPE_ITEM = 1;
    static constexpr int TYPE_SPELL = 2;
    static constexpr int TYPE_EVENT = 3;

    int type = TYPE_SPELL;
    UnitClass* Ptr_Unit = nullptr;              // the caster of a spell; not owned
    CombatUnitClass* Ptr_CombatUnit = nullptr;  // the fallen unit a revive brings back; not owned
    std::shared_ptr<SkillClass> spell;
    int skillpower = 0;
    int effectpower = 0;
    int bonus = 0;
    int duration = 0;
    int magic = 0;
    int area = 0;
    int range = 0;
    int target = -1;
    std::shared_ptr<ItemSlotClass> item;
    int x = -1;
    int y = -1;

    void FromSpell(std::shared_ptr<SkillClass> s, UnitClass* Ptr_U);
    void FromItem(std::shared_ptr<ItemSlotClass> i, UnitClass* Ptr_U, int alchemylevel);
    void CalcStats(bool fromitem, std::shared_ptr<SkillClass> sk, UnitClass* Ptr_Caster);
    static int GetDuration(int skilllevel) { return skilllevel + 100; }
    void Debug_Print() const;
};
