// Turn order: initiative ticks by speed and effects, the first unit past a turn's length acts,
// ties go to the earlier unit, a turn keeps its excess, and the speed trained at the hand-over.
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "tables/SkillLUTClass.h"

namespace {

// Checks the turn clock of a three-unit battle, first in parts and then as played. AdvanceTime
// adds one tick to the initiative of the units, GetNextUnitWhichHasTurn picks the index of the one
// to act, and the phase PHASE_ADVANCETIMETILLUNITTURN joins the two inside a frame and queues the
// events of the hand-over. PlayEvents runs those events out, after which Status.Unit names the
// unit whose turn begins. SetUp levels the speeds at 0, so a test sets just the speeds that matter
// to it.
class TurnOrderTest : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        StartBattle(1, 2);  // the enemy is 0, the allies 1 and 2
        Frame();
        combat().CombatEventHandler->ClearEvents();
        for (const auto& u : combat().Units) Speed(*u, 0);
    }
    // Clears the damage as well as setting the floor, so nothing left from an earlier row lowers
    // the speed under test.
    static void Speed(CombatUnitClass& u, int speed) {
        u.Ptr_ShapeShift->Skill(SkillLUTClass::SPEED)->SetFloor(static_cast<std::int16_t>(speed));
        u.Ptr_ShapeShift->Skill(SkillLUTClass::SPEED)->SetDamage(0);
    }
    // The limit of 2000 frames keeps a queue that does not drain from hanging the test; the
    // caller's checks on the phase or unit then fail instead.
    void PlayEvents() {
        for (int i = 0; i < 2000 && combat().Status.Phase == CombatEngine::PHASE_EXECUTEEVENTS; ++i) Frame();
    }
};

// An effect of -1 means none, and gain is the initiative expected after a single tick from 0.
struct TickRow {
    const char* name;
    int speed;
    int effect;
    int strength;
    bool alive;
    int gain;
};

// Effect strength counts in speed points before the division by ten: haste 500 on speed 0 gives
// 100 + 50 = 150, and slow 400 on speed 1000 gives 100 + 60 = 160. Berserk counts half its
// strength, so 400 gives 100 + 20 = 120. Slowing stops at speed 0, which keeps the base of 100,
// while paralysis and death take the base away too.
TEST_F(TurnOrderTest, ATickAddsATenthOfTheSpeedPlusAHundred) {
    const TickRow rows[] = {
        {"still", 0, -1, 0, true, 100},
        {"fast", 2000, -1, 0, true, 300},
        {"hasted", 0, EffectsClass::TYPE_HASTE, 500, true, 150},
        {"slowed below nothing", 0, EffectsClass::TYPE_SLOW, 500, true, 100},
        {"slowed", 1000, EffectsClass::TYPE_SLOW, 400, true, 160},
        {"berserk adds half", 0, EffectsClass::TYPE_BERZERK, 400, true, 120},
        {"paralysed", 2000, EffectsClass::TYPE_PARALYZE, 10, true, 0},
        {"fallen", 2000, -1, 0, false, 0},
    };
    CombatUnitClass& u = *combat().Units[1];
    for (const TickRow& row : rows) {
        // Clears the effect of the row before, which would otherwise add to this one.
        u.Ptr_ShapeShift->Effects->Init();
        Speed(u, row.speed);
        if (row.effect >= 0) u.Ptr_ShapeShift->Effects->AddEffect(row.effect, row.strength, 50);
        if (!row.alive) u.Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        u.initiative = 0;
        combat().AdvanceTime();
        EXPECT_EQ(u.initiative, row.gain) << row.name;
        // All rows use the same unit, so the fallen row must not leave it dead.
        u.Ptr_ShapeShift->SetFlag(UnitClass::FLAG_IS_ALIVE);
    }
}

// dead is the index of a unit to fell, or -1 for none; next is the expected index, where -1 means
// that nobody is due.
struct NextRow {
    const char* name;
    std::array<int, 3> initiative;
    int dead;
    int next;
};

// The threshold of 10000 is inclusive: 9999 waits and 10000 acts. In the last row the fallen
// unit's 20000 is passed over for a living unit with 10000.
TEST_F(TurnOrderTest, TheHighestInitiativePastATurnActsAndTiesGoToTheEarlierUnit) {
    const NextRow rows[] = {
        {"nobody yet", {9999, 9999, 0}, -1, -1},
        {"one past", {9999, 10000, 0}, -1, 1},
        {"highest wins", {10000, 10500, 10200}, -1, 1},
        {"tie to the earlier", {10300, 10300, 10300}, -1, 0},
        {"tie behind a higher one", {10000, 10300, 10300}, -1, 1},
        {"the fallen never act", {20000, 10000, 0}, 0, 1},
    };
    for (const NextRow& row : rows) {
        for (std::size_t i = 0; i < 3; ++i) {
            combat().Units[i]->initiative = row.initiative[i];
            // Revives the unit an earlier row may have felled, before this row picks its own.
            combat().Units[i]->Ptr_ShapeShift->SetFlag(UnitClass::FLAG_IS_ALIVE);
        }
        if (row.dead >= 0) combat().Units[static_cast<std::size_t>(row.dead)]->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        EXPECT_EQ(combat().GetNextUnitWhichHasTurn(), row.next) << row.name;
    }
}

// All three start at 0: a whole turn's worth of ticks passes in one frame.
TEST_F(TurnOrderTest, OneFrameTicksUntilATurnAndTheTurnKeepsItsExcess) {
    Speed(*combat().Units[2], 2000);  // 300 a tick: 34 ticks make 10200
    // The summon counts are planted to show that a hand-over leaves them alone: 1 here on a unit
    // that waits, 0 further down on the one that acts.
    combat().Units[1]->summonedunitcount = 1;
    combat().SetPhase(CombatEngine::PHASE_ADVANCETIMETILLUNITTURN, -1);
    Frame();
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_EXECUTEEVENTS);
    // 33 ticks give 9900, which is short of a turn, and the 34th gives 10200; the turn costs 10000
    // and leaves 200. The units at speed 0 gained 34 times 100 in the same frame.
    EXPECT_EQ(combat().Units[2]->initiative, 200);
    EXPECT_EQ(combat().Units[1]->initiative, 3400);
    EXPECT_EQ(combat().Units[1]->summonedunitcount, 1);
    EXPECT_TRUE(grid().HexLense->activeSelf());

    PlayEvents();
    EXPECT_EQ(combat().Status.Unit, 2);
    EXPECT_EQ(combat().Status.Phase, CombatEngine::PHASE_UNITPRETURN);

    // Nobody ticks while a unit is past the threshold: the fast unit one short of it waits.
    combat().Units[0]->initiative = 10000;
    // A single tick would carry this unit past 10000, so finding it still at 9999 afterwards shows
    // that no tick ran.
    combat().Units[2]->initiative = 9999;
    combat().Units[0]->summonedunitcount = 0;
    combat().SetPhase(CombatEngine::PHASE_ADVANCETIMETILLUNITTURN, -1);
    Frame();
    PlayEvents();
    EXPECT_EQ(combat().Status.Unit, 0);
    EXPECT_EQ(combat().Units[0]->initiative, 0);
    EXPECT_EQ(combat().Units[2]->initiative, 9999);
    EXPECT_EQ(combat().Units[0]->summonedunitcount, 0);
}

// Speed rises with a full bar of training; the rise shows over the unit as its turn begins.
TEST_F(TurnOrderTest, HandOverTrainsSpeedAndShowsTheRise) {
    // The untrained pass comes first because the training loop leaves experience on the same skill
    // object.
    for (bool trained : {false, true}) {
        SkillClass& speed = *combat().Units[2]->Ptr_OriginalUnit->Skill(SkillLUTClass::SPEED);
        speed.SetFloor(2000);
        while (trained && speed.GetExperience() < 850) {
            platform::ScopedPins pins({170, 0});
            speed.Train(0);
            // Without the reset, resistance built up by one training would hold back the next, and
            // the loop counts on experience reaching 850.
            speed.ResetTrainResistance();
        }
        const int before = speed.GetMax();
        combat().Units[2]->initiative = 10000;
        combat().SetPhase(CombatEngine::PHASE_ADVANCETIMETILLUNITTURN, -1);
        {
            // These pins cover just the frame that hands over the turn, where the speed is
            // trained; they are gone before the events play.
            platform::ScopedPins pins({170, 0});
            Frame();
        }
        PlayEvents();
        const std::string rise = GameEngine::Ptr_SkillLUT->Row(SkillLUTClass::SPEED).name + " UP!";
        bool shown = false;
        for (const auto& [text, color] : TextsOver(combat().Units[2]->hex)) {
            if (text == rise) {
                shown = true;
                EXPECT_EQ(color, ByteColor(100, 150, 240, 255).ToColor());
            }
        }
        EXPECT_EQ(shown, trained);
        // The hand-over itself makes the rise: with the bar filled beforehand the maximum grows by
        // 10, and without it the same training changes nothing.
        EXPECT_EQ(speed.GetMax(), before + (trained ? 10 : 0));
    }
}

}  // namespace
