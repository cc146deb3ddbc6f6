#pragma once
// The current map's tileset as a table by tile id: who may pass a tile, its water kind, the tile
// a chest swaps in, and its animation. Rebuilt at every map load, never saved.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TileLUTCLass {
public:
    static constexpr int MAX_TILE_ANIM_FRAMES = 10;
    // A tileset file claiming more tiles than this is damaged; the game's sheets hold a few hundred.
    static constexpr int MAX_TILES = 65536;

    enum class PassType : std::int32_t { noone = 0, everyone = 1, player = 2, forcepass = 3 };
    enum class WaterType : std::int32_t { none = 0, shallow = 1, deep = 2 };

    class TileInfoClass {
    public:
        class TileAnimClass {
        public:
            std::int16_t Tile = 0;  // the tile drawn during the frame
            float Seconds = 0.0f;
        };

        int ID = 0;
        PassType Pass = PassType::noone;
        WaterType Water = WaterType::none;
        std::uint8_t CurrentFrame = 0;
        float Timer = 0.0f;
        std::vector<TileAnimClass> FrameArray;  // empty: not animated
        std::int16_t SwitchTile = 0;            // 0: none

        void Debug_Print(int num) const;
    };

    int tilewidth = 0;  // pixels
    int tileheight = 0;
    // By tile id; nothing until the first tileset is read.
    std::optional<std::vector<TileInfoClass>> Tiles;

    // The entry of a tile id. An id outside the table, or no table yet, reads as a tile the file
    // does not describe: nobody passes, no water, no frames.
    const TileInfoClass& Tile(int id) const;
    int TileCount() const { return Tiles ? static_cast<int>(Tiles->size()) : 0; }

    // Reads the tileset file filename in folder path and gives its sheet to the map view.
    void Load(const std::string& path, const std::string& filename);
    // The reading itself, from the file's text (nothing: the file was missing). texture, when
    // given, is handed the sheet's asset path. True on success.
    bool ReadTileset(const std::optional<std::string>& text, const std::string& path, const std::string& filename,
                     const std::function<void(const std::string& image)>& texture);

    void UpdateLUT(float time);
};
