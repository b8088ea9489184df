/*
 * Checks a fixed table of text styles against the fonts, weights, sizes and line heights they
 * produce, then how the device changes those numbers. Tests that depend on a device first call a
 * helper that launches a new process and installs a device profile, and only then ask a style for
 * its font. Two adjustments are covered: a smaller size for one style on compact devices, and an
 * optional scaling by screen ratio, applied in that order. The last test takes the font resources
 * away and shows that line heights don't depend on them.
 */
#include "Vitalune/Extensions/UIKit/TextStyle.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIDevice.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TextStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // A device is read once per process, as on a phone: each one gets a process of its own.
    static void useDevice(const std::string& machine, CGSize screen,
                          UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::phone,
                          const std::string& model = "iPhone") {
        Foundation::ProcessOptions options;
        options.machineIdentifier = machine;
        // The launch has to come before the profile is set, because the profile belongs to the
        // current device of the new process. The machine identifier is given to both, so the two
        // sources agree.
        Foundation::Process::launch(options);
        Foundation::Console::shared().setEcho(false);
        UIDeviceProfile profile;
        profile.machineIdentifier = machine;
        profile.screenSize = screen;
        profile.idiom = idiom;
        profile.model = model;
        UIDevice::current()->setProfile(profile);
    }
};

TEST_F(TextStyleTest, EveryStyleHasItsFontSizeAndLineHeight) {
    // This is the design screen, where the scale factor is 1, so the scaled and unscaled values in
    // the loop can share one expected number.
    useDevice("iPhone12,3", {375, 812});
    struct Case {
        TextStyle style;
        const char* font;
        CGFloat size, lineHeight;
        UIFont::Weight weight;
    };
    using W = UIFont::Weight;
    const Case cases[] = {
        {TextStyle::medium60, "SFProDisplay-Medium", 60, 60, W::medium},
        {TextStyle::medium40, "SFProDisplay-Medium", 40, 40, W::medium},
        {TextStyle::medium32, "SFProDisplay-Medium", 32, 32, W::medium},
        {TextStyle::bold28, "SFProDisplay-Bold", 28, 32, W::bold},
        {TextStyle::semibold20, "SFProDisplay-Semibold", 20, 24, W::semibold},
        {TextStyle::semibold17, "SFProDisplay-Semibold", 17, 22, W::semibold},
        {TextStyle::semibold15, "SFProDisplay-Semibold", 15, 18, W::semibold},
        {TextStyle::semibold14, "SFProDisplay-Semibold", 14, 16, W::semibold},
        {TextStyle::regular17, "SFProDisplay-Regular", 17, 22, W::regular},
        {TextStyle::regular15, "SFProDisplay-Regular", 15, 18, W::regular},
        {TextStyle::medium13, "SFProDisplay-Medium", 13, 16, W::medium},
        {TextStyle::regular12, "SFProDisplay-Regular", 12, 14, W::regular},
        {TextStyle::regular16, "SFProDisplay-Regular", 16, 18, W::regular},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font + std::to_string(c.style.index()));
        // The rows must stay in index order: the counter goes up by one per row, so a style moved
        // or inserted in the middle fails here.
        EXPECT_EQ(c.style.index(), index++);
        EXPECT_EQ(c.style.fontName(), c.font);
        // The app's font map resolves every style's resource to an installed face.
        const auto font = c.style.font();
        ASSERT_TRUE(font);
        EXPECT_EQ(font->fontName(), c.font);
        EXPECT_EQ(font->weight(), c.weight);
        EXPECT_EQ(font->pointSize(), c.size);
        EXPECT_EQ(c.style.lineHeight(), c.lineHeight);
        // On the design screen scaling changes nothing.
        EXPECT_DOUBLE_EQ(c.style.font(true)->pointSize(), c.size);
        EXPECT_DOUBLE_EQ(c.style.lineHeight(true), c.lineHeight);
    }
}

// The compact size is 16 instead of 20. Screen width alone doesn't decide it, since the 375-point
// phone keeps 20, and an iPad counts as compact through either its idiom or its model, as the last
// two rows show.
TEST_F(TextStyleTest, Semibold20IsSmallerOnCompactDevices) {
    struct Case {
        const char* name;
        const char* machine;
        CGSize screen;
        UIUserInterfaceIdiom idiom;
        const char* model;
        CGFloat size;
    };
    const Case cases[] = {
        {"iPhone 12", "iPhone13,2", {390, 844}, UIUserInterfaceIdiom::phone, "iPhone", 20},
        {"first iPhone SE", "iPhone8,4", {320, 568}, UIUserInterfaceIdiom::phone, "iPhone", 16},
        {"iPhone 5s", "iPhone6,1", {320, 568}, UIUserInterfaceIdiom::phone, "iPhone", 16},
        {"second iPhone SE", "iPhone12,8", {375, 667}, UIUserInterfaceIdiom::phone, "iPhone", 20},
        {"iPad by idiom", "iPad7,11", {810, 1080}, UIUserInterfaceIdiom::pad, "iPad", 16},
        {"iPad by model", "iPad7,11", {810, 1080}, UIUserInterfaceIdiom::phone, "iPad", 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useDevice(c.machine, c.screen, c.idiom, c.model);
        EXPECT_EQ(TextStyle(TextStyle::semibold20).font()->pointSize(), c.size);
        // The line height stays 24 even where the font drops to 16, and the 17-point style isn't
        // affected by the device at all.
        EXPECT_EQ(TextStyle(TextStyle::semibold20).lineHeight(), 24);
        EXPECT_EQ(TextStyle(TextStyle::semibold17).font()->pointSize(), 17);
    }
}

TEST_F(TextStyleTest, ScalingUsesTheSmallerScreenRatio) {
    useDevice("iPhone11,6", {414, 896});
    // Width gives 414 / 375 = 1.104 and height 896 / 812 = 1.1034, so the height ratio wins. The
    // 17-point font then becomes 18.76 and its line height of 22 becomes 24.28.
    EXPECT_DOUBLE_EQ(screenScaleFactor(), 896.0 / 812);
    const TextStyle style = TextStyle::semibold17;
    EXPECT_NEAR(style.font(true)->pointSize(), 18.76, 0.01);
    EXPECT_NEAR(style.lineHeight(true), 24.28, 0.01);
    EXPECT_EQ(style.font(false)->pointSize(), 17);

    useDevice("iPhone8,4", {320, 568});
    // Here width gives 0.853 and height 0.6995, so the height wins again. The factor may fall
    // below 1, which makes text smaller than designed.
    EXPECT_DOUBLE_EQ(screenScaleFactor(), 568.0 / 812);
    // The compact 16 is multiplied, not the regular 20: 16 * 0.6995 is about 11.19, while scaling
    // first would start from 20 and give about 13.99.
    EXPECT_DOUBLE_EQ(TextStyle(TextStyle::semibold20).font(true)->pointSize(), 16 * 568.0 / 812)
        << "the compact size is chosen before scaling";
}

TEST_F(TextStyleTest, AFontThatCannotBeLoadedGivesNoFont) {
    // An existing but empty folder is used as the resource path, so the bundle is valid and just
    // holds no font files.
    const auto empty = Foundation::Process::current().sandboxRoot() / "NoFonts";
    std::filesystem::create_directories(empty);
    Foundation::Bundle::main()->setResourcePath(empty);
    EXPECT_FALSE(TextStyle(TextStyle::regular15).font());
    // The line height comes from the style itself, so layout still has a number to work with when
    // the font is missing.
    EXPECT_EQ(TextStyle(TextStyle::regular15).lineHeight(), 18);
}

} // namespace
