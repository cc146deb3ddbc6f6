/*
 * Two lengths kept beside one flat vector, so the whole grid can be filled through cells() while
 * at() reaches single cells.
 */
#pragma once
// A rectangular two-dimensional array, stored row by row (the last index runs fastest), the
// way a rank-2 array is recorded.
#include <cstdint>
#include <vector>

namespace platform::nrbf {

template <class T>
class Grid {
public:
    Grid() = default;
    // Negative lengths become 0; cells_ is sized from the clamped members, so they must stay
    // declared before it.
    Grid(std::int32_t length0, std::int32_t length1, T fill = T{})
        : length0_(length0 < 0 ? 0 : length0),
          length1_(length1 < 0 ? 0 : length1),
          cells_(static_cast<std::size_t>(length0_) * static_cast<std::size_t>(length1_), fill) {}

    std::int32_t length0() const { return length0_; }
    std::int32_t length1() const { return length1_; }
    bool contains(std::int32_t i, std::int32_t j) const {
        return i >= 0 && j >= 0 && i < length0_ && j < length1_;
    }
    // Unchecked: a j past its row can land in the next one, so test doubtful indices with
    // contains() first.
    T& at(std::int32_t i, std::int32_t j) { return cells_[index(i, j)]; }
    const T& at(std::int32_t i, std::int32_t j) const { return cells_[index(i, j)]; }

    // Resizing this would break the match with the lengths that index() relies on.
    std::vector<T>& cells() { return cells_; }
    const std::vector<T>& cells() const { return cells_; }

    bool operator==(const Grid&) const = default;

private:
    // With length1_ 4, cell (2, 3) is at 2 * 4 + 3 = 11.
    std::size_t index(std::int32_t i, std::int32_t j) const {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(length1_) + static_cast<std::size_t>(j);
    }

    std::int32_t length0_ = 0;
    std::int32_t length1_ = 0;
    std::vector<T> cells_;
};

}  // namespace platform::nrbf
