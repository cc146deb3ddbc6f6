// Which skills fighting trains, on whom, and the staggered " UP!" texts.
#include <gmock/gmock.h>

#include "combat/CombatFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives CombatUnitClass::TrainWeapon and TrainDefenses directly and reads the outcome back in two
// ways: as the texts queued on the engine, written "text@delay", and as the floors of the skills.
// SetUp readies seven skills of one allied fighter to rise at the first training, so a missing
// text means that the skill was not trained or could not rise. Cases that share a test call Again
// between them, because both the queue and the resistance to training outlast a call.
class TrainingTest : public CombatTest {
protected:
    void SetUp() override {
        Field(3, 3);
        unit = Fighter(1, 1, PartyAlignment::ally);
        for (int s : {S::HEALTH, S::STRENGTH, S::AGILITY, S::REFLEXES, S::AIM, S::LUCK, S::DEFENSE})
            Eager(Body(unit), s);
    }
    // A skill that rose gets bored of training; the next case starts fresh.
    void Again() {
        engine.CombatEventHandler->ClearEvents();
        Body(unit).ResetSkillTrainResistances();
    }
    std::shared_ptr<CombatUnitClass> unit;
    // Built before SetUp runs and held until the fixture goes, so the pins cover the whole test
    // body.
    platform::ScopedPins pins{std::vector<int>(60, 9999)};
};

TEST_F(TrainingTest, AttackerTrainsAimAlwaysThenStrengthOrAgilityAndLuckOnAHit) {
    CombatUnitClass::TrainWeapon(false, *unit, unit->hex);
    EXPECT_THAT(Texts(), ElementsAre("AIM UP!@0"));
    Again();

    CombatUnitClass::TrainWeapon(true, *unit, unit->hex);
    EXPECT_THAT(Texts(), ElementsAre("AIM UP!@0", "STRENGTH UP!@0.5", "LUCK UP!@1")) << "unarmed is melee";
    Again();

    Wield(Body(unit), Hand::right, T::Bow, AT::Arrow, false);
    CombatUnitClass::TrainWeapon(true, *unit, unit->hex);
    EXPECT_THAT(Texts(), ElementsAre("AIM UP!@0", "AGILITY UP!@0.5", "LUCK UP!@1")) << "a shooter";
}

TEST_F(TrainingTest, OnlySkillsThatRoseShowAndTheNextTextWaitsHalfASecond) {
    // LUCK alone loses its readiness to rise, so a hit that trains three skills shows two texts
    // and leaves the LUCK floor as it was.
    Body(unit).Skill(S::LUCK)->SetLevelUpRange(30, 70);
    int luck = Body(unit).Skill(S::LUCK)->GetFloor();
    // The hex passed in differs from the unit's own (1, 1), which lets the last check tell that
    // the text follows the argument.
    CombatUnitClass::TrainWeapon(true, *unit, {2, 2});
    EXPECT_THAT(Texts(), ElementsAre("AIM UP!@0", "STRENGTH UP!@0.5"));
    EXPECT_EQ(Body(unit).Skill(S::LUCK)->GetFloor(), luck);
    EXPECT_TRUE(Queue().front()->hexes[0].Get().SameCell({2, 2}));
}

TEST_F(TrainingTest, DefenderTrainsHealthAndDefenceOrAgilityAndReflexesWhenItCouldCounter) {
    struct Case {
        bool cancounter, gothit;
        std::vector<std::string> texts;
    } const cases[] = {
        {false, true, {"HEALTH UP!@0", "DEFENSE UP!@0.5"}},
        {true, true, {"HEALTH UP!@0", "DEFENSE UP!@0.5", "REFLEXES UP!@1"}},
        {false, false, {"AGILITY UP!@0"}},
        {true, false, {"AGILITY UP!@0", "REFLEXES UP!@0.5"}},
    };
    for (const auto& c : cases) {
        CombatUnitClass::TrainDefenses(true, c.cancounter, c.gothit, *unit, unit->hex);
        EXPECT_EQ(Texts(), c.texts) << c.cancounter << c.gothit;
        Again();
    }
}

TEST_F(TrainingTest, WithoutTextsTheSkillsStillRise) {
    int defense = Body(unit).Skill(S::DEFENSE)->GetFloor();
    CombatUnitClass::TrainDefenses(false, false, true, *unit, unit->hex);
    EXPECT_THAT(Texts(), IsEmpty());
    // One rise lifts the floor by 10, with or without a text.
    EXPECT_EQ(Body(unit).Skill(S::DEFENSE)->GetFloor(), defense + 10);
}

TEST_F(TrainingTest, ThePartyMemberLearnsNotTheBorrowedBody) {
    auto wolf = std::make_shared<UnitClass>(testunits::MakeUnit());
    Eager(*wolf, S::AIM);
    // From here the unit fights in the wolf's body while Ptr_OriginalUnit still points to the
    // member; both are eager in AIM, so the floors tell which of them was trained.
    unit->Ptr_ShapeShift = wolf;
    int member = unit->Ptr_OriginalUnit->Skill(S::AIM)->GetFloor();
    int body = wolf->Skill(S::AIM)->GetFloor();
    CombatUnitClass::TrainWeapon(false, *unit, unit->hex);
    EXPECT_EQ(unit->Ptr_OriginalUnit->Skill(S::AIM)->GetFloor(), member + 10);
    EXPECT_EQ(wolf->Skill(S::AIM)->GetFloor(), body);
}

}  // namespace
