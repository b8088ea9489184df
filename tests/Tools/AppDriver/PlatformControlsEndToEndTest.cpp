// The platform's controls on the app's screens, reached as a person reaches them through the
// driver: the profile editor's unit control and the profile questions' gender control follow a
// drag across their page's scroll view that starts on a title, while a drag along it scrolls the
// page; the account sheet of the settings stands at the bottom with its cancel
// action apart, and a tap on the dimmed page cancels it; the comparison's age-range wheel draws
// its ranges; readiness scrolled under its clear bar shows the bar's blur, and the countdown
// sheet after it has rounded corners over a dimmed screen and closes under a finger's pull, as
// the measurements-left sheet opened from the dashboard does. The gender control's test and the
// readiness one measure the bundled sample first, so they take seconds of CPU.

#include "EndToEndSupport.hpp"
#include "ScriptedScreens.hpp"
#include "SignedInUser.hpp"
#include "TestFolder.hpp"
#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "Support/TestPaths.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform_controls_end_to_end {

namespace fs = std::filesystem;

using scripted_screens::findView;
using scripted_screens::pixelAt;
using scripted_screens::run;
using scripted_screens::scriptOptions;
using scripted_screens::scriptUpTo;

// A signed-in profile, so that the settings show the account row.
void storeUser(AppDriver& driver) {
    ASSERT_TRUE(driver.delegate()->dependencies()->userService->save(signedInUser(driver)));
}

TEST(PlatformControlsEndToEnd, TheUnitControlFollowsADragThatStartsOnItsTitle) {
    const fs::path folder = testFolder("controls-unit-drag");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}}));
    run(driver, scriptUpTo("settings.steps", "tap \"Profile\""));
    const auto control = findView<QWFluidSegmentedControl>(UIWindow::keyWindow());
    ASSERT_TRUE(control) << driver.report();
    ASSERT_EQ(control->currentSegment(), 0) << "pounds and feet to begin with";
    const auto before = control->segmentViews()[1]->convert(CGPoint{}, nullptr);
    const auto offset = control->scrollView()->contentOffset();
    run(driver, "drag right 80 \"lb and ft\"\n");
    EXPECT_EQ(control->segmentViews()[1]->convert(CGPoint{}, nullptr), before)
        << "the page does not move sideways";
    EXPECT_NE(control->scrollView()->contentOffset(), offset) << "the selector follows the finger";
    driver.lift();
    EXPECT_EQ(control->currentSegment(), 1) << "let go past the middle, on kilograms";
    EXPECT_NE(driver.report().find("kg and cm"), std::string::npos);
}

TEST(PlatformControlsEndToEnd, TheGenderControlFollowsADragAcrossThePageAndNotOneAlongIt) {
    const fs::path folder = testFolder("controls-gender-drag");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}}));
    // After a measurement, "Later" on the health-data offer leads to the profile questions.
    run(driver, scriptUpTo("heart-age.steps", "tap \"Done\"") + "tap #profile.male\nwait 1\n");
    const auto page = findView<HRVProfileView>(UIWindow::keyWindow());
    ASSERT_TRUE(page) << driver.report();
    const auto control = findView<QWFluidSegmentedControl>(page);
    ASSERT_TRUE(control) << driver.report();
    ASSERT_EQ(control->currentSegment(), 0) << "the tap chose male";
    const auto selector = control->scrollView()->contentOffset();
    const auto shot = [&](const char* name) {
        ASSERT_TRUE(shoot(driver, folder / name));
        std::printf("gender control: %s\n", (folder / name).c_str());
    };
    shot("gender-male.png");

    const auto pageOffset = page->scrollView->contentOffset();
    run(driver, "drag up 150 \"Female\"\n");
    EXPECT_GT(page->scrollView->contentOffset().y, pageOffset.y + 20)
        << "a drag along the page moves the page";
    EXPECT_EQ(control->scrollView()->contentOffset(), selector) << "and not the selector";
    driver.lift();
    run(driver, "wait 1\n");
    EXPECT_EQ(control->currentSegment(), 0) << "a drag off the selector chooses nothing";

    // The finger goes down on the selector's title, left of the control's middle.
    const auto title = control->segmentViews()[1]->convert(CGPoint{}, nullptr);
    run(driver, "drag right 80 \"Male\"\n");
    shot("gender-dragged.png");
    EXPECT_EQ(control->segmentViews()[1]->convert(CGPoint{}, nullptr), title)
        << "the page moves neither way";
    EXPECT_NEAR(selector.x - control->scrollView()->contentOffset().x, 80, 1)
        << "the selector follows the finger";
    driver.lift();
    run(driver, "wait 1\n");
    shot("gender-female.png");
    EXPECT_EQ(control->currentSegment(), 1) << "let go on female";
    run(driver, "tap \"Next\"\nwait 3\n");
    const auto stored = driver.delegate()->dependencies()->userService->storedUserObject();
    ASSERT_TRUE(stored);
    EXPECT_EQ(VitaluneUser(*stored).gender, Gender::female) << "the dragged choice is saved";
}

TEST(PlatformControlsEndToEnd, TheAccountSheetStandsAtTheBottomAndATapBesideItCancels) {
    const fs::path folder = testFolder("controls-account-sheet");
    const auto options = scriptOptions(folder, {{"startup_measurement", "none"}});
    AppDriver driver(options);
    run(driver, scriptUpTo("settings.steps", "tap \"Accept all\"") + "tap \"Continue\"\n");
    storeUser(driver);
    run(driver, "tap #dashboard.settings\ntap \"ann@example.com\"\nwait 1\n");
    const auto sheet = std::dynamic_pointer_cast<UIAlertController>(driver.topController());
    ASSERT_TRUE(sheet) << driver.report();
    ASSERT_EQ(sheet->preferredStyle(), UIAlertControllerStyle::actionSheet);
    const auto window = UIWindow::keyWindow();
    const double scale = options.device.scale;
    const auto shot = shoot(driver, folder / "account-sheet.png");
    ASSERT_TRUE(shot);
    std::printf("account sheet: %s\n", (folder / "account-sheet.png").c_str());
    // The cancel action's own group: white, its bottom on the safe area's bottom, 8 points in.
    const CGFloat bottom = window->bounds().maxY() - window->safeAreaInsets().bottom;
    const auto cancel = pixelAt(*shot, scale, {20, bottom - 5});
    EXPECT_GT(cancel.brightness(), 0.97) << "the cancel group at the bottom";
    const auto beside = pixelAt(*shot, scale, {3, bottom - 28});
    EXPECT_LT(beside.brightness(), 0.7) << "the dimmed page beside the group";
    const auto gap = pixelAt(*shot, scale, {195, bottom - 57 - 4});
    EXPECT_LT(gap.brightness(), 0.7) << "the dimmed page between the two groups";
    const auto group = pixelAt(*shot, scale, {20, bottom - 57 - 8 - 20});
    EXPECT_GT(group.brightness(), 0.9) << "the actions' group above it";

    UIInput::tap(window, {window->bounds().midX(), 200});
    driver.settle();
    EXPECT_EQ(std::dynamic_pointer_cast<UIAlertController>(driver.topController()), nullptr)
        << driver.report();
    EXPECT_NE(driver.report().find("ann@example.com"), std::string::npos) << "still signed in";
}

TEST(PlatformControlsEndToEnd, TheComparisonAgeWheelDrawsItsRanges) {
    const fs::path folder = testFolder("controls-age-wheel");
    const auto options =
        scriptOptions(folder, {{"startup_measurement", "none"}, {"readiness_feature", "full"}});
    AppDriver driver(options);
    run(driver, scriptUpTo("comparison.steps", "tap \"HEART SCORE COMPARISON\""));
    run(driver, "wait 2\ntap \"25-29\"\nwait 1\n");
    const auto picker = findView<UIPickerView>(UIWindow::keyWindow());
    ASSERT_TRUE(picker) << driver.report();
    ASSERT_EQ(picker->selectedRow(0), 2) << "25 - 29 for a woman of 25";
    const auto shot = shoot(driver, folder / "age-wheel.png");
    ASSERT_TRUE(shot);
    std::printf("age wheel: %s\n", (folder / "age-wheel.png").c_str());
    // The chosen range's title, dark, centred on the wheel's middle row; the rows above too.
    const double scale = options.device.scale;
    const auto frame = picker->convert(picker->bounds(), nullptr);
    const auto inkedColumns = [&](CGFloat centreY) {
        std::vector<CGFloat> columns;
        for (CGFloat x = frame.minX(); x < frame.maxX(); x += 0.5)
            for (CGFloat y = centreY - 8; y < centreY + 8; y += 1)
                if (pixelAt(*shot, scale, {x, y}).brightness() < 0.6) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    };
    const auto middle = inkedColumns(frame.midY());
    ASSERT_FALSE(middle.empty()) << "the chosen range is drawn";
    EXPECT_NEAR((middle.front() + middle.back()) / 2, frame.midX(), 4) << "centred";
    EXPECT_LT(middle.back() - middle.front(), 120) << "one short title";
    EXPECT_FALSE(inkedColumns(frame.midY() - 32).empty()) << "20 - 24 above it";
}

TEST(PlatformControlsEndToEnd, ReadinessShowsItsBarOverScrolledTilesAndTheCountdownSheetCloses) {
    const fs::path folder = testFolder("controls-readiness");
    const auto options = scriptOptions(folder, {{"startup_measurement", "none"},
                                                {"readiness_feature", "full"},
                                                {"heart_age_measurement_count", 1},
                                                {"heart_age_calculation_time", 90}});
    AppDriver driver(options);
    run(driver, scriptUpTo("heart-age.steps", "wait 3") + "tap \"Continue\"\nwait 1\n");
    const auto window = UIWindow::keyWindow();
    const double scale = options.device.scale;
    const CGFloat top = window->safeAreaInsets().top;
    // Beside the title, above the help and close icons' middle: the page at rest, then what the
    // bar shows once the tiles have gone under it.
    const CGPoint besideTitle{100, top + 6};
    const auto rest = shoot(driver, folder / "readiness.png");
    ASSERT_TRUE(rest);
    EXPECT_LT(pixelAt(*rest, scale, besideTitle).brightness(), 0.3)
        << "at the top edge the bar shows no background over the dark page";
    run(driver, "swipe up\nwait 1\n");
    const auto scrolled = shoot(driver, folder / "readiness-scrolled.png");
    ASSERT_TRUE(scrolled);
    std::printf("readiness scrolled: %s\n", (folder / "readiness-scrolled.png").c_str());
    // The bar is of the dark interface style: its veil over the scrolled tiles is a dark grey,
    // neutral where the page at rest shows navy, and not lightened.
    const auto atRest = pixelAt(*rest, scale, besideTitle);
    const auto veiled = pixelAt(*scrolled, scale, besideTitle);
    EXPECT_GT(atRest.blue - atRest.red, 0.15) << "the navy page at rest";
    EXPECT_LT(veiled.blue - veiled.red, 0.06) << "the blur's grey veil over the scrolled tiles";
    EXPECT_LT(veiled.brightness(), 0.3) << "a dark veil on the dark bar";

    run(driver, "tap #readiness.close\nwait 3\n");
    const auto countdown =
        std::dynamic_pointer_cast<HeartAgeCalculatingTimerViewController>(driver.topController());
    ASSERT_TRUE(countdown) << driver.report();
    const auto sheet = countdown->view()->convert(countdown->view()->bounds(), nullptr);
    const auto shot = shoot(driver, folder / "countdown.png");
    ASSERT_TRUE(shot);
    std::printf("countdown: %s\n", (folder / "countdown.png").c_str());
    const auto inside = pixelAt(*shot, scale, {sheet.midX(), sheet.minY() + 2});
    const auto corner = pixelAt(*shot, scale, {sheet.minX() + 1, sheet.minY() + 1});
    EXPECT_GT(inside.brightness() - corner.brightness(), 0.15)
        << "the rounded corner shows the dimmed screen behind";
    EXPECT_LT(pixelAt(*shot, scale, {sheet.midX(), sheet.minY() / 2}).brightness(), 0.75)
        << "the strip above the sheet is dimmed";

    run(driver, "drag down 100\n");
    EXPECT_NEAR(countdown->view()->convert(CGPoint{}, nullptr).y, sheet.minY() + 100, 2)
        << "the sheet follows the finger";
    driver.lift();
    EXPECT_EQ(driver.topController(), countdown) << "a short pull springs back";
    EXPECT_EQ(countdown->view()->convert(CGPoint{}, nullptr).y, sheet.minY());
    run(driver, "drag down 500\n");
    driver.lift();
    run(driver, "wait 2\n");
    EXPECT_NE(driver.topController(), countdown) << driver.report();
}

TEST(PlatformControlsEndToEnd, TheMeasurementsLeftSheetFollowsAPullAndClosesPastItsThreshold) {
    const fs::path folder = testFolder("controls-measurements-left");
    const auto options = scriptOptions(folder, {{"startup_measurement", "none"},
                                                {"readiness_feature", "full"},
                                                {"heart_age_measurement_count", 3}});
    AppDriver driver(options);
    // With no measurement yet, the dashboard's heart-score panel opens the sheet.
    const std::string open = "scroll to \"HEART SCORE\"\ntap \"HEART SCORE\"\nwait 2\n";
    run(driver, scriptUpTo("settings.steps", "tap \"Accept all\"") + "tap \"Continue\"\nwait 2\n" +
                    open);
    std::weak_ptr<HeartAgeLeftMeasurementsViewController> left =
        std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(driver.topController());
    ASSERT_FALSE(left.expired()) << driver.report();
    const auto view = left.lock()->view();
    const auto sheet = view->convert(view->bounds(), nullptr);
    const auto shot = [&](const char* name) {
        auto image = shoot(driver, folder / name);
        std::printf("measurements left: %s\n", (folder / name).c_str());
        return image;
    };
    const double scale = options.device.scale;
    const CGPoint above{sheet.midX(), sheet.minY() / 2};
    const auto rest = shot("left.png");
    ASSERT_TRUE(rest);
    const auto inside = pixelAt(*rest, scale, {sheet.midX(), sheet.minY() + 2});
    const auto corner = pixelAt(*rest, scale, {sheet.minX() + 1, sheet.minY() + 1});
    EXPECT_GT(inside.brightness() - corner.brightness(), 0.15)
        << "the rounded corner shows the dimmed screen behind";
    EXPECT_LT(pixelAt(*rest, scale, above).brightness(), 0.75) << "the strip above is dimmed";

    run(driver, "drag down 100\n");
    const auto pulled = shot("left-pulled.png");
    ASSERT_TRUE(pulled);
    EXPECT_NEAR(view->convert(CGPoint{}, nullptr).y, sheet.minY() + 100, 2)
        << "the sheet follows the finger";
    EXPECT_GT(pixelAt(*pulled, scale, above).brightness(),
              pixelAt(*rest, scale, above).brightness() + 0.02)
        << "the dimming lightens as the sheet goes down";
    driver.lift();
    run(driver, "wait 1\n");
    EXPECT_EQ(driver.topController(), left.lock()) << "a short pull springs back";
    EXPECT_EQ(view->convert(CGPoint{}, nullptr).y, sheet.minY());

    run(driver, "drag down 500\n");
    driver.lift();
    run(driver, "wait 2\n");
    shot("left-closed.png");
    ASSERT_NE(driver.topController(), left.lock()) << driver.report();
    EXPECT_TRUE(left.expired()) << "the closed screen's flow lets it go";
    run(driver, open);
    EXPECT_TRUE(std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(
        driver.topController()))
        << "the panel opens the sheet again";
}

} // namespace platform_controls_end_to_end
