/*
 * Turns a centre and radius into whole-cell bounds.
 */
#include "model/DRect.h"

// Centre 10.5 with radius 2 gives edges 8.5 and 12.5, rounded to 9 and 13, so cells 9 to 12.
void DRect::MakeTrimmedTileCoords(const DVec2& centerpos, double radius) {
    center_Coords = centerpos.ToCoords();
    bottom_left_DVec2 = DVec2(centerpos.x - radius, centerpos.y - radius);
    bottom_left_DVec2.TrimTilePos();
    top_right_DVec2 = DVec2(centerpos.x + radius, centerpos.y + radius);
    top_right_DVec2.TrimTilePos();
    bottom_left_Coords = bottom_left_DVec2.ToCoords();
    top_right_Coords = top_right_DVec2.ToCoords();
    top_right_Coords.x -= 1;
    top_right_Coords.y -= 1;
}
