// Reading a map file (JSON in the layout of the tile editor the maps are drawn with) into a
// map's state: tile layers, info objects and the parties standing on the map.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "model/MapClass.h"
#include "model/PartyClass.h"
#include "overworld/MapEngine.h"
#include "overworld/MapJson.h"
#include "overworld/TileLUTCLass.h"
#include "platform/Assets.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "shell/GameEngine.h"

namespace {

using platform::JsonValue;
using platform::Log;
using namespace mapjson;

// Goes through the layers in file order and gives the first whose name matches exactly. No match
// and no "layers" key both give nullopt, which the callers take as a layer that is absent.
std::optional<JsonValue> FindLayer(const JsonValue& root, std::string_view name) {
    if (auto layers = root.member("layers"))
        for (std::size_t i = 0; i < layers->count(); ++i)
            if (auto l = layers->element(i); l && String(l->member("name")) == name) return l;
    return std::nullopt;
}

// The same search as FindLayer, giving the place in the file instead; it serves the log line about
// the unit layer.
int FindLayerIndex(const JsonValue& root, std::string_view name) {
    if (auto layers = root.member("layers"))
        for (std::size_t i = 0; i < layers->count(); ++i)
            if (auto l = layers->element(i); l && String(l->member("name")) == name) return static_cast<int>(i);
    return -1;
}

// A layer without "objects" gives an empty list. Too many objects throw, which ends the whole map
// load in LoadFromTMX's catch.
std::vector<JsonValue> Objects(const JsonValue& layer, std::string_view name) {
    std::vector<JsonValue> objects;
    if (auto o = layer.member("objects")) objects = o->elements();
    if (objects.size() > static_cast<std::size_t>(MapClass::MAX_LAYER_OBJECTS))
        throw ReadError(std::string(name) + " has " + std::to_string(objects.size()) + " objects");
    return objects;
}

// A position in tiles; beyond the map's reach (or not a number) it is damage.
float Position(float v, std::string_view what) {
    if (!MapClass::PositionInRange(v)) throw ReadError(std::string(what) + " is out of range");
    return v;
}
float Position(const std::optional<JsonValue>& v, std::string_view what) { return Position(Float(v), what); }

// Turns one object's pixel rectangle into whole tiles and appends it to the map's info list. The
// integer division drops the remainder: a width of 50 with tiles of 20 gives 2. Keys the object
// lacks leave the field as InfoLayerClass set it up. The map's height must be known by now, and
// both tile sizes must be above zero.
void ReadInfoObject(const JsonValue& o, MapClass& map, int tilesizex, int tilesizey) {
    auto info = std::make_shared<MapClass::InfoLayerClass>();
    if (auto v = o.member("x")) info->tile_locx = static_cast<std::int16_t>(Truncated(v, "x") / tilesizex);
    // The file counts y downwards and the map upwards, hence the subtraction: y 100 with tiles of
    // 20 on a map 50 high gives 50 - 5 = 45.
    if (auto v = o.member("y"))
        info->tile_locy = static_cast<std::int16_t>(map.mapheight - Truncated(v, "y") / tilesizey);
    if (auto v = o.member("width")) info->tile_width = static_cast<std::int16_t>(Truncated(v, "width") / tilesizex);
    if (auto v = o.member("height"))
        info->tile_height = static_cast<std::int16_t>(Truncated(v, "height") / tilesizey);
    if (auto props = o.member("properties")) {
        for (const JsonValue& p : props->elements()) {
            if (!p.member("name")) continue;
            const std::string name = String(p.member("name"));
            const std::optional<JsonValue> value = p.member("value");
            const std::string field = "Info_Layer property " + name;
            // Integers are read as 32 bits, where a fraction fails the load, and are then narrowed
            // to the field. mapx and mapy are checked as positions. item and treasure do not set a
            // number but put something into the object's Treasure. Other names are ignored.
            if (name == "Type") info->type = static_cast<MapClass::InfoType>(static_cast<std::uint8_t>(Int(value, field)));
            else if (name == "index") info->index = static_cast<std::int16_t>(Int(value, field));
            else if (name == "mapevent") info->mapevent = static_cast<std::int16_t>(Int(value, field));
            else if (name == "locked") info->locked = static_cast<std::int16_t>(Int(value, field));
            else if (name == "mapx") info->mapx = Position(value, "mapx");
            else if (name == "mapy") info->mapy = Position(value, "mapy");
            else if (name == "item") info->Treasure->Put_Unique_Item(Int(value, field));
            else if (name == "treasure") info->Treasure->Put_Random_Treasure(Int(value, field));
        }
    }
    Log::line("item.type = " + std::to_string(static_cast<int>(info->type)) + " item.index " +
              std::to_string(info->index) + " item.tile_locx = " + std::to_string(info->tile_locx) +
              " item.tile_locy = " + std::to_string(info->tile_locy) + " mapevent = " + std::to_string(info->mapevent) +
              " mapx " + platform::formatFloat(info->mapx) + " mapy " + platform::formatFloat(info->mapy));
    // The place in this list is the index MapInfoGridClass stores for a tile, and later objects
    // win an overlap there, so file order matters. The move empties info, so the log line has to
    // come first.
    map.infolayer.push_back(std::move(info));
}

// Builds one party from a unit object: first position and properties go into locals, then the
// party is created, given its events, placed and handed to the map. The counter is shared by all
// objects of one load and supplies numbers to parties that bring none.
void ReadUnitObject(const JsonValue& o, MapClass& map, int tilesizex, int tilesizey, int& counter) {
    Log::line("---UNIT---");
    float px = 0.0f;
    float py = 0.0f;
    if (auto v = o.member("x")) {
        px = Position(Float(v) / static_cast<float>(tilesizex), "x");
        Log::line("mapx = " + platform::formatFloat(px));
    }
    if (auto v = o.member("y")) {
        // One row is taken off before the y axis is flipped below: y 100 with tiles of 20 gives 5
        // - 1 = 4.
        py = Position(Float(v) / static_cast<float>(tilesizey) - 1.0f, "y");
        Log::line("mapy = " + platform::formatFloat(py));
    }
    // These values stand for any property the object leaves out; alignment is the one that does
    // not start at 0.
    int id = 0, ai = 0, dialog = 0, group = 0, meet = 0, win = 0, lose = 0, quest = 0, alignment = 2;
    int membermin = 0, membermax = 0, unitmin = 0, unitmax = 0, itemmin = 0, itemmax = 0, skillmax = 0;
    float distance = 0.0f;
    if (auto props = o.member("properties")) {
        for (const JsonValue& p : props->elements()) {
            if (!p.member("name")) continue;
            const std::string name = String(p.member("name"));
            const std::optional<JsonValue> value = p.member("value");
            // The one property read as a float, so it cannot go through the integer table below.
            if (name == "distance") {
                distance = Float(value);
                continue;
            }
            // Ties each property name to the local it fills; a new integer property needs a local
            // and an entry here.
            const std::pair<const char*, int*> fields[] = {
                {"#", &id},           {"AI", &ai},           {"Dialog", &dialog},         {"Group", &group},
                {"MeetEvent", &meet}, {"WinEvent", &win},    {"LoseEvent", &lose},        {"Quest", &quest},
                {"alignment", &alignment}, {"membermin", &membermin}, {"membermax", &membermax},
                {"unitLVLmin", &unitmin},  {"unitLVLmax", &unitmax},  {"itemLVLmin", &itemmin},
                {"itemLVLmax", &itemmax},  {"skilllvlmax", &skillmax}};
            // The value is read only once a name matches, so an unknown property cannot fail the
            // load, whatever it holds.
            for (const auto& [key, field] : fields)
                if (name == key) *field = Int(value, "Unit_Layer property " + name);
        }
    }
    // An id of 0, given or missing, takes the next counter value. A given id does not advance the
    // counter: ids 0, 7, 0 become 2, 7, 3 when the counter starts at 2.
    if (id == 0) id = counter++;
    const auto align = static_cast<PartyAlignment>(static_cast<std::uint8_t>(alignment));
    auto party = std::make_shared<PartyClass>();
    // The party type follows from the alignment: enemy makes an enemy party, every other value an
    // npc.
    party->Create(id, align == PartyAlignment::enemy ? PartyClass::PartyType::enemy : PartyClass::PartyType::npc, group,
                  static_cast<PartyAIClass::AIType>(static_cast<std::uint8_t>(ai)), distance, align, membermin,
                  membermax, unitmin, unitmax, itemmin, itemmax, skillmax);
    party->Quest = quest;
    party->Dialog = dialog;
    party->WinEvent = win;
    party->LoseEvent = lose;
    party->MeetEvent = meet;
    Log::line(" mapheight " + std::to_string(map.mapheight));
    // Half a tile is added across, to the middle of the tile: x 60 with tiles of 20 gives 3,
    // stored as 3.5.
    party->SetMapPos(map.FlipYAxis(DVec2(px + 0.5f, py)), false);
    party->distance = distance;
    Log::line("---group set at x = " + platform::formatDouble(party->mappos.x) +
              " y = " + platform::formatDouble(party->mappos.y) + "---");
    // The pointer is given away here, so the log line above must read the party before this.
    map.AddPartyToMap(std::move(party));
}

}  // namespace

// The trailing slash is needed, because the file name is joined on directly. Numbers other than 1
// to 4 get the bare Maps folder.
std::string MapClass::MapFolder(int map) {
    switch (map) {
        case 1: return "Maps/MountainTown/";
        case 2: return "Maps/Tavern/";
        case 3: return "Maps/Sheriff/";
        case 4: return "Maps/Lake/";
        default: return "Maps/";
    }
}

// Must keep the same numbers as MapFolder, since the two results are joined into one path. An
// unknown map becomes "Maps/none".
std::string MapClass::MapFileName(int map) {
    switch (map) {
        case 1: return "MountainTown";
        case 2: return "Tavern";
        case 3: return "Sheriff";
        case 4: return "Lake";
        default: return "none";
    }
}

// Reads the map's text and picks the tile table and tile size, then leaves the work to the
// overload below. With an engine the tileset lands in the engine's own table; otherwise in a
// scratch table that ends with the call.
bool MapClass::LoadFromTMX(int map) {
    MapEngine* engine = GameEngine::Ptr_MapEngine;
    const std::string path = MapFolder(map) + MapFileName(map);
    Log::line("Load map " + std::to_string(map) + " from disk START");
    Log::line("Loading Map From File Path = " + path);
    const std::optional<std::string> text = platform::Assets::readText(path);
    if (engine && engine->TileLUT) return LoadFromTMX(map, text, engine->tilesizex, engine->tilesizey, *engine->TileLUT);
    // No engine: a table of its own, with the scene's usual tile size.
    TileLUTCLass scratch;
    return LoadFromTMX(map, text, 20, 20, scratch);
}

// Fills the map from the text, in an order that matters: tileset, properties, Tile_Layer, other
// layers, then objects. Returns false only if the map was already loaded. A failed read also
// returns true, so the result does not tell success; loaded_ does.
bool MapClass::LoadFromTMX(int map, const std::optional<std::string>& text, int tilesizex, int tilesizey,
                           TileLUTCLass& tiles) {
    const std::string folder = MapFolder(map);
    const std::string path = folder + MapFileName(map);
    if (!text) Log::warning(path + " not found!");
    try {
        platform::JsonParseResult parsed = platform::parseJson(text ? *text : std::string_view());
        if (!parsed) throw ReadError(parsed.error);
        const JsonValue& root = *parsed.value;

        std::optional<JsonValue> tileset;
        if (auto sets = root.member("tilesets")) tileset = sets->element(0);
        // Comes before the loaded_ check because the table is the caller's, not the map's: a map
        // that is already loaded still needs its tiles put there.
        tiles.Load(folder, WithoutExtension(String(tileset ? tileset->member("source") : std::nullopt)));
        if (loaded_) return false;

        // A read that failed part-way left entries behind.
        infolayer.clear();
        // The object readers divide by both sizes, so zero must stop here.
        if (tilesizex <= 0 || tilesizey <= 0) throw ReadError("no tile size");

        // The map's properties are taken by place, not by name: town flag, town name, town x, town
        // y. Reordering them in the file changes what is read.
        if (auto props = root.member("properties")) {
            if (auto p = props->element(0)) is_town = Bool(p->member("value"));
            if (auto p = props->element(1)) town_name = String(p->member("value"));
            if (auto p = props->element(2)) town_x = Int(p->member("value"), "town_x");
            if (auto p = props->element(3)) town_y = Int(p->member("value"), "town_y");
            Log::line("is_town = " + platform::formatBool(is_town) + " town_name = " + town_name +
                      " town_x = " + std::to_string(town_x) + " town_y = " + std::to_string(town_y));
        }

        // Has to be the first layer: its size becomes the map's, which the fog grid and the y flip
        // of the info objects rely on. It is also the only layer whose absence fails the load.
        LoadTileLayer("Tile_Layer", root, tilelayer, true);
        if (!tilelayer.used()) throw ReadError("the map has no Tile_Layer");
        mapwidth = tilelayer.width();
        mapheight = tilelayer.height();
        Log::line("mapwidth = " + std::to_string(mapwidth) + " mapheight = " + std::to_string(mapheight));
        foglayer = FogGrid(mapwidth, mapheight, 0);

        // These five may be absent; LoadTileLayer then logs it and leaves the layer alone, and its
        // result is not needed.
        LoadTileLayer("Water_Layer", root, waterlayer, true);
        LoadTileLayer("Object_Layer", root, objectlayer, true);
        LoadTileLayer("Front_Layer", root, frontlayer, true);
        LoadTileLayer("BScroll_Layer", root, b_scrolllayer, true);
        LoadTileLayer("FScroll_Layer", root, f_scrolllayer, true);

        if (auto layer = FindLayer(root, "Info_Layer"))
            for (const JsonValue& o : Objects(*layer, "Info_Layer")) ReadInfoObject(o, *this, tilesizex, tilesizey);

        // Cleared even when the file has no Unit_Layer, so no parties of an earlier failed read
        // remain.
        UnitGroups.clear();
        if (auto layer = FindLayer(root, "Unit_Layer")) {
            const std::vector<JsonValue> objects = Objects(*layer, "Unit_Layer");
            Log::line("Found unit layer at: " + std::to_string(FindLayerIndex(root, "Unit_Layer")) +
                      " number of parties: " + std::to_string(objects.size()));
            // Automatic party ids start at 2 and start over with each map.
            int counter = 2;
            for (const JsonValue& o : objects) ReadUnitObject(o, *this, tilesizex, tilesizey, counter);
            Log::line("finished loading the UNIT array, groups = " + std::to_string(UnitGroups.size()));
        }

        Log::line("Map " + path + " loaded successfully!");
        // Set only after every layer and object has been read, so a read that threw before this
        // leaves it false and the next call tries again.
        loaded_ = true;
        ExploreWholeMap();
        // With no tile table the count is given as -1.
        ValidateMapData(tiles.Tiles ? tiles.TileCount() : -1);
    } catch (const std::exception& e) {
        // Every standard exception from the read, ReadError included, ends here as a warning and
        // does not reach the caller. What was read before it stays in the map.
        Log::warning(path + " failed to load " + e.what());
    }
    Log::line("End Loading Map");
    return true;
}

// Reads one named layer: settles its size from the keys and properties, checks it, creates the
// grid and fills it from the flat data list. Returns false if the layer is absent and throws if
// its size or an entry is unusable.
bool MapClass::LoadTileLayer(std::string_view layername, const JsonValue& json, MapLayerClass& Ptr_Tiles, bool debug) {
    const std::optional<JsonValue> layer = FindLayer(json, layername);
    if (!layer) {
        Log::line("Layer " + std::string(layername) + " NOT FOUND");
        return false;
    }
    Log::line("Loading layer " + std::string(layername));
    const std::string field(layername);
    // The row length of the data list is kept apart from w, because SizeX may change the grid's
    // width but not how the data is laid out.
    const int stride = layer->member("width") ? Int(layer->member("width"), field + " width") : -1;
    int w = stride;
    int h = layer->member("height") ? Int(layer->member("height"), field + " height") : -1;
    if (auto props = layer->member("properties")) {
        for (const JsonValue& p : props->elements()) {
            const std::string name = String(p.member("name"));
            const std::optional<JsonValue> value = p.member("value");
            if (name == "MoveX") Ptr_Tiles.moveovertimeX = Float(value);
            else if (name == "MoveY") Ptr_Tiles.moveovertimeY = Float(value);
            else if (name == "SpeedX") Ptr_Tiles.scrollspeedx = Float(value);
            else if (name == "SpeedY") Ptr_Tiles.scrollspeedy = Float(value);
            else if (name == "WrapX") Ptr_Tiles.wraparoundx = Bool(value);
            else if (name == "WrapY") Ptr_Tiles.wraparoundy = Bool(value);
            else if (name == "SizeX") w = Int(value, field + " SizeX");
            else if (name == "SizeY") h = Int(value, field + " SizeY");
        }
    }
    if (debug) Log::line("Layer width = " + std::to_string(w) + " height " + std::to_string(h));
    // A width or height found in neither the keys nor SizeX and SizeY is still -1 and is refused
    // here.
    if (w < 0 || h < 0)
        throw ReadError("layer " + field + " cannot be made " + std::to_string(w) + " by " + std::to_string(h));
    // An empty row or column still costs a step of every walk over the layer.
    if (static_cast<std::int64_t>(std::max(w, 1)) * std::max(h, 1) > MAX_LAYER_CELLS)
        throw ReadError("layer " + field + " of " + std::to_string(w) + " by " + std::to_string(h) +
                        " cells passes the bound of " + std::to_string(MAX_LAYER_CELLS) + " cells");
    // Comes after the size checks, so a damaged size cannot ask for a huge grid.
    Ptr_Tiles.Create(w, h);
    if (auto data = layer->member("data"); data && h > 0) {
        const std::int64_t count = static_cast<std::int64_t>(data->count());
        for (int r = 0; r < h; ++r) {
            for (int c = 0; c < w; ++c) {
                // With a stride of 100 and SizeX 50, row 2, column 3 reads entry 203. The 64-bit
                // product cannot overflow, and an index outside the data leaves g at 0.
                const std::int64_t i = static_cast<std::int64_t>(r) * stride + c;
                std::int64_t g = 0;
                // Gids are unsigned 32-bit numbers in the editor's files, flip bits and all.
                if (i >= 0 && i < count)
                    g = Integer(data->element(static_cast<std::size_t>(i)), std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::uint32_t>::max(),
                                [&] { return field + " data entry " + std::to_string(i); });
                // The file's first row is the top one and goes to the highest y: with h 50, row 0
                // lands at 49. Stored numbers are one below the file's, so 5 becomes 4, while 1, 0
                // and negatives all become 0.
                Ptr_Tiles.tiles->at(c, h - 1 - r) = g >= 2 ? static_cast<std::int16_t>(g - 1) : std::int16_t{0};
            }
        }
    }
    return true;
}
