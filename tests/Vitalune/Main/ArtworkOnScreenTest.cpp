// The artwork as the screens show it, on 3x pictures of the window: the tab bar's icons (each its
// own glyph, the selected one pink, the others near-black), the result screen's close button (a
// cross, not a disc) and the dashboard's warning symbol (a triangle in orange); and no text of
// these screens holds a character that no font draws.

#include "HRVResultHarness.hpp"
#include "MainHarness.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/TabBarView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace artwork_on_screen_test {

constexpr CGFloat scale = 3;

// The window drawn at 3x, written as a PNG under the test folder.
std::shared_ptr<CGImage> shoot(const std::string& name) {
    const auto path = ::testing::TempDir() + name;
    UIWindow::writeScreenPNG(path, scale);
    std::printf("%s: %s\n", name.c_str(), path.c_str());
    return UIWindow::screenImage(scale);
}

CGColor pixelAt(const CGImage& image, double x, double y) {
    return image.colorAt(static_cast<std::size_t>(x), static_cast<std::size_t>(y))
        .value_or(CGColor::clear());
}

bool near(const CGColor& c, const char* hex, double tolerance) {
    unsigned value = 0;
    std::sscanf(hex + 1, "%6x", &value);
    return std::abs(c.red - ((value >> 16) & 0xff) / 255.0) <= tolerance &&
           std::abs(c.green - ((value >> 8) & 0xff) / 255.0) <= tolerance &&
           std::abs(c.blue - (value & 0xff) / 255.0) <= tolerance;
}

// The pixels of a rect (in points of the window) that differ from its top-left corner's colour:
// what is drawn over the background there.
struct Mask {
    std::size_t width = 0, height = 0;
    std::vector<bool> inked;
    std::vector<CGColor> colours;
    double left = 1e9, top = 1e9, right = -1, bottom = -1; // the ink's box, in mask pixels

    // Whether a point of the ink's box (0..1 across and down) is inked (any pixel within one).
    [[nodiscard]] bool inkedAt(double u, double v) const {
        const double x = left + u * (right - left), y = top + v * (bottom - top);
        for (double dy = -1; dy <= 1; ++dy)
            for (double dx = -1; dx <= 1; ++dx) {
                const auto px = static_cast<long>(std::lround(x + dx)),
                           py = static_cast<long>(std::lround(y + dy));
                if (px < 0 || py < 0 || px >= long(width) || py >= long(height)) continue;
                if (inked[py * width + px]) return true;
            }
        return false;
    }
    [[nodiscard]] int countNear(const char* hex) const {
        int found = 0;
        for (std::size_t i = 0; i < inked.size(); ++i) found += inked[i] && near(colours[i], hex, 0.08);
        return found;
    }
};

Mask maskOf(const CGImage& image, CGRect rect) {
    Mask mask;
    const double x0 = rect.origin.x * scale, y0 = rect.origin.y * scale;
    mask.width = static_cast<std::size_t>(rect.size.width * scale);
    mask.height = static_cast<std::size_t>(rect.size.height * scale);
    const auto ground = pixelAt(image, x0, y0);
    for (std::size_t y = 0; y < mask.height; ++y)
        for (std::size_t x = 0; x < mask.width; ++x) {
            const auto c = pixelAt(image, x0 + x, y0 + y);
            const double difference = std::abs(c.red - ground.red) + std::abs(c.green - ground.green) +
                                      std::abs(c.blue - ground.blue);
            const bool inked = difference > 0.45;
            mask.inked.push_back(inked);
            mask.colours.push_back(c);
            if (!inked) continue;
            mask.left = std::min(mask.left, double(x));
            mask.right = std::max(mask.right, double(x));
            mask.top = std::min(mask.top, double(y));
            mask.bottom = std::max(mask.bottom, double(y));
        }
    return mask;
}

int missingGlyphLines() {
    return main_harness::MainApp::missingGlyphLines();
}

CGRect inWindow(UIView& view) {
    return view.convert(view.bounds(), UIWindow::keyWindow().get());
}

TEST(ArtworkOnScreenTest, TheTabBarShowsADistinctIconPerTabAndTheSelectedOneInPink) {
    main_harness::MainOptions options;
    options.organic = {{"startup_measurement", "none"}, {"chats_testing", "ai"}};
    const main_harness::MainApp app(options);
    Foundation::UserDefaults::standard()->set(Foundation::Date::now(), "challengeStartDate");
    main_harness::MainApp::settle();
    main_harness::Launch::advance(1);
    const auto image = shoot("main-3x.png");
    ASSERT_TRUE(image);
    const auto items = app.tabBar().items();
    ASSERT_GE(items.size(), 3u);
    std::vector<Mask> masks;
    for (const auto& item : items) {
        SCOPED_TRACE(item->titleLabel->text());
        masks.push_back(maskOf(*image, inWindow(*item->iconImageView)));
        const auto& mask = masks.back();
        const int pink = mask.countNear("#F68189"), dark = mask.countNear("#1F242B");
        if (item->isSelected) {
            EXPECT_GT(pink, 150) << "the selected icon in pink";
            EXPECT_EQ(dark, 0);
        } else {
            EXPECT_GT(dark, 150) << "an unselected icon in near-black";
            EXPECT_EQ(pink, 0);
        }
        EXPECT_LT(std::count(mask.inked.begin(), mask.inked.end(), true),
                  long(mask.inked.size()) * 7 / 10)
            << "a glyph, not a filled square";
    }
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->isSelected; }), 1);
    for (std::size_t a = 0; a < masks.size(); ++a)
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            SCOPED_TRACE(items[a]->titleLabel->text() + " and " + items[b]->titleLabel->text());
            // (Frames a fraction of a point apart may differ by a pixel row.)
            const auto width = std::min(masks[a].width, masks[b].width);
            const auto height = std::min(masks[a].height, masks[b].height);
            int differ = 0;
            for (std::size_t y = 0; y < height; ++y)
                for (std::size_t x = 0; x < width; ++x)
                    differ += masks[a].inked[y * masks[a].width + x] != masks[b].inked[y * masks[b].width + x];
            EXPECT_GT(differ, int(width * height) / 10) << "two tabs, two glyphs";
        }
    EXPECT_EQ(missingGlyphLines(), 0);
}

TEST(ArtworkOnScreenTest, TheResultScreensCloseButtonIsACross) {
    result_harness::ResultApp app;
    app.open(result_harness::measurement("artwork"), HRVResultSpot::afterMeasure);
    result_harness::Launch::advance(1);
    const auto view = result_harness::ResultApp::screen()->rootView();
    const auto button = view->headerView->closeButton;
    ASSERT_FALSE(button->isHidden());
    const auto image = shoot("result-3x.png");
    ASSERT_TRUE(image);
    const auto mask = maskOf(*image, inWindow(*button));
    ASSERT_GT(mask.right - mask.left, 20) << "something drawn in the button";
    ASSERT_GT(mask.bottom - mask.top, 20);
    int dark = 0;
    for (std::size_t i = 0; i < mask.inked.size(); ++i)
        dark += mask.inked[i] && mask.colours[i].red < 0.2 && mask.colours[i].green < 0.2 &&
                mask.colours[i].blue < 0.25;
    EXPECT_GT(dark, 80) << "in the bar's near-black";
    struct Case {
        double u, v;
        bool inked;
    };
    // The two strokes cross in the middle and meet the ink's corners; between them, above, below
    // and beside the middle, nothing (a disc or a ring would ink those).
    const Case cases[] = {{0.5, 0.5, true},   {0.06, 0.06, true}, {0.94, 0.06, true},
                          {0.06, 0.94, true}, {0.94, 0.94, true}, {0.5, 0.08, false},
                          {0.5, 0.92, false}, {0.08, 0.5, false}, {0.92, 0.5, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.u) + ", " + std::to_string(c.v));
        EXPECT_EQ(mask.inkedAt(c.u, c.v), c.inked);
    }
    EXPECT_EQ(missingGlyphLines(), 0);
}

TEST(ArtworkOnScreenTest, TheDashboardsWarningSymbolIsAnOrangeTriangle) {
    main_harness::MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    const main_harness::MainApp app(options);
    main_harness::MainApp::settle();
    const auto root = app.dashboardScreen()->rootView();
    const auto design = root->visibleDesign();
    const auto trends = design->trendsView;
    ASSERT_TRUE(trends);
    ASSERT_FALSE(trends->isHidden());
    ASSERT_FALSE(trends->noMeasurementView->isHidden()) << "no measurement yet";
    design->scrollView->setContentOffset({0, std::max(0.0, trends->frame().origin.y - 200)});
    main_harness::MainApp::settle();
    main_harness::Launch::advance(1);
    const auto image = shoot("dashboard-3x.png");
    ASSERT_TRUE(image);
    auto& label = *trends->noMeasurementView->titleLabel;
    const auto mask = maskOf(*image, inWindow(label));
    ASSERT_GT(mask.right - mask.left, 24) << "something drawn for the symbol";
    EXPECT_GT(mask.countNear("#F2910C"), 60) << "in the label's orange";
    struct Case {
        double u, v;
        bool inked;
    };
    // A triangle standing on its base: the apex and the base's corners inked, the box's top
    // corners not; its exclamation mark leaves a gap between the mark's stroke and its dot.
    const Case cases[] = {{0.5, 0.03, true},  {0.04, 0.96, true},  {0.96, 0.96, true},
                          {0.25, 0.8, true},  {0.75, 0.8, true},   {0.04, 0.04, false},
                          {0.96, 0.04, false}, {0.04, 0.45, false}, {0.96, 0.45, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.u) + ", " + std::to_string(c.v));
        EXPECT_EQ(mask.inkedAt(c.u, c.v), c.inked);
    }
    EXPECT_EQ(missingGlyphLines(), 0);
}

} // namespace artwork_on_screen_test
