#pragma once
// The four game maps read by the game's reader from the build's asset folder, with their
// generated tilesets and the tables that fill their parties.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../../tools/assetgen/TileRoles.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/ContentTables.h"
#include "overworld/MapEngine.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

struct GameMaps {
    static constexpr int kMaps[] = {1, 2, 3, 4};

    GameMaps() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_TEST_ASSET_DIR);
        engine->tilesizex = assetgen::kMapTileSize;
        engine->tilesizey = assetgen::kMapTileSize;
        GameEngine::Ptr_MapEngine = engine.get();
        engine->SaveData->Shops.Init();
        for (const int m : kMaps) Open(m);
    }
    ~GameMaps() {
        GameEngine::Ptr_MapEngine = nullptr;
        platform::Assets::setRoot("");
    }
    GameMaps(const GameMaps&) = delete;
    GameMaps& operator=(const GameMaps&) = delete;

    MapClass& Map(int n) { return engine->SaveData->Maps[static_cast<std::size_t>(n)]; }
    const TileLUTCLass& Tiles() const { return *engine->TileLUT; }

    // Makes map n the open one, read on its first opening, with its grids.
    MapClass& Open(int n) {
        engine->SaveData->currentmap = n;
        MapClass& m = Map(n);
        m.LoadFromTMX(n);
        engine->PartyCollisionGrid->InitGrid(m);
        engine->MapInfoGrid->InitGrid(m);
        return m;
    }

    // The map file itself, for what the reader does not keep.
    static nlohmann::json File(int n) {
        const std::optional<std::string> text = platform::Assets::readText(MapClass::MapFolder(n) + MapClass::MapFileName(n));
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    ContentTables tables;
    std::shared_ptr<MapEngine> engine = std::make_shared<MapEngine>();
};
