// The makers of the item factory: a few spot kinds per family, their level rules, identities,
// random kinds and half-made items.
#include <gtest/gtest.h>

#include <set>

#include "item_fixture.h"
#include "model/ItemLUTClass.h"

namespace {

class ItemFactoryTest : public ItemFixture {};

// One expected result per row: type, category and level are handed to Made, and the remaining
// fields are compared with the item that comes back.
struct WeaponSpot {
    using T = ItemClass::Types;
    using F = ItemClass::Flags;
    T type;
    int category;
    int level;
    const char* name;
    int damage;
    int defense;
    int price;
    int id;
    F flags;
};

TEST_F(ItemFactoryTest, WeaponAndClothingSpotKinds) {
    const F st = F::Stackable;
    // IDs add level, category and a number fixed for the item type: the Hunting Knife gets 3 + 2 +
    // 15 = 20. The Wood Axe gets 1 + 2 + 17, also 20, so an ID alone does not tell items apart and
    // has to be read together with the type. The two axes also show that being two-handed depends
    // on the category, not on the type.
    const WeaponSpot spots[] = {
        {T::Dagger, 2, 3, "Hunting Knife L3", 180, 25, 55, 20, F::Is_Melee | st},
        {T::Brass_Knuckles, 1, 2, "BrassKnuckles L2", 100, 25, 9, 38, F::Is_Melee | st},
        {T::Axe, 2, 1, "Wood Axe L1", 36, 35, 45, 20, F::Is_Melee | F::Two_Handed | st},
        {T::Axe, 3, 2, "Tomahawk L2", 84, 45, 97, 22, F::Is_Melee | st},
        {T::Pistol, 3, 2, "Revolver L2", 64, 18, 112, 35, st},
        {T::Rifle, 5, 1, "Musket L1", 75, 10, 150, 37, F::Two_Handed | st},
        {T::Shotgun, 2, 2, "Double Barrel Shotgun L2", 190, 10, 562, 36, F::Two_Handed | st},
        {T::Throwing_Knives, 1, 3, "Throwing Knives L3", 18, 0, 112, 33, st},
        {T::Hat, 2, 2, "Cowboy Hat L2", 0, 200, 150, 41, st},
        {T::Vest, 7, 1, "Velkorran Vest L1", 0, 950, 750, 46, st},
        {T::Boots, 3, 2, "Cowboy Boots L2", 0, 300, 375, 44, st},
    };
    for (const WeaponSpot& w : spots) {
        ItemSlotClass s = Made(w.type, w.category, w.level, 2);
        SCOPED_TRACE(w.name);
        // Must come before the checks below, which read through the item pointer.
        ASSERT_FALSE(s.IsEmpty());
        EXPECT_EQ(s.number, 2);
        EXPECT_EQ(s.item->type, w.type);
        EXPECT_EQ(s.item->name, w.name);
        EXPECT_EQ(s.item->damage, w.damage);
        EXPECT_EQ(s.item->defense, w.defense);
        EXPECT_EQ(s.item->basecost, w.price);
        EXPECT_EQ(s.item->GetID(), w.id);
        EXPECT_EQ(s.item->GetFlags(), w.flags);
    }
}

TEST_F(ItemFactoryTest, WeaponStatisticsAndSlots) {
    ItemClass v;
    // Calls the maker directly instead of through Made, because the last argument decides whether
    // the item is stackable; false leaves the vest without any flags.
    v.MakeVest(ItemClass::Vest_Category::VelkorranVest, 1, false);
    EXPECT_EQ(v.slot, ItemClass::Slots::Body);
    EXPECT_EQ(v.speedreduce, 12);
    EXPECT_EQ(v.description, 2350);
    EXPECT_EQ(v.GetFlags(), F::None);  // not stackable unless asked

    ItemClass k;
    k.MakeKnife(ItemClass::Knife_Category::HuntingKnife, 3, true);
    EXPECT_EQ(k.slot, ItemClass::Slots::Hands);
    EXPECT_EQ(k.icon, 13);
    EXPECT_EQ(k.attacktype, ItemClass::AttackTypes::Dagger);
    EXPECT_EQ(k.range, 1);
    EXPECT_EQ(k.accuracy, 90);
    EXPECT_EQ(k.critical, 30);
    EXPECT_EQ(k.counter, 0);
    EXPECT_EQ(k.description, 2010);

    ItemClass shoes;
    shoes.MakeFootware(ItemClass::Footware_Category::Moccasins, 1, true);
    // Some clothing grants a skill besides its defence: moccasins of level 1 already carry 200
    // mobility.
    EXPECT_EQ(shoes.skills[0].type, S::MOBILITY);
    EXPECT_EQ(shoes.skills[0].level, 200);
}

TEST_F(ItemFactoryTest, BowsAndArrows) {
    ItemSlotClass bow = Made(T::Bow, 2, 1);  // the category is ignored: always a bow
    EXPECT_EQ(bow.item->type, T::Bow);
    EXPECT_EQ(bow.item->attacktype, ItemClass::AttackTypes::Arrow);
    // The ID is 26 although category 2 was passed, which confirms that the category does not enter
    // it; counting it would give 27.
    EXPECT_EQ(bow.item->GetID(), 1 + 1 + 24);

    ItemSlotClass arrow = Made(T::Arrow, 1, 2);
    EXPECT_EQ(arrow.item->type, T::Arrow);
    EXPECT_EQ(arrow.item->icon, 18);
    // Arrows come out with their own type and icon but without an attack type, which only the bow
    // has here.
    EXPECT_EQ(arrow.item->attacktype, ItemClass::AttackTypes::None);
    EXPECT_EQ(arrow.item->name, "Arrow L2");
    EXPECT_EQ(arrow.item->damage, 20);
    EXPECT_EQ(arrow.item->range, 4);
    EXPECT_EQ(arrow.item->GetID(), 2 + 2 + 24);  // keeps the bow's identity rule
}

TEST_F(ItemFactoryTest, LevelZeroCostsTenAndScalesToNothing) {
    // Weapons keep their flat defence; clothing and rings grow theirs with the level.
    struct Case { T type; int defense; };
    // A defence of 15 or 25 at level 0 is the flat part of a weapon. For the other types
    // everything depends on the level, so nothing remains.
    const Case cases[] = {{T::Dagger, 15}, {T::Axe, 25}, {T::Rifle, 25}, {T::Vest, 0}, {T::Hat, 0},
                          {T::Medkit, 0}, {T::Ring, 0}, {T::Claws, 0}};
    for (const Case& c : cases) {
        ItemSlotClass s = Made(c.type, 1, 0);
        SCOPED_TRACE(static_cast<int>(c.type));
        // The price of 10 is the flat amount CalculateCostForLevel gives at level 0. Claws stay at
        // 0 because no price is set for them.
        EXPECT_EQ(s.item->basecost, c.type == T::Claws ? 0 : 10);
        EXPECT_EQ(s.item->damage, 0);
        EXPECT_EQ(s.item->defense, c.defense);
        EXPECT_EQ(s.item->level, 0);
    }
}

// Values common to the whole family, such as slot, icon, level, flags and the ID 2 + 3 + 15, are
// set even though the category is unknown. Name, damage, description and price belong to the kind
// and keep their defaults. The slot still counts as filled, so a caller cannot take a non-empty
// slot as proof of a complete item.
TEST_F(ItemFactoryTest, UnknownCategoryLeavesItemHalfMade) {
    ItemSlotClass knife = Made(T::Dagger, 3, 2, 4);
    ASSERT_FALSE(knife.IsEmpty());
    EXPECT_EQ(knife.number, 4);
    EXPECT_EQ(knife.item->type, T::Dagger);
    EXPECT_EQ(knife.item->slot, ItemClass::Slots::Hands);
    EXPECT_EQ(knife.item->icon, 13);
    EXPECT_EQ(knife.item->level, 2);
    EXPECT_EQ(knife.item->GetID(), 2 + 3 + 15);
    EXPECT_EQ(knife.item->GetFlags(), F::Is_Melee | F::Stackable);
    EXPECT_EQ(knife.item->name, "BLANK");
    EXPECT_EQ(knife.item->damage, 0);
    EXPECT_EQ(knife.item->description, 0);
    EXPECT_EQ(knife.item->basecost, 0);

    ItemClass bomb;
    // The cast produces a category that matches no explosive, so the type is set but no attack
    // skill is granted.
    bomb.MakeExplosive(static_cast<ItemClass::Explosive_Category>(9), 1);
    EXPECT_EQ(bomb.type, T::Explosive);
    EXPECT_EQ(bomb.name, "BLANK");
    EXPECT_EQ(bomb.skills[0].type, 0);
}

TEST_F(ItemFactoryTest, RandomCategoryNeverGivesRandomItself) {
    {
        // The pinned value takes the place of the random draw. The block ends the pin's life
        // before the next one is set up.
        platform::ScopedPins pin({0});  // a drawn Random becomes the first kind
        ItemClass hat;
        hat.MakeHat(ItemClass::Hat_Category::Random, 1, false);
        EXPECT_EQ(hat.name, "Fur Cap L1");
        EXPECT_EQ(hat.GetID(), 1 + 1 + 37);
    }
    {
        // A pinned 2 selects category 2, the same Cowboy Hat that the spot table gets by asking
        // for it.
        platform::ScopedPins pin({2});
        ItemClass hat;
        hat.MakeHat(ItemClass::Hat_Category::Random, 1, false);
        EXPECT_EQ(hat.name, "Cowboy Hat L1");
    }
    // The draw covers every member: the last kind of a family comes up too.
    platform::ScopedPins pin({7});
    ItemClass vest;
    vest.MakeVest(ItemClass::Vest_Category::Random, 1, false);
    EXPECT_EQ(vest.name, "Velkorran Vest L1");
}

TEST_F(ItemFactoryTest, RandomKindsMadeTogetherDiffer) {
    std::set<std::string> names;
    for (int i = 0; i < 40; ++i) {
        // Category 0 asks for a random rifle. The draws are not pinned, so the test requires more
        // than one name in forty rather than any particular name.
        names.insert(Made(T::Rifle, 0, 1).item->name);
        // BLANK would mean that a draw had landed on a category without a kind and left the rifle
        // half-made.
        EXPECT_NE(names.count("BLANK"), 1u);
    }
    EXPECT_GT(names.size(), 1u);
}

TEST_F(ItemFactoryTest, ClawsShareOneIdentityButDifferByLevel) {
    ItemSlotClass c1 = Made(T::Claws, 0, 1);
    ItemSlotClass c2 = Made(T::Claws, 0, 2);
    EXPECT_EQ(c1.item->GetID(), 14);
    EXPECT_EQ(c2.item->GetID(), 14);
    // Both levels share ID 14 and the type, so the level alone keeps them apart.
    EXPECT_FALSE(ItemClass::IsSameItem(*c1.item, *c2.item));
    EXPECT_EQ(c2.item->name, "CLAWS L2");
    EXPECT_EQ(c2.item->damage, 20);
    EXPECT_EQ(c2.item->defense, 60);
    EXPECT_EQ(c2.item->counter, 15);
    // There is no Stackable flag, which is why the bag keeps claws in separate stacks.
    // Cant_Unequip is also what makes CanLoot refuse them.
    EXPECT_EQ(c2.item->GetFlags(), F::Is_Melee | F::Cant_Unequip);
    EXPECT_FALSE(c2.item->CanLoot());
}

TEST_F(ItemFactoryTest, ThrownStrengthByLevel) {
    // The position in each table is the level, so the loop bound of 6 must match the seven values.
    // Strength comes from a table and not from a formula, and both start at 10 for level 0.
    const int explosive[] = {10, 200, 370, 600, 930, 1430, 2230};
    const int rock[] = {10, 150, 260, 370, 490, 620, 750};
    for (int L = 0; L <= 6; ++L) {
        ItemClass bomb;
        bomb.MakeExplosive(ItemClass::Explosive_Category::Grenade, L);
        ItemClass stone;
        stone.MakeRock(L);
        EXPECT_EQ(bomb.skills[0].type, S::ATTACK_EXPLOSIVE);
        EXPECT_EQ(bomb.skills[0].level, explosive[L]) << "level " << L;
        EXPECT_EQ(stone.skills[0].type, S::ATTACK_ROCK);
        EXPECT_EQ(stone.skills[0].level, rock[L]) << "level " << L;
    }
    ItemClass bomb;
    bomb.MakeExplosive(ItemClass::Explosive_Category::Grenade, 3);
    EXPECT_EQ(bomb.name, "Grenade L3");
    // Two doublings lead from level 1 to level 3: 9, 18, 36.
    EXPECT_EQ(bomb.basecost, 36);  // doubles every level
    EXPECT_EQ(bomb.GetID(), 3 + 3 + 34);
    EXPECT_EQ(bomb.GetFlags(), F::Stackable | F::Usable);

    ItemClass stone;
    stone.MakeRock(2);
    EXPECT_EQ(stone.name, "ROCK L2");
    EXPECT_EQ(stone.GetID(), 38);
    EXPECT_EQ(stone.basecost, 0);
}

TEST_F(ItemFactoryTest, ScrollsPriceByTierAndLevel) {
    struct Case { int skill, level, strength, price; };
    // Scroll prices grow by half from level 0 on, dropping fractions at each step: 50, 75, 112,
    // 168, 252. METEOR starts at 60 where FIRE starts at 50, as the price also depends on the
    // skill's tier.
    const Case cases[] = {
        {S::FIRE, 0, 10, 50}, {S::FIRE, 1, 200, 75}, {S::FIRE, 4, 930, 252}, {S::METEOR, 0, 10, 60},
    };
    for (const Case& c : cases) {
        ItemClass s;
        s.MakeScroll(c.skill, c.level);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(s.type, T::Scroll);
        // The ID is just the skill number, so scrolls of one skill share it at every level and
        // only the level separates them.
        EXPECT_EQ(s.GetID(), c.skill);
        EXPECT_EQ(s.skills[0].level, c.strength);
        EXPECT_EQ(s.basecost, c.price);
        EXPECT_EQ(s.description, 50);
    }
    ItemClass fire;
    fire.MakeScroll(S::FIRE, 2);
    EXPECT_EQ(fire.name, "FIRE L2");
}

TEST_F(ItemFactoryTest, BooksTeachTheSecondSkill) {
    ItemClass heal;
    heal.MakeBook(S::HEAL, 1);
    EXPECT_EQ(heal.type, T::Book);
    EXPECT_EQ(heal.name, "HEAL");
    EXPECT_EQ(heal.GetID(), S::HEAL);
    // The first skill is the teaching one and the second is the skill taught. Since CanUse goes by
    // the first, a book of HEAL works only on the map although HEAL itself also works in combat.
    EXPECT_EQ(heal.skills[0].type, S::INCREASESKILL);
    EXPECT_EQ(heal.skills[0].level, 100);
    EXPECT_EQ(heal.skills[1].type, S::HEAL);
    EXPECT_EQ(heal.basecost, 500);
    EXPECT_FALSE(heal.CanUse(true));
    EXPECT_TRUE(heal.CanUse(false));

    ItemClass mobility;
    mobility.MakeBook(S::MOBILITY, 1);
    // Mobility is taught at half the amount that the book of HEAL gives.
    EXPECT_EQ(mobility.skills[0].level, 50);

    // A random book leaves out skills above the highest tier.
    SetTier(S::TOWN_GATE, 2);
    // Runs through many pinned draws, so an excluded skill anywhere among the candidates would be
    // picked sooner or later.
    for (int pin = 0; pin < 24; ++pin) {
        platform::ScopedPins p({pin});
        ItemClass b;
        b.MakeBook(0, 1);
        EXPECT_NE(b.GetID(), S::METEOR);
        EXPECT_NE(b.GetID(), S::TOWN_GATE);
    }
}

TEST_F(ItemFactoryTest, BookWithoutCandidatesKeepsOnlyItsFlags) {
    ItemSlotClass s;
    // The slot reports success and takes the count of 3 even though no skill was found to teach.
    // The flags are set before the pick, while type and name would follow it and so keep their
    // defaults.
    ASSERT_TRUE(s.Put_Item(T::Book, 0, 0, 3));
    EXPECT_EQ(s.number, 3);
    EXPECT_EQ(s.item->type, T::None);
    EXPECT_EQ(s.item->name, "BLANK");
    EXPECT_EQ(s.item->GetFlags(), F::Stackable | F::Usable);
}

TEST_F(ItemFactoryTest, SkillRings) {
    ItemClass ring;
    ring.MakeSkillRing(S::FIRE, 2);
    EXPECT_EQ(ring.type, T::Ring);
    EXPECT_EQ(ring.slot, ItemClass::Slots::Charm);
    // The ring carries its own word for the skill, FLAME, whereas the scroll of the same skill is
    // named FIRE.
    EXPECT_EQ(ring.name, "FLAME Ring L2");
    EXPECT_EQ(ring.GetID(), 25);
    EXPECT_EQ(ring.defense, 10);
    EXPECT_EQ(ring.skills[0].type, S::FIRE);
    EXPECT_EQ(ring.skills[0].level, 200);
    EXPECT_EQ(ring.basecost, 300);
    EXPECT_EQ(ring.description, 400);
}

TEST_F(ItemFactoryTest, ConsumablesAndTrophies) {
    ItemSlotClass kit = Made(T::Medkit, 0, 2, 5);
    EXPECT_EQ(kit.item->name, "Medkit L2");
    EXPECT_EQ(kit.item->GetID(), 5);
    EXPECT_EQ(kit.item->icon, 43);
    EXPECT_EQ(kit.item->skills[0].type, S::HEAL);
    EXPECT_EQ(kit.item->skills[0].level, 800);
    EXPECT_EQ(kit.item->basecost, 45);
    EXPECT_EQ(kit.item->GetFlags(), F::Stackable | F::Usable);

    ItemSlotClass canteen = Made(T::Canteen, 0, 1);
    EXPECT_EQ(canteen.item->skills[0].type, S::RESTOREMAGIC);
    EXPECT_EQ(canteen.item->basecost, 10);
    EXPECT_EQ(canteen.item->description, 2460);

    // Level 9 is asked for, but a pelt always comes out at level 1 and without a level in its
    // name, so pelts made with different levels are still the same item and can stack.
    ItemSlotClass pelt = Made(T::Pelt, 0, 9, 4);
    EXPECT_EQ(pelt.number, 4);
    EXPECT_EQ(pelt.item->level, 1);
    EXPECT_EQ(pelt.item->name, "Pelt");
    EXPECT_EQ(pelt.item->GetID(), 41);
    EXPECT_EQ(pelt.item->basecost, 200);
    EXPECT_EQ(pelt.item->icon, 38);
    EXPECT_EQ(pelt.item->GetFlags(), F::Stackable);
}

TEST_F(ItemFactoryTest, RareMachinery) {
    ItemClass charm;
    {
        // One sure skill (pass roll, pick index 0 = HEALTH, v, sign roll), then a chance pass that fails.
        platform::ScopedPins pins({1, 0, 3, 99, 100});
        charm.MakeCustomRareCharm("LUCKY", 1, 20, 2, 50, 1, 0, 100, 50);
    }
    EXPECT_EQ(charm.type, T::Ring);
    EXPECT_EQ(charm.name, "LUCKY L1");
    EXPECT_EQ(charm.defense, 20);
    EXPECT_EQ(charm.speedreduce, 2);
    EXPECT_EQ(charm.skills[0].type, S::HEALTH);
    EXPECT_EQ(charm.skills[0].level, 150);
    EXPECT_EQ(charm.skills[1].type, 0);
    // The granted skill raises the price after the fact: 150 / 25 is 6 percent of 100, giving 106.
    EXPECT_EQ(charm.basecost, 100 + 100 * (150 / 25) / 100);
    EXPECT_EQ(charm.description, 500);

    ItemClass boosted;
    boosted.basecost = 300;
    platform::ScopedPins pins({50});
    EXPECT_EQ(boosted.RareBoostItemStat(100, 10, 90, true, 0, 120), 120);
    // The boost also changes the item it is called on: 300 * 120 / 300 adds 120, so the price
    // rises from 300 to 420.
    EXPECT_EQ(boosted.basecost, 300 + 300 * 120 / 300);

    // A unique item can be absent, so the item pointer has to be tested before use.
    EXPECT_FALSE(ItemLUTClass::GetUniqueItem(3).item);
}

TEST_F(ItemFactoryTest, RareNameWordsComeFromTheirLists) {
    // Each generator takes one pin, in the order of the calls below. SHINY is in both the armour
    // and the charm list but at different places, 34 and 29, so exchanging those two calls would
    // break the test.
    platform::ScopedPins pins({0, 34, 29});
    EXPECT_EQ(ItemLUTClass::GenerateRandomWeaponName(), "JEWELED");
    EXPECT_EQ(ItemLUTClass::GenerateRandomArmorName(), "SHINY");
    EXPECT_EQ(ItemLUTClass::GenerateRandomCharmName(), "SHINY");
}

}  // namespace
