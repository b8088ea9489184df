/*
 * Checks the main tab bar from four sides: the tab type's raw values, titles and images, the
 * layout per device and tab count, the selection state with the indexes it sends, and the pixels
 * of a rendered screen. The bar tests launch the whole app through the harness, with settings that
 * decide which tabs exist, and then read the live bar view. The first test needs no main screen,
 * so it launches and terminates the process itself.
 */
#include "MainHarness.hpp"

#include "Vitalune/Screens/Main/TabBarConfiguration/MainTabBarType+Appearance.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITabBar.hpp"

#include <gtest/gtest.h>

namespace main_tab_bar_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;
using T = MainTabBarType;

nlohmann::json withCoach() { return {{"chats_testing", "ai"}, {"startup_measurement", "none"}}; }

TEST(MainTabBarTypeTest, RawValuesTitlesAndImages) {
    Foundation::Process::launch();
    const std::pair<T, const char*> cases[] = {
        {T::feed, "feed"}, {T::measure, "measure"}, {T::challenge, "challenge"},
        {T::aicoach, "aicoach"}, {T::insights, "insights"}};
    for (const auto& [type, raw] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(mainTabBarTypeFromRawValue(raw), type);
        EXPECT_NE(image(type), nullptr) << imageName(type);
        EXPECT_NE(selectedImage(type), nullptr) << selectedImageName(type);
        EXPECT_FALSE(title(type).empty());
        EXPECT_EQ(title(type).find("tab_bar"), std::string::npos) << "an English text, not a key";
    }
    EXPECT_EQ(imageName(T::feed), "TabItem/ico_feed");
    EXPECT_EQ(selectedImageName(T::insights), "TabItem/ico_insights_selected");
    // The lookup is exact about case: a spelling that differs only in capitals yields no type
    // rather than a default tab.
    EXPECT_EQ(mainTabBarTypeFromRawValue("Feed"), std::nullopt);
    EXPECT_EQ(mainTabBarTypeFromRawValue("AICOACH"), std::nullopt);
    EXPECT_EQ(title(T::aicoach), "AI Coach");
    // The switch comes after the loop, whose titles must be English. From here on the coach's
    // title has to stay the same although the locale is German.
    Foundation::Locale::setCurrent(Foundation::Locale("de_DE"));
    EXPECT_EQ(title(T::aicoach), "AI Coach") << "in every language";
    Foundation::Process::terminate();
}

// The items' side insets and the system bar's height, by device and tab count.
TEST(MainTabBarTest, InsetsAndHeightFollowTheDeviceAndTheTabCount) {
    // The inset is expected on both sides of the item row, and the height holds for both the
    // system bar and the custom bar. A fifth tab takes 15 off the inset on either device: 30
    // becomes 15, and 25 becomes 10.
    struct Case {
        UIDeviceProfile device;
        bool coach;
        std::size_t tabs;
        CGFloat inset;
        CGFloat height;
    };
    const Case cases[] = {
        {UIDeviceProfile::iPhone13Pro(), false, 4, 30, 85},
        {UIDeviceProfile::iPhone13Pro(), true, 5, 15, 85},
        {UIDeviceProfile::iPhoneSE2(), false, 4, 25, 65},
        {UIDeviceProfile::iPhoneSE2(), true, 5, 10, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device.machineIdentifier + (c.coach ? " with coach" : ""));
        MainOptions options;
        options.device = c.device;
        options.organic = c.coach ? withCoach() : nlohmann::json{{"startup_measurement", "none"}};
        const MainApp app(options);
        // The date is set while the app is already running, so the bar has to pick up its extra
        // tab live once things settle. Without the date and the coach there are three tabs, as the
        // selection test shows; here the count without the coach is four.
        Foundation::UserDefaults::standard()->set(Foundation::Date::now(), "challengeStartDate");
        MainApp::settle();
        const auto& bar = app.tabBar();
        ASSERT_EQ(app.tabs().size(), c.tabs);
        const auto frame = bar.stackView->frame();
        EXPECT_DOUBLE_EQ(frame.origin.x, c.inset);
        // The right margin is what the row leaves over. In a bar 390 wide with an inset of 30, the
        // row is 330 wide and 390 - 30 - 330 gives 30 again.
        EXPECT_DOUBLE_EQ(bar.bounds().size.width - frame.origin.x - frame.size.width, c.inset);
        // The row keeps this height on both devices, so the bar's remaining 25 or 5 points lie
        // outside it.
        EXPECT_DOUBLE_EQ(frame.size.height, 60);
        EXPECT_DOUBLE_EQ(app.main()->tabBarViewController->tabBar()->frame().size.height, c.height);
        EXPECT_DOUBLE_EQ(bar.frame().size.height, c.height) << "the custom bar fills the system bar";
    }
}

TEST(MainTabBarTest, SelectionLooksEmitsAndIgnoresTheSelectedItem) {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    const MainApp app(options);
    auto& bar = app.tabBar();
    std::vector<std::size_t> taps;
    // Declared after the vector and so destroyed before it, which ends the subscription while the
    // list it writes to still exists.
    auto bag = std::make_unique<Rx::DisposeBag>();
    bar.itemTappedSubject.asObservable()
        .subscribe([&taps](const std::size_t& index) { taps.push_back(index); })
        .disposed(*bag);
    const auto items = bar.items();
    ASSERT_EQ(app.tabs(), (std::vector<T>{T::feed, T::measure, T::insights}));
    EXPECT_TRUE(items[0]->isSelected) << "feed starts selected";
    EXPECT_FALSE(items[0]->isUserInteractionEnabled()) << "the selected item takes no touches";
    EXPECT_TRUE(taps.empty()) << "configuring sends nothing";

    bar.select(T::insights);
    // What is sent is the position in the current tab list, not the type: insights is third of
    // three here, so 2.
    EXPECT_EQ(taps, std::vector<std::size_t>{2});
    EXPECT_TRUE(items[2]->isSelected);
    EXPECT_FALSE(items[0]->isSelected);
    const auto pink = UIColor::named("secondary_rudedov_pink");
    const auto black = UIColor::named("primary_medium_black");
    EXPECT_EQ(items[2]->titleLabel->textColor(), pink);
    EXPECT_EQ(items[0]->titleLabel->textColor(), black);

    // A type without an item deselects everything and sends nothing; the relay still takes it.
    taps.clear();
    bar.select(T::aicoach);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(bar.selectedTypeRelay.value(), T::aicoach);
    for (const auto& item : bar.items()) EXPECT_FALSE(item->isSelected);

    // Index 0 points at no item when the list is empty, so configuring has to cope with a selected
    // index that is out of range.
    bar.configure({}, 0);
    EXPECT_TRUE(bar.items().empty()) << "an empty list leaves an empty bar";
}

} // namespace main_tab_bar_test

namespace main_tab_bar_test {

// The main screen as the user sees it: a white 85-pt bar whose selected item is drawn pink.
TEST(MainTabBarTest, TheRenderedScreenShowsTheWhiteBarAndThePinkSelectedItem) {
    MainOptions options;
    options.organic = {{"startup_measurement", "none"}};
    const MainApp app(options);
    MainApp::settle();
    Launch::advance(1);
    const auto path = ::testing::TempDir() + "main-screen.png";
    // The file is for looking at by eye; the checks below read the image fetched separately.
    UIWindow::writeScreenPNG(path);
    std::printf("main screen: %s\n", path.c_str());
    const auto image = UIWindow::screenImage();
    ASSERT_NE(image, nullptr);
    const auto window = UIWindow::keyWindow()->bounds();
    const auto barTop = window.size.height - 85;
    const auto items = app.tabBar().items();
    ASSERT_EQ(items.size(), 3u);
    // The bar's white between the items and under the titles.
    for (const CGPoint point : {CGPoint{5, barTop + 5}, CGPoint{window.size.width - 5, barTop + 70},
                                CGPoint{window.size.width / 2, window.size.height - 3}}) {
        // Point coordinates serve directly as image coordinates, so the image is read at one pixel
        // per point. The cast drops any fraction.
        const auto colour = image->colorAt(static_cast<std::size_t>(point.x), static_cast<std::size_t>(point.y));
        ASSERT_TRUE(colour);
        EXPECT_NEAR(colour->red, 1, 0.01) << point.x << "," << point.y;
        EXPECT_NEAR(colour->green, 1, 0.01);
        EXPECT_NEAR(colour->blue, 1, 0.01);
    }
    // The feed's ring icon: its top stroke, pink when selected; the measure heart's centre, dark.
    const auto icon = [&](std::size_t index) {
        const auto& view = items[index]->iconImageView;
        // Converting to a null view gives window coordinates, the same space the screen image is
        // read in.
        return view->convert(view->bounds(), nullptr);
    };
    const auto feed = icon(0);
    EXPECT_NEAR(feed.origin.y, barTop + 10, 0.5) << "the icon sits 10 pt below the bar's top";
    // The stroke is thin and smoothed: take the strongest pixel around its top.
    std::optional<CGColor> ring;
    // Samples 25 pixels, two either way of a point 14 right of and 14 - 11.2 = 2.8 below the
    // icon's top left corner.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const auto colour =
                image->colorAt(static_cast<std::size_t>(feed.origin.x + 14 + dx),
                               static_cast<std::size_t>(feed.origin.y + 14 - 11.2 + dy));
            // White has a green value of 1 and the stroke about 0.51, so the pixel with the least
            // green is the one least blended with the background.
            if (colour && (!ring || colour->green < ring->green)) ring = colour;
        }
    ASSERT_TRUE(ring);
    // The expected bytes are scaled to the 0 to 1 range: 0xF6 is 246 / 255, about 0.965. The
    // tolerance of 0.06 allows roughly 15 steps of 255.
    EXPECT_NEAR(ring->red, 0xF6 / 255.0, 0.06);
    EXPECT_NEAR(ring->green, 0x81 / 255.0, 0.06);
    EXPECT_NEAR(ring->blue, 0x89 / 255.0, 0.06);
    const auto measure = icon(1);
    const auto heart = image->colorAt(static_cast<std::size_t>(measure.origin.x + 14),
                                      static_cast<std::size_t>(measure.origin.y + 14));
    ASSERT_TRUE(heart);
    EXPECT_NEAR(heart->red, 0x1F / 255.0, 0.06);
    EXPECT_NEAR(heart->blue, 0x2B / 255.0, 0.06);
}

} // namespace main_tab_bar_test
