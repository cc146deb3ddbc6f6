// One attack played through the battle frame of the running game: a walk up to the target, the
// lean, a critical sword hit with its texts, and the way back; pictures mid-swing and mid-text.
#include <gtest/gtest.h>

#include "../shell/HeadlessGame.h"
#include "BattleScreen.h"
#include "combat/CombatEventSystem.h"
#include "model/ItemClass.h"
#include "tables/SkillLUTClass.h"

namespace {

// Fills the event queue by hand with one attack, then runs game frames until the queue is empty
// and checks where the attacker ends up. The hit is written out beforehand as a result record, so
// its outcome is fixed. Two frame counters follow the event at the head of the queue and choose
// the moments for the two pictures.
TEST(AttackPlayback, WalkLeanCriticalHitAndReturnInTheBattleScreen) {
    HeadlessGame game;
    game.Frames(1);
    CombatEngine& combat = battlescreen::Open({{5, 2}, {5, 3}, {5, 4}, {5, 5}, {6, 6}});
    auto gunslinger = battlescreen::Enter(combat, "Gunslinger", 5, PartyAlignment::ally, {5, 2});
    auto outlaw = battlescreen::Enter(combat, "Outlaw", 12, PartyAlignment::enemy, {6, 6});
    gunslinger->Ptr_ShapeShift->Skill(SkillLUTClass::MOBILITY)->SetFloor(600);
    auto& sword = gunslinger->Ptr_ShapeShift->RHand;
    sword->item = std::make_unique<ItemClass>();
    sword->item->attacktype = ItemClass::AttackTypes::Sword;
    sword->number = 1;

    CombatEventSystem& events = *combat.CombatEventHandler;
    // From below left of the outlaw, so that both stand clear of each other.
    const Coords attackhex(5, 5);
    events.MoveUnitToHex(gunslinger, attackhex, 1.0f);
    events.MoveUpTowardHex(gunslinger, attackhex, outlaw->hex, 1.0f);
    CombatUnitClass::AttackResultClass hit;
    hit.washit = true;
    hit.wascritical = true;
    hit.criticalchance = 18;
    hit.damage = 270;
    const int health = outlaw->Ptr_ShapeShift->SkillMax(SkillLUTClass::HEALTH);
    events.AttackAnotherUnit(hit, gunslinger, outlaw, attackhex, outlaw->hex, health, hit.damage);
    events.ReturnToHomeHex(gunslinger, 1.0f);
    // The phase is set after the whole attack is queued, so the frames find walk, lean, hit and
    // return waiting in that order.
    combat.Status.Phase = CombatEngine::PHASE_EXECUTEEVENTS;

    int sinceSwing = -1;
    int sinceText = -1;
    int frames = 0;
    bool sawSwing = false;
    bool sawText = false;
    while (events.CountEvents() > 0 && frames < 2000) {
        // The head is examined before the frame runs, because that frame may finish the event and
        // drop it from the queue, which would leave this reference dangling.
        const CombatEventClass& head = *events.Queued().front();
        const bool swing = head.type == CombatEventDefs::TYPE_HEXANIMATION;
        const bool text = head.type == CombatEventDefs::TYPE_FLOATHEXTEXT && !head.strings.empty() &&
                          head.strings[0].rfind("CRITICAL", 0) == 0;
        game.Frames(1);
        ++frames;
        // The counter restarts while a swing is at the head, so it reads 1 after the last such
        // frame and 3 two frames later, when the picture is taken.
        if (swing) sinceSwing = 0;
        if (text) sinceText = 0;
        if (sinceSwing >= 0 && ++sinceSwing == 3) {
            sawSwing = true;
            EXPECT_EQ(gunslinger->Ref_UnitGFX->GetAction(), UnitGFXClass::Action::attack_punch);
            EXPECT_TRUE(game.Save("attack_swing.png"));
        }
        if (sinceText >= 0 && ++sinceText == 12) {
            sawText = true;
            EXPECT_TRUE(game.Save("attack_text.png"));
        }
    }
    EXPECT_TRUE(sawSwing);
    EXPECT_TRUE(sawText);
    EXPECT_EQ(events.CountEvents(), 0);
    EXPECT_EQ(gunslinger->hex, attackhex);
    // The offset is relative to the unit's hex, so zero here means the lean has been undone.
    EXPECT_EQ(gunslinger->GetSpritePos(), platform::Vector2(0.0f, 0.0f));
    EXPECT_EQ(combat.Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
}

}  // namespace
