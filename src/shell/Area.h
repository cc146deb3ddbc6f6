#pragma once
// A plain rectangle of cells with a containment test.

class Area {
public:
    int startx = 0;
    int starty = 0;
    int endx = 0;
    int endy = 0;
    int centerx = 0;
    int centery = 0;

    Area(int sx, int sy, int ex, int ey)
        : startx(sx), starty(sy), endx(ex), endy(ey),
          centerx(sx + (ex - sx) / 2), centery(sy + (ey - sy) / 2) {}

    bool IsInArea(int x, int y) const { return startx <= x && x <= endx && starty <= y && y <= endy; }
};
