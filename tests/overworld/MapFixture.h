#pragma once
// A bare overworld engine on the registry, with the map fixtures as the asset root: enough to
// read maps and ask tile questions without a scene.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapEngine.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"

struct MapWorld {
    MapWorld() {
        platform::Log::setEcho(false);
        platform::Assets::setRoot(HF_FIXTURE_DIR "/maps");
        engine->tilesizex = 32;
        engine->tilesizey = 32;
        GameEngine::Ptr_MapEngine = engine.get();
    }
    ~MapWorld() {
        GameEngine::Ptr_MapEngine = nullptr;
        platform::Assets::setRoot("");
    }
    MapWorld(const MapWorld&) = delete;
    MapWorld& operator=(const MapWorld&) = delete;

    MapClass& Map(int n) { return engine->SaveData->Maps[static_cast<std::size_t>(n)]; }
    TileLUTCLass& Tiles() { return *engine->TileLUT; }
    // The fixture lake, read by the game's reader and made the current map.
    MapClass& Lake() {
        engine->SaveData->currentmap = 4;
        Map(4).LoadFromTMX(4);
        return Map(4);
    }
    // Reads map text as map 4's file would be, with 32-pixel cells.
    bool Read(MapClass& m, const std::string& text) { return m.LoadFromTMX(4, text, 32, 32, Tiles()); }

    std::shared_ptr<MapEngine> engine = std::make_shared<MapEngine>();
};

inline std::string FixtureText(const std::string& relative) {
    std::ifstream in(std::string(HF_FIXTURE_DIR) + "/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A party of one unit, alive or not, with a graphic.
inline std::shared_ptr<PartyClass> PartyOf(int id, bool alive, int graphic = 3) {
    auto p = std::make_shared<PartyClass>();
    p->UniqueID = id;
    auto u = std::make_shared<UnitClass>();
    u->graphic = static_cast<std::int16_t>(graphic);
    if (alive) u->SetFlag(UnitClass::FLAG_IS_ALIVE);
    else u->RemoveFlag(UnitClass::FLAG_IS_ALIVE);
    p->members.push_back(u);
    return p;
}
