// Interface pieces: stretchable panels and frames, buttons in three looks, arrows, slot boxes,
// scrollbar, keyboard keys, the control pad's ring and knob, bar pieces, cover and fade panels.
#include <cmath>

#include "AssetWriter.h"
#include "Palette.h"

namespace assetgen {

namespace {

Frame sliced(Image img, int b) {
    Frame f = frameOf(std::move(img));
    f.border = {b, b, b, b};
    return f;
}

// A rounded box: dark outline, a frame ring of width ring in one ramp, the middle in another.
Image box(int w, int h, int ring, const Ramp& frame, const Ramp& fill, bool hollow = false) {
    Image img(w, h);
    Mask outer(w, h);
    // The first rectangle misses the side columns and the second the top and bottom rows, so
    // together they leave only the four corner pixels empty.
    outer.rect(1, 0, w - 2, h - 1).rect(0, 1, w - 1, h - 2);
    Mask inner(w, h);
    inner.rect(ring, ring, w - 1 - ring, h - 1 - ring);
    Mask rim = outer;
    rim.cut(inner);
    Mask border(w, h);
    border.add(outer).cut(Mask(w, h).rect(1, 1, w - 2, h - 2));
    // paint treats the hole as an edge too: the ring gets a lo line above and left of the middle
    // and a hi line below and right of it, so the middle looks sunk. The tones on the outer edge
    // end up under the outline.
    img.paint(rim, frame);
    if (!hollow) {
        img.paint(inner, fill);
    }
    img.fill(border, pal::kOutline);
    // corner rivets on thick frames
    if (ring >= 5)
        for (auto [x, y] : {std::pair{2, 2}, {w - 3, 2}, {2, h - 3}, {w - 3, h - 3}}) img.set(x, y, pal::kGold.hi);
    return img;
}

Image button(int look) {
    const Ramp& r = look == 2 ? pal::kUiDisabled : pal::kUiButton;
    Image img(32, 16);
    Mask body(32, 16);
    body.rect(1, 0, 30, 15).rect(0, 1, 31, 14);
    Mask face(32, 16);
    int drop = look == 1 ? 2 : 0;
    // The face is 12 rows high either way. Rows 1 to 12 leave two rows of lip below; with look 1
    // it covers rows 3 to 14 and the lip shows above instead.
    face.rect(2, 1 + drop, 29, 12 + (look == 1 ? 2 : 0));
    img.fill(body, pal::kOutline);
    Mask lip(32, 16);
    lip.rect(1, 1, 30, 14);
    img.paint(lip, Ramp{r.lo, r.lo, pal::kOutline});
    Ramp faceR = look == 1 ? Ramp{r.mid, r.lo, r.lo} : r;
    img.paint(face, faceR);
    if (look != 1) img.rect(3, 2, 28, 2, r.hi);
    return img;
}

// Drawn once pointing left; a mirror and one or three clockwise quarter turns give the rest. The
// finished picture is turned, so the lit edges turn with it.
Image arrow(int dir) {  // 0 left, 1 right, 2 up, 3 down
    Image img(16, 16);
    Mask m(16, 16);
    m.polygon({{3, 8}, {10, 2}, {10, 6}, {13, 6}, {13, 10}, {10, 10}, {10, 14}});
    img.paint(m, pal::kUiButton);
    img.outline(pal::kOutline);
    if (dir == 1) img = img.mirrored();
    if (dir == 2) img = img.rotated90(1);
    if (dir == 3) img = img.rotated90(3);
    return img;
}

Image padRing() {
    Image img(64, 64);
    Mask ring(64, 64), inner(64, 64);
    ring.ellipse(32, 32, 30, 30);
    inner.ellipse(32, 32, 24, 24);
    Mask band = ring;
    band.cut(inner);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (inner.get(x, y)) img.set(x, y, pal::withAlpha(pal::kCharcoal.lo, 110));
            else if (band.get(x, y)) {
                // Splits the band on a diagonal up and left of the centre, whose sum is 64: (5,
                // 32) gives 37 and is lit, (32, 58) gives 90 and is not.
                bool lit = (x + y) < 56;
                img.set(x, y, pal::withAlpha(lit ? pal::kUiPanel.hi : pal::kUiPanel.lo, 200));
            }
        }
    // direction notches
    for (auto [x, y] : {std::pair{32, 5}, {32, 58}, {5, 32}, {58, 32}}) img.rect(x - 1, y - 1, x + 1, y + 1, pal::kOutline);
    // The band's alpha of 200 counts as solid for outline and the inner disc's 110 does not, so
    // the band gets a rim along its inner edge as well.
    img.outline(pal::kOutline);
    return img;
}

Image padKnob() {
    Image img(28, 28);
    Mask k(28, 28);
    // Covers columns 2 to 25 of 28, which leaves room for the outline pixel.
    k.ellipse(14, 14, 12, 12);
    img.paint(k, pal::kUiButton);
    Mask shine(28, 28);
    shine.ellipse(10, 9, 4, 3);
    img.fill(shine, pal::kUiButton.hi);
    img.outline(pal::kOutline);
    return img;
}

Image key(bool pressed) {
    Image img(16, 16);
    Mask body(16, 16), face(16, 16);
    body.rect(1, 0, 14, 15).rect(0, 1, 15, 14);
    // The raised face ends at row 11, so base rows 12 to 14 show below it; the pressed one moves
    // down to rows 3 to 14.
    face.rect(2, pressed ? 3 : 1, 13, pressed ? 14 : 11);
    img.fill(body, pal::kOutline);
    Mask base(16, 16);
    base.rect(1, 1, 14, 14);
    img.fill(base, pal::kUiPanel.lo);
    img.paint(face, pressed ? Ramp{pal::kUiPanel.mid, pal::kUiPanel.mid, pal::kUiPanel.lo} : pal::kUiPanel);
    return img;
}

Image slot(bool selected) {
    Image img = box(20, 20, 2, selected ? pal::kGold : pal::kUiFrame, pal::kDarkLeather);
    return img;
}

}  // namespace

void writeInterface(AssetWriter& out) {
    // The border is at least ring + 1 for each box, which keeps the fill's hi and lo edge pixels
    // out of the stretched middle. Here the fill starts at column 6 and the border covers columns
    // 0 to 6.
    out.sheet("Interface", "panel", "UI/Panel", {sliced(box(24, 24, 6, pal::kUiFrame, pal::kUiPanel), 7)});
    out.sheet("Interface", "panel", "UI/DarkPanel", {sliced(box(24, 24, 5, pal::kDarkWood, pal::kCharcoal), 6)});
    // With hollow set the fill ramp is not painted and the middle stays transparent.
    out.sheet("Interface", "panel", "UI/Frame", {sliced(box(24, 24, 4, pal::kUiFrame, pal::kUiPanel, true), 5)});
    out.sheet("Interface", "panel", "UI/TextBox", {sliced(box(16, 16, 2, pal::kUiFrame, pal::kCream), 3)});
    out.sheet("Interface", "button", "UI/Button", {sliced(button(0), 5), sliced(button(1), 5), sliced(button(2), 5)});
    out.sheet("Interface", "arrow", "UI/Arrows", {frameOf(arrow(0)), frameOf(arrow(1)), frameOf(arrow(2)), frameOf(arrow(3))});
    out.sheet("Interface", "slot", "UI/Slot", {sliced(slot(false), 4), sliced(slot(true), 4)});
    out.sheet("Interface", "scroll", "UI/ScrollTrack", {sliced(box(8, 16, 2, pal::kUiFrame, pal::kDarkLeather), 3)});
    out.sheet("Interface", "scroll", "UI/ScrollHandle", {sliced(box(8, 12, 2, pal::kUiButton, pal::kUiButton), 3)});
    out.sheet("Interface", "key", "UI/Key", {sliced(key(false), 4), sliced(key(true), 4)});
    out.sheet("Interface", "pad", "UI/PadRing", {frameOf(padRing())});
    out.sheet("Interface", "pad", "UI/PadKnob", {frameOf(padKnob())});
    // At ring 1 the outline covers the whole ring, so the frame ramp does not show.
    out.sheet("Interface", "bar", "UI/BarBack", {sliced(box(12, 8, 1, pal::kUiFrame, pal::kCharcoal), 2)});
    out.sheet("Interface", "bar", "UI/BarFill", {sliced(Image(6, 4, pal::kWhite), 1)});
    out.sheet("Interface", "screen", "UI/Cover", {sliced(Image(8, 8, pal::rgb(20, 14, 18)), 0)});
    out.sheet("Interface", "screen", "UI/Fade", {sliced(Image(8, 8, pal::kWhite), 0)});
}

}  // namespace assetgen
