#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace korvalen {

// What std::ranges::stable_sort does, whose temporary buffer clang refuses with this standard library: sorts the
// positions by the items' keys, a tie by position, then moves the items into that order.
template <class T, class Compare, class Key>
void SortKeepingTies(std::vector<T>& items, Compare compare, Key key) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, [&](size_t a, size_t b) {
        const auto& keyA = std::invoke(key, items[a]);
        const auto& keyB = std::invoke(key, items[b]);
        if (compare(keyA, keyB)) return true;
        return !compare(keyB, keyA) && a < b;
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const size_t index : order) sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

}  // namespace korvalen
