#pragma once
// RGBA pictures and coverage masks with the few drawing operations the art needs.
// Everything is hard-edged: a pixel is covered or not, so no edge is anti-aliased.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

// Three tones of one colour: lit from the top left, base, shaded toward the bottom right.
struct Ramp {
    Rgba hi, mid, lo;
};

class Mask {
public:
    Mask(int w, int h) : w_(w), h_(h), bits_(static_cast<size_t>(w * h), 0) {}
    int width() const { return w_; }
    int height() const { return h_; }
    bool get(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[idx(x, y)]; }
    void set(int x, int y, bool v = true) {
        if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[idx(x, y)] = v ? 1 : 0;
    }
    Mask& rect(int x0, int y0, int x1, int y1);               // inclusive corners
    Mask& ellipse(float cx, float cy, float rx, float ry);
    Mask& line(float x0, float y0, float x1, float y1, float thick = 1.0f);
    Mask& polygon(const std::vector<std::pair<float, float>>& pts);
    Mask& add(const Mask& o);
    Mask& cut(const Mask& o);
    bool empty() const;

private:
    size_t idx(int x, int y) const { return static_cast<size_t>(y * w_ + x); }
    int w_, h_;
    std::vector<std::uint8_t> bits_;
};

class Image {
public:
    Image() = default;
    Image(int w, int h, Rgba fill = {}) : w_(w), h_(h), px_(static_cast<size_t>(w * h), fill) {}
    int width() const { return w_; }
    int height() const { return h_; }
    Rgba get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : Rgba{}; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y)) px_[idx(x, y)] = c;
    }
    void blend(int x, int y, Rgba c);  // source-over, for glows and overlays
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    const std::vector<Rgba>& pixels() const { return px_; }

    void fill(const Mask& m, Rgba c);
    // Lit top-left edge pixels take hi, bottom-right edge pixels take lo, the rest mid.
    void paint(const Mask& m, const Ramp& r);
    // Whole rim in the dark tone, so a part stands apart from what lies under it.
    void paintRimmed(const Mask& m, const Ramp& r);
    void rect(int x0, int y0, int x1, int y1, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    void blit(const Image& src, int dx, int dy, bool mirror = false);
    // Dark rim around every opaque pixel (4-neighbourhood) that touches transparency.
    void outline(Rgba c);
    Image scaled(int k) const;
    Image mirrored() const;
    Image rotated90(int quarterTurns) const;
    bool writePng(const std::string& path) const;

private:
    size_t idx(int x, int y) const { return static_cast<size_t>(y * w_ + x); }
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// Small 3x5 digits for numbering frames on contact sheets.
void drawNumber(Image& img, int x, int y, int n, Rgba c);

}  // namespace assetgen
