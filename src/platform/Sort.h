#pragma once
// An unstable in-place sort by a comparison, safe with comparisons that are not consistent
// (it only ever compares and swaps elements inside the range, so a bad comparison gives a
// muddled order, never a crash). The comparison returns an int (<0, 0, >0) or a bool (less).
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
template <class Cmp, class T>
bool sortLess(Cmp& cmp, const T& a, const T& b) {
    using R = std::invoke_result_t<Cmp&, const T&, const T&>;
    if constexpr (std::is_same_v<R, bool>) {
        return cmp(a, b);
    } else {
        return cmp(a, b) < 0;
    }
}

template <class T, class Cmp>
void siftDown(std::vector<T>& v, std::size_t root, std::size_t end, Cmp& cmp) {
    while (true) {
        std::size_t child = 2 * root + 1;
        if (child >= end) return;
        if (child + 1 < end && sortLess(cmp, v[child], v[child + 1])) ++child;
        if (!sortLess(cmp, v[root], v[child])) return;
        std::swap(v[root], v[child]);
        root = child;
    }
}
}  // namespace detail

// Heap sort: O(n log n) whatever the comparison does.
template <class T, class Cmp>
void sortList(std::vector<T>& v, Cmp cmp) {
    std::size_t n = v.size();
    if (n < 2) return;
    for (std::size_t i = n / 2; i-- > 0;) detail::siftDown(v, i, n, cmp);
    for (std::size_t end = n - 1; end > 0; --end) {
        std::swap(v[0], v[end]);
        detail::siftDown(v, 0, end, cmp);
    }
}

}  // namespace platform
