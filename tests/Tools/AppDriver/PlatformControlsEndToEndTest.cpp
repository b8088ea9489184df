// The platform's controls on the app's screens, reached as a person reaches them through the
// driver: the profile editor's unit control and the profile questions' gender control follow a
// drag across their page's scroll view that starts on a title, while a drag along it scrolls the
// page; the account sheet of the settings stands at the bottom with its cancel
// action apart, and a tap on the dimmed page cancels it; the comparison's age-range wheel draws
// its ranges; readiness scrolled under its clear bar shows the bar's blur (its values blurred
// there, the title and what is below the bar crisp), and the countdown
// sheet after it has rounded corners over a dimmed screen and closes under a finger's pull, as
// the measurements-left sheet opened from the dashboard does. The profile's wheels (the
// personalised onboarding's age, height and weight, the profile editor's race) fade their rows
// with the distance from the band and keep each in its column; the profile questions keep the age
// row above the number keyboard's bar. Pushed screens (the profile editor, the quiz's second
// question, the device name) go back under a swipe from the screen's left edge, and the device
// name's field keeps its caret in view. The gender control's test, the readiness one and the
// keyboard one measure the bundled sample first, so they take seconds of CPU.

#include "EndToEndSupport.hpp"
#include "ScriptedScreens.hpp"
#include "SignedInUser.hpp"
#include "TestFolder.hpp"
#include "AppDriver/AppDriver.hpp"
#include "AppDriver/AppScript.hpp"
#include "Support/TestPaths.hpp"

#include "Vitalune/Application/AppDelegate.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/ChildViews/HRVProfile+Menu.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIKeyboard.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIPickerView.hpp"
#include "UIKit/UITextField.hpp"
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
using scripted_screens::sharpestStep;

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
    const auto readiness = findView<ReadinessView>(driver.topController()->view());
    ASSERT_TRUE(readiness) << driver.report();
    const auto values = {readiness->pulseView->descriptionLabel, readiness->hrvView->descriptionLabel};
    for (const auto& value : values)
        EXPECT_GT(sharpestStep(*rest, scale, value->convert(value->bounds(), nullptr)), 0.1)
            << value->text() << " at rest is drawn with edges";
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
    // Under the bar the tiles' "72" and "37" are blurred: no edge of them shows, and nothing of
    // them runs into the title, which is drawn crisp over the blur, as is "Stress" below the bar.
    const auto bar = driver.topController()->navigationController()->navigationBar();
    const CGRect barFrame = bar->convert(bar->bounds(), nullptr);
    for (const auto& value : values) {
        SCOPED_TRACE(value->text());
        const CGRect frame = value->convert(value->bounds(), nullptr);
        const CGRect under = frame.intersection(barFrame).intersection(window->bounds());
        ASSERT_GT(under.height(), frame.height() / 2) << "scrolled under the bar: " << frame;
        EXPECT_LT(sharpestStep(*scrolled, scale, under), 0.01);
    }
    const CGFloat strip = barFrame.maxY() - UINavigationBar::contentHeight;
    EXPECT_GT(sharpestStep(*scrolled, scale, {barFrame.midX() - 40, strip + 12, 80, 20}), 0.5)
        << "the title";
    const auto stress = readiness->stressView->propertyNameLabel;
    const CGRect stressFrame = stress->convert(stress->bounds(), nullptr);
    ASSERT_GT(stressFrame.minY(), barFrame.maxY()) << "below the bar";
    EXPECT_GT(sharpestStep(*scrolled, scale, stressFrame), 0.2) << "\"Stress\" below the bar";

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

// The wheel in the tree of `view` that shows the most of its height on screen, past the views
// above it that cut what they hold (a folded profile row holds its wheel cut away).
std::shared_ptr<UIPickerView> shownWheel(const std::shared_ptr<UIView>& view) {
    if (!view || view->isHidden()) return nullptr;
    auto best = std::dynamic_pointer_cast<UIPickerView>(view);
    const auto onScreen = [](const std::shared_ptr<UIPickerView>& picker) -> CGFloat {
        if (!picker) return 0;
        auto shown = picker->convert(picker->bounds(), nullptr)
                         .intersection(UIWindow::keyWindow()->bounds());
        for (auto above = picker->superview(); above; above = above->superview())
            if (above->clipsToBounds())
                shown = shown.intersection(above->convert(above->bounds(), nullptr));
        return shown.isEmpty() ? 0 : shown.height();
    };
    for (const auto& subview : view->subviews())
        if (auto found = shownWheel(subview); onScreen(found) > onScreen(best)) best = found;
    return onScreen(best) > 0 ? best : nullptr;
}

TEST(PlatformControlsEndToEnd, TheProfileWheelsFadeTheirRowsAndKeepThemInTheirColumns) {
    const nlohmann::json personalised = {{"startup_measurement", "none"},
                                         {"onboarding_version", "personalization"},
                                         {"is_welcome_onboarding_enabled", true},
                                         {"att_during_onboarding", true}};
    const std::string onboarding = "personalized-onboarding.steps";
    struct Case {
        const char* name;
        nlohmann::json settings;
        std::string steps;
    };
    const Case cases[] = {
        {"age", personalised, scriptUpTo(onboarding, "pick \"45\"")},
        {"height in metres", personalised, scriptUpTo(onboarding, "pick \"m/cm\"")},
        {"height in feet", personalised, scriptUpTo(onboarding, "pick \"ft/in\"")},
        {"weight", personalised,
         scriptUpTo(onboarding, "pick \"ft/in\"") + "tap \"Continue\"\nwait 1\n"},
        {"race", {{"startup_measurement", "none"}},
         scriptUpTo("settings.steps", "tap \"Profile\"") + "tap \"My race is\"\nwait 1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = testFolder("controls-profile-wheels");
        const auto options = scriptOptions(folder, c.settings);
        AppDriver driver(options);
        run(driver, c.steps);
        const auto picker = shownWheel(UIWindow::keyWindow());
        ASSERT_TRUE(picker) << driver.report();
        const auto shot = shoot(driver, folder / "wheel.png");
        ASSERT_TRUE(shot);
        const double scale = options.device.scale;
        const auto frame = picker->convert(picker->bounds(), nullptr);
        const CGFloat half = frame.height() / 2;
        // The darkest brightness and the inked extent of a row in a column, 10 points about the
        // row's middle.
        struct Ink {
            double darkest = 1;
            CGFloat first = -1, last = -1;
        };
        const auto inkOf = [&](CGFloat left, CGFloat width, CGFloat centreY) {
            Ink ink;
            for (CGFloat x = left; x < left + width; x += 0.5)
                for (CGFloat y = centreY - 10; y < centreY + 10; y += 0.5) {
                    const double b = pixelAt(*shot, scale, {x, y}).brightness();
                    ink.darkest = std::min(ink.darkest, b);
                    if (b >= 0.8) continue;
                    if (ink.first < 0) ink.first = x;
                    ink.last = x;
                }
            return ink;
        };
        const int components = picker->numberOfComponents();
        CGFloat left = frame.minX();
        for (int component = 0; component < components; ++component) {
            SCOPED_TRACE("column " + std::to_string(component));
            const CGFloat width = picker->componentWidth(component);
            const CGFloat height = picker->rowHeight(component);
            const int selected = picker->selectedRow(component);
            const auto band = inkOf(left, width, frame.midY());
            ASSERT_GE(band.first, 0) << "the selected row is drawn";
            for (const int side : {-1, 1}) {
                double nearer = band.darkest;
                for (int distance = 1; distance * height + 10 <= half; ++distance) {
                    const int row = selected + side * distance;
                    if (row < 0 || row >= picker->numberOfRows(component)) break;
                    SCOPED_TRACE("row " + std::to_string(row));
                    const auto ink = inkOf(left, width, frame.midY() + side * distance * height);
                    ASSERT_GE(ink.first, 0) << "drawn";
                    EXPECT_GT(ink.darkest, nearer + 0.03) << "fainter than the row nearer the band";
                    nearer = ink.darkest;
                    // In its column as the selected row: the side it aligns to, or its middle.
                    if (components == 1)
                        EXPECT_NEAR(ink.first + ink.last, band.first + band.last, 8);
                    else if (component % 2 == 0)
                        EXPECT_NEAR(ink.last, band.last, 2) << "right-aligned";
                    else
                        EXPECT_NEAR(ink.first, band.first, 2) << "left-aligned";
                }
            }
            left += width;
        }
    }
}

// The number keyboard's "Cancel / Done" bar stands below the age row, which the form scrolls
// into view above it while the keyboard is up; Done gives the form back its own inset.
TEST(PlatformControlsEndToEnd, TheProfileQuestionsKeepTheAgeRowAboveTheKeyboardsBar) {
    const fs::path folder = testFolder("controls-age-row");
    const auto options = scriptOptions(folder, nlohmann::json::object());
    AppDriver driver(options);
    run(driver, scriptUpTo("result.steps", "tap #profile.age"));
    const auto page = findView<HRVProfileView>(UIWindow::keyWindow());
    ASSERT_TRUE(page) << driver.report();
    const auto bar = UIKeyboard::accessoryWindow();
    ASSERT_TRUE(bar && !bar->isHidden());
    const auto shot = shoot(driver, folder / "age-row.png");
    ASSERT_TRUE(shot);
    std::printf("age row: %s\n", (folder / "age-row.png").c_str());
    const auto& menu = *page->menuView;
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             menu.ageTitleLabel, menu.ageTextField}) {
        const auto frame = view->convert(view->bounds(), nullptr);
        EXPECT_GE(frame.minY(), 0) << "below the screen's top";
        EXPECT_LE(frame.maxY(), bar->frame().minY()) << "above the bar";
    }
    // The title's letters, descenders and all, drawn above the bar's white.
    const auto title = menu.ageTitleLabel->convert(menu.ageTitleLabel->bounds(), nullptr);
    double darkest = 1;
    for (CGFloat x = title.minX(); x < title.maxX(); x += 0.5)
        for (CGFloat y = title.minY(); y < title.maxY(); y += 0.5)
            darkest = std::min(darkest, pixelAt(*shot, options.device.scale, {x, y}).brightness());
    EXPECT_LT(darkest, 0.3) << "\"Age\" shows";

    run(driver, "type 42\ntap \"Done\"\nwait 1\n");
    EXPECT_EQ(page->scrollView->contentInset().bottom, page->bottomInset());
    EXPECT_LE(page->scrollView->contentOffset().y, page->scrollView->maximumContentOffset().y)
        << "back within its content";
}

// Where the top-left of a controller's view stands on screen.
CGFloat screenX(const std::shared_ptr<UIViewController>& controller) {
    return controller->view()->convert(CGPoint{}, nullptr).x;
}

// The profile editor follows a swipe from the screen's left edge, with the settings behind it; let
// go short of half the width it slides back, past it (or flicked) it goes back to the settings.
TEST(PlatformControlsEndToEnd, TheProfileEditorGoesBackUnderAnEdgeSwipe) {
    const fs::path folder = testFolder("controls-edge-swipe-profile");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"}}));
    run(driver, scriptUpTo("settings.steps", "tap \"Profile\""));
    const auto editor = driver.topController();
    ASSERT_TRUE(editor && editor->navigationController()) << driver.report();
    const auto& stack = editor->navigationController()->viewControllers();
    ASSERT_GE(stack.size(), 2u);
    const auto settings = stack[stack.size() - 2];

    run(driver, "drag right 150 edge\n");
    shoot(driver, folder / "profile-half.png");
    EXPECT_EQ(screenX(editor), 150) << "the editor under the finger";
    EXPECT_LT(screenX(settings), 0) << "the settings behind it, a little to the left";
    EXPECT_GT(screenX(settings), -150);
    driver.lift();
    EXPECT_EQ(driver.topController(), editor) << "let go short of half the width";
    EXPECT_EQ(screenX(editor), 0);

    run(driver, "drag right 250 edge\n");
    driver.lift();
    EXPECT_EQ(driver.topController(), settings) << driver.report();
    EXPECT_EQ(screenX(settings), 0);

    run(driver, "tap \"Profile\"\n");
    ASSERT_NE(driver.topController(), settings);
    run(driver, "swipe right edge\n");
    EXPECT_EQ(driver.topController(), settings) << "a flick from the edge goes back too";
}

// The quiz's second question goes back to the first under a flick from the edge; the first lets
// no swipe through.
TEST(PlatformControlsEndToEnd, TheQuizGoesBackAQuestionUnderAnEdgeSwipe) {
    const fs::path folder = testFolder("controls-edge-swipe-quiz");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"},
                                            {"onboarding_version", "new7"},
                                            {"new_onb_after_measurement", true}}));
    run(driver, scriptUpTo("onboarding-quiz.steps", "tap \"Rarely\"") + "wait 1\n");
    const std::string firstQuestion = "How often do you feel unusually tired";
    const std::string secondQuestion = "Have you experienced sudden shortness";
    const auto second = driver.topController();
    ASSERT_NE(driver.report().find(secondQuestion), std::string::npos) << driver.report();

    run(driver, "drag right 180 edge\n");
    shoot(driver, folder / "quiz-half.png");
    EXPECT_EQ(screenX(second), 180);
    run(driver, "swipe right edge\nwait 1\n");
    const auto first = driver.topController();
    EXPECT_NE(first, second);
    EXPECT_NE(driver.report().find(firstQuestion), std::string::npos) << driver.report();
    EXPECT_EQ(driver.report().find(secondQuestion), std::string::npos) << driver.report();

    run(driver, "drag right 200 edge\n");
    EXPECT_EQ(screenX(first), 0) << "the first question stays put";
    driver.lift();
    EXPECT_EQ(driver.topController(), first);
}

// On the device-name screen of the wearable question, a long name typed keeps its end and the
// caret in view; a swipe from the edge goes back to the grid of devices.
TEST(PlatformControlsEndToEnd, TheDeviceNameKeepsItsCaretInViewAndTheScreenSwipesBack) {
    const fs::path folder = testFolder("controls-edge-swipe-device");
    AppDriver driver(scriptOptions(folder, {{"startup_measurement", "none"},
                                            {"test_device_validation", true}}));
    run(driver, scriptUpTo("device-interest-other.steps", "tap \"Another device\"") + "wait 1\n");
    const auto nameScreen = driver.topController();
    ASSERT_EQ(nameScreen->className(), "FakedoorEnterDeviceViewController") << driver.report();
    const auto field = findView<UITextField>(nameScreen->view());
    ASSERT_TRUE(field);
    run(driver, "tap #fakedoor.deviceName\n"
                "type \"someone.with.a.long.address@a-long-domain.example.com\"\n");
    shoot(driver, folder / "device-name-long.png");
    const auto area = field->textRect(field->bounds());
    const auto caret = field->caretRect();
    EXPECT_EQ(caret.maxX(), area.maxX()) << "the caret at the field's end, in view";
    EXPECT_GT(caret.height(), 0);
    run(driver, "swipe right edge\n");
    EXPECT_EQ(driver.topController()->className(), "FakedoorStartViewController") << driver.report();
}

} // namespace platform_controls_end_to_end
