#pragma once
// A registered skill table holding just the rows items read (names, ring words, tiers, where a
// skill is used), the shared random source seeded, and the registry cleared afterwards.
#include <gtest/gtest.h>

#include <string>

#include "model/ItemClass.h"
#include "model/ItemSlotClass.h"
#include "platform/Random.h"
#include "shell/GameEngine.h"
#include "tables/SkillLUTClass.h"

class ItemFixture : public ::testing::Test {
protected:
    using S = SkillLUTClass;
    using T = ItemClass::Types;
    using F = ItemClass::Flags;

    SkillLUTClass skills;

    ItemFixture() {
        Row(S::HEAL, "HEAL", "HEALING", 1, S::TYPE_SPELL_EVERYWHERE);
        Row(S::RESTOREMAGIC, "RESTORE MAGIC", "NONE", 1, S::TYPE_SPELL_EVERYWHERE);
        Row(S::INCREASESKILL, "INCREASE SKILL", "NONE", 1, S::TYPE_SPELL_MAP);
        Row(S::ATTACK_EXPLOSIVE, "EXPLOSIVE", "NONE", 1, S::TYPE_SPELL_COMBAT);
        Row(S::FIRE, "FIRE", "FLAME", 1, S::TYPE_SPELL_COMBAT);
        Row(S::METEOR, "METEOR", "STAR", 3, S::TYPE_SPELL_COMBAT);
        Row(S::TOWN_GATE, "TOWN GATE", "NONE", 2, S::TYPE_SPELL_MAP);
        Row(S::MOBILITY, "MOBILITY", "MOVING", 1, S::TYPE_PASSIVE_HIDDEN);
        Row(S::STRENGTH, "STRENGTH", "POWER", 1, S::TYPE_PASSIVE);
        GameEngine::Ptr_SkillLUT = &skills;
        platform::Random::shared().seed(4321);
    }
    ~ItemFixture() override {
        GameEngine::ClearRegistry();
        platform::Random::shared().clearPins();
    }

    void Row(int id, const std::string& name, const std::string& ringname, int tier, int type) {
        auto& r = skills.Table[static_cast<std::size_t>(id)];
        r.used = true;
        r.name = name;
        r.ringname = ringname;
        r.level = static_cast<std::uint8_t>(tier);
        r.type = type;
    }

    // Every book candidate is tier 1 unless the test raises it.
    void SetTier(int id, int tier) { skills.Table[static_cast<std::size_t>(id)].level = static_cast<std::uint8_t>(tier); }

    static ItemSlotClass Made(T type, int category, int lvl, int num = 1) {
        ItemSlotClass s;
        s.Put_Item(type, category, lvl, num);
        return s;
    }
};
