// The sleep screen driven as a person drives it, over a fresh install whose health store holds a
// watch night (30 to 31 December, core, deep and REM) and a watch run: the device is connected
// from the dashboard and the night opened from its card. A finger dragging the page up past its
// resting place shows the dark header, and back at rest it is gone 0.1 s later; a pull that
// moves the page down 60 pt leaves the summary's gradient top where it was while its bottom goes
// down 60 pt with the content, so the gradient stretches over the pull.

#include "EndToEndSupport.hpp"
#include "OnboardingSteps.hpp"
#include "TestFolder.hpp"

#include "AppDriver/AppDriver.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

namespace activity_end_to_end_test {

namespace fs = std::filesystem;

const AppSelector text(const char* shown) {
    return {AppSelector::Kind::text, shown};
}

// 2026-12-30 00:00 UTC, and the app's day 31 December at noon (seconds since 2001).
const Foundation::Date december30 = Foundation::Date::fromTimeIntervalSince1970(1798588800.0);
constexpr Foundation::TimeInterval noonOfDecember31 = 1798718400.0 - 978307200.0;

void seedHealthStore() {
    const auto database = HKHealthDatabase::current();
    const auto at = [](double hours) { return december30.addingTimeInterval(3600 * hours); };
    const auto& sample = watchSample;
    std::vector<HKSample> night;
    for (const auto& [from, to, stage] : {std::tuple{22.0, 30.0, 0LL},
                                          {22 + 1 / 6.0, 25.0, 3LL},
                                          {25.0, 26.5, 4LL},
                                          {26.5, 28.0, 5LL},
                                          {28.0, 29 + 5 / 6.0, 3LL}}) {
        auto part = sample(*HKObjectType::known(HKTypeIdentifier::sleepAnalysis), at(from), at(to));
        part.value = stage; // in bed, then core, deep, REM and core
        night.push_back(part);
    }
    database->add(night);
    auto run = sample(*HKObjectType::workoutType(), at(33), at(33.75));
    run.workoutActivityType = 37;
    run.duration = 45 * 60;
    run.totalEnergyBurned = HKQuantity(HKUnit::kilocalorie(), 360);
    database->add({run});
}

TEST(ActivityEndToEnd, TheSleepPageShowsItsHeaderPastRestAndStretchesItsGradientOverAPull) {
    const fs::path folder = testFolder("activity-pull");
    fs::remove_all(folder);
    fs::create_directories(folder);
    AppDriverOptions options;
    options.sandbox = folder / "sandbox";
    options.remoteConfig = writeRemoteDocument(folder, {{"startup_measurement", "none"}});
    options.startReferenceTime = noonOfDecember31;
    options.promptsWaitForAnswer = true;
    AppDriver driver(options);
    seedHealthStore();
    driver.answer(AppStep::Prompt::tracking, true);
    passTheOnboardingCards(driver);
    acceptTheConsent(driver);
    driver.wait(2);
    driver.tap(text("Connect your device"));
    driver.wait(3);
    driver.tap(text("Sleep"));
    driver.wait(2);
    const auto controller =
        std::dynamic_pointer_cast<ActivitySleepViewController>(driver.topController());
    ASSERT_TRUE(controller) << driver.report();
    const auto page = controller->rootView();
    const auto& scroll = page->scrollView;
    const auto& header = page->scrollHeaderView;
    const auto& gradient = page->mainView()->gradientView;
    const auto window = UIWindow::keyWindow();
    const double rest = scroll->contentOffset().y;
    EXPECT_LT(rest, 0) << "at rest the page sits under the transparent bar";
    EXPECT_EQ(header->alpha(), 0);

    // The close cross on the dark header is drawn in the bar's white, not in black.
    {
        const auto atRest = shoot(driver, folder / "sleep-rest.png");
        ASSERT_TRUE(atRest);
        const auto& close = controller->closeNavButton->button;
        const auto area = close->convert(close->bounds(), window.get());
        const double scale = static_cast<double>(atRest->width()) / window->bounds().width();
        int white = 0, dark = 0;
        for (double y = area.minY(); y < area.maxY(); y += 0.5)
            for (double x = area.minX(); x < area.maxX(); x += 0.5) {
                const auto c = atRest->colorAt(static_cast<std::size_t>(x * scale),
                                               static_cast<std::size_t>(y * scale));
                if (!c) continue;
                white += c->red > 0.9 && c->green > 0.9 && c->blue > 0.9;
                dark += c->red < 0.1 && c->green < 0.1 && c->blue < 0.1;
            }
        EXPECT_GT(white, 20) << "the cross's strokes";
        EXPECT_EQ(dark, 0) << "no black ink on the dark purple";
    }

    // Up past rest (the finger moves for half a second): the header has faded in by the end and
    // stays while the finger holds the page; back at rest it is gone 0.1 s later.
    driver.drag(AppStep::Direction::up, 120, std::nullopt);
    EXPECT_GT(scroll->contentOffset().y, rest);
    EXPECT_EQ(header->alpha(), 1);
    driver.wait(1);
    EXPECT_EQ(header->alpha(), 1);
    driver.lift();
    scroll->setContentOffset({0, rest});
    driver.wait(0.1);
    EXPECT_EQ(header->alpha(), 0);

    // A finger moving 120 pt down past the top pulls the page 60 pt (the pull gives way by half):
    // the gradient's top stays and its bottom moves with the content.
    const auto before = gradient->convert(gradient->bounds(), window.get());
    driver.drag(AppStep::Direction::down, 120, std::nullopt);
    const double pulled = rest - scroll->contentOffset().y;
    EXPECT_NEAR(pulled, 60, 0.5);
    const auto after = gradient->convert(gradient->bounds(), window.get());
    EXPECT_NEAR(after.minY(), before.minY(), 0.5) << "the top stays where it was";
    EXPECT_NEAR(after.maxY() - before.maxY(), pulled, 0.5) << "the bottom goes down with the page";
    EXPECT_EQ(header->alpha(), 0);
    const auto image = shoot(driver, folder / "sleep-pulled.png");
    ASSERT_TRUE(image);
    driver.lift();
    EXPECT_NEAR(scroll->contentOffset().y, rest, 0.5) << "let go, the page springs back to rest";
}

} // namespace activity_end_to_end_test
