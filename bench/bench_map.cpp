// One overworld frame on a 40 x 40 map with every layer used and ten parties: the map update
// alone (queue, camera, six meshes, parties) and the whole frame drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/FrameDriver.h"
#include "platform/HeadlessBackend.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"
#include "shell/GameEngine.h"
#include "shell/MenuClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/ControlPadClass.h"

namespace {

struct MapGame {
    platform::HeadlessBackend backend{540, 960, 1.0f / 60.0f};
    platform::Scene scene;
    // Built from the backend and the scene, so it has to stay declared after both: members are
    // constructed in the order of their declaration.
    platform::FrameDriver driver;
    MapEngine* engine = nullptr;

    // The comma expression runs Prepare and then yields the backend, so the asset root, the quiet
    // log and the sound recording are in place before the driver is constructed and before the
    // body builds the scene.
    MapGame() : driver((Prepare(), backend), scene) {
        platform::Scene::setCurrent(&scene);
        BuildGameScene(scene);
        driver.runFrame();  // start-up
        engine = GameEngine::Ptr_MapEngine;
        SaveDataClass& save = *engine->SaveData;
        // The player's party must have at least one member after this call, because the ten
        // parties below take their unit from members[0].
        save.Init("Wes", SaveDataClass::Difficulty::easy, GameEngine::Ptr_UnitTemplates->FindClass("Cowboy"), false);
        engine->TileLUT->Load("Maps/MountainTown/", "MountainTownTileset");
        constexpr int N = 40;
        MapClass& map = save.Maps[1];
        // Each layer gets its size here, before the loops below write tiles into it.
        for (MapLayerClass* l : {&map.tilelayer, &map.waterlayer, &map.objectlayer, &map.frontlayer, &map.f_scrolllayer,
                                 &map.b_scrolllayer})
            l->Create(N, N);
        for (int x = 0; x < N; ++x)
            for (int y = 0; y < N; ++y) {
                // The ground cycles through tiles 1 to 3 in diagonal stripes. The objects fall on
                // one cell in 11 of a column and the front tiles on about one in 13, water covers
                // columns 26 to 39, and the front scroll layer has rows 0, 9, 18, 27 and 36.
                map.tilelayer.SetTileAt(static_cast<std::int16_t>(1 + (x + y) % 3), x, y, false);
                if ((x * 7 + y) % 11 == 0) map.objectlayer.SetTileAt(49, x, y, false);
                if ((x + y * 3) % 13 == 0) map.frontlayer.SetTileAt(34, x, y, false);
                if (x > 25) map.waterlayer.SetTileAt(61, x, y, false);
                if (y % 9 == 0) map.f_scrolllayer.SetTileAt(72, x, y, false);
                map.b_scrolllayer.SetTileAt(1, x, y, false);
            }
        map.f_scrolllayer.moveovertimeX = 0.5;
        // No map file is read here, so the size, the fog and the loaded mark are set by hand,
        // ahead of the grids that are initialised from this map.
        map.mapwidth = map.mapheight = N;
        map.foglayer = MapClass::FogGrid(N, N, 1);
        map.loaded(true);
        for (int i = 0; i < 10; ++i) {
            auto p = std::make_shared<PartyClass>();
            p->who = PartyClass::PartyType::npc;
            // Integer division puts the parties in two rows of five: party 2 stands at 17.5, 15.5
            // and party 7 at 17.5, 18.5. All lie close to the player's 20.5, 20.5, and all share
            // the player's first unit instead of owning copies.
            p->mappos = DVec2(15.5 + i % 5, 15.5 + i / 5 * 3);
            p->members.push_back(save.PlayerParty->members[0]);
            map.AddPartyToMap(p);
        }
        save.currentmap = 1;
        save.PlayerParty->mappos = DVec2(20.5, 20.5);
        // Both grids take the finished map, so this comes after the tiles and the parties have
        // been put in.
        engine->PartyCollisionGrid->InitGrid(map);
        engine->MapInfoGrid->InitGrid(map);
        save.PlayerParty->InitGFX(save.PlayerParty->GetLeaderGraphic());
        map.AddGFXForUnitGroups();
        GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
        // One frame with the map window open runs here, outside the timed loops.
        driver.runFrame();
    }
    // The body runs while the members are still alive, so the global pointers are reset before the
    // scene and the driver go. The unit graphics pointer is a static of MapEngine and is reset on
    // its own.
    ~MapGame() {
        GameEngine::ClearRegistry();
        MapEngine::Ptr_MapUnitGFXEngine = nullptr;
        scene.clear();
        platform::Scene::setCurrent(nullptr);
        platform::Assets::setRoot("");
    }
    // Static because it runs while the driver is not yet constructed; it touches only process-wide
    // settings.
    static void Prepare() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        platform::Audio::shared().setRecording(true);
    }
    // Walks back and forth so the view scrolls every frame.
    void Walk(int frame) {
        // The direction flips every 60 frames: 0 to 59 give 0.5, 60 to 119 give -0.5, and 120
        // starts over.
        engine->ControlPad_script->Direction = {(frame / 60) % 2 ? -0.5f : 0.5f, 0.0f};
    }
};

void BM_MapUpdate(benchmark::State& state) {
    MapGame g;
    int frame = 0;
    for (auto _ : state) {
        g.Walk(frame++);
        // Called directly, past the scene step and the driver, so nothing else in the scene is
        // updated or drawn within this figure.
        g.engine->UpdateMapEngine(1.0f / 60.0f);
    }
    state.SetLabel("40x40 map, six layers, ten parties");
}
BENCHMARK(BM_MapUpdate)->Unit(benchmark::kMicrosecond);

void BM_MapFrameDrawn(benchmark::State& state) {
    MapGame g;
    int frame = 0;
    for (auto _ : state) {
        g.Walk(frame++);
        g.driver.runFrame();
    }
    state.SetLabel("540x960 software renderer");
}
BENCHMARK(BM_MapFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
