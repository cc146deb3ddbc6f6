// Levels and experience, learning, forgetting and ordering skills, the spell list and prices.
#include <gtest/gtest.h>

#include "model/UnitClass.h"
#include "platform/Log.h"
#include "unit_fixture.h"

namespace {

// Checks how a unit gains levels, how its skills get and lose their places, and what follows from
// both, such as spell lists and prices. A learned skill has a place from 1 upwards; place 0 means
// not learned, even when the skill has a value. Give learns a skill into the next place and then
// fixes its base, so the order of Give calls sets the order of places. Tests on the skill table
// fill the rows they need, and the table is shared with the unit through GameEngine. The
// UnitRecord tests use no fixture and start from a plain UnitClass.
class UnitLevels : public UnitFixture {};

TEST_F(UnitLevels, ExperienceNeededPerLevel) {
    // The values follow 25 * level * (level + 4): level 3 gives 25 * 3 * 7 = 525. Level 0 is
    // treated as level 1.
    const struct { int level, exp; } cases[] = {{0, 125}, {1, 125}, {2, 300}, {3, 525}, {4, 800}, {10, 3500}};
    for (auto c : cases) EXPECT_EQ(UnitClass::GetExpForNextLevel(c.level), c.exp) << c.level;
}

TEST_F(UnitLevels, ReadyToLevelAndProgress) {
    unit.level = 2;
    unit.experience = 150;
    EXPECT_FALSE(unit.IsReadyToLevel());
    EXPECT_FLOAT_EQ(unit.GetExpPercentToNextLevel(), 0.5f);
    // Reaching the needed 300 exactly is enough. Beyond it the progress stays at 1.0, so a bar
    // drawn from it cannot overrun.
    unit.experience = 300;
    EXPECT_TRUE(unit.IsReadyToLevel());
    unit.experience = 900;
    EXPECT_FLOAT_EQ(unit.GetExpPercentToNextLevel(), 1.0f);
}

TEST_F(UnitLevels, LevelUpSpendsExperienceAndGrowsLearnedSkillsOnly) {
    Give(S::BLADES, 100);
    unit.Skill(S::BLADES)->levelup = 50;
    unit.Skill(S::AIM)->SetFloor(100);  // not learned
    unit.Skill(S::AIM)->levelup = 50;
    unit.level = 2;
    unit.experience = 400;
    // The price is that of the level being left: 400 - 300 = 100 remains. AIM has a value and a
    // growth of 50 but no place, so it does not grow.
    unit.LevelUp(100);
    EXPECT_EQ(unit.level, 3);
    EXPECT_EQ(unit.experience, 100);
    EXPECT_EQ(unit.Skill(S::BLADES)->GetFloor(), 150);
    EXPECT_EQ(unit.Skill(S::AIM)->GetFloor(), 100);

    // Level 3 needs 525 and the unit has 250; the shortfall is dropped and experience ends at 0,
    // not -275.
    unit.experience = 250;  // forced level-up keeps no debt
    unit.LevelUp(50);
    EXPECT_EQ(unit.experience, 0);
}

TEST_F(UnitLevels, LevelStopsAtTheCapButSkillsStillGrow) {
    Give(S::BLADES, 100);
    unit.Skill(S::BLADES)->levelup = 40;
    unit.level = 1000;
    unit.experience = 10;
    // At level 1000 the call still spends experience and still adds the 40 to BLADES.
    unit.LevelUp(100);
    EXPECT_EQ(unit.level, 1000);
    EXPECT_EQ(unit.experience, 0);
    EXPECT_EQ(unit.Skill(S::BLADES)->GetFloor(), 140);
}

TEST_F(UnitLevels, LevelUntilNoExpUsesUpTheExperience) {
    unit.experience = 1000;  // 125 + 300 + 525 = 950 for three levels
    // Starts at level 1 and stops at level 4, where the 50 left are short of the 800 needed.
    unit.LevelUntilNoExp();
    EXPECT_EQ(unit.level, 4);
    EXPECT_EQ(unit.experience, 50);
}

TEST_F(UnitLevels, WisdomRaisesEveryExperienceGain) {
    Give(S::WISDOM, 490);
    unit.GiveExperience(100, false);
    // A wisdom of 490 adds a little under a tenth, and the fraction is dropped: 109.
    EXPECT_EQ(unit.experience, 109);

    unit.level = 3;
    // With true, the single point is topped up to the 525 that level 3 needs, so the unit is ready
    // to level.
    unit.GiveExperience(1, true);
    EXPECT_EQ(unit.experience, 525);
    EXPECT_TRUE(unit.IsReadyToLevel());
}

TEST_F(UnitLevels, TrainingNeedsALearnedSkill) {
    // Id 0, a skill without a place and an id past the 150 records are all refused.
    EXPECT_FALSE(unit.TrainSkill(0, 0));
    EXPECT_FALSE(unit.TrainSkill(S::BLADES, 0));
    EXPECT_FALSE(unit.TrainSkill(400, 0));
    Give(S::BLADES, 100);
    // The pinned values are handed out in the order of the random draws, so a change in the number
    // or order of draws in TrainSkill breaks this test.
    platform::ScopedPins pins({5000, 0});  // the largest gain (1170 with this bonus), then no boredom
    EXPECT_TRUE(unit.TrainSkill(S::BLADES, 1000));
    EXPECT_EQ(unit.Skill(S::BLADES)->GetFloor(), 110);
}

TEST_F(UnitLevels, LearningFillsPlacesAndForgettingClosesTheGap) {
    unit.IncreaseOrLearnSkill(S::BLADES, 0);
    unit.IncreaseOrLearnSkill(S::AIM, 200);
    unit.IncreaseOrLearnSkill(S::LUCK, 0);
    EXPECT_EQ(unit.Skill(S::BLADES)->placed, 1);
    EXPECT_EQ(unit.Skill(S::BLADES)->GetFloor(), 70);  // at least the top of its growth range
    EXPECT_EQ(unit.Skill(S::AIM)->GetFloor(), 200);
    EXPECT_EQ(unit.CountLearnedSkills(), 3);

    // LUCK moves from place 3 to 2 when AIM leaves place 2, which makes 3 the next free place for
    // DEFENSE. An empty place reads as -1.
    unit.ForgetSkill(S::AIM);
    EXPECT_EQ(unit.Skill(S::AIM)->GetFloor(), 0);
    EXPECT_EQ(unit.GetSkillPlacedAt(1), S::BLADES);
    EXPECT_EQ(unit.GetSkillPlacedAt(2), S::LUCK);
    unit.IncreaseOrLearnSkill(S::DEFENSE, 0);
    EXPECT_EQ(unit.Skill(S::DEFENSE)->placed, 3);
    EXPECT_EQ(unit.GetSkillPlacedAt(4), -1);
}

TEST_F(UnitLevels, ForgettingShiftsOnlyPlacesUpToNine) {
    for (int id = 1; id <= 12; ++id) unit.IncreaseOrLearnSkill(20 + id, 0);  // places 1..12
    // Places 6 to 9 move down to 5 to 8, while 10 to 12 stay, which leaves 9 empty. The list is
    // gathered by id, so it also shows that the skills kept their order.
    unit.ForgetSkill(25);                                                    // place 5
    std::vector<int> places;
    for (int id = 21; id <= 32; ++id)
        if (unit.Skill(id)->placed) places.push_back(unit.Skill(id)->placed);
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}));
}

TEST_F(UnitLevels, ForgettingASkillThatIsNotLearnedMovesNothing) {
    unit.IncreaseOrLearnSkill(S::BLADES, 0);
    unit.IncreaseOrLearnSkill(S::AIM, 0);
    // An unlearned skill has place 0, below the others; closing a gap after it would wrongly shift
    // places 1 and 2.
    unit.ForgetSkill(S::LUCK);
    unit.ForgetSkill(999);
    EXPECT_EQ(unit.Skill(S::BLADES)->placed, 1);
    EXPECT_EQ(unit.Skill(S::AIM)->placed, 2);
}

TEST_F(UnitLevels, IncreasingALearnedSkillClearsItsDamageAndBonus) {
    Give(S::BLADES, 300);
    unit.Skill(S::BLADES)->SetDamage(50);
    unit.Skill(S::BLADES)->SetPlus(40);
    // The item bonus is wiped together with the damage; RefreshStats is what works it out again
    // from the items worn.
    unit.IncreaseOrLearnSkill(S::BLADES, 100);
    EXPECT_EQ(unit.Skill(S::BLADES)->GetFloor(), 400);
    EXPECT_EQ(unit.Skill(S::BLADES)->GetDamage(), 0);
    EXPECT_EQ(unit.Skill(S::BLADES)->GetPlus(), 0);
}

TEST_F(UnitLevels, BooksRaiseAStatThatIsNotPlacedAndTeachTheRest) {
    unit.Skill(S::MOBILITY)->SetFloor(400);
    // MOBILITY already has a value, so the book adds to it without giving it a place. FIRE has
    // none, so the first book teaches it and the second adds to it.
    unit.LearnFromBook(S::MOBILITY, 50);
    EXPECT_EQ(unit.Skill(S::MOBILITY)->GetFloor(), 450);
    EXPECT_EQ(unit.Skill(S::MOBILITY)->placed, 0);

    unit.LearnFromBook(S::FIRE, 150);
    EXPECT_EQ(unit.Skill(S::FIRE)->placed, 1);
    EXPECT_EQ(unit.Skill(S::FIRE)->GetFloor(), 150);
    unit.LearnFromBook(S::FIRE, 20);
    EXPECT_EQ(unit.Skill(S::FIRE)->GetFloor(), 170);
}

TEST_F(UnitLevels, SpellListByPlaceOfUseInOrder) {
    skills.Table[S::HEAL].type = S::TYPE_SPELL_EVERYWHERE;
    skills.Table[S::FIRE].type = S::TYPE_SPELL_COMBAT;
    skills.Table[S::TOWN_GATE].type = S::TYPE_SPELL_MAP;
    skills.Table[S::MOBILITY].type = S::TYPE_PASSIVE_HIDDEN;
    skills.Table[S::REVERT_FORM].type = S::TYPE_SPELL_COMBAT;
    Give(S::FIRE, 100);
    Give(S::TOWN_GATE, 100);
    Give(S::BLADES, 100);                    // passive
    unit.Skill(S::MOBILITY)->SetFloor(200);  // hidden passive, known without a place
    unit.Skill(S::HEAL)->SetPlus(50);        // granted by an item
    // HEAL has no place, just a bonus, yet it can be swapped in front of FIRE and counts as a
    // usable spell.
    unit.SwapSkillOrder(S::HEAL, S::FIRE);

    auto ids = [](const std::vector<std::shared_ptr<SkillClass>>& l) {
        std::vector<int> v;
        // The type of a SkillClass is the skill's id, while the type of a table row says where the
        // skill can be used.
        for (auto& s : l) v.push_back(s->type);
        return v;
    };
    EXPECT_EQ(ids(unit.GetValidSpellList(true, skills)), (std::vector<int>{S::HEAL, S::FIRE}));
    EXPECT_EQ(ids(unit.GetValidSpellList(false, skills)), (std::vector<int>{S::HEAL, S::TOWN_GATE}));

    // The reset undoes the swap, so FIRE comes before HEAL again. REVERT_FORM was not learned; it
    // is listed because the unit is shapeshifted.
    unit.ResetSpellOrder();
    unit.Effects->AddEffect(E::TYPE_SHAPESHIFT, 10, 10);
    EXPECT_EQ(ids(unit.GetValidSpellList(true, skills)), (std::vector<int>{S::FIRE, S::HEAL, S::REVERT_FORM}));
}

TEST_F(UnitLevels, WhetherASkillCanBeUsedHere) {
    skills.Table[S::FIRE].type = S::TYPE_SPELL_COMBAT;
    skills.Table[S::FIRE].magicbase = 80;  // 100 after the quarter added; no reduction
    skills.Table[S::FIRE].magiccostperstrength = S::MAGIC_COST_SAME;
    skills.Table[S::TOWN_GATE].type = S::TYPE_SPELL_MAP;
    skills.Table[S::CLEAVE].type = S::TYPE_SPELL_COMBAT;
    skills.Table[S::PIERCE].type = S::TYPE_SPELL_COMBAT;
    Give(S::FIRE, 100);
    Give(S::ENERGY, 100);
    SkillClass& fire = *unit.Skill(S::FIRE);

    EXPECT_FALSE(unit.CanUseSkill(*unit.Skill(S::BLADES), true, false, skills));  // passive
    EXPECT_FALSE(unit.CanUseSkill(fire, false, false, skills));
    EXPECT_FALSE(unit.CanUseSkill(*unit.Skill(S::TOWN_GATE), true, false, skills));
    // TOWN_GATE was not learned, so this check covers the place of use, the weapon and the cost,
    // not whether the unit knows the skill.
    EXPECT_TRUE(unit.CanUseSkill(*unit.Skill(S::TOWN_GATE), false, false, skills));
    EXPECT_TRUE(unit.CanUseSkill(*unit.Skill(S::CLEAVE), true, false, skills));   // unarmed is melee
    EXPECT_FALSE(unit.CanUseSkill(*unit.Skill(S::PIERCE), true, false, skills));
    EXPECT_TRUE(unit.CanUseSkill(fire, true, true, skills));
    // The cost is 80 + 20 = 100. Full energy of 100 just pays for it, and a single point of damage
    // leaves 99, which is too little.
    unit.Skill(S::ENERGY)->SetDamage(1);
    EXPECT_FALSE(unit.CanUseSkill(fire, true, true, skills));
}

TEST_F(UnitLevels, SkillCategoryCountsOnlyTheFirstNinePlaces) {
    skills.Table[S::HEAL].catagory = S::CAT_HEAL;
    skills.Table[S::FIRE].catagory = S::CAT_DAMAGE;
    for (int id = 60; id < 69; ++id) unit.IncreaseOrLearnSkill(id, 0);  // places 1..9
    unit.IncreaseOrLearnSkill(S::HEAL, 0);                               // place 10
    EXPECT_FALSE(unit.KnowsSkillOfCategory(S::CAT_HEAL, skills));
    // HEAL goes first, leaving places 1 to 9. Forgetting skill 60 at place 1 then moves the others
    // to 1 to 8, so FIRE gets place 9, the last one that counts.
    unit.ForgetSkill(S::HEAL);
    unit.ForgetSkill(60);
    unit.IncreaseOrLearnSkill(S::FIRE, 0);  // place 9
    EXPECT_TRUE(unit.KnowsSkillOfCategory(S::CAT_DAMAGE, skills));
}

TEST_F(UnitLevels, ChurchPrices) {
    // Death triples the price of the poisoned unit, 11 to 33. A small wound that costs nothing for
    // the living still costs 1 for the dead.
    const struct { int healthdamage; bool poisoned; bool alive; int price; } cases[] = {
        {5, false, true, 0}, {5, false, false, 1}, {60, true, true, 11}, {60, true, false, 33},
    };
    for (auto c : cases) {
        UnitClass u = MakeUnit();
        Give(u, S::HEALTH, 500);
        u.Skill(S::HEALTH)->SetDamage(static_cast<std::int16_t>(c.healthdamage));
        if (c.poisoned) u.Effects->AddEffect(E::TYPE_POISON, 10, 10);
        if (!c.alive) u.RemoveFlag(UnitClass::FLAG_IS_ALIVE);
        EXPECT_EQ(u.GetCostToHealHealth(), c.price) << c.healthdamage << " " << c.alive;
    }
    // Damage on other skills counts one each; energy and speed are left out.
    unit.Skill(S::AIM)->SetDamage(30);
    unit.Skill(S::ENERGY)->SetDamage(31);
    unit.Skill(S::SPEED)->SetDamage(30);
    // With AIM this makes seven damaged skills, counted as seven points; the 30 on AIM weighs no
    // more than the 1 on the others.
    for (int id = 60; id < 66; ++id) unit.Skill(id)->SetDamage(1);
    EXPECT_EQ(unit.GetCostToHealHealth(), 1);
    EXPECT_EQ(unit.GetCostToHealMagic(), 10);
    unit.level = 4;
    EXPECT_EQ(unit.GetCostToHire(), 800);
}

// The skill records are null until a unit is created, so reads must give 0 and changes must do
// nothing, without making a record. Movement still gives its minimum of 100.
TEST(UnitRecord, AUnitNeverCreatedReadsAsZeroAndIgnoresSkillChanges) {
    UnitClass u;
    EXPECT_EQ(u.name, "NO NAME");
    EXPECT_EQ(u.fee, 10);
    EXPECT_EQ(u.combatposx, -1);
    EXPECT_EQ(u.Skills[0], nullptr);
    EXPECT_FALSE(u.Effects->HasList());
    EXPECT_EQ(u.SkillCurrent(SkillLUTClass::HEALTH), 0);
    EXPECT_EQ(u.CountLearnedSkills(), 0);
    EXPECT_EQ(u.GetMovementRange(), 100);
    EXPECT_EQ(u.Damage(SkillLUTClass::HEALTH, 0, 50, false, false, true), 0);
    u.IncreaseOrLearnSkill(SkillLUTClass::BLADES, 100);
    u.ForgetSkill(SkillLUTClass::BLADES);
    u.LevelUp(100);
    u.RefreshStats();
    u.FullRestore();
    EXPECT_EQ(u.GetCostToHealHealth(), 0);
    EXPECT_EQ(u.Skills[SkillLUTClass::BLADES], nullptr);
}

TEST(UnitRecord, FlagsAndKills) {
    UnitClass u;
    u.SetFlag(UnitClass::FLAG_IS_BOSS | UnitClass::FLAG_AI_ON);
    EXPECT_TRUE(u.IsFlagOn(UnitClass::FLAG_AI_ON));
    u.RemoveFlag(UnitClass::FLAG_IS_BOSS);
    EXPECT_EQ(u.GetFlags(), UnitClass::FLAG_AI_ON);
    // CopyFlags replaces the whole set, which is why FLAG_AI_ON is gone afterwards.
    u.CopyFlags(70);
    EXPECT_TRUE(u.IsFlagOn(UnitClass::FLAG_CAN_USE_ITEMS));
    EXPECT_FALSE(u.IsFlagOn(UnitClass::FLAG_AI_ON));
    u.level = 3;
    EXPECT_EQ(u.GetExpForKilling(), 150);
    u.AddKill();
    EXPECT_EQ(u.kills, 1);
}

TEST_F(UnitLevels, DebugHeroLearnsEverySpellInOrder) {
    unit.DebugGiveAllSpells();
    EXPECT_EQ(unit.Skill(S::HEALTH)->GetFloor(), 3000);
    EXPECT_EQ(unit.Skill(S::ENERGY)->GetFloor(), 5000);
    // Three skills are learned before BOLT. LOCKS at place 21 with 21 skills learned shows that it
    // comes last and that there are no gaps.
    EXPECT_EQ(unit.Skill(S::BOLT)->placed, 4);
    EXPECT_EQ(unit.Skill(S::LOCKS)->placed, 21);
    EXPECT_EQ(unit.Skill(S::LOCKS)->GetFloor(), 200);
    EXPECT_EQ(unit.CountLearnedSkills(), 21);
}

}  // namespace
