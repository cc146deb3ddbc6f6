#pragma once
// A small battle: a grid of a chosen size with the controller in the registry and its grid bound,
// the real skill table, and fighters whose bodies hold every skill record but no class.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battlefield/CombPathfindClass.h"
#include "battlefield/GridFixture.h"
#include "combat/CombatEventSystem.h"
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
        engine.Pathfind->InitPathFindingNodes(width, height);
        engine.CombatEventHandler->Init();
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

    // Learns a skill that one training with the highest draws (pin 9999) raises a step.
    static void Eager(UnitClass& u, int skill, int value = 100) {
        testunits::Give(u, skill, value);
        u.Skill(skill)->SetLevelUpRange(30, 1000);
    }

    const std::deque<CombatEventSystem::EventPtr>& Queue() const { return engine.CombatEventHandler->Queued(); }

    // The floating texts queued so far, as "text@delay".
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& e : Queue()) {
            if (e->type != CombatEventDefs::TYPE_FLOATHEXTEXT) continue;
            for (const auto& s : e->strings) {
                std::ostringstream t;
                t << s << "@" << (e->floatvars.size() > 1 ? e->floatvars[1] : 0.0f);
                out.push_back(t.str());
            }
        }
        return out;
    }

    // The kinds of the queued events, in order.
    std::vector<int> Kinds() const {
        std::vector<int> out;
        for (const auto& e : Queue()) out.push_back(e->type);
        return out;
    }

    SkillLUTClass skills;
};
