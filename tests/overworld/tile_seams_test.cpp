// The ground of the overworld at every camera position: a map of grass seen through a sweep of
// fractional camera offsets shows grass on every pixel, in the game's own frame and with the
// tile layer drawn as triangles, as a GPU draws it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "MapFiles.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapWindow.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Mesh.h"
#include "platform/Renderer.h"
#include "shell/HeadlessGame.h"

namespace {

namespace mf = mapfiles;

// Pixels near black in the upper part of the screen, where only ground shows.
int Gaps(const platform::HeadlessBackend& b) {
    int n = 0;
    for (int y = 20; y < 420; ++y)
        for (int x = 0; x < 540; ++x) {
            const platform::Color32 c = b.pixel(x, y);
            n += c.r < 8 && c.g < 8 && c.b < 8 ? 1 : 0;
        }
    return n;
}

TEST(TileSeams, GrassMeetsGrassAtEveryFractionalCameraOffset) {
    mf::Root root{"seams"};
    HeadlessGame game;
    game.Frames(1);
    platform::Assets::setRoot(root.dir.string());
    root.Write("MountainTown", "MountainTown", {mf::Filled("Tile_Layer", 40, 40, mf::GRASS)});
    root.Write("Lake", "Lake", {mf::Filled("Tile_Layer", 16, 16, mf::GRASS)});
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.NewGame("Wes", "Cowboy", false);
    game.Frames(40);
    ASSERT_TRUE(map.SaveData->Maps[1].loaded());
    PartyClass& player = *map.SaveData->PlayerParty;
    player.Ptr_MapGFX->GetObj().setActive(false);
    auto* tiles = map.Map_Window->TileLayer.TileMesh.get()->get<platform::MeshRenderer>();
    ASSERT_NE(tiles, nullptr);

    platform::RenderContext triangles;
    triangles.renderer = game.backend.renderer();
    triangles.software = false;
    int worst = 0, worstStep = -1;
    // Steps of a little under half a pixel along x and two thirds of that along y.
    for (int step = 0; step <= 160; ++step) {
        const double f = step / 160.0;
        player.mappos = DVec2(20.0 + f, 20.0 + f * 0.67);
        game.Frames(1);
        const int inFrame = Gaps(game.backend);
        triangles.view = platform::Camera::main().view();
        SDL_SetRenderDrawColor(triangles.renderer, 0, 0, 0, 255);
        SDL_RenderClear(triangles.renderer);
        platform::Renderer::drawAlone(*tiles, triangles);
        SDL_RenderFlush(triangles.renderer);
        const int asTriangles = Gaps(game.backend);
        EXPECT_EQ(inFrame, 0) << "frame at " << step << "/160 of a tile";
        if (asTriangles > worst) {
            worst = asTriangles;
            worstStep = step;
        }
        if (step == 80) {
            EXPECT_TRUE(game.Save("tile_seams_as_triangles.png"));
        }
    }
    EXPECT_EQ(worst, 0) << "as triangles, worst at " << worstStep << "/160 of a tile";
}

}  // namespace
