/*
 * Turns tileset JSON into a table indexed by tile id and then runs the tile animations held in it.
 * Load fetches the text and supplies the callback that puts the sheet on the map window's
 * material; ReadTileset does the parsing and works without a callback. Once the tile count is
 * accepted, a new table replaces the old one, which also restarts the animations. Tile looks
 * entries up, while UpdateLUT advances the frame counters inside the same entries.
 */
#include "overworld/TileLUTCLass.h"

#include <exception>
#include <string>

#include "overworld/MapEngine.h"
#include "overworld/MapJson.h"
#include "overworld/MapWindow.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/TextFormat.h"
#include "platform/Texture.h"
#include "shell/GameEngine.h"

namespace {

using platform::Log;

const char* PassName(TileLUTCLass::PassType p) {
    switch (p) {
        case TileLUTCLass::PassType::noone: return "noone";
        case TileLUTCLass::PassType::everyone: return "everyone";
        case TileLUTCLass::PassType::player: return "player";
        case TileLUTCLass::PassType::forcepass: return "forcepass";
    }
    // Reached by values that match no enumerator, which can occur because ReadTileset casts the
    // file's integers unchecked.
    return "unknown";
}

}  // namespace

// Hands out a reference into the table, or to one shared default entry. A reference into the table
// must not be kept across ReadTileset, which replaces the table.
const TileLUTCLass::TileInfoClass& TileLUTCLass::Tile(int id) const {
    static const TileInfoClass undescribed;
    if (!Tiles || id < 0 || id >= static_cast<int>(Tiles->size())) return undescribed;
    return (*Tiles)[static_cast<std::size_t>(id)];
}

void TileLUTCLass::TileInfoClass::Debug_Print(int num) const {
    Log::line(std::to_string(num) + ". ID " + std::to_string(ID) + " Pass " + PassName(Pass) +
              " AnimationFrames = " + std::to_string(FrameArray.size()) +
              " CurrentFrame = " + std::to_string(CurrentFrame));
}

void TileLUTCLass::Load(const std::string& path, const std::string& filename) {
    // The two parts are joined as they stand, so path has to end with its separator.
    const std::optional<std::string> text = platform::Assets::readText(path + filename);
    ReadTileset(text, path, filename, [&path](const std::string& image) {
        std::shared_ptr<platform::Texture> tex = platform::Texture::load(path + image);
        if (!tex) Log::warning(path + image + " not found!");
        // The engine, its window or the material may be absent; the table is still read then, and
        // just the sheet is not shown.
        const MapEngine* engine = GameEngine::Ptr_MapEngine;
        if (engine && engine->Map_Window && engine->Map_Window->TileMaterial)
            engine->Map_Window->TileMaterial->mainTexture = tex;
    });
}

bool TileLUTCLass::ReadTileset(const std::optional<std::string>& text, const std::string& path,
                               const std::string& filename,
                               const std::function<void(const std::string& image)>& texture) {
    using namespace mapjson;
    Log::line("Loading Tileset From File Path = " + path + filename);
    // A missing file does not return here. It goes on through the parser as empty text, so the
    // usual logging at the end still happens.
    if (!text) Log::warning(path + filename + " not found!");
    bool success = false;
    try {
        platform::JsonParseResult parsed = platform::parseJson(text ? *text : std::string_view());
        if (!parsed) throw ReadError(parsed.error);
        const platform::JsonValue& root = *parsed.value;

        const std::string image = WithoutExtension(String(root.member("image")));
        // Called before the counts are read, so the sheet can already have been handed over when a
        // later field is refused.
        if (texture) texture(image);

        // All three read before any is kept: a refused one leaves the table's sizes as they were.
        const int n = Int(root.member("tilecount"), "tilecount");
        const int width = Int(root.member("tilewidth"), "tilewidth");
        const int height = Int(root.member("tileheight"), "tileheight");
        tilewidth = width;
        tileheight = height;
        Log::line("number_of_tiles = " + std::to_string(n) + " tilewidth " + std::to_string(tilewidth) +
                  " tileheight " + std::to_string(tileheight));
        // Checked before the allocation, so a refused count leaves the previous table in place.
        if (n < 0 || n > MAX_TILES) throw ReadError("tilecount " + std::to_string(n) + " is out of range");
        // Every slot starts as a default entry, and ids the file does not list stay that way. From
        // here on an error leaves the new table with the tiles read so far.
        Tiles.emplace(static_cast<std::size_t>(n));

        if (auto tiles = root.member("tiles")) {
            for (const platform::JsonValue& t : tiles->elements()) {
                const int id = Int(t.member("id"), "tile id");
                // Guards the index used to store the entry: with a tilecount of 100, ids 0 to 99
                // are accepted.
                if (id < 0 || id >= n)
                    throw ReadError("tile id " + std::to_string(id) + " is not below the tile count " +
                                    std::to_string(n));
                const auto field = [id](const std::string& key) { return "tile " + std::to_string(id) + " " + key; };
                // Filled completely before it is moved into the table, so an error halfway through
                // a tile leaves its slot at the defaults. If an id appears twice, the later
                // description replaces the earlier one.
                TileInfoClass info;
                info.ID = id;
                if (auto props = t.member("properties")) {
                    for (const platform::JsonValue& p : props->elements()) {
                        const std::string name = String(p.member("name"));
                        // Read only for the names it sets.
                        const auto value = [&] { return Int(p.member("value"), field(name)); };
                        if (name == "Pass") info.Pass = static_cast<PassType>(value());
                        else if (name == "Water") info.Water = static_cast<WaterType>(value());
                        else if (name == "switchtile") info.SwitchTile = static_cast<std::int16_t>(value());
                    }
                }
                if (auto anim = t.member("animation")) {
                    for (const platform::JsonValue& f : anim->elements()) {
                        TileInfoClass::TileAnimClass frame;
                        frame.Tile = static_cast<std::int16_t>(Int(f.member("tileid"), field("tileid")));
                        // The file gives milliseconds: a duration of 250 becomes 0.25.
                        frame.Seconds = static_cast<float>(Int(f.member("duration"), field("duration"))) / 1000.0f;
                        info.FrameArray.push_back(frame);
                        Log::line("FRAME seconds = " + platform::formatFloat(frame.Seconds) +
                                  " tile = " + std::to_string(frame.Tile));
                    }
                }
                (*Tiles)[static_cast<std::size_t>(id)] = std::move(info);
            }
        }
        Log::line("Tileset " + path + " loaded successfully!");
        success = true;
    } catch (const std::exception& e) {
        Log::warning(path + " failed to load");
        // The exception ends here: callers learn of the failure from the return value, and the
        // reason goes to the log.
        Log::warning(e.what());
    }
    Log::line("End Loading TileLUT Success =" + platform::formatBool(success));
    return success;
}

// A frame's surplus time is dropped when it advances, so a frame of 0 ms lasts one call.
void TileLUTCLass::UpdateLUT(float time) {
    if (!Tiles) return;
    for (TileInfoClass& t : *Tiles) {
        if (t.FrameArray.empty()) continue;
        t.Timer += time;
        // CurrentFrame is a public field, so it is brought back into range before it is used as an
        // index.
        if (t.CurrentFrame >= t.FrameArray.size()) t.CurrentFrame = 0;
        // One call advances a tile by at most one frame. With 0.25 s frames and calls of 0.1 s,
        // the timer reaches 0.1, 0.2 and 0.3, so the frame changes on the third call.
        if (t.Timer >= t.FrameArray[t.CurrentFrame].Seconds) {
            t.Timer = 0.0f;
            t.CurrentFrame = static_cast<std::uint8_t>(t.CurrentFrame + 1);
            // Wraps at once, so the index is valid for whoever reads it between two calls.
            if (t.CurrentFrame >= t.FrameArray.size()) t.CurrentFrame = 0;
        }
    }
}
