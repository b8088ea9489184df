// Details of screens as a person meets them, driven through the app scripts: the same
// measurement's time of day written alike on the result and its share card; the clips of the
// readiness card and the onboarding cards meet what is around them without an edge; the readiness
// card's accuracy line stands out of the dark card; the camera trace draws no heartbeat while no
// pulse is found; the comparison's age wheel stands clear of the tab bar, which takes no touch
// while the wheel is up.

#include "AppDriver/AppDriver.hpp"
#include "ScriptedScreens.hpp"
#include "SeededDashboard.hpp"
#include "TestFolder.hpp"

#include "Support/Contrast.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Banner/HRVResult+Banner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ChildViews/ComparisonPickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+CardView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressEcgView.hpp"

#include "RecordingGenerator/FingertipRecording.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/TimeZone.hpp"

#include "UIKit/UILabel.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

namespace screen_details_end_to_end {

namespace fs = std::filesystem;

using scripted_screens::apart;
using scripted_screens::findView;
using scripted_screens::pixelAt;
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
    EXPECT_NE(resultLine.find(" PM"), std::string::npos) << resultLine;
}

// The readiness card's clip, a square along the card's top, ends inside the card: the rows just
// above and just below its bottom edge are alike, with no light band cut off there (a
// measurement of the bundled sample first, so seconds of CPU).
TEST(ScreenDetailsEndToEnd, TheReadinessCardsClipEndsWithoutAnEdge) {
    const fs::path folder = testFolder("details-readiness-clip");
    const auto options =
        scriptOptions(folder, {{"startup_measurement", "none"}, {"readiness_feature", "full"}});
    AppDriver driver(options);
    run(driver, scriptUpTo("heart-age.steps", "wait 3") +
                    "tap \"Continue\"\ntap #readiness.close\nwait 2\n");
    const auto card = findView<DashboardView::ReadinessCardBase>(UIWindow::keyWindow());
    ASSERT_TRUE(card) << driver.report();
    const auto body = card->contentView->convert(card->contentView->bounds(), nullptr);
    const auto image = shoot(driver, folder / "dashboard.png");
    ASSERT_TRUE(image);
    const CGFloat edge = body.minY() + body.width();
    ASSERT_LT(edge + 4, body.maxY()) << "the clip ends inside the card";
    for (const CGFloat x : {body.minX() + 6, body.maxX() - 6}) {
        SCOPED_TRACE(x);
        EXPECT_LT(apart(pixelAt(*image, options.device.scale, {x, edge - 3}),
                        pixelAt(*image, options.device.scale, {x, edge + 3})),
                  0.03)
            << folder / "dashboard.png";
    }
}

// On the populated dashboard the readiness card's accuracy line, over the dark card and the foot
// of the video of each time of day, stands out as the card's other texts do: its title and its
// percent against the ground between their letters by the 4.5:1 of small text. The newest seeded
// reading is an hour before the launch, which each zone sees at another hour.
TEST(ScreenDetailsEndToEnd, TheReadinessCardsAccuracyLineStandsOutOfTheDarkCard) {
    const fs::path folder = testFolder("details-readiness-accuracy");
    auto options = seededDashboard(folder);
    const std::pair<const char*, ReadinessVideoType> zones[] = {
        {"UTC", ReadinessVideoType::night},
        {"Asia/Shanghai", ReadinessVideoType::morning},
        {"Pacific/Auckland", ReadinessVideoType::day},
        {"America/New_York", ReadinessVideoType::evening}};
    for (const auto& [zone, period] : zones) {
        SCOPED_TRACE(rawValue(period));
        options.timeZone = Foundation::TimeZone::make(zone);
        ASSERT_TRUE(options.timeZone);
        AppDriver driver(options);
        driver.settle();
        const auto card = findView<DashboardView::ReadinessBlackCardView>(UIWindow::keyWindow());
        ASSERT_TRUE(card) << driver.report();
        ASSERT_EQ(card->currentVideoType, period);
        const auto& strip = *card->accuracyView;
        ASSERT_FALSE(strip.isHidden());
        const auto png = folder / (rawValue(period) + ".png");
        const auto image = shoot(driver, png);
        ASSERT_TRUE(image);
        const double scale = options.device.scale;
        for (const auto& label : {strip.titleLabel, strip.percentView->titleLabel}) {
            SCOPED_TRACE(label->text());
            const auto frame = label->convert(label->bounds(), nullptr);
            ASSERT_GT(frame.width(), 10);
            double lightest = 0, darkest = 1;
            for (CGFloat x = frame.minX(); x < frame.maxX(); x += 1 / scale)
                for (CGFloat y = frame.minY(); y < frame.maxY(); y += 1 / scale) {
                    const auto pixel = pixelAt(*image, scale, {x, y});
                    const double lightness = Contrast::luminance(pixel.red, pixel.green, pixel.blue);
                    lightest = std::max(lightest, lightness);
                    darkest = std::min(darkest, lightness);
                }
            EXPECT_GE(Contrast::ratio(lightest, darkest), 4.5) << png;
        }
    }
}

// The welcome card's clip starts 15 points down and the other cards' clips end at 0.9 of the
// screen's height: above and below them the onboarding's background shows, alike with the clips'
// edge rows.
TEST(ScreenDetailsEndToEnd, TheOnboardingCardsClipsMeetTheBackgroundWithoutABand) {
    const fs::path folder = testFolder("details-onboarding-clips");
    const auto options = scriptOptions(folder, {{"startup_measurement", "none"},
                                                {"onboarding_version", "new4"},
                                                {"is_welcome_onboarding_enabled", true},
                                                {"att_during_onboarding", true}});
    AppDriver driver(options);
    const CGFloat scale = options.device.scale;
    run(driver, "answer tracking allow\nwait 1\n");
    const auto welcome = shoot(driver, folder / "welcome.png");
    ASSERT_TRUE(welcome);
    EXPECT_LT(apart(pixelAt(*welcome, scale, {20, 8}), pixelAt(*welcome, scale, {20, 22})), 0.03)
        << "above the welcome card's clip: " << folder / "welcome.png";
    run(driver, "tap \"Continue\"\nwait 1\ntap \"Continue\"\nwait 1\n");
    const auto card = shoot(driver, folder / "card.png");
    ASSERT_TRUE(card);
    const CGFloat clipBottom = 0.9 * UIWindow::keyWindow()->bounds().height();
    EXPECT_LT(apart(pixelAt(*card, scale, {20, clipBottom - 4}),
                    pixelAt(*card, scale, {20, clipBottom + 4})),
              0.03)
        << "under the card's clip: " << folder / "card.png";
    // On each of the three video cards after the pulse card, while their clips play, the lower
    // half of the screen lightens evenly down to the background: no lighter stretch above a
    // darker band under "Continue".
    const CGFloat height = UIWindow::keyWindow()->bounds().height();
    for (int card = 2; card <= 4; ++card) {
        if (card > 2) run(driver, "tap \"Continue\"\n");
        for (const char* moment : {"wait 1\n", "wait 1.5\n"}) {
            run(driver, moment);
            const auto png = folder / ("card" + std::to_string(card) + ".png");
            const auto shown = shoot(driver, png);
            ASSERT_TRUE(shown);
            double previous = pixelAt(*shown, scale, {20, 0.55 * height}).brightness();
            for (CGFloat y = 0.55 * height; y < height - 2; y += 4) {
                const double here = pixelAt(*shown, scale, {20, y}).brightness();
                EXPECT_GT(here, previous - 0.015) << "darker at y " << y << ": " << png;
                previous = std::max(previous, here);
            }
        }
    }
}

// A fingertip on the lens whose colour does not beat: the measure screen calibrates at 0 % and
// its trace is the flat line alone, with no heartbeat's spike above it.
TEST(ScreenDetailsEndToEnd, TheTraceIsFlatWhileNoPulseIsFound) {
    const fs::path folder = testFolder("details-flat-trace");
    auto options = scriptOptions(folder, nlohmann::json::object());
    RecordingGenerator::Options still;
    still.width = 48;
    still.height = 36;
    still.seconds = 30;
    still.amplitude = 0;
    still.drift = 0;
    still.noise = 0;
    options.cameraSource = RecordingGenerator::FingertipRecording(still).makeFrameSource();
    AppDriver driver(options);
    run(driver, scriptUpTo("measure.steps", "answer camera allow") + "wait 4\n");
    const auto ecg = findView<MeasureProgress::EcgView>(UIWindow::keyWindow());
    ASSERT_TRUE(ecg) << driver.report();
    const auto trace = ecg->lineView->convert(ecg->lineView->bounds(), nullptr);
    for (const double seconds : {0.0, 0.4, 0.7}) {
        SCOPED_TRACE(seconds);
        run(driver, "wait " + std::to_string(seconds + 0.05) + "\n");
        const auto image = shoot(driver, folder / "calibrating.png");
        ASSERT_TRUE(image);
        // The beat rises to about half the trace's height above its line at 0.6 of the height.
        std::size_t red = 0;
        for (CGFloat y = trace.minY() + 0.1 * trace.height(); y < trace.minY() + 0.45 * trace.height(); ++y)
            for (CGFloat x = trace.minX(); x < trace.maxX(); ++x) {
                const auto p = pixelAt(*image, options.device.scale, {x, y});
                if (p.red > 0.7 && p.green < 0.55) ++red;
            }
        EXPECT_EQ(red, 0u) << "no spike above the flat line: " << folder / "calibrating.png";
    }
}

// The comparison's age wheel, opened from its age button, shows whole above the screen's foot
// and covers the tab bar: a finger on "Measure" or "Insights" lands on the wheel, not on the tab;
// once the comparison is closed the tabs take touches again (a measurement of the bundled sample
// first, so seconds of CPU).
TEST(ScreenDetailsEndToEnd, TheComparisonsAgeWheelCoversTheTabBar) {
    const fs::path folder = testFolder("details-comparison-wheel");
    const auto options =
        scriptOptions(folder, {{"startup_measurement", "none"}, {"readiness_feature", "full"}});
    AppDriver driver(options);
    run(driver, scriptUpTo("comparison.steps", "tap \"HEART SCORE COMPARISON\"") +
                    "wait 2\ntap \"25-29\"\nwait 1\n");
    const auto window = UIWindow::keyWindow();
    const auto picker = findView<ComparisonView::ComparisonPickerView>(window);
    ASSERT_TRUE(picker) << driver.report();
    const auto wheel = picker->pickerView->convert(picker->pickerView->bounds(), nullptr);
    EXPECT_LE(wheel.maxY(), window->bounds().maxY() + 0.5);
    shoot(driver, folder / "wheel.png");
    for (const CGFloat x : {window->bounds().midX(), window->bounds().maxX() - 40}) {
        SCOPED_TRACE(x);
        const auto hit = window->hitTest({x, window->bounds().maxY() - 50}, nullptr);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->isDescendant(*picker)) << hit->className() << ": " << folder / "wheel.png";
    }
    run(driver, "tap \"Done\"\nwait 1\ntap #comparison.close\nwait 1\ntap #tab.measure\n");
}

} // namespace screen_details_end_to_end
