#pragma once
// One overworld map's state, kept per map number in the saved game state: its tile layers, its
// info objects (exits, shops, chests, signs, spawn points), the explored mask, the town-gate data
// and the parties standing on it besides the player's. Read from the map file once per game.
//
// The operations that reach the overworld engine (tileset, collision grid, sprites, the reader)
// are defined in src/overworld/; this header needs only the platform and the model.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Coords.h"
#include "model/DVec2.h"
#include "model/ItemSlotClass.h"
#include "model/MapLayerClass.h"
#include "platform/nrbf/Binding.h"
#include "platform/nrbf/Grid.h"

class PartyClass;
class ShopsClass;
class TileLUTCLass;
namespace platform {
class JsonValue;
}

class MapClass {
public:
    static constexpr int MAX_MAPS = 200;
    static constexpr int MAX_TILE_ANIM_FRAMES = 10;
    // What a map file may make the reader allocate, far above the game's maps: the cells of one
    // layer (2 MB of tiles, as much again with the fog) and the objects of one object layer.
    static constexpr int MAX_LAYER_CELLS = 1 << 20;
    static constexpr int MAX_LAYER_OBJECTS = 4096;
    // The farthest a party or an exit's arrival may stand from the map's corner, in tiles; any
    // farther can only be damage, and would not make a cell.
    static constexpr double MAX_POSITION = 1.0e6;
    static bool PositionInRange(double v) { return v >= -MAX_POSITION && v <= MAX_POSITION; }
    // Numbers info entries may name.
    static constexpr int MAX_SHOP_INDEX = 99;
    static constexpr int MAX_SPAWN_INDEX = 99;

    // One object of the map file's info layer.
    class InfoLayerClass {
    public:
        enum class InfoType : std::uint8_t {
            none = 0,
            newmap = 1,
            shop = 3,
            chest = 4,
            sign = 5,
            door = 6,
            warpbase = 7,
            warpreturn = 8,
            portal = 9,
            trigger = 10,
            spawnenemy = 11,
            spawnnpc = 12,
        };

        InfoType type = InfoType::none;
        // Target map of an exit, shop number, sign dialog or spawn point, by type.
        std::int16_t index = 0;
        std::int16_t mapevent = 0;
        std::int16_t locked = 0;  // lock level, 0 open
        float mapx = 0.0f;        // arrival of an exit, in map-file rows
        float mapy = 0.0f;
        // The covered rectangle: bottom-left cell and size; a size of 0 covers nothing.
        std::int16_t tile_locx = 0;
        std::int16_t tile_locy = 0;
        std::int16_t tile_width = 0;
        std::int16_t tile_height = 0;
        std::shared_ptr<ItemSlotClass> Treasure = std::make_shared<ItemSlotClass>();

        static constexpr const char* nrbfName = "MapClass+InfoLayerClass";
        friend constexpr const char* nrbfEnumName(InfoType) { return "MapClass+InfoLayerClass+InfoType"; }
        template <class V>
        void nrbfMembers(V& v) {
            v("type", type);
            v("index", index);
            v("mapevent", mapevent);
            v("locked", locked);
            v("mapx", mapx);
            v("mapy", mapy);
            v("tile_locx", tile_locx);
            v("tile_locy", tile_locy);
            v("tile_width", tile_width);
            v("tile_height", tile_height);
            v("Treasure", Treasure);
        }
    };
    using InfoType = InfoLayerClass::InfoType;

    // The outcome of a movement test: the cells that stopped it and where the mover ends.
    class MoveCheck {
    public:
        std::vector<Coords> blockedAt;
        DVec2 correctedpos{0.0, 0.0};
    };

    using FogGrid = platform::nrbf::Grid<std::uint8_t>;

    bool visited = false;
    bool is_town = false;
    std::string town_name = "BLANK";
    std::int32_t town_x = 0;  // the town gate's arrival cell, in map-file rows
    std::int32_t town_y = 0;
    std::int32_t mapwidth = 0;
    std::int32_t mapheight = 0;
    std::optional<Coords> playerstartpos;
    std::int32_t gfxwidth = 0;
    std::int32_t gfxheight = 0;
    // File order; an entry's index is its number in the info grid.
    std::vector<std::shared_ptr<InfoLayerClass>> infolayer;
    MapLayerClass tilelayer;
    MapLayerClass waterlayer;
    MapLayerClass objectlayer;
    MapLayerClass frontlayer;
    MapLayerClass f_scrolllayer;
    MapLayerClass b_scrolllayer;
    // Explored cells, [x, y]: 1 explored. Made with the map's first read.
    std::optional<FogGrid> foglayer;

    bool loaded() const { return loaded_; }
    void loaded(bool l) { loaded_ = l; }

    // Party bookkeeping.
    std::vector<std::shared_ptr<PartyClass>>& GetUnitGroups() { return UnitGroups; }
    const std::vector<std::shared_ptr<PartyClass>>& GetUnitGroups() const { return UnitGroups; }
    void AddPartyToMap(std::shared_ptr<PartyClass> p);
    void DeletePartyFromMap(const PartyClass* p);
    std::shared_ptr<PartyClass> GetPartyWithIDOf(int ID) const;
    int GetUnusedUniqueID() const;
    int GetRandomPartyWithIDAboveZero() const;
    void CheckForMapForDeadParties();
    void ClearAllPartyGFXPointers();
    void AddGFXForUnitGroups();
    void AddUnitGroupsToCollisionGrid();
    void UpdateMapGroupsAI(float time);
    void UpdateMapGroupsGFX(float time);
    // The drift tick of the two scroll layers.
    void UpdateMap(float time);

    // Info objects.
    InfoLayerClass GetRandomInfoOfType(InfoType t) const;
    int GetTavernOnMap(const ShopsClass& Ptr_ShopLUT) const;

    // Cells and fog.
    DVec2 FlipYAxis(const DVec2& pos) const { return DVec2(pos.x, mapheight - 1 - pos.y); }
    bool MapPosIsValid(int x, int y) const { return x >= 0 && y >= 0 && x <= mapwidth - 1 && y <= mapheight - 1; }
    int GetTileAt(int x, int y) const;
    int GetObjectAt(int x, int y) const;
    bool CanSeeTile(int x, int y) const;
    void ExploreWholeMap();
    void Explore(int startx, int starty, int width, int height);
    void VisitMap() { visited = true; }
    void TriggerSwitch(int x, int y);

    // Walkability, against the current tileset and collision grid.
    MoveCheck CanMoveToPos(const PartyClass& party, const DVec2& pos, const DVec2& from) const;
    bool CanMoveToTile(const PartyClass& party, const Coords& tile) const;
    bool IsTileBlocked(const PartyClass& party, int x, int y, bool checkforparty) const;

    static int GetMusicForMap(int m);

    // Makes damaged map data harmless and logs a line for each change: indices out of range,
    // tile ids not below tilecount (-1: not known, not checked), rectangles past the map, sizes
    // and fog that disagree with the tile layer, null entries. Returns the number of changes.
    int ValidateMapData(int tilecount);

    // Reading the map file of a number into this state (the first time only; the tileset always),
    // with the overworld engine's tile size and tile table.
    bool LoadFromTMX(int map);
    // The same from the map file's text (nothing: the file was missing).
    bool LoadFromTMX(int map, const std::optional<std::string>& text, int tilesizex, int tilesizey,
                     TileLUTCLass& tiles);
    static std::string MapFolder(int map);
    static std::string MapFileName(int map);
    // One tile layer of the parsed file; false when the file has none of that name. A size it
    // cannot make (negative, or past MAX_LAYER_CELLS) or a number no field can hold throws,
    // failing the read around it.
    bool LoadTileLayer(std::string_view layername, const platform::JsonValue& json, MapLayerClass& Ptr_Tiles,
                       bool debug);

    static constexpr const char* nrbfName = "MapClass";
    template <class V>
    void nrbfMembers(V& v) {
        v(platform::nrbf::backingField("loaded"), loaded_);
        v("visited", visited);
        v("is_town", is_town);
        v("town_name", town_name);
        v("town_x", town_x);
        v("town_y", town_y);
        v("mapwidth", mapwidth);
        v("mapheight", mapheight);
        v("playerstartpos", playerstartpos);
        v("gfxwidth", gfxwidth);
        v("gfxheight", gfxheight);
        v("infolayer", infolayer);
        v("tilelayer", tilelayer);
        v("waterlayer", waterlayer);
        v("objectlayer", objectlayer);
        v("frontlayer", frontlayer);
        v("f_scrolllayer", f_scrolllayer);
        v("b_scrolllayer", b_scrolllayer);
        v("foglayer", foglayer);
        v("UnitGroups", UnitGroups);
        v("Scroll_Timer", Scroll_Timer);
    }

private:
    bool loaded_ = false;
    std::vector<std::shared_ptr<PartyClass>> UnitGroups;
    float Scroll_Timer = 0.0f;
};
