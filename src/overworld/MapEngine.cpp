/*
 * Runs the overworld: it starts games, opens and closes maps, moves the camera and opens the
 * windows reached from the map. SaveData holds the state the methods share, above all currentmap,
 * where 0 means that no map is open. NewGame replaces SaveData and queues the first map as an
 * event; LoadMap closes the old map, reads the new one, rebuilds the grids, adds encounters and
 * then creates the graphics. Init has to connect the scene objects before any of this can show on
 * screen.
 */
#include "overworld/MapEngine.h"

#include <string>

#include "battlefield/MapUnitGFXEngine.h"
#include "battlefield/UnitGFXClass.h"
#include "model/QuestClass.h"
#include "model/SaveDataClass.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/MapSpawnTable.h"
#include "overworld/MapWindow.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/PathfindClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "shell/GameEngine.h"
#include "shell/MainMenuWindow.h"
#include "shell/MenuClass.h"
#include "shell/MusicClass.h"
#include "shell/SoundClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/BackpackWindow.h"
#include "windows/ControlPadClass.h"
#include "windows/PartyWindow.h"
#include "windows/SettingsWindow.h"

namespace {

constexpr int SOUND_CLICK = 12;
const DVec2 FIRST_MAP_START(12.0, 17.0);

// The map window covers 9 x 15 cells of 2 x 2 units; at this position the camera point falls on
// its parent's origin.
constexpr int VIEW_W = 9;
constexpr int VIEW_H = 15;
constexpr float VIEW_SCALE = 2.0f;
const platform::Vector2 VIEW_POS(-8.0f, -14.0f);

}  // namespace

// SaveData is created here too, so CloseCurrentMap can read currentmap even before a game has been
// started.
MapEngine::MapEngine()
    : TileLUT(std::make_shared<TileLUTCLass>()),
      Pathfinding(std::make_shared<PathfindClass>()),
      PartyCollisionGrid(std::make_shared<PartyCollisionGridClass>()),
      MapInfoGrid(std::make_shared<MapInfoGridClass>()),
      SaveData(std::make_shared<SaveDataClass>()) {}

MapEngine::~MapEngine() = default;

// Each scene object is optional: where one or its component is missing, the setup that needs it is
// skipped.
void MapEngine::Init() {
    if (Obj_Map_Window) Map_Window = Obj_Map_Window->get<MapWindow>();
    if (Obj_UnitGFXEngine) Ptr_MapUnitGFXEngine = Obj_UnitGFXEngine->get<MapUnitGFXEngine>();
    if (Obj_Controller) ControlPad_script = Obj_Controller->get<ControlPadClass>();
    EventEngine.Init();
    if (Map_Window) {
        Map_Window->Create(VIEW_W, VIEW_H, VIEW_SCALE, VIEW_SCALE);
        Map_Window->SetPos(VIEW_POS);
    }
    if (Ptr_MapUnitGFXEngine) Ptr_MapUnitGFXEngine->Init();
    if (ControlPad_script) ControlPad_script->Init(static_cast<float>(tilesizex), static_cast<float>(tilesizey));
    platform::Log::line("MapEngine Init()");
}

void MapEngine::NewGame(const std::string& name, const std::string& c, bool testmode) {
    // Drops what the previous game still had queued, so that it cannot run on the new save. It
    // must come before LoadMapEvent, or the first map's own event would be lost.
    EventEngine.ClearEvents();
    SaveData = std::make_shared<SaveDataClass>();
    SaveData->Init(name, SaveDataClass::Difficulty::easy, GameEngine::Ptr_UnitTemplates->FindClass(c), testmode);
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
    // The lake's state exists from the start: the bounty job and the town list read it.
    SaveData->Maps[LAKE_MAP].LoadFromTMX(LAKE_MAP);
    EventEngine.LoadMapEvent(FIRST_MAP, true, true, FIRST_MAP_START, false);
}

void MapEngine::LoadMap(int m, bool playmusic, bool visit, DVec2 playerstart) {
    // Closing comes before the number is checked, so a refused number leaves no map open rather
    // than the old one.
    CloseCurrentMap();
    // An exit of a damaged map file may name any number.
    if (m <= 0 || m >= MapClass::MAX_MAPS) {
        platform::Log::warning("LoadMap: no map " + std::to_string(m));
        return;
    }
    platform::Log::line("START loading map " + std::to_string(m));
    // Set before the music starts, because PlayMusicForMap picks the track by currentmap.
    SaveData->currentmap = m;
    MapClass& map = SaveData->Maps[static_cast<std::size_t>(m)];
    map.LoadFromTMX(m);
    // Records a failed load for others to read; the steps below run either way, and
    // CloseCurrentMap clears the flag.
    mapfailedtoload = !map.loaded();
    PartyClass& player = *SaveData->PlayerParty;
    player.SetMapPos(playerstart, true);
    if (playmusic) {
        if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->StopAllPausedTracks();
        PlayMusicForMap(false);
    }
    // The mark is set but not taken back: loading with visit false leaves an earlier visit
    // standing.
    if (visit) map.visited = true;

    // All three are built from the map's contents, so they have to follow LoadFromTMX.
    Pathfinding->InitPathFindingNodes(map);
    PartyCollisionGrid->InitGrid(map);
    MapInfoGrid->InitGrid(map);

    // Random encounters, on every entry, beside the parties still there.
    if (MapSpawnTable* spawns = GameEngine::Ptr_MapSpawnTable) {
        // The loop walks a copy of the list, so adding parties to the map cannot upset the
        // iteration.
        const std::vector<std::shared_ptr<MapClass::InfoLayerClass>> entries = map.infolayer;
        for (const auto& info : entries) {
            if (!info || info->type != MapClass::InfoType::spawnenemy) continue;
            std::shared_ptr<PartyClass> party = spawns->SpawnFromPoint(info->index);
            if (!party) continue;
            party->UniqueID = 0;
            party->who = PartyClass::PartyType::enemy;
            party->alignment = PartyClass::PartyAlignment::enemy;
            // An entry at tile 12, 7 puts the party at 12.5, 7: the half tile is added along x
            // alone.
            party->SetMapPos(DVec2(info->tile_locx + 0.5, info->tile_locy), false);
            platform::Log::line("---enemy spawned at x = " + platform::formatDouble(party->mappos.x) +
                                " y = " + platform::formatDouble(party->mappos.y) + "---");
            map.AddPartyToMap(party);
        }
    }

    player.InitGFX(player.GetLeaderGraphic());
    // Comes after the encounters so that the parties just added get graphics as well, and before
    // the blink, which needs those graphics.
    map.AddGFXForUnitGroups();

    // The targets of an accepted bounty on this map blink.
    for (int k = 1; k < MapClass::MAX_MAPS; ++k) {
        const MapClass& other = SaveData->Maps[static_cast<std::size_t>(k)];
        if (!other.loaded()) continue;
        for (const auto& giver : other.GetUnitGroups()) {
            const QuestClass* quest = giver ? giver->Ptr_Quest.get() : nullptr;
            if (!quest || quest->type != QuestClass::Type::defeatparties || quest->map != m) continue;
            for (const int id : quest->parties) {
                const std::shared_ptr<PartyClass> target = map.GetPartyWithIDOf(id);
                // A target no longer on the map, or one without graphics, is passed over.
                if (UnitGFXClass* gfx = target ? target->Ptr_MapGFX.get() : nullptr) gfx->SetQuestBlink(true);
            }
        }
    }
    platform::Log::line("END loading map " + std::to_string(m));
}

// Can be called repeatedly: with no map open it resets the failure flag and returns. The map's own
// data stays in SaveData; what goes is the unit graphics and the current number.
void MapEngine::CloseCurrentMap() {
    mapfailedtoload = false;
    if (SaveData->currentmap <= 0) return;
    platform::Log::line("Closing map " + std::to_string(SaveData->currentmap));
    if (Ptr_MapUnitGFXEngine) Ptr_MapUnitGFXEngine->ClearAllUnitGFX();
    SaveData->currentmap = 0;
}

void MapEngine::PlayMusicForMap(bool forcestop) {
    if (MusicClass* music = GameEngine::Ptr_GameEngine->Music) music->Play(MapClass::GetMusicForMap(SaveData->currentmap), forcestop);
}

void MapEngine::GoToSquare(int x, int y, bool animate) {
    if (!animate) {
        SetMapPoint(DVec2(x, y));
        return;
    }
    // The camera does not move during this call. The event carries the camera position of this
    // moment as its start and the square as its end.
    MapEventEngineClass::EventClass e;
    e.type = MapEventEngineClass::TYPE_MOVEMAP;
    e.pos.push_back(MapCameraPos);
    e.pos.push_back(DVec2(x, y));
    e.floatvars.push_back(10.0f);
    EventEngine.AddEvent(std::move(e));
}

// Needs an open map, whose size and wrap flags it reads. An axis that does not wrap is taken as
// given, without clamping to the map's edge.
void MapEngine::SetMapPoint(DVec2 p) {
    const MapClass& map = *SaveData->GetCurrentMapPtr();
    if (map.tilelayer.wraparoundx) p.x = MapLayerClass::WrapCoord(p.x, map.mapwidth);
    if (map.tilelayer.wraparoundy) p.y = MapLayerClass::WrapCoord(p.y, map.mapheight);
    MapCameraPos = p;
}

void MapEngine::EndGame() {
    CloseCurrentMap();
    // This is the one difference from QuitToMainMenu: the fade overlay is switched off before the
    // menu loads.
    if (auto* fade = GameEngine::Ptr_GameEngine->GuiFadeInFadeOut) fade->setActive(false);
    GameEngine::Ptr_MenuControl->Window_MainMenu->get<MainMenuWindow>()->Load();
}

void MapEngine::QuitToMainMenu() {
    CloseCurrentMap();
    GameEngine::Ptr_MenuControl->Window_MainMenu->get<MainMenuWindow>()->Load();
}

// Every dismissed unit joins the one list of hireable mercenaries, whatever the tavern.
void MapEngine::FireMerc(const std::shared_ptr<UnitClass>& merc, int /*addtotavern*/) {
    if (!merc) return;
    merc->FullRestore();
    if (merc->Effects) merc->Effects->Reset(true);
    // Added to the hire list before the erase, because merc is a reference: if the caller passed
    // an element of members, it could name another unit afterwards.
    SaveData->Shops.Mercenaries.push_back(merc);
    auto& members = SaveData->PlayerParty->members;
    std::erase(members, merc);
    // Done last, since the dismissed unit may have been the one whose graphic the party showed.
    SaveData->PlayerParty->UpdateLeaderGraphic();
}

namespace {

// The overworld's window buttons work only with the party bar open and no event queued.
bool MapButtonsAllowed(const MapEventEngineClass& events) {
    const MenuClass& menu = *GameEngine::Ptr_MenuControl;
    const PartyWindow* bar = menu.Window_Party ? menu.Window_Party->get<PartyWindow>() : nullptr;
    // A missing party window counts as closed, so the buttons stay dead until it exists and is
    // open.
    return bar && bar->is_Open && events.CountEvents() == 0;
}

}  // namespace

void MapEngine::OpenBackPack() {
    // Tested before the click sound, so a refused press is silent.
    if (!MapButtonsAllowed(EventEngine)) return;
    GameEngine::Ptr_GameEngine->Sound->Play(SOUND_CLICK);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    menu.OpenWindow(MenuClass::MenuType::WINDOW_BACKPACK, true);
    if (auto* backpack = menu.Window_Backpack->get<BackpackWindow>()) {
        backpack->SetPos(platform::Vector2(0.0f, 0.0f));
        // The callback at the end leads back to the map window. It captures this, so the engine
        // must outlive the backpack's use of it.
        backpack->Load(ItemClass::Slots::None, true, "BACKPACK", false, true, true, false, true, false, false, nullptr,
                       nullptr, [this] { CloseBackPack(); });
    }
}

void MapEngine::OpenSettingsWindow() {
    if (!MapButtonsAllowed(EventEngine)) return;
    GameEngine::Ptr_GameEngine->Sound->Play(SOUND_CLICK);
    MenuClass& menu = *GameEngine::Ptr_MenuControl;
    menu.OpenWindow(MenuClass::MenuType::WINDOW_SETTINGS, true);
    if (auto* settings = menu.Window_Settings->get<SettingsWindow>()) {
        // Closing runs through CloseSettingsWindow, with the same lifetime rule as the backpack's
        // callback.
        settings->Load([this] { CloseSettingsWindow(); }, true, true, true, true);
    }
}

// Closing means opening the map window again; nothing is done to the backpack window directly.
void MapEngine::CloseBackPack() { GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true); }

void MapEngine::CloseSettingsWindow() {
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}
