#pragma once
// The overworld engine: one behaviour on GameEngine::Obj_MapEngine, active in the map, dialog and
// party-unit selection modes. It owns the whole game state (SaveData) and the overworld event
// queue. Map loading, the overworld frame and the new game come with the overworld work; this
// class carries the fields and operations the rest of the game already calls.
#include <memory>
#include <string>
#include <vector>

#include "model/ByteColor.h"
#include "model/DVec2.h"
#include "overworld/CriminalClass.h"
#include "overworld/MapEventEngineClass.h"
#include "platform/Object.h"

class ControlPadClass;
class TileLUTCLass;
class MapInfoGridClass;
class MapWindow;
class MapUnitGFXEngine;
class PartyCollisionGridClass;
class PathfindClass;
class SaveDataClass;
class UnitClass;

class MapEngine : public platform::Behaviour {
public:
    MapEngine();
    ~MapEngine() override;

    std::shared_ptr<TileLUTCLass> TileLUT;
    ControlPadClass* ControlPad_script = nullptr;
    // Set in the scene.
    platform::Object* Obj_MapTileEffect = nullptr;
    platform::Object* Obj_Map_Window = nullptr;
    platform::Object* Obj_Controller = nullptr;
    platform::Object* Obj_UnitGFXEngine = nullptr;
    static inline MapUnitGFXEngine* Ptr_MapUnitGFXEngine = nullptr;
    MapWindow* Map_Window = nullptr;
    std::shared_ptr<PathfindClass> Pathfinding;
    std::shared_ptr<PartyCollisionGridClass> PartyCollisionGrid;
    std::shared_ptr<MapInfoGridClass> MapInfoGrid;
    int tilesizex = 20;
    int tilesizey = 20;
    DVec2 MapCameraPos{0.0, 0.0};
    MapEventEngineClass EventEngine;
    std::shared_ptr<SaveDataClass> SaveData;
    std::vector<ByteColor> LevelUpFlash;
    float dialog_cooldown_Timer = 0.0f;
    // The outlaw of the bounty job; not saved, so loading a game keeps it.
    CriminalClass criminal;

    void Init();
    void UpdateMapEngine(float time);
    void CloseCurrentMap();
    void EndGame();
    void QuitToMainMenu();
    void GoToSquare(int x, int y, bool animate);
    // A new game state for a hero of class c, then the map mode.
    void NewGame(const std::string& name, const std::string& c, bool testmode);
};
