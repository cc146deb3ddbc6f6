/*
 * Rasterises shapes into yes-or-no masks, colours images through those masks, and combines, turns
 * or saves the images. Mask shape calls switch pixels on and return the same mask, so they can be
 * chained; cut switches them off. The painting calls read a mask pixel by pixel and look at its
 * neighbours to choose tones. Bounds checks live in get and set: reads outside give unset or
 * transparent and writes outside are dropped, so drawing loops may run past an edge.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

Mask& Mask::rect(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) set(x, y);
    return *this;
}

Mask& Mask::ellipse(float cx, float cy, float rx, float ry) {
    if (rx <= 0 || ry <= 0) return *this;
    // The cast drops the fraction, so the box is widened by a pixel on each side and the centre
    // test decides. With cx 14 and rx 12, column 2 gives -0.96 and passes on the middle row,
    // column 1 gives -1.04 and fails.
    for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
        for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) set(x, y);
        }
    return *this;
}

Mask& Mask::line(float x0, float y0, float x1, float y1, float thick) {
    float len = std::hypot(x1 - x0, y1 - y0);
    // Two samples per pixel of length leave no gaps, and the minimum of 1 keeps the division for t
    // valid when both ends coincide.
    int steps = std::max(1, static_cast<int>(len * 2));
    float r = thick * 0.5f;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        if (thick <= 1.0f) {
            set(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
        } else {
            for (int yy = static_cast<int>(std::floor(y - r)); yy <= static_cast<int>(std::floor(y + r)); ++yy)
                for (int xx = static_cast<int>(std::floor(x - r)); xx <= static_cast<int>(std::floor(x + r)); ++xx) {
                    float dx = xx + 0.5f - x, dy = yy + 0.5f - y;
                    if (dx * dx + dy * dy <= r * r + 0.01f) set(xx, yy);
                }
        }
    }
    return *this;
}

Mask& Mask::polygon(const std::vector<std::pair<float, float>>& pts) {
    if (pts.size() < 3) return *this;
    for (int y = 0; y < h_; ++y) {
        float py = y + 0.5f;
        for (int x = 0; x < w_; ++x) {
            float px = x + 0.5f;
            bool in = false;
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                auto [xi, yi] = pts[i];
                auto [xj, yj] = pts[j];
                // Even-odd rule: each edge crossed to the right of the pixel centre flips in. The
                // first test skips horizontal edges, which keeps yj - yi from being zero.
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
            }
            if (in) set(x, y);
        }
    }
    return *this;
}

// The masks may differ in size, here and in cut: pixels outside o read as unset and change
// nothing.
Mask& Mask::add(const Mask& o) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (o.get(x, y)) set(x, y);
    return *this;
}

Mask& Mask::cut(const Mask& o) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (o.get(x, y)) set(x, y, false);
    return *this;
}

bool Mask::empty() const {
    return std::none_of(bits_.begin(), bits_.end(), [](std::uint8_t b) { return b != 0; });
}

void Image::blend(int x, int y, Rgba c) {
    if (!inside(x, y) || c.a == 0) return;
    Rgba& d = px_[idx(x, y)];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        // Colours are stored without alpha multiplied in, so the weighted sum is divided by oa.
        // For s 200 at alpha 128 over an opaque t of 100: 200 * 0.502 + 100 * 0.498 = 150.
        return static_cast<std::uint8_t>(std::lround((s * sa + t * da * (1 - sa)) / oa));
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255))};
}

void Image::fill(const Mask& m, Rgba c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (m.get(x, y)) set(x, y, c);
}

void Image::paint(const Mask& m, const Ramp& r) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!m.get(x, y)) continue;
            bool lit = !m.get(x - 1, y) || !m.get(x, y - 1);
            // Shade wins over lit, so a pixel on both kinds of edge, such as the top right corner
            // of a box, takes lo.
            bool shade = !m.get(x + 1, y) || !m.get(x, y + 1);
            set(x, y, shade ? r.lo : lit ? r.hi : r.mid);
        }
}

void Image::paintRimmed(const Mask& m, const Ramp& r) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!m.get(x, y)) continue;
            bool rim = !m.get(x - 1, y) || !m.get(x, y - 1) || !m.get(x + 1, y) || !m.get(x, y + 1);
            // The highlight lies one pixel inside the rim at the top and left; the diagonal test
            // also catches the steps of a slanted edge.
            bool lit = !rim && (!m.get(x - 1, y - 1) || !m.get(x - 2, y) || !m.get(x, y - 2));
            set(x, y, rim ? r.lo : lit ? r.hi : r.mid);
        }
}

void Image::rect(int x0, int y0, int x1, int y1, Rgba c) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) set(x, y, c);
}

void Image::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // e2 is fixed before both tests, so one pass can step both ways. From (0, 0) to (2, 1) the
        // pixels are (0, 0), (1, 1) and (2, 1).
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Image::blit(const Image& src, int dx, int dy, bool mirror) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) {
            Rgba c = src.get(mirror ? src.w_ - 1 - x : x, y);
            if (c.a) blend(dx + x, dy + y, c);
        }
}

void Image::outline(Rgba c) {
    // Reading from a copy keeps fresh rim pixels from counting as neighbours, which would spread
    // the rim across the picture.
    Image copy = *this;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (copy.get(x, y).a >= 128) continue;
            bool touch = copy.get(x - 1, y).a >= 128 || copy.get(x + 1, y).a >= 128 ||
                         copy.get(x, y - 1).a >= 128 || copy.get(x, y + 1).a >= 128;
            if (touch) set(x, y, c);
        }
}

Image Image::scaled(int k) const {
    Image out(w_ * k, h_ * k);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x) out.set(x, y, get(x / k, y / k));
    return out;
}

Image Image::mirrored() const {
    Image out(w_, h_);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) out.set(w_ - 1 - x, y, get(x, y));
    return out;
}

Image Image::rotated90(int q) const {
    // Brings negative turns into 0 to 3, so -1 becomes 3.
    q = ((q % 4) + 4) % 4;
    Image out = *this;
    for (int i = 0; i < q; ++i) {
        // One clockwise turn: row y becomes column h - 1 - y, so width and height swap.
        Image r(out.h_, out.w_);
        for (int y = 0; y < out.h_; ++y)
            for (int x = 0; x < out.w_; ++x) r.set(out.h_ - 1 - y, x, out.get(x, y));
        out = r;
    }
    return out;
}

bool Image::writePng(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, so a failure in a later png call also
    // ends in this cleanup. The null checks come first because png_jmpbuf needs a valid png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w_), static_cast<png_uint_32>(h_), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    std::vector<png_bytep> rows(static_cast<size_t>(h_));
    // Rows point straight into px_, which relies on Rgba being four bytes in r, g, b, a order.
    for (int y = 0; y < h_; ++y)
        rows[static_cast<size_t>(y)] =
            reinterpret_cast<png_bytep>(const_cast<Rgba*>(px_.data() + static_cast<size_t>(y * w_)));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only on closing, so the result of fclose counts too.
    return std::fclose(f) == 0;
}

namespace {
// One row of three bits per line, five lines per digit.
constexpr std::uint16_t kDigits[10] = {
    0b111101101101111, 0b010110010010111, 0b111001111100111, 0b111001111001111, 0b101101111001001,
    0b111100111001111, 0b111100111101111, 0b111001010010010, 0b111101111101111, 0b111101111001111,
};
}  // namespace

void drawNumber(Image& img, int x, int y, int n, Rgba c) {
    std::string s = std::to_string(n);
    for (char ch : s) {
        int d = ch - '0';
        // Bit 14 is the top left pixel and bit 0 the bottom right: row 1, column 2 is bit 14 - 3 -
        // 2 = 9.
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kDigits[d] >> (14 - row * 3 - col) & 1) img.set(x + col, y + row, c);
        x += 4;
    }
}

}  // namespace assetgen
