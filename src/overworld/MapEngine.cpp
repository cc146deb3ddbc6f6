#include "overworld/MapEngine.h"

#include <string>

#include "battlefield/MapUnitGFXEngine.h"
#include "model/SaveDataClass.h"
#include "overworld/MapInfoGridClass.h"
#include "overworld/PartyCollisionGridClass.h"
#include "overworld/PathfindClass.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "shell/GameEngine.h"
#include "shell/MainMenuWindow.h"
#include "shell/MenuClass.h"
#include "tables/UnitClassLUTClass.h"
#include "windows/ControlPadClass.h"

MapEngine::MapEngine()
    : TileLUT(std::make_shared<TileLUTCLass>()),
      Pathfinding(std::make_shared<PathfindClass>()),
      PartyCollisionGrid(std::make_shared<PartyCollisionGridClass>()),
      MapInfoGrid(std::make_shared<MapInfoGridClass>()),
      SaveData(std::make_shared<SaveDataClass>()) {}

MapEngine::~MapEngine() = default;

void MapEngine::Init() {
    if (Obj_Controller) ControlPad_script = Obj_Controller->get<ControlPadClass>();
    if (Obj_UnitGFXEngine) Ptr_MapUnitGFXEngine = Obj_UnitGFXEngine->get<MapUnitGFXEngine>();
    if (Ptr_MapUnitGFXEngine) Ptr_MapUnitGFXEngine->Init();
    EventEngine.Init();
    if (ControlPad_script) ControlPad_script->Init(static_cast<float>(tilesizex), static_cast<float>(tilesizey));
    platform::Log::line("MapEngine Init()");
}

// The parts of the overworld frame that need no map yet: the event queue holds the frame while it
// is busy, and the console key shows or hides the console. The input line follows the console
// both ways: otherwise, once shown, the key could never hide it again.
void MapEngine::UpdateMapEngine(float time) {
    if (EventEngine.HandleEvents(time)) return;
    if (platform::Input::shared().keyPressed("tab")) {
        MenuClass& menu = *GameEngine::Ptr_MenuControl;
        menu.Console_Is_Enabled = !menu.Console_Is_Enabled;
        menu.SetConsoleEnabled(menu.Console_Is_Enabled, true);
    }
}

void MapEngine::CloseCurrentMap() {
    if (SaveData->currentmap <= 0) return;
    platform::Log::line("Closing map " + std::to_string(SaveData->currentmap));
    SaveData->currentmap = 0;
}

void MapEngine::EndGame() {
    CloseCurrentMap();
    if (auto* fade = GameEngine::Ptr_GameEngine->GuiFadeInFadeOut) fade->setActive(false);
    GameEngine::Ptr_MenuControl->Window_MainMenu->get<MainMenuWindow>()->Load();
}

void MapEngine::QuitToMainMenu() {
    CloseCurrentMap();
    GameEngine::Ptr_MenuControl->Window_MainMenu->get<MainMenuWindow>()->Load();
}

void MapEngine::GoToSquare(int x, int y, bool animate) {
    if (!animate) {
        MapCameraPos = DVec2(x, y);
        return;
    }
    MapEventEngineClass::EventClass e;
    e.type = MapEventEngineClass::TYPE_MOVEMAP;
    e.pos.push_back(MapCameraPos);
    e.pos.push_back(DVec2(x, y));
    e.floatvars.push_back(10.0f);
    EventEngine.AddEvent(std::move(e));
}

// Reading the first map and placing the party come with the map files.
void MapEngine::NewGame(const std::string& name, const std::string& c, bool testmode) {
    EventEngine.ClearEvents();
    SaveData = std::make_shared<SaveDataClass>();
    SaveData->Init(name, SaveDataClass::Difficulty::easy, GameEngine::Ptr_UnitTemplates->FindClass(c), testmode);
    GameEngine::Ptr_MenuControl->OpenWindow(MenuClass::MenuType::WINDOW_MAP, true);
}
