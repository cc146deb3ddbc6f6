#pragma once
// One bit per output pixel: which pixels something opaque drawn later already covers.
#include <cstdint>
#include <vector>

#include "platform/DrawList.h"

namespace platform {

class CoverageMask {
public:
    void reset(int width, int height);
    void fill(const PixelRect& r);
    bool covers(const PixelRect& r) const;
    // The parts of r not yet covered, as at most `most` rectangles (rows of equal spans merged);
    // false when it takes more.
    bool uncovered(const PixelRect& r, std::vector<PixelRect>& out, std::size_t most) const;

private:
    PixelRect clamp(const PixelRect& r) const;
    int width_ = 0, height_ = 0, words_ = 0;
    std::vector<std::uint64_t> bits_;
};

}  // namespace platform
