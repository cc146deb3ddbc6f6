#include <gtest/gtest.h>

#include <vector>

#include "MapFixture.h"

namespace {

// Tile 5 of the fixture runs frames of 250, 0 and 100 ms.
TEST(TileAnimation, FramesAdvanceByTheirLengthAndDropTheSurplus) {
    MapWorld world;
    world.Lake();
    TileLUTCLass& t = world.Tiles();
    std::vector<int> frames;
    for (int i = 0; i < 6; ++i) {
        t.UpdateLUT(0.1f);
        frames.push_back(t.Tile(5).CurrentFrame);
    }
    // 0.3 s passes the first frame; its 0.05 s surplus is dropped, so the 0 ms frame lasts one call.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 1, 2, 0, 0}));
    EXPECT_EQ(t.Tile(1).CurrentFrame, 0) << "not animated";

    TileLUTCLass fresh;
    fresh.UpdateLUT(1.0f);
    EXPECT_FALSE(fresh.Tiles.has_value());

    // Every map load rebuilds the table: animations restart.
    world.Lake();
    EXPECT_EQ(world.Tiles().Tile(5).CurrentFrame, 0);
}

}  // namespace
