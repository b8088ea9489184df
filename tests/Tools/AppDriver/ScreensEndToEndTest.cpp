// Screens as a person meets them, driven through the app as a person drives it: the
// blood-pressure calendar leaves the screen when it closes; the dashboard's heart-score
// comparison takes the age band the profile questions gave right after the first measurement (a
// measurement of the bundled sample, so seconds of CPU); the Health banner stays for its
// countdown.

#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "ScriptedScreens.hpp"
#include "Support/TestPaths.hpp"
#include "TestFolder.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/ChildViews/AddBloodPressure+Calendar.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/Subviews/PersonalizationCell/PersonalizationBlockView+PersonalizationCell+MenuView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITextField.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace screens_end_to_end {

namespace fs = std::filesystem;

using scripted_screens::findView;
using scripted_screens::pixelAt;
using scripted_screens::run;
using scripted_screens::scriptOptions;
using scripted_screens::scriptUpTo;

// The darkest pixel of the picture in the band of rows from `top` to `bottom` (points).
double darkestIn(const CGImage& image, double scale, CGFloat width, CGFloat top, CGFloat bottom) {
    double darkest = 1;
    for (CGFloat y = top; y < bottom; y += 1)
        for (CGFloat x = 0; x < width; x += 1)
            darkest = std::min(darkest, pixelAt(image, scale, {x, y}).brightness());
    return darkest;
}

// Saved or closed, the sheet goes down by its own height, also once the focused systolic field's
// keyboard has raised the entry's safe area (which lengthens the sheet): nothing of it is left
// over the form below the entry's "Save".
TEST(ScreensEndToEnd, TheBloodPressureCalendarLeavesTheScreenWhenItCloses) {
    for (const char* closing : {"#calendar.save", "#calendar.close"}) {
        SCOPED_TRACE(closing);
        const fs::path folder = testFolder("screens-bp-calendar");
        const auto options = scriptOptions(folder, {{"startup_measurement", "none"}});
        AppDriver driver(options);
        run(driver, scriptUpTo("blood-pressure-calendar.steps", "wait 1") +
                        "tap #bloodPressure.date\nwait 1\ntap " + closing + "\nwait 1\n");
        const auto window = UIWindow::keyWindow();
        const auto calendar = findView<AddBloodPressureView::CalendarView>(window);
        ASSERT_TRUE(calendar) << "the closed calendar stays, inert";
        const auto sheet = calendar->menuView->convert(calendar->menuView->bounds(), nullptr);
        EXPECT_GE(sheet.minY(), window->bounds().maxY()) << "the sheet is below the screen";
        const auto image = shoot(driver, folder / "closed.png");
        ASSERT_TRUE(image);
        EXPECT_GT(darkestIn(*image, options.device.scale, window->bounds().size.width, 520,
                            window->bounds().maxY()),
                  0.8)
            << "no close icon or day of the calendar below the form: " << (folder / "closed.png");
    }
}

TEST(ScreensEndToEnd, TheComparisonFollowsTheAgeTheFirstMeasurementsQuestionsGave) {
    const fs::path folder = testFolder("screens-comparison-age");
    AppDriver driver(scriptOptions(folder, nlohmann::json::object()));
    // The result script answers the profile questions for a man of 35.
    run(driver, scriptUpTo("result.steps", "wait 3") +
                    "tap #result.close\nwait 2\nanswer notifications allow\n"
                    "scroll to \"HEART SCORE COMPARISON\"\n");
    const auto report = driver.report();
    EXPECT_NE(report.find("of all users aged 35 - 39\""), std::string::npos) << report;
    EXPECT_EQ(report.find("aged 40 - 44"), std::string::npos) << "the band of no age";
}

// The dashboard's controller under the key window's root.
std::shared_ptr<DashboardViewController> dashboardController() {
    std::shared_ptr<DashboardViewController> found;
    std::function<void(const std::shared_ptr<UIViewController>&)> walk =
        [&](const std::shared_ptr<UIViewController>& controller) {
            if (!controller || found) return;
            if ((found = std::dynamic_pointer_cast<DashboardViewController>(controller))) return;
            for (const auto& child : controller->children()) walk(child);
            if (const auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller))
                for (const auto& child : tabs->viewControllers()) walk(child);
            if (const auto stack = std::dynamic_pointer_cast<UINavigationController>(controller))
                for (const auto& child : stack->viewControllers()) walk(child);
        };
    walk(UIWindow::keyWindow()->rootViewController());
    return found;
}

// A sync that found one new heartbeat series slides the banner in, and it counts 6 s down on
// the app's clock before it leaves: it is there after "wait 0.4", "wait 0.1" and two half
// seconds more. The dashboard's readiness card below the fold replays its ring on every loop of
// its video; while that ring was never drawn, it animated all the same, and each step waited for
// those animations and so ran the clock on by seconds, past the countdown.
TEST(ScreensEndToEnd, TheHealthBannerCountsDownBeforeItLeaves) {
    const fs::path folder = testFolder("screens-health-banner");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}}));
    run(driver, scriptUpTo("settings.steps", "tap \"Accept all\"") + "tap \"Continue\"\nwait 2\n");
    const auto dashboard = dashboardController();
    ASSERT_TRUE(dashboard) << driver.report();
    dashboard->viewModel()->healthKitSyncWithCount.onNext(1);
    const double start = driver.elapsed();
    const std::vector<std::string> waits = {"wait 0.4\n", "wait 0.1\n", "wait 0.5\n", "wait 0.5\n"};
    for (const auto& wait : waits) {
        run(driver, wait);
        const auto report = driver.report();
        EXPECT_NE(report.find("UILabel \"Health data updated\""), std::string::npos)
            << driver.elapsed() - start << " s after the sync: " << report;
        EXPECT_NE(report.find("UILabel \"1 measurement found\""), std::string::npos);
    }
    ASSERT_TRUE(shoot(driver, folder / "banner.png"));
    std::printf("banner: %s\n", (folder / "banner.png").c_str());
    EXPECT_LT(driver.elapsed() - start, 6) << "the steps ran the clock on";
    run(driver, "wait 6\n");
    EXPECT_EQ(driver.report().find("Health data updated"), std::string::npos) << "gone after 6 s";
}

// Without a catalogue the insights tab has no story to show all of: its empty list says there
// are no stories yet, and its button asks again instead of offering all stories.
TEST(ScreensEndToEnd, TheInsightsTabWithoutACatalogueSaysSoAndAsksAgain) {
    const fs::path folder = testFolder("screens-insights-empty");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}}));
    run(driver, scriptUpTo("insights.steps", "wait 1.5"));
    for (const char* step : {"", "tap \"Try again\"\nwait 1\n"}) {
        run(driver, step);
        const auto report = driver.report();
        EXPECT_NE(report.find("UILabel \"No stories yet\""), std::string::npos) << report;
        EXPECT_NE(report.find("UIButton \"Try again\" "), std::string::npos) << report;
        EXPECT_EQ(report.find("Show all stories"), std::string::npos) << "none to show";
        EXPECT_EQ(report.find("Nothing here yet"), std::string::npos) << "the words of an empty tag";
    }
}

// A community with no post and no poll leaves its skeleton for its empty state, whose retry
// button can be tapped.
TEST(ScreensEndToEnd, AnEmptyCommunityFeedSaysSoInPlaceOfItsSkeleton) {
    const fs::path folder = testFolder("screens-community-empty");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}}));
    run(driver, scriptUpTo("insights.steps", "tap \"Accept all\"") +
                    "tap \"Continue\"\nroute community\nwait 60\n");
    const auto feed = findView<CommunityView::RootView>(UIWindow::keyWindow());
    ASSERT_TRUE(feed) << driver.report();
    EXPECT_FALSE(feed->placeholderView->superview()) << "no skeleton left";
    const auto report = driver.report();
    EXPECT_NE(report.find("UILabel \"No posts yet\""), std::string::npos) << report;
    const auto retry = report.find("UIButton #community.retry \"Try again\"");
    ASSERT_NE(retry, std::string::npos) << report;
    EXPECT_EQ(report.substr(retry, report.find('\n', retry) - retry).rfind(" tappable"),
              report.find('\n', retry) - retry - 9)
        << "a button a person can tap";
    run(driver, "tap #community.retry\nwait 2\n");
    EXPECT_NE(driver.report().find("UILabel \"No posts yet\""), std::string::npos);
}

// The coach on, with no suggested question among the remote settings: the welcome's "choose one
// of the prompts below" has the built-in questions below it, under their heading.
TEST(ScreensEndToEnd, TheCoachWithoutRemoteSuggestionsOffersTheBuiltInOnes) {
    const fs::path folder = testFolder("screens-coach-popular");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}, {"chats_testing", "ai"}}));
    run(driver, scriptUpTo("coach.steps", "tap #tab.aicoach") + "wait 1\n");
    const auto report = driver.report();
    ASSERT_NE(report.find("UILabel \"Welcome to the AI Coach\""), std::string::npos) << report;
    const auto heading = report.find("UILabel \"Popular questions:\"");
    ASSERT_NE(heading, std::string::npos) << report;
    for (const char* question : {"How can I raise my HRV?", "What does my stress level mean?",
                                 "How does sleep affect my heart rate?"})
        EXPECT_NE(report.find(std::string("UILabel \"") + question + "\"", heading),
                  std::string::npos)
            << question << " under the heading";
}

// The profile questions' age field: its "Cancel / Done" bar stands on the drawn keyboard, not
// over the "Gender" row with the form showing under it; "Cancel" gives back the age the field
// held before the edit (a measurement of the bundled sample first, so seconds of CPU).
TEST(ScreensEndToEnd, TheAgeBarStandsOnTheKeyboardAndCancelKeepsTheAgeBefore) {
    const fs::path folder = testFolder("screens-age-bar");
    const auto options = scriptOptions(folder, nlohmann::json::object());
    AppDriver driver(options);
    run(driver, scriptUpTo("result.steps", "tap #profile.age"));
    const auto page = findView<HRVProfileView>(UIWindow::keyWindow());
    ASSERT_TRUE(page) << driver.report();
    const auto image = shoot(driver, folder / "age-bar.png");
    ASSERT_TRUE(image);
    std::printf("age bar: %s\n", (folder / "age-bar.png").c_str());
    const double scale = options.device.scale;
    const auto keyboard = UIKeyboard::shownFrame();
    for (const CGFloat y : {keyboard.minY() + 20, keyboard.midY(), keyboard.maxY() - 20}) {
        const auto pixel = pixelAt(*image, scale, {keyboard.midX(), y});
        EXPECT_NEAR(pixel.red, 209 / 255.0, 0.02) << "the keyboard's grey at y " << y;
        EXPECT_NEAR(pixel.blue, 217 / 255.0, 0.02) << "the keyboard's grey at y " << y;
    }
    // The form's darkest text under the bar's row would show through a bar with no keyboard.
    EXPECT_GT(darkestIn(*image, scale, keyboard.width(), keyboard.minY(), keyboard.maxY()), 0.8)
        << "nothing of the form under the keyboard";

    const auto& field = page->menuView->ageTextField;
    run(driver, "type 42\ntap \"Done\"\ntap #profile.age\ntype 7\n");
    EXPECT_EQ(field->text(), "7") << "the field starts empty on each edit";
    run(driver, "tap \"Cancel\"\n");
    EXPECT_EQ(field->text(), "42") << "the age before the cancelled edit";
    EXPECT_FALSE(field->isFirstResponder());
}

// On a 4.7-inch phone the profile questions scroll to their end as the age field takes the
// keyboard, and the field, with the age being typed into it, stays above the "Cancel / Done" bar:
// the keyboard of a phone with a home button is lower than a notched phone's. Answered, the
// questions end with "Next" on the screen (a measurement of the bundled sample first, so seconds
// of CPU).
TEST(ScreensEndToEnd, OnASmallPhoneTheAgeBeingTypedStaysAboveTheKeyboard) {
    const fs::path folder = testFolder("screens-small-age");
    auto options = scriptOptions(folder, nlohmann::json::object());
    options.device = UIDeviceProfile::iPhoneSE2();
    AppDriver driver(options);
    run(driver, scriptUpTo("result.steps", "type 35") + "wait 0.5\n");
    const auto page = findView<HRVProfileView>(UIWindow::keyWindow());
    ASSERT_TRUE(page) << driver.report();
    const auto image = shoot(driver, folder / "typed.png");
    ASSERT_TRUE(image);
    std::printf("age typed: %s\n", (folder / "typed.png").c_str());
    const auto& input = page->menuView->ageTextField;
    ASSERT_EQ(input->text(), "35");
    const auto bar = UIKeyboard::accessoryWindow();
    ASSERT_TRUE(bar && !bar->isHidden());
    EXPECT_NEAR(bar->frame().maxY(), 667 - UIKeyboard::height(), 0.5) << "on the keyboard";
    const auto field = input->convert(input->bounds(), nullptr);
    EXPECT_GE(field.minY(), 0);
    EXPECT_LE(field.maxY(), bar->frame().minY()) << "the field clear of the bar";
    // The typed digits, in the field's near-black at its right end, show in the picture.
    double darkest = 1;
    for (CGFloat x = field.maxX() - 40; x < field.maxX(); x += 1)
        for (CGFloat y = std::max<CGFloat>(field.minY(), 0); y < field.maxY(); y += 1)
            darkest = std::min(darkest, pixelAt(*image, options.device.scale, {x, y}).brightness());
    EXPECT_LT(darkest, 0.3) << "\"35\" drawn where the field is";

    // The report tells the bar's "Done" where it stands on the screen, and that it can be tapped.
    const auto report = driver.report();
    const auto at = report.find("UIButton \"Done\" (");
    ASSERT_NE(at, std::string::npos) << report;
    const auto line = report.substr(at, report.find('\n', at) - at);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "UIButton \"Done\" (%lf, %lf", &x, &y), 2) << line;
    EXPECT_GT(y, bar->frame().minY()) << line;
    EXPECT_LT(y, bar->frame().maxY()) << line;
    EXPECT_EQ(line.find("not tappable"), std::string::npos) << line;
    EXPECT_NE(line.find(" tappable"), std::string::npos) << line;

    // The column, taller than the screen, stays at its end once the keyboard goes: "Next" whole
    // on the screen, the bottom inset of a phone without a notch (15) under it, and tappable.
    run(driver, "tap \"Done\"\ntap #profile.male\nwait 0.5\n");
    const auto& next = page->nextView->nextButton;
    const auto nextFrame = next->convert(next->bounds(), nullptr);
    EXPECT_NEAR(nextFrame.maxY(), 667 - 15, 0.5);
    run(driver, "tap \"Next\"\nwait 3\n");
    EXPECT_FALSE(findView<HRVProfileView>(UIWindow::keyWindow())) << "the questions answered";
}

// The personalisation block after the first measurement: the age field's "How old are you?"
// stands at the row's right, apart from the "Age" title, not run on from it (a measurement of the
// bundled sample first, so seconds of CPU).
TEST(ScreensEndToEnd, TheBlocksAgePromptStandsApartFromItsTitle) {
    const fs::path folder = testFolder("screens-block-prompt");
    const auto options = scriptOptions(folder, {{"startup_measurement", "none"},
                                                {"onboarding_version", "new6"},
                                                {"new_onb_after_measurement", true}});
    AppDriver driver(options);
    // The block's steps begin under their comment line.
    run(driver, scriptUpTo("personalization-block.steps",
                           "# The block: age and gender, then the conditions, then the "
                           "notifications page.") +
                    "wait 1\n");
    const auto menu = findView<PersonalizationCellMenuView>(UIWindow::keyWindow());
    ASSERT_TRUE(menu) << driver.report();
    const auto image = shoot(driver, folder / "block.png");
    ASSERT_TRUE(image);
    const auto title = menu->ageTitleLabel->convert(menu->ageTitleLabel->bounds(), nullptr);
    const auto field = menu->ageTextField->convert(menu->ageTextField->bounds(), nullptr);
    CGFloat firstInk = -1;
    for (CGFloat x = title.maxX() + 1; x < field.maxX() && firstInk < 0; x += 0.5)
        for (CGFloat y = field.minY(); y < field.maxY(); y += 1)
            if (pixelAt(*image, options.device.scale, {x, y}).brightness() < 0.85) {
                firstInk = x;
                break;
            }
    ASSERT_GT(firstInk, 0) << "the prompt is drawn";
    EXPECT_GT(firstInk - title.maxX(), 40) << "a gap between \"Age\" and the right-aligned prompt";
}

} // namespace screens_end_to_end
