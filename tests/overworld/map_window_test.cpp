// The tile-layer view: where the meshes stand for a camera point, which tile each quad shows,
// parallax, wrapping and drift, hidden layers and the conversions.
#include <cmath>

#include "OverworldFixture.h"
#include "platform/Mesh.h"

namespace {

// The window is 9 columns by 15 rows of quads, and the camera point sits 4 cells from its left
// edge and 7 from its lower edge. The first cell is therefore the camera point less (4, 7),
// rounded down, which the points chosen below rely on.
class MapView : public Overworld {
protected:
    // The tile a quad of the window shows, read back from its texture coordinates.
    int Shown(const MeshLayerWindow& layer, int i, int j) {
        const auto& uv = layer.mesh_filter->uv;
        // Quads are stored column by column, four vertices each, so with 15 rows quad (1, 0)
        // starts at vertex 60 rather than 4.
        const std::size_t q = static_cast<std::size_t>(i * layer.windowheight + j) * 4;
        const int size = engine().tilesizex;
        const int col = static_cast<int>(std::lround(uv[q].x * layer.tilesheetwidth / size));
        // v runs upward while the sheet's rows count from the top, so the row comes from 1 minus
        // the upper v. On a 64 x 48 sheet of 16 pixel tiles, tile 5 has left u 0.25 and upper v
        // 2/3: column 1, row 1, and 1 * 4 + 1 = 5. Rounding absorbs the float error in 2/3.
        const int row = static_cast<int>(std::lround((1.0 - uv[q + 2].y) * layer.tilesheetheight / size));
        return row * (layer.tilesheetwidth / size) + col;
    }
    platform::Object& MeshObject(const MeshLayerWindow& layer) { return *layer.TileMesh.get(); }
};

TEST_F(MapView, TheCameraPointGivesTheFirstCellAndTheOffset) {
    MapClass& map = Ground(1, 30, 40);
    map.tilelayer.SetTileAt(WALL, 6, 13, false);
    view().UpdateWindow(DVec2(10.25, 20.5), 0.0f, map);
    const MeshLayerWindow& ground = view().TileLayer;
    // 10.25 - 4 = 6.25 gives cell 6 and a rest of 0.25; a tile is 2 units wide, so the mesh shifts
    // left by 0.5. Likewise 20.5 - 7 = 13.5 gives cell 13 and a shift down of 1.
    EXPECT_EQ(ground.BottomLeftTile.x, 6);
    EXPECT_EQ(ground.BottomLeftTile.y, 13);
    EXPECT_DOUBLE_EQ(ground.BottomLeftPos.x, -0.5);
    EXPECT_DOUBLE_EQ(ground.BottomLeftPos.y, -1.0);
    EXPECT_FLOAT_EQ(MeshObject(ground).localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(MeshObject(ground).localPosition().y, -1.0f);
    EXPECT_EQ(Shown(ground, 0, 0), WALL);  // the first quad is cell (6, 13)
    EXPECT_EQ(Shown(ground, 1, 0), GRASS);
    // The camera point falls on the origin of the window's parent, where the sprites stand too.
    const platform::Vector2 camera = view().object().localToWorld({0.0f, 0.0f});
    const double x = view().GetPos().x + (10.25 - ground.BottomLeftTile.x) * 2 + ground.BottomLeftPos.x;
    const double y = view().GetPos().y + (20.5 - ground.BottomLeftTile.y) * 2 + ground.BottomLeftPos.y;
    EXPECT_NEAR(x, 0.0, 1e-9);
    EXPECT_NEAR(y, 0.0, 1e-9);
    EXPECT_FLOAT_EQ(camera.x, -8.0f);
}

TEST_F(MapView, TextureCoordinatesCountTilesRowByRowFromTheTopLeft) {
    Sheet(64, 48);  // 4 tiles a row, 3 rows of 16 pixels
    struct Row {
        int tile;
        float uL, uR, vB, vT;
    };
    const Row rows[] = {
        {0, 0.0f, 0.25f, 2.0f / 3.0f, 1.0f},
        {5, 0.25f, 0.5f, 1.0f / 3.0f, 2.0f / 3.0f},
        {11, 0.75f, 1.0f, 0.0f, 1.0f / 3.0f},
    };
    for (const Row& r : rows) {
        MapClass& map = Ground(1, 20, 20);
        map.tilelayer.SetTileAt(static_cast<std::int16_t>(r.tile), 4, 4, false);
        view().UpdateWindow(DVec2(8.5, 11.5), 0.0f, map);  // cell (4, 4) is the first quad
        const auto& uv = view().TileLayer.mesh_filter->uv;
        // BL, BR, TL, TR as the vertices.
        EXPECT_FLOAT_EQ(uv[0].x, r.uL) << r.tile;
        EXPECT_FLOAT_EQ(uv[0].y, r.vB) << r.tile;
        EXPECT_FLOAT_EQ(uv[1].x, r.uR) << r.tile;
        EXPECT_FLOAT_EQ(uv[1].y, r.vB) << r.tile;
        EXPECT_FLOAT_EQ(uv[2].x, r.uL) << r.tile;
        EXPECT_FLOAT_EQ(uv[2].y, r.vT) << r.tile;
        EXPECT_FLOAT_EQ(uv[3].x, r.uR) << r.tile;
        EXPECT_FLOAT_EQ(uv[3].y, r.vT) << r.tile;
    }
    EXPECT_EQ(view().TileLayer.mesh_filter->uv.size(), 9u * 15u * 4u);
}

TEST_F(MapView, ALayerScrollsAtItsOwnSpeed) {
    MapClass& map = Ground(1, 40, 40);
    map.b_scrolllayer.Create(40, 40);
    map.b_scrolllayer.scrollspeedx = 0.0;
    map.f_scrolllayer.Create(40, 40);
    map.f_scrolllayer.scrollspeedx = 0.5;
    view().UpdateWindow(DVec2(10.0, 20.0), 0.0f, map);
    // The camera's x is multiplied by the layer's speed before the 4 cells are taken off: 10 * 0.5
    // - 4 = 1 and later 20 * 0.5 - 4 = 6. At speed 0 the layer stays at -4 for both camera points.
    EXPECT_EQ(view().BScrollLayer.BottomLeftTile.x, -4);
    EXPECT_EQ(view().FScrollLayer.BottomLeftTile.x, 1);
    view().UpdateWindow(DVec2(20.0, 20.0), 0.0f, map);
    EXPECT_EQ(view().BScrollLayer.BottomLeftTile.x, -4);
    EXPECT_EQ(view().FScrollLayer.BottomLeftTile.x, 6);
    EXPECT_EQ(view().TileLayer.BottomLeftTile.x, 16);
    EXPECT_EQ(view().TileLayer.BottomLeftTile.y, 13);
}

TEST_F(MapView, CellsPastTheEdgeWrapOrShowTheEmptyTile) {
    for (const bool wraps : {true, false}) {
        MapClass& map = Ground(1, 10, 20);
        map.tilelayer.wraparoundx = wraps;
        map.tilelayer.SetTileAt(WALL, 9, 10, false);
        // 2.5 - 4 = -1.5 must round down to -2; cutting off the fraction would give -1 and shift
        // the columns by one. Quad 1 is then column -1, which wraps to 9, where the wall is, or
        // shows tile 0.
        view().UpdateWindow(DVec2(2.5, 10.5), 0.0f, map);  // columns -2 .. 6
        EXPECT_EQ(Shown(view().TileLayer, 1, 7), wraps ? WALL : 0) << wraps;  // cell (-1, 10)
        EXPECT_EQ(Shown(view().TileLayer, 4, 7), GRASS) << wraps;
    }
}

TEST_F(MapView, UnusedLayersAreHiddenAndNoMapKeepsTheLastPicture) {
    MapClass& first = Ground(2, 20, 20);
    first.frontlayer.Create(20, 20);
    view().UpdateWindow(DVec2(5.0, 5.0), 0.0f, first);
    EXPECT_TRUE(MeshObject(view().FrontLayer).activeSelf());
    MapClass& map = Ground(1, 20, 20);
    view().UpdateWindow(DVec2(5.0, 5.0), 0.0f, map);
    EXPECT_TRUE(MeshObject(view().TileLayer).activeSelf());
    EXPECT_TRUE(MeshObject(view().WaterLayer).activeSelf());
    EXPECT_FALSE(MeshObject(view().FrontLayer).activeSelf());

    const auto before = view().TileLayer.mesh_filter->uv;
    MapClass unread;
    view().UpdateWindow(DVec2(9.0, 9.0), 0.0f, unread);
    EXPECT_EQ(view().TileLayer.mesh_filter->uv, before);
    EXPECT_TRUE(MeshObject(view().TileLayer).activeSelf());
}

TEST_F(MapView, AMissingOrNarrowSheetHidesTheMeshes) {
    MapClass& map = Ground(1, 20, 20);
    view().TileMaterial->mainTexture.reset();
    view().UpdateWindow(DVec2(5.0, 5.0), 0.0f, map);
    EXPECT_FALSE(MeshObject(view().TileLayer).activeSelf());
    // A sheet one pixel narrower than a tile holds 0 tiles a row by integer division, so no column
    // could be worked out. The full sheet afterwards shows that the hiding is undone by the next
    // update.
    Sheet(engine().tilesizex - 1, 64);
    view().UpdateWindow(DVec2(5.0, 5.0), 0.0f, map);
    EXPECT_FALSE(MeshObject(view().TileLayer).activeSelf());
    Sheet(64, 64);
    view().UpdateWindow(DVec2(5.0, 5.0), 0.0f, map);
    EXPECT_TRUE(MeshObject(view().TileLayer).activeSelf());
}

TEST_F(MapView, AnAnimatedTileChangesOnEveryMeshThatShowsIt) {
    auto& anim = SetTile(7, Pass::everyone);
    anim.FrameArray = {{7, 0.5f}, {9, 0.5f}};
    MapClass& map = Ground(1, 20, 20);
    map.tilelayer.SetTileAt(7, 4, 4, false);
    map.objectlayer.SetTileAt(7, 5, 4, false);
    view().UpdateWindow(DVec2(8.5, 11.5), 0.0f, map);
    EXPECT_EQ(Shown(view().TileLayer, 0, 0), 7);
    EXPECT_EQ(Shown(view().ObjectLayer, 1, 0), 7);
    // 0.5 seconds uses up the first frame, so the lookup table passes on to tile 9. The cells
    // still hold 7, and the meshes follow when UpdateWindow writes their coordinates again.
    engine().TileLUT->UpdateLUT(0.5f);
    view().UpdateWindow(DVec2(8.5, 11.5), 0.0f, map);
    EXPECT_EQ(Shown(view().TileLayer, 0, 0), 9);
    EXPECT_EQ(Shown(view().ObjectLayer, 1, 0), 9);
}

TEST_F(MapView, ConversionsBetweenMapPointsAndWindowPoints) {
    MapClass& map = Ground(1, 30, 40);
    view().UpdateWindow(DVec2(10.25, 20.5), 0.0f, map);
    // BottomLeftTile (6, 13), BottomLeftPos (-0.5, -1).
    const DVec2 screen = view().GetScreenPosForMapPos(DVec2(12.0, 15.0));
    // The window's corner (-4, -7) and the mesh offset are added to the distance in cells, giving
    // (1.5, -6). The way back takes both off again and adds 0.5 more, so (1, 2) becomes (12,
    // 23.5).
    EXPECT_DOUBLE_EQ(screen.x, -0.5 - 4 + 12.0 - 6);
    EXPECT_DOUBLE_EQ(screen.y, -1.0 - 7 + 15.0 - 13);
    const DVec2 back = view().GetMapPosForScreenPos({1.0f, 2.0f});
    EXPECT_DOUBLE_EQ(back.x, 1.0 + 4 + 0.5 + 6 + 0.5);
    EXPECT_DOUBLE_EQ(back.y, 2.0 + 7 + 0.5 + 13 + 1.0);
}

TEST_F(MapView, DriftRunsOverTheLayerAndBackToZeroBothWays) {
    for (const double step : {1.0, -1.0}) {
        MapClass& map = Ground(1, 20, 20);
        map.b_scrolllayer.Create(20, 20);
        map.b_scrolllayer.moveovertimeX = step;
        // 20 tiles of 16 pixels make 320, so the 320th step returns to zero. The negative
        // direction needs its own pass, since a comparison with the upper end alone would run on
        // past -320.
        for (int i = 0; i < 319; ++i) map.b_scrolllayer.UpdateLayerMovement();
        EXPECT_DOUBLE_EQ(map.b_scrolllayer.moveoffsetX, 319 * step);
        map.b_scrolllayer.UpdateLayerMovement();
        EXPECT_DOUBLE_EQ(map.b_scrolllayer.moveoffsetX, 0.0);
    }
}

TEST_F(MapView, TheDriftTickAccumulatesAndDropsTheSurplus) {
    MapClass& map = Ground(1, 20, 20);
    map.b_scrolllayer.Create(20, 20);
    map.b_scrolllayer.moveovertimeX = 1.0;
    map.f_scrolllayer.Create(20, 20);
    map.f_scrolllayer.moveovertimeY = 2.0;
    map.tilelayer.moveovertimeX = 1.0;  // only the scroll layers drift
    map.UpdateMap(0.03f);
    EXPECT_DOUBLE_EQ(map.b_scrolllayer.moveoffsetX, 0.0);
    map.UpdateMap(0.03f);
    EXPECT_DOUBLE_EQ(map.b_scrolllayer.moveoffsetX, 1.0);
    EXPECT_DOUBLE_EQ(map.f_scrolllayer.moveoffsetY, 2.0);
    // The tick lies above 0.03 and at most at 0.06 seconds. After the 1 second frame the rest is
    // thrown away; if it were carried over, the 0.03 that follows would cause another step.
    map.UpdateMap(1.0f);  // one step however long the frame
    EXPECT_DOUBLE_EQ(map.b_scrolllayer.moveoffsetX, 2.0);
    map.UpdateMap(0.03f);
    EXPECT_DOUBLE_EQ(map.b_scrolllayer.moveoffsetX, 2.0);
    EXPECT_DOUBLE_EQ(map.tilelayer.moveoffsetX, 0.0);
}

TEST_F(MapView, ADriftingLayerIsDrawnAtItsOffset) {
    MapClass& map = Ground(1, 20, 20);
    map.b_scrolllayer.Create(20, 20);
    map.b_scrolllayer.moveoffsetX = 24.0;  // a tile and a half of 16 pixels
    view().UpdateWindow(DVec2(10.0, 10.0), 0.0f, map);
    // 10 - 4 + 24 / 16 = 7.5 gives cell 7, and the remaining half tile is 1 unit to the left.
    EXPECT_EQ(view().BScrollLayer.BottomLeftTile.x, 7);
    EXPECT_DOUBLE_EQ(view().BScrollLayer.BottomLeftPos.x, -1.0);
}

}  // namespace
