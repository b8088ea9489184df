/*
 * Checks how colours convert between RGB, HSB, hex text and Display P3, and how names are looked
 * up in a bundle's Colors.json. The conversion tests need no set-up: they run tables of inputs
 * against values worked out by hand, or convert there and back. The catalogue tests use the
 * graphics fixture, write a JSON file into a bundle folder first and only then ask for a name.
 * Text or names that give no colour are expected to come back as an empty optional, not as an
 * exception.
 */
#include "UIKit/UIColor.hpp"

#include "GraphicsTestSupport.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Hue, saturation and brightness lie in 0 to 1, so a component left at -1 shows that getHue did
// not write it.
struct HSB {
    CGFloat hue = -1, saturation = -1, brightness = -1, alpha = -1;
};

HSB hsbOf(const UIColor& color) {
    HSB hsb;
    EXPECT_TRUE(color.getHue(&hsb.hue, &hsb.saturation, &hsb.brightness, &hsb.alpha));
    return hsb;
}

TEST(UIColorTest, HueSaturationBrightnessFollowTheHexcone) {
    struct Case {
        const char* name;
        UIColor color;
        HSB expected;
    };
    // Hue is a fraction of a full turn. For the fingertip the largest component is 230 and the
    // smallest 20, a spread of 210, so hue is (30 - 20) / 210 / 6 = 10 / 1260, saturation 210 /
    // 230 and brightness 230 / 255. Black and grey have no spread, and their hue and saturation
    // are 0.
    const Case cases[] = {
        {"black", {0, 0, 0, 1}, {0, 0, 0, 1}},
        {"grey", {0.5, 0.5, 0.5, 0.25}, {0, 0, 0.5, 0.25}},
        {"red", {1, 0, 0, 1}, {0, 1, 1, 1}},
        {"green", {0, 1, 0, 1}, {1.0 / 3, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}, {2.0 / 3, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}, {1.0 / 6, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}, {5.0 / 6, 1, 1, 1}},
        // Lit fingertip: green above blue puts the hue just above 0.
        {"fingertip",
         {230 / 255.0, 30 / 255.0, 20 / 255.0, 1},
         {10.0 / 1260, 210.0 / 230, 230 / 255.0, 1}},
        // Blue above green puts it just below 1.
        {"fingertip past the wrap",
         {230 / 255.0, 20 / 255.0, 30 / 255.0, 1},
         {1 - 10.0 / 1260, 210.0 / 230, 230 / 255.0, 1}},
        {"red with equal green and blue",
         {230 / 255.0, 25 / 255.0, 25 / 255.0, 1},
         {0, 205.0 / 230, 230 / 255.0, 1}},
        {"dim red",
         {115 / 255.0, 64 / 255.0, 63 / 255.0, 1},
         {1.0 / 312, 52.0 / 115, 115 / 255.0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hsb = hsbOf(c.color);
        EXPECT_NEAR(hsb.hue, c.expected.hue, 1e-12);
        EXPECT_NEAR(hsb.saturation, c.expected.saturation, 1e-12);
        EXPECT_NEAR(hsb.brightness, c.expected.brightness, 1e-12);
        EXPECT_EQ(hsb.alpha, c.expected.alpha);
    }
}

TEST(UIColorTest, HueStaysBelowOneForRedsAHairPastTheWrap) {
    const UIColor color(0.9, 0.2, 0.2 + 1e-17, 1);
    const auto hsb = hsbOf(color);
    // The range is half open: a hue of 1 would be the same red as 0, so red would have two values.
    EXPECT_GE(hsb.hue, 0.0);
    EXPECT_LT(hsb.hue, 1.0);
}

TEST(UIColorTest, HueSaturationBrightnessRoundTrip) {
    // The first and last colours swap green and blue, which puts their hues on either side of the
    // wrap at red.
    const UIColor colors[] = {
        {0.9, 0.1, 0.05, 1}, {0.2, 0.7, 0.4, 0.5}, {0.3, 0.3, 0.9, 1}, {0.9, 0.05, 0.1, 1}};
    for (const auto& color : colors) {
        SCOPED_TRACE(::testing::PrintToString(color));
        const auto hsb = hsbOf(color);
        const auto back = UIColor::colorWithHue(hsb.hue, hsb.saturation, hsb.brightness, hsb.alpha);
        EXPECT_NEAR(back.red(), color.red(), 1e-12);
        EXPECT_NEAR(back.green(), color.green(), 1e-12);
        EXPECT_NEAR(back.blue(), color.blue(), 1e-12);
        EXPECT_EQ(back.alpha(), color.alpha());
    }
}

TEST(UIColorTest, OutParametersMayBeNull) {
    const UIColor color(0.2, 0.4, 0.6, 0.8);
    CGFloat brightness = 0;
    // Brightness is the largest component, here the blue 0.6. A caller passes null for what it
    // does not want.
    EXPECT_TRUE(color.getHue(nullptr, nullptr, &brightness, nullptr));
    EXPECT_DOUBLE_EQ(brightness, 0.6);
    CGFloat green = 0;
    EXPECT_TRUE(color.getRed(nullptr, &green, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(green, 0.4);
}

TEST(UIColorTest, HexTextGivesTheColourOrNothing) {
    struct Case {
        const char* text;
        std::optional<UIColor> color;
    };
    const UIColor orange(1, 136 / 255.0, 0, 0.5);
    // Surrounding white space and one leading # are dropped, and exactly six characters must
    // remain, so the short and the eight-digit forms are refused. The digits read form one number
    // whose lowest byte is blue: "12ZZZZ" stops at 0x12 = 18 and gives blue 18, not red. In
    // "0X1234" the prefix is skipped, and 0x1234 gives green 18 and blue 52.
    const Case cases[] = {
        {"#FF8800", orange},
        {"FF8800", orange},
        {"#ff8800", orange},
        {" \t#Ff8800\n", orange},
        {"#F80", std::nullopt},
        {"#FF880080", std::nullopt},
        {"##FF8800", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"#", std::nullopt},
        // Six characters are read up to the first one that is not a digit.
        {"GGGGGG", UIColor(0, 0, 0, 0.5)},
        {"12ZZZZ", UIColor(0, 0, 18 / 255.0, 0.5)},
        {"0X1234", UIColor(0, 18 / 255.0, 52 / 255.0, 0.5)},
        {"#FFFFFF", UIColor(1, 1, 1, 0.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UIColor::make(c.text, 0.5), c.color);
    }
    EXPECT_EQ(UIColor::make("#214852")->alpha(), 1) << "alpha defaults to 1";
}

TEST(UIColorTest, DisplayP3KeepsItsSpaceAndDrawsInExtendedSRGB) {
    const auto orange = UIColor::displayP3(1, 128 / 255.0, 0, 1);
    // The accessors return the components as given, unconverted, and the space takes part in
    // equality.
    EXPECT_EQ(orange.colorSpace(), UIColor::ColorSpace::displayP3);
    EXPECT_EQ(orange.red(), 1);
    EXPECT_EQ(orange.green(), 128 / 255.0);
    EXPECT_EQ(orange.blue(), 0);
    EXPECT_NE(orange, UIColor(1, 128 / 255.0, 0, 1)) << "same components, another space";
    EXPECT_EQ(orange.withAlphaComponent(0.5).colorSpace(), UIColor::ColorSpace::displayP3);

    // P3's red lies outside sRGB; its greys are sRGB's greys.
    const auto red = UIColor::displayP3(1, 0, 0, 0.25).cgColor();
    // Values below 0 and above 1 are kept, not clamped; clamping would lose the colours that only
    // P3 can show.
    EXPECT_NEAR(red.red, 1.0931, 1e-3);
    EXPECT_NEAR(red.green, -0.2267, 1e-3);
    EXPECT_NEAR(red.blue, -0.1501, 1e-3);
    EXPECT_EQ(red.alpha, 0.25);
    const auto grey = UIColor::displayP3(0.5, 0.5, 0.5, 1).cgColor();
    EXPECT_NEAR(grey.red, 0.5, 1e-4);
    EXPECT_NEAR(grey.green, 0.5, 1e-4);
    EXPECT_NEAR(grey.blue, 0.5, 1e-4);
    CGFloat r = 0;
    CGFloat g = 0;
    // Unlike red() and green(), getRed gives the converted components.
    UIColor::displayP3(1, 0, 0, 1).getRed(&r, &g, nullptr, nullptr);
    EXPECT_NEAR(r, 1.0931, 1e-3);
    EXPECT_NEAR(g, -0.2267, 1e-3);
    EXPECT_EQ(UIColor(0.2, 0.4, 0.6, 1).cgColor(), (CGColor{0.2, 0.4, 0.6, 1}));
}

using UIColorCatalogTest = GraphicsTest;

TEST_F(UIColorCatalogTest, NamedColoursComeFromTheBundlesCatalogue) {
    // An entry is either a hex string, with alpha 1, or an object that carries its own alpha. The
    // # is optional here too.
    write("Colors.json", R"({
        "primary_gray": "#7C848A",
        "overlay": { "color": "031B30", "alpha": 0.6 }
    })");
    EXPECT_EQ(UIColor::named("primary_gray"), UIColor(124 / 255.0, 132 / 255.0, 138 / 255.0, 1));
    EXPECT_EQ(UIColor::named("overlay"), UIColor(3 / 255.0, 27 / 255.0, 48 / 255.0, 0.6));
    EXPECT_FALSE(UIColor::named("secondary_red"));

    const auto other = Foundation::Bundle::make(bundleDir_ / "Other");
    EXPECT_FALSE(other) << "not a directory yet";
    // The folder has to exist before a bundle can be made from it, so the file is written before
    // the second attempt.
    write("Other/Colors.json", R"({"secondary_red": "#F25568"})");
    const auto otherBundle = Foundation::Bundle::make(bundleDir_ / "Other");
    ASSERT_TRUE(otherBundle);
    EXPECT_TRUE(UIColor::named("secondary_red", *otherBundle));
    // A bundle answers from its own catalogue, with no fall back to the main one.
    EXPECT_FALSE(UIColor::named("primary_gray", *otherBundle));
}

TEST_F(UIColorCatalogTest, ADamagedCatalogueIsLoggedAndNamesNothing) {
    write("Colors.json", R"({"good": "#FFFFFF", "bad": "#12"})");
    // One bad entry discards the whole catalogue, so even the well-formed name finds nothing.
    EXPECT_FALSE(UIColor::named("good"));
    EXPECT_TRUE(Foundation::Console::shared().contains("Colors.json"));
}

} // namespace
