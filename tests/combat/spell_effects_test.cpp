// What one cast does to one unit: its amount by ring, what it changes by category, and the
// status effects of its row.
#include <functional>
#include <string>
#include <vector>

#include "SpellUnits.h"
#include "combat/CombatUnitClass.h"

namespace {

using Result = CombatUnitClass::SpellResultClass;

// Each test gets its own pair of bodies and casts directly from one to the other, with no battle
// or grid involved.
class SpellEffectTest : public ::testing::Test, public SpellUnits {
protected:
    // The battle units are optional and empty by default; only a rule that depends on sides needs
    // them. The bodies are read at the time of the call, so a test may replace caster or target
    // between casts.
    Result Apply(bool effectunit, int ring, const SpellInfoClass& cast, const std::shared_ptr<CombatUnitClass>& cu = {},
                 const std::shared_ptr<CombatUnitClass>& ct = {}) {
        return CombatUnitClass::EffectWithSpell(effectunit, ring, cast, *caster, *target, cu, ct);
    }

    // Both start with 1000 health and 500 energy, the figures from which the expected values below
    // are counted.
    std::shared_ptr<UnitClass> caster = Body(1000, 500, "Caster");
    std::shared_ptr<UnitClass> target = Body(1000, 500, "Target");
};

TEST_F(SpellEffectTest, AmountFallsOffRingByRingAndIsAtLeastOne) {
    // Falloff is taken from what the previous ring left, in whole numbers. With 50 percent, 55
    // loses 27 and becomes 28, then loses 14 and becomes 14. A negative falloff grows the amount:
    // 25 gains 2 and then 2 again, giving 27 and 29. Ring zero is untouched, and a result of zero
    // is raised to 1.
    struct Row {
        int falloff, ring, power, expected;
    };
    // Powers below 100 with no bonus or resistance come through the skill formula unchanged.
    for (Row r : {Row{50, 2, 55, 14}, Row{-10, 1, 25, 27}, Row{-10, 2, 25, 29}, Row{0, 0, 0, 1}, Row{100, 1, 80, 1},
                  Row{50, 0, 55, 55}}) {
        SCOPED_TRACE(::testing::Message() << "falloff " << r.falloff << " ring " << r.ring << " power " << r.power);
        // Falloff belongs to the spell's table row, not to the cast, so it is changed there.
        // Passing false for effectunit gives the amount without touching the target.
        Line(S::FIRE).powerfalloffperhex = r.falloff;
        EXPECT_EQ(Apply(false, r.ring, Cast(S::FIRE, r.power)).effect, r.expected);
    }
}

TEST_F(SpellEffectTest, OnlyHarmfulCategoriesAreResisted) {
    // The target's resistance stays the same for all rows, so whether the amount drops depends on
    // the spell's category alone.
    Set(*target, S::RESISTANCE, 2000);
    struct Row {
        int id;
        bool resisted;
    };
    for (Row r : {Row{S::FIRE, true}, Row{S::CURSE, true}, Row{S::DRAIN, true}, Row{S::SYPHON, true},
                  Row{S::HEAL, false}, Row{S::BLESS, false}, Row{S::HASTE, false}, Row{S::RESTOREMAGIC, false},
                  Row{S::SUMMON, false}}) {
        SCOPED_TRACE(Line(r.id).name);
        Line(r.id).powerfalloffperhex = 0;
        int amount = Apply(false, 0, Cast(r.id, 1000)).effect;
        // The same formula with no resistance serves as the yardstick, so the test does not depend
        // on the exact figures the formula gives.
        int free = SkillClass::CalcSkillEffect(1000, 0, 0);
        EXPECT_EQ(amount < free, r.resisted) << amount;
    }
}

TEST_F(SpellEffectTest, WithoutEffectUnitNothingChanges) {
    // The wound gives the heal something to mend: if the cast did act, health would no longer read
    // 900.
    target->Skill(S::HEALTH)->SetDamage(100);
    for (int id : {S::FIRE, S::HEAL, S::CURSE, S::DRAIN, S::SHAPESHIFT_BEAR, S::REVIVE}) {
        SCOPED_TRACE(Line(id).name);
        // The cast carries an effect power of 200, so a curse would be there to find if the row's
        // status effects were applied. The amount is still worked out and reported.
        Result r = Apply(false, 0, Cast(id, 300, 0, 200));
        EXPECT_GE(r.effect, 1);
        EXPECT_EQ(Current(*target, S::HEALTH), 900);
        EXPECT_EQ(Current(*caster, S::HEALTH), 1000);
        EXPECT_FALSE(target->Effects->HasEffect(E::TYPE_CURSE));
        EXPECT_FALSE(r.shapeshift);
        EXPECT_FALSE(r.killedunit);
        EXPECT_EQ(r.drained, 0);
    }
}

// One row per category: the target before the cast, and what the cast reports and leaves.
TEST_F(SpellEffectTest, EachCategoryActsOnItsTarget) {
    // The first four fields set up the cast and the rest is what it must leave. Effect and drained
    // are what the cast reports, health and energy are the target's afterwards. The type defaults
    // to a spell, so only the item rows name one.
    struct Row {
        std::string name;
        int id;
        int power;
        std::function<void(UnitClass&)> before;
        int effect, drained;
        bool killed;
        int health, energy;
        bool alive;
        int type = SpellInfoClass::TYPE_SPELL;
    };
    // These helpers return a function that keeps its own copy of the number, so it can be stored
    // in a row and run later on that row's new target.
    auto hurt = [](int d) { return [d](UnitClass& u) { u.Skill(S::HEALTH)->SetDamage(static_cast<short>(d)); }; };
    auto drained = [](int d) { return [d](UnitClass& u) { u.Skill(S::ENERGY)->SetDamage(static_cast<short>(d)); }; };
    // Health and the alive flag are separate, so a fallen body needs both: no health left and the
    // flag cleared.
    auto dead = [](UnitClass& u) {
        u.Skill(S::HEALTH)->SetDamage(1000);
        u.RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    };
    auto none = [](UnitClass&) {};
    // Damage reports its full 60 even when only 50 health was left, whereas a drain on 20 health
    // reports 20. Reviving gives one point on top of the amount, so 60 leaves 61, and an item
    // reports 500 here whatever its power of 60. Heal, purify and restore do nothing for the
    // fallen, yet a syphon still takes their energy, 500 down to 440.
    const std::vector<Row> rows{
        {"damage", S::FIRE, 60, none, 60, 0, false, 940, 500, true},
        {"damage kills", S::FIRE, 60, hurt(950), 60, 0, true, 0, 500, false},
        // The amount is reported, not what the heal could still gain.
        {"heal", S::HEAL, 60, hurt(20), 60, 0, false, 1000, 500, true},
        {"heal on the fallen", S::HEAL, 60, dead, 0, 0, false, 0, 500, false},
        {"purify on the fallen", S::PURIFY, 60, dead, 0, 0, false, 0, 500, false},
        {"drain", S::DRAIN, 60, none, 60, 60, false, 940, 500, true},
        // A drain takes only what the target had left, and that kills it.
        {"drain the last", S::DRAIN, 60, hurt(980), 20, 20, true, 0, 500, false},
        {"syphon", S::SYPHON, 60, none, 60, 60, false, 1000, 440, true},
        {"syphon an empty pool", S::SYPHON, 60, drained(480), 20, 20, false, 1000, 0, true},
        {"syphon the fallen", S::SYPHON, 60, dead, 60, 60, false, 0, 440, false},
        {"restore", S::RESTOREMAGIC, 60, drained(100), 60, 0, false, 1000, 460, true},
        {"restore the fallen", S::RESTOREMAGIC, 60, [&](UnitClass& u) { drained(100)(u); dead(u); }, 0, 0, false, 0,
         400, false},
        {"revive", S::REVIVE, 60, dead, 60, 0, false, 61, 500, true},
        {"revive from an item", S::REVIVE, 60, dead, 500, 0, false, 501, 500, true,
         SpellInfoClass::TYPE_ITEM},
        // A summon on a standing unit heals it; from an item it does not.
        {"summon onto a unit", S::SUMMON, 60, hurt(100), 60, 0, false, 960, 500, true},
        {"summon item onto a unit", S::SUMMON, 60, hurt(100), 60, 0, false, 900, 500, true,
         SpellInfoClass::TYPE_ITEM},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        caster = Body(1000, 500, "Caster");
        target = Body(1000, 500, "Target");
        // The caster starts 100 short in both pools, at 900 and 400, so a gain of up to 60 shows
        // in full instead of being lost against the maximum.
        caster->Skill(S::HEALTH)->SetDamage(100);
        caster->Skill(S::ENERGY)->SetDamage(100);
        r.before(*target);
        Line(r.id).powerfalloffperhex = 0;
        // With the row's status effects removed and no falloff, the outcome comes from the spell's
        // category alone.
        Line(r.id).effects.clear();
        SpellInfoClass cast = Cast(r.id, r.power);
        cast.type = r.type;
        Result res = Apply(true, 0, cast);
        EXPECT_EQ(res.effect, r.effect);
        EXPECT_EQ(res.drained, r.drained);
        EXPECT_EQ(res.killedunit, r.killed);
        EXPECT_EQ(Current(*target, S::HEALTH), r.health);
        EXPECT_EQ(Current(*target, S::ENERGY), r.energy);
        // A drain feeds the caster's health and a syphon its energy, each by the amount really
        // taken: draining the last 20 leaves the caster at 920, not 960. Every other row must
        // leave the caster as it was.
        EXPECT_EQ(Current(*caster, S::HEALTH), 900 + (r.id == S::DRAIN ? r.drained : 0));
        EXPECT_EQ(Current(*caster, S::ENERGY), 400 + (r.id == S::SYPHON ? r.drained : 0));
        EXPECT_EQ(target->IsFlagOn(UnitClass::FLAG_IS_ALIVE), r.alive);
    }
}

TEST_F(SpellEffectTest, ADrainOfEnergyFromABodyWithoutEnergyTakesNothing) {
    // A floor of zero gives the body no energy at all. The usual minimum amount of 1 does not
    // survive here, because the report is cut to what was there to take.
    target->Skill(S::ENERGY)->SetFloor(0);
    caster->Skill(S::ENERGY)->SetDamage(100);
    Result r = Apply(true, 0, Cast(S::SYPHON, 60));
    EXPECT_EQ(r.effect, 0);
    EXPECT_EQ(r.drained, 0);
    EXPECT_EQ(Current(*caster, S::ENERGY), 400);
}

TEST_F(SpellEffectTest, PurifyClearsHarmAndHealsSkillDamageOfTheLiving) {
    // One harmful and one helpful effect of equal strength and duration, so only their kind can
    // explain why one goes and the other stays.
    target->Effects->AddEffect(E::TYPE_POISON, 50, 200);
    target->Effects->AddEffect(E::TYPE_BLESS, 50, 200);
    Set(*target, S::STRENGTH, 300);
    // Strength is worn from 300 to 200 and must come back whole, while the wounded health goes
    // from 800 to only 860, the 60 of the heal.
    target->Skill(S::STRENGTH)->SetDamage(100);
    target->Skill(S::HEALTH)->SetDamage(200);
    Line(S::PURIFY).effects.clear();
    Result r = Apply(true, 0, Cast(S::PURIFY, 60, 0, 500));
    EXPECT_EQ(r.effect, 60);
    EXPECT_FALSE(target->Effects->HasEffect(E::TYPE_POISON));
    EXPECT_TRUE(target->Effects->HasEffect(E::TYPE_BLESS));
    EXPECT_EQ(Current(*target, S::STRENGTH), 300);
    // Health is a skill that takes damage: only the heal mends it.
    EXPECT_EQ(Current(*target, S::HEALTH), 860);
}

TEST_F(SpellEffectTest, DispelStripsBySideWithTheCastsOwnPower) {
    // A battle unit with nothing but a side. The effects live on the target body; these units only
    // tell the cast who is friend and who is foe.
    auto side = [](PartyAlignment a) {
        auto u = std::make_shared<CombatUnitClass>();
        u->alignment = a;
        return u;
    };
    auto cu = side(PartyAlignment::ally);
    // The caster is always on the allied side: an ally is rid of its curse and keeps its blessing,
    // an enemy loses its blessing and keeps its curse.
    struct Row {
        PartyAlignment targetside;
        bool cursestays, blessstays;
    };
    for (Row r : {Row{PartyAlignment::ally, false, true}, Row{PartyAlignment::enemy, true, false}}) {
        SCOPED_TRACE(static_cast<int>(r.targetside));
        target = Body();
        target->Effects->AddEffect(E::TYPE_CURSE, 150, 500);
        target->Effects->AddEffect(E::TYPE_BLESS, 150, 500);
        // Resistance and the ring would leave too little to strip the effects.
        Set(*target, S::RESISTANCE, 4000);
        // At 90 percent, falloff alone would bring 200 down to 20, 2 and then 1 by the third ring,
        // far below the effects' strength of 150. Stripping them shows that the full 200 is used.
        Line(S::DISPEL).powerfalloffperhex = 90;
        Apply(true, 3, Cast(S::DISPEL, 200), cu, side(r.targetside));
        EXPECT_EQ(target->Effects->HasEffect(E::TYPE_CURSE), r.cursestays);
        EXPECT_EQ(target->Effects->HasEffect(E::TYPE_BLESS), r.blessstays);
    }
}

TEST_F(SpellEffectTest, HalvingHealthKeepsTheAmountAndNeverKills) {
    // The category is changed on the fire row, so the spell keeps its power and formula and only
    // what it does to the target differs.
    Line(S::FIRE).catagory = S::CAT_HALVEHEALTH;
    // Leaves 2 health, which halves to 1 where 60 points of damage would have killed. The reported
    // amount is still the 60 of the cast, not the health lost.
    target->Skill(S::HEALTH)->SetDamage(998);
    Result r = Apply(true, 0, Cast(S::FIRE, 60));
    EXPECT_EQ(r.effect, 60);
    EXPECT_FALSE(r.killedunit);
    EXPECT_EQ(Current(*target, S::HEALTH), 1);
    // SetDamage replaces the damage instead of adding to it, so health is back at 800 before this
    // cast and 400 after it.
    target->Skill(S::HEALTH)->SetDamage(200);
    Apply(true, 0, Cast(S::FIRE, 60));
    EXPECT_EQ(Current(*target, S::HEALTH), 400);
}

// Each listed status effect, at the cast's effect power with the target's resistance or
// without it, for the cast's duration.
TEST_F(SpellEffectTest, StatusEffectsTakeResistedOrUnresistedStrength) {
    Set(*target, S::RESISTANCE, 2000);
    // The expected strengths come from the same formula the cast uses, with and without the
    // target's 2000 resistance. The assertion after them matters: were the two equal, the rows
    // could not tell resisted from unresisted.
    const int resisted = SkillClass::CalcSkillEffect(400, 0, 2000);
    const int unresisted = SkillClass::CalcSkillEffect(400, 0, 0);
    ASSERT_LT(resisted, unresisted);
    struct Row {
        int e, strength;
    };
    // A strength of 0 marks the types that a cast's list must not add at all, even when they are
    // named there.
    for (Row r : {Row{E::TYPE_POISON, resisted}, Row{E::TYPE_BLESS, unresisted}, Row{E::TYPE_CURSE, resisted},
                  Row{E::TYPE_WALL, unresisted}, Row{E::TYPE_SHIELD, unresisted}, Row{E::TYPE_PARALYZE, resisted},
                  Row{E::TYPE_SLOW, resisted}, Row{E::TYPE_SHAKEN, resisted}, Row{E::TYPE_BURN, resisted},
                  Row{E::TYPE_BERZERK, unresisted}, Row{E::TYPE_HASTE, unresisted}, Row{E::TYPE_MORALE, 0},
                  Row{E::TYPE_SUMMON, 0}, Row{E::TYPE_FORTIFY, 0}, Row{E::TYPE_SHAPESHIFT, 0}, Row{15, 0}}) {
        SCOPED_TRACE(r.e);
        target->Effects->Init();
        // The list holds only the effect under test, and Init has just cleared what the last row
        // left, so one slot at most may be filled.
        Line(S::CURSE).effects = {static_cast<std::uint8_t>(r.e)};
        Apply(true, 0, Cast(S::CURSE, 50, 0, 400, 250));
        // Every slot is checked, not just the expected one, so an effect that lands in the wrong
        // place is caught. Duration is expected only where some strength was added.
        for (int e = 0; e < E::MAX_EFFECTS; ++e) {
            EXPECT_EQ(target->Effects->GetEffectStrength(e), e == r.e ? r.strength : 0) << "slot " << e;
            EXPECT_EQ(target->Effects->GetEffectTime(e), e == r.e && r.strength ? 250 : 0) << "slot " << e;
        }
    }
}

TEST_F(SpellEffectTest, OppositeEffectsCancelBeforeTheNewOneIsAdded) {
    struct Row {
        int add, opposite;
    };
    for (Row r : {Row{E::TYPE_BLESS, E::TYPE_CURSE}, Row{E::TYPE_CURSE, E::TYPE_BLESS}, Row{E::TYPE_SLOW, E::TYPE_HASTE},
                  Row{E::TYPE_HASTE, E::TYPE_SLOW}}) {
        SCOPED_TRACE(r.add);
        target->Effects->Init();
        // The opposite is both stronger and longer than the cast's 400 for 200, so it survives:
        // its time goes from 300 to 100, and its strength drops below 1000.
        target->Effects->AddEffect(r.opposite, 1000, 300);
        Line(S::CURSE).effects = {static_cast<std::uint8_t>(r.add)};
        Apply(true, 0, Cast(S::CURSE, 50, 0, 400, 200));
        // The stronger, longer opposite absorbs the new effect whole and is worn down by it.
        EXPECT_EQ(target->Effects->GetEffectTime(r.opposite), 100);
        EXPECT_LT(target->Effects->GetEffectStrength(r.opposite), 1000);
        EXPECT_FALSE(target->Effects->HasEffect(r.add));
    }
}

TEST_F(SpellEffectTest, RealRowsResistTheirHarmOnly) {
    Set(*target, S::RESISTANCE, 2000);
    struct Row {
        int id, effect;
        bool resisted;
    };
    // The rows' own effect lists are left in place here, so this checks the spell table together
    // with the rule for resistance.
    for (Row r : {Row{S::CURSE, E::TYPE_CURSE, true}, Row{S::BREATH, E::TYPE_BURN, true},
                  Row{S::BLESS, E::TYPE_BLESS, false}, Row{S::HASTE, E::TYPE_HASTE, false}}) {
        SCOPED_TRACE(Line(r.id).name);
        target = Body();
        // The new body has no resistance of its own, so it must be set again for every row.
        Set(*target, S::RESISTANCE, 2000);
        Apply(true, 0, Cast(r.id, 60, 0, 400, 200));
        int strength = target->Effects->GetEffectStrength(r.effect);
        EXPECT_EQ(strength, SkillClass::CalcSkillEffect(400, 0, r.resisted ? 2000 : 0));
    }
}

TEST_F(SpellEffectTest, TheFallenStillTakeTheRowsEffects) {
    // Only the flag is cleared and health stays full, so it is the flag that makes the heal report
    // 0. The row's blessing is applied separately and still takes hold.
    target->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    Line(S::HEAL).effects = {E::TYPE_BLESS};
    Result r = Apply(true, 0, Cast(S::HEAL, 60, 0, 300, 200));
    EXPECT_EQ(r.effect, 0);
    EXPECT_TRUE(target->Effects->HasEffect(E::TYPE_BLESS));
}

}  // namespace
