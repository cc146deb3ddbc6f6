#pragma once
// The one table of map tile roles. A role's position is its tile id in every tile sheet, so ids
// stay the same when the art changes; add roles only at the end.
// pass: 0 no one, 1 everyone, 2 the player's party only, 3 opens its cell whatever lies below.
// water: 0 none, 1 shallow, 2 deep. frames: an animation over this tile and the ones after it.

namespace assetgen {

struct TileRole {
    const char* name;
    int pass;
    int water;
    const char* switchTo;  // the tile a chest becomes when opened
    int frames;
};

constexpr int kMapTileSize = 16;
constexpr int kTilesPerRow = 16;

constexpr TileRole kTileRoles[] = {
    {"empty", 0, 0, nullptr, 0},
    // ground
    {"grass", 1, 0, nullptr, 0},
    {"grass_tufts", 1, 0, nullptr, 0},
    {"grass_flowers", 1, 0, nullptr, 0},
    {"dirt", 1, 0, nullptr, 0},
    {"path", 1, 0, nullptr, 0},
    {"gravel", 1, 0, nullptr, 0},
    {"sand", 1, 0, nullptr, 0},
    {"rock_ground", 1, 0, nullptr, 0},
    {"boardwalk", 1, 0, nullptr, 0},
    {"wood_floor", 1, 0, nullptr, 0},
    {"wood_floor_dark", 1, 0, nullptr, 0},
    {"rug", 1, 0, nullptr, 0},
    {"stone_floor", 1, 0, nullptr, 0},
    {"mud", 1, 0, nullptr, 0},
    {"cobbles", 1, 0, nullptr, 0},
    // buildings
    {"wall_wood", 0, 0, nullptr, 0},
    {"wall_wood_window", 0, 0, nullptr, 0},
    {"wall_plaster", 0, 0, nullptr, 0},
    {"wall_stone", 0, 0, nullptr, 0},
    {"wall_top", 0, 0, nullptr, 0},
    {"roof_left", 0, 0, nullptr, 0},
    {"roof_mid", 0, 0, nullptr, 0},
    {"roof_right", 0, 0, nullptr, 0},
    {"roof_ridge", 0, 0, nullptr, 0},
    {"door_closed", 2, 0, nullptr, 0},
    {"door_open", 3, 0, nullptr, 0},
    {"window", 0, 0, nullptr, 0},
    {"sign_wall", 0, 0, nullptr, 0},
    {"awning", 1, 0, nullptr, 0},
    // fences and nature
    {"fence_h", 0, 0, nullptr, 0},
    {"fence_v", 0, 0, nullptr, 0},
    {"fence_post", 0, 0, nullptr, 0},
    {"tree_trunk", 0, 0, nullptr, 0},
    {"tree_crown_tl", 1, 0, nullptr, 0},
    {"tree_crown_tr", 1, 0, nullptr, 0},
    {"tree_crown_bl", 1, 0, nullptr, 0},
    {"tree_crown_br", 1, 0, nullptr, 0},
    {"pine", 0, 0, nullptr, 0},
    {"rock", 0, 0, nullptr, 0},
    {"boulder", 0, 0, nullptr, 0},
    {"cactus", 0, 0, nullptr, 0},
    {"bush", 0, 0, nullptr, 0},
    {"stump", 0, 0, nullptr, 0},
    // furniture
    {"counter_left", 0, 0, nullptr, 0},
    {"counter_mid", 0, 0, nullptr, 0},
    {"counter_right", 0, 0, nullptr, 0},
    {"table", 0, 0, nullptr, 0},
    {"chair", 0, 0, nullptr, 0},
    {"barrel", 0, 0, nullptr, 0},
    {"crate", 0, 0, nullptr, 0},
    {"shelf_bottles", 0, 0, nullptr, 0},
    {"shelf_books", 0, 0, nullptr, 0},
    {"jail_bars", 0, 0, nullptr, 0},
    {"jail_door", 0, 0, nullptr, 0},
    {"bed", 0, 0, nullptr, 0},
    {"stove", 0, 0, nullptr, 0},
    {"piano", 0, 0, nullptr, 0},
    {"sign_post", 0, 0, nullptr, 0},
    {"chest_closed", 0, 0, "chest_open", 0},
    {"chest_open", 0, 0, nullptr, 0},
    // water
    {"water_shallow", 1, 1, nullptr, 3},
    {"water_shallow_b", 1, 1, nullptr, 0},
    {"water_shallow_c", 1, 1, nullptr, 0},
    {"water_deep", 1, 2, nullptr, 3},
    {"water_deep_b", 1, 2, nullptr, 0},
    {"water_deep_c", 1, 2, nullptr, 0},
    {"reeds", 1, 1, nullptr, 0},
    {"pier", 3, 0, nullptr, 0},
    {"pier_post", 0, 0, nullptr, 0},
    {"lily", 1, 1, nullptr, 0},
    // sky, for the drifting layers
    {"cloud_left", 1, 0, nullptr, 0},
    {"cloud_mid", 1, 0, nullptr, 0},
    {"cloud_right", 1, 0, nullptr, 0},
    {"cloud_small", 1, 0, nullptr, 0},
    // more town and mountain
    {"lamp_post", 0, 0, nullptr, 0},
    {"well", 0, 0, nullptr, 0},
    {"hay", 0, 0, nullptr, 0},
    {"grave", 0, 0, nullptr, 0},
    {"wanted_poster", 0, 0, nullptr, 0},
    {"stairs", 1, 0, nullptr, 0},
    {"cliff", 0, 0, nullptr, 0},
    {"bridge", 3, 0, nullptr, 0},
};

}  // namespace assetgen
