// Making units of each class: graphic, skills and growth ranges, class changes, equipment from the
// class lists under the hand rules, and levelling to a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/UnitClass.h"
#include "platform/Log.h"
#include "unit_tables_fixture.h"

namespace {

// Follows a unit from Create through equipping to levelling, always against the class row it was
// made from. Make pins the graphic draws and creates the unit; AutoEquipUnit then fills its slots
// and AutoLevelUnit raises it. Random results are steered through the shared generator, either
// with pin or with ScopedPins, and pins are used up in the order of the draws. A change in the
// number or order of draws inside these methods therefore breaks the expected values here, even
// when the resulting units are still sensible.
class UnitCreate : public UnitTablesFixture {
protected:
    using Hand = UnitClass::Hand;

    // Creates a unit whose two graphic draws are pinned (the second is the one it keeps).
    UnitClass Make(const char* cls, int graphicpick = 0) {
        UnitClass u;
        // Must come before Create, which makes the draws. Picks count from zero into the graphic
        // list of the class.
        platform::Random::shared().pin({0, graphicpick});
        u.Create(cls, classes.FindClass(cls), 5);
        return u;
    }
    // Lists the learned skills by place. Places run from 1 to 150, and a negative id marks a place
    // with no skill, which is passed over, so gaps between places do not show in the result.
    static std::vector<int> LearnedInPlaceOrder(const UnitClass& u) {
        std::vector<int> ids;
        for (int p = 1; p <= 150; ++p)
            if (int id = u.GetSkillPlacedAt(p); id >= 0) ids.push_back(id);
        return ids;
    }
    // Gives None for an empty slot so that callers can compare types without reading through its
    // item.
    static T TypeIn(const std::shared_ptr<ItemSlotClass>& s) { return s->IsEmpty() ? T::None : s->item->type; }
};

TEST_F(UnitCreate, EachClassGetsItsGraphicAndLevelOneSkills) {
    for (int row = 1; row <= 12; ++row) {
        const auto& info = classes.Table[static_cast<std::size_t>(row)];
        // Picks the last graphic of the list. Healer has five, so the pick is 4 and the unit gets
        // graphic 16.
        int pick = static_cast<int>(info.graphic.size()) - 1;
        UnitClass u = Make(info.unitclass.c_str(), pick);
        const std::string& cls = info.unitclass;

        EXPECT_EQ(u.graphic, info.graphic.back()) << cls;
        EXPECT_EQ(u.unitclass, row);
        EXPECT_EQ(u.level, 1);
        EXPECT_EQ(u.UnitID, 5);
        EXPECT_EQ(u.GetFlags(), 70);
        EXPECT_FLOAT_EQ(u.scale, 0.3f);
        EXPECT_TRUE(u.Effects->HasList());
        EXPECT_EQ(u.Skill(S::MOBILITY)->GetFloor(), 200) << cls;
        EXPECT_FALSE(u.HasSkill(S::MOBILITY, false));
        EXPECT_TRUE(u.HasSkill(S::MOBILITY, true));

        // Built in guide order, so the comparison also proves that places are handed out in the
        // order of the guide.
        std::vector<int> expected;
        for (const auto& g : info.SkillLevelGuide)
            if (g.leveltolearn == 1) expected.push_back(g.skill);
        EXPECT_EQ(LearnedInPlaceOrder(u), expected) << cls;

        for (int s = 0; s < 150; ++s) {
            const SkillClass& k = *u.Skills[static_cast<std::size_t>(s)];
            EXPECT_EQ(k.type, s);
            EXPECT_EQ(k.GetLevelLow(), info.SkillTemplate.GetSkillLow(s)) << cls << " " << s;
            EXPECT_EQ(k.GetLevelHigh(), info.SkillTemplate.GetSkillHigh(s)) << cls << " " << s;
            // The growth per level is rolled, and these rolls are not pinned, so only its range
            // can be checked.
            EXPECT_GE(k.levelup, k.GetLevelLow());
            EXPECT_LE(k.levelup, k.GetLevelHigh());
        }
        // Learned at the top of their range; health and energy then doubled.
        int high = info.SkillTemplate.GetSkillHigh(S::HEALTH);
        // Onaki's HEALTH grows by 50 to 90, so it starts at 2 x 90 = 180. SPEED, two lines down,
        // is not doubled.
        EXPECT_EQ(u.Skill(S::HEALTH)->GetFloor(), 2 * high) << cls;
        EXPECT_EQ(u.Skill(S::ENERGY)->GetFloor(), 2 * info.SkillTemplate.GetSkillHigh(S::ENERGY)) << cls;
        EXPECT_EQ(u.Skill(S::SPEED)->GetFloor(), info.SkillTemplate.GetSkillHigh(S::SPEED)) << cls;
    }
}

TEST_F(UnitCreate, CreateLogsTheFirstGraphicDraw) {
    platform::Log::Capture log;
    UnitClass u = Make("Healer", 2);
    EXPECT_TRUE(log.contains("load graphic for Healer graphic = 2"));  // the first draw, index 0
    // Healer's graphics are 2, 9, 12, 15 and 16. The first draw gives index 0, which is the logged
    // 2, and the second gives index 2, which is the 12 the unit keeps.
    EXPECT_EQ(u.graphic, 12);
}

TEST_F(UnitCreate, AClassWithoutGraphicsKeepsTheCurrentOne) {
    platform::Log::Capture log;
    UnitClass u;
    // The first argument is only the unit's name; the class comes from the index. Row 0 has no
    // graphics and teaches nothing, but its growth ranges are still applied.
    u.Create("Nobody", 0, 3);
    EXPECT_EQ(u.graphic, 0);
    EXPECT_TRUE(log.contains("has no graphic"));
    EXPECT_EQ(u.CountLearnedSkills(), 0);
    EXPECT_EQ(u.Skill(S::HEALTH)->GetLevelHigh(), 70);

    UnitClass cowboy = Make("Cowboy");
    // A unit that already has a graphic keeps it, so a change to row 0 leaves the Cowboy's 5 in
    // place.
    cowboy.ChangeClass(0);
    EXPECT_EQ(cowboy.graphic, 5);
    cowboy.ChangeClass(250);  // an index from a damaged save reads row 0
    EXPECT_EQ(cowboy.graphic, 5);
}

TEST_F(UnitCreate, ChangingClassKeepsWhatWasLearned) {
    UnitClass u = Make("Cowboy");
    u.Skill(S::PISTOLS)->SetDamage(20);
    u.Skill(S::PISTOLS)->SetPlus(30);
    // One pin is enough here, because the value that decides the graphic is the first draw of
    // ChangeClass, unlike the second one in Create. Index 4 of Healer's list is 16.
    platform::Random::shared().pin({4});
    u.ChangeClass(classes.FindClass("Healer"));
    EXPECT_EQ(u.graphic, 16);
    EXPECT_EQ(u.unitclass, 3);
    // PISTOLS keeps its early place although Healer's guide lacks it. Skills that the new class
    // adds come after those already learned.
    EXPECT_EQ(LearnedInPlaceOrder(u), (std::vector<int>{S::HEALTH, S::ENERGY, S::SPEED, S::PISTOLS, S::THROWING,
                                                        S::BLADES, S::LUCK, S::HEAL, S::BOLT}));
    EXPECT_EQ(u.Skill(S::PISTOLS)->GetDamage(), 20);  // not in the new guide: untouched
    EXPECT_EQ(u.Skill(S::HEALTH)->GetLevelHigh(), 40);  // the healer's growth class for HEALTH
    EXPECT_EQ(u.Skill(S::UNARMED)->GetLevelLow(), 10);
}

// Left hands follow from several rules. Onaki and Skeleton may not wield two weapons, so theirs
// stays empty. Ranger may, but the rifle still leaves it empty, and Scout's bow brings arrows
// instead of a second weapon.
TEST_F(UnitCreate, EquipmentFromTheClassLists) {
    const struct {
        const char* cls;
        T right, left, head, body, feet;
    } cases[] = {
        {"Onaki", T::Axe, T::None, T::None, T::None, T::Boots},
        {"Cowboy", T::Pistol, T::Pistol, T::Hat, T::Vest, T::Boots},
        {"Healer", T::Dagger, T::Dagger, T::Hat, T::Vest, T::Boots},
        {"Brawler", T::Brass_Knuckles, T::Brass_Knuckles, T::None, T::Vest, T::Boots},
        {"Scout", T::Bow, T::Arrow, T::Hat, T::Vest, T::Boots},
        {"Ranger", T::Rifle, T::None, T::Hat, T::Vest, T::Boots},
        {"Grizzly", T::Claws, T::Claws, T::None, T::None, T::None},
        {"Turkey", T::Claws, T::Claws, T::None, T::None, T::None},
        {"Bartender", T::Pistol, T::Pistol, T::None, T::None, T::None},
        {"Sheriff", T::Pistol, T::Pistol, T::None, T::None, T::None},
        {"Skeleton", T::Axe, T::None, T::None, T::None, T::None},
        {"Wolf", T::Claws, T::Claws, T::None, T::None, T::None},
    };
    for (const auto& c : cases) {
        UnitClass u = Make(c.cls);
        // Items get levels from 1 to 3. Charms are asked for, but no class in the built table
        // lists one, so both charm slots must stay empty.
        classes.AutoEquipUnit(u, 1, 3, true, false);
        EXPECT_EQ(TypeIn(u.RHand), c.right) << c.cls;
        EXPECT_EQ(TypeIn(u.LHand), c.left) << c.cls;
        EXPECT_EQ(TypeIn(u.Head), c.head) << c.cls;
        EXPECT_EQ(TypeIn(u.Body), c.body) << c.cls;
        EXPECT_EQ(TypeIn(u.Feet), c.feet) << c.cls;
        EXPECT_TRUE(u.Charm1->IsEmpty() && u.Charm2->IsEmpty()) << c.cls;
        for (const auto& slot : {u.RHand, u.LHand, u.Head, u.Body, u.Feet})
            if (!slot->IsEmpty()) {
                EXPECT_EQ(slot->number, 1) << c.cls;
                EXPECT_GE(slot->item->level, 1) << c.cls;
                EXPECT_LE(slot->item->level, 3) << c.cls;
            }
    }
}

TEST_F(UnitCreate, ScoutArrowsAndClassCategoriesFollowTheRolls) {
    // Created before the pins below are set, because Create makes draws of its own and would use
    // them up.
    UnitClass scout = Make("Scout");
    // hat, vest, boots: entry then level; weapon pool: one bow's level; right pick; arrows' level
    platform::ScopedPins pins({0, 2, 0, 1, 0, 3, 1, 0, 2});
    classes.AutoEquipUnit(scout, 1, 3, false, false);
    // A pinned level is the level itself, not an offset from the minimum. The pairs (0, 2), (0, 1)
    // and (0, 3) give hat 2, vest 1 and boots 3. Then 1 is the bow's level, 0 picks it, and 2 is
    // the arrows' level.
    EXPECT_EQ(scout.Head->item->level, 2);
    EXPECT_EQ(scout.Body->item->level, 1);
    EXPECT_EQ(scout.Feet->item->level, 3);
    EXPECT_EQ(scout.RHand->item->level, 1);
    EXPECT_EQ(scout.LHand->item->level, 2);
    EXPECT_EQ(scout.LHand->item->type, T::Arrow);
}

TEST_F(UnitCreate, HandsStayWhenNoWeaponCanBeMade) {
    // Three ways to have nothing to wield are spread over two lists: no entries at all, a type
    // that cannot be made, and an entry with zero chances, which adds nothing to the pool.
    for (auto weapons : {std::vector<UnitClassLUTClass::ClassEquipment>{},
                         std::vector<UnitClassLUTClass::ClassEquipment>{
                             UnitClassLUTClass::EquipGeneric(T::Sword, 0, 2),  // the factory makes no swords
                             UnitClassLUTClass::EquipGeneric(T::Pistol, 0, 0)}}) {
        classes.Table[50] = UnitClassLUTClass::UnitInfo{};
        classes.Table[50].graphic = {1};
        classes.Table[50].Weapons = weapons;
        UnitClass u = Make("Cowboy");
        classes.AutoEquipUnit(u, 1, 1, false, false);
        // Sets the index directly instead of calling ChangeClass, so that the class row is the
        // only thing that differs between the two equip calls.
        u.unitclass = 50;
        classes.AutoEquipUnit(u, 1, 1, false, false);
        EXPECT_EQ(TypeIn(u.RHand), T::Pistol);
        EXPECT_EQ(TypeIn(u.LHand), T::Pistol);
        EXPECT_TRUE(u.Body->IsEmpty());  // the other slots are still refilled from their (empty) lists
    }
}

TEST_F(UnitCreate, CharmsOnlyWithALevelAndWhenAsked) {
    auto& row = classes.Table[51];
    row.graphic = {1};
    row.Ring1 = {UnitClassLUTClass::EquipGeneric(T::Ring, 0, 1)};
    row.Ring2 = {UnitClassLUTClass::EquipGeneric(T::Ring, 0, 1)};
    // Ring2 does have an entry, so the empty second charm slot can only come from this flag.
    row.canequip_charm2 = false;
    // Only the first case gives a charm. A minimum of 0, a maximum of 0 or an unset give flag each
    // prevents it alone.
    const struct { int min, max; bool give, charm; } cases[] = {
        {1, 2, true, true}, {0, 2, true, false}, {1, 0, true, false}, {1, 2, false, false},
    };
    for (auto c : cases) {
        // A new unit for each case, so that the charm from the first one cannot be taken for a
        // result of the later ones.
        UnitClass u;
        u.Create("Ringer", 51, 1);
        classes.AutoEquipUnit(u, c.min, c.max, c.give, false);
        EXPECT_EQ(!u.Charm1->IsEmpty(), c.charm) << c.min << c.max << c.give;
        EXPECT_TRUE(u.Charm2->IsEmpty());
    }
}

TEST_F(UnitCreate, LevellingLearnsTheSkillOfEachNewLevel) {
    UnitClass u = Make("Cowboy");
    // The number is how many levels to add, not the level to reach: 1 takes the unit from level 1
    // to 2, where Cowboy learns LOCKS.
    classes.AutoLevelUnit(u, 1, SaveDataClassDifficulty::normal);
    EXPECT_EQ(u.level, 2);
    ASSERT_TRUE(u.HasSkill(S::LOCKS, false));
    EXPECT_EQ(u.Skill(S::LOCKS)->GetFloor(), 70);  // base value: the catch-up sum has no terms yet

    // Adding zero levels still has an effect: a dead and damaged unit comes out alive and without
    // damage, at its old level.
    UnitClass none = Make("Cowboy");
    none.Skill(S::HEALTH)->SetDamage(30);
    none.Kill(false);
    classes.AutoLevelUnit(none, 0, SaveDataClassDifficulty::hard);
    EXPECT_EQ(none.level, 1);
    EXPECT_TRUE(none.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_EQ(none.Skill(S::HEALTH)->GetDamage(), 0);
}

TEST_F(UnitCreate, LateSkillsCatchUpOnGrowthByDifficulty) {
    // Every roll pinned to its top: each level-up grows by the high bound, each catch-up roll too.
    const struct { SaveDataClassDifficulty d; int bolt, blades; } cases[] = {
        {SaveDataClassDifficulty::easy, 70 + 4 * 70 * 50 / 100, 50 + 5 * 70 * 50 / 100},
        {SaveDataClassDifficulty::normal, 70 + 4 * 70, 50 + 5 * 70},
        {SaveDataClassDifficulty::hard, 70 + 4 * 70 * 130 / 100, 50 + 5 * (70 * 130 / 100)},
    };
    for (auto c : cases) {
        UnitClass u = Make("Onaki");
        // Create rolled these two, so they are set by hand to give the BLADES sum a known start
        // and a known first step.
        u.Skill(S::BLADES)->SetFloor(50);
        u.Skill(S::BLADES)->levelup = 70;
        // The value lies far above the rolled ranges and is cut to the top of each. The list is
        // long so that the pins do not run out during five level-ups.
        platform::ScopedPins pins(std::vector<int>(4000, 1'000'000));
        classes.AutoLevelUnit(u, 5, c.d);  // to level 6, where BOLT is learned
        EXPECT_EQ(u.level, 6);
        EXPECT_TRUE(u.HasSkill(S::AGILITY, false));
        EXPECT_TRUE(u.HasSkill(S::HASTE, false));
        EXPECT_EQ(u.Skill(S::BOLT)->GetFloor(), c.bolt) << static_cast<int>(c.d);
        EXPECT_EQ(u.Skill(S::BLADES)->GetFloor(), c.blades) << static_cast<int>(c.d);
    }
}

}  // namespace
