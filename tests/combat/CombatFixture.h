#pragma once
// A small battle: a grid of a chosen size with the controller in the registry and its grid bound,
// the real skill table, and fighters whose bodies hold every skill record but no class.
#include <memory>

#include "battlefield/GridFixture.h"
#include "model/unit_maker.h"
#include "tables/SkillLUTClass.h"

class CombatTest : public GridTest {
protected:
    using S = SkillLUTClass;
    using E = EffectsClass;
    using Hand = UnitClass::Hand;
    using T = ItemClass::Types;
    using AT = ItemClass::AttackTypes;
    using F = ItemClass::Flags;

    CombatTest() {
        skills.Init();
        GameEngine::Ptr_SkillLUT = &skills;
        platform::Random::shared().seed(1234);
    }
    ~CombatTest() override { platform::Random::shared().clearPins(); }

    CombatGridClass& Field(int width, int height) {
        CombatGridClass& g = Build(width, height);
        engine.Grid = &g;
        return g;
    }

    // A living fighter with HEALTH at 1000, standing on a hex; body and party member are one unit.
    std::shared_ptr<CombatUnitClass> Fighter(int x, int y, PartyAlignment side = PartyAlignment::enemy) {
        auto u = Stand(x, y, side);
        auto body = std::make_shared<UnitClass>(testunits::MakeUnit());
        testunits::Give(*body, S::HEALTH, 1000);
        u->Ptr_ShapeShift = body;
        u->Ptr_OriginalUnit = body;
        return u;
    }

    static UnitClass& Body(const std::shared_ptr<CombatUnitClass>& u) { return *u->Ptr_ShapeShift; }

    // An item of a kind in a hand, with its numbers.
    static ItemClass& Wield(UnitClass& u, Hand hand, T type, AT attack, bool melee, int range = 1) {
        auto slot = testunits::Item(type, attack, melee ? F::Is_Melee : F::None);
        slot->item->range = static_cast<std::uint8_t>(range);
        auto& h = hand == Hand::left ? u.LHand : u.RHand;
        testunits::Put(h, slot);
        return *h->item;
    }

    SkillLUTClass skills;
};
