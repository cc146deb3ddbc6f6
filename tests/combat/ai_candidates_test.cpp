// Which areas the AI thinks worth a cast, and the log of a ranked candidate list.
#include <gmock/gmock.h>

#include "combat/CombatAIClass.h"
#include "combat/CombatFixture.h"
#include "model/SpellInfoClass.h"
#include "tables/UnitClassLUTClass.h"

namespace {

using ::testing::ElementsAre;

// Puts one allied caster at 0,0 on a 6 by 6 field and asks the AI about areas. Each test adds the
// units it needs, and the caster's side decides who counts as its own.
class UsefulTest : public CombatTest {
protected:
    static constexpr int MELEE_CLASS = 1;
    static constexpr int RANGED_CLASS = 2;

    void SetUp() override {
        Field(6, 6);
        judge.Init(&engine);
        classes.Row(MELEE_CLASS).combattype = UnitClassLUTClass::CAT_MELEE;
        classes.Row(RANGED_CLASS).combattype = UnitClassLUTClass::CAT_RANGED;
        // The berserk cases depend on this table: a body's unitclass picks the row, and the row's
        // combattype tells a melee fighter from a ranged one.
        GameEngine::Ptr_UnitTemplates = &classes;
        caster = Fighter(0, 0, PartyAlignment::ally);
    }

    // Fills in just the skill's type and leaves the other numbers of the cast at their defaults,
    // so a test's answer turns on the category, the skill, the area and the units standing there.
    bool Useful(int category, int skill, std::vector<Coords> area) {
        SpellInfoClass cast;
        cast.spell = std::make_shared<SkillClass>();
        cast.spell->type = static_cast<std::uint8_t>(skill);
        return judge.SkillIsUseful(area, cast, category, *caster);
    }

    CombatAIClass judge;
    UnitClassLUTClass classes;
    std::shared_ptr<CombatUnitClass> caster;
};

// The skill is FIRE in each row, so the category and the area alone decide. The unit at 3,3 is on
// a third side, and the row with one's own unit and that one shows that damage counts it as a
// target.
TEST_F(UsefulTest, EachCategoryAsksForItsOwnKindOfTarget) {
    auto friendly = Fighter(1, 1, PartyAlignment::ally);
    auto foe = Fighter(2, 2, PartyAlignment::enemy);
    auto other = Fighter(3, 3, PartyAlignment::friend_);
    const Coords empty{4, 4}, mine{1, 1}, theirs{2, 2}, thirdside{3, 3};
    struct Case {
        const char* name;
        int category;
        std::vector<Coords> area;
        bool useful;
    } const cases[] = {
        {"a summon needs an empty hex", S::CAT_SUMMON, {mine, theirs, empty}, true},
        {"and finds none among units", S::CAT_SUMMON, {mine, theirs}, false},
        {"damage wants another side", S::CAT_DAMAGE, {mine, thirdside}, true},
        {"and not one's own", S::CAT_DAMAGE, {mine, empty}, false},
        {"drains alike", S::CAT_DRAINHEALTH, {theirs}, true},
        {"magic drains alike", S::CAT_DRAINMAGIC, {mine}, false},
        {"weapon skills alike", S::CAT_WEAPONSKILL, {theirs}, true},
        {"other categories never", S::CAT_STAT, {theirs, mine, empty}, false},
        {"nor a warp", S::CAT_WARP, {theirs, mine, empty}, false},
        {"an empty area never for the rest", S::CAT_DAMAGE, {empty}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Useful(c.category, S::FIRE, c.area), c.useful);
    }
}

TEST_F(UsefulTest, AHealWaitsForAnOwnUnitAtThreeQuartersHealthOrLess) {
    auto friendly = Fighter(1, 1, PartyAlignment::ally);
    auto foe = Fighter(2, 2, PartyAlignment::enemy);
    // The foe stays badly hurt and inside the area in both runs. The false answer at 250 damage
    // thus also shows that a wounded enemy gives no reason to heal.
    Body(foe).Skill(S::HEALTH)->SetDamage(900);
    // The answer must switch somewhere between 250 and 260 damage on the caster's own unit.
    for (auto [damage, useful] : {std::pair{250, false}, std::pair{260, true}}) {
        Body(friendly).Skill(S::HEALTH)->SetDamage(static_cast<std::int16_t>(damage));
        EXPECT_EQ(Useful(S::CAT_HEAL, S::HEAL, {{1, 1}, {2, 2}}), useful) << damage;
    }
}

// One ally at 1,1 and one enemy at 2,2 serve all rows, and a row says which effects each carries.
// The area normally covers both, so a single fitting unit is enough for true: with the enemy
// slowed and the ally not, a slow is still useful because of the ally. With both slowed and
// neither hasted it is not.
TEST_F(UsefulTest, BuffsAndDebuffsReadTheTargetsEffects) {
    auto mine = Fighter(1, 1, PartyAlignment::ally);
    auto theirs = Fighter(2, 2, PartyAlignment::enemy);
    struct Case {
        const char* name;
        int category, skill;
        std::vector<int> mineeffects, theireffects;
        // This class is given to both bodies, not just to the ally's.
        int mineclass;
        bool useful;
    } const cases[] = {
        {"bless a plain ally", S::CAT_BUFF, S::BLESS, {}, {}, MELEE_CLASS, true},
        {"not a blessed one", S::CAT_BUFF, S::BLESS, {E::TYPE_BLESS}, {}, MELEE_CLASS, false},
        {"unless also cursed", S::CAT_BUFF, S::BLESS, {E::TYPE_BLESS, E::TYPE_CURSE}, {}, MELEE_CLASS, true},
        {"buffs never go to the other side", S::CAT_BUFF, S::BLESS, {E::TYPE_BLESS}, {}, MELEE_CLASS, false},
        {"wall", S::CAT_BUFF, S::WALL, {E::TYPE_WALL}, {}, MELEE_CLASS, false},
        {"shield", S::CAT_BUFF, S::SHIELD, {E::TYPE_WALL}, {}, MELEE_CLASS, true},
        {"bear shape", S::CAT_BUFF, S::SHAPESHIFT_BEAR, {E::TYPE_SHAPESHIFT}, {}, MELEE_CLASS, false},
        {"haste a slowed hasted ally", S::CAT_BUFF, S::HASTE, {E::TYPE_HASTE, E::TYPE_SLOW}, {}, MELEE_CLASS, true},
        {"berserk a melee fighter", S::CAT_BUFF, S::BERSERK, {}, {}, MELEE_CLASS, true},
        {"not a ranged one", S::CAT_BUFF, S::BERSERK, {}, {}, RANGED_CLASS, false},
        {"nor one already raging", S::CAT_BUFF, S::BERSERK, {E::TYPE_BERZERK}, {}, MELEE_CLASS, false},
        {"reverting a form is never a buff worth casting", S::CAT_BUFF, S::REVERT_FORM, {}, {}, MELEE_CLASS, false},
        {"dispel lifts a curse from an ally", S::CAT_DEBUFF, S::DISPEL, {E::TYPE_CURSE}, {}, MELEE_CLASS, true},
        {"but not poison", S::CAT_DEBUFF, S::DISPEL, {E::TYPE_POISON}, {}, MELEE_CLASS, false},
        {"nor an ally's blessing", S::CAT_DEBUFF, S::DISPEL, {E::TYPE_BLESS}, {}, MELEE_CLASS, false},
        {"and strips an enemy's haste", S::CAT_DEBUFF, S::DISPEL, {}, {E::TYPE_HASTE}, MELEE_CLASS, true},
        {"not its curse", S::CAT_DEBUFF, S::DISPEL, {}, {E::TYPE_CURSE}, MELEE_CLASS, false},
        {"curse an enemy", S::CAT_DEBUFF, S::CURSE, {}, {}, MELEE_CLASS, true},
        {"not twice", S::CAT_DEBUFF, S::CURSE, {E::TYPE_CURSE}, {E::TYPE_CURSE}, MELEE_CLASS, false},
        {"slow counts on either side", S::CAT_DEBUFF, S::SLOW, {}, {E::TYPE_SLOW}, MELEE_CLASS, true},
        {"a slowed hasted enemy too", S::CAT_DEBUFF, S::SLOW, {E::TYPE_SLOW}, {E::TYPE_SLOW, E::TYPE_HASTE}, MELEE_CLASS, true},
        {"not when everyone is slowed", S::CAT_DEBUFF, S::SLOW, {E::TYPE_SLOW}, {E::TYPE_SLOW}, MELEE_CLASS, false},
        {"other debuffs never", S::CAT_DEBUFF, S::FIRE, {}, {}, MELEE_CLASS, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The units outlive a row, so their effects are wiped first. Otherwise a bless written for
        // one row would still be there in the next and could turn its answer.
        for (auto* u : {mine.get(), theirs.get()}) u->Ptr_ShapeShift->Effects->ClearAllBattleEffects();
        for (int e : c.mineeffects) Body(mine).Effects->WriteEffect(e, 10, 10);
        for (int e : c.theireffects) Body(theirs).Effects->WriteEffect(e, 10, 10);
        Body(mine).unitclass = static_cast<std::int16_t>(c.mineclass);
        Body(theirs).unitclass = static_cast<std::int16_t>(c.mineclass);
        // The row is recognised by the start of its name, so renaming it changes what it tests.
        // Its area is the enemy's hex alone and the enemy is cursed, which would make a bless
        // worthwhile on an ally; false shows that the side is what rules it out.
        const bool otherside = std::string(c.name).starts_with("buffs never");
        const std::vector<Coords> area = otherside ? std::vector<Coords>{{2, 2}} : std::vector<Coords>{{1, 1}, {2, 2}};
        if (otherside) Body(theirs).Effects->WriteEffect(E::TYPE_CURSE, 10, 10);
        EXPECT_EQ(Useful(c.category, c.skill, area), c.useful);
    }
}

// Six candidates go in and five are printed. The useless one is skipped without using up a number,
// so the spell after it is 2 and not 3, while the closing total still counts all 6.
TEST_F(UsefulTest, TheListIsLoggedLineByLineWithoutUselessCandidates) {
    Body(caster).name = "Slim";
    caster->hex = Coords(2, 3);
    auto move = CombatAIClass::Move(1, 4);
    move.rating = 1000;
    move.positioning = 10020;
    auto attack = CombatAIClass::Attack(1, 4, 1, 5);
    attack.hitsally = true;
    attack.rating = 990;
    attack.positioning = -3;
    SpellInfoClass fire;
    fire.spell = std::make_shared<SkillClass>();
    fire.spell->Create(S::FIRE, 0, 120);
    auto spell = judge.Skill(fire, 4, 5);
    auto useless = judge.Skill(fire, 0, 0);
    useless.useless = true;
    useless.rating = -1;
    // The item is attached after the two spell candidates are built, and the third candidate is
    // then made from the same cast.
    fire.item = testunits::Item(T::Potion, AT::None);
    fire.item->item->name = "Tonic";
    auto item = judge.Skill(fire, 2, 3);
    // Skill returns a spell candidate. Changing its type makes the log print ITEM and the item's
    // name in place of SPELL and the skill's name.
    item.type = CombatMoveDefs::TYPE_ITEM;
    auto defend = CombatAIClass::Defend();
    defend.rating = 1;
    defend.positioning = 1;
    // Drops what the set-up logged, because the check below compares the whole log and not just a
    // part of it.
    log.clear();
    judge.PrintList({move, attack, useless, spell, item, defend}, *caster);
    // Read from the skill itself, so the expected text follows the skill's own reckoning. Spell
    // and item print the same power as both come from this skill.
    const std::string power = std::to_string(fire.spell->GetCurrent());
    EXPECT_THAT(log.lines(),
                ElementsAre("GetBestMove() ---- PRINTING THE MOVES ----",
                            "0. Slim at x/2 y/3 MOVE x. 1 y. 4  RATING = 1000 POSITIONING = 10020",
                            "1. Slim at x/2 y/3 ATTACK x. 1 y. 4 tx. 1 ty. 5 hitsally True RATING = 990 POSITIONING = -3",
                            "2. Slim at x/2 y/3 SPELL " + skills.Row(S::FIRE).name + " tx. 4 ty. 5 power = " + power +
                                " RATING = 0 POSITIONING = 0",
                            "3. Slim at x/2 y/3 ITEM Tonic tx. 2 ty. 3 power = " + power + " RATING = 0 POSITIONING = 0",
                            "4. Slim at x/2 y/3 DEFEND  RATING = 1 POSITIONING = 1",
                            "GetBestMove() ---- Total Moves in MoveList = 6"));
}

// The last argument chooses between wanting the given side (true) and wanting a different one
// (false). A null unit fails both ways, so the second form is not simply the first one negated.
TEST_F(UsefulTest, CheckUnitMatchesOrRejectsASide) {
    EXPECT_FALSE(CombatAIClass::CheckUnit(nullptr, PartyAlignment::ally, true));
    EXPECT_FALSE(CombatAIClass::CheckUnit(nullptr, PartyAlignment::ally, false));
    EXPECT_TRUE(CombatAIClass::CheckUnit(caster.get(), PartyAlignment::ally, true));
    EXPECT_FALSE(CombatAIClass::CheckUnit(caster.get(), PartyAlignment::ally, false));
    EXPECT_TRUE(CombatAIClass::CheckUnit(caster.get(), PartyAlignment::enemy, false));
}

}  // namespace
