/*
 * Checks what the grid changes over time: flashing overlays, colour fades, the hex cursor and
 * shakes. Each test builds a grid, starts something, and then moves time on by calling UpdateGrid
 * with chosen step lengths, so the expected colours and offsets belong to exact moments. Flashing
 * and fades both write a hex's overlay colour, so starting a flash has to end a fade. Shakes move
 * the grid's object while the position the grid reports stays the same, and that position is what
 * the object returns to.
 */
#include "GridFixture.h"

using platform::Color32;
using platform::Vector2;

namespace {
Color32 Overlay(CombatGridClass& g, int x, int y) { return g.HexAt(x, y).GetFlashColor(); }
constexpr Color32 kClear{0, 0, 0, 0};
}  // namespace

TEST_F(GridTest, FlashingHexesShowTheirTypesCycleInStepsOfATenth) {
    Build(4, 4);
    grid->SetHexToFlash(1, 1, CombatGridClass::FLASH_RANGE);
    EXPECT_EQ(Overlay(*grid, 1, 1), kClear);  // nothing until the next step
    // Expected colours by cycle index. The index moves on before a colour is shown, so the first
    // step displays entry 1, not entry 0.
    const Color32 range[] = {{106, 191, 255, 75}, {97, 206, 155, 100}, {82, 48, 218, 125}, {40, 156, 100, 100}};
    const Color32 setup[] = {{200, 160, 120, 75}, {220, 200, 150, 100}, {240, 255, 180, 125},
                             {220, 200, 150, 100}, {200, 160, 120, 75}, {180, 145, 89, 50}};
    grid->UpdateGrid(0.05f);
    EXPECT_EQ(Overlay(*grid, 1, 1), kClear);
    grid->UpdateGrid(0.05f);
    EXPECT_EQ(Overlay(*grid, 1, 1), range[1]);
    // This hex joins after the first step but shows the same colour as (1, 1) from then on: the
    // index belongs to the flash type, not to the hex.
    grid->SetHexToFlash(2, 2, CombatGridClass::FLASH_RANGE);
    grid->SetHexToFlash(0, 0, CombatGridClass::FLASH_SETUP);
    // Starts at 2 because one step has already been taken. The two cycles wrap separately: at step
    // 6 the range type shows 6 % 4 = 2 and the setup type 6 % 6 = 0.
    for (int step = 2; step < 12; ++step) {
        grid->UpdateGrid(0.25f);  // a long frame is still one step
        EXPECT_EQ(Overlay(*grid, 1, 1), range[step % 4]) << step;
        EXPECT_EQ(Overlay(*grid, 2, 2), range[step % 4]) << step;
        EXPECT_EQ(Overlay(*grid, 0, 0), setup[step % 6]) << step;
        EXPECT_EQ(Overlay(*grid, 3, 3), kClear);
    }
    // Clears the overlays of this type and leaves hexes of other types flashing.
    grid->StopHexFlashingOfType(CombatGridClass::FLASH_RANGE);
    EXPECT_EQ(Overlay(*grid, 1, 1), kClear);
    EXPECT_EQ(grid->HexAt(0, 0).flash, CombatGridClass::FLASH_SETUP);
    grid->StopAllFlashingHexes();
    EXPECT_EQ(grid->HexAt(0, 0).flash, 0);
    EXPECT_EQ(Overlay(*grid, 0, 0), kClear);
}

TEST_F(GridTest, CyclesWithoutFramesAndUnknownTypesLeaveTheOverlayAlone) {
    Build(2, 2);
    CombatGridClass::HexFlashClass empty;
    // With no frames there is no length to wrap at, so the index has to stay at 0.
    empty.AdvanceIndex();
    EXPECT_EQ(empty.GetIndex(), 0);
    grid->SetHexToFlash(0, 0, 8);
    grid->SetHexToFlash(1, 0, 12);
    grid->UpdateGrid(0.1f);
    EXPECT_EQ(Overlay(*grid, 0, 0), kClear);
    EXPECT_EQ(Overlay(*grid, 1, 0), kClear);
}

TEST_F(GridTest, OverlayFadesStartFromTheLastColourAndLandOnTheTarget) {
    Build(2, 2);
    HexClass& h = grid->HexAt(0, 0);
    h.ChangeColorTo({200, 100, 50, 255}, 1.0f);
    struct Row {
        float dt;
        Color32 after;
    };
    // The share is elapsed time over duration, applied to the gap still left from the current
    // colour. At 0.75 s red goes from 100 to 100 + 0.75 * (200 - 100) = 175, so the fade is not
    // linear. Fractions are cut off: 127.5 becomes 127.
    const Row rows[] = {
        {0.5f, {100, 50, 25, 127}},   // half way from clear
        {0.25f, {175, 87, 43, 223}},  // three quarters of what is left
        {0.25f, {200, 100, 50, 255}},
    };
    for (const Row& r : rows) {
        grid->UpdateGrid(r.dt);
        EXPECT_EQ(h.GetFlashColor(), r.after);
    }
    EXPECT_FALSE(h.colorchangeon);

    // A duration of zero lands on the target at the next update, even one in which no time passes.
    h.ChangeColorTo({10, 20, 30, 40}, 0.0f);
    grid->UpdateGrid(0.0f);
    EXPECT_EQ(h.GetFlashColor(), Color32(10, 20, 30, 40));

    h.ChangeColorTo({255, 255, 255, 255}, 2.0f);
    grid->SetHexToFlash(0, 0, CombatGridClass::FLASH_TARGET);
    // A flash takes over the overlay, so the running fade is cancelled rather than left to
    // overwrite it.
    EXPECT_FALSE(h.colorchangeon);
}

// The cursor's back half sits between the hex and a unit on it, its front half over the unit
// and under everything of the row in front.
TEST_F(GridTest, TheCursorsHalvesDrawAroundAUnitOnItsHex) {
    Build(4, 4);
    platform::Object& lense = scene.create("HexLense", gridObj);
    lense.add<platform::SpriteRenderer>();
    platform::Object& top = scene.create("LenseTop", &lense);
    top.add<platform::SpriteRenderer>().setSorting("Sprites", 0);
    platform::Object& bottom = scene.create("LenseBottom", &lense);
    bottom.add<platform::SpriteRenderer>().setSorting("Sprites", 0);
    grid->HexLense = &lense;
    grid->LenseTop = &top;
    grid->LenseBottom = &bottom;

    const Coords hex(2, 2);
    const int order = grid->GetDrawOrderForHex(hex);
    auto unitOn = [&](Coords c) -> platform::SpriteRenderer& {
        platform::Object& unit = scene.create("Unit", gridObj);
        auto& r = unit.add<platform::SpriteRenderer>();
        // A unit sits 35 above the order of its hex. The next row begins at 40, so a unit never
        // reaches the order of the row in front.
        r.setSorting("Sprites", grid->GetDrawOrderForHex(c) + 35);
        return r;
    };
    platform::SpriteRenderer& unit = unitOn(hex);
    platform::SpriteRenderer& unitInFront = unitOn({2, 1});
    grid->SetHexLensePos(grid->GetPosForHex(hex));
    grid->SetHexLenseOrder(order);
    auto* back = top.get<platform::SpriteRenderer>();
    auto* front = bottom.get<platform::SpriteRenderer>();
    EXPECT_EQ(grid->GetHexLenseOrder(), order);
    // The four checks form one chain from back to front: hex, back half, unit, front half, unit in
    // the row in front. Sort keys are compared because they decide the drawing, whatever orders
    // they were made from.
    EXPECT_LT(grid->HexAt(2, 2).HexRenderer()->sortKey(), back->sortKey());
    EXPECT_LT(back->sortKey(), unit.sortKey());
    EXPECT_LT(unit.sortKey(), front->sortKey());
    EXPECT_LT(front->sortKey(), unitInFront.sortKey());
    EXPECT_EQ(grid->GetHexLensePos(), grid->GetPosForHex(hex));

    grid->ChangeHexLenseColor({255, 0, 0, 128});
    EXPECT_EQ(lense.get<platform::SpriteRenderer>()->color.toColor32(), Color32(255, 0, 0, 128));
    grid->SetHexLenseVisibility(false);
    EXPECT_FALSE(lense.activeSelf());
}

TEST_F(GridTest, ACountedShakeSwellsFadesAndEndsWhereItStarted) {
    Build(3, 3);
    const Vector2 start = grid->GetPos();
    auto y = [&] { return gridObj->worldPosition().y - start.y; };
    grid->ShakeTheGrid(0.0f, 4, 0.05f, 0.02f, 0.0f);
    const float expected[] = {0.035f, -0.09f, 0.07f, 0.0f};
    for (float e : expected) {
        // A step is due every 0.05 s. The first 0.03 s of a pair falls short of it and the second
        // passes it, so the offset is read after one step per pair.
        grid->UpdateGrid(0.03f);
        EXPECT_TRUE(grid->shakethegrid);
        grid->UpdateGrid(0.03f);
        EXPECT_NEAR(y(), e, 1e-5f);
        // The shake never shows in the reported position, so code that reads it gets the resting
        // place.
        EXPECT_EQ(grid->GetPos(), start);
    }
    EXPECT_FALSE(grid->shakethegrid);
    grid->UpdateGrid(0.1f);
    EXPECT_NEAR(y(), 0.0f, 1e-6f);
}

TEST_F(GridTest, ShakesWithADelayOrOneStepOrNoneAndStoppingOne) {
    Build(3, 3);
    const Vector2 start = grid->GetPos();
    auto at = [&] { return Vector2(gridObj->worldPosition().x, gridObj->worldPosition().y); };

    // Two updates use up the 0.2 s delay, and the third supplies the 0.05 s for the only step.
    // That step is also the last, so it ends at the start position.
    grid->ShakeTheGrid(0.2f, 1, 0.05f, 0.5f, 0.0f);
    grid->UpdateGrid(0.1f);
    grid->UpdateGrid(0.1f);
    EXPECT_TRUE(grid->shakethegrid);  // still waiting
    grid->UpdateGrid(0.05f);
    EXPECT_FALSE(grid->shakethegrid);
    EXPECT_EQ(at(), start);

    grid->ShakeTheGrid(0.0f, 6, 0.05f, 0.5f, 0.0f);
    grid->UpdateGrid(0.05f);
    EXPECT_NE(at(), start);
    grid->StopShakingGrid();
    EXPECT_EQ(at(), start);

    // No steps: no shake, and one that was running is put back first.
    for (int n : {0, -3}) {
        grid->ShakeTheGrid(0.0f, 6, 0.05f, 0.5f, 0.0f);
        grid->UpdateGrid(0.05f);
        grid->ShakeTheGrid(0.0f, n, 0.05f, 0.5f, 0.0f);
        EXPECT_FALSE(grid->shakethegrid);
        EXPECT_EQ(at(), start);
        // Long enough for five steps of the earlier shake, so a leftover of it would show.
        for (int i = 0; i < 5; ++i) grid->UpdateGrid(0.05f);
        EXPECT_EQ(at(), start);
    }
}

TEST_F(GridTest, AnEndlessShakeStepsAtItsIntervalAroundItsStartUntilStopped) {
    Build(3, 3);
    const Vector2 start = grid->GetPos();
    auto dy = [&] { return gridObj->worldPosition().y - start.y; };
    // A counted shake that ends with a base offset left over must not shift the endless one.
    grid->ShakeTheGrid(0.0f, 3, 0.01f, 0.4f, 0.0f);
    for (int i = 0; i < 3; ++i) grid->UpdateGrid(0.01f);
    ASSERT_FALSE(grid->shakethegrid);
    // Makes sure the leftover is really there; with an offset of zero the checks below would prove
    // nothing.
    ASSERT_NE(grid->shakeoffset, 0.0f);

    struct Row {
        float interval, step;
    };
    // Step is the time a step really takes: an interval of 0 runs at 0.02 s, while 0.1 is used as
    // given.
    for (Row r : {Row{0.0f, 0.02f}, Row{0.1f, 0.1f}}) {
        SCOPED_TRACE(r.interval);
        grid->StartShakingGrid(r.interval, 0.005f, 0.0f);
        grid->UpdateGrid(r.step * 0.5f);
        EXPECT_NEAR(dy(), 0.0f, 1e-6f);  // not yet a step
        // Half a step has passed already, so the first update in the loop completes a step and the
        // second goes half-way into the next. That keeps each reading on a step, alternating
        // evenly around the start.
        for (float e : {0.05f, -0.05f, 0.05f, -0.05f}) {
            grid->UpdateGrid(r.step * 0.5f);
            EXPECT_NEAR(dy(), e, 1e-5f);
            grid->UpdateGrid(r.step * 0.5f);
        }
        EXPECT_TRUE(grid->shakethegrid);
        EXPECT_EQ(grid->GetPos(), start);
        grid->StopShakingGrid();
        EXPECT_NEAR(dy(), 0.0f, 1e-6f);
        EXPECT_FALSE(grid->continiousshake);
    }
}
