// Effect animations, one sheet per effect number of the battle and map scripts. Projectiles are
// drawn pointing up; the scripts turn them along their flight.
#include <cmath>
#include <cstdio>
#include <functional>

#include "AssetWriter.h"
#include "Palette.h"
#include "Rng.h"

namespace assetgen {

namespace {

// Draws small pixel animations in code and hands each one to the asset writer as a sheet. The
// table in effects() pairs a label with a builder call, and an entry's position in that table is
// its effect number. writeEffects walks the table in order, runs each builder, wraps the images as
// frames and writes a numbered sheet, then records the labels in the same order. Builders share no
// state: random shapes come from a local Rng with a fixed seed, so their look depends on the seed
// and on the order of draws. Most of them shape their motion by a time t that ends at 1 on the
// last frame.
constexpr float kPi = 3.14159265f;
using Frames = std::vector<Image>;

// Keeps a pixel with probability keep, the same way on every run: fades without alpha.
bool dither(int x, int y, float keep) {
    // Each value 0 to 15 occurs once per 4x4 tile, so keep acts as a share of sixteenths: 0.25
    // passes the values 0 to 3, which is 4 pixels of 16. The pattern is fixed to image
    // coordinates, so lowering keep only removes pixels and a still shape thins out without
    // shimmering.
    static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (bayer[y & 3][x & 3] + 0.5f) / 16.0f < keep;
}

// Pixels that fail the dither are left untouched, so whatever was drawn earlier shows through the
// holes. A keep of 1 or more fills the whole mask, which lets callers pass falling values such as
// 1.2 - t and stay solid for the first part of the animation.
void fillFaded(Image& img, const Mask& m, Rgba c, float keep) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (m.get(x, y) && dither(x, y, keep)) img.set(x, y, c);
}

// n frames of w x h; draw gets each with its time 0..1 (the last frame at 1) and its number.
template <class Draw>
Frames animate(int n, int w, int h, Draw draw) {
    Frames out;
    for (int f = 0; f < n; ++f) {
        Image img(w, h);
        // With n = 5 the times are 0.2, 0.4, 0.6, 0.8 and 1.0. Time 0 is never drawn, so a shape
        // that grows from nothing already has some size in the first frame.
        draw(img, (f + 1.0f) / n, f);
        out.push_back(std::move(img));
    }
    return out;
}

// The picture with part of its pixels dropped in a fixed pattern.
Image thinned(const Image& img, float keep) {
    Image out(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.get(x, y).a && dither(x, y, keep)) out.set(x, y, img.get(x, y));
    return out;
}

// Size 0 gives a lone white pixel, size 1 adds a plus shape, and size 2 lengthens the arms and
// fills the four diagonal neighbours with the middle tone.
void spark(Image& img, int x, int y, const Ramp& r, int size = 1) {
    img.set(x, y, pal::kWhite);
    for (int i = 1; i <= size; ++i) {
        img.set(x - i, y, r.hi), img.set(x + i, y, r.hi), img.set(x, y - i, r.hi), img.set(x, y + i, r.hi);
    }
    if (size > 1) img.set(x - 1, y - 1, r.mid), img.set(x + 1, y + 1, r.mid), img.set(x + 1, y - 1, r.mid), img.set(x - 1, y + 1, r.mid);
}

// An expanding ring with sparks thrown outward.
Frames burst(const Ramp& r, int size, int n, int sparks, unsigned seed) {
    return animate(n, size, size, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // The radius runs towards 0.95 of the half size, so the ring ends just inside the image:
        // for size 32 it reaches 15.2 of 16.
        float c = size / 2.0f, rad = c * (0.25f + 0.7f * t);
        Mask ring(size, size);
        ring.ellipse(c, c, rad, rad).cut(Mask(size, size).ellipse(c, c, rad - 2.5f, rad - 2.5f));
        // The ring thins as it grows: with five frames keep goes 1.0, 0.8, 0.6, 0.4, 0.2, so the
        // first frame is solid and the last holds 3 pixels of 16.
        fillFaded(img, ring, t < 0.5f ? r.hi : r.mid, 1.2f - t);
        if (f == 0) {
            Mask core(size, size);
            core.ellipse(c, c, c * 0.35f, c * 0.35f);
            img.fill(core, pal::kWhite);
        }
        // Seeding again in each frame replays the same draws, so spark i keeps its angle and its
        // share of the distance while t alone moves it outward. One generator shared across frames
        // would make the sparks jump about.
        Rng g(seed);
        for (int i = 0; i < sparks; ++i) {
            float a = g.between(0, 2 * kPi), d = g.between(0.3f, 0.9f) * c * (0.4f + t);
            // Sparks that would come within a pixel of the edge or beyond it are dropped. The test
            // comes after both draws, so dropping one does not shift the random values of the
            // sparks that follow.
            if (d < c - 1) spark(img, static_cast<int>(c + std::cos(a) * d), static_cast<int>(c + std::sin(a) * d), r, t < 0.6f ? 1 : 0);
        }
    });
}

// A fireball that swells, then breaks into smoke.
Frames explosion(int size, int n, const Ramp& fire, unsigned seed) {
    Frames out;
    Rng g(seed);
    struct Puff {
        float x, y, r;
    };
    std::vector<Puff> puffs;
    float c = size / 2.0f;
    // The puffs are drawn from the generator once, before the frame loop, so all frames animate
    // the same seven. The braces also fix the order of the three draws as x, y, r, since a braced
    // list is evaluated left to right; ordinary call arguments would not promise that.
    for (int i = 0; i < 7; ++i) puffs.push_back({c + g.between(-0.3f, 0.3f) * c, c + g.between(-0.25f, 0.2f) * c, g.between(0.25f, 0.45f) * c});
    for (int f = 0; f < n; ++f) {
        float t = (f + 1.0f) / n;
        Image img(size, size);
        for (const Puff& p : puffs) {
            // Puffs reach full size at about t = 0.45, swell by another tenth after 0.6, and drift
            // upwards by 0.3 of the half size over the whole run.
            float grow = std::min(1.0f, t * 2.2f);
            float rr = p.r * grow * (t > 0.6f ? 1.1f : 1.0f);
            float py = p.y - t * c * 0.3f;
            Mask m(size, size);
            m.ellipse(p.x, py, rr, rr);
            Mask in(size, size);
            // The inner disc is shifted up and to the left, which makes each puff look lit from
            // that side.
            in.ellipse(p.x - rr * 0.15f, py - rr * 0.15f, rr * 0.6f, rr * 0.6f);
            // Solid fire comes first, then dithered fire until 0.75, then dithered smoke. With n =
            // 8, frames 0 to 3 are solid with white centres in the first two, frame 4 (t = 0.625)
            // is fading fire, and frames 5 to 7 are smoke.
            if (t < 0.55f) {
                img.fill(m, fire.lo);
                img.fill(in, t < 0.3f ? pal::kWhite : fire.hi);
            } else {
                Ramp smoke = pal::kCharcoal;
                fillFaded(img, m, t < 0.75f ? fire.lo : smoke.mid, 1.6f - t);
                fillFaded(img, in, t < 0.75f ? fire.mid : smoke.hi, 1.5f - t);
            }
        }
        // The outline belongs only to frames with solid fills; the dithered frames go without one.
        if (t < 0.5f) img.outline(pal::withAlpha(fire.lo, 255));
        out.push_back(img);
    }
    return out;
}

// A crescent swing: an arc that sweeps through angle a0 to a1 (degrees), trailing.
Frames slash(const Ramp& r, int size, float a0, float a1, float thick, int n) {
    float c = size / 2.0f, rad = size * 0.38f;
    return animate(n, size, size, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // The head reaches a1 at about t = 0.71, while the tail stays at a0 until about 0.43 and
        // then follows, ending at 80 percent of the sweep. The last frame therefore still shows
        // the final fifth of the arc.
        float head = a0 + (a1 - a0) * std::min(1.0f, t * 1.4f);
        float tail = a0 + (a1 - a0) * std::max(0.0f, t * 1.4f - 0.6f);
        // The sweep may run either way, so both the step and the end test follow the sign of a1 -
        // a0. Steps of 2 degrees keep neighbouring discs overlapping, about 0.4 pixels apart at
        // size 32.
        for (float a = tail; (a1 > a0) ? a <= head : a >= head; a += (a1 > a0 ? 2.0f : -2.0f)) {
            // k is 0 at the tail and near 1 or -1 at the head; it is negative when the angle
            // decreases, which is why its absolute value is used below. The lower limit of 1
            // prevents a division by zero when head and tail meet.
            float k = (a - tail) / std::max(1.0f, std::abs(head - tail));
            float w = thick * (0.3f + 0.7f * std::abs(k));
            float rad2 = a * kPi / 180.0f;
            Mask m(size, size);
            // Sine is subtracted because image rows count downwards, so angles increase
            // counterclockwise on screen. Here rad is the arc's radius in pixels and rad2 is the
            // current angle in radians.
            m.ellipse(c + std::cos(rad2) * rad, c - std::sin(rad2) * rad, w, w);
            img.fill(m, std::abs(k) > 0.7f ? pal::kWhite : (std::abs(k) > 0.35f ? r.hi : r.mid));
        }
        // Assigning through the reference replaces the image that animate stores afterwards.
        if (t > 0.8f) img = thinned(img, 0.5f);
    });
}

// Particles rising (or falling) from a glowing ring on the ground.
Frames glow(const Ramp& r, int n, bool rise, int count, unsigned seed, bool ring = true) {
    Frames out;
    constexpr int W = 32, H = 40;
    Rng g(seed);
    struct P {
        float x, y0, speed;
        int size;
    };
    std::vector<P> ps;
    // Particles are chosen once, outside the frame loop, so each keeps its column, start height
    // and speed from frame to frame.
    for (int i = 0; i < count; ++i) ps.push_back({g.between(6, 26), g.between(22, 34), g.between(8, 22), g.range(0, 3) == 0 ? 2 : 1});
    for (int f = 0; f < n; ++f) {
        float t = (f + 1.0f) / n;
        Image img(W, H);
        if (ring) {
            Mask rr(W, H);
            float rad = 8 + 5 * t;
            // The ring is an ellipse squashed to 0.4 of its width so that it appears to lie flat
            // on the ground.
            rr.ellipse(16, 32, rad, rad * 0.4f).cut(Mask(W, H).ellipse(16, 32, rad - 2, rad * 0.4f - 1.5f));
            fillFaded(img, rr, r.mid, 1.2f - t * 0.8f);
        }
        for (const P& p : ps) {
            // Falling particles start 30 pixels higher, often above the image, and enter later.
            // Rising from y0 = 30 at speed 20, a particle ends at 30 - 24 = 6.
            float y = rise ? p.y0 - p.speed * t * 1.2f : p.y0 - 30 + p.speed * t * 1.2f;
            if (y < 1 || y > H - 2) continue;
            // The start height doubles as the phase of the sideways sway, so particles do not all
            // swing together.
            spark(img, static_cast<int>(p.x + std::sin(t * 6 + p.y0) * 1.5f), static_cast<int>(y), r, p.size);
        }
        out.push_back(img);
    }
    return out;
}

// A pillar of light coming down on the hex.
Frames pillar(const Ramp& r, int n, int width) {
    constexpr int W = 32, H = 48;
    return animate(n, W, H, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // w is half the beam's width. It grows to the full value at t = 0.5 and then shrinks to
        // half of it; both formulas give 1 at 0.5, so the beam does not jump.
        float w = width * (t < 0.5f ? t * 2 : 1.5f - t);
        // The beam lands at a third of the run. Stopping 6 rows short of the bottom leaves room
        // for the pool of light, which extends 3 rows below that point.
        float bottom = std::min(1.0f, t * 3) * (H - 6);
        Mask m(W, H), core(W, H);
        m.rect(static_cast<int>(16 - w), 0, static_cast<int>(16 + w - 1), static_cast<int>(bottom));
        m.ellipse(16, bottom, w + 3, 3);
        core.rect(static_cast<int>(16 - w / 2), 0, static_cast<int>(16 + w / 2 - 1), static_cast<int>(bottom));
        fillFaded(img, m, r.mid, 0.9f);
        img.fill(core, r.hi);
        for (int y = 2; y < bottom; y += 5) img.set(16, y, pal::kWhite);
    });
}

Frames lightning(int n) {
    Frames out;
    constexpr int W = 32, H = 48;
    for (int f = 0; f < n; ++f) {
        Image img(W, H);
        // Two consecutive frames share a seed, so the bolt holds its path for a pair of frames (0
        // and 1 use 3, 2 and 3 use 4) and then jumps to a new one. Within a pair the colour
        // switches between white and blue, which gives the flicker.
        Rng g(static_cast<std::uint64_t>(f / 2 + 3));
        float x = 16;
        int y = 0;
        Mask bolt(W, H);
        // Each segment starts where the last one ended and moves down by a positive step, so the
        // loop must end. Side branches leave x and y alone, so the main path continues from the
        // joint.
        while (y < H - 4) {
            float nx = x + g.between(-4, 4);
            int ny = y + g.range(4, 8);
            bolt.line(x, static_cast<float>(y), nx, static_cast<float>(ny), f < 3 ? 2.5f : 1.5f);
            if (g.chance(0.3f)) bolt.line(nx, static_cast<float>(ny), nx + g.between(-6, 6), ny + 5.0f, 1);
            x = nx, y = ny;
        }
        img.fill(bolt, f % 2 ? pal::kIce.mid : pal::kWhite);
        img.outline(pal::kBlue.mid);
        // Thinning comes before the ground flash is drawn, so the flash stays solid in the last
        // two frames while the bolt breaks up.
        if (f >= n - 2) img = thinned(img, 0.45f);
        Mask flash(W, H);
        flash.ellipse(x, H - 4.0f, 6, 2.5f);
        img.fill(flash, pal::kIce.hi);
        out.push_back(img);
    }
    return out;
}

Frames iceShards(int n) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // The fixed seed gives the same five shards in each frame. Growth multiplies the height
        // after it is drawn, so they rise in place and reach full height at half time.
        Rng g(41);
        for (int i = 0; i < 5; ++i) {
            float x = g.between(7, 25), h = g.between(8, 16) * std::min(1.0f, t * 2);
            float lean = g.between(-3, 3);
            Mask m(32, 32);
            m.polygon({{x - 3, 28}, {x + 3, 28}, {x + lean, 28 - h}});
            img.paint(m, pal::kIce);
        }
        img.outline(pal::kBlue.lo);
        if (t > 0.7f) spark(img, 12, 12, pal::kIce, 1), spark(img, 22, 16, pal::kIce, 1);
    });
}

Frames stoneWall(int n, bool flashOnly) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        if (flashOnly) {
            Mask ring(32, 32);
            float rad = 6 + 10 * t;
            ring.ellipse(16, 16, rad, rad).cut(Mask(32, 32).ellipse(16, 16, rad - 3, rad - 3));
            fillFaded(img, ring, pal::kStone.hi, 1.2f - t);
            for (int i = 0; i < 6; ++i) {
                // Six chips sit 60 degrees apart on the ring and turn by t radians as they are
                // carried outward with it.
                float a = i * kPi / 3 + t;
                img.rect(static_cast<int>(16 + std::cos(a) * rad), static_cast<int>(16 + std::sin(a) * rad),
                         static_cast<int>(16 + std::cos(a) * rad) + 1, static_cast<int>(16 + std::sin(a) * rad) + 1, pal::kDirt.mid);
            }
        } else {
            int h = static_cast<int>(std::min(1.0f, t * 1.6f) * 14);
            // Rows are laid from the bottom up as h grows: with six frames h is 3, 7, 11 and then
            // 14, giving one, two, three and finally four rows.
            for (int row = 0; row * 4 < h; ++row)
                for (int b = 0; b < 3; ++b) {
                    int x0 = 5 + b * 8 + (row % 2 ? 4 : 0), y1 = 28 - row * 4;
                    // Odd rows are shifted by half a brick to form a bond. Their third brick would
                    // start at 25 and end at 31, past the wall's right side at 28, so it is left
                    // out.
                    if (x0 + 6 > 28) continue;
                    Mask brick(32, 32);
                    brick.rect(x0, y1 - 3, x0 + 6, y1);
                    img.paint(brick, pal::kStone);
                }
            img.outline(pal::kOutline);
        }
    });
}

Frames bubble(const Ramp& r, int n, bool flashOnly) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // The flash keeps expanding and fades, while the standing shield grows to radius 13 by
        // half time and then holds.
        float rad = flashOnly ? 8 + 7 * t : 13 * std::min(1.0f, t * 2);
        Mask shell(32, 32);
        shell.ellipse(16, 16, rad, rad).cut(Mask(32, 32).ellipse(16, 16, rad - 1.5f, rad - 1.5f));
        fillFaded(img, shell, r.hi, flashOnly ? 1.2f - t : 1.0f);
        if (!flashOnly) {
            Mask inner(32, 32);
            inner.ellipse(16, 16, rad - 1.5f, rad - 1.5f);
            // A keep of 0.25 fills 4 pixels of 16, so the inside reads as a tint with the
            // background showing through.
            fillFaded(img, inner, r.mid, 0.25f);
            img.rect(10, 9, 11, 10, pal::kWhite);
        }
    });
}

Frames swirl(const Ramp& r, int n, bool inward, unsigned seed) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        Rng g(seed);
        for (int i = 0; i < 8; ++i) {
            float a0 = g.between(0, 2 * kPi), d0 = g.between(9, 14);
            // Inward particles end at 0.15 of their starting distance; outward ones go from near
            // the centre to the full distance. Both also turn by 3 radians, a little under half a
            // circle.
            float d = inward ? d0 * (1 - t * 0.85f) : d0 * (0.2f + t * 0.8f);
            float a = a0 + t * 3;
            spark(img, static_cast<int>(16 + std::cos(a) * d), static_cast<int>(16 + std::sin(a) * d * 0.8f), r, i % 3 == 0 ? 2 : 1);
        }
        if (inward && t > 0.6f) {
            Mask core(32, 32);
            core.ellipse(16, 16, 3 * t, 3 * t);
            img.fill(core, r.hi);
        }
    });
}

Frames arrows(const Ramp& r, int n, bool up) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        for (int k = 0; k < 3; ++k) {
            // The three arrowheads are 8 pixels apart in a 24 pixel cycle. At t = 1 the remainder
            // is the same as at t = 0, so the animation repeats without a jump.
            float y = up ? 28 - std::fmod(t * 24 + k * 8, 24.0f) : 4 + std::fmod(t * 24 + k * 8, 24.0f);
            float x = 8 + k * 8;
            Mask ch(32, 32);
            float d = up ? -3 : 3;
            // The point is at y and the arms end at y - d. With d = -3 they hang below it and the
            // head points up; with d = 3 it points down.
            ch.line(x - 3, y - d, x, y, 1.6f).line(x, y, x + 3, y - d, 1.6f);
            img.fill(ch, r.hi);
        }
        img.outline(r.lo);
    });
}

Frames flames(const Ramp& r, int n, unsigned seed) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // Adding the frame number to the seed gives new heights and tips in each frame, which
        // makes the flames flicker. The bases stay at fixed columns, so the fire does not wander.
        Rng g(seed + static_cast<unsigned>(f));
        for (int i = 0; i < 7; ++i) {
            float x = 6 + i * 3.3f, h = g.between(6, 14);
            Mask m(32, 32);
            m.polygon({{x - 2.5f, 29}, {x + 2.5f, 29}, {x + g.between(-1.5f, 1.5f), 29 - h}});
            img.fill(m, i % 2 ? r.mid : r.lo);
            Mask in(32, 32);
            in.polygon({{x - 1, 29}, {x + 1, 29}, {x, 29 - h * 0.5f}});
            img.fill(in, r.hi);
        }
    });
}

Frames cloud(const Ramp& r, int n, unsigned seed) {
    return animate(n, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        Rng g(seed);
        for (int i = 0; i < 6; ++i) {
            // The same six blobs return in each frame, climbing 6 pixels in total and growing to
            // 1.1 times their drawn radius while the dither thins them to 5 pixels of 16.
            float x = g.between(9, 23), y = g.between(12, 24) - t * 6, rr = g.between(3, 6) * (0.5f + t * 0.6f);
            Mask m(32, 32);
            m.ellipse(x, y, rr, rr);
            fillFaded(img, m, i % 2 ? r.mid : r.hi, 1.3f - t);
        }
    });
}

// Projectiles, nose up.
Image spear() {
    Image img(8, 30);
    Mask shaft(8, 30), head(8, 30);
    shaft.rect(3, 6, 4, 29);
    head.polygon({{1, 8}, {4, 0}, {7, 8}});
    img.paint(shaft, pal::kWood);
    // The head is painted after the shaft because the two overlap in rows 6 to 8.
    img.paint(head, pal::kSteel);
    img.outline(pal::kOutline);
    return img;
}

Image arrowUp() {
    Image img(8, 22);
    Mask shaft(8, 22), head(8, 22), fl(8, 22);
    shaft.rect(3, 4, 4, 20);
    head.polygon({{1, 5}, {4, 0}, {7, 5}});
    fl.polygon({{1, 21}, {3, 16}, {3, 21}}).polygon({{7, 21}, {5, 16}, {5, 21}});
    img.paint(shaft, pal::kWood);
    img.paint(head, pal::kSteel);
    img.paint(fl, pal::kRed);
    img.outline(pal::kOutline);
    return img;
}

Frames streak(const Ramp& r, int w, int h, int n) {
    return animate(n, w, h, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        Mask m(w, h), core(w, h);
        // The outline is widest at 30 percent of the height and narrows to a tail 2 pixels wide.
        // Only the outer tone alternates between frames; the bright core stays the same.
        m.polygon({{w / 2.0f, 0}, {w - 1.0f, h * 0.3f}, {w / 2.0f + 1, static_cast<float>(h)}, {w / 2.0f - 1, static_cast<float>(h)}, {1, h * 0.3f}});
        core.rect(w / 2 - 1, 2, w / 2, h - 4);
        img.fill(m, f % 2 ? r.mid : r.lo);
        img.fill(core, r.hi);
        img.set(w / 2, 1, pal::kWhite);
    });
}

Frames star(int n) {
    return animate(n, 14, 14, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        Mask m(14, 14);
        // A four-pointed star looks the same after a quarter turn, so n frames share 90 degrees
        // and the spin loops. With n = 4 the angles are 0, 22.5, 45 and 67.5 degrees.
        float a0 = f * kPi / (2 * n);
        std::vector<std::pair<float, float>> pts;
        for (int i = 0; i < 8; ++i) {
            float a = a0 + i * kPi / 4, d = i % 2 ? 2.5f : 6.5f;
            pts.push_back({7 + std::cos(a) * d, 7 + std::sin(a) * d});
        }
        m.polygon(pts);
        img.paint(m, pal::kSteel);
        img.set(7, 7, pal::kOutline);
        img.outline(pal::kOutline);
    });
}

Frames meteorRock(int n) {
    return animate(n, 20, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        Mask trail(20, 32), rock(20, 32);
        // The tip of the trail swings between x = 8 and x = 12 on alternate frames, so the tail
        // flickers while the rock stays still.
        trail.polygon({{4, 10}, {16, 10}, {10 + (f % 2 ? 2.0f : -2.0f), 31}});
        rock.ellipse(10, 8, 6, 6);
        img.fill(trail, pal::kFire.mid);
        Mask in(20, 32);
        in.polygon({{7, 12}, {13, 12}, {10, 24}});
        img.fill(in, pal::kFire.hi);
        img.paint(rock, pal::kMud);
        img.outline(pal::kFire.lo);
    });
}

Frames flameStream(int n) {
    return animate(n, 24, 56, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        Rng g(static_cast<std::uint64_t>(f) + 70);
        for (int i = 0; i < 9; ++i) {
            // The stream starts narrow at the bottom, radius 3 at y = 54, and widens to 10.2 at y
            // = 6. Later discs cover earlier ones, and those from i = 6 on take the darker tone.
            float y = 54 - i * 6.0f, rr = 3 + i * 0.9f;
            Mask m(24, 56);
            m.ellipse(12 + g.between(-2, 2), y, rr, rr);
            img.fill(m, i > 5 ? pal::kFire.lo : pal::kFire.mid);
            Mask in(24, 56);
            in.ellipse(12, y, rr * 0.5f, rr * 0.5f);
            img.fill(in, pal::kFire.hi);
        }
    });
}

Frames bomb(int n) {
    Frames out;
    for (int f = 0; f < n; ++f) {
        Image base(16, 16);
        Mask stick(16, 16);
        stick.rect(6, 3, 9, 13);
        base.paint(stick, pal::kRed);
        base.rect(6, 7, 9, 8, pal::kBuckskin.mid);
        base.line(8, 3, 10, 0, pal::kCharcoal.hi);
        base.set(10, 0, pal::kFire.hi);
        base.outline(pal::kOutline);
        // The upright stick is redrawn for each frame and turned by the frame number, so turns do
        // not build up on one image. The square canvas keeps its size when rotated.
        out.push_back(base.rotated90(f));
    }
    return out;
}

Frames clawMarks(int n) {
    Frames out;
    for (int f = 0; f < n; ++f) {
        // Dividing by n - 1 finishes the scratches one frame early: with n = 5, t is 0.25, 0.5,
        // 0.75, 1 and 1. The last frame holds the full marks in the darker red.
        float t = std::min(1.0f, (f + 1.0f) / (n - 1));
        Image img(32, 32);
        for (int k = 0; k < 3; ++k) {
            Mask m(32, 32);
            float x = 8 + k * 6;
            m.line(x, 6, x + 10 * t, 6 + 20 * t, 2.2f);
            img.fill(m, f == n - 1 ? pal::kRed.lo : pal::kRed.hi);
        }
        img.outline(pal::kOutline);
        out.push_back(img);
    }
    return out;
}

Frames smokePuff(int n) { return cloud(pal::kStone, n, 31); }

Frames bulletHit(bool spread) {
    return animate(5, 32, 32, [&](Image& img, [[maybe_unused]] float t, [[maybe_unused]] int f) {
        // Reseeding in each frame keeps the hit points in place, so each puff of dust rises from
        // the spot where its spark was. A single hit takes no draws and stays at the centre.
        Rng g(spread ? 11 : 10);
        int shots = spread ? 6 : 1;
        for (int i = 0; i < shots; ++i) {
            int x = spread ? g.range(6, 26) : 16, y = spread ? g.range(8, 24) : 16;
            if (t < 0.5f) spark(img, x, y, pal::kFire, 2);
            else {
                Mask m(32, 32);
                m.ellipse(static_cast<float>(x), y - t * 4, 2 + t * 3, 2 + t * 3);
                fillFaded(img, m, pal::kStone.hi, 1.3f - t);
            }
        }
    });
}

// One table entry: the label stored in the notes and a function that builds the frames when
// called, so creating the table draws nothing.
struct EffectDef {
    const char* what;
    std::function<Frames()> make;
};

// Position is the effect number, so new effects belong at the end; inserting or removing one in
// the middle would renumber all later sheets. Entries 9 and 28 make the same call and give
// identical pictures, so a change to that branch of bubble affects both.
std::vector<EffectDef> effects() {
    return {
        {"axe hit", [] { return slash(pal::kFire, 32, 135, -45, 2.5f, 5); }},                   // 0
        {"blade hit", [] { return slash(pal::kSteel, 32, 150, 10, 1.4f, 5); }},                  // 1
        {"club hit", [] { return burst(pal::kMustard, 32, 5, 6, 2); }},                          // 2
        {"spear", [] { return Frames{spear()}; }},                                               // 3
        {"punch", [] { return burst(pal::kCream, 24, 4, 5, 4); }},                               // 4
        {"pierce", [] { return streak(pal::kIce, 10, 30, 2); }},                                 // 5
        {"throwing star", [] { return star(4); }},                                               // 6
        {"claws", [] { return clawMarks(5); }},                                                  // 7
        {"casting glow", [] { return glow(pal::kMagic, 6, true, 10, 8); }},                      // 8
        {"defend", [] { return bubble(pal::kBlue, 5, true); }},                                  // 9
        {"bullet hit", [] { return bulletHit(false); }},                                         // 10
        {"buckshot hit", [] { return bulletHit(true); }},                                        // 11
        {"fire blast", [] { return explosion(48, 8, pal::kFire, 12); }},                         // 12
        {"heal", [] { return glow(pal::kPoison, 6, true, 12, 13); }},                            // 13
        {"purify", [] { return glow(pal::kIce, 6, true, 12, 14); }},                             // 14
        {"ice", [] { return iceShards(6); }},                                                    // 15
        {"lightning", [] { return lightning(6); }},                                              // 16
        {"bless", [] { return glow(pal::kHoly, 6, false, 12, 17); }},                            // 17
        {"curse", [] { return swirl(pal::kPurple, 6, true, 18); }},                              // 18
        {"wall", [] { return stoneWall(6, false); }},                                            // 19
        {"shield", [] { return bubble(pal::kIce, 6, false); }},                                  // 20
        {"dispel", [] { return burst(pal::kLinen, 32, 6, 0, 21); }},                             // 21
        {"holy", [] { return pillar(pal::kHoly, 6, 6); }},                                       // 22
        {"drain", [] { return swirl(pal::kDrain, 6, true, 23); }},                               // 23
        {"poison", [] { return cloud(pal::kPoison, 6, 24); }},                                   // 24
        {"breath", [] { return explosion(32, 6, pal::kFire, 25); }},                             // 25
        {"meteor", [] { return meteorRock(2); }},                                                // 26
        {"wall absorb", [] { return stoneWall(5, true); }},                                      // 27
        {"shield absorb", [] { return bubble(pal::kBlue, 5, true); }},                           // 28
        {"warp", [] { return pillar(pal::kIce, 6, 8); }},                                        // 29
        {"smoke", [] { return smokePuff(6); }},                                                  // 30
        {"berserk", [] { return flames(pal::kRed, 6, 31); }},                                    // 31
        {"bolt", [] { return streak(pal::kMagic, 12, 24, 2); }},                                 // 32
        {"bolt hit", [] { return burst(pal::kMagic, 32, 6, 8, 33); }},                           // 33
        {"breath stream", [] { return flameStream(4); }},                                        // 34
        {"meteor blast", [] { return explosion(40, 6, pal::kFire, 35); }},                       // 35
        {"explosion", [] { return explosion(48, 8, pal::kMustard, 36); }},                       // 36
        {"cleave", [] { return slash(pal::kSteel, 48, 200, -160, 2.5f, 6); }},                   // 37
        {"haste", [] { return arrows(pal::kMustard, 6, true); }},                                // 38
        {"slow", [] { return arrows(pal::kBlue, 6, false); }},                                   // 39
        {"blast", [] { return explosion(32, 6, pal::kFire, 40); }},                              // 40
        {"arrow", [] { return Frames{arrowUp()}; }},                                             // 41
        {"bomb", [] { return bomb(4); }},                                                        // 42
    };
}

}  // namespace

void writeEffects(AssetWriter& out) {
    std::vector<EffectDef> defs = effects();
    nlohmann::json names = nlohmann::json::array();
    for (size_t i = 0; i < defs.size(); ++i) {
        std::vector<Frame> frames;
        // The images belong to the temporary list returned by make, which lives until the loop
        // ends, so each can be moved out instead of copied.
        for (Image& img : defs[i].make()) frames.push_back(frameOf(std::move(img)));
        char path[48];
        // The number is padded to two digits, so entry 7 becomes Effects/Effect07.
        std::snprintf(path, sizeof path, "Effects/Effect%02zu", i);
        out.sheet("Effects", "effect", path, frames);
        // Added in step with the sheets, so a label's index in the note equals its effect number.
        names.push_back(defs[i].what);
    }
    out.note("effects", names);
}

}  // namespace assetgen
