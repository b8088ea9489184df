/*
 * Checks rect arithmetic on negative sizes, insets and unions, where a rect is treated as the area
 * it covers and not as its raw origin and size.
 */
#include "CoreGraphics/CGGeometry.hpp"

#include <gtest/gtest.h>

namespace {

TEST(CGGeometryTest, RectOperationsNormaliseNegativeSizes) {
    const CGRect flipped(40, 60, -30, -40); // the same area as (10, 20, 30, 40)
    EXPECT_EQ(flipped.standardized(), CGRect(10, 20, 30, 40));
    EXPECT_TRUE(flipped.contains({10, 20}));
    EXPECT_FALSE(flipped.contains({40, 30})); // maximum edges are outside
    // The inset works on the standardized rect (10, 20, 30, 40): each side moves in, so the width
    // loses 2 * 5 and the height 2 * 10.
    EXPECT_EQ(flipped.insetBy(5, 10), CGRect(15, 30, 20, 20));
    EXPECT_EQ(flipped.insetBy(-5, 0), CGRect(5, 20, 40, 40));
    EXPECT_EQ(flipped.insetBy(15, 0), CGRect::zero()); // nothing left
    EXPECT_EQ(CGRect(1, 2, 3, 4).offsetBy(10, -2), CGRect(11, 0, 3, 4));
}

TEST(CGGeometryTest, UnionIgnoresEmptyRects) {
    struct Case {
        const char* name;
        CGRect a, b, expected;
    };
    // One zero side is enough to make a rect empty; otherwise the last case would stretch the
    // union out to x = -50.
    const Case cases[] = {
        {"overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {"apart", {0, 0, 1, 1}, {9, 9, 1, 1}, {0, 0, 10, 10}},
        {"empty first", {100, 100, 0, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"empty second", {1, 2, 3, 4}, {-50, -50, 0, 10}, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.unionWith(c.b), c.expected);
    }
    EXPECT_FALSE(CGRect(0, 0, 0, 5).contains({0, 0}));
}

} // namespace
