#pragma once
// The overworld engine: one behaviour on GameEngine::Obj_MapEngine, active in the map, dialog and
// party-unit selection modes. It owns the whole game state (SaveData), the overworld event
// queue, the current map's tileset, the map view, the two per-map grids and the camera.
#include <memory>
#include <string>
#include <vector>

#include "model/ByteColor.h"
#include "model/DVec2.h"
#include "model/MapClass.h"
#include "model/PartyClass.h"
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
    // The longest frame a step may take: a longer one would carry the party through a wall.
    static constexpr float MAX_STEP_TIME = 0.1f;
    // Where play starts: map 1 at this cell of the map file's rows.
    static constexpr int FIRST_MAP = 1;
    static constexpr int LAKE_MAP = 4;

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
    // The map just entered could not be read: the player is told so once the screen has opened.
    bool mapfailedtoload = false;
    // The outlaw of the bounty job; not saved, so loading a game keeps it.
    CriminalClass criminal;

    void Init();
    // A new game state for a hero of class c, then map 1 behind a screen that opens.
    void NewGame(const std::string& name, const std::string& c, bool testmode);
    // Enters map m with the party at playerstart, given in map-file rows.
    void LoadMap(int m, bool playmusic, bool visit, DVec2 playerstart);
    void CloseCurrentMap();
    void PlayMusicForMap(bool forcestop);
    void GoToSquare(int x, int y, bool animate);
    void EndGame();
    void QuitToMainMenu();
    void FireMerc(const std::shared_ptr<UnitClass>& merc, int addtotavern);
    void OpenBackPack();
    void OpenSettingsWindow();
    void CloseBackPack();
    void CloseSettingsWindow();
    void TouchMapScreen() {}

    // One overworld frame.
    void UpdateMapEngine(float time);
    void UpdateCamera(float time);
    // The camera point, wrapped on the axes on which the current map's ground wraps.
    void SetMapPoint(DVec2 p);
    // Tries a lock with the party's best lock skill; true when it opened.
    bool MapOpenLock(int wherex, int wherey, MapClass::InfoLayerClass& Ptr_info);

private:
    // The step of step 9 to 11 of the frame, and what the step touched.
    void StepPlayer(float time, MapClass& map);
    void TakeTouches(const PartyClass::MoveInfo& touched, MapClass& map);
    bool TouchInfo(MapClass::InfoLayerClass& info, const PartyClass::MoveInfo& touched, MapClass& map);
    void TouchParties(const PartyClass::MoveInfo& touched);
};
