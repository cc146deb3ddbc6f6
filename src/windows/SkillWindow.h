#pragma once
// The details of one skill of a unit: its values and description, and forgetting it after a
// question.
#include <memory>

#include "platform/Object.h"

class SkillClass;
class UnitClass;

class SkillWindow : public platform::Behaviour {
public:
    // Set in the scene.
    platform::Object* Ptr_Name = nullptr;
    platform::Object* Ptr_Desc = nullptr;
    platform::Object* Ptr_Add = nullptr;
    platform::Object* Ptr_Power = nullptr;
    platform::Object* Ptr_Bonus = nullptr;
    platform::Object* Ptr_Cost = nullptr;
    platform::Object* Ptr_Now = nullptr;
    platform::Object* Ptr_Max = nullptr;
    platform::Object* Ptr_UnlearnBtn = nullptr;

    bool active = false;
    std::shared_ptr<SkillClass> Ptr_Skill;

    void Load(std::shared_ptr<UnitClass> Ptr_U, std::shared_ptr<SkillClass> Ptr_Sk, bool candelete);
    void Close();
    void DeleteSkill();
    void DeleteYes();
    void DeleteNo();
    void Update(float dt) override;

private:
    std::shared_ptr<UnitClass> unit_;
};
