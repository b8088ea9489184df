// A colour's four components in one value, and optional colours compared as the scale of the
// blood-pressure card compares them.

#include "Vitalune/Extensions/UIKit/UIColor+Components.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ColorComponentsTest, ComponentsAreTheColoursRedGreenBlueAndAlpha) {
    EXPECT_EQ(rgbaComponents(UIColor(1, 0.5, 0.25, 0.75)), (UIColorComponents{1, 0.5, 0.25, 0.75}));
    const auto hex = UIColor::make("#336699", 0.2);
    ASSERT_TRUE(hex);
    const auto c = rgbaComponents(*hex);
    // Each pair of hex digits is one channel over 255: 0x33 is 51, and 51 / 255 = 0.2. The
    // tolerance allows for rounding in that division.
    EXPECT_NEAR(c.red, 0x33 / 255.0, 1e-12);
    EXPECT_NEAR(c.green, 0x66 / 255.0, 1e-12);
    EXPECT_NEAR(c.blue, 0x99 / 255.0, 1e-12);
    EXPECT_NEAR(c.alpha, 0.2, 1e-12);
    EXPECT_EQ(rgbaComponents(UIColor::clearColor()), (UIColorComponents{0, 0, 0, 0}));
}

TEST(ColorComponentsTest, TwoAbsentColoursAreEqualAndOneAbsentIsNot) {
    const std::optional<UIColor> none;
    const std::optional<UIColor> red = UIColor::redColor();
    // Two empty optionals compare equal without any colour being looked at, while an empty one
    // never equals a present one.
    EXPECT_TRUE(none == std::optional<UIColor>());
    EXPECT_FALSE(none == red);
    EXPECT_FALSE(red == none);
    EXPECT_TRUE(red == std::optional<UIColor>(UIColor(1, 0, 0, 1)));
    // Only the alpha differs, which is enough to make the colours unequal.
    EXPECT_FALSE(red == std::optional<UIColor>(UIColor(1, 0, 0, 0.5)));
}

} // namespace
