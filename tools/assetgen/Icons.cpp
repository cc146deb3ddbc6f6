// Item icons, 16 x 16, indexed by the item's icon number.
#include <string>

#include "AssetWriter.h"
#include "Palette.h"

namespace assetgen {

namespace {

using P = std::vector<std::pair<float, float>>;

// The canvas each icon starts from. Shapes are built as masks and painted in turn, later ones
// covering earlier ones. done() adds the dark outline and has to be the last call, so that it
// surrounds the finished shape.
struct Pen {
    Image img{16, 16};
    Mask m() const { return Mask(16, 16); }
    void paint(const Mask& k, const Ramp& r) { img.paint(k, r); }
    void rim(const Mask& k, const Ramp& r) { img.paintRimmed(k, r); }
    void px(int x, int y, Rgba c) { img.set(x, y, c); }
    Image done() {
        img.outline(pal::kOutline);
        return img;
    }
};

Image coins() {
    Pen p;
    // Ordered from the bottom up: two coins side by side, then one at row 9 and one at row 6, each
    // covering part of those below.
    for (auto [x, y] : {std::pair{5.5f, 11.5f}, {10.5f, 11.5f}, {8.0f, 9.0f}, {8.0f, 6.0f}}) {
        Mask c = p.m();
        c.ellipse(x, y, 3.5f, 2.0f);
        p.rim(c, pal::kGold);
    }
    p.px(8, 5, pal::kWhite);
    return p.done();
}

Image pouch() {
    Pen p;
    Mask b = p.m();
    // The two shapes join into one mask, so the neck and the bag are painted as a single piece of
    // leather. The dark row at 6 then ties it shut.
    b.ellipse(8, 10, 5.5f, 4.5f).rect(6, 4, 9, 6);
    p.paint(b, pal::kLeather);
    p.img.rect(5, 6, 10, 6, pal::kDarkLeather.lo);
    Mask c = p.m();
    c.ellipse(8, 10.5f, 2, 2);
    p.paint(c, pal::kGold);
    return p.done();
}

Image gem() {
    Pen p;
    Mask g = p.m();
    g.polygon(P{{3, 6}, {6, 3}, {10, 3}, {13, 6}, {8, 13}});
    p.paint(g, pal::kTeal);
    // A bright line across the widest row separates the top facets from the point below.
    p.img.line(3, 6, 13, 6, pal::kTeal.hi);
    p.px(6, 5, pal::kWhite);
    return p.done();
}

Image key() {
    Pen p;
    Mask k = p.m();
    k.ellipse(5, 5, 3, 3).line(7, 7, 13, 13, 2).rect(10, 12, 11, 14).rect(12, 10, 14, 11);
    // The hole is cut after the shaft and teeth are joined, so nothing added later can fill it.
    // The shaft starts at (7, 7), outside the hole.
    k.cut(Mask(16, 16).ellipse(5, 5, 1.2f, 1.2f));
    p.paint(k, pal::kGold);
    return p.done();
}

Image letter() {
    Pen p;
    Mask e = p.m();
    e.rect(2, 4, 13, 12);
    p.paint(e, pal::kCream);
    // The two flap lines run inward from the upper corners and end at (7, 9) and (8, 9), exactly
    // where the red seal is then set over them.
    p.img.line(2, 4, 7, 9, pal::kCream.lo);
    p.img.line(13, 4, 8, 9, pal::kCream.lo);
    p.px(7, 9, pal::kRed.mid), p.px(8, 9, pal::kRed.mid);
    return p.done();
}

Image mapScroll() {
    Pen p;
    Mask s = p.m();
    s.rect(2, 3, 13, 12);
    p.paint(s, pal::kSand);
    p.img.line(4, 10, 7, 6, pal::kRed.mid);
    p.img.line(7, 6, 11, 8, pal::kRed.mid);
    // The dark pixels sit round (11, 8), the point where the red route ends, to mark the goal.
    p.px(11, 7, pal::kOutline), p.px(10, 8, pal::kOutline), p.px(12, 9, pal::kOutline), p.px(11, 9, pal::kOutline);
    p.img.line(4, 4, 4, 11, pal::kSand.lo);
    return p.done();
}

Image lantern() {
    Pen p;
    Mask frame = p.m(), glass = p.m();
    frame.rect(5, 3, 10, 4).rect(4, 13, 11, 14).rect(7, 1, 8, 2);
    // The glass fills rows 5 to 12, between the cap ending at row 4 and the base starting at 13,
    // so metal and glass do not overlap.
    glass.rect(5, 5, 10, 12);
    p.paint(frame, pal::kSteel);
    p.paint(glass, pal::kFire);
    p.img.rect(7, 8, 8, 10, pal::kWhite);
    return p.done();
}

Image rope() {
    Pen p;
    Mask r = p.m();
    // The middle is cut out before the loose end is added in the next statement. The cut affects
    // only what the mask holds so far.
    r.ellipse(8, 8, 6, 5).cut(Mask(16, 16).ellipse(8, 8, 3.5f, 2.5f));
    r.line(12, 11, 14, 15, 1.5f);
    p.paint(r, pal::kBuckskin);
    for (int x = 3; x < 14; x += 2) p.px(x, 4, pal::kBuckskin.lo);
    return p.done();
}

Image horseshoe() {
    Pen p;
    Mask h = p.m();
    // The first cut hollows the ring and the second removes columns 5 to 10 from row 11 down,
    // which opens the shoe at the bottom.
    h.ellipse(8, 8, 6, 6.5f).cut(Mask(16, 16).ellipse(8, 8, 3.2f, 3.8f)).cut(Mask(16, 16).rect(5, 11, 10, 15));
    p.rim(h, pal::kSteel);
    return p.done();
}

Image ring() {
    Pen p;
    Mask r = p.m();
    r.ellipse(8, 10, 5, 4).cut(Mask(16, 16).ellipse(8, 10, 3, 2.2f));
    Mask g = p.m();
    g.polygon(P{{5.5f, 5}, {8, 2}, {10.5f, 5}, {8, 7.5f}});
    p.rim(r, pal::kGold);
    // Painted after the band, because the stone reaches down to row 7.5 while the band begins at
    // row 6.
    p.paint(g, pal::kRed);
    p.px(7, 4, pal::kWhite);
    return p.done();
}

Image amulet() {
    Pen p;
    Mask chain = p.m(), stone = p.m();
    // Only the top of this ring survives, as everything from row 7 down is cut. The straight
    // pieces are added afterwards, or the cut would take them too, and they lead from the sides to
    // the stone.
    chain.ellipse(8, 6, 5, 4.5f).cut(Mask(16, 16).ellipse(8, 6, 4, 3.5f)).cut(Mask(16, 16).rect(0, 7, 15, 15));
    chain.line(3, 6, 7, 11, 1).line(13, 6, 9, 11, 1);
    stone.ellipse(8, 12, 2.5f, 2.5f);
    p.paint(chain, pal::kGold);
    p.paint(stone, pal::kBlue);
    return p.done();
}

Image feather() {
    Pen p;
    Mask f = p.m();
    f.polygon(P{{13, 2}, {10, 9}, {5, 13}, {3, 14}, {6, 9}, {10, 4}});
    p.paint(f, pal::kCream);
    p.img.line(3, 14, 12, 3, pal::kCream.lo);
    p.px(12, 3, pal::kRed.mid), p.px(11, 4, pal::kRed.mid);
    return p.done();
}

Image claws() {
    Pen p;
    for (int i = 0; i < 3; ++i) {
        Mask c = p.m();
        // Claws stand at 4, 8 and 12. Each is a narrow shape whose tip lies to the right of its
        // base, so the three curve the same way.
        float x = 4 + i * 4;
        c.polygon(P{{x - 1.5f, 13}, {x + 1.5f, 13}, {x + 2.5f, 6}, {x + 1, 2}});
        p.paint(c, pal::kBone);
    }
    return p.done();
}

Image knife(bool small) {
    Pen p;
    Mask blade = p.m(), handle = p.m();
    // Scales the blade and the upper end of the handle, while the butt stays at (2, 14). At full
    // size the handle ends at (7, 11), and the gold guard pixel uses the same formula so it stays
    // on the joint.
    float s = small ? 0.75f : 1.0f;
    blade.polygon(P{{5 * s + 2, 10 * s}, {13 * s + 1, 2 * s + 1}, {10 * s + 1, 8 * s + 1}, {7 * s + 2, 12 * s}});
    handle.line(2, 14, 5 * s + 2, 11 * s, 2.2f);
    p.paint(blade, pal::kSteel);
    p.paint(handle, pal::kWood);
    p.px(static_cast<int>(5 * s + 2), static_cast<int>(11 * s), pal::kGold.mid);
    return p.done();
}

Image throwingKnives() {
    Pen p;
    for (int i = 0; i < 3; ++i) {
        Mask b = p.m(), h = p.m();
        // A spacing of 4 leaves a column free between the handles, which are three pixels wide.
        int x = 3 + i * 4;
        b.polygon(P{{x - 1.0f, 9}, {x + 0.5f, 1}, {x + 2.0f, 9}});
        h.rect(x - 1, 10, x + 1, 14);
        p.paint(b, pal::kSteel);
        p.paint(h, pal::kRed);
    }
    return p.done();
}

Image boots() {
    Pen p;
    Mask b = p.m();
    b.rect(4, 2, 9, 11).rect(4, 10, 13, 13).ellipse(12, 12, 2, 1.8f);
    p.paint(b, pal::kLeather);
    p.img.rect(4, 14, 13, 14, pal::kDarkLeather.lo);
    p.img.rect(4, 4, 9, 4, pal::kDarkLeather.mid);
    p.px(3, 12, pal::kSteel.hi), p.px(2, 12, pal::kSteel.mid);  // spur
    return p.done();
}

Image axe() {
    Pen p;
    Mask h = p.m(), b = p.m();
    h.line(3, 14, 11, 3, 2);
    b.polygon(P{{8, 2}, {13, 1}, {14, 6}, {11, 7}});
    p.paint(h, pal::kWood);
    // The stone head goes over the handle, which runs through it to (11, 3).
    p.paint(b, pal::kStone);
    p.px(3, 13, pal::kRed.mid), p.px(4, 12, pal::kRed.mid);
    return p.done();
}

Image saber() {
    Pen p;
    Mask b = p.m(), g = p.m();
    b.line(5, 11, 13, 2, 1.6f);
    g.line(2, 10, 6, 14, 1.6f).line(3, 13, 5, 11, 2);
    p.paint(b, pal::kSteel);
    p.paint(g, pal::kGold);
    return p.done();
}

Image arrow() {
    Pen p;
    Mask s = p.m(), h = p.m(), f = p.m();
    s.line(3, 13, 12, 4, 1.2f);
    h.polygon(P{{10, 3}, {14, 2}, {13, 6}});
    f.polygon(P{{2, 11}, {4, 14}, {5, 12}, {4, 10}});
    p.paint(s, pal::kWood);
    p.paint(h, pal::kSteel);
    p.paint(f, pal::kRed);
    return p.done();
}

Image whip() {
    Pen p;
    Mask w = p.m(), h = p.m();
    w.line(6, 10, 10, 4, 1).line(10, 4, 13, 6, 1).line(13, 6, 12, 11, 1).line(12, 11, 8, 13, 1);
    h.line(2, 14, 6, 10, 2.2f);
    // A line one pixel wide gets a single flat colour through fill() instead of a whole ramp.
    p.img.fill(w, pal::kDarkLeather.mid);
    p.paint(h, pal::kLeather);
    return p.done();
}

Image lasso() {
    Pen p;
    Mask r = p.m();
    r.ellipse(7, 6, 5, 4).cut(Mask(16, 16).ellipse(7, 6, 3.6f, 2.8f)).line(10, 9, 13, 14, 1.4f).line(9, 9, 7, 14, 1.4f);
    p.paint(r, pal::kBuckskin);
    return p.done();
}

Image spurs() {
    Pen p;
    Mask s = p.m(), w = p.m();
    s.ellipse(6, 8, 4, 4).cut(Mask(16, 16).ellipse(6, 8, 2.5f, 2.5f)).line(9, 8, 11, 8, 1.5f);
    w.ellipse(12.5f, 8, 2.5f, 2.5f);
    p.paint(s, pal::kSteel);
    p.paint(w, pal::kGold);
    p.px(12, 8, pal::kOutline);
    return p.done();
}

Image harmonica() {
    Pen p;
    Mask h = p.m();
    h.rect(2, 6, 13, 10);
    p.paint(h, pal::kSteel);
    // Holes go in each second column, from 3 to 11, leaving a strip of steel between neighbours.
    for (int x = 3; x < 13; x += 2) p.px(x, 8, pal::kOutline);
    p.img.rect(2, 6, 13, 6, pal::kSteel.hi);
    return p.done();
}

Image bow() {
    Pen p;
    Mask b = p.m();
    // The ring is 7 - 5.6 = 1.4 thick. Removing columns 0 to 4 leaves the right-hand arc, and the
    // string is then drawn down column 4, where the cut ended.
    b.ellipse(4, 8, 7, 7).cut(Mask(16, 16).ellipse(4, 8, 5.6f, 5.6f)).cut(Mask(16, 16).rect(0, 0, 4, 15));
    p.paint(b, pal::kWood);
    p.img.line(4, 1, 4, 14, pal::kLinen.hi);
    p.px(10, 8, pal::kRed.mid), p.px(10, 7, pal::kRed.mid);
    return p.done();
}

Image quiver() {
    Pen p;
    Mask q = p.m();
    q.polygon(P{{3, 6}, {7, 3}, {13, 12}, {10, 14}});
    p.paint(q, pal::kLeather);
    // The shafts fan out: they start at (4, 4), (5, 4) and (6, 3) and end on row 1 at columns 2, 4
    // and 6. The halving is whole-number division, so only the third starts higher.
    for (int i = 0; i < 3; ++i) p.img.line(4 + i, 4 - i / 2, 2 + i * 2, 1, pal::kRed.mid);
    return p.done();
}

Image book() {
    Pen p;
    Mask c = p.m(), pages = p.m();
    c.rect(3, 2, 12, 13);
    pages.rect(4, 12, 12, 13);
    p.paint(c, pal::kPurple);
    p.paint(pages, pal::kCream);
    p.img.rect(5, 5, 10, 5, pal::kGold.mid);
    // Crosses the bar from the line above, so the two gold strips form a cross on the cover.
    p.img.rect(7, 3, 8, 8, pal::kGold.mid);
    return p.done();
}

Image potion() {
    Pen p;
    Mask b = p.m(), n = p.m(), c = p.m();
    b.ellipse(8, 10, 4.5f, 4);
    n.rect(7, 3, 8, 6);
    c.rect(6, 1, 9, 2);
    p.paint(b, pal::kRed);
    p.paint(n, pal::kLinen);
    p.paint(c, pal::kWood);
    p.px(6, 8, pal::kWhite);
    return p.done();
}

Image scroll() {
    Pen p;
    Mask s = p.m(), r1 = p.m(), r2 = p.m();
    s.rect(4, 3, 11, 12);
    r1.rect(3, 1, 12, 3);
    r2.rect(3, 12, 12, 14);
    p.paint(s, pal::kCream);
    p.paint(r1, pal::kSand);
    p.paint(r2, pal::kSand);
    for (int y = 5; y < 11; y += 2) p.img.rect(5, y, 10, y, pal::kMagic.lo);
    p.px(8, 13, pal::kRed.mid);
    return p.done();
}

Image bandage() {
    Pen p;
    Mask r = p.m();
    r.ellipse(7, 8, 5, 5).rect(7, 9, 14, 12);
    p.paint(r, pal::kLinen);
    Mask h = p.m();
    h.ellipse(7, 8, 1.6f, 1.6f);
    p.paint(h, pal::kLinen);
    return p.done();
}

Image pistol() {
    Pen p;
    Mask barrel = p.m(), grip = p.m(), cyl = p.m();
    barrel.rect(3, 4, 14, 6);
    cyl.rect(8, 4, 10, 8);
    grip.polygon(P{{8, 7}, {11, 7}, {8, 14}, {5, 13}});
    p.paint(barrel, pal::kSteel);
    p.paint(cyl, pal::kSteel);
    p.paint(grip, pal::kWood);
    p.px(9, 9, pal::kOutline);
    return p.done();
}

Image rifle() {
    Pen p;
    Mask stock = p.m(), barrel = p.m();
    stock.polygon(P{{1, 12}, {1, 15}, {7, 11}, {6, 9}});
    barrel.line(6, 10, 15, 2, 1.8f);
    p.paint(barrel, pal::kSteel);
    // The stock covers the rear end of the barrel, and the line after it lays wood along the
    // barrel as a fore-end.
    p.paint(stock, pal::kWood);
    p.img.line(5, 11, 9, 8, pal::kWood.mid);
    return p.done();
}

Image shotgun() {
    Pen p;
    Mask stock = p.m(), barrel = p.m();
    stock.polygon(P{{1, 11}, {1, 15}, {7, 11}, {5, 8}});
    // Thicker than the rifle's barrel, 3 against 1.8, which tells the two icons apart at this
    // size. The steel line then runs along it as a highlight.
    barrel.line(5, 10, 14, 3, 3);
    p.paint(barrel, pal::kCharcoal);
    p.img.line(6, 9, 13, 3, pal::kSteel.hi);
    p.paint(stock, pal::kDarkWood);
    return p.done();
}

Image ammo() {
    Pen p;
    Mask box = p.m();
    box.rect(2, 8, 13, 14);
    p.paint(box, pal::kOlive);
    for (int i = 0; i < 4; ++i) {
        Mask b = p.m();
        // Four rounds, two pixels wide and one apart, from column 3 to 13. They reach row 8, the
        // top row of the box, and are painted after it so they seem to stand in it.
        b.rect(3 + i * 3, 3, 4 + i * 3, 8);
        p.paint(b, pal::kGold);
        p.px(3 + i * 3, 3, pal::kCharcoal.mid), p.px(4 + i * 3, 3, pal::kCharcoal.mid);
    }
    return p.done();
}

Image dynamite() {
    Pen p;
    for (int i = 0; i < 3; ++i) {
        Mask s = p.m();
        // The sticks touch, at columns 2 to 5, 6 to 9 and 10 to 13. Each has its own mask, so each
        // is painted as a separate stick and not as one block.
        s.rect(2 + i * 4, 5, 5 + i * 4, 14);
        p.paint(s, pal::kRed);
    }
    p.img.rect(2, 9, 13, 10, pal::kBuckskin.mid);
    p.img.line(7, 5, 9, 1, pal::kCharcoal.hi);
    p.px(9, 1, pal::kFire.hi), p.px(10, 0, pal::kFire.mid);
    return p.done();
}

Image knuckles() {
    Pen p;
    Mask k = p.m();
    // Rings 3 apart with a radius of 1.9 overlap and fuse into one piece.
    for (int i = 0; i < 4; ++i) k.ellipse(3.5f + i * 3, 6, 1.9f, 2.2f);
    k.rect(2, 8, 14, 10).ellipse(8, 12, 4, 2);
    // Holes are smaller than the rings by about one pixel, which leaves metal between the fingers.
    for (int i = 0; i < 4; ++i) k.cut(Mask(16, 16).ellipse(3.5f + i * 3, 6, 0.8f, 0.9f));
    p.rim(k, pal::kGold);
    return p.done();
}

Image rock() {
    Pen p;
    Mask r = p.m();
    r.ellipse(8, 9, 6, 4.5f).ellipse(6, 7, 3.5f, 3);
    p.paint(r, pal::kRock);
    p.px(6, 6, pal::kRock.hi);
    return p.done();
}

Image hat() {
    Pen p;
    Mask brim = p.m(), crown = p.m();
    brim.ellipse(8, 11, 7.5f, 2.2f);
    crown.rect(4, 4, 11, 10).ellipse(8, 4.5f, 4, 1.5f);
    // The dent is cut after the rounded top has been added, as it has to go through both shapes.
    crown.cut(Mask(16, 16).rect(7, 3, 8, 4));
    p.paint(brim, pal::kLeather);
    p.paint(crown, pal::kLeather);
    p.img.rect(4, 9, 11, 9, pal::kDarkLeather.lo);
    return p.done();
}

Image vest() {
    Pen p;
    Mask v = p.m();
    v.polygon(P{{2, 4}, {6, 2}, {8, 8}, {10, 2}, {14, 4}, {13, 14}, {3, 14}});
    // Continues the neck opening, whose point is at (8, 8), down to the hem and splits the vest in
    // two halves.
    v.cut(Mask(16, 16).rect(7, 8, 8, 14));
    p.paint(v, pal::kLeather);
    p.px(6, 10, pal::kGold.mid), p.px(6, 12, pal::kGold.mid);
    return p.done();
}

Image pelt() {
    Pen p;
    Mask m = p.m();
    m.ellipse(8, 8, 5, 5).rect(1, 3, 4, 5).rect(12, 3, 15, 5).rect(2, 11, 5, 13).rect(11, 11, 14, 13).rect(7, 13, 8, 15);
    p.paint(m, pal::kHairBrown);
    // The remainder alternates between 0 and 2, so the light hairs at columns 4, 6, 8 and 10 fall
    // on rows 7, 8, 7 and 8.
    for (int i = 4; i < 12; i += 2) p.px(i, 7 + (i % 4) / 2, pal::kHairBrown.hi);
    return p.done();
}

Image antlers() {
    Pen p;
    Mask a = p.m();
    a.line(6, 14, 4, 3, 1.6f).line(5, 9, 1, 6, 1.3f).line(4, 6, 2, 2, 1.2f);
    // The mirror image of the line above about column 8: 6 becomes 10, 4 becomes 12, 1 becomes 15.
    // Change both together to keep the pair even.
    a.line(10, 14, 12, 3, 1.6f).line(11, 9, 15, 6, 1.3f).line(12, 6, 14, 2, 1.2f);
    p.paint(a, pal::kBone);
    return p.done();
}

Image meat() {
    Pen p;
    Mask m = p.m(), bone = p.m();
    m.ellipse(7, 8, 5.5f, 4.5f);
    bone.line(10, 10, 14, 14, 2).ellipse(14, 13, 1.5f, 1.5f).ellipse(13, 15, 1.2f, 1.2f);
    // Bone first, so the meat covers the end that goes into it.
    p.paint(bone, pal::kBone);
    p.paint(m, pal::kRed);
    p.px(5, 6, pal::kRed.hi), p.px(8, 9, pal::kCream.mid);
    return p.done();
}

Image teeth() {
    Pen p;
    Mask string = p.m();
    string.line(1, 4, 8, 8, 1).line(8, 8, 15, 4, 1);
    p.img.fill(string, pal::kLeather.mid);
    // The points follow the sagging string: the outer teeth hang at row 5 and the inner ones at 7.
    // The first tooth spans (2, 6) to (5, 6) with its tip at (3.5, 12).
    for (auto [x, y] : {std::pair{3, 5}, {6, 7}, {9, 7}, {12, 5}}) {
        Mask t = p.m();
        t.polygon(P{{x - 1.0f, y + 1.0f}, {x + 2.0f, y + 1.0f}, {x + 0.5f, y + 7.0f}});
        p.paint(t, pal::kBone);
    }
    return p.done();
}

// A trophy braid with a beaded band.
Image scalp() {
    Pen p;
    Mask braid = p.m();
    // Five ovals 2.2 rows apart overlap, as each reaches 1.5 up and down. Shifting each second one
    // by a column gives the plaited edge.
    for (int i = 0; i < 5; ++i) braid.ellipse(7 + (i % 2), 3 + i * 2.2f, 2.2f, 1.5f);
    braid.line(8, 12, 6, 15, 1.3f).line(8, 12, 10, 15, 1.3f);
    p.paint(braid, pal::kHairBlack);
    p.img.rect(5, 7, 10, 8, pal::kRed.mid);
    p.px(6, 7, pal::kTeal.hi), p.px(9, 7, pal::kTeal.hi);
    return p.done();
}

Image medkit() {
    Pen p;
    Mask b = p.m(), h = p.m();
    b.rect(2, 5, 13, 13);
    h.rect(6, 2, 9, 5).cut(Mask(16, 16).rect(7, 3, 8, 5));
    p.paint(h, pal::kCharcoal);
    // Painted after the handle, so the case covers the handle's lowest row.
    p.paint(b, pal::kLinen);
    p.img.rect(7, 6, 8, 12, pal::kRed.mid);
    p.img.rect(4, 8, 11, 9, pal::kRed.mid);
    return p.done();
}

Image canteen() {
    Pen p;
    Mask c = p.m(), strap = p.m(), cap = p.m();
    strap.line(3, 2, 8, 5, 1).line(13, 2, 8, 5, 1);
    c.ellipse(8, 10, 5.5f, 5);
    cap.rect(7, 3, 8, 5);
    // The strap lies under the body and cap, which hide the point where its two halves meet at (8,
    // 5).
    p.img.fill(strap, pal::kLeather.mid);
    p.paint(c, pal::kOlive);
    p.paint(cap, pal::kSteel);
    p.img.rect(3, 10, 13, 10, pal::kBuckskin.mid);
    return p.done();
}

}  // namespace

void writeIcons(AssetWriter& out) {
    // The position in this list is the icon number, so add new icons at the end; inserting or
    // removing one shifts the picture of each item after it. Entries are plain function pointers,
    // which is why knife(), with its parameter, is wrapped in a lambda that captures nothing.
    std::vector<Image (*)()> makers = {
        coins, pouch, gem, key, letter, mapScroll, lantern, rope, horseshoe, ring,                     // 0-9
        amulet, feather, claws, [] { return knife(false); }, throwingKnives, boots, axe, saber, arrow, whip,  // 10-19
        lasso, spurs, harmonica, bow, quiver, book, potion, scroll, bandage, pistol,                    // 20-29
        rifle, shotgun, ammo, dynamite, knuckles, rock, hat, vest, pelt, antlers,                       // 30-39
        meat, teeth, scalp, medkit, canteen,                                                            // 40-44
    };
    std::vector<Frame> frames;
    // One frame per maker, in list order, gives 45 frames numbered 0 to 44.
    for (auto make : makers) frames.push_back(frameOf(make()));
    out.sheet("Icons", "icons", "Icons/Items", frames);
}

}  // namespace assetgen
