#pragma once
// The skill and unit-class tables as start-up builds them, bodies with chosen skills, and casts
// of any skill, for the spell rules.
#include <gtest/gtest.h>

#include <memory>

#include "AIFields.h"
#include "model/SpellInfoClass.h"
#include "model/UnitClass.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

class SpellUnits {
public:
    using S = SkillLUTClass;
    using E = EffectsClass;

    SpellUnits() {
        skills.Init();
        classes.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        GameEngine::Ptr_UnitTemplates = &classes;
        platform::Random::shared().seed(77);
    }
    ~SpellUnits() {
        GameEngine::Ptr_SkillLUT = nullptr;
        GameEngine::Ptr_UnitTemplates = nullptr;
        platform::Random::shared().clearPins();
    }
    SpellUnits(const SpellUnits&) = delete;
    SpellUnits& operator=(const SpellUnits&) = delete;

    // A living body of no class with every skill record, health and energy as given.
    static std::shared_ptr<UnitClass> Body(int health = 1000, int energy = 500, const char* name = "Body") {
        return aifields::Body(health, energy, name);
    }
    static void Set(UnitClass& u, int id, int value) { u.Skill(id)->SetFloor(static_cast<std::int16_t>(value)); }
    static int Current(const UnitClass& u, int id) { return u.SkillCurrent(id); }

    // A cast of a skill with its numbers given outright.
    static SpellInfoClass Cast(int id, int skillpower, int bonus = 0, int effectpower = 0, int duration = 100) {
        SpellInfoClass c;
        c.spell = std::make_shared<SkillClass>();
        c.spell->Create(static_cast<std::uint8_t>(id), 0, 0);
        c.skillpower = skillpower;
        c.bonus = bonus;
        c.effectpower = effectpower;
        c.duration = duration;
        return c;
    }

    S::SkillInfo& Line(int id) { return skills.Table[static_cast<std::size_t>(id)]; }

    SkillLUTClass skills;
    UnitClassLUTClass classes;
};
