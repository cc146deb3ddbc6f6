// Map tile sheets and their tilesets, in the Tiled JSON layout the map reader takes, for the
// four map folders; all from the tile role table, whose names and ids are written for the maps.
#include <cmath>
#include <functional>
#include <iterator>
#include <tuple>
#include <string>
#include <string_view>

#include "AssetWriter.h"
#include "Palette.h"
#include "Rng.h"
#include "TileRoles.h"

namespace assetgen {

namespace {

// Turns the role table into pictures and into the JSON that maps read. tile() picks a drawing by
// role name and builds it from small helpers for ground, planks, water, clouds and outlined
// objects. writeTiles() walks the table in id order, puts each picture in the sheet cell that its
// id gives, and gathers the tile entries on the way. It then writes the same sheet and entries for
// all four map folders, and one table of names and ids. The drawings share no state: each one that
// needs randomness seeds its own generator with a constant, so the result doesn't depend on the
// order of drawing.
constexpr int T = kMapTileSize;

// Scatters specks over a flat tile: density is the chance per pixel, so 0.10 gives about 26 specks
// in the 256 pixels. Kind 0 puts a highlight above each speck, kind 1 a dark speck with a
// highlight to its right, and kind 2 single pixels, light or dark at even odds, both from r. The
// highlights can land at row -1 or column 16, so Image::set has to accept positions outside the
// picture.
Image ground(const Ramp& r, const Ramp& speck, float density, unsigned seed, int kind = 0) {
    Image img(T, T, r.mid);
    Rng g(seed);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The generator is asked once per pixel in row order, so one more or one fewer draw
            // moves every speck after it.
            if (!g.chance(density)) continue;
            if (kind == 0) img.set(x, y, speck.mid), img.set(x, y - 1, r.hi);
            else if (kind == 1) img.set(x, y, speck.lo), img.set(x + 1, y, r.hi);
            else img.set(x, y, g.chance(0.5f) ? r.hi : r.lo);
        }
    return img;
}

// Draws boards gap pixels wide, running down the tile if vertical and across it if not. With gap
// 4, the pixels across each board are light, mid, mid, dark.
Image planks(const Ramp& r, bool vertical, int gap = 4) {
    Image img(T, T, r.mid);
    for (int i = 0; i < T; ++i)
        for (int j = 0; j < T; ++j) {
            int a = vertical ? i : j, b = vertical ? j : i;  // a across the planks
            Rgba c = r.mid;
            if (a % gap == gap - 1) c = r.lo;
            else if (a % gap == 0) c = r.hi;
            // Each board's end sits 5 pixels further back than its neighbour's, wrapping at 16:
            // with gap 4 the four boards end at 0, 11, 6 and 1. The test comes last so that the
            // end line also covers the light edge.
            if ((b + (a / gap) * 5) % 16 == 0) c = r.lo;  // plank ends
            // Undoes the swap of a and b, so i is the column and j the row in both directions.
            img.set(vertical ? a : b, vertical ? b : a, c);
        }
    return img;
}

// Draws on a blank tile and adds the outline last, so that it follows the finished shape. The
// callback runs before this returns, and callers leave the outline to it.
Image object(const std::function<void(Image&)>& draw) {
    Image img(T, T);
    draw(img);
    img.outline(pal::kOutline);
    return img;
}

Mask M() { return Mask(T, T); }

// Each band of four rows has a light dash 4 wide in its second row and a dark one 2 wide in its
// third, just after the light one. Tiles of the same phase join without a break, because the
// pattern wraps at 16, the tile width.
Image water(const Ramp& r, int phase) {
    Image img(T, T, r.mid);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Each phase moves the dashes 5 pixels left and each band 7. In the top band the light
            // dash covers columns 0 to 3 in phase 0, 11 to 14 in phase 1 and 6 to 9 in phase 2;
            // going back to phase 0 is a step of 6, so the loop runs on evenly.
            int w = (x + phase * 5 + (y / 4) * 7) % 16;
            if (y % 4 == 1 && w < 4) img.set(x, y, r.hi);
            if (y % 4 == 2 && w >= 4 && w < 6) img.set(x, y, r.lo);
        }
    return img;
}

// Parts 0, 1 and 2 are the left, middle and right of one long cloud, and part 3 stands alone. The
// left and right shapes mirror each other and run over their inner edges, where the middle's
// full-width rect meets them. The parts don't go through object(), which would outline each piece
// on its own.
Image cloud(int part) {
    Image img(T, T);
    Mask m = M();
    if (part == 0) m.ellipse(14, 10, 8, 5).ellipse(12, 12, 6, 4);
    if (part == 1) m.rect(0, 7, 15, 14).ellipse(8, 7, 7, 5);
    if (part == 2) m.ellipse(2, 10, 8, 5).ellipse(4, 12, 6, 4);
    if (part == 3) m.ellipse(8, 9, 6, 4).ellipse(5, 10, 4, 3);
    Ramp c{pal::rgb(255, 255, 255), pal::rgb(236, 240, 248), pal::rgb(196, 206, 226)};
    img.paint(m, c);
    return img;
}

// Returns a picture of exactly T by T for any name. The tests run from top to bottom and the first
// match wins, so a new role whose name starts with tree_crown or counter would be caught by those
// prefix tests unless its own test comes earlier.
Image tile(std::string_view n) {
    using namespace pal;
    if (n == "empty") return Image(T, T);
    if (n == "grass") return ground(kGrass, kLeaf, 0.10f, 1);
    if (n == "grass_tufts") return ground(kGrass, kLeaf, 0.25f, 2);
    if (n == "grass_flowers") {
        Image g = ground(kGrass, kLeaf, 0.1f, 3);
        // Only the first entry has to name std::tuple, as the list takes its type from it. Each
        // flower gets a leaf pixel below; the lowest flower is at row 13, so its leaf still fits.
        for (auto [x, y, c] : {std::tuple{3, 4, kRed.hi}, {11, 3, kMustard.hi}, {7, 10, kLinen.hi}, {13, 12, kRed.hi}, {2, 13, kMustard.hi}})
            g.set(x, y, c), g.set(x, y + 1, kLeaf.lo);
        return g;
    }
    if (n == "dirt") return ground(kDirt, kMud, 0.08f, 4, 1);
    if (n == "path") return ground(kSand, kDirt, 0.1f, 5, 1);
    if (n == "gravel") return ground(kStone, kRock, 0.3f, 6, 2);
    if (n == "sand") return ground(kSand, kDryGrass, 0.06f, 7, 2);
    if (n == "rock_ground") return ground(kRock, kStone, 0.15f, 8, 2);
    if (n == "boardwalk") return planks(kWood, false, 4);
    if (n == "wood_floor") return planks(kWood, true, 4);
    if (n == "wood_floor_dark") return planks(kDarkWood, true, 4);
    if (n == "rug") {
        Image img(T, T, kRed.mid);
        img.rect(1, 1, 14, 14, kRed.lo);
        img.rect(2, 2, 13, 13, kRed.mid);
        img.rect(5, 5, 10, 10, kMustard.mid);
        img.rect(7, 7, 8, 8, kRed.lo);
        return img;
    }
    if (n == "stone_floor" || n == "cobbles") {
        const Ramp& r = n == "cobbles" ? kRock : kStone;
        Image img(T, T, r.lo);
        int s = n == "cobbles" ? 4 : 8;
        for (int y = 0; y < T; y += s)
            for (int x = ((y / s) % 2) * (s / 2) - s; x < T; x += s) {
                Mask m = M();
                // The rect includes both ends, so a stone is s - 1 pixels wide and one dark line
                // stays as the joint.
                m.rect(x, y, x + s - 2, y + s - 2);
                img.paint(m, r);
            }
        return img;
    }
    if (n == "mud") return ground(kMud, kDarkLeather, 0.12f, 14, 1);
    if (n == "wall_wood") return planks(kWood, true, 4);
    if (n == "wall_wood_window" || n == "window") {
        Image img = n == "window" ? planks(kDarkWood, true, 4) : planks(kWood, true, 4);
        Mask f = M(), g = M();
        f.rect(3, 3, 12, 12);
        g.rect(4, 4, 11, 11);
        // Frame, glass, bars and glint each cover part of the one before, so the order matters.
        img.paint(f, kDarkWood);
        img.paint(g, kWater);
        img.rect(7, 4, 8, 11, kDarkWood.mid);
        img.rect(4, 7, 11, 8, kDarkWood.mid);
        img.set(5, 5, kWhite);
        return img;
    }
    if (n == "wall_plaster") {
        Image img = ground(kCream, kCream, 0.05f, 18, 2);
        img.rect(0, 14, 15, 15, kWood.lo);
        return img;
    }
    if (n == "wall_stone" || n == "cliff") {
        const Ramp& r = n == "cliff" ? kDirt : kStone;
        Image img(T, T, r.lo);
        for (int y = 0; y < T; y += 4)
            for (int x = (y / 4 % 2) * 3 - 6; x < T; x += 6) {
                Mask m = M();
                m.rect(x, y, x + 4, y + 2);
                img.paint(m, r);
            }
        return img;
    }
    if (n == "wall_top") {
        Image img(T, T, kDarkWood.lo);
        img.rect(0, 12, 15, 15, kDarkWood.mid);
        img.rect(0, 12, 15, 12, kDarkWood.hi);
        return img;
    }
    if (n == "roof_left" || n == "roof_mid" || n == "roof_right" || n == "roof_ridge") {
        Image img(T, T, kRed.lo);
        for (int y = 0; y < T; y += 4)
            for (int x = (y / 4 % 2) * 2; x < T; x += 4) img.rect(x, y, x + 2, y + 2, kRed.mid), img.set(x, y, kRed.hi);
        // The edge and ridge pieces are the same shingles with a strip painted over them, so they
        // have to come after the loop.
        if (n == "roof_left") img.rect(0, 0, 1, 15, kOutline);
        if (n == "roof_right") img.rect(14, 0, 15, 15, kOutline);
        if (n == "roof_ridge") img.rect(0, 0, 15, 3, kDarkWood.mid), img.rect(0, 3, 15, 3, kOutline);
        return img;
    }
    if (n == "door_closed" || n == "door_open" || n == "jail_door") {
        Image img = planks(kWood, true, 4);
        Mask d = M();
        // All three doors share this opening and the plank wall round it, so changing from one to
        // another leaves the wall as it was.
        d.rect(3, 1, 12, 15);
        if (n == "door_open") {
            img.fill(d, kOutline);
            img.rect(3, 1, 4, 15, kDarkWood.mid);
        } else if (n == "jail_door") {
            img.fill(d, kCharcoal.lo);
            for (int x = 4; x <= 11; x += 2) img.rect(x, 1, x, 15, kSteel.mid);
            img.rect(3, 7, 12, 7, kSteel.lo);
            // The lock lies on the bar at column 10, so it has to be drawn after the bars.
            img.set(10, 8, kGold.mid);
        } else {
            img.paint(d, kDarkWood);
            img.rect(7, 1, 7, 15, kDarkWood.lo);
            img.set(10, 8, kGold.hi);
        }
        return img;
    }
    if (n == "sign_wall") {
        Image img = planks(kWood, true, 4);
        Mask s = M();
        s.rect(1, 4, 14, 11);
        img.paint(s, kBuckskin);
        img.rect(3, 6, 12, 6, kDarkWood.lo);
        img.rect(3, 9, 10, 9, kDarkWood.lo);
        return img;
    }
    if (n == "awning") {
        Image img(T, T);
        // Stripes are 4 pixels wide, cream first, and the first column of each hangs one pixel
        // lower. Nothing is drawn below row 10.
        for (int x = 0; x < T; ++x) img.rect(x, 0, x, 9 + (x % 4 == 0 ? 1 : 0), (x / 4) % 2 ? kRed.mid : kCream.mid);
        img.rect(0, 0, 15, 0, kOutline);
        return img;
    }
    if (n == "fence_h") return object([](Image& i) {
        Mask m = M();
        // The rails reach both side edges so that pieces placed side by side meet.
        m.rect(0, 6, 15, 7).rect(0, 10, 15, 11).rect(2, 4, 3, 14).rect(12, 4, 13, 14);
        i.paint(m, kWood);
    });
    if (n == "fence_v") return object([](Image& i) {
        Mask m = M();
        m.rect(7, 0, 8, 15).rect(6, 2, 9, 4).rect(6, 10, 9, 12);
        i.paint(m, kWood);
    });
    if (n == "fence_post") return object([](Image& i) {
        Mask m = M();
        m.rect(6, 3, 9, 14);
        i.paint(m, kWood);
    });
    if (n == "tree_trunk") return object([](Image& i) {
        Mask m = M();
        m.rect(5, 0, 10, 13).rect(3, 12, 12, 14);
        i.paint(m, kDarkWood);
    });
    if (n.starts_with("tree_crown")) {
        // The last two letters choose the quarter: for br both are 1, so pixel 0, 0 of the tile
        // comes from 16, 16 of the whole crown.
        int qx = n.ends_with("tl") || n.ends_with("bl") ? 0 : 1, qy = n.ends_with("tl") || n.ends_with("tr") ? 0 : 1;
        Mask big(32, 32);
        big.ellipse(16, 15, 15, 14).ellipse(9, 20, 8, 8).ellipse(23, 20, 8, 8);
        Image whole(32, 32);
        whole.paint(big, kLeaf);
        // The whole crown is drawn anew for each quarter, and the fixed seed makes the four
        // drawings equal. A seed that differed by quarter would break the leaves at the seams.
        Rng g(37);
        for (int k = 0; k < 60; ++k) {
            int x = g.range(2, 30), y = g.range(2, 30);
            // Testing the pixel down and to the right as well keeps specks off the lower right
            // edge of the crown. Two specks in three are light, and dark ones come when k divides
            // by 3.
            if (big.get(x, y) && big.get(x + 1, y + 1)) whole.set(x, y, k % 3 ? kLeaf.hi : kLeaf.lo);
        }
        // Outlining before the cut keeps the line round the whole crown and off the seams between
        // quarters.
        whole.outline(kOutline);
        Image part(T, T);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) part.set(x, y, whole.get(x + qx * T, y + qy * T));
        return part;
    }
    if (n == "pine") return object([](Image& i) {
        Mask m = M(), t = M();
        m.polygon({{8, 0}, {14, 7}, {11, 7}, {15, 12}, {1, 12}, {5, 7}, {2, 7}});
        t.rect(7, 12, 8, 14);
        // The trunk goes first so that the crown covers its top row.
        i.paint(t, kDarkWood);
        i.paint(m, kLeaf);
    });
    if (n == "rock") return object([](Image& i) {
        Mask m = M();
        m.ellipse(8, 10, 6, 4);
        i.paint(m, kRock);
    });
    if (n == "boulder") return object([](Image& i) {
        Mask m = M();
        m.ellipse(8, 9, 7, 6).ellipse(5, 7, 4, 4);
        i.paint(m, kStone);
    });
    if (n == "cactus") return object([](Image& i) {
        Mask m = M();
        m.rect(6, 2, 9, 14).rect(2, 6, 4, 10).rect(4, 9, 6, 10).rect(11, 4, 13, 8).rect(9, 7, 11, 8);
        i.paint(m, kCactus);
    });
    if (n == "bush") return object([](Image& i) {
        Mask m = M();
        m.ellipse(8, 10, 7, 5).ellipse(5, 7, 4, 4).ellipse(11, 7, 4, 4);
        i.paint(m, kLeaf);
    });
    if (n == "stump") return object([](Image& i) {
        Mask m = M(), t = M();
        m.rect(4, 7, 11, 13);
        t.ellipse(8, 7, 4, 2);
        i.paint(m, kWood);
        i.paint(t, kBuckskin);
    });
    if (n.starts_with("counter")) return object([n](Image& i) {
        Mask top = M(), front = M();
        // Only the outer end of a left or right piece is drawn in by one pixel; the other ends
        // reach the tile edge so that a row of pieces reads as one counter.
        int x0 = n == "counter_left" ? 1 : 0, x1 = n == "counter_right" ? 14 : 15;
        top.rect(x0, 2, x1, 6);
        front.rect(x0, 7, x1, 15);
        i.paint(front, kDarkWood);
        i.paint(top, kWood);
        for (int x = x0 + 3; x < x1; x += 5) i.rect(x, 8, x, 14, kDarkWood.lo);
    });
    if (n == "table") return object([](Image& i) {
        Mask top = M(), legs = M();
        top.ellipse(8, 7, 7, 4);
        legs.rect(3, 9, 4, 14).rect(11, 9, 12, 14);
        // Legs come before the top, which hides their upper ends.
        i.paint(legs, kDarkWood);
        i.paint(top, kWood);
        i.set(6, 6, kGold.hi);  // a glass
    });
    if (n == "chair") return object([](Image& i) {
        Mask m = M();
        m.rect(4, 2, 11, 4).rect(4, 2, 5, 14).rect(10, 2, 11, 14).rect(4, 8, 11, 9);
        i.paint(m, kWood);
    });
    if (n == "barrel") return object([](Image& i) {
        Mask m = M();
        m.rect(3, 3, 12, 14).rect(2, 5, 13, 12);
        i.paint(m, kWood);
        i.rect(2, 5, 13, 5, kSteel.lo);
        i.rect(2, 11, 13, 11, kSteel.lo);
        i.rect(4, 3, 11, 3, kDarkWood.hi);
    });
    if (n == "crate" || n == "hay") return object([n](Image& i) {
        Mask m = M();
        m.rect(2, 3, 13, 14);
        i.paint(m, n == "hay" ? kMustard : kWood);
        if (n == "crate") i.line(2, 3, 13, 14, kWood.lo), i.line(2, 14, 13, 3, kWood.lo);
        else for (int y = 5; y < 14; y += 3) i.rect(3, y, 12, y, kMustard.lo);
    });
    if (n == "shelf_bottles" || n == "shelf_books") {
        Image img = planks(kDarkWood, false, 8);
        for (int row = 0; row < 2; ++row) {
            // The boards lie at rows 6 and 14, and everything on them is measured upwards from
            // there. Items start at columns 1, 4, 7, 10 and 13, coloured green, red, mustard,
            // green, red.
            int base = 6 + row * 8;
            img.rect(0, base, 15, base + 1, kWood.hi);
            for (int x = 1; x < 15; x += 3) {
                const Ramp& c = (x / 3) % 3 == 0 ? kGreen : (x / 3) % 3 == 1 ? kRed : kMustard;
                if (n == "shelf_bottles") img.rect(x, base - 4, x + 1, base - 1, c.mid), img.set(x, base - 5, c.lo);
                else img.rect(x, base - 5, x + 2, base - 1, c.mid), img.rect(x + 2, base - 5, x + 2, base - 1, c.lo);
            }
        }
        return img;
    }
    if (n == "jail_bars") {
        Image img(T, T);
        for (int x = 1; x < T; x += 3) img.rect(x, 0, x, 15, kSteel.mid), img.set(x, 0, kSteel.hi);
        img.rect(0, 1, 15, 1, kSteel.lo);
        img.rect(0, 13, 15, 13, kSteel.lo);
        return img;
    }
    if (n == "bed") return object([](Image& i) {
        Mask frame = M(), sheet = M(), pillow = M();
        frame.rect(1, 1, 14, 14);
        sheet.rect(2, 5, 13, 13);
        pillow.rect(3, 2, 12, 4);
        i.paint(frame, kDarkWood);
        i.paint(sheet, kBlue);
        i.paint(pillow, kLinen);
    });
    if (n == "stove") return object([](Image& i) {
        Mask m = M(), pipe = M();
        m.rect(3, 6, 12, 14);
        pipe.rect(7, 0, 9, 6);
        i.paint(pipe, kCharcoal);
        i.paint(m, kCharcoal);
        i.rect(5, 9, 10, 11, kFire.mid);
    });
    if (n == "piano") return object([](Image& i) {
        Mask m = M();
        m.rect(1, 2, 14, 13);
        i.paint(m, kDarkWood);
        i.rect(2, 8, 13, 10, kLinen.hi);
        // The dark keys, at columns 3 to 11 in steps of 2, stop one row above the bottom of the
        // light strip.
        for (int x = 3; x < 13; x += 2) i.rect(x, 8, x, 9, kOutline);
    });
    if (n == "sign_post" || n == "wanted_poster") return object([n](Image& i) {
        Mask post = M(), board = M();
        post.rect(7, 6, 8, 15);
        board.rect(2, 2, 13, 8);
        // The post overlaps the board's lower rows, so it is painted first; the poster has the
        // board alone.
        if (n == "sign_post") i.paint(post, kDarkWood);
        i.paint(board, n == "sign_post" ? kWood : kCream);
        i.rect(4, 4, 11, 4, kDarkWood.lo);
        if (n == "wanted_poster") i.rect(6, 5, 9, 7, kDarkLeather.mid);
        else i.rect(4, 6, 9, 6, kDarkWood.lo);
    });
    if (n == "chest_closed" || n == "chest_open") return object([n](Image& i) {
        Mask body = M(), lid = M();
        // Body and steel band are the same in both states, so the chest stays in place when its
        // tile is switched and only the lid and the opening change.
        body.rect(2, 7, 13, 14);
        i.paint(body, kWood);
        if (n == "chest_closed") {
            lid.rect(2, 3, 13, 7);
            i.paint(lid, kDarkWood);
            i.rect(7, 6, 8, 8, kGold.mid);
        } else {
            lid.rect(2, 1, 13, 4);
            i.paint(lid, kDarkWood);
            i.rect(3, 5, 12, 7, kOutline);
            i.set(6, 6, kGold.hi), i.set(9, 6, kGold.hi);
        }
        i.rect(2, 10, 13, 10, kSteel.lo);
    });
    // The three phases are the frames of one animation, and their roles must follow each other in
    // the table in this order.
    if (n == "water_shallow") return water(kWater, 0);
    if (n == "water_shallow_b") return water(kWater, 1);
    if (n == "water_shallow_c") return water(kWater, 2);
    if (n == "water_deep") return water(kDeepWater, 0);
    if (n == "water_deep_b") return water(kDeepWater, 1);
    if (n == "water_deep_c") return water(kDeepWater, 2);
    if (n == "reeds") {
        Image img = water(kWater, 0);
        // The remainder of x by 3 varies the height: reeds at 3 and 6 start at row 3, those at 10
        // and 13 at row 4, each with its head one row higher. The water beneath stays at one
        // phase, as this role has no animation.
        for (int x : {3, 6, 10, 13}) img.rect(x, 3 + x % 3, x, 14, kOlive.mid), img.set(x, 2 + x % 3, kDarkLeather.mid);
        return img;
    }
    if (n == "lily") {
        Image img = water(kWater, 1);
        Mask p = M();
        p.ellipse(6, 7, 3, 2).ellipse(11, 11, 2.5f, 2);
        img.paint(p, kGreen);
        img.set(6, 6, kLinen.hi);
        return img;
    }
    if (n == "pier" || n == "bridge") return planks(n == "pier" ? kWood : kDarkWood, false, 4);
    if (n == "pier_post") return object([](Image& i) {
        Mask m = M();
        m.rect(5, 2, 10, 14);
        i.paint(m, kDarkWood);
    });
    if (n == "cloud_left") return cloud(0);
    if (n == "cloud_mid") return cloud(1);
    if (n == "cloud_right") return cloud(2);
    if (n == "cloud_small") return cloud(3);
    if (n == "lamp_post") return object([](Image& i) {
        Mask post = M(), lamp = M();
        post.rect(7, 5, 8, 15);
        lamp.rect(5, 1, 10, 5);
        i.paint(post, kCharcoal);
        i.paint(lamp, kFire);
    });
    if (n == "well") return object([](Image& i) {
        Mask ring = M(), roof = M();
        ring.rect(2, 8, 13, 14);
        roof.polygon({{1, 5}, {8, 0}, {15, 5}});
        i.paint(ring, kStone);
        i.rect(3, 9, 12, 10, kDeepWater.mid);
        i.rect(3, 5, 3, 8, kWood.mid);
        i.rect(12, 5, 12, 8, kWood.mid);
        // The roof is painted last to cover the tops of the two posts.
        i.paint(roof, kRed);
    });
    if (n == "grave") return object([](Image& i) {
        Mask m = M();
        m.rect(5, 4, 10, 14).ellipse(7.5f, 5, 3, 2.5f);
        i.paint(m, kStone);
        i.rect(7, 6, 8, 11, kStone.lo);
        i.rect(6, 7, 9, 7, kStone.lo);
    });
    if (n == "stairs") {
        Image img(T, T, kWood.lo);
        // Each step takes four rows: one light, two mid and one dark row left from the fill.
        for (int y = 0; y < T; y += 4) img.rect(0, y, 15, y + 2, kWood.mid), img.rect(0, y, 15, y, kWood.hi);
        return img;
    }
    return Image(T, T, pal::rgb(255, 0, 255));  // a role without a picture shows up at once
}

}  // namespace

// Builds everything in memory in one pass over the table, then writes it. The sheet, the tile
// entries and the role list all use the table position as the id, which keeps them in step.
void writeTiles(AssetWriter& out) {
    constexpr int count = static_cast<int>(std::size(kTileRoles));
    // Rounds up to whole rows: the 83 roles need 6 rows, which makes a sheet of 256 by 96 pixels.
    constexpr int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
    Image sheet(kTilesPerRow * T, rows * T);
    std::vector<Image> frames;
    nlohmann::json roles = nlohmann::json::object(), list = nlohmann::json::array();
    // Finds the first role with this name. A name that isn't in the table gives -1, which would go
    // into the JSON as it is, so switchTo must match a role exactly.
    auto idOf = [](std::string_view name) {
        for (int i = 0; i < count; ++i)
            if (name == kTileRoles[i].name) return i;
        return -1;
    };
    nlohmann::json tiles = nlohmann::json::array();
    for (int id = 0; id < count; ++id) {
        const TileRole& r = kTileRoles[id];
        Image img = tile(r.name);
        // Column is the remainder and row the quotient: id 61 goes to column 13, row 3, at pixel
        // 208, 48.
        sheet.blit(img, (id % kTilesPerRow) * T, (id / kTilesPerRow) * T);
        frames.push_back(img);
        roles[r.name] = id;
        nlohmann::json entry = {{"id", id}, {"name", r.name}, {"pass", r.pass}, {"water", r.water}};
        // This comes after the sheet, contact and roles lines, so the empty tile still has its
        // cell and its name there but no entry in tiles or list.
        if (id == 0) continue;  // the empty tile keeps the defaults
        nlohmann::json props = {{{"name", "Pass"}, {"type", "int"}, {"value", r.pass}},
                                {{"name", "Water"}, {"type", "int"}, {"value", r.water}}};
        nlohmann::json t = {{"id", id}, {"type", r.name}};
        if (r.switchTo) {
            // For chest_closed, id 59, this stores 60, the id of chest_open.
            props.push_back({{"name", "switchtile"}, {"type", "int"}, {"value", idOf(r.switchTo)}});
            entry["switchtile"] = idOf(r.switchTo);
        }
        // The properties are copied here, so whatever a tile needs has to be in props before this
        // line.
        t["properties"] = props;
        if (r.frames > 0) {
            nlohmann::json anim = nlohmann::json::array();
            // Frames are this id and the ones after it, 400 milliseconds each: water_shallow plays
            // 61, 62 and 63 in 1.2 seconds. A role put between them would become part of the
            // animation.
            for (int k = 0; k < r.frames; ++k) anim.push_back({{"tileid", id + k}, {"duration", 400}});
            t["animation"] = anim;
            entry["animation"] = anim;
        }
        tiles.push_back(t);
        list.push_back(entry);
    }
    std::vector<Frame> contact;
    // The pictures are moved out, so frames can't be used after this; the sheet already has its
    // own copy of the pixels.
    for (Image& f : frames) contact.push_back(frameOf(std::move(f)));
    out.contact("Tiles", "Maps/Tiles", contact);

    struct MapFolder {
        const char* folder;
        const char* name;
    };
    constexpr MapFolder maps[] = {{"Maps/MountainTown/", "MountainTown"}, {"Maps/Tavern/", "Tavern"},
                                  {"Maps/Sheriff/", "Sheriff"}, {"Maps/Lake/", "Lake"}};
    for (const MapFolder& m : maps) {
        std::string image = std::string(m.name) + "Tiles";
        out.image("tilesheet", std::string(m.folder) + image, sheet);
        // The image name has no folder because the picture is written beside the tileset. The tile
        // count covers the whole grid, 96 cells, so it includes the blank ones after the last
        // role.
        nlohmann::json ts = {{"columns", kTilesPerRow},  {"image", image + ".png"}, {"imagewidth", sheet.width()},
                             {"imageheight", sheet.height()}, {"margin", 0}, {"name", image},
                             {"spacing", 0}, {"tilecount", rows * kTilesPerRow}, {"tilewidth", T},
                             {"tileheight", T}, {"type", "tileset"}, {"version", "1.10"}, {"tiles", tiles}};
        out.text("tileset", std::string(m.folder) + m.name + "Tileset", ".json", ts.dump(1) + "\n",
                 {{"image", std::string(m.folder) + image}, {"tilecount", rows * kTilesPerRow}, {"tilesize", T}});
    }
    // Here roles maps each name to its id, the empty tile included, while tiles holds the details
    // of each role from id 1 on.
    nlohmann::json table = {{"tilesize", T}, {"roles", roles}, {"tiles", list}};
    out.text("tileroles", "Maps/TileRoles", ".json", table.dump(1) + "\n", {{"tilesize", T}});
    out.note("mapTileSize", T);
}

}  // namespace assetgen
