// The two animal sheets: a four-legged grizzly (also the body of the bear shape-change) and a
// two-legged wild turkey. Poses an animal never uses still get a fitting picture.
#include <cmath>

#include "Palette.h"
#include "Units.h"

namespace assetgen {

namespace {

// Draws each animal pose in code on a 32 by 32 image and hands the drawing to unitSheet as a
// callback for pose, facing and step. An animal is built from masks for its parts, which are
// painted mostly with three-shade ramps from back to front, then outlined, and last given eyes,
// beak, claws and similar small details. The bear's face pixels repeat the head positions used for
// its masks, so both places have to change together. Death poses reuse the standing side view,
// turned over.
constexpr Ramp kFur{pal::rgb(150, 104, 70), pal::rgb(112, 74, 50), pal::rgb(76, 50, 38)};
constexpr Ramp kMuzzle{pal::rgb(206, 164, 120), pal::rgb(172, 128, 90), pal::rgb(130, 92, 66)};
constexpr Ramp kFeather{pal::rgb(136, 100, 76), pal::rgb(96, 68, 54), pal::rgb(64, 44, 38)};
constexpr Ramp kTailBand{pal::rgb(234, 214, 170), pal::rgb(200, 170, 120), pal::rgb(150, 120, 84)};
constexpr Ramp kRust{pal::rgb(196, 110, 60), pal::rgb(158, 78, 44), pal::rgb(112, 52, 34)};
constexpr Ramp kWattle{pal::rgb(240, 96, 96), pal::rgb(206, 50, 60), pal::rgb(150, 30, 44)};
constexpr Ramp kHeadBlue{pal::rgb(180, 210, 236), pal::rgb(132, 168, 206), pal::rgb(90, 120, 164)};

// Gives 1 when the face is seen, 0 for the side view and -1 for any other facing, which is drawn
// from behind.
int frontOf(Facing f) {
    return f == Facing::Down || f == Facing::DownRight ? 1 : f == Facing::Right ? 0 : -1;
}
float turnOf(Facing f) { return f == Facing::DownRight || f == Facing::UpRight ? 3.0f : 0.0f; }

// The three pixels are centred on x and sit one row below y: 29, 21 fills columns 28 to 30 of row
// 22.
void claws(Image& img, float x, float y) {
    for (int i = 0; i < 3; ++i) img.set(static_cast<int>(x) - 1 + i, static_cast<int>(y) + 1, pal::kBone.hi);
}

void sparkles(Image& img, int x, int y) {
    for (auto [ox, oy] : {std::pair{-5, -2}, {5, -3}, {0, -7}, {-3, 4}, {4, 3}}) {
        img.set(x + ox, y + oy, pal::kMagic.hi);
        img.set(x + ox + 1, y + oy, pal::kMagic.mid);
        img.set(x + ox, y + oy + 1, pal::kMagic.lo);
    }
}

Image bear(Pose pose, Facing f, int step) {
    Image img(32, 32);
    Mask body(32, 32), head(32, 32), legs(32, 32), muzzle(32, 32), ears(32, 32);
    int front = frontOf(f);
    float turn = turnOf(f);
    // Poses fall into three groups: rear stands upright, swipe strikes with one paw, and the rest,
    // such as the drawn weapons, use the plain stance.
    bool rear = pose == Pose::Punch || pose == Pose::Casting;
    bool swipe = pose == Pose::RifleAttack || pose == Pose::PistolAttack || pose == Pose::Bow;
    // Steps 1 and 3 move the legs in opposite directions and the other steps stand level. Any pose
    // but Walk gets 0.
    int lift = pose == Pose::Walk ? (step == 1 ? 1 : step == 3 ? -1 : 0) : 0;
    bool roar = pose == Pose::Casting || pose == Pose::Punch;
    if (front == 0) {
        if (rear) {
            body.ellipse(14, 17, 6, 9);
            head.ellipse(19, 8, 4.5f, 4);
            muzzle.ellipse(23, 9, 2.5f, 2);
            ears.ellipse(17, 4, 1.6f, 1.6f);
            legs.rect(10, 24, 13, 29).rect(15, 24, 18, 29);
            legs.line(18, 14, 25, pose == Pose::Casting ? 6 : 11, 3);
        } else {
            float lunge = swipe ? 2 : 0;
            body.ellipse(14 + lunge * 0.5f, 19, 10, 6.5f);
            head.ellipse(24 + lunge, 16, 4.5f, 4.2f);
            muzzle.ellipse(28 + lunge, 17.5f, 2.5f, 2);
            ears.ellipse(23 + lunge, 11.5f, 1.6f, 1.6f);
            // The outer two legs move by a and the inner two against it. On step 1 a is 2, so the
            // leg at 6 goes to 8 and the one at 11 to 9.
            int a = lift * 2;
            legs.rect(6 + a, 23, 9 + a, 29).rect(11 - a, 23, 14 - a, 29);
            legs.rect(17 - a, 23, 20 - a, 29);
            if (swipe) legs.line(21, 20, 29, 21, 3.2f);
            else legs.rect(21 + a, 23, 24 + a, 29);
        }
    } else {
        float hx = 16 + turn, hy = front > 0 ? 13.0f : 11.0f;
        // Rearing lifts the head from 13 to 9 in the front view; the face pixels further down use
        // the same two numbers.
        if (rear) hy -= 4;
        body.ellipse(16 + turn * 0.3f, rear ? 17.0f : 20.0f, rear ? 7.0f : 9.5f, rear ? 9.0f : 7.0f);
        head.ellipse(hx, hy, 5.5f, 5);
        ears.ellipse(hx - 4.5f, hy - 4, 1.8f, 1.8f).ellipse(hx + 4.5f, hy - 4, 1.8f, 1.8f);
        if (front > 0) muzzle.ellipse(hx + turn * 0.3f, hy + 2.5f, 2.8f, 2.2f);
        int a = lift;
        legs.rect(9, 24 - a, 13, 29 - a).rect(19, 24 + a, 23, 29 + a);
        if (rear || swipe) {
            // The raised paw reaches further to the side on a diagonal: it ends at x 28 there and
            // at 25 for a straight facing.
            float dx = f == Facing::Down || f == Facing::Up ? 1 : 2;
            float up = front > 0 ? -1.0f : -1.5f;
            legs.line(22, 17, 22 + dx * 3, 17 + up * 5, 3.2f);
            if (rear) legs.line(10, 17, 10 - 3, 17 + up * 5, 3.2f);
        }
    }
    // Later paint covers earlier, so the head hides where ears and body run into it, and the
    // muzzle lies on top.
    img.paint(legs, kFur);
    img.paint(body, kFur);
    img.paint(ears, kFur);
    img.paint(head, kFur);
    if (!muzzle.empty()) img.paint(muzzle, kMuzzle);
    // The outline follows what is already painted, so all the masks have to be down by now.
    img.outline(pal::kOutline);
    // face details over the outline pass
    if (front == 0) {
        float hx = rear ? 19 : (swipe ? 26 : 24), hy = rear ? 8 : 16;
        img.set(static_cast<int>(hx) + 1, static_cast<int>(hy) - 1, pal::kOutline);
        img.set(static_cast<int>(hx) + (rear ? 5 : 6), static_cast<int>(hy) + 1, pal::kBlack);
        if (roar) img.rect(static_cast<int>(hx) + 2, static_cast<int>(hy) + 2, static_cast<int>(hx) + 4, static_cast<int>(hy) + 2, kWattle.lo);
        if (swipe) claws(img, 29, 21);
        if (rear) claws(img, 25, pose == Pose::Casting ? 5 : 10);
    } else if (front > 0) {
        float hx = 16 + turn, hy = rear ? 9.0f : 13.0f;
        img.set(static_cast<int>(hx) - 2, static_cast<int>(hy) - 1, pal::kBlack);
        img.set(static_cast<int>(hx) + 2, static_cast<int>(hy) - 1, pal::kBlack);
        img.rect(static_cast<int>(hx + turn * 0.3f) - 1, static_cast<int>(hy) + 1, static_cast<int>(hx + turn * 0.3f), static_cast<int>(hy) + 1, pal::kBlack);
        if (roar) img.rect(static_cast<int>(hx) - 1, static_cast<int>(hy) + 3, static_cast<int>(hx) + 1, static_cast<int>(hy) + 4, kWattle.lo);
    } else {
        img.set(16, 26, kFur.lo);  // tail
    }
    // Comes after the outline, so the loose pixels get no dark edge.
    if (pose == Pose::Casting) sparkles(img, 16, 12);
    return img;
}

Image turkey(Pose pose, Facing f, int step) {
    Image img(32, 32);
    int front = frontOf(f);
    float turn = turnOf(f);
    int lift = pose == Pose::Walk ? (step == 1 ? 1 : step == 3 ? -1 : 0) : 0;
    bool peck = pose == Pose::Punch || pose == Pose::RifleAttack || pose == Pose::PistolAttack || pose == Pose::Bow;
    bool puff = pose == Pose::Casting || pose == Pose::RifleDrawn || pose == Pose::PistolDrawn;
    // Casting and both drawn weapons fan the tail out by 1.3. In the front view that makes its
    // half height 9 * 1.3 = 11.7 around row 12, which just stays inside the image, so a larger
    // factor would cut it off.
    float fan = puff ? 1.3f : 1.0f;
    Mask tail(32, 32), band(32, 32), body(32, 32), neck(32, 32), headM(32, 32);
    if (front == 0) {
        tail.ellipse(9, 14, 5 * fan, 8 * fan);
        band.ellipse(9, 14, 3.5f * fan, 6.5f * fan);
        body.ellipse(15, 19, 6.5f, 5);
        // Pecking moves the head forward and from row 9 down to 19. Neck, beak, eye and wattle are
        // all placed from hx and hy, so they follow.
        float hx = peck ? 26 : 22, hy = peck ? 19 : 9;
        neck.line(19, 17, hx - 1, hy + 1, 2.6f);
        headM.ellipse(hx, hy, 2.2f, 2.2f);
        img.paint(tail, kFeather);
        img.paint(band, kTailBand);
        Mask inner(32, 32);
        inner.ellipse(9, 14, 2.2f * fan, 5 * fan);
        img.paint(inner, kRust);
        img.paint(body, kFeather);
        img.paint(neck, kHeadBlue);
        img.paint(headM, kHeadBlue);
        Mask legs(32, 32);
        legs.line(14, 23, 13 - lift * 2, 29, 1.4f).line(17, 23, 18 + lift * 2, 29, 1.4f);
        img.fill(legs, pal::kMustard.mid);
        img.outline(pal::kOutline);
        img.set(static_cast<int>(hx) + 2, static_cast<int>(hy), pal::kMustard.hi);
        img.set(static_cast<int>(hx) + 3, static_cast<int>(hy), pal::kMustard.mid);
        img.set(static_cast<int>(hx), static_cast<int>(hy) - 1, pal::kBlack);
        img.rect(static_cast<int>(hx) + 1, static_cast<int>(hy) + 1, static_cast<int>(hx) + 1, static_cast<int>(hy) + 3, kWattle.mid);
    } else {
        // The body takes half the turn and the head all of it: with a turn of 3 the body centre is
        // 17.5 and the head 19.
        float cx = 16 + turn * 0.5f;
        float ty = front > 0 ? 12 : 13;
        tail.ellipse(16, ty, 10 * fan, 9 * fan);
        band.ellipse(16, ty, 8 * fan, 7 * fan);
        Mask inner(32, 32);
        inner.ellipse(16, ty, 6 * fan, 5 * fan);
        body.ellipse(cx, 20, 5.5f, 6);
        img.paint(tail, kFeather);
        img.paint(band, kTailBand);
        img.paint(inner, kRust);
        img.paint(body, kFeather);
        Mask legs(32, 32);
        legs.line(cx - 2, 25, cx - 2, 29 - lift, 1.4f).line(cx + 2, 25, cx + 2, 29 + lift, 1.4f);
        img.fill(legs, pal::kMustard.mid);
        if (front > 0) {
            float hx = cx + turn * 0.5f, hy = peck ? 17.0f : 11.0f;
            neck.line(cx, 17, hx, hy + 1, 2.6f);
            headM.ellipse(hx, hy, 2.3f, 2.3f);
            img.paint(neck, kHeadBlue);
            img.paint(headM, kHeadBlue);
            img.outline(pal::kOutline);
            img.set(static_cast<int>(hx) - 1, static_cast<int>(hy) - 1, pal::kBlack);
            img.set(static_cast<int>(hx) + 1, static_cast<int>(hy) - 1, pal::kBlack);
            img.set(static_cast<int>(hx), static_cast<int>(hy), pal::kMustard.hi);
            img.rect(static_cast<int>(hx), static_cast<int>(hy) + 1, static_cast<int>(hx), static_cast<int>(hy) + 3, kWattle.mid);
        } else {
            img.outline(pal::kOutline);
        }
    }
    if (pose == Pose::Casting) sparkles(img, 16, 12);
    return img;
}

// On its back with the legs in the air, resting on the ground line.
Image lyingDown(const Image& standing, int drop) {
    // A half turn followed by a mirror amounts to turning the picture upside down without swapping
    // left and right. The drop then lowers it: feet at row 29 land on row 2, and with a drop of 10
    // on row 12.
    Image flipped = standing.rotated90(2).mirrored();
    Image out(32, 32);
    out.blit(flipped, 0, drop);
    return out;
}

}  // namespace

// Facing and step are ignored for the two deaths, so each of them is one still picture. DeathFront
// mirrors the standing bear first, which makes the two lie in opposite directions.
std::vector<Frame> grizzlySheet() {
    return unitSheet([](Pose p, Facing f, int s) {
        if (p == Pose::DeathBack) return lyingDown(bear(Pose::Walk, Facing::Right, 0), 10);
        if (p == Pose::DeathFront) return lyingDown(bear(Pose::Walk, Facing::Right, 0).mirrored(), 10);
        return bear(p, f, s);
    });
}

// Same scheme as the grizzly, with a drop of 8 in place of 10.
std::vector<Frame> turkeySheet() {
    return unitSheet([](Pose p, Facing f, int s) {
        if (p == Pose::DeathBack) return lyingDown(turkey(Pose::Walk, Facing::Right, 0), 8);
        if (p == Pose::DeathFront) return lyingDown(turkey(Pose::Walk, Facing::Right, 0).mirrored(), 8);
        return turkey(p, f, s);
    });
}

}  // namespace assetgen
