// Reach and targets: the movement area against the crossing hexes, targets by line of sight with
// the artillery exemption, and the hit chance each target is handed on a player's turn.
#include <gtest/gtest.h>

#include <string>

#include "BattleGridFixture.h"

namespace {

using Hand = UnitClass::Hand;

class TargetsTest : public BattleGridFixture {
protected:
    void Arm(int i, ItemClass::AttackTypes kind, int range) {
        UnitClass& body = *U(i).Ptr_ShapeShift;
        body.RHand->item = std::make_unique<ItemClass>();
        body.RHand->item->attacktype = kind;
        body.RHand->item->range = static_cast<decltype(body.RHand->item->range)>(range);
        body.RHand->number = 1;
    }
    static bool Has(const std::vector<Coords>& list, Coords h) { return CombatEngine::IsValidHexInList(h.x, h.y, list); }
    // The label as drawn over the target: empty while hidden.
    std::string Label(int i) {
        const platform::WorldText* t = U(i).Ref_UnitGFX->Ptr_ChanceText;
        return t != nullptr && t->enabled ? t->text : std::string();
    }
    bool Swords(int i) { return U(i).Ref_UnitGFX->Ptr_SwordsRend->enabled; }
};

TEST_F(TargetsTest, TheMovementAreaLeavesOutTheCentreAndOwnSideWhileCrossingKeepsThem) {
    Put(ALLY, Coords(6, 6));
    Put(OTHER, Coords(6, 5));
    Put(FOE, Coords(6, 8));
    combat().HighLightMovementArea(U(ALLY));
    const std::vector<Coords> area = combat().ValidMoves;
    combat().SetValidCrossingHexes(U(ALLY));
    const std::vector<Coords> crossing = combat().ValidMoves;
    EXPECT_FALSE(Has(area, Coords(6, 6)));
    EXPECT_FALSE(Has(area, Coords(6, 5)));
    EXPECT_TRUE(Has(crossing, Coords(6, 6)));
    EXPECT_TRUE(Has(crossing, Coords(6, 5)));
    EXPECT_FALSE(area.empty());
    for (const Coords& h : area) EXPECT_TRUE(Has(crossing, h)) << h.x << "," << h.y;
    EXPECT_EQ(grid().HexAt(6, 6).flash, CombatGridClass::FLASH_ALLYTURN);
}

TEST_F(TargetsTest, AUnitOrObstacleBetweenBlocksAGunButNotArtillery) {
    // Shooter at (6, 8), target two hexes up at (6, 6), the hex between at (6, 7).
    struct Row {
        const char* name;
        ItemClass::AttackTypes weapon;
        int between;  // 0 nothing, 1 a friend of the shooter, 2 an obstacle
        bool target;
    };
    const Row rows[] = {
        {"open line", ItemClass::AttackTypes::Pistol, 0, true},
        {"a friend between", ItemClass::AttackTypes::Pistol, 1, false},
        {"an obstacle between", ItemClass::AttackTypes::Pistol, 2, false},
        {"artillery over a friend", ItemClass::AttackTypes::Artillery, 1, true},
        {"artillery over an obstacle", ItemClass::AttackTypes::Artillery, 2, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        grid().ClearObjectsInArea({Coords(6, 7)});
        Put(ALLY, Coords(6, 8));
        Put(FOE, Coords(6, 6));
        Put(OTHER, r.between == 1 ? Coords(6, 7) : Coords(0, 11));
        if (r.between == 2) Block(Coords(6, 7));
        Arm(ALLY, r.weapon, 3);
        const auto targets = combat().GetValidTargetsForUnit(U(ALLY), 6, 8);
        EXPECT_EQ(Has(targets, Coords(6, 6)), r.target);
        EXPECT_FALSE(Has(targets, U(OTHER).hex)) << "own side is never a target";
    }
    // Out of reach of a range-1 weapon, however open the line.
    Put(OTHER, Coords(0, 11));
    Arm(ALLY, ItemClass::AttackTypes::Pistol, 1);
    EXPECT_FALSE(Has(combat().GetValidTargetsForUnit(U(ALLY), 6, 8), Coords(6, 6)));
}

TEST_F(TargetsTest, APlayersTurnHandsEachTargetTheAverageChanceOfItsHandsAndAnAITurnNone) {
    Put(ALLY, Coords(6, 6));
    Put(FOE, Coords(6, 5));
    Put(OTHER, Coords(0, 11));
    const UnitClass& me = *U(ALLY).Ptr_ShapeShift;
    const UnitClass& foe = *U(FOE).Ptr_ShapeShift;
    const int d = CombatUnitClass::GetDistanceBetween2Units(Coords(6, 6), Coords(6, 5));
    const int right = CombatUnitClass::GetChanceToHit(Hand::right, d, {}, me, foe);
    const int left = CombatUnitClass::GetChanceToHit(Hand::left, d, {}, me, foe);

    combat().Status.Unit = ALLY;
    combat().HighLightValidTargets(&U(ALLY), true);
    EXPECT_EQ(Label(FOE), std::to_string((right + left) / 2) + "%") << "bare hands strike with both";
    EXPECT_TRUE(Swords(FOE));
    EXPECT_EQ(grid().HexAt(6, 5).flash, CombatGridClass::FLASH_TARGET);
    EXPECT_EQ(Label(OTHER), "");

    // One hand with a weapon: that hand's chance alone.
    Arm(ALLY, ItemClass::AttackTypes::Sword, 1);
    combat().HighLightValidTargets(&U(ALLY), true);
    EXPECT_EQ(Label(FOE), std::to_string(CombatUnitClass::GetChanceToHit(Hand::right, d, {}, me, foe)) + "%");

    // Clearing takes the marks away.
    combat().HighLightValidTargets(nullptr, false);
    EXPECT_EQ(Label(FOE), "");
    EXPECT_FALSE(Swords(FOE));
    EXPECT_NE(grid().HexAt(6, 5).flash, CombatGridClass::FLASH_TARGET);

    // The AI's turn marks the target hexes but hands out no chance.
    U(ALLY).Ptr_ShapeShift->SetFlag(UnitClass::FLAG_AI_ON);
    combat().HighLightValidTargets(&U(ALLY), true);
    EXPECT_TRUE(combat().IsValidTarget(6, 5));
    EXPECT_EQ(grid().HexAt(6, 5).flash, CombatGridClass::FLASH_TARGET);
    EXPECT_EQ(Label(FOE), "");
    EXPECT_FALSE(Swords(FOE));
}

}  // namespace
