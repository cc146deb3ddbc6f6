// A combat unit's sprite: made from the unit graphic template in its side's colour, placed on the
// hexes the grid accepts, and gone after Delete without the unit's operations failing.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/SpriteRenderer.h"
#include "tables/SkillLUTClass.h"

namespace {

class CombatUnitTest : public BattleFixture {};

TEST_F(CombatUnitTest, CreateMakesASpriteInTheSidesColourUnlessSimulated) {
    UnitPtr ally = Stand(2, 2, PartyAlignment::ally, "Hank");
    UnitPtr enemy = Stand(3, 2, PartyAlignment::enemy, "Ike");
    ASSERT_TRUE(ally->GetUnitGFXClassObject());
    EXPECT_EQ(ally->GetUnitGFXClassObject()->name(), "Hank");
    EXPECT_EQ(ally->GetUnitGFXClassObject()->parent(), combat().Ptr_Units);
    // The left triangle carries the colour of the side: blue for an ally, red for an enemy.
    auto triangle = [](const UnitPtr& u) {
        return u->Ref_UnitGFX->Ptr_TriangleLeft->get<platform::SpriteRenderer>()->color;
    };
    EXPECT_EQ(triangle(ally).b, 1.0f);
    EXPECT_EQ(triangle(ally).r, 0.0f);
    EXPECT_EQ(triangle(enemy).r, 1.0f);
    EXPECT_EQ(ally->Ptr_ShapeShift, ally->Ptr_OriginalUnit);

    // Created with true as its first argument, the copy is a simulation: it shares the ally's body
    // and gets no sprite, yet it keeps track of its hex.
    CombatUnitClass copy;
    copy.Create(true, ally->Ptr_ShapeShift, PartyAlignment::enemy, MapEngine::Ptr_MapUnitGFXEngine->UMapGFXObj,
                combat().Ptr_Units, nullptr);
    EXPECT_FALSE(copy.GetUnitGFXClassObject());
    EXPECT_TRUE(copy.IsSimulation());
    copy.SetOnHex(4, 4, grid());
    EXPECT_EQ(copy.hex, Coords(4, 4));
}

TEST_F(CombatUnitTest, SetOnHexMovesUnitAndSpriteOnlyOntoAcceptedHexes) {
    UnitPtr u = Stand(2, 2);
    EXPECT_EQ(u->GetPos(), HexPos(2, 2));
    // A unit is drawn 35 above the draw order of its own hex.
    EXPECT_EQ(u->Ref_UnitGFX->GetSortOrder(), grid().GetDrawOrderForHex(Coords(2, 2)) + 35);

    grid().HexAt(3, 3).PutObject(0, {0.0f, 0.25f}, nullptr);
    // One hex is taken by the object and two lie off the grid; a column equal to Width is one past
    // the last. A refusal must leave both the hex and the sprite where they were.
    for (const Coords& refused : {Coords(3, 3), Coords(-1, -1), Coords(grid().Width, 0)}) {
        u->SetOnHex(refused.x, refused.y, grid());
        EXPECT_EQ(u->hex, Coords(2, 2));
        EXPECT_EQ(u->GetPos(), HexPos(2, 2));
    }
    // Whoever holds the address of the hex must see the unit's new place after a move, so the
    // object may not be replaced.
    const Coords* own = &u->hex;
    u->SetOnHex(4, 1, grid());
    EXPECT_EQ(&u->hex, own) << "the hex is changed in place";
    EXPECT_EQ(u->hex, Coords(4, 1));
    EXPECT_EQ(u->GetPos(), HexPos(4, 1));
}

TEST_F(CombatUnitTest, AfterDeleteTheSpriteIsGoneAndTheUnitStillAnswers) {
    UnitPtr u = Stand(5, 5);
    // This handle turns false once the object is destroyed, which takes a step of the scene after
    // Delete.
    const auto sprite = u->GetUnitGFXClassObject();
    u->Delete();
    scene.step(kFrame);
    EXPECT_FALSE(sprite);
    u->SetOnHex(6, 5, grid());
    u->SetPos({1.0f, 1.0f});
    u->SetVisibility(true);
    EXPECT_EQ(u->hex, Coords(6, 5));
    // The hex still follows the unit, but without a sprite the position reads as zero, not as the
    // 1, 1 set above.
    EXPECT_EQ(u->GetPos(), platform::Vector2(0.0f, 0.0f));
}

TEST_F(CombatUnitTest, PercentOfASkillsMaximumNeverDividesByZero) {
    UnitPtr u = Stand(1, 1);
    const int max = u->Ptr_ShapeShift->SkillMax(SkillLUTClass::HEALTH);
    EXPECT_EQ(u->GetSkillPercentBasedOnNum(SkillLUTClass::HEALTH, max / 2), 50);
    CombatUnitClass bare;
    // A unit without a body has no maximum, so the divisor is 1: 7 * 100 / 1 = 700.
    EXPECT_EQ(bare.GetSkillPercentBasedOnNum(SkillLUTClass::HEALTH, 7), 700);
    EXPECT_TRUE(bare.IsDisabled());
    // A unit counts as disabled without a body, as above, and also with a body that is not alive.
    u->Ptr_ShapeShift->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    EXPECT_TRUE(u->IsDisabled());
}

}  // namespace
