/*
 * Checks how timed effects on a unit are added, cancelled, absorbed, weakened, aged, cleared,
 * copied and labelled. An effect is a pair of strength and time, and many cases turn on the rule
 * that an effect ends when either number is used up. Most tests make an object with withList, set
 * exact starting pairs with WriteEffect, run one operation and read the pairs back through slotOf.
 * The last test starts from objects without a list, which read as clear until something is written
 * to them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "model/EffectsClass.h"

namespace {

using E = EffectsClass;

// Runs Init so that the tests built on it do not depend on how a missing list behaves; that state
// has its own test at the end.
EffectsClass withList() {
    EffectsClass fx;
    fx.Init();
    return fx;
}

// Carries strength and time together so that one EXPECT_EQ compares both, and a test cannot check
// the strength while missing a wrong time.
struct Slot {
    int strength, time;
    bool operator==(const Slot&) const = default;
};

Slot slotOf(const EffectsClass& fx, int e) { return {fx.GetEffectStrength(e), fx.GetEffectTime(e)}; }

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as Slot. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Slot& s, std::ostream* os) { *os << "(strength " << s.strength << ", time " << s.time << ")"; }

// Strength and time are each raised to the larger value on their own, so the result can mix both
// sources: {30, 500} plus 80 for 100 gives {80, 500}. An addition lacking either strength or
// duration leaves a clear slot clear.
TEST(EffectsTest, AddingKeepsTheStrongerAndTheLonger) {
    struct Case {
        Slot before;
        int power, duration;
        Slot after;
    };
    const Case cases[] = {
        {{0, 0}, 50, 300, {50, 300}},
        {{80, 100}, 30, 500, {80, 500}},  // weaker but longer onto stronger but shorter
        {{30, 500}, 80, 100, {80, 500}},
        {{0, 0}, 0, 900, {0, 0}},          // no strength: stays clear
        {{0, 0}, 40, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EffectsClass fx = withList();
        // WriteEffect stores the pair as given, while AddEffect weighs it against what is there.
        // The starting state therefore has to come from WriteEffect.
        fx.WriteEffect(E::TYPE_HASTE, c.before.strength, c.before.time);
        fx.AddEffect(E::TYPE_HASTE, c.power, c.duration);
        EXPECT_EQ(slotOf(fx, E::TYPE_HASTE), c.after);
    }
}

// Strength is set off against strength and time against time. With a curse of {50, 400}, a
// blessing of 20 for 100 leaves {30, 300} of it, while one of 80 for 100 has 30 strength but no
// time left. The curse is cleared as soon as either of its numbers reaches zero.
TEST(EffectsTest, AnEffectMeetsItsOpposite) {
    struct Case {
        Slot bless, curse;
        int strength, time;  // a blessing cast against the curse
        Slot blessAfter, curseAfter;
    };
    const Case cases[] = {
        // The curse's strength is used up first: cleared; strength 30 with time 0 takes no hold.
        {{0, 0}, {50, 400}, 80, 100, {0, 0}, {0, 0}},
        // A blessing already in place keeps its time and gets at least the strength left.
        {{10, 500}, {50, 400}, 80, 100, {30, 500}, {0, 0}},
        // The curse's time is used up: cleared; the blessing is left without strength.
        {{0, 0}, {50, 100}, 20, 400, {0, 0}, {0, 0}},
        // A weak, short blessing only wears the curse down.
        {{0, 0}, {50, 400}, 20, 100, {0, 0}, {30, 300}},
        // No curse: the whole blessing takes hold.
        {{0, 0}, {0, 0}, 60, 200, {60, 200}, {0, 0}},
    };
    for (const Case& c : cases) {
        EffectsClass fx = withList();
        fx.WriteEffect(E::TYPE_BLESS, c.bless.strength, c.bless.time);
        fx.WriteEffect(E::TYPE_CURSE, c.curse.strength, c.curse.time);
        // The effect being cast comes first and its opposite second; exchanging them would cast a
        // curse against the blessing.
        fx.EffectAddAndNegate(c.strength, c.time, E::TYPE_BLESS, E::TYPE_CURSE);
        EXPECT_EQ(slotOf(fx, E::TYPE_BLESS), c.blessAfter);
        EXPECT_EQ(slotOf(fx, E::TYPE_CURSE), c.curseAfter);
    }
}

// Physical damage draws on the wall, magical on the shield and special on neither. The pool's
// strength is what absorbs: 70 against 50 lets 20 through. A pool that is used up exactly is
// cleared along with its time, while one that survives keeps its full time.
TEST(EffectsTest, PoolsAbsorbTheirKindOfDamage) {
    struct Case {
        int kind, damage;
        int passed;
        Slot wallAfter, shieldAfter;
    };
    const Case cases[] = {
        {E::DAMAGE_PHYSICAL, 30, 0, {20, 400}, {50, 400}},
        {E::DAMAGE_PHYSICAL, 50, 0, {0, 0}, {50, 400}},
        {E::DAMAGE_PHYSICAL, 70, 20, {0, 0}, {50, 400}},
        {E::DAMAGE_MAGICAL, 30, 0, {50, 400}, {20, 400}},
        {E::DAMAGE_SPECIAL, 30, 30, {50, 400}, {50, 400}},
    };
    for (const Case& c : cases) {
        EffectsClass fx = withList();
        fx.WriteEffect(E::TYPE_WALL, 50, 400);
        fx.WriteEffect(E::TYPE_SHIELD, 50, 400);
        EXPECT_EQ(fx.TakeDamage(c.kind, c.damage), c.passed);
        EXPECT_EQ(slotOf(fx, E::TYPE_WALL), c.wallAfter);
        EXPECT_EQ(slotOf(fx, E::TYPE_SHIELD), c.shieldAfter);
    }
    EffectsClass none = withList();
    EXPECT_EQ(none.TakeDamage(E::DAMAGE_PHYSICAL, 40), 40);
}

TEST(EffectsTest, DispelWeakensOnlyItsSide) {
    EffectsClass fx = withList();
    fx.WriteEffect(E::TYPE_POISON, 10, 500);
    // Time drops by half the dispelled strength, rounded down, so a dispel of 1 costs no time at
    // all.
    fx.DispelEffect(E::TYPE_POISON, 1);
    EXPECT_EQ(slotOf(fx, E::TYPE_POISON), (Slot{9, 500}));
    fx.DispelEffect(E::TYPE_POISON, 4);  // time 498, strength 5
    EXPECT_EQ(slotOf(fx, E::TYPE_POISON), (Slot{5, 498}));
    // The strength reaches exactly zero, which clears the slot together with the time it still
    // had.
    fx.DispelEffect(E::TYPE_POISON, 5);
    EXPECT_EQ(slotOf(fx, E::TYPE_POISON), (Slot{0, 0}));

    // Gives every listed effect the same {100, 1000}, so any difference after a dispel comes from
    // the side it belongs to.
    auto both = [] {
        EffectsClass u = withList();
        for (int e : {E::TYPE_BLESS, E::TYPE_WALL, E::TYPE_SHIELD, E::TYPE_HASTE, E::TYPE_CURSE, E::TYPE_POISON,
                      E::TYPE_PARALYZE, E::TYPE_SLOW, E::TYPE_SHAKEN, E::TYPE_BURN, E::TYPE_BERZERK})
            u.WriteEffect(e, 100, 1000);
        return u;
    };
    EffectsClass enemy = both();
    // With false the helpful effects are hit: 60 off the strength and 30 off the time leave {40,
    // 970}. Berzerk counts for neither side and outlasts this dispel as well as the one with true.
    enemy.Dispel(false, 60);
    for (int e : {E::TYPE_BLESS, E::TYPE_WALL, E::TYPE_SHIELD, E::TYPE_HASTE})
        EXPECT_EQ(slotOf(enemy, e), (Slot{40, 970})) << e;
    for (int e : {E::TYPE_CURSE, E::TYPE_POISON, E::TYPE_BERZERK}) EXPECT_EQ(slotOf(enemy, e), (Slot{100, 1000})) << e;

    EffectsClass ally = both();
    // With true the harmful effects are hit. Their strength of 100 is matched exactly, so they end
    // although much of their time is left.
    ally.Dispel(true, 100);
    for (int e : {E::TYPE_CURSE, E::TYPE_POISON, E::TYPE_PARALYZE, E::TYPE_SLOW, E::TYPE_SHAKEN, E::TYPE_BURN})
        EXPECT_FALSE(ally.HasEffect(e)) << e;
    for (int e : {E::TYPE_BLESS, E::TYPE_BERZERK}) EXPECT_TRUE(ally.HasEffect(e)) << e;

    EffectsClass pure = both();
    // Purify acts on the harmful side too: burn goes and haste stays.
    pure.Purify(100);
    EXPECT_FALSE(pure.HasEffect(E::TYPE_BURN));
    EXPECT_TRUE(pure.HasEffect(E::TYPE_HASTE));
}

TEST(EffectsTest, AgeingSparesShapeshift) {
    EffectsClass fx = withList();
    // Two ticks use up this effect, and its strength is cleared with the last of its time. The
    // third tick checks that an ended effect stays at zero instead of running on into negative
    // time.
    fx.WriteEffect(E::TYPE_SLOW, 50, 2);
    fx.WriteEffect(E::TYPE_SHAPESHIFT, 50, 1);
    fx.WriteEffect(E::TYPE_BURN, 0, 10);  // no strength: ends on the next tick
    fx.AdvanceTimeOnEffects(1);
    EXPECT_EQ(slotOf(fx, E::TYPE_SLOW), (Slot{50, 1}));
    EXPECT_EQ(slotOf(fx, E::TYPE_BURN), (Slot{0, 0}));
    fx.AdvanceTimeOnEffects(1);
    fx.AdvanceTimeOnEffects(1);
    EXPECT_EQ(slotOf(fx, E::TYPE_SLOW), (Slot{0, 0}));
    EXPECT_EQ(slotOf(fx, E::TYPE_SHAPESHIFT), (Slot{50, 1}));

    // A slot read from a damaged file at the limit of its range wraps instead of overflowing.
    fx.WriteEffect(E::TYPE_HASTE, 10, INT_MIN);
    // Subtracting 1 from INT_MIN in plain signed arithmetic is undefined behaviour in C++, so the
    // step has to wrap by other means; INT_MAX is the value one below INT_MIN after wrapping.
    fx.AdvanceEffectTime(E::TYPE_HASTE, 1);
    EXPECT_EQ(fx.GetEffectTime(E::TYPE_HASTE), INT_MAX);
}

TEST(EffectsTest, ClearsAtTheEndOfBattleAndByKind) {
    // Fills every slot, so the loops below prove both what a clear removes and what it must leave.
    auto full = [] {
        EffectsClass u = withList();
        for (int e = 0; e < E::MAX_EFFECTS; ++e) u.WriteEffect(e, 10, 10);
        return u;
    };
    EffectsClass battle = full();
    battle.ClearAllBattleEffects();
    // Poison is the one effect that outlasts a battle; every other slot has to be clear.
    for (int e = 0; e < E::MAX_EFFECTS; ++e) EXPECT_EQ(battle.HasEffect(e), e == E::TYPE_POISON) << e;

    EffectsClass church = full();
    church.ClearNegativeEffects();
    for (int e : {E::TYPE_POISON, E::TYPE_CURSE, E::TYPE_PARALYZE, E::TYPE_SLOW, E::TYPE_SHAKEN, E::TYPE_BURN})
        EXPECT_FALSE(church.HasEffect(e)) << e;
    EXPECT_TRUE(church.HasEffect(E::TYPE_BLESS));

    EffectsClass death = full();
    // With false, shapeshift alone survives the reset; with true it goes as well.
    death.Reset(false);
    for (int e = 0; e < E::MAX_EFFECTS; ++e) EXPECT_EQ(death.HasEffect(e), e == E::TYPE_SHAPESHIFT) << e;
    death.Reset(true);
    EXPECT_FALSE(death.HasEffect(E::TYPE_SHAPESHIFT));
}

TEST(EffectsTest, CopyAndStrengthWeight) {
    EffectsClass from = withList();
    from.WriteEffect(E::TYPE_BLESS, 300, 2500);
    from.WriteEffect(E::TYPE_SHAPESHIFT, 50, 7);

    // Two kinds of target are covered: one that has no list yet and one whose list holds a curse.
    // The old curse must be overwritten by the source's clear slot and not kept beside the copied
    // effects.
    EffectsClass fresh;
    from.CopyEffectsList(fresh, true);
    EffectsClass reused = withList();
    reused.WriteEffect(E::TYPE_CURSE, 99, 99);
    from.CopyEffectsList(reused, false);
    for (const EffectsClass* to : {&fresh, &reused})
        for (int e = 0; e < E::MAX_EFFECTS; ++e) EXPECT_EQ(slotOf(*to, e), slotOf(from, e)) << e;

    // The product of strength and time is divided before the factor is applied: 300 * 2500 / 10000
    // is 75, and three times that is 225.
    EXPECT_EQ(from.GetEffectAddToUnitStrength(E::TYPE_BLESS, 3), 3 * (300 * 2500 / 10000));
    EXPECT_EQ(from.GetEffectAddToUnitStrength(E::TYPE_CURSE, 3), 0);
}

TEST(EffectsTest, LabelsAndColours) {
    struct Case {
        int e;
        std::string text;
        platform::Color32 color;
    };
    const Case cases[] = {
        {E::TYPE_MORALE, "MORALE 15 / 2", {255, 255, 100, 255}},
        {E::TYPE_SUMMON, "SUMMON 2", {50, 190, 255, 255}},
        {E::TYPE_POISON, "POISON 15 / 2", {20, 230, 70, 255}},
        {E::TYPE_BLESS, "BLESS 15 / 2", {255, 225, 0, 255}},
        {E::TYPE_CURSE, "CURSE 15 / 2", {200, 0, 255, 255}},
        {E::TYPE_WALL, "WALL 15 / 2", {160, 40, 20, 255}},
        {E::TYPE_SHIELD, "SHIELD 15 / 2", {103, 123, 192, 255}},
        {E::TYPE_PARALYZE, "PARALYZE 15 / 2", {80, 20, 40, 255}},
        {E::TYPE_SLOW, "SLOW 15 / 2", {102, 50, 150, 255}},
        {E::TYPE_SHAKEN, "SHAKEN 15 / 2", {210, 217, 155, 255}},
        {E::TYPE_BURN, "BURN 15 / 2", {250, 40, 0, 255}},
        {E::TYPE_FORTIFY, "FORTIFY 15 / 2", {239, 239, 239, 255}},
        {E::TYPE_BERZERK, "BERSERK 15 / 2", {255, 200, 131, 255}},
        {E::TYPE_SHAPESHIFT, "SHAPESHIFT", {150, 255, 200, 255}},
        {E::TYPE_HASTE, "HASTE 15 / 2", {255, 235, 40, 255}},
        {15, "BLANK", {0, 0, 0, 255}},
        {-1, "BLANK", {0, 0, 0, 255}},
    };
    EffectsClass fx = withList();
    // The label shows a tenth of the strength and a hundredth of the time, both cut to whole
    // numbers, so 150 and 250 read as 15 / 2. Summon shows only its time and shapeshift no
    // numbers. Indices just outside the list, 15 and -1, give a black BLANK.
    for (int e = 0; e < E::MAX_EFFECTS; ++e) fx.WriteEffect(e, 150, 250);
    for (const Case& c : cases) {
        const EffectsClass::EffectString label = fx.GetStringForEffect(c.e);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.color, c.color) << c.text;
    }
}

TEST(EffectsTest, AbsentListReadsClearAndIsMadeByWrites) {
    EffectsClass fx;
    EXPECT_FALSE(fx.HasList());
    for (int e = 0; e < E::MAX_EFFECTS; ++e) EXPECT_FALSE(fx.HasEffect(e));
    EXPECT_EQ(fx.GetEffectTime(E::TYPE_POISON), 0);
    EXPECT_EQ(fx.TakeDamage(E::DAMAGE_MAGICAL, 25), 25);
    // A missing list still yields a full label with zeros, so callers need not test for the list
    // before showing one.
    EXPECT_EQ(fx.GetStringForEffect(E::TYPE_POISON).text, "POISON 0 / 0");

    fx.Reset(true);
    fx.ClearAllBattleEffects();
    fx.ClearNegativeEffects();
    fx.ClearEffect(E::TYPE_BLESS);
    fx.Dispel(true, 100);
    fx.AdvanceTimeOnEffects(1);
    EXPECT_FALSE(fx.HasList());  // clears and ageing leave it absent

    EffectsClass copy;
    // Copying from an object without a list still gives the target one, with clear slots, even
    // though the flag is false.
    fx.CopyEffectsList(copy, false);
    EXPECT_TRUE(copy.HasList());
    EXPECT_FALSE(copy.HasEffect(E::TYPE_BLESS));

    // None of the three has had Init called, so each of these writing calls must provide the list
    // itself before it stores anything.
    EffectsClass a, b, c;
    a.AddEffect(E::TYPE_BLESS, 40, 100);
    b.WriteEffect(E::TYPE_CURSE, 40, 100);
    c.EffectAddAndNegate(40, 100, E::TYPE_HASTE, E::TYPE_SLOW);
    EXPECT_EQ(slotOf(a, E::TYPE_BLESS), (Slot{40, 100}));
    EXPECT_EQ(slotOf(b, E::TYPE_CURSE), (Slot{40, 100}));
    EXPECT_EQ(slotOf(c, E::TYPE_HASTE), (Slot{40, 100}));

    // Slots outside the fifteen read clear and ignore writes.
    a.WriteEffect(99, 5, 5);
    EXPECT_EQ(slotOf(a, 99), (Slot{0, 0}));
}

}  // namespace
