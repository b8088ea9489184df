/*
 * Checks that fonts are found by resource name through the bundle's font map, and that their
 * metrics, weights and sizes come out in points. The graphics fixture supplies the map; launch()
 * can start with a different one, as the last test does with a faulty map.
 */
#include "UIKit/UIFont.hpp"

#include "GraphicsTestSupport.hpp"

namespace {

using UIFontTest = GraphicsTest;

TEST_F(UIFontTest, ResourceNamesResolveThroughTheBundlesFontMap) {
    const auto bold = UIFont::make("Test-Bold", 20);
    ASSERT_TRUE(bold);
    EXPECT_EQ(bold->fontName(), "Test-Bold");
    EXPECT_EQ(bold->familyName(), "DejaVu Sans");
    EXPECT_EQ(bold->weight(), UIFont::Weight::bold);
    EXPECT_EQ(bold->pointSize(), 20);
    EXPECT_EQ(UIFont::make("Test-Regular", 12)->weight(), UIFont::Weight::regular);

    EXPECT_FALSE(UIFont::make("Test-Missing", 12)) << "a family that is not installed";
    EXPECT_FALSE(UIFont::make("Unmapped-Name", 12));
    EXPECT_FALSE(UIFont::make("", 12));
}

TEST_F(UIFontTest, MetricsArePointsThatScaleWithTheSize) {
    const auto font = UIFont::make("Test-Regular", 10);
    ASSERT_TRUE(font);
    // DejaVu Sans: ascent 0.928 em, descent 0.236 em. A font engine at 96 dpi would give a third
    // more.
    EXPECT_NEAR(font->ascender(), 9.28, 0.3);
    // The descender is negative because it lies below the baseline, so the line height subtracts
    // it: about 9.28 + 2.36 plus the leading.
    EXPECT_NEAR(font->descender(), -2.36, 0.3);
    EXPECT_NEAR(font->lineHeight(), font->ascender() - font->descender() + font->leading(), 1e-9);
    EXPECT_GT(font->capHeight(), font->xHeight());
    EXPECT_LT(font->capHeight(), font->ascender());

    const UIFont larger = font->withSize(30);
    // Metrics grow linearly, without rounding to whole points, so three times the size gives three
    // times the height.
    EXPECT_NEAR(larger.lineHeight(), 3 * font->lineHeight(), 1e-9);
    EXPECT_NEAR(larger.capHeight(), 3 * font->capHeight(), 1e-9);
    EXPECT_EQ(larger.fontName(), "Test-Regular");
    EXPECT_NE(larger, *font);
}

TEST_F(UIFontTest, SystemFontsCarryTheirWeights) {
    EXPECT_EQ(UIFont::systemFont(17, UIFont::Weight::semibold).weight(), UIFont::Weight::semibold);
    EXPECT_EQ(UIFont::boldSystemFont(15).weight(), UIFont::Weight::bold);
    EXPECT_TRUE(UIFont::italicSystemFont(15).isItalic());
    // Size 0 stands for the default system size.
    EXPECT_EQ(UIFont::systemFont(0).pointSize(), UIFont::systemFontSize());
    EXPECT_GT(UIFont::systemFont(17).lineHeight(), 17);
}

TEST_F(UIFontTest, ADamagedFontMapIsLoggedAndMapsNothing) {
    // "massive" is not a known weight, and this one entry makes the map unusable.
    launch(R"({"Test-Regular": {"family": "DejaVu Sans", "weight": "massive"}})");

    EXPECT_FALSE(UIFont::make("Test-Regular", 12));
    EXPECT_TRUE(Foundation::Console::shared().contains("font map"));
}

} // namespace
