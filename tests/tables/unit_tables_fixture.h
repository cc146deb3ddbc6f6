/*
 * Builds both tables anew for each test, registers pointers to them and seeds the random
 * generator.
 */
#pragma once
// The skill and unit-class tables as start-up builds them, in the registry for one test.
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"
#include "tables/UnitClassLUTClass.h"

class UnitTablesFixture : public ::testing::Test {
protected:
    using S = SkillLUTClass;
    using SkT = UnitClassLUTClass::ClassSkT;
    using T = ItemClass::Types;

    SkillLUTClass skills;
    UnitClassLUTClass classes;

    UnitTablesFixture() {
        skills.Init();
        classes.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        GameEngine::Ptr_UnitTemplates = &classes;
        platform::Random::shared().seed(99);
    }
    ~UnitTablesFixture() override {
        // The registry points at members of this fixture, so it is emptied before they are
        // destroyed.
        GameEngine::ClearRegistry();
        platform::Random::shared().clearPins();
    }

    // An unknown name gives row 0, because that is what FindClass returns on a miss.
    const UnitClassLUTClass::UnitInfo& Row(const char* name) { return classes.Table[classes.FindClass(name)]; }
};
