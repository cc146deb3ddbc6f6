/*
 * Keeps a bitmap of covered pixels, one row after another in 64-bit words, and answers whether an
 * area is covered or which rectangles of it are not. reset() sizes and clears it, fill() marks
 * areas, and the queries read them back. Areas are cut to the bitmap first, so parts outside it
 * are ignored.
 */
#include "platform/CoverageMask.h"

#include <algorithm>

namespace platform {

namespace {

// Bits [from, to) of a word, 0 <= from < to <= 64.
std::uint64_t bitsOf(int from, int to) {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case. For 3 to 6, the low six
    // bits less the low three leave bits 3, 4 and 5.
    const std::uint64_t high = to == 64 ? ~0ull : (1ull << to) - 1;
    return high & ~((1ull << from) - 1);
}

}  // namespace

void CoverageMask::reset(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Rounded up so each row starts on a new word: a width of 65 takes two.
    words_ = (width_ + 63) / 64;
    bits_.assign(static_cast<std::size_t>(words_) * static_cast<std::size_t>(height_), 0);
}

PixelRect CoverageMask::clamp(const PixelRect& r) const { return r.intersect({0, 0, width_, height_}); }

void CoverageMask::fill(const PixelRect& area) {
    const PixelRect r = clamp(area);
    if (r.empty()) return;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
        for (int w = r.x0 / 64; w <= (r.x1 - 1) / 64; ++w) {
            // The span within this word: pixels 60 to 70 give bits 60 to 64 of word 0, then 0 to 6
            // of word 1.
            const int from = std::max(r.x0 - w * 64, 0), to = std::min(r.x1 - w * 64, 64);
            row[w] |= bitsOf(from, to);
        }
    }
}

bool CoverageMask::covers(const PixelRect& area) const {
    const PixelRect r = clamp(area);
    if (r.empty()) return true;
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
        for (int w = r.x0 / 64; w <= (r.x1 - 1) / 64; ++w) {
            const int from = std::max(r.x0 - w * 64, 0), to = std::min(r.x1 - w * 64, 64);
            const std::uint64_t want = bitsOf(from, to);
            if ((row[w] & want) != want) return false;
        }
    }
    return true;
}

bool CoverageMask::uncovered(const PixelRect& area, std::vector<PixelRect>& out, std::size_t most) const {
    out.clear();
    const PixelRect r = clamp(area);
    if (r.empty()) return true;
    std::vector<std::pair<int, int>> spans, previous;
    std::vector<std::size_t> open;  // rectangles of `out` that the previous row's spans extend
    for (int y = r.y0; y < r.y1; ++y) {
        spans.clear();
        const std::uint64_t* row = &bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(words_)];
        int start = -1;
        // Steps from one change of coverage to the next, not pixel by pixel; `start` is the open
        // gap's first pixel, or -1 outside a gap. With 3 to 6 covered in a row of 10, the spans
        // are 0 to 3 and 6 to 10.
        for (int x = r.x0; x < r.x1;) {
            const int w = x / 64, bit = x % 64;
            const std::uint64_t word = row[w] >> bit;
            const int left = std::min(64 - bit, r.x1 - x);
            const std::uint64_t mask = left == 64 ? ~0ull : (1ull << left) - 1;
            const std::uint64_t covered = word & mask;
            if (start < 0) {
                // Skip covered pixels.
                const std::uint64_t free = ~covered & mask;
                if (free == 0) { x += left; continue; }
                // The zero test above is required: counting the trailing zeros of 0 is undefined.
                const int skip = __builtin_ctzll(free);
                start = x + skip;
                x += skip;
            } else {
                if (covered == 0) { x += left; continue; }
                const int run = __builtin_ctzll(covered);
                spans.emplace_back(start, x + run);
                start = -1;
                x += run;
            }
        }
        if (start >= 0) spans.emplace_back(start, r.x1);
        // The same gaps as in the row above make its rectangles one row taller instead of adding
        // new ones.
        if (spans == previous && !open.empty()) {
            for (std::size_t k : open) out[k].y1 = y + 1;
            continue;
        }
        open.clear();
        for (auto [x0, x1] : spans) {
            // `out` is left holding only part of the answer, so callers must not use it after
            // false.
            if (out.size() == most) return false;
            open.push_back(out.size());
            out.push_back({x0, y, x1, y + 1});
        }
        previous = spans;
    }
    return true;
}

}  // namespace platform
