#pragma once
// The battlefield: a Width x Height grid of hexes on the grid object, built once and reused for
// every battle. Columns run from the left, rows from the bottom; odd columns stand half a hex
// higher. Besides the layout it answers reach, lines and distances (HexReach.cpp), flashes, the
// hex cursor and shaking (GridHighlights.cpp, GridShake.cpp) and lays the terrain
// (GridTerrain.cpp).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/CombatTerrainClass.h"
#include "battlefield/HexClass.h"
#include "model/ByteColor.h"
#include "model/Coords.h"
#include "model/PartyAlignment.h"
#include "platform/Object.h"
#include "platform/Rect.h"
#include "platform/Vec.h"

namespace platform {
class Camera;
class Sprite;
}
class SaveDataClass;

class CombatGridClass : public platform::Behaviour {
public:
    static constexpr int FLASH_SETUP = 1;
    static constexpr int FLASH_ENEMYTURN = 2;
    static constexpr int FLASH_ALLYTURN = 3;
    static constexpr int FLASH_TARGET = 4;
    static constexpr int FLASH_INFO = 5;
    static constexpr int FLASH_RANGE = 6;
    static constexpr int FLASH_AREA = 7;

    // The one world position of the battlefield; only scripted moves and shakes leave it.
    static constexpr platform::Vector2 FIXED_GRID_POSITION{-6.02f, -5.37f};

    // One colour cycle of a flash type.
    class HexFlashClass {
    public:
        std::vector<ByteColor> frames;
        void AdvanceIndex() {
            // A cycle without frames stays on 0 rather than taking a modulo by zero.
            if (frames.empty()) return;
            index = (index + 1) % static_cast<int>(frames.size());
        }
        void Reset() { index = 0; }
        int GetIndex() const { return index; }

    private:
        int index = 0;
    };

    int lenseorder = 0;
    platform::Object* HexLense = nullptr;
    platform::Object* LenseTop = nullptr;
    platform::Object* LenseBottom = nullptr;
    int Width = 13;
    int Height = 12;
    std::vector<std::shared_ptr<platform::Sprite>> HexGFX;
    std::vector<std::shared_ptr<platform::Sprite>> ObjectGFX;
    float PixelsPerUnit = 20.0f;
    platform::Rect hexsize;
    float Timer_Flash = 0.0f;
    std::unique_ptr<CombatTerrainClass> CombatTerrain;
    std::array<HexFlashClass, 10> HexFlashColors;
    // Indexed [y][x].
    std::vector<std::vector<HexClass>> Hexes;
    platform::Object* Ptr_GridObj = nullptr;
    platform::Vector2 GridPosition{0.0f, 0.0f};
    bool initialized = false;
    float ystagger = 0.5f;
    float xadd = 0.714f;
    float yadd = 1.0f;

    bool shakethegrid = false;
    bool continiousshake = false;
    float shakegridtimer = 0.0f;
    float shakegriddelay = 0.0f;
    float shakegridinterval = 0.0f;
    int shakecounter = 0;
    int shakes = 0;
    float shakeoffset = 0.0f;
    float shakeoffsetadd = 0.0f;
    float shakeoffsetrandom = 0.0f;
    platform::Vector2 shakeposition{0.0f, 0.0f};

private:
    // Per pair of hexes, -1 until walked.
    mutable std::vector<std::int16_t> keptsteps;
    // Fills that neither units nor obstacles stop, by centre x and y, range and whether the
    // centre is left out, for a grid of keptareascells hexes.
    std::map<std::array<int, 4>, std::vector<Coords>> keptareas;
    int keptareascells = 0;

public:

    // Building and layout.
    void Init(const platform::Object& Ptr_Hex, platform::Object& Ptr_GObj);
    bool IsValidHex(int x, int y) const { return x >= 0 && x <= Width - 1 && y >= 0 && y <= Height - 1; }
    HexClass& HexAt(int x, int y) { return Hexes[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    const HexClass& HexAt(int x, int y) const { return Hexes[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; }
    bool CheckForObjectBlock(int x, int y) const;
    bool CanPutUnitOnHex(int x, int y) const { return IsValidHex(x, y) && !CheckForObjectBlock(x, y); }
    platform::Vector2 GetPosForHex(Coords hex) const;
    int GetDrawOrderForHex(Coords hex) const { return HexAt(hex.x, hex.y).draworder; }
    platform::Vector2 GetUnitHexOffset() const { return {0.0f, hexsize.h * 0.5f}; }
    float GetAngleBetween2Hexes(Coords h1, Coords h2) const;
    Coords GetAdjHexForAngle(Coords h, float angle) const;
    static int GetAdjIndexForAngle(float angle);
    platform::Vector2 ConvertToGridPos(platform::Vector2 pos) const;
    // The camera touches are read through: the game's camera helper's, else the main one.
    static const platform::Camera& TouchCamera();
    Coords GetHexForScreenPos(platform::Vector2 pos, float maxradius) const;

    // Placing the grid object.
    platform::Vector2 GetPos() const { return GridPosition; }
    void SetPos(platform::Vector2 pos);
    void CenterPosOnLoc(platform::Vector2 pos) { SetPos(pos); }
    void DragGrid(platform::Vector2 coords) { SetPos(coords); }
    void ResetGridStuff() { SetPos({0.0f, 0.0f}); }
    platform::Vector2 TranslateHexToGridPos(platform::Vector2 /*pos*/) const { return FIXED_GRID_POSITION; }
    void SetPosNoClip(platform::Vector2 pos);
    void MoveGridTo(platform::Vector2 pos) { SetPosNoClip(pos); }
    void Debug_PrintArea(const std::string& name, const std::vector<Coords>& area) const;

    // Reach, rings, lines and distances.
    std::vector<Coords> FindHexesForRange(int centerx, int centery, int range, bool terraincost, bool objectblock,
                                          PartyAlignment alignment, bool allyblock, bool enemyblock,
                                          bool ignorecenterhex);
    // A fill that neither units nor obstacles stop depends on the layout alone: each one is
    // worked out once per grid. Off only to check the kept fills against new ones.
    bool KeepAreas = true;
    bool SpreadMovement(bool terraincost, bool objectblock, PartyAlignment alignment, bool allyblock, bool enemyblock,
                        std::vector<Coords>& hexes, int ring);
    void PlantMovement(int x, int y, int m, bool terraincost);
    void ClearMovementCalcs();
    float FindDistanceBetween2Hexes(Coords s, Coords e) const;
    std::vector<Coords> GetHexLine(Coords start, Coords end) const;
    // The steps of the hex line from a to b (0 for one hex). A line depends only on the layout, so
    // lines between hexes on the grid are walked once and kept (HexSteps.cpp).
    int StepsBetween(Coords a, Coords b) const;
    // Off only to check the kept steps against walked lines.
    bool KeepSteps = true;
    std::vector<Coords> ContinueHexLine(const std::vector<Coords>& line, int totalhexes) const;
    static std::vector<platform::Vector2> GetVectorLine(platform::Vector2 start, platform::Vector2 end, float increment);
    static Coords GetClosestHexInList(Coords hex, const std::vector<Coords>& hexlist);
    static void Swap(std::vector<Coords>& list, int i, int j);

    // Flashes and fades.
    void UpdateGrid(float time);
    void SetHexToFlash(int x, int y, int flash);
    void StopHexFlashing(int x, int y);
    void StopHexFlashingOfType(int flash);
    void StopAllFlashingHexes();
    void HighlightHexes(const std::vector<Coords>& hxs, int flashtype);
    void FlashPlayerArea(const std::vector<Coords>& PlayerHexes) { HighlightHexes(PlayerHexes, FLASH_SETUP); }

    // The hex cursor.
    void SetHexLensePos(platform::Vector2 pos);
    platform::Vector2 GetHexLensePos() const;
    void SetHexLenseVisibility(bool visibility);
    void SetHexLenseOrder(int o);
    int GetHexLenseOrder() const { return lenseorder; }
    void ChangeHexLenseColor(platform::Color32 color);

    // Shaking.
    void ShakeTheGrid(float delay, int numberofshakes, float interval, float amount, float add);
    void StartShakingGrid(float interval, float amount, float add);
    void StopShakingGrid();

    // Terrain: a new random battlefield for the game state's current map.
    void SetBattleTerrain(const SaveDataClass& Ptr_SaveData);
    void SetBattleTerrainForMap(int currentmap);
    int CountUnobstructedTiles(const std::vector<Coords>& area) const;
    void ClearRoomForUnits(int unitnum, const std::vector<Coords>& area);
    void LoadStartArea(std::vector<Coords>& ptr_area) const;
    void ClearObjectsInArea(const std::vector<Coords>& area);

private:
    static std::vector<std::shared_ptr<platform::Sprite>> LoadGraphicFrames(const std::string& path);
    static platform::Vector2 ClipOutOfBounds(platform::Vector2 /*pos*/) { return FIXED_GRID_POSITION; }
    void InitFlashColors();
    void ShakeStep(float time);
    void PlaceGridObject(platform::Vector2 pos);
    platform::Vector2 GridObjectPosition() const;
    void RepairPockets();
};
