// What the hands hold: weapon queries, raw hand numbers, and equipping a hand from the backpack.
#include <gtest/gtest.h>

#include "model/BagClass.h"
#include "model/UnitClass.h"
#include "unit_fixture.h"

namespace {

// Checks how the two hand slots decide what a unit can do in a fight and what happens to them on
// equipping. The query tests fill the hands directly with Put, which copies one item over whatever
// the slot held and uses no bag. The equipping tests go through EquipItemToHand, which moves a
// copy out of a BagClass and sends displaced items back to it, so they check hands and bag
// together. Items carry just the type, attack type and flags a test gives them; a dagger is melee
// for these queries because Is_Melee is passed.
class UnitHands : public UnitFixture {};

TEST_F(UnitHands, BareHandsFightAsOneMeleeWeapon) {
    EXPECT_TRUE(unit.IsUnarmed());
    EXPECT_TRUE(unit.IsMelee());
    EXPECT_EQ(unit.GetCounterHand(), Hand::right);
    EXPECT_EQ(unit.GetSpecialAttackHand(), Hand::right);
    EXPECT_EQ(unit.GetPhysicalAttackRange(), 1);
    for (Hand h : {Hand::right, Hand::left}) {
        EXPECT_EQ(unit.GetBaseWeaponDamage(h), 5);
        EXPECT_EQ(unit.GetBaseAccuracy(h), 50);
        EXPECT_EQ(unit.GetBaseCritical(h), 25);
        EXPECT_EQ(unit.GetBaseCounterChance(h), 25);
        EXPECT_TRUE(unit.CanAttackWithHand(h));
        EXPECT_EQ(unit.GetWeaponAttackType(h), AT::None);
    }
    EXPECT_EQ(unit.GetBaseWeaponDamage(Hand::none), 0);
    EXPECT_EQ(unit.GetBaseAccuracy(Hand::none), 0);
    EXPECT_EQ(unit.GetBaseCritical(Hand::none), 0);
    // The counter chance for none is read from the left hand, which is bare here, hence 25 and not
    // 0 as for the other three values.
    EXPECT_EQ(unit.GetBaseCounterChance(Hand::none), 25);
}

TEST_F(UnitHands, ANonWeaponBesideAPistol) {
    Put(unit.RHand, Item(T::Jewel, AT::None));
    auto pistol = Item(T::Pistol, AT::Pistol);
    pistol->item->counter = 7;
    pistol->item->range = 4;
    Put(unit.LHand, pistol);
    EXPECT_FALSE(unit.IsUnarmed());
    EXPECT_FALSE(unit.IsMelee());
    // The jewel is no weapon, so the special attack goes to the pistol. There is no counter hand,
    // because a pistol does not strike back in melee.
    EXPECT_EQ(unit.GetSpecialAttackHand(), Hand::left);
    EXPECT_EQ(unit.GetCounterHand(), Hand::none);
    EXPECT_FALSE(unit.CanAttackWithHand(Hand::right));
    EXPECT_TRUE(unit.CanAttackWithHand(Hand::none));
    EXPECT_TRUE(unit.IsEquippedWithGun(Hand::left));
    EXPECT_TRUE(unit.IsEquippedWithGun(Hand::none));  // reads the left hand
    EXPECT_EQ(unit.GetBaseCounterChance(Hand::none), 7);
    EXPECT_EQ(unit.GetPhysicalAttackRange(), 4);
    EXPECT_TRUE(unit.NeedsLineOfSightForWeapon());
}

TEST_F(UnitHands, SpecialAttackHandOfAShooter) {
    Put(unit.LHand, Item(T::Rifle, AT::Rifle));
    // The special attack hand is no promise that the hand can attack: the right hand is named here
    // and refused by the next check.
    EXPECT_EQ(unit.GetSpecialAttackHand(), Hand::right);  // the empty right hand
    EXPECT_FALSE(unit.CanAttackWithHand(Hand::right));    // armed, so the bare hand does not strike
    Put(unit.RHand, Item(T::Pistol, AT::Pistol));
    EXPECT_EQ(unit.GetSpecialAttackHand(), Hand::right);
    // Put replaces the rifle. Artillery in one hand lifts the need for a line of sight, even with
    // a pistol in the other.
    Put(unit.LHand, Item(T::Artillery, AT::Artillery));
    EXPECT_FALSE(unit.NeedsLineOfSightForWeapon());
}

TEST_F(UnitHands, MeleeItemsDecideTheCounterHand) {
    Put(unit.RHand, Item(T::Pistol, AT::Pistol));
    Put(unit.LHand, Item(T::Dagger, AT::Dagger, F::Is_Melee));
    // One melee item is enough to make the unit melee, and it takes both roles from the pistol in
    // the right hand.
    EXPECT_TRUE(unit.IsMelee());
    EXPECT_EQ(unit.GetCounterHand(), Hand::left);
    EXPECT_EQ(unit.GetSpecialAttackHand(), Hand::left);
}

TEST_F(UnitHands, ABowShootsWithTheArrowsOfTheOtherHand) {
    auto bow = Item(T::Bow, AT::Arrow);
    bow->item->damage = 20;
    bow->item->critical = 5;
    bow->item->range = 5;
    bow->item->accuracy = 70;
    auto arrows = Item(T::Arrow, AT::None);
    arrows->item->damage = 8;
    arrows->item->critical = 3;
    arrows->item->range = 2;
    Put(unit.RHand, bow);
    Put(unit.LHand, arrows);
    // Damage, critical and range add the arrows to the bow: 20 + 8 = 28, 5 + 3 = 8 and 5 + 2 = 7.
    // Accuracy is the bow's own 70. The arrow hand reports its own damage of 8 but cannot attack.
    EXPECT_EQ(unit.GetBaseWeaponDamage(Hand::right), 28);
    EXPECT_EQ(unit.GetBaseCritical(Hand::right), 8);
    EXPECT_EQ(unit.GetBaseAccuracy(Hand::right), 70);
    EXPECT_EQ(unit.GetBaseWeaponDamage(Hand::left), 8);
    EXPECT_EQ(unit.GetPhysicalAttackRange(), 7);
    EXPECT_FALSE(unit.CanAttackWithHand(Hand::left));
}

// The new item goes to the right hand, and the item in the left stays if the two may be used
// together. The other item is made without flags, so the dagger and axe pair does not rest on the
// axe being marked Is_Melee.
TEST_F(UnitHands, EquippingPairsOnlyAllowedItems) {
    const struct {
        const char* what;
        T newtype;
        AT newattack;
        F newflags;
        T othertype;
        AT otherattack;
        bool otherstays;
    } cases[] = {
        {"bow beside a sword", T::Bow, AT::Arrow, F::None, T::Sword, AT::Sword, false},
        {"bow beside arrows", T::Bow, AT::Arrow, F::None, T::Arrow, AT::None, true},
        {"arrows beside a bow", T::Arrow, AT::None, F::None, T::Bow, AT::Arrow, true},
        {"arrows beside a dagger", T::Arrow, AT::None, F::None, T::Dagger, AT::Dagger, false},
        {"pistol beside a pistol", T::Pistol, AT::Pistol, F::None, T::Pistol, AT::Pistol, true},
        {"dagger beside a pistol", T::Dagger, AT::Dagger, F::Is_Melee, T::Pistol, AT::Pistol, false},
        {"dagger beside an axe", T::Dagger, AT::Dagger, F::Is_Melee, T::Axe, AT::Axe, true},
        {"rifle beside a dagger", T::Rifle, AT::Rifle, F::Two_Handed, T::Dagger, AT::Dagger, false},
    };
    for (const auto& c : cases) {
        UnitClass u = MakeUnit();
        BagClass bag;
        // A stack of three keeps its bag entry after one copy is equipped, so itemlist[0] can
        // still be checked for the 2 left over.
        bag.AddItem(*Item(c.newtype, c.newattack, c.newflags, 3), 0, false);
        Put(u.LHand, Item(c.othertype, c.otherattack));
        u.EquipItemToHand(Hand::right, bag.itemlist[0].get(), bag);
        ASSERT_FALSE(u.RHand->IsEmpty()) << c.what;
        EXPECT_EQ(u.RHand->item->type, c.newtype) << c.what;
        EXPECT_EQ(u.RHand->number, 1) << c.what;
        EXPECT_EQ(bag.itemlist[0]->number, 2) << c.what;
        EXPECT_EQ(!u.LHand->IsEmpty(), c.otherstays) << c.what;
        // A displaced item comes back as a second entry beside the remaining stack.
        EXPECT_EQ(bag.itemlist.size(), c.otherstays ? 1u : 2u) << c.what;
    }
}

TEST_F(UnitHands, EquippingReturnsTheOldItemAndTakesTheLastCopy) {
    BagClass bag;
    bag.AddItem(*Item(T::Dagger, AT::Dagger, F::Is_Melee), 0, false);
    Put(unit.LHand, Item(T::Axe, AT::Axe, F::Is_Melee));
    unit.EquipItemToHand(Hand::left, bag.itemlist[0].get(), bag);  // left hand: the axe comes back
    EXPECT_EQ(unit.LHand->item->type, T::Dagger);
    // The dagger was the last copy, so its entry leaves the bag while the axe enters: still one
    // entry. The pointer passed in came from the entry that is gone, so fetch a new one before
    // equipping again.
    ASSERT_EQ(bag.itemlist.size(), 1u);
    EXPECT_EQ(bag.itemlist[0]->item->type, T::Axe);

    unit.EquipItemToHand(Hand::left, nullptr, bag);  // nothing new: the hand is only emptied
    EXPECT_TRUE(unit.LHand->IsEmpty());
    EXPECT_EQ(bag.itemlist.size(), 2u);
}

}  // namespace
