#pragma once
// One row of the unit window's skill list: the skill's name and value, in a level-up the plus
// button with what a pick would add, and the skill details on a click.
#include <memory>

#include "platform/Object.h"

class SkillClass;
class UnitClass;

class SkillSlot : public platform::Behaviour {
public:
    // Set in the scene (children of the slot template).
    platform::Object* Ptr_NameBG = nullptr;
    platform::Object* Ptr_StatBG = nullptr;
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_Now = nullptr;
    platform::Object* Ptr_Learn = nullptr;
    platform::Object* Ptr_Increase = nullptr;
    platform::Object* Ptr_Up = nullptr;
    platform::Object* Ptr_Plus_Btn = nullptr;

    std::shared_ptr<SkillClass> Ptr_Skill;
    bool isnewskill = false;
    bool islevelup = false;
    bool candelete = false;
    std::shared_ptr<UnitClass> Ptr_Unit;

    void Load(std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<SkillClass> sk, bool levelup, bool newskill, bool del);
    void Refresh();
    void ShowLevelUP();
    void NewSkill();
    void AddLevelUpStat();
    void Click();
    bool IsEmpty() const;
};
