#pragma once
// The one ordered list of sorting layers of the game, back to front. A new layer is added here
// rather than ordered where it is used.
#include <array>
#include <string>

#include "platform/Scene.h"

inline constexpr std::array<const char*, 15> SORTING_LAYERS = {
    "Default",
    "Background",     // battle background, map back layers
    "Tiles",          // map tiles, battle hexes
    "Objects Back",
    "Sprites",        // units on the map and on the battle grid
    "Objects Front",
    "Foreground",
    "Effects",        // effect animations, rising texts
    "Flash",          // full-screen battle flash
    "Tint",           // full-screen tints and the overlay
    "Canvas",         // the window canvas
    "GUI",            // world objects drawn over windows: portraits, party bar, tile pictures
    "Popup",          // the console and the global message
    "Covers",         // the screen covers of map changes
    "Fade",           // the full-screen fade panel
};

inline void ApplySortingLayers(platform::Scene& scene) {
    scene.sortingLayers.assign(SORTING_LAYERS.begin(), SORTING_LAYERS.end());
}
