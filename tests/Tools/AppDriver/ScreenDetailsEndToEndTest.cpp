// Details of screens as a person meets them, driven through the app scripts: the same
// measurement's time of day written alike on the result and its share card.

#include "AppDriver/AppDriver.hpp"
#include "ScriptedScreens.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"

#include "UIKit/UILabel.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace screen_details_end_to_end {

namespace fs = std::filesystem;

using scripted_screens::findView;
using scripted_screens::run;
using scripted_screens::scriptOptions;
using scripted_screens::scriptUpTo;

// The first result (a measurement of the bundled sample, so seconds of CPU) and its share card
// write the measurement's day and time of day alike, the hour in the phone's 12-hour clock.
TEST(ScreenDetailsEndToEnd, TheShareCardWritesTheResultsDateLine) {
    const fs::path folder = testFolder("details-share-date");
    auto options = scriptOptions(folder, nlohmann::json::object());
    options.startReferenceTime = 820266960; // 29 December 2026, 19:56 UTC
    AppDriver driver(options);
    run(driver, scriptUpTo("share.steps", "wait 3"));
    const auto banner = findView<HRVResult::BannerView>(UIWindow::keyWindow());
    ASSERT_TRUE(banner);
    const auto resultLine = banner->dateLabel->text();
    run(driver, "tap \" Share\"\nwait 1\n");
    const auto card = findView<ShareView::InfoView::CardView>(UIWindow::keyWindow());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->dateLabel->text(), resultLine);
    EXPECT_NE(resultLine.find(" pm"), std::string::npos) << resultLine;
}

} // namespace screen_details_end_to_end
