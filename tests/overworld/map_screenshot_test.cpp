// Pictures of the overworld on a small town read from a map file: parties on the ground, in the
// water and under tree crowns and a roof, drifting clouds, and the covers half shut.
#include <gtest/gtest.h>

#include "MapFiles.h"
#include "model/MapClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "platform/Assets.h"
#include "shell/HeadlessGame.h"
#include "windows/ControlPadClass.h"

namespace {

namespace mf = mapfiles;

constexpr int W = 24;
constexpr int H = 30;

void WriteTown(const mf::Root& root) {
    mf::Layer ground = mf::Filled("Tile_Layer", W, H, mf::GRASS);
    mf::Layer water = mf::Filled("Water_Layer", W, H, 0);
    mf::Layer objects = mf::Filled("Object_Layer", W, H, 0);
    mf::Layer front = mf::Filled("Front_Layer", W, H, 0);
    mf::Layer clouds = mf::Filled("FScroll_Layer", W, H, 0);
    for (int y = 0; y < H; ++y) ground.Set(12, y, mf::PATH);
    for (int x = 0; x < W; ++x) ground.Set(x, 14, mf::PATH);
    // A pond right of the path, deep in the middle.
    for (int x = 13; x <= 16; ++x)
        for (int y = 5; y <= 9; ++y) water.Set(x, y, (x == 14 || x == 15) && (y == 7 || y == 8) ? mf::DEEP : mf::SHALLOW);
    objects.Set(13, 10, mf::REEDS);
    // A house: walls below, the roof drawn over whoever walks behind it.
    for (int x = 7; x <= 10; ++x) {
        objects.Set(x, 16, mf::WALL);
        objects.Set(x, 17, mf::WALL);
        front.Set(x, 18, mf::ROOF);
        front.Set(x, 19, mf::ROOF);
    }
    // A tree whose crown stands over the cells above its trunk.
    objects.Set(14, 16, 33);
    front.Set(14, 17, 36);
    front.Set(15, 17, 37);
    front.Set(14, 18, 34);
    front.Set(15, 18, 35);
    objects.Set(10, 11, mf::BARREL);
    for (const int cx : {2, 8, 17}) {
        clouds.Set(cx, 8, 71);
        clouds.Set(cx + 1, 8, mf::CLOUD);
        clouds.Set(cx + 2, 8, 73);
    }
    clouds.properties = {{{"name", "WrapX"}, {"value", true}}, {{"name", "MoveX"}, {"value", 0.5}}};
    root.Write("MountainTown", "MountainTown", {ground, water, objects, front, clouds});
}

class MapPictures : public ::testing::Test {
protected:
    void SetUp() override {
        game.Frames(1);
        platform::Assets::setRoot(root.dir.string());
        WriteTown(root);
        root.Write("Lake", "Lake", {mf::Filled("Tile_Layer", 16, 16, mf::GRASS)});
        MapEngine& map = *GameEngine::Ptr_MapEngine;
        map.NewGame("Wes", "Cowboy", false);
        game.Frames(40);
        MapClass& town = map.SaveData->Maps[1];
        ASSERT_TRUE(town.loaded());
        // Neighbours: one under a tree crown, one wading, one behind the house.
        for (const DVec2 at : {DVec2(15.3, 16.5), DVec2(14.5, 7.5), DVec2(9.5, 17.6)}) {
            auto p = std::make_shared<PartyClass>();
            p->who = PartyClass::PartyType::npc;
            p->mappos = at;
            p->members.push_back(map.SaveData->PlayerParty->members[0]);
            town.AddPartyToMap(p);
            p->InitGFX(p->GetLeaderGraphic());
        }
        game.Frames(2);
    }
    mf::Root root{"pictures"};
    HeadlessGame game;
};

TEST_F(MapPictures, TheTownAroundTheArrivalPoint) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    EXPECT_TRUE(game.Save("map_town_arrival.png"));
    // Into the shallow edge of the pond.
    map.ControlPad_script->Direction = {0.3f, -0.5f};
    game.Frames(30);
    map.ControlPad_script->Direction = {0.0f, 0.0f};
    game.Frames(2);
    EXPECT_TRUE(game.Save("map_town_wading.png"));
}

TEST_F(MapPictures, TheCoversHalfShut) {
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.EventEngine.LoadMapEvent(1, false, false, DVec2(12, 17), true);
    game.backend.setFrameTime(0.125f);
    game.Frames(2);
    EXPECT_TRUE(game.Save("map_covers_half.png"));
}

}  // namespace

namespace {

// The game's own four maps, each entered through an exit that leads there.
TEST(GameMapPictures, EachMapAroundItsArrivalPoint) {
    HeadlessGame game;
    game.Frames(1);
    MapEngine& map = *GameEngine::Ptr_MapEngine;
    map.NewGame("Wes", "Cowboy", false);
    game.Frames(40);
    ASSERT_EQ(map.SaveData->currentmap, 1);
    EXPECT_TRUE(game.Save("map_1_arrival.png"));
    for (const int m : {2, 3, 4}) {
        // An exit to m on any map read so far gives its arrival point.
        DVec2 arrival(-1, -1);
        for (int k = 1; k <= 4 && arrival.x < 0; ++k) {
            for (const auto& info : map.SaveData->Maps[static_cast<std::size_t>(k)].infolayer) {
                if (info->type == MapClass::InfoType::newmap && info->index == m) arrival = DVec2(info->mapx, info->mapy);
            }
        }
        ASSERT_GE(arrival.x, 0.0) << m;
        map.EventEngine.LoadMapEvent(m, true, true, arrival, true);
        game.Frames(60);
        ASSERT_EQ(map.SaveData->currentmap, m);
        EXPECT_TRUE(game.Save("map_" + std::to_string(m) + "_arrival.png"));
    }
}

}  // namespace
