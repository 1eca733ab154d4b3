/*
 * Checks that sorting by a key is stable in both directions.
 */
#include "base/sorting.h"

#include <string>

#include <gtest/gtest.h>

namespace korvalen {
namespace {

TEST(SortKeepingTies, OrdersByTheKeyAndLeavesTiesAsTheyCame) {
    struct Item {
        int key;
        char name;
    };
    std::vector<Item> items{{2, 'a'}, {1, 'b'}, {2, 'c'}, {3, 'd'}, {1, 'e'}, {2, 'f'}};
    const auto names = [&] {
        std::string text;
        for (const Item& item : items) text += item.name;
        return text;
    };

    SortKeepingTies(items, std::less(), &Item::key);
    EXPECT_EQ(names(), "beacfd");
    // Descending order is not the ascending one reversed: the ties a, c, f and b, e keep their
    // order, giving d, acf, be.
    SortKeepingTies(items, std::greater(), &Item::key);
    EXPECT_EQ(names(), "dacfbe");
}

}  // namespace
}  // namespace korvalen
