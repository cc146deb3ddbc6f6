// The battlefield: hex ground tiles, obstacles, and the small pieces of the unit graphic and grid
// (hex silhouette, cursor halves, bars and masks, markers, side triangles, water overlays).
#include <cmath>

#include "AssetWriter.h"
#include "Palette.h"
#include "Rng.h"
#include "Units.h"

namespace assetgen {

namespace {

constexpr int kHexW = 28, kHexH = 24;  // column pitch 0.714 * 28 = 20 px = one world unit

// A hex with points at the left and right and flat edges at top and bottom. s is the width of the
// slanted part, 8 px for a 28 px hex and in proportion for others. ox and oy add an empty margin
// on both sides, which lets hexes of different size share one mask size, as cursor needs.
Mask hexMask(int w = kHexW, int h = kHexH, int ox = 0, int oy = 0) {
    float s = w * 8.0f / 28.0f;
    Mask m(w + 2 * ox, h + 2 * oy);
    m.polygon({{ox + 0.0f, oy + h / 2.0f}, {ox + s, oy + 0.0f}, {ox + w - s, oy + 0.0f},
               {ox + static_cast<float>(w), oy + h / 2.0f}, {ox + w - s, oy + static_cast<float>(h)}, {ox + s, oy + static_cast<float>(h)}});
    return m;
}

// density is the chance that an inner pixel of the hex starts a speck; kind picks the pattern that
// hexTile draws there.
struct GroundStyle {
    Ramp base;
    Ramp speck;
    float density;
    int kind;  // 0 blades, 1 pebbles, 2 ripples, 3 cracks
};

// Ground kinds in the order the battle terrain numbers them.
constexpr GroundStyle kGround[] = {
    {pal::kGrass, pal::kLeaf, 0.18f, 0},     // 0 grass
    {pal::kDirt, pal::kMud, 0.10f, 1},       // 1 dirt
    {pal::kSand, pal::kDryGrass, 0.08f, 2},  // 2 sand
    {pal::kRock, pal::kStone, 0.06f, 3},     // 3 rock
    {pal::kDryGrass, pal::kOlive, 0.16f, 0}, // 4 prairie
    {pal::kMud, pal::kDarkLeather, 0.10f, 1} // 5 mud
};

Image hexTile(const GroundStyle& g, int seed) {
    Image img(kHexW, kHexH);
    Mask m = hexMask();
    img.paint(m, g.base);
    // A fixed seed per tile gives the same specks every run.
    Rng r(static_cast<std::uint64_t>(seed) + 17);
    for (int y = 2; y < kHexH - 2; ++y)
        for (int x = 2; x < kHexW - 2; ++x) {
            // The tests two pixels to each side keep specks off the slanted edges. The chance is
            // drawn last and only for pixels that pass, so a change to the mask or the tests
            // shifts the random sequence and with it the whole pattern.
            if (!m.get(x, y) || !m.get(x - 2, y) || !m.get(x + 2, y) || !r.chance(g.density)) continue;
            switch (g.kind) {
                case 0:  // grass blades: dark foot, light tip
                    img.set(x, y, g.speck.mid);
                    if (m.get(x, y - 1)) img.set(x, y - 1, g.base.hi);
                    break;
                case 1:
                    img.set(x, y, g.speck.lo);
                    img.set(x + 1, y, g.base.hi);
                    break;
                case 2:
                    // Two three-pixel strokes, the lower one shifted right by one; the test keeps
                    // its last pixel, x + 3, inside the picture.
                    if (x + 3 < kHexW) img.rect(x, y, x + 2, y, g.base.hi), img.rect(x + 1, y + 1, x + 3, y + 1, g.speck.mid);
                    break;
                case 3:
                    img.set(x, y, g.base.lo);
                    if (r.chance(0.5f)) img.set(x + 1, y + 1, g.base.lo);
                    else img.set(x - 1, y, g.base.hi);
                    break;
            }
        }
    // the grid line: a shaded rim so hexes read as cells
    for (int y = 0; y < kHexH; ++y)
        for (int x = 0; x < kHexW; ++x) {
            if (!m.get(x, y)) continue;
            // Dark on the right and lower rim, light on the left and upper one; a pixel that
            // belongs to both goes dark, as this test comes first. This pass runs after the specks
            // so they cannot break the rim. At the picture's border it asks the mask for places
            // outside it, such as x 28, so Mask::get must accept them.
            if (!m.get(x + 1, y) || !m.get(x, y + 1)) img.set(x, y, g.base.lo);
            else if (!m.get(x - 1, y) || !m.get(x, y - 1)) img.set(x, y, g.base.hi);
        }
    return img;
}

// Three overlapping ellipses give the lump its shape, so w, h and r set form and colour, while
// seed moves only the cracks.
Image boulder(int w, int h, const Ramp& r, int seed) {
    Image img(w, h);
    Mask m(w, h);
    Rng g(static_cast<std::uint64_t>(seed));
    m.ellipse(w / 2.0f, h * 0.6f, w * 0.42f, h * 0.36f);
    m.ellipse(w * 0.38f, h * 0.45f, w * 0.25f, h * 0.25f);
    m.ellipse(w * 0.62f, h * 0.55f, w * 0.22f, h * 0.25f);
    img.paint(m, r);
    for (int i = 0; i < 4; ++i) {
        int x = g.range(w / 4, 3 * w / 4), y = g.range(h / 3, 3 * h / 4);
        // A try that misses the stone is dropped, so a boulder has at most four cracks, each a
        // dark pixel with a light one up and to its right.
        if (m.get(x, y) && m.get(x + 1, y)) img.set(x, y, r.lo), img.set(x + 1, y - 1, r.hi);
    }
    // The outline comes after all painting, here and in the other pictures, so it runs round the
    // finished figure and not round each part.
    img.outline(pal::kOutline);
    return img;
}

// A tall cactus gets a second arm on the right; a low one gets a red flower on top instead.
Image cactus(int w, int h, bool tall) {
    Image img(w, h);
    Mask m(w, h);
    float cx = w / 2.0f;
    m.rect(static_cast<int>(cx) - 2, 2, static_cast<int>(cx) + 1, h - 3);
    m.ellipse(cx, 3.5f, 2.0f, 2.0f);
    // Both uses in hexObjects come out at row 9: 28 / 3 for the tall one and 18 / 2 for the low
    // one.
    int arm = tall ? h / 3 : h / 2;
    // An arm is two rectangles, one reaching out from the trunk and one turning up at its end.
    // They share their lower rows, so the elbow has no gap.
    m.rect(static_cast<int>(cx) - 6, arm + 2, static_cast<int>(cx) - 2, arm + 4).rect(static_cast<int>(cx) - 6, arm - 3, static_cast<int>(cx) - 4, arm + 4);
    if (tall) m.rect(static_cast<int>(cx) + 1, arm + 6, static_cast<int>(cx) + 5, arm + 8).rect(static_cast<int>(cx) + 3, arm - 1, static_cast<int>(cx) + 5, arm + 8);
    img.paint(m, pal::kCactus);
    for (int y = 4; y < h - 4; y += 3) img.set(static_cast<int>(cx) - 1, y, pal::kCactus.hi);
    if (!tall) img.set(static_cast<int>(cx), 1, pal::kRed.hi);
    img.outline(pal::kOutline);
    return img;
}

Image bush(int w, int h, const Ramp& leaf, bool berries) {
    Image img(w, h);
    Mask m(w, h);
    m.ellipse(w / 2.0f, h * 0.62f, w * 0.44f, h * 0.34f).ellipse(w * 0.35f, h * 0.45f, w * 0.22f, h * 0.26f).ellipse(w * 0.65f, h * 0.42f, w * 0.24f, h * 0.28f);
    img.paint(m, leaf);
    // The seed comes from the size alone, so two bushes of equal size have their specks in the
    // same places, whatever their leaf colour.
    Rng g(static_cast<std::uint64_t>(w * 7 + h));
    for (int i = 0; i < w; ++i) {
        int x = g.range(1, w - 1), y = g.range(1, h - 1);
        // Asking for leaf in the row below keeps the light specks off the bottom edge. With
        // berries on, every fourth try is red, so fewer may show when tries miss.
        if (m.get(x, y) && m.get(x, y + 1)) img.set(x, y, berries && i % 4 == 0 ? pal::kRed.mid : leaf.hi);
    }
    img.outline(pal::kOutline);
    return img;
}

Image stump(int w, int h) {
    Image img(w, h);
    Mask side(w, h), top(w, h);
    side.rect(3, h / 3, w - 4, h - 3).ellipse(w / 2.0f, h - 3.0f, w / 2.0f - 3, 2.0f);
    side.rect(1, h - 4, 3, h - 2).rect(w - 4, h - 4, w - 2, h - 2);  // roots
    top.ellipse(w / 2.0f, h / 3.0f, w / 2.0f - 3, 2.5f);
    img.paint(side, pal::kWood);
    // Painted after the side, so the cut face covers the trunk's upper edge.
    img.paint(top, pal::kBuckskin);
    img.set(w / 2, h / 3, pal::kWood.lo);
    img.outline(pal::kOutline);
    return img;
}

Image skull(int w, int h) {
    Image img(w, h);
    Mask m(w, h), horns(w, h);
    // The ellipse is the head and the rectangle below it the snout.
    m.ellipse(w / 2.0f, h * 0.55f, 3.5f, 3.5f).rect(w / 2 - 2, h / 2, w / 2 + 1, h - 2);
    horns.line(w / 2.0f - 3, h * 0.45f, 2, h * 0.25f, 1.6f).line(w / 2.0f + 3, h * 0.45f, w - 3.0f, h * 0.25f, 1.6f);
    img.paint(horns, pal::kBone);
    // The head goes over the horns and hides where they start.
    img.paint(m, pal::kBone);
    // The sockets mirror each other about the middle: columns 6 and 9 in a picture 16 wide.
    img.set(w / 2 - 2, h / 2 + 1, pal::kOutline), img.set(w / 2 + 1, h / 2 + 1, pal::kOutline);
    img.outline(pal::kOutline);
    return img;
}

Image log(int w, int h) {
    Image img(w, h);
    Mask m(w, h), end(w, h);
    m.rect(3, h / 2 - 2, w - 5, h / 2 + 3);
    end.ellipse(w - 5.0f, h / 2.0f + 0.5f, 2.5f, 3.0f);
    img.paint(m, pal::kDarkWood);
    for (int x = 5; x < w - 6; x += 3) img.set(x, h / 2, pal::kDarkWood.hi);
    // The end disc is centred on the trunk's last column and covers its square end.
    img.paint(end, pal::kBuckskin);
    img.set(w - 5, h / 2, pal::kWood.lo);
    img.outline(pal::kOutline);
    return img;
}

Image tumbleweed(int w, int h) {
    Image img(w, h);
    // The radius leaves a margin round the ball for the outline; a 16 by 14 picture gives 5.
    float cx = w / 2.0f, cy = h / 2.0f + 1, r = std::min(w, h) / 2.0f - 2;
    Mask ball(w, h);
    ball.ellipse(cx, cy, r, r);
    Mask holes(w, h);
    Rng g(77);
    // The factor 0.7 keeps the hole centres inside the ball: with r 5 an offset is at most 3.5
    // each way, and the corner of that square is 4.95 from the centre.
    for (int i = 0; i < 9; ++i) holes.ellipse(cx + g.between(-r, r) * 0.7f, cy + g.between(-r, r) * 0.7f, 1.2f, 1.0f);
    ball.cut(holes);
    img.paint(ball, pal::kDryGrass);
    for (int i = 0; i < 4; ++i) {  // twigs crossing the ball
        // The angles 0.3, 1.1, 1.9 and 2.7 spread over half a turn, which is enough because each
        // twig runs through the centre to both sides. They are drawn after the holes are cut and
        // so cross them.
        float a = i * 0.8f + 0.3f;
        img.line(static_cast<int>(cx - std::cos(a) * r), static_cast<int>(cy - std::sin(a) * r),
                 static_cast<int>(cx + std::cos(a) * r), static_cast<int>(cy + std::sin(a) * r), pal::kDryGrass.lo);
    }
    img.outline(pal::kOutline);
    return img;
}

Image barrel(int w, int h) {
    Image img(w, h);
    Mask m(w, h), top(w, h);
    m.rect(4, 4, w - 5, h - 2).ellipse(w / 2.0f, h - 2.5f, w / 2.0f - 4, 1.5f);
    // One pixel wider on both sides than the body, which makes the barrel bulge.
    m.rect(3, 7, w - 4, h - 5);
    top.ellipse(w / 2.0f, 4.5f, w / 2.0f - 4, 2.2f);
    img.paint(m, pal::kWood);
    // The hoops span the full width of the bulge, at rows 7 and 16 for a barrel 22 high.
    for (int y : {7, h - 6}) img.rect(3, y, w - 4, y, pal::kSteel.lo);
    img.paint(top, pal::kDarkWood);
    img.outline(pal::kOutline);
    return img;
}

Image crate(int w, int h) {
    Image img(w, h);
    Mask front(w, h), top(w, h);
    front.rect(3, 7, w - 6, h - 2);
    // The lid and the right side both lean 4 px right and up from the front's edges and meet along
    // w - 2, so the three faces must change together.
    top.polygon({{3, 7}, {7, 3}, {w - 2.0f, 3}, {w - 6.0f, 7}});
    Mask side(w, h);
    side.polygon({{w - 6.0f, 7}, {w - 2.0f, 3}, {w - 2.0f, h - 6.0f}, {w - 6.0f, h - 2.0f}});
    img.paint(front, pal::kWood);
    img.paint(top, pal::kBuckskin);
    img.paint(side, pal::kDarkWood);
    // The crossed braces stop at w - 7, one column short of where the side begins.
    img.line(3, 7, w - 7, h - 2, pal::kWood.lo);
    img.line(3, h - 2, w - 7, 7, pal::kWood.lo);
    img.outline(pal::kOutline);
    return img;
}

Image haystack(int w, int h) {
    Image img(w, h);
    Mask m(w, h);
    // The rectangle squares off the foot of the rounded heap.
    m.ellipse(w / 2.0f, h * 0.62f, w / 2.0f - 2, h * 0.36f).rect(2, h * 2 / 3, w - 3, h - 2);
    img.paint(m, pal::kMustard);
    Rng g(91);
    for (int i = 0; i < 30; ++i) {
        int x = g.range(2, w - 2), y = g.range(3, h - 2);
        // Odd tries are light straws and even ones dark; tries that miss the stack or its bottom
        // edge are dropped.
        if (m.get(x, y) && m.get(x, y + 1)) img.set(x, y, i % 2 ? pal::kMustard.hi : pal::kMustard.lo);
    }
    img.outline(pal::kOutline);
    return img;
}

Image tombstone(int w, int h) {
    Image img(w, h);
    Mask m(w, h), mound(w, h);
    m.rect(w / 2 - 4, 5, w / 2 + 3, h - 4).ellipse(w / 2.0f, 6, 4, 3.5f);
    mound.ellipse(w / 2.0f, h - 3.0f, w / 2.0f - 3, 2.5f);
    // The mound is painted first, so the stone stands in front of it.
    img.paint(mound, pal::kDirt);
    img.paint(m, pal::kStone);
    // This upright and the crossbar at row 9 form a dark cross on the stone.
    img.rect(w / 2 - 1, 7, w / 2, 12, pal::kStone.lo);
    img.rect(w / 2 - 3, 9, w / 2 + 2, 9, pal::kStone.lo);
    img.outline(pal::kOutline);
    return img;
}

Image deadTree(int w, int h) {
    Image img(w, h);
    Mask m(w, h);
    float cx = w / 2.0f;
    // Widths fall from 3.5 for the trunk to 2 for the boughs and 1.4 for the twigs. The boughs
    // count their rows from the top, so a taller picture lengthens only the trunk.
    m.line(cx, h - 2.0f, cx, 8, 3.5f).line(cx, 14, cx - 7, 5, 2).line(cx, 11, cx + 6, 3, 2).line(cx - 4, 9, cx - 8, 10, 1.4f);
    m.line(cx + 3, 7, cx + 8, 8, 1.4f).line(cx - 2, h - 2.0f, cx - 5, h - 1.0f, 2).line(cx + 2, h - 2.0f, cx + 5, h - 1.0f, 2);
    img.paint(m, pal::kDarkWood);
    img.outline(pal::kOutline);
    return img;
}

Image spire(int w, int h) {
    Image img(w, h);
    Mask m(w, h);
    m.polygon({{3, h - 1.0f}, {7, 8}, {11, 2}, {16, 6}, {w - 4.0f, h - 1.0f}});
    img.paint(m, pal::kDirt);
    // A darker band every fourth row, one pixel lower at its right end.
    for (int y = 8; y < h - 2; y += 4) img.line(6, y, w - 7, y + 1, pal::kDirt.lo);
    img.outline(pal::kOutline);
    return img;
}

Image signpost(int w, int h) {
    Image img(w, h);
    Mask post(w, h), board(w, h);
    post.rect(w / 2 - 1, 4, w / 2, h - 2);
    board.rect(2, 5, w - 3, 11);
    img.paint(post, pal::kDarkWood);
    img.paint(board, pal::kWood);
    // Two strokes of different length look like lines of writing.
    img.rect(4, 7, w - 6, 7, pal::kDarkWood.lo);
    img.rect(4, 9, w - 9, 9, pal::kDarkWood.lo);
    img.outline(pal::kOutline);
    return img;
}

// Seventeen obstacle pictures; the height of each group matches its offset in the hex, so its
// foot rests a little below the hex centre.
std::vector<Frame> hexObjects() {
    // The order is the frame number in HexObjects, and off in gridPreview is read by the same
    // position: four pictures 18 high, five 14 high, four 22 high, four 28 high. A new picture
    // must join the group of its height, and off and the 17 there must grow with it.
    std::vector<Image> v = {
        boulder(20, 18, pal::kRock, 1), cactus(16, 18, false), bush(20, 18, pal::kOlive, false), stump(18, 18),
        boulder(16, 14, pal::kStone, 5), skull(16, 14), bush(16, 14, pal::kLeaf, true), log(22, 14), tumbleweed(16, 14),
        barrel(16, 22), crate(20, 22), haystack(24, 22), tombstone(18, 22),
        cactus(20, 28, true), deadTree(22, 28), spire(24, 28), signpost(20, 28),
    };
    std::vector<Frame> out;
    for (auto& i : v) out.push_back(frameOf(std::move(i)));
    return out;
}

Image whiteHex() {
    Image img(kHexW, kHexH);
    // The same default mask as the tiles, so it covers exactly a tile's pixels.
    img.fill(hexMask(), pal::kWhite);
    return img;
}

// The cursor ring, 4 px larger than a hex; back is the upper half, front the lower half.
Image cursor(int part) {
    // Margins make both masks 32 by 28: 28 + 2 * 2 for the outer hex and 24 + 2 * 4 for the inner.
    // The ring thus runs just inside a tile's own edge, and the extra 4 px of the picture are
    // empty margin.
    Mask outer = hexMask(kHexW, kHexH, 2, 2), inner(kHexW + 4, kHexH + 4);
    Mask in2 = hexMask(kHexW - 4, kHexH - 4, 4, 4);
    inner.add(in2);
    Image img(kHexW + 4, kHexH + 4);
    Mask ring = outer;
    ring.cut(inner);
    Ramp gold{pal::rgb(255, 255, 220), pal::rgb(255, 230, 120), pal::rgb(220, 160, 50)};
    img.paintRimmed(ring, gold);
    // With mid at 14, part 1 keeps rows 0 to 13 and part 2 the rest, so the halves join to the
    // full ring without overlap; part 0 clears nothing.
    int mid = img.height() / 2;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((part == 1 && y >= mid) || (part == 2 && y < mid)) img.set(x, y, pal::kClear);
    return img;
}

// The pivot on the bottom edge makes a fill and a mask of equal size line up when placed at the
// same point.
Frame bar(Rgba fill, int w, int h) {
    Image img(w, h, fill);
    return frameOf(std::move(img), 0.5f, 0.0f);
}

Image swords() {
    Image img(15, 15);
    Mask a(15, 15), b(15, 15), hilt(15, 15);
    a.line(2, 2, 11, 11, 2);
    // The second sword mirrors the first, x becoming 14 - x, and is painted over it where they
    // cross. Hilts and grips follow the same rule, so a change on one side needs its mirror.
    b.line(12, 2, 3, 11, 2);
    hilt.line(9, 12, 12, 9, 1.5f).line(2, 9, 5, 12, 1.5f);
    img.paint(a, pal::kSteel);
    img.paint(b, pal::kSteel);
    img.paint(hilt, pal::kGold);
    img.rect(12, 12, 13, 13, pal::kWood.mid);
    img.rect(1, 12, 2, 13, pal::kWood.mid);
    img.outline(pal::kOutline);
    return img;
}

Image questMark() {
    Image img(9, 15);
    Mask m(9, 15);
    // The shape is an exclamation mark: a bar in rows 1 to 9 and a dot in rows 11 to 13.
    m.rect(3, 1, 5, 9).rect(3, 11, 5, 13);
    img.paint(m, pal::kGold);
    img.outline(pal::kOutline);
    return img;
}

Image triangle(bool left) {
    Image img(7, 9);
    Mask m(7, 9);
    // The tip points to the named side, and the upright edge is on the other.
    if (left) m.polygon({{6, 0}, {6, 9}, {0.5f, 4.5f}});
    else m.polygon({{0, 0}, {0, 9}, {6.5f, 4.5f}});
    img.fill(m, pal::kWhite);
    img.outline(pal::kOutline);
    return img;
}

// Water over a unit's feet: shallow is a ripple ring, deep hides the legs.
Image waterOverlay(bool deep) {
    Image img(32, 32);
    Mask m(32, 32);
    if (deep) {
        // The ellipse rounds the top of the block into a water line. Rows above 22 are light and
        // nearly solid, the rows below darker at alpha 210, so the legs still show faintly.
        m.rect(5, 21, 26, 31);
        m.ellipse(16, 21, 11, 2.5f);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (m.get(x, y)) img.set(x, y, pal::withAlpha(y < 22 ? pal::kWater.hi : pal::kDeepWater.mid, y < 22 ? 230 : 210));
    } else {
        // The inner ellipse is filled too, only darker. It is centred half a pixel higher than the
        // ring, which leaves the light rim about 0.8 px thick at the back and 1.8 px at the front.
        Mask ring(32, 32), inner(32, 32);
        ring.ellipse(16, 28, 11, 3.5f);
        inner.ellipse(16, 27.5f, 8, 2.2f);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (ring.get(x, y)) img.set(x, y, pal::withAlpha(inner.get(x, y) ? pal::kWater.mid : pal::kWater.hi, 170));
    }
    return img;
}

// A small field laid out as the grid places hexes, to check that the cells tile.
Image gridPreview(const std::vector<Frame>& tiles, const std::vector<Frame>& objects) {
    constexpr int cols = 10, rows = 6;
    // Wide and high enough for the last hex, which ends at x 208 of 216 and y 156 of 168.
    Image img(cols * 20 + 16, rows * kHexH + 24, pal::rgb(30, 26, 30));
    Rng r(5);
    for (int y = rows - 1; y >= 0; --y)
        for (int pass = 0; pass < 2; ++pass)
            for (int x = pass == 0 ? 1 : 0; x < cols; x += 2) {  // raised odd columns first
                // Grid rows count upwards and picture rows downwards, hence rows - 1 - y. Odd
                // columns sit half a hex higher: the hex at 3, 3 lands at 60, 48 and its neighbour
                // at 2, 3 at 40, 60.
                int px = x * 20, py = (rows - 1 - y) * kHexH + 12 - (x % 2 ? 12 : 0);
                // Only the first three ground kinds appear here, so tiles must hold at least
                // three.
                img.blit(tiles[static_cast<size_t>((x + y) % 3)].img, px, py);
            }
    // Twelve rounds show the pictures 0 to 11; the tall group at the end is not reached.
    for (int i = 0; i < 12; ++i) {
        int x = r.range(0, cols), y = r.range(0, rows), k = i % 17;
        static constexpr float off[] = {0.25f, 0.25f, 0.25f, 0.25f, 0.15f, 0.15f, 0.15f, 0.15f, 0.15f,
                                        0.36f, 0.36f, 0.36f, 0.36f, 0.5f, 0.5f, 0.5f, 0.5f};
        const Image& o = objects[static_cast<size_t>(k)].img;
        // off is in world units of 20 px and lifts the picture's centre above the hex centre.
        // Every height group then has its foot 4 px below that centre: 18 high gives 9 - 5, 14
        // gives 7 - 3, 22 gives 11 - 7 and 28 gives 14 - 10.
        int cx = x * 20 + 14, cy = (rows - 1 - y) * kHexH + 12 - (x % 2 ? 12 : 0) + 12 - static_cast<int>(off[k] * 20);
        img.blit(o, cx - o.width() / 2, cy - o.height() / 2);
    }
    // units stand half a hex above the hex centre, as the grid places them
    std::vector<Frame> sheriff = humanSheet("211211", 7), bear = grizzlySheet(), ranger = humanSheet("111124", 5);
    // The sheets are only pointed to, so they must stay alive through the loop below.
    struct Stand {
        const std::vector<Frame>* sheet;
        int frame, x, y;
        bool mirror;
    };
    for (const Stand& s : {Stand{&sheriff, 16, 2, 2, false}, Stand{&ranger, 32, 3, 3, false}, Stand{&bear, 8, 6, 3, true},
                           Stand{&bear, 0, 7, 1, false}}) {
        int cx = s.x * 20 + 14, cy = (rows - 1 - s.y) * kHexH + 12 - (s.x % 2 ? 12 : 0) + 12;
        // Frame 16 is used by the first stand alone, so just that unit gets the ring. It is drawn
        // before the unit and centred by half of its 32 by 28 size.
        if (s.frame == 16) img.blit(cursor(0), cx - 16, cy - 14);
        // 12 lifts the unit by half a hex, and 16 is half of a 32 px frame.
        img.blit((*s.sheet)[static_cast<size_t>(s.frame)].img, cx - 16, cy - 12 - 16, s.mirror);
    }
    return img.scaled(2);
}

}  // namespace

void writeBattlefield(AssetWriter& out) {
    std::vector<Frame> tiles;
    // k is style, seed and frame number at once. The names under hexTiles in the note below follow
    // the same order, so a new ground needs a place in both and a higher limit here.
    for (int k = 0; k < 6; ++k) tiles.push_back(frameOf(hexTile(kGround[k], k)));
    std::vector<Frame> objects = hexObjects();
    // Drawn straight from the frames in memory, so it needs none of the sheets written below.
    out.preview("BattlefieldLayout", gridPreview(tiles, objects));
    out.sheet("Battlefield", "hextiles", "HexTiles", tiles);
    out.sheet("Battlefield", "hexobjects", "HexObjects", objects);
    out.sheet("Battlefield", "hex", "Battle/HexWhite", {frameOf(whiteHex())});
    out.sheet("Battlefield", "cursor", "Battle/HexCursor", {frameOf(cursor(0))});
    out.sheet("Battlefield", "cursor", "Battle/HexCursorBack", {frameOf(cursor(1))});
    out.sheet("Battlefield", "cursor", "Battle/HexCursorFront", {frameOf(cursor(2))});
    // Vertical bars, 2.8 units long: a bar slides down under its mask as it empties.
    out.sheet("Battlefield", "bar", "Battle/BarBack", {frameOf(Image(5, 58, pal::kOutline), 0.5f, 1.0f / 58)});
    // One pixel smaller than BarBack on each side. The back's pivot lies 1 / 58 up, one pixel,
    // which is just where the fill's bottom edge starts.
    out.sheet("Battlefield", "bar", "Battle/HealthBar", {bar(pal::rgb(96, 220, 96), 3, 56)});
    out.sheet("Battlefield", "bar", "Battle/EnergyBar", {bar(pal::rgb(90, 170, 255), 3, 56)});
    out.sheet("Battlefield", "bar", "Battle/BarMask", {bar(pal::kWhite, 3, 56)});
    out.sheet("Battlefield", "marker", "Battle/QuestMarker", {frameOf(questMark(), 0.5f, 0.0f)});
    out.sheet("Battlefield", "marker", "Battle/CrossedSwords", {frameOf(swords())});
    out.sheet("Battlefield", "marker", "Battle/TriangleLeft", {frameOf(triangle(true))});
    out.sheet("Battlefield", "marker", "Battle/TriangleRight", {frameOf(triangle(false))});
    out.sheet("Battlefield", "overlay", "Battle/WaterShallow", {frameOf(waterOverlay(false))});
    out.sheet("Battlefield", "overlay", "Battle/WaterDeep", {frameOf(waterOverlay(true))});
    out.sheet("Battlefield", "screen", "Battle/WhiteScreen", {frameOf(Image(16, 16, pal::kWhite))});
    Image marker(16, 16);
    Mask ring(16, 16);
    // Cutting the inner square leaves a frame two pixels thick with an empty middle.
    ring.rect(0, 0, 15, 15).cut(Mask(16, 16).rect(2, 2, 13, 13));
    marker.fill(ring, pal::kWhite);
    // At 8 px per unit this marker is 2 units wide; the other sheets here use the default of 20.
    out.sheet("Battlefield", "marker", "Map/TileMarker", {frameOf(std::move(marker))}, 8);
    // Kept in memory until finish writes it to the index as a top-level key. The sizes come from
    // the constants, but ppu repeats the default of AssetWriter::sheet and must be changed along
    // with it.
    out.note("battlefield", {{"hexWidth", kHexW}, {"hexHeight", kHexH}, {"ppu", 20},
                             {"hexTiles", {"grass", "dirt", "sand", "rock", "prairie", "mud"}},
                             {"pivots", "hexes, obstacles, units and effects pivot on the frame centre; "
                                        "bars and their masks on their bottom edge, the quest marker on its foot"},
                             {"projectiles", "drawn nose up"}});
}

}  // namespace assetgen
