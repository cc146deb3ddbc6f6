/*
 * Stores, reads and prints the tile grid of one layer. Create must run before tiles can be read or
 * written; until then reads give -1 and writes are ignored. Reads outside the grid wrap on each
 * axis that allows it, through WrapCoord, while writes never wrap.
 */
#include "model/MapLayerClass.h"

#include <cmath>
#include <string>

#include "platform/Log.h"

void MapLayerClass::Create(int w, int h) {
    used_ = true;
    tiles = TileGrid(w, h, 0);
}

std::int16_t MapLayerClass::GetTileAt(int x, int y) const {
    if (!used_ || !tiles) return -1;
    const int w = tiles->length0();
    const int h = tiles->length1();
    if (x < 0 || x > w - 1) {
        // An empty axis must be refused here, because WrapCoord returns the coordinate unchanged
        // for a size of 0.
        if (!wraparoundx || w <= 0) return -1;
        x = WrapCoord(x, w);
    }
    if (y < 0 || y > h - 1) {
        if (!wraparoundy || h <= 0) return -1;
        y = WrapCoord(y, h);
    }
    return tiles->at(x, y);
}

void MapLayerClass::SetTileAt(std::int16_t tile, int x, int y, bool debug) {
    if (!used_ || !tiles || !tiles->contains(x, y)) return;
    tiles->at(x, y) = tile;
    if (debug)
        platform::Log::line("SetTileAt x = " + std::to_string(x) + " y = " + std::to_string(y) +
                            " tile = " + std::to_string(tile));
}

void MapLayerClass::Debug_PrintLayer() const {
    platform::Log::line("Debug_PrintLayer()");
    if (!tiles) return;
    for (int x = 0; x < tiles->length0(); ++x)
        for (int y = 0; y < tiles->length1(); ++y)
            if (tiles->at(x, y) > 0)
                platform::Log::line("tiles[" + std::to_string(x) + " , " + std::to_string(y) +
                                    "] = " + std::to_string(tiles->at(x, y)));
}

// A multiple of max below zero lands on max itself first, which the second step brings to 0.
int MapLayerClass::WrapCoord(int c, int max) {
    if (max <= 0) return c;
    // The remainder keeps the sign of c, so max is added: with max 10, -13 becomes -3 and then 7.
    if (c < 0) c = c % max + max;
    if (c > max - 1) c = c % max;
    return c;
}

// Keeps fractions, so results lie from 0 up to but not including max: with max 10, -0.5 becomes
// 9.5, and the second step leaves that as it is.
double MapLayerClass::WrapCoord(double c, int max) {
    if (max <= 0) return c;
    if (c < 0) c = std::fmod(c, static_cast<double>(max)) + max;
    if (c > max - 1) c = std::fmod(c, static_cast<double>(max));
    return c;
}
