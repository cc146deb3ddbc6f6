// A real sword exchange with a counter, resolved by the rules and played through the battle frame
// of the running game; a picture is taken while the counter is shown.
#include <gtest/gtest.h>

#include "../shell/HeadlessGame.h"
#include "BattleScreen.h"
#include "battlefield/CombPathfindClass.h"
#include "battlefield/CombatGridClass.h"
#include "battlefield/MapUnitGFXEngine.h"
#include "combat/CombatEngine.h"
#include "combat/CombatEventSystem.h"
#include "combat/CombatUnitClass.h"
#include "model/ItemClass.h"
#include "platform/Random.h"
#include "shell/MenuClass.h"
#include "tables/SkillLUTClass.h"

namespace {

using S = SkillLUTClass;

std::shared_ptr<CombatUnitClass> Enter(CombatEngine& combat, const std::string& name, int graphic,
                                       PartyAlignment side, Coords hex) {
    auto u = battlescreen::Enter(combat, name, graphic, side, hex);
    UnitClass* body = u->Ptr_ShapeShift.get();
    auto sword = std::make_shared<ItemSlotClass>();
    sword->item = std::make_unique<ItemClass>();
    sword->item->type = ItemClass::Types::Sword;
    sword->item->attacktype = ItemClass::AttackTypes::Sword;
    sword->item->SetFlag(ItemClass::Flags::Is_Melee);
    sword->item->damage = 40;
    sword->item->accuracy = 80;
    sword->item->counter = 60;
    sword->item->range = 1;
    sword->number = 1;
    body->RHand->CopyItem(*sword, 1);
    body->LHand->CopyItem(*sword, 1);
    return u;
}

TEST(ExchangePlayback, SwordsWithACounterPlayToTheEndWithBarsFromEachBlow) {
    // The field is random: seeded as a fresh run is, so the picture does not depend on the tests before it.
    platform::Random::shared().seed(platform::Random::kFirstSeed);
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = battlescreen::Open({{5, 4}, {5, 5}});
    auto gunslinger = Enter(combat, "Gunslinger", 5, PartyAlignment::ally, {5, 4});
    auto outlaw = Enter(combat, "Outlaw", 12, PartyAlignment::enemy, {5, 5});
    const int max = outlaw->Ptr_ShapeShift->SkillMax(S::HEALTH);
    const int start = outlaw->Ptr_ShapeShift->SkillCurrent(S::HEALTH);

    {
        // Right hits and is countered (the counter hits); left hits, not countered.
        platform::ScopedPins pins({1, 100, 1, 1, 100, 100, 1, 100, 100});
        gunslinger->AttackWithWeapon(false, gunslinger->hex, outlaw->hex, combat.Units);
    }
    const int afterright = start - (start - outlaw->Ptr_ShapeShift->SkillCurrent(S::HEALTH)) / 2;
    CombatEventSystem& events = *combat.CombatEventHandler;
    combat.Status.Phase = CombatEngine::PHASE_EXECUTEEVENTS;

    std::vector<int> bars;
    int sinceCounter = -1;
    bool saved = false;
    int frames = 0;
    while (events.CountEvents() > 0 && frames < 3000) {
        const CombatEventClass& head = *events.Queued().front();
        if (head.type == CombatEventDefs::TYPE_REFRESHUNITBARSFAKE && head.units.at(0) == outlaw)
            bars.push_back(head.intvars.at(0));
        if (head.type == CombatEventDefs::TYPE_FLOATHEXTEXT && !head.strings.empty() &&
            head.strings[0].rfind("COUNTER! ", 0) == 0)
            sinceCounter = 0;
        game.Frames(1);
        ++frames;
        if (sinceCounter >= 0 && ++sinceCounter == 8 && !saved) saved = game.Save("exchange_counter.png");
    }
    EXPECT_EQ(events.CountEvents(), 0);
    EXPECT_TRUE(saved);
    ASSERT_EQ(bars.size(), 2u);
    // The left blow's bar starts where the right blow left it, never from the health before both.
    EXPECT_EQ(bars[0], afterright * 100 / max);
    EXPECT_EQ(bars[1], outlaw->Ptr_ShapeShift->SkillCurrent(S::HEALTH) * 100 / max);
    EXPECT_LT(bars[1], bars[0]);
    EXPECT_TRUE(gunslinger->hex.SameCell({5, 4}));
    EXPECT_TRUE(outlaw->hex.SameCell({5, 5}));
    EXPECT_LT(gunslinger->Ptr_ShapeShift->SkillCurrent(S::HEALTH),
              gunslinger->Ptr_ShapeShift->SkillMax(S::HEALTH)) << "the counter struck";
}

}  // namespace
