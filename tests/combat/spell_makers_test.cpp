// Bodies and units that casts make: the borrowed "Wolf" body, summoned and raised units, and a
// fallen unit brought back by name.
#include <algorithm>
#include <vector>

#include "SpellUnits.h"
#include "battlefield/GridFixture.h"
#include "combat/CombatUnitMakers.h"

namespace {

using Result = CombatUnitClass::SpellResultClass;

// Every item the body wears has this level, and it wears at least one.
void ExpectItemLevel(const UnitClass& body, int level) {
    // The count keeps the check from passing on nothing: null and empty slots are skipped, so
    // without it a body that wore no item would pass for whatever level was asked.
    int worn = 0;
    for (const ItemSlotClass* slot : body.EquipmentSlots()) {
        if (slot == nullptr || slot->IsEmpty()) continue;
        ++worn;
        EXPECT_EQ(slot->item->level, level) << slot->item->name;
    }
    EXPECT_GT(worn, 0);
}

class BorrowedBodyTest : public ::testing::Test, public SpellUnits {
protected:
    // Each call pins its own 400 zeros, and the pins stay in scope until the body is made. Two
    // calls therefore start from the same pinned values, which lets a test compare one body with
    // another.
    std::shared_ptr<UnitClass> Borrow(const UnitClass& from, int amount, int magic = 0) {
        platform::ScopedPins pins(std::vector<int>(400, 0));
        return MakeBorrowedBody(from, amount, magic);
    }
};

TEST_F(BorrowedBodyTest, StrengthSetsItemLevelAndLevelUps) {
    auto target = Body(800, 300, "Hank");
    struct Row {
        int amount, itemlevel, level;
    };
    // The rows sit on both sides of each step. They agree with an item level of amount / 140 held
    // between 1 and 5, and a level of 1 + amount / 45, both in whole numbers: 699 gives 4 and 16,
    // 700 gives 5 and 16, and 2000 would give item level 14 but stops at 5.
    for (Row r : {Row{1, 1, 1}, Row{139, 1, 4}, Row{140, 1, 4}, Row{280, 2, 7}, Row{699, 4, 16}, Row{700, 5, 16},
                  Row{2000, 5, 45}}) {
        SCOPED_TRACE(r.amount);
        auto body = Borrow(*target, r.amount);
        EXPECT_EQ(body->name, "Hank");
        EXPECT_EQ(body->unitclass, classes.FindClass("Wolf"));
        EXPECT_EQ(body->level, r.level);
        ExpectItemLevel(*body, r.itemlevel);
        EXPECT_TRUE(body->Charm1->IsEmpty());
        EXPECT_TRUE(body->Charm2->IsEmpty());
    }
}

TEST_F(BorrowedBodyTest, TakesHalfTheTargetsSkillsItsEffectsAndItsEnergyAsHealth) {
    auto plain = Body(800, 300, "Hank");
    auto skilled = Body(800, 300, "Hank");
    Set(*skilled, S::STRENGTH, 401);
    Set(*skilled, S::MOBILITY, 600);
    Set(*skilled, S::SHAPESHIFT_BEAR, 500);
    skilled->Skill(S::ENERGY)->SetDamage(100);
    skilled->Effects->AddEffect(E::TYPE_POISON, 40, 120);
    // This body comes from a target without the extra skills at the same amount, 300, so what the
    // amount itself adds to a skill cancels out when the two bodies are compared.
    auto base = Borrow(*plain, 300);
    auto body = Borrow(*skilled, 300, 150);
    // The odd floor of 401 shows the rounding: half of it counts as 200, not 201. Mobility and the
    // shape skill are set on the target too, yet must leave the body equal to the plain one.
    EXPECT_EQ(body->Skill(S::STRENGTH)->GetFloor(), base->Skill(S::STRENGTH)->GetFloor() + 200);
    EXPECT_EQ(body->Skill(S::MOBILITY)->GetFloor(), base->Skill(S::MOBILITY)->GetFloor());
    EXPECT_EQ(body->Skill(S::SHAPESHIFT_BEAR)->GetFloor(), base->Skill(S::SHAPESHIFT_BEAR)->GetFloor());
    // Energy before the cast: 200 left plus the 150 it cost.
    EXPECT_EQ(body->Skill(S::HEALTH)->GetFloor(), 350);
    // The current value is checked as well as the floor: the body starts with its health full, and
    // the target's own 800 health plays no part in it.
    EXPECT_EQ(body->SkillCurrent(S::HEALTH), 350);
    EXPECT_EQ(body->Effects->GetEffectStrength(E::TYPE_POISON), 40);
    EXPECT_EQ(body->Effects->GetEffectTime(E::TYPE_POISON), 120);
}

TEST_F(BorrowedBodyTest, TheShapeCastGivesTheBodyItsShapeAndLeavesTheTargetAsItWas) {
    auto caster = Body();
    auto target = Body(800, 300, "Hank");
    platform::ScopedPins pins(std::vector<int>(400, 0));
    SpellInfoClass cast = Cast(S::SHAPESHIFT_BEAR, 300, 0, 50, 100);
    Result r = CombatUnitClass::EffectWithSpell(true, 0, cast, *caster, *target, {}, {});
    ASSERT_TRUE(r.shapeshift);
    // The shape has to be an object of its own. If it were the target itself, the effect put on it
    // below would land on the target, which must keep its class, its health and its lack of a
    // shape effect.
    EXPECT_NE(r.shapeshift, target);
    EXPECT_EQ(r.shapeshift->Effects->GetEffectStrength(E::TYPE_SHAPESHIFT), 100);
    EXPECT_EQ(r.shapeshift->Effects->GetEffectTime(E::TYPE_SHAPESHIFT), 100);
    EXPECT_FALSE(target->Effects->HasEffect(E::TYPE_SHAPESHIFT));
    EXPECT_EQ(target->unitclass, 0);
    EXPECT_EQ(target->SkillCurrent(S::HEALTH), 800);
}

class MakerTest : public GridTest, public SpellUnits {
protected:
    // The engine gets its grid only after Build, so both refer to the 5 by 5 field made here. The
    // caster stands on the enemy side, which is the side a made unit is later expected to take,
    // and one body serves as both its current and its original shape.
    void SetUp() override {
        Build(5, 5);
        engine.Grid = grid;
        caster = Stand(1, 1, PartyAlignment::enemy);
        caster->Ptr_ShapeShift = caster->Ptr_OriginalUnit = Body(1000, 500, "Caster");
    }

    // The cast is taken by value, so setting its target to (3, 3) leaves the caller's copy alone.
    // The units list is handed over because the made unit is appended to it.
    Result Make(bool simulation, SpellInfoClass cast) {
        cast.x = 3;
        cast.y = 3;
        platform::ScopedPins pins(std::vector<int>(400, 0));
        return MakeSummonedUnit(simulation, cast, *caster, engine.Units);
    }

    std::shared_ptr<CombatUnitClass> caster;
};

TEST_F(MakerTest, SummonAndRaiseMakeUnitsByStrengthOrBonus) {
    // A summon's strength comes from its power and a raised unit's from its bonus. In whole
    // numbers 697 + 6 - 3 gives 700, the first strength with item level 5. Item level 0 still
    // means worn items, since ExpectItemLevel wants at least one.
    struct Row {
        int id, skillpower, bonus;
        const char* name;
        const char* classname;
        int itemlevel, level;
    };
    // Strengths 139, 140 and 700 (with no bonus a power gains a hundredth and loses a two-hundredth).
    for (Row r : {Row{S::SUMMON, 138, 0, "Onaki", "Onaki", 1, 4}, Row{S::SUMMON, 139, 0, "Onaki", "Onaki", 1, 4},
                  Row{S::SUMMON, 697, 0, "Onaki", "Onaki", 5, 16}, Row{S::REANIMATE, 50, 150, "Raised", "Skeleton", 0, 2},
                  Row{S::REANIMATE, 50, 1250, "Raised", "Skeleton", 5, 13}}) {
        SCOPED_TRACE(::testing::Message() << r.name << " " << r.skillpower << " " << r.bonus);
        Result res = Make(false, Cast(r.id, r.skillpower, r.bonus));
        ASSERT_TRUE(res.unit);
        EXPECT_EQ(engine.Units.back(), res.unit);
        const UnitClass& body = *res.unit->Ptr_ShapeShift;
        EXPECT_EQ(body.name, r.name);
        EXPECT_EQ(body.unitclass, classes.FindClass(r.classname));
        EXPECT_EQ(body.level, r.level);
        ExpectItemLevel(body, r.itemlevel);
    }
}

TEST_F(MakerTest, AMadeUnitStandsOnTheTargetForTheCastersSideUntilItsSummonRunsOut) {
    SpellInfoClass summon = Cast(S::SUMMON, 200, 0, 0, 340);
    SpellInfoClass raise = Cast(S::REANIMATE, 200, 400, 0, 340);
    raise.spell->SetFloor(250);
    struct Row {
        SpellInfoClass cast;
        int summontime;
    };
    // Both casts carry 340, but only the summon lasts that long. The raised unit's time is worked
    // out from the floor of its spell, 250, set above.
    for (const Row& r : {Row{summon, 340}, Row{raise, SpellInfoClass::GetDuration(250)}}) {
        for (bool simulation : {false, true}) {
            SCOPED_TRACE(::testing::Message() << r.cast.spell->type << (simulation ? " simulated" : " real"));
            // The count is taken anew in each pass because the units stay: a simulated cast adds
            // its unit to the same list as a real one. By the fourth pass three made units already
            // share the cell (3, 3).
            std::size_t before = engine.Units.size();
            Result res = Make(simulation, r.cast);
            ASSERT_EQ(engine.Units.size(), before + 1);
            const CombatUnitClass& u = *res.unit;
            EXPECT_TRUE(u.hex.SameCell(Coords(3, 3)));
            EXPECT_EQ(u.alignment, PartyAlignment::enemy);
            EXPECT_TRUE(u.is_summoned);
            EXPECT_EQ(u.IsSimulation(), simulation);
            EXPECT_TRUE(u.Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_AI_ON));
            EXPECT_EQ(u.Ptr_ShapeShift->Effects->GetEffectStrength(E::TYPE_SUMMON), 100);
            EXPECT_EQ(u.Ptr_ShapeShift->Effects->GetEffectTime(E::TYPE_SUMMON), r.summontime);
            EXPECT_FALSE(res.killedunit);
            EXPECT_EQ(res.effect, 0);
        }
    }
}

TEST_F(MakerTest, ReviveBringsBackOnlyTheFallenUnitItNames) {
    auto fallen = std::make_shared<CombatUnitClass>();
    fallen->Ptr_ShapeShift = fallen->Ptr_OriginalUnit = Body(800, 300, "Fallen");
    fallen->Ptr_ShapeShift->Skill(S::HEALTH)->SetDamage(800);
    fallen->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    // A value other than zero, so that the reset to 0 on return can be seen.
    fallen->initiative = 4000;
    engine.Graveyard.push_back(fallen);
    auto living = Stand(0, 0, PartyAlignment::enemy);
    living->Ptr_ShapeShift = living->Ptr_OriginalUnit = Body();

    SpellInfoClass cast = Cast(S::REVIVE, 60);
    cast.x = 3;
    cast.y = 3;
    Result res;
    // Naming nobody, or a unit that is still alive, must fail without side effects: neither list
    // changes its size and the result gets no unit, even though a fallen unit is there to be
    // found.
    for (CombatUnitClass* named : {static_cast<CombatUnitClass*>(nullptr), living.get()}) {
        cast.Ptr_CombatUnit = named;
        std::size_t before = engine.Units.size();
        EXPECT_FALSE(ReviveNamedUnit(cast, 0, caster, res));
        EXPECT_EQ(engine.Units.size(), before);
        EXPECT_EQ(engine.Graveyard.size(), 1u);
    }
    EXPECT_FALSE(res.unit);

    cast.Ptr_CombatUnit = fallen.get();
    ASSERT_TRUE(ReviveNamedUnit(cast, 0, caster, res));
    EXPECT_EQ(res.unit, fallen);
    EXPECT_EQ(res.effect, 60);
    EXPECT_TRUE(engine.Graveyard.empty());
    EXPECT_EQ(engine.Units.back(), fallen);
    EXPECT_EQ(fallen->initiative, 0);
    EXPECT_TRUE(fallen->hex.SameCell(Coords(3, 3)));
    EXPECT_TRUE(fallen->Ptr_ShapeShift->IsFlagOn(UnitClass::FLAG_IS_ALIVE));
    // One more than the effect of 60, for a unit whose whole 800 health had been taken as damage.
    EXPECT_EQ(fallen->Ptr_ShapeShift->SkillCurrent(S::HEALTH), 61);
    EXPECT_TRUE(log.contains("Resurrected Unit Fallen"));
    // Once back it is no longer fallen: a second cast naming it brings back nothing.
    EXPECT_FALSE(ReviveNamedUnit(cast, 0, caster, res));
    // The failed second cast must not list the unit twice, or it would appear as two entries
    // sharing one object.
    EXPECT_EQ(std::count(engine.Units.begin(), engine.Units.end(), fallen), 1);
}

}  // namespace
