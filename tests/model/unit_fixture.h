#pragma once
// A unit with all 150 skill records and effect slots but no class, a skill table whose rows the
// test fills, and hand-made items, so unit rules can be checked without the class table.
#include <gtest/gtest.h>

#include <memory>

#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "model/UnitClass.h"
#include "model/unit_maker.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

class UnitFixture : public ::testing::Test {
protected:
    using S = SkillLUTClass;
    using E = EffectsClass;
    using Hand = UnitClass::Hand;
    using T = ItemClass::Types;
    using AT = ItemClass::AttackTypes;
    using F = ItemClass::Flags;

    SkillLUTClass skills;
    UnitClass unit = MakeUnit();

    UnitFixture() {
        GameEngine::Ptr_SkillLUT = &skills;
        platform::Random::shared().seed(1234);
    }
    ~UnitFixture() override {
        GameEngine::ClearRegistry();
        platform::Random::shared().clearPins();
    }

    static UnitClass MakeUnit() { return testunits::MakeUnit(); }
    static void Give(UnitClass& u, int id, int value) { testunits::Give(u, id, value); }
    void Give(int id, int value) { Give(unit, id, value); }
    static std::shared_ptr<ItemSlotClass> Item(T type, AT attack, F flags = F::None, int count = 1) {
        return testunits::Item(type, attack, flags, count);
    }
    static void Put(std::shared_ptr<ItemSlotClass>& hand, const std::shared_ptr<ItemSlotClass>& item) {
        testunits::Put(hand, item);
    }
};
