#pragma once
// Where a scrolling list with a fixed number of rows stands: the scrollbar value 0..1 maps onto
// the first visible entry 0..n, n = max(entries - rows, 0). Every list of the windows reads its
// scrollbar through these two, so a value set from an index reads back as that same index.
#include <algorithm>
#include <cmath>

namespace ListScroll {

// The last first-visible entry: how far the list can scroll.
inline int ScrollRange(int entries, int rows) { return std::max(entries - rows, 0); }

// The scrollbar value that shows `index` in the first row.
inline float ValueForIndex(int index, int entries, int rows) {
    return static_cast<float>(index) / static_cast<float>(std::max(1, ScrollRange(entries, rows)));
}

// The first visible entry for a scrollbar value. index / n times n can land a hair below the
// whole number in floating point; the small tolerance (far below one step) keeps it there.
inline int FirstVisibleEntry(float value, int entries, int rows) {
    const int n = ScrollRange(entries, rows);
    constexpr double TOLERANCE = 1e-3;
    const double at = std::trunc(static_cast<double>(value) * n + TOLERANCE);
    return std::min(n, std::max(0, static_cast<int>(std::clamp(at, 0.0, static_cast<double>(n)))));
}

// One step of the selection with the keys or arrows: the selected row moves, and past the top or
// bottom row the list scrolls instead, within its range.
inline void Step(bool up, int& selected, int& index, int entries, int rows) {
    if (up) {
        if (--selected < 0) {
            selected = 0;
            --index;
        }
    } else if (++selected > rows - 1) {
        selected = rows - 1;
        ++index;
    }
    index = std::clamp(index, 0, ScrollRange(entries, rows));
}

}  // namespace ListScroll
