#pragma once
// Small map files in the map editor's layout, written beside links to the generated assets, so
// that a booted game reads them from its own asset root.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace mapfiles {

namespace fs = std::filesystem;

// Tile ids of the generated tilesets.
inline constexpr int GRASS = 1;
inline constexpr int PATH = 5;
inline constexpr int WALL = 16;
inline constexpr int ROOF = 22;
inline constexpr int TREE_TOP = 34;
inline constexpr int BARREL = 49;
inline constexpr int SHALLOW = 61;
inline constexpr int DEEP = 64;
inline constexpr int REEDS = 67;
inline constexpr int CLOUD = 72;

struct Layer {
    std::string name;
    int w, h;
    std::vector<int> tiles;  // by [x + y * w], y up; 0 empty
    nlohmann::json properties = nlohmann::json::array();
    void Set(int x, int y, int tile) { tiles[static_cast<std::size_t>(x + y * w)] = tile; }
    nlohmann::json Json() const {
        nlohmann::json data = nlohmann::json::array();
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const int t = tiles[static_cast<std::size_t>(c + (h - 1 - r) * w)];
                data.push_back(t > 0 ? t + 1 : 0);
            }
        return {{"name", name}, {"width", w}, {"height", h}, {"data", data}, {"properties", properties}};
    }
};

inline Layer Filled(const std::string& name, int w, int h, int tile) {
    return Layer{name, w, h, std::vector<int>(static_cast<std::size_t>(w * h), tile)};
}

// An exit on cell (x, y) to map `to`, arriving at (mapx, mapy) in file rows.
inline nlohmann::json Exit(int x, int y, int mapheight, int to, float mapx, float mapy) {
    return {{"x", x * 16},
            {"y", (mapheight - y) * 16},
            {"width", 16},
            {"height", 16},
            {"properties",
             {{{"name", "Type"}, {"value", 1}},
              {{"name", "index"}, {"value", to}},
              {{"name", "mapx"}, {"value", mapx}},
              {{"name", "mapy"}, {"value", mapy}}}}};
}

// The generated assets under a fresh root, with room for map files.
struct Root {
    fs::path dir;
    explicit Root(const std::string& tag) {
        dir = fs::temp_directory_path() / ("hf_maps_" + tag + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "Maps");
        for (const auto& e : fs::directory_iterator(HF_TEST_ASSET_DIR)) {
            if (e.path().filename() != "Maps") fs::create_directory_symlink(e.path(), dir / e.path().filename());
        }
        for (const auto& e : fs::recursive_directory_iterator(fs::path(HF_TEST_ASSET_DIR) / "Maps")) {
            const fs::path rel = fs::relative(e.path(), fs::path(HF_TEST_ASSET_DIR) / "Maps");
            if (e.is_directory()) fs::create_directories(dir / "Maps" / rel);
            else fs::create_symlink(e.path(), dir / "Maps" / rel);
        }
    }
    ~Root() { fs::remove_all(dir); }

    void Write(const std::string& folder, const std::string& name, const std::vector<Layer>& layers,
               const nlohmann::json& info = nlohmann::json::array()) const {
        nlohmann::json ls = nlohmann::json::array();
        for (const Layer& l : layers) ls.push_back(l.Json());
        ls.push_back({{"name", "Info_Layer"}, {"objects", info}});
        const nlohmann::json map = {{"tilesets", {{{"source", name + "Tileset.json"}}}}, {"layers", ls}};
        // The game's own map is linked here: drop the link, never write through it.
        const fs::path file = dir / "Maps" / folder / (name + ".json");
        fs::remove(file);
        std::ofstream(file) << map.dump();
    }
};

}  // namespace mapfiles
