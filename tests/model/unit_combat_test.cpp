// Item bonuses and encumbrance, fighting bonuses, damage through the pools, death and healing.
#include <gtest/gtest.h>

#include "model/UnitClass.h"
#include "unit_fixture.h"

namespace {

// Pins down the numbers of the combat rules on a bare, living, level 1 unit with no class. A test
// teaches the skills it needs through Give, adds effects or puts items in the slots, then calls
// one rule and compares the result with a sum worked out by hand. Loss of health is held as damage
// on the HEALTH record, so blows, poison, healing and regeneration all show through SkillCurrent.
// Death also switches off FLAG_IS_ALIVE, and healing depends on that flag. Tables of cases build a
// new unit per row, because damage and death would carry over.
class UnitCombat : public UnitFixture {};

TEST_F(UnitCombat, RefreshStatsAddsItemSkillsAndEncumbrance) {
    Give(S::SPEED, 500);
    Give(S::STRENGTH, 300);
    auto vest = Item(T::Vest, AT::None);
    vest->item->speedreduce = 15;
    vest->item->defense = 12;
    vest->item->basecost = 40;
    vest->item->AddSkill(S::AIM, 30);
    vest->item->skills[1].type = 200;  // an id beyond the table, as a damaged save may hold
    vest->item->skills[1].level = 99;
    auto boots = Item(T::Boots, AT::None);
    boots->item->speedreduce = 5;
    boots->item->defense = -20;
    boots->item->basecost = 15;
    boots->item->AddSkill(S::AIM, 20);
    Put(unit.Body, vest);
    Put(unit.Feet, boots);
    unit.Skill(S::AIM)->SetPlus(999);  // stale bonus is replaced
    unit.Skill(S::SPEED)->SetDamage(77);

    // Both old values are overwritten here: the AIM bonus of 999 becomes 30 + 20 = 50, and the
    // speed damage of 77 becomes the load penalty, 100 - 300 / 5 = 40.
    unit.RefreshStats();
    EXPECT_EQ(unit.Skill(S::AIM)->GetPlus(), 50);
    EXPECT_EQ(unit.GetPlusToSkillFromItems(S::AIM), 50);
    EXPECT_EQ(unit.GetPlusToSkillFromItems(200), 0);
    EXPECT_EQ(unit.SkillCurrent(S::SPEED), 460);  // 20 % of 500 less a fifth of strength
    EXPECT_EQ(unit.GetDefenseFromItems(), 0);     // never below 0
    EXPECT_EQ(unit.TallyItemValue(), 55);
    // A second refresh must give the same speed. The penalty is worked out from the undamaged 500
    // and set, not added; adding it again would give 420.
    unit.RefreshStats();
    EXPECT_EQ(unit.SkillCurrent(S::SPEED), 460);

    // A fifth of 1000 is 200, more than the load of 100, so the penalty stops at 0 and does not
    // lift speed above its base.
    unit.Skill(S::STRENGTH)->SetFloor(1000);  // strength outweighs the load: no negative damage
    unit.RefreshStats();
    EXPECT_EQ(unit.SkillCurrent(S::SPEED), 500);
}

// The expected sums start from 100. The dagger gives 100 + 200 for BLADES + 50 for bless - 30 for
// burn = 320, while the sword does not draw on BLADES and stays at 120. The empty left hand adds
// UNARMED to the same 120, although the right hand is armed.
TEST_F(UnitCombat, DamageBonusByWeaponKindAndEffects) {
    Give(S::BLADES, 200);
    unit.Effects->AddEffect(E::TYPE_BLESS, 50, 100);
    unit.Effects->AddEffect(E::TYPE_BURN, 30, 100);
    Put(unit.RHand, Item(T::Dagger, AT::Dagger, F::Is_Melee));
    EXPECT_EQ(unit.GetDamageBonusForHand(Hand::right), 320);
    EXPECT_EQ(unit.GetDamageBonusForHand(Hand::none), 320);  // anything but left reads the right hand
    Put(unit.RHand, Item(T::Sword, AT::Sword, F::Is_Melee));
    EXPECT_EQ(unit.GetDamageBonusForHand(Hand::right), 120);
    unit.Skill(S::UNARMED)->SetFloor(60);  // counts for bare hands even unlearned
    EXPECT_EQ(unit.GetDamageBonusForHand(Hand::left), 180);
}

// The rage of 80 counts as 40 with a bow: 100 + 100 for ARCHERY + 40 = 240 for damage, and 100 +
// 40 = 140 for criticals.
TEST_F(UnitCombat, BerserkArcherGetsHalfTheRage) {
    Give(S::ARCHERY, 100);
    unit.Effects->AddEffect(E::TYPE_BERZERK, 80, 100);
    Put(unit.RHand, Item(T::Bow, AT::Arrow));
    Put(unit.LHand, Item(T::Arrow, AT::None));
    EXPECT_EQ(unit.GetDamageBonusForHand(Hand::right), 240);
    EXPECT_EQ(unit.GetBonusToCritical(), 140);
}

// The skills have different values so that a sum shows which one was read. With morale 5 and a
// start of 100, dodging gives 135 from AGILITY for true and 145 from REFLEXES for false. Defense
// and resistance start from 0, and a known element adds half its value: 70 + 5 + 80 / 2 = 115.
TEST_F(UnitCombat, BonusesAndDefences) {
    Give(S::AIM, 20);
    Give(S::AGILITY, 30);
    Give(S::REFLEXES, 40);
    Give(S::LUCK, 50);
    Give(S::DEFENSE, 60);
    Give(S::RESISTANCE, 70);
    Give(S::FIRE, 80);
    unit.Effects->AddEffect(E::TYPE_MORALE, 5, 10);
    EXPECT_EQ(unit.GetBonusToHit(), 125);
    EXPECT_EQ(unit.GetBonusToDodge(true), 135);
    EXPECT_EQ(unit.GetBonusToDodge(false), 145);
    EXPECT_EQ(unit.GetCriticalDefense(), 155);
    EXPECT_EQ(unit.GetBonusToCounter(), 145);
    EXPECT_EQ(unit.GetCounterDefense(), 125);
    EXPECT_EQ(unit.GetDefenseBonus(), 65);
    EXPECT_EQ(unit.GetResistance(S::FIRE), 115);
    EXPECT_EQ(unit.GetResistance(S::ICE), 75);  // not known: no half added
    // A curse of 500 would take the 65 of defense far below zero; both results stop at 0.
    unit.Effects->AddEffect(E::TYPE_CURSE, 500, 10);
    EXPECT_EQ(unit.GetDefenseBonus(), 0);
    EXPECT_EQ(unit.GetResistance(0), 0);
    EXPECT_EQ(UnitClass::AddBonusForDefending(200), 230);
}

TEST_F(UnitCombat, MovementRangeNeverBelowOneHex) {
    unit.Skill(S::MOBILITY)->SetFloor(120);
    unit.Effects->AddEffect(E::TYPE_SLOW, 200, 10);
    EXPECT_EQ(unit.GetMovementRange(), 100);
    // The slow effect has to go first, or it would still pull against the haste. The haste of 200
    // then adds 50 to the 120, not its full strength.
    unit.Effects->ClearEffect(E::TYPE_SLOW);
    unit.Effects->AddEffect(E::TYPE_HASTE, 200, 10);
    EXPECT_EQ(unit.GetMovementRange(), 170);
}

// The unit has 120 of 200 health left before the blow. The result and the health lost are separate
// things: a capped blow of 500 reports 120, yet with dontkill the unit keeps 10. An instant kill
// reports the full 200, although the amount is 1 and 120 remained.
TEST_F(UnitCombat, DamageResults) {
    const struct {
        const char* what;
        int amount;
        bool dontkill, instakill, capdamage;
        int result, healthafter;
        bool alive;
    } cases[] = {
        {"capped to what was left", 500, false, false, true, 120, 0, false},
        {"the whole blow", 500, false, false, false, 500, 0, false},
        {"spared at 10, the blow still counted whole", 500, true, false, true, 120, 10, true},
        {"a light blow", 20, false, false, false, 20, 100, true},
        {"instant kill", 1, false, true, false, 200, 0, false},
    };
    for (const auto& c : cases) {
        UnitClass u = MakeUnit();
        Give(u, S::HEALTH, 200);
        u.Skill(S::HEALTH)->SetDamage(80);
        EXPECT_EQ(u.Damage(S::HEALTH, E::DAMAGE_PHYSICAL, c.amount, c.dontkill, c.instakill, c.capdamage), c.result)
            << c.what;
        EXPECT_EQ(u.SkillCurrent(S::HEALTH), c.healthafter) << c.what;
        EXPECT_EQ(u.IsFlagOn(UnitClass::FLAG_IS_ALIVE), c.alive) << c.what;
    }
}

// The wall soaks up physical damage and the shield magical damage before health is touched, and
// the result is what got through. The shield takes 40 of the 70 and is removed once used up.
// Special damage passes both, so the wall stays at 20.
TEST_F(UnitCombat, PoolsTakeTheirKindOfDamageFirst) {
    Give(S::HEALTH, 200);
    unit.Effects->AddEffect(E::TYPE_WALL, 50, 100);
    unit.Effects->AddEffect(E::TYPE_SHIELD, 40, 100);
    EXPECT_EQ(unit.Damage(S::HEALTH, E::DAMAGE_PHYSICAL, 30, false, false, true), 0);
    EXPECT_EQ(unit.SkillCurrent(S::HEALTH), 200);
    EXPECT_EQ(unit.Effects->GetEffectStrength(E::TYPE_WALL), 20);
    EXPECT_EQ(unit.Damage(S::HEALTH, E::DAMAGE_MAGICAL, 70, false, false, false), 30);
    EXPECT_FALSE(unit.Effects->HasEffect(E::TYPE_SHIELD));
    EXPECT_EQ(unit.Damage(S::HEALTH, E::DAMAGE_SPECIAL, 25, false, false, false), 25);
    EXPECT_EQ(unit.Effects->GetEffectStrength(E::TYPE_WALL), 20);

    // A skill the unit does not know takes nothing and leaves the pools alone.
    EXPECT_EQ(unit.Damage(S::AIM, E::DAMAGE_PHYSICAL, 30, false, false, false), 0);
    EXPECT_EQ(unit.Effects->GetEffectStrength(E::TYPE_WALL), 20);
}

TEST_F(UnitCombat, DeathKeepsOnlyTheBorrowedShape) {
    Give(S::HEALTH, 100);
    unit.Effects->AddEffect(E::TYPE_POISON, 30, 100);
    unit.Effects->AddEffect(E::TYPE_SHAPESHIFT, 1, 1);
    // Damage equal to the remaining health is enough to kill.
    unit.Damage(S::HEALTH, E::DAMAGE_SPECIAL, 100, false, false, false);
    EXPECT_FALSE(unit.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_FALSE(unit.Effects->HasEffect(E::TYPE_POISON));
    EXPECT_TRUE(unit.Effects->HasEffect(E::TYPE_SHAPESHIFT));
    EXPECT_EQ(unit.HealSkill(50, S::HEALTH), 0);  // the dead heal nothing
    EXPECT_EQ(unit.SkillCurrent(S::HEALTH), 0);
}

TEST_F(UnitCombat, PoisonDamagesHealthByItsStrength) {
    Give(S::HEALTH, 100);
    unit.Effects->AddEffect(E::TYPE_POISON, 120, 100);
    unit.Effects->AddEffect(E::TYPE_WALL, 50, 100);  // poison is special damage: no pool
    // True spares the unit at 10 health, but the result is still the full 120. The poison keeps
    // its strength, so the second call, with false, kills.
    EXPECT_EQ(unit.TakePoisonDamage(true), 120);
    EXPECT_EQ(unit.SkillCurrent(S::HEALTH), 10);
    EXPECT_TRUE(unit.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_EQ(unit.TakePoisonDamage(false), 120);
    EXPECT_FALSE(unit.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
}

TEST_F(UnitCombat, HealingWorksOffExcessDamageFirst) {
    Give(S::HEALTH, 500);
    unit.Skill(S::HEALTH)->SetDamage(400);
    unit.Skill(S::HEALTH)->AddToDamage(300, true);  // damage 700 over a max of 500
    // Healing 200 brings damage from 700 to 500, which still means 0 health, so no gain is
    // reported. The next 150 leaves 350 damage and counts in full.
    EXPECT_EQ(unit.HealSkill(200, S::HEALTH), 0);
    EXPECT_EQ(unit.HealSkill(150, S::HEALTH), 150);
    EXPECT_EQ(unit.HealSkill(50, S::AIM), 0);  // not known
}

TEST_F(UnitCombat, RegenerationHealsATenthOfItsMax) {
    Give(S::HEALTH, 500);
    Give(S::ENERGY, 500);
    unit.Skill(S::HEALTH)->SetDamage(100);
    unit.Skill(S::ENERGY)->SetDamage(100);
    EXPECT_EQ(unit.RegenerateHealth(), 0);
    Give(S::HEALTH_REGEN, 250);
    Give(S::MAGIC_REGEN, 900);
    EXPECT_EQ(unit.RegenerateHealth(), 25);
    EXPECT_EQ(unit.RegenerateMagic(), 90);
    // The skill would restore 90 again, but 10 of the damage is left, and the result is what was
    // really healed.
    EXPECT_EQ(unit.RegenerateMagic(), 10);
}

TEST_F(UnitCombat, HalvingAndSettingToOneNeverKill) {
    // Half of the current health is taken away rounded down: 9 loses 4 and keeps 5, and 1 loses
    // nothing.
    const struct { int current, after; } cases[] = {{1, 1}, {9, 5}, {200, 100}};
    for (auto c : cases) {
        UnitClass u = MakeUnit();
        Give(u, S::HEALTH, 200);
        u.Skill(S::HEALTH)->SetDamage(static_cast<std::int16_t>(200 - c.current));
        u.HalveHealth();
        EXPECT_EQ(u.SkillCurrent(S::HEALTH), c.after) << c.current;
    }
    Give(S::HEALTH, 200);
    Give(S::ENERGY, 300);
    unit.SetHealthToOne();
    unit.SetMagicToOne();
    EXPECT_EQ(unit.SkillCurrent(S::HEALTH), 1);
    EXPECT_EQ(unit.SkillCurrent(S::ENERGY), 1);
}

TEST_F(UnitCombat, RestoringClearsDamageAndBadEffects) {
    // This flag makes HEALTH a pool that HealDamageToSkills leaves alone, so its 50 damage stays
    // while the damage on AIM is cleared.
    skills.Table[S::HEALTH].takesdamage = true;
    Give(S::HEALTH, 200);
    Give(S::AIM, 100);
    Give(S::SPEED, 100);
    unit.Skill(S::HEALTH)->SetDamage(50);
    unit.Skill(S::AIM)->SetDamage(40);
    unit.HealDamageToSkills();
    EXPECT_EQ(unit.Skill(S::HEALTH)->GetDamage(), 50);
    EXPECT_EQ(unit.Skill(S::AIM)->GetDamage(), 0);

    unit.Kill(true);
    // The effects are added after the kill because death clears effects, which would hide what
    // FullRestore itself removes.
    unit.Effects->AddEffect(E::TYPE_CURSE, 10, 10);
    unit.Effects->AddEffect(E::TYPE_BLESS, 10, 10);
    unit.FullRestore();
    EXPECT_TRUE(unit.IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    EXPECT_EQ(unit.SkillCurrent(S::HEALTH), 200);
    EXPECT_FALSE(unit.Effects->HasEffect(E::TYPE_CURSE));
    EXPECT_TRUE(unit.Effects->HasEffect(E::TYPE_BLESS));
}

}  // namespace
