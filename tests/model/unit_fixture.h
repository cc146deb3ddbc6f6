#pragma once
// A unit with all 150 skill records and effect slots but no class, a skill table whose rows the
// test fills, and hand-made items, so unit rules can be checked without the class table.
#include <gtest/gtest.h>

#include <memory>

#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "model/UnitClass.h"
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

    static UnitClass MakeUnit() {
        UnitClass u;
        for (int i = 0; i < UnitClass::SKILL_COUNT; ++i) {
            auto s = std::make_shared<SkillClass>();
            s->Create(static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), 0);
            u.Skills[static_cast<std::size_t>(i)] = s;
        }
        u.SetFlag(UnitClass::FLAG_IS_ALIVE);
        u.level = 1;
        u.Effects->Init();
        return u;
    }

    // Learns a skill (into the next place) and sets its base exactly.
    static void Give(UnitClass& u, int id, int value) {
        u.IncreaseOrLearnSkill(id, 0);
        u.Skill(id)->SetFloor(static_cast<std::int16_t>(value));
    }
    void Give(int id, int value) { Give(unit, id, value); }

    static std::shared_ptr<ItemSlotClass> Item(T type, AT attack, F flags = F::None, int count = 1) {
        auto slot = std::make_shared<ItemSlotClass>();
        slot->item = std::make_unique<ItemClass>();
        slot->item->type = type;
        slot->item->attacktype = attack;
        slot->item->SetFlag(flags);
        slot->number = count;
        return slot;
    }
    static void Put(std::shared_ptr<ItemSlotClass>& hand, const std::shared_ptr<ItemSlotClass>& item) {
        hand->CopyItem(*item, 1);
    }
};
