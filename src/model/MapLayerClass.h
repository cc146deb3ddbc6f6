#pragma once
// One tile layer of a map: tile ids by cell, how reads outside it wrap, and how it scrolls.
// Saved with its map.
#include <cstdint>
#include <optional>

#include "platform/nrbf/Binding.h"
#include "platform/nrbf/Grid.h"

class MapLayerClass {
public:
    using TileGrid = platform::nrbf::Grid<std::int16_t>;

    bool wraparoundx = false;
    bool wraparoundy = false;
    double scrollspeedx = 1.0;
    double scrollspeedy = 1.0;
    double moveovertimeX = 0.0;  // pixels per scroll tick
    double moveovertimeY = 0.0;
    double moveoffsetX = 0.0;    // accumulated offset in pixels
    double moveoffsetY = 0.0;
    // Indexed [x, y], y up; 0 is an empty cell. Null until the layer is created.
    std::optional<TileGrid> tiles;

    // Whether the map file gave this layer; one that it did not is hidden and reads -1.
    bool used() const { return used_; }
    void used(bool u) { used_ = u; }

    int width() const { return tiles ? tiles->length0() : 0; }
    int height() const { return tiles ? tiles->length1() : 0; }

    void Create(int w, int h);
    // -1 when unused or outside on an axis that does not wrap.
    std::int16_t GetTileAt(int x, int y) const;
    void SetTileAt(std::int16_t tile, int x, int y, bool debug);
    void Debug_PrintLayer() const;
    // One drift step of a scroll layer, wrapped within one layer extent either way.
    void UpdateLayerMovement();

    static int WrapCoord(int c, int max);
    static double WrapCoord(double c, int max);

    static constexpr const char* nrbfName = "MapLayerClass";
    template <class V>
    void nrbfMembers(V& v) {
        v(platform::nrbf::backingField("used"), used_);
        v("wraparoundx", wraparoundx);
        v("wraparoundy", wraparoundy);
        v("scrollspeedx", scrollspeedx);
        v("scrollspeedy", scrollspeedy);
        v("moveovertimeX", moveovertimeX);
        v("moveovertimeY", moveovertimeY);
        v("moveoffsetX", moveoffsetX);
        v("moveoffsetY", moveoffsetY);
        v("tiles", tiles);
    }

private:
    bool used_ = false;
};
