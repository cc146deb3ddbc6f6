/*
 * Checks how the battle grid is laid out and how it converts between hexes, positions, screen
 * points, angles and units. Each test first calls Build with a width and height, and some then add
 * obstacles with Block or units with Stand before asking the grid or the engine. Hexes are
 * addressed by column and row, with row 0 at the bottom, and a result of (-1, -1) means there is
 * no such hex. Odd columns are raised by half a hex, which shapes the expected positions,
 * neighbours and draw orders alike.
 */
#include <string>

#include "GridFixture.h"
#include "platform/Camera.h"

using platform::Vector2;

namespace {
// Both sizes come from 20 pixels to a world unit: 28 / 20 = 1.4 and 24 / 20 = 1.2.
constexpr float kW = 1.4f, kH = 1.2f;  // a 28 x 24 pixel hex in world units
}

TEST_F(GridTest, HexesAreNumberedFromTheTopRowAndLowerRowsDrawInFront) {
    Build(3, 2);
    struct Row {
        int x, y, number, order;
    };
    // Numbers run left to right from the top row down. A row further down adds 40 to the draw
    // order, and an odd column takes off 10 because it stands higher and so further back: (0, 0)
    // gets 60, (1, 0) gets 50.
    const Row rows[] = {
        {0, 1, 1, 20}, {1, 1, 2, 10}, {2, 1, 3, 20},
        {0, 0, 4, 60}, {1, 0, 5, 50}, {2, 0, 6, 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y));
        HexClass& h = grid->HexAt(r.x, r.y);
        EXPECT_EQ(h.GetHexObj()->name(), "Hex #" + std::to_string(r.number) + " " + std::to_string(r.x) + " " + std::to_string(r.y));
        EXPECT_EQ(h.draworder, r.order);
        EXPECT_EQ(grid->GetDrawOrderForHex({r.x, r.y}), r.order);
        EXPECT_EQ(h.HexRenderer()->sortingOrder, r.order);
        EXPECT_EQ(h.FlashRenderer()->sortingOrder, r.order + 1);
        EXPECT_EQ(h.ObjectRenderer()->sortingOrder, r.order + 40);
        EXPECT_EQ(h.ObjectRenderer()->sortingLayerName, "Sprites");
        EXPECT_EQ(h.GetHexObj()->parent(), gridObj);
        EXPECT_EQ(h.FlashRenderer()->color.toColor32(), platform::Color32(0, 0, 0, 0));
        EXPECT_FALSE(h.ObjectObj()->activeSelf());
    }
    // Same order (hexes #1 and #3): the earlier-made hex sorts first, every time.
    EXPECT_LT(grid->HexAt(0, 1).HexRenderer()->sortKey(), grid->HexAt(2, 1).HexRenderer()->sortKey());
    EXPECT_TRUE(log.contains("Width = 3 Height = 2 hexsize.x 1.4 hexsize.y 1.2"));
}

TEST_F(GridTest, OddColumnsStandHalfAHexHigher) {
    Build(4, 3);
    struct Row {
        int x, y;
        Vector2 pos;
    };
    // Columns are 0.714 of a hex width apart, rows a full hex height. For (3, 1) that is x = 3 *
    // 1.4 * 0.714 = 2.9988 and y = 1.2 + 0.6 = 1.8.
    const Row rows[] = {
        {0, 0, {0.0f, 0.0f}},
        {1, 0, {kW * 0.714f, kH * 0.5f}},
        {2, 2, {2 * kW * 0.714f, 2 * kH}},
        {3, 1, {3 * kW * 0.714f, kH + kH * 0.5f}},
    };
    for (const Row& r : rows) {
        Vector2 p = grid->GetPosForHex({r.x, r.y});
        EXPECT_NEAR(p.x, r.pos.x, 1e-4f);
        EXPECT_NEAR(p.y, r.pos.y, 1e-4f);
        EXPECT_NEAR(grid->HexAt(r.x, r.y).GetPos().x, r.pos.x, 1e-4f);
        EXPECT_NEAR(grid->HexAt(r.x, r.y).GetPos().y, r.pos.y, 1e-4f);
    }
    EXPECT_NEAR(grid->GetUnitHexOffset().y, kH * 0.5f, 1e-5f);
}

TEST_F(GridTest, NeighboursKeepTheirDirectionAndOffGridIsMinusOne) {
    Build(3, 2);
    const Coords none(-1, -1);
    // The list index is the direction: 0 upper left, 1 up, 2 upper right, 3 lower right, 4 down, 5
    // lower left. A missing neighbour keeps its slot as (-1, -1), since leaving it out would shift
    // the directions after it.
    const std::vector<Coords> even = {none, {0, 1}, {1, 0}, none, none, none};
    const std::vector<Coords> odd = {{0, 1}, {1, 1}, {2, 1}, {2, 0}, none, {0, 0}};
    EXPECT_EQ(grid->HexAt(0, 0).AdjHexes, even);
    EXPECT_EQ(grid->HexAt(1, 0).AdjHexes, odd);
    // An even column one row up: its upper neighbours share its row.
    const std::vector<Coords> topEven = {{1, 1}, none, none, none, {2, 0}, {1, 0}};
    EXPECT_EQ(grid->HexAt(2, 1).AdjHexes, topEven);
}

TEST_F(GridTest, AnglesFallIntoSixtyDegreeSectors) {
    struct Row {
        float angle;
        int index;
    };
    // Angles run counter-clockwise from the right, and each sector includes its lower bound: 59.9
    // is still upper right (2), 60 is already up (1). 360 counts with the last sector, not with 0.
    const Row rows[] = {{0, 2}, {59.9f, 2}, {60, 1}, {119, 1}, {120, 0}, {180, 5}, {240, 4},
                        {299.9f, 4}, {300, 3}, {359, 3}, {360, 3}, {-10, 3}};
    for (const Row& r : rows) EXPECT_EQ(CombatGridClass::GetAdjIndexForAngle(r.angle), r.index) << r.angle;

    Build(3, 3);
    EXPECT_EQ(grid->GetAdjHexForAngle({1, 1}, 90.0f), Coords(1, 2));
    // 200 degrees is index 5, lower left, which (0, 0) does not have.
    EXPECT_EQ(grid->GetAdjHexForAngle({0, 0}, 200.0f), Coords(-1, -1));
    EXPECT_NEAR(grid->GetAngleBetween2Hexes({1, 1}, {1, 2}), 90.0f, 1e-3f);
    EXPECT_NEAR(grid->GetAngleBetween2Hexes({1, 1}, {1, 0}), 270.0f, 1e-3f);
}

TEST_F(GridTest, PickFindsTheNearestHexWithinTheRadius) {
    Build(3, 3);
    struct Row {
        Vector2 point;
        float radius;
        Coords hex;
    };
    const Row rows[] = {
        {grid->GetPosForHex({2, 1}) + Vector2(0.1f, -0.1f), 1.6f, {2, 1}},
        {{0.0f, kH * 0.5f}, 1.6f, {0, 0}},  // halfway between (0, 0) and (0, 1): the lower row wins
        {{-3.0f, -3.0f}, 1.6f, {-1, -1}},
        {grid->GetPosForHex({1, 1}) + Vector2(0.0f, 0.3f), 0.2f, {-1, -1}},
    };
    // The second point is 0.6 from both hexes, so only the tie rule decides. The last one is 0.3
    // from its nearest centre, outside a radius of 0.2, and so finds nothing.
    for (const Row& r : rows) EXPECT_EQ(grid->GetHexForScreenPos(r.point, r.radius), r.hex) << r.point.x << "," << r.point.y;
}

TEST_F(GridTest, ScreenPointsConvertThroughTheCameraToTheUnshakenGrid) {
    // The main camera is shared by the whole program, so it is reset both here and at the end to
    // keep this test's zoom out of the others.
    platform::Camera::main() = platform::Camera{};
    platform::Camera::main().orthographicSize = 13.0f;
    Build(13, 12);
    // Goes to the screen and back: hex to world, world to screen, screen to grid. The last step
    // has to undo the first two.
    Vector2 world = grid->GetPos() + grid->GetPosForHex({5, 7});
    Vector2 screen = platform::Camera::main().worldToScreen(world);
    Vector2 local = grid->ConvertToGridPos(screen);
    EXPECT_NEAR(local.x, grid->GetPosForHex({5, 7}).x, 1e-3f);
    EXPECT_NEAR(local.y, grid->GetPosForHex({5, 7}).y, 1e-3f);
    EXPECT_EQ(grid->GetHexForScreenPos(local, 1.6f), Coords(5, 7));
    // A shake moves the object, not the point touches are read against.
    grid->ShakeTheGrid(0.0f, 4, 0.0f, 0.5f, 0.0f);
    grid->UpdateGrid(0.01f);
    EXPECT_EQ(grid->GetHexForScreenPos(grid->ConvertToGridPos(screen), 1.6f), Coords(5, 7));
    platform::Camera::main() = platform::Camera{};
}

TEST_F(GridTest, EveryPlacementButTheScriptedMovesPutsTheGridBackAtItsPlace) {
    Build(3, 3);
    const Vector2 fixed = CombatGridClass::FIXED_GRID_POSITION;
    EXPECT_EQ(grid->GetPos(), fixed);
    using Op = void (*)(CombatGridClass&);
    const Op ops[] = {
        [](CombatGridClass& g) { g.SetPos({3, 4}); },
        [](CombatGridClass& g) { g.CenterPosOnLoc({-9, 2}); },
        [](CombatGridClass& g) { g.DragGrid({100, -50}); },
        [](CombatGridClass& g) { g.ResetGridStuff(); },
    };
    for (Op op : ops) {
        // Every operation starts from a displaced grid, otherwise one that did nothing would pass
        // as well.
        grid->MoveGridTo({1, 1});
        EXPECT_EQ(grid->GetPos(), Vector2(1, 1));
        EXPECT_EQ(gridObj->worldPosition().x, 1.0f);
        op(*grid);
        EXPECT_EQ(grid->GetPos(), fixed);
        EXPECT_EQ(gridObj->worldPosition().x, fixed.x);
        EXPECT_EQ(gridObj->worldPosition().y, fixed.y);
    }
    grid->SetPosNoClip({2, -2});
    EXPECT_EQ(grid->GetPos(), Vector2(2, -2));
    // The answer is the fixed place even while the grid itself stands at (2, -2).
    EXPECT_EQ(grid->TranslateHexToGridPos({7, 7}), fixed);
}

TEST_F(GridTest, UnitsGoOnlyOnFreeHexesOfTheGrid) {
    Build(4, 3);
    Block(2, 1);
    Stand(1, 1, PartyAlignment::enemy);
    struct Row {
        int x, y;
        bool can;
    };
    // (1, 1) already holds a unit and still counts as free: only the edge of the grid and
    // obstacles refuse one. A caller that minds units has to check for them separately.
    const Row rows[] = {{-1, -1, false}, {4, 0, false}, {0, 3, false}, {2, 1, false}, {1, 1, true}, {3, 2, true}};
    for (const Row& r : rows) EXPECT_EQ(grid->CanPutUnitOnHex(r.x, r.y), r.can) << r.x << "," << r.y;
    // Off the grid counts as blocked, so a caller needs no range check of its own first.
    EXPECT_TRUE(grid->CheckForObjectBlock(-1, 0));
    EXPECT_FALSE(grid->CheckForObjectBlock(0, 0));
    grid->HexAt(2, 1).RemoveObject();
    EXPECT_TRUE(grid->CanPutUnitOnHex(2, 1));
}

TEST_F(GridTest, InitBuildsTheGridOnce) {
    Build(3, 2);
    std::size_t children = gridObj->childCount();
    // A second call must add no hexes: the count stays at 3 * 2 = 6 rather than going to 12.
    grid->Init(*hexTemplate, *gridObj);
    EXPECT_EQ(gridObj->childCount(), children);
    EXPECT_EQ(children, 6u);
}

TEST_F(GridTest, ControllerFindsUnitsByHex) {
    Build(3, 3);
    auto a = Stand(1, 1, PartyAlignment::ally);
    auto b = Stand(2, 0, PartyAlignment::enemy);
    auto c = Stand(1, 1, PartyAlignment::enemy);
    // The result is the unit's place in the engine's list, or -1. Units a and c share this hex,
    // and the earlier one wins.
    EXPECT_EQ(engine.CheckHexForUnit(1, 1), 0);
    EXPECT_EQ(engine.CheckHexForUnit(2, 0), 1);
    EXPECT_EQ(engine.CheckHexForUnit(0, 0), -1);
    EXPECT_EQ(engine.GetUnitPtrInHex(1, 1), a);
    EXPECT_EQ(engine.GetUnitPtrInHex(0, 2), nullptr);
    CombatEngine::UnitList others{b, c};
    // With a list passed in, only that list is searched, so c is found although a stands on the
    // same hex.
    EXPECT_EQ(engine.GetUnitPtrInHex(1, 1, &others), c);
}

TEST_F(GridTest, MissingSheetsAreLoggedAndTheGridIsStillBuilt) {
    Build(2, 2);
    platform::Assets::setRoot(::testing::TempDir() + "no_assets_here");
    platform::Object& obj = scene.create("Obj_OtherGrid");
    CombatGridClass& other = obj.add<CombatGridClass>();
    // The size has to be set before Init, which makes its hexes from it.
    other.Width = 3;
    other.Height = 2;
    other.Init(*hexTemplate, obj);
    EXPECT_TRUE(log.contains("LoadGraphicFrames HexObjects not found"));
    EXPECT_TRUE(log.contains("LoadGraphicFrames HexTiles not found"));
    EXPECT_EQ(obj.childCount(), 6u);
    other.SetBattleTerrainForMap(1);
    // With no terrain sheet loaded, the hex keeps the sprite of its template.
    EXPECT_EQ(other.HexAt(2, 1).HexRenderer()->sprite, hexTemplate->get<platform::SpriteRenderer>()->sprite);
}
