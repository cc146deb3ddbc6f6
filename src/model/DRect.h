#pragma once
// A rectangle over tile cells, both as points and as whole cells.
#include "model/Coords.h"
#include "model/DVec2.h"

class DRect {
public:
    DVec2 bottom_left_DVec2{0.0, 0.0};
    DVec2 top_right_DVec2{0.0, 0.0};
    Coords bottom_left_Coords{-1, -1, 0};
    Coords top_right_Coords{-1, -1, 0};
    Coords center_Coords{-1, -1, 0};

    // The whole cells a square of the given half-size around centerpos covers: from the
    // bottom-left corner up to the cell below and left of the top-right corner.
    void MakeTrimmedTileCoords(const DVec2& centerpos, double radius);
};
