// The sleep screen: its flow (present, close, release, status bar), the blocks a night puts on the
// page, the figures of both modes, the scroll header's fades and the stretching gradient, and the
// page drawn on two phones.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepCoordinator.hpp"

#include "Foundation/Locale.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Int+TwoDigits.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+EfficiencyRecovery.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+HeartRate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main+TimeItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Stages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"

#include "../Dashboard/DashboardActivityTestSupport.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "ActivityScreenTestSupport.hpp"
#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

namespace activity_sleep_screen_test {

namespace {

using namespace ActivitySleepView;

// One stage row as the card shows it. The title and duration are the label texts, while the
// percent is the number the row view keeps, so a test can compare the figure without parsing any
// text.
struct Row {
    std::string title;
    std::int64_t percent;
    std::string duration;
};

// Reads the configured rows back in display order, so callers can compare by index. The arranged
// subviews must all be `ItemView`s, because the cast result is used without a null check.
std::vector<Row> rows(const StagesView& stages) {
    std::vector<Row> result;
    for (const auto& view : stages.stackView->arrangedSubviews()) {
        const auto row = std::dynamic_pointer_cast<StagesView::ItemView>(view);
        result.push_back({row->titleLabel->text(), row->percent, row->durationLabel->text()});
    }
    return result;
}

HKHeartRateRange heartRates(std::vector<double> hr) { return {std::move(hr), ""}; }

// Adds the sleep flow to the phone fixture. The base class's `TearDown` calls the virtual `stop`,
// so the override below runs after each of these tests, and the two-phone test also calls it
// directly between launches.
class ActivitySleepScreenTest : public ActivityScreenTest {
protected:
    void stop() override {
        // The coordinator was built with `base` and `container`, so it is let go before the base
        // class drops those and terminates the process.
        flow.reset();
        ActivityScreenTest::stop();
    }
    // Opens the screen for `night` over the base.
    std::shared_ptr<RootView> open(const std::shared_ptr<HKSleepHeartRate>& night) {
        // The coordinator is kept in the fixture because the tests go on to use
        // `flow->viewController`. `present` advances the clock by one second, so the returned view
        // belongs to a presentation that has had time to finish.
        flow = make<ActivitySleepCoordinator>(night, base, container);
        present(flow);
        return flow->viewController->rootView();
    }

    std::shared_ptr<ActivitySleepCoordinator> flow;
};

TEST_F(ActivitySleepScreenTest, CloseDismissesTheScreenReleasesItAndRestoresTheStatusBar) {
    // The `watchNight` arguments are seconds awake, in REM, in deep and in light sleep, in that
    // order. Here they add up to 28,800 s, a night of 8 hours of which 7:30 is sleep.
    auto view = open(watchNight(1800, 5400, 3600, 18000));
    EXPECT_EQ(base->presentedViewController() != nullptr, true);
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::lightContent);
    // Weak pointers watch the coordinator, the view and the controller without keeping them alive.
    // They have to be taken while `flow` still owns the screen.
    const std::weak_ptr<ActivitySleepCoordinator> weakFlow = flow;
    const std::weak_ptr<UIView> weakView = view;
    const std::weak_ptr<UIViewController> weakController = flow->viewController;
    // The local strong reference goes first, otherwise the view could not expire and the last
    // check would fail whatever the flow did.
    view.reset();
    UIInput::tap(flow->viewController->closeNavButton->button);
    // The clock is simulated, so the dismissal makes no progress until it is advanced. The status
    // bar and the presented controller are read after that.
    advance(1);
    EXPECT_EQ(UIApplication::shared()->statusBarStyle(), UIStatusBarStyle::darkContent);
    EXPECT_EQ(base->presentedViewController(), nullptr);
    EXPECT_GE(events, 1);
    flow.reset();
    // Another turn of the run loop lets work still queued there finish and drop its references
    // before the weak pointers are checked.
    advance(1);
    EXPECT_TRUE(weakFlow.expired());
    EXPECT_TRUE(weakController.expired());
    EXPECT_TRUE(weakView.expired());
}

TEST_F(ActivitySleepScreenTest, TheHeartRateCardNeedsFourSamples) {
    struct Case {
        const char* name;
        std::optional<HKHeartRateRange> hr;
        std::size_t blocks;
    };
    // Three samples sit just under the limit and four just on it. With fewer than four the page
    // keeps its three other blocks, exactly as it does when there is no heart rate record at all.
    const Case cases[] = {{"no record", std::nullopt, 3},
                          {"three", heartRates({50, 60, 70}), 3},
                          {"four", heartRates({48.5, 60, 70, 92.4}), 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = make<RootView>(CGRect{0, 0, 390, 844});
        view->configure(*watchNight(1800, 5400, 3600, 18000, c.hr));
        EXPECT_EQ(view->stackView()->arrangedSubviews().size(), c.blocks);
        if (c.blocks == 4) {
            EXPECT_EQ(view->stackView()->arrangedSubviews().back(), view->heartRateView);
            // The labels show whole beats: the lowest sample, 48.5, rounds up to 49, and the
            // highest, 92.4, rounds down to 92.
            EXPECT_EQ(view->heartRateView->minHrView->valueLabel->text(), "49 bpm");
            EXPECT_EQ(view->heartRateView->maxHrView->valueLabel->text(), "92 bpm");
        }
    }
}

TEST(ActivitySleepDurations, TextsAndMinutes) {
    const auto start = activityNightStart();
    // Seconds are cut off, not rounded: 59 s is still 0:00 and 3,599 s is 0:59. Hours do not wrap
    // at a day, so 90,061 s (25 h, 1 min and 1 s) reads 25:01.
    EXPECT_EQ(durationText(start, start.addingTimeInterval(59)), "0:00");
    EXPECT_EQ(durationText(start, start.addingTimeInterval(3599)), "0:59");
    EXPECT_EQ(durationText(start, start.addingTimeInterval(90061)), "25:01");
    // `minutes` goes the other way, from text to a number: "12:30" is 12 × 60 + 30 = 750. Text
    // without numbers, including empty text, gives 0 instead of failing.
    EXPECT_EQ(minutes("1:00"), 60);
    EXPECT_EQ(minutes("12:30"), 750);
    EXPECT_EQ(minutes(""), 0);
    EXPECT_EQ(minutes("ab:cd"), 0);
    // The zero is put in front of a value below ten without regard to its sign, so -1 becomes
    // "0-1".
    EXPECT_EQ(twoDigitString(-1), "0-1");
    EXPECT_EQ(twoDigitString(5), "05");
}

TEST_F(ActivitySleepScreenTest, SummaryFiguresAndSentenceOfBothModes) {
    struct Case {
        const char* name;
        std::shared_ptr<HKSleepHeartRate> night;
        std::vector<std::string> titles;
        const char* sentenceStart;
    };
    // The `phoneNight` arguments are minutes in bed and minutes asleep. The cases sit on the
    // borders between sentences. 417 of 600 is 69.5 % and prints as 70 %. 510 and 511 of 600 both
    // print as 85 %, yet 511 (85.17 %) already gets the next sentence, so the choice between those
    // two rests on the unrounded share and not on the printed one.
    const Case cases[] = {
        {"420 of 600", phoneNight(600, 420), {"Time in bed", "Hours of Sleep"},
         "Your sleep efficiency is poor at 70%"},
        {"417 of 600", phoneNight(600, 417), {"Time in bed", "Hours of Sleep"},
         "Your sleep efficiency is poor at 70%"},
        {"510 of 600", phoneNight(600, 510), {"Time in bed", "Hours of Sleep"},
         "Your sleep efficiency is sufficient at 85%"},
        {"511 of 600", phoneNight(600, 511), {"Time in bed", "Hours of Sleep"},
         "Your sleep efficiency tonight is at its peak, reaching 85%"},
        {"no in-bed interval", phoneNight(0, 300), {"Time in bed", "Hours of Sleep"},
         "Your sleep efficiency tonight is at its peak, reaching 100%"},
        // REM 18 % and deep 17 % of 10,000 s.
        {"35 % restorative", watchNight(1000, 1800, 1700, 5500),
         {"Hours of Sleep", "Restorative Sleep"}, "35% of your total time in bed is attributed to "
                                                  "REM and deep sleep, which falls below"},
        {"36 % restorative", watchNight(1000, 1800, 1800, 5400),
         {"Hours of Sleep", "Restorative Sleep"}, "36% of your total time in bed is attributed to "
                                                  "REM and deep sleep, which is considered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The root view is configured directly, without a coordinator or a presentation, since
        // texts and titles do not depend on the screen being shown.
        const auto view = make<RootView>(CGRect{0, 0, 390, 844});
        view->configure(*c.night);
        std::vector<std::string> titles;
        // The titles tell the two modes apart: a phone night shows time in bed and hours of sleep,
        // a watch night shows hours of sleep and restorative sleep.
        for (const auto& item : view->mainView()->stackView->arrangedSubviews())
            titles.push_back(std::dynamic_pointer_cast<MainView::TimeItem>(item)->titleLabel->text());
        EXPECT_EQ(titles, c.titles);
        // `rfind` with position 0 can match at the very start of the text and nowhere else, so
        // this is a "starts with" check. The rest of the sentence is left open, and the full text
        // is printed on failure.
        EXPECT_EQ(view->mainView()->stateLabel->text().rfind(c.sentenceStart, 0), 0U)
            << view->mainView()->stateLabel->text();
    }
}

TEST_F(ActivitySleepScreenTest, DateRangeIsShortDaysAndLowerCasedTimes) {
    const auto start = Foundation::Date::fromTimeIntervalSince1970(1798668000); // 30 Dec 22:00
    HKSleepRange range;
    // The overall range runs from 21:00 to 08:00, deliberately wider than the in-bed stage of
    // 22:00 to 06:00. The expected text has the stage's times, so the label must take them from
    // the group and not from the range. The time zone and locale set in `launch` keep the text
    // fixed.
    range.range = {start.addingTimeInterval(-3600), start.addingTimeInterval(36000)};
    range.groups = {{SampleDeviceType::unowned,
                     {{HKSleepGroupType::Stage::inBed, {start, start.addingTimeInterval(28800)}}}}};
    const auto view = make<RootView>(CGRect{0, 0, 390, 844});
    view->configure(HKSleepHeartRate(std::nullopt, range));
    EXPECT_EQ(view->mainView()->dateRangeLabel->text(),
              "Dec 30, 10:00 PM \u2014 Dec 31, 6:00 AM");
}

TEST_F(ActivitySleepScreenTest, StageRowsOfBothModes) {
    struct Case {
        const char* name;
        std::shared_ptr<HKSleepHeartRate> night;
        std::vector<Row> expected;
    };
    // Light is not rounded by itself but takes what the other stages leave. In the first case
    // awake is 12.5 %, REM 18.75 % and deep 12.5 %, shown as 13, 19 and 13, so light gets 100 - 45
    // = 55, although its own share is 56.25 %. In "no core" the others already add up to 1 + 1 +
    // 99 = 101, and light stops at 0 instead of turning negative. In the phone cases, sleep longer
    // than the time in bed likewise leaves awake at 0, and without an in-bed interval the awake
    // row is absent.
    const Case cases[] = {
        {"stages", watchNight(3600, 5400, 3600, 16200),
         {{"Awake", 13, "1:00"}, {"REM", 19, "1:30"}, {"Light", 55, "4:30"}, {"Deep", 13, "1:00"}}},
        {"no core", watchNight(60, 60, 11880, 0),
         {{"Awake", 1, "0:01"}, {"REM", 1, "0:01"}, {"Light", 0, "0:00"}, {"Deep", 99, "3:18"}}},
        {"asleep 432 of 480", phoneNight(480, 432), {{"Awake", 10, "0:48"}, {"Sleep", 90, "7:12"}}},
        {"no in-bed interval", phoneNight(0, 300), {{"Sleep", 100, "5:00"}}},
        {"asleep beyond bed", phoneNight(300, 304), {{"Awake", 0, "0:00"}, {"Sleep", 100, "5:04"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto stages = make<StagesView>();
        stages->configure(*c.night);
        const auto actual = rows(*stages);
        // This has to stop the test on a mismatch, because the loop below indexes both lists with
        // the same `i`.
        ASSERT_EQ(actual.size(), c.expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].title, c.expected[i].title);
            EXPECT_EQ(actual[i].percent, c.expected[i].percent);
            EXPECT_EQ(actual[i].duration, c.expected[i].duration);
        }
    }
}

TEST_F(ActivitySleepScreenTest, NoStageTimeGivesLightAHundredAndZeroGauges) {
    // The device type alone is enough to select the four watch rows, even though the group holds
    // no stages. With a total of zero the other shares are 0, so light, as the remainder, becomes
    // 100. The ratings must also come out as 0 and not divide by that zero total.
    HKSleepGroup watch{SampleDeviceType::AppleWatch, {}};
    HKSleepHeartRate night(std::nullopt, activityRange({watch}));
    const auto stages = make<StagesView>();
    stages->configure(night);
    const auto actual = rows(*stages);
    ASSERT_EQ(actual.size(), 4U);
    EXPECT_EQ(actual[2].title, "Light");
    EXPECT_EQ(actual[2].percent, 100);
    EXPECT_EQ(sleepRatings(night.sleepRange), (SleepRatings{0, 0}));
}

TEST_F(ActivitySleepScreenTest, EfficiencyAndRecoveryWithTheirCapsAndLevels) {
    struct Case {
        const char* name;
        std::shared_ptr<HKSleepHeartRate> night;
        SleepRatings expected;
    };
    // Each expected pair is efficiency, then recovery. The first night sleeps 27,000 of 28,800 s,
    // 93.75 % and so 94. Its 150 restorative minutes against 135 would be 111, but recovery is
    // held at 97. On the phone, 300 of 480 minutes is 62.5 %, rounded up to 63, and the fully
    // slept 600 minutes reach 100 for efficiency but 93 for recovery.
    const Case cases[] = {
        {"stages", watchNight(1800, 5400, 3600, 18000), {94, 97}},
        // Total sleep 7:30, restorative 1:00: 60 × 100 / 135.
        {"recovery 44", watchNight(0, 1800, 1800, 23400), {100, 44}},
        {"asleep 432 of 480", phoneNight(480, 432), {90, 90}},
        {"asleep 240", phoneNight(480, 240), {50, 50}},
        {"asleep 300", phoneNight(480, 300), {63, 63}},
        {"asleep 600", phoneNight(600, 600), {100, 93}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sleepRatings(c.night->sleepRange), c.expected);
    }
    // Both sides of each border: a level includes its upper end, so 30 is still "Low" and 60 still
    // "Medium".
    const std::pair<std::int64_t, const char*> levels[] = {
        {30, "Low"}, {31, "Medium"}, {60, "Medium"}, {61, "Good"}};
    for (const auto& [percent, text] : levels) EXPECT_EQ(sleepLevel(percent).text, text) << percent;

    const auto card = make<EfficiencyRecoveryView>();
    card->configure(*watchNight(1800, 5400, 3600, 18000));
    EXPECT_EQ(card->efficiencyContentView->valueLabel->text(), "94%");
    EXPECT_EQ(card->efficiencyContentView->stateLabel->text(), "Good");
    EXPECT_EQ(card->efficiencyContentView->titleLabel->text(), "EFFICIENCY");
    const auto item = make<EfficiencyRecoveryView::ItemView>();
    // The item is configured by hand to reach the ends of the scale. At 2 the label shows the
    // value as given, while the ring is drawn with a slightly smaller arc of 1.5, and the two
    // parts still add up to 100. At 100 the label stops at 97 %.
    item->configure("Recovery", nullptr, 2, *UIColor::make("#F25568"), "Low");
    EXPECT_EQ(item->valueLabel->text(), "2%");
    const auto gauge =
        std::dynamic_pointer_cast<Circular>(item->progressContentView->subviews().back());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->percentages, (std::vector<CGFloat>{1.5, 98.5}));
    item->configure("Recovery", nullptr, 100, *UIColor::make("#37B155"), "Good");
    EXPECT_EQ(item->valueLabel->text(), "97%");
}

TEST_F(ActivitySleepScreenTest, HeaderFadesInPastRestAndOutAtRest) {
    const auto view = open(watchNight(1800, 5400, 3600, 18000));
    // The resting offset is negative because of the inset for the bars. It is read from the view,
    // not written as a number, so the offsets below are relative to it.
    const auto rest = view->scrollView->contentOffset().y;
    EXPECT_LT(rest, 0) << "the page rests under the bars";
    view->scrollView->setContentOffset({0, rest + 40});
    // The flag flips as soon as the offset changes, before the clock moves. The opacity follows
    // over time.
    EXPECT_TRUE(view->scrollHeaderShow());
    advance(0.1);
    // The presentation layer holds the value currently on screen, whereas `alpha` is the view's
    // own value. The wide limits prove that a fade is under way without fixing its curve.
    const auto midway = view->scrollHeaderView->layer()->presentation()->opacity();
    EXPECT_GT(midway, 0.05);
    EXPECT_LT(midway, 0.95);
    // The fade in is over by 0.25 s in all (0.1 + 0.15), and the fade out below by 0.15 s.
    advance(0.15);
    EXPECT_EQ(view->scrollHeaderView->alpha(), 1);
    view->scrollView->setContentOffset({0, rest});
    EXPECT_FALSE(view->scrollHeaderShow());
    advance(0.15);
    EXPECT_EQ(view->scrollHeaderView->alpha(), 0);
}

TEST_F(ActivitySleepScreenTest, AReversalMidFadeGoesOnFromTheCurrentAlpha) {
    const auto view = open(watchNight(1800, 5400, 3600, 18000));
    const auto rest = view->scrollView->contentOffset().y;
    view->scrollView->setContentOffset({0, rest + 40});
    advance(0.1);
    const auto reached = view->scrollHeaderView->layer()->presentation()->opacity();
    view->scrollView->setContentOffset({0, rest});
    // The clock has not moved since the reversal, so the value must still be close to the one just
    // read. A fade out that started from full opacity would show up here as a jump.
    EXPECT_NEAR(view->scrollHeaderView->layer()->presentation()->opacity(), reached, 0.05)
        << "the fade out starts where the fade in stopped";
    advance(0.05);
    EXPECT_LT(view->scrollHeaderView->layer()->presentation()->opacity(), reached);
    advance(0.1);
    EXPECT_EQ(view->scrollHeaderView->alpha(), 0);
}

TEST_F(ActivitySleepScreenTest, PullingDownLiftsTheGradientTopAndKeepsItsBottom) {
    const auto view = open(watchNight(1800, 5400, 3600, 18000));
    const auto& gradient = view->mainView()->gradientView;
    // The gradient's frame means something once the summary has been configured, so the test stops
    // here if it has not.
    ASSERT_TRUE(view->mainView()->isConfigurated());
    const auto before = gradient->convert(gradient->bounds(), window.get());
    // A smaller offset than the resting one is a pull down. Both frames are converted to window
    // coordinates, since in the gradient's own coordinates the movement of the content would not
    // be visible.
    view->scrollView->setContentOffset({0, view->scrollView->contentOffset().y - 60});
    const auto after = gradient->convert(gradient->bounds(), window.get());
    // The content moved down 60 pt with the pull; the gradient's top stays where it was drawn
    // before, 60 pt above the moved block, and its bottom moves with the block.
    EXPECT_NEAR(after.maxY() - before.maxY(), 60, 0.5);
    EXPECT_NEAR(after.minY(), before.minY(), 0.5);
}

TEST_F(ActivitySleepScreenTest, PagesRenderOnTwoPhones) {
    struct Case {
        UIDeviceProfile profile;
        const char* name;
    };
    for (const auto& device : {Case{UIDeviceProfile::iPhone13Pro(), "iPhone13Pro"},
                               Case{UIDeviceProfile::iPhoneSE2(), "iPhoneSE2"}}) {
        // `SetUp` has already launched one phone, so it is shut down before the next profile is
        // launched. `stop` also clears the previous device's window, base and container.
        stop();
        launch(device.profile);
        for (const auto& [mode, night] :
             {std::pair{"stages", watchNight(1800, 5400, 3600, 18000,
                                             heartRates({52, 58, 61, 75, 49}))},
              std::pair{"asleep", phoneNight(480, 432)}}) {
            SCOPED_TRACE(std::string(device.name) + " " + mode);
            const auto view = open(night);
            UIViewRendering::writePNG(*window, TestPaths::picture(std::string("ActivitySleep-") +
                                                                  device.name + "-" + mode + ".png"),
                                      2);
            // The gradient under the bar, the grey page beside a card, a card's white.
            EXPECT_TRUE(pixelIs(*UIViewRendering::image(*window, 1), {5, 5},
                                *UIColor::make("#0A0C34")));
            const auto stages = view->stagesView->contentView;
            // On a short phone the full chart pushes the stages card below the fold: the page is
            // scrolled until the card's first rows show.
            const auto slot = stages->convert(stages->bounds(), window.get());
            // At least 150 pt of the card must be inside the window. For example, a slot top at
            // 600 in a window 667 pt high gives 600 + 150 - 667 = 83, and the page is scrolled by
            // 83. A zero or negative result means the rows already show.
            if (const double below = slot.minY() + 150 - window->bounds().height(); below > 0) {
                const auto& scroll = view->scrollView;
                scroll->setContentOffset({0, scroll->contentOffset().y + below});
                advance(1);
                window->layoutAndDisplayIfNeeded();
            }
            // The image and the frames are taken after the possible scroll. `slot` may be out of
            // date by now, so the card is converted again.
            const auto image = UIViewRendering::image(*window, 1);
            const auto card = stages->convert(stages->bounds(), window.get());
            // The card starts 65 pt above its slot, over the summary's last 49 pt and the gap.
            const auto summary =
                view->mainView()->convert(view->mainView()->bounds(), window.get());
            EXPECT_NEAR(card.minY(), summary.maxY() + 16 - 65, 0.5);
            EXPECT_TRUE(pixelIs(*image, {card.minX() + 8, card.minY() + 30}, UIColor::whiteColor()));
            // Both points lie at x = 6, beside the card. The card overlaps the summary by 49 pt,
            // so 30 pt below its top the summary's gradient still shows, and at 80 pt the page's
            // grey does.
            EXPECT_TRUE(pixelIs(*image, {6, card.minY() + 30}, *UIColor::make("#4A1681")));
            EXPECT_TRUE(pixelIs(*image, {6, card.minY() + 80}, *UIColor::make("#ECF1F4")));
            // The first row's bar in the awake colour.
            const auto row =
                std::dynamic_pointer_cast<StagesView::ItemView>(stages->subviews().back()->subviews().front());
            const auto bar = row->progressCurrentView->convert(row->progressCurrentView->bounds(), window.get());
            // The sampled pixel is 1 pt inside the bar's left edge, so a narrower bar would make
            // the colour check meaningless.
            ASSERT_GT(bar.width(), 2);
            EXPECT_TRUE(pixelIs(*image, {bar.minX() + 1, bar.midY()}, *UIColor::make("#FF8F5E")));
            // The page scrolled to its end, for the cards below the fold.
            const auto& scroll = view->scrollView;
            // This is the largest resting offset: with content 1,500 pt high, a bottom inset of 34
            // and a view of 844, it is 690.
            scroll->setContentOffset(
                {0, scroll->contentSize().height + scroll->adjustedContentInset().bottom -
                        scroll->bounds().height()});
            advance(1);
            window->layoutAndDisplayIfNeeded();
            // The efficiency gauge's arc starts at the left end of its half ring in the level's
            // colour ("Good" in both nights).
            const auto& area = view->efficiencyRecoveryView->efficiencyContentView->progressContentView;
            // The two nights have efficiencies of 94 and 90, both above 60, so one colour fits
            // both.
            const auto ring = area->convert(area->bounds(), window.get());
            const auto end = UIViewRendering::image(*window, 1);
            EXPECT_TRUE(pixelIs(*end, {ring.minX() + 4, ring.maxY() - 2}, *UIColor::make("#37B155")));
            UIViewRendering::writePNG(*window, TestPaths::picture(std::string("ActivitySleep-") +
                                                                  device.name + "-" + mode + "-end.png"),
                                      2);
            flow->viewController->closeNavButton->button->sendActions(UIControlEvents::touchUpInside);
            // The dismissal has to finish before the next night is opened, because that screen is
            // presented over the same `base`.
            advance(1);
            flow.reset();
        }
    }
}

} // namespace

namespace {

class ActivitySleepResourcesTest : public ToolkitViewTest {};

// The screen refers to its images and texts by name, so a missing or renamed resource would go
// unnoticed when building. The names here must be kept in step with those the screen uses.
TEST_F(ActivitySleepResourcesTest, EveryNamedImageAndTextLoads) {
    const char* const images[] = {"NavigationItem/ico_close",      "ActivitySleep/ico_moon",
                                  "ActivitySleep/ico_restorative-sleep", "ActivitySleep/ico_stages",
                                  "ActivitySleep/ico_heart-rate",  "ActivitySleep/ico_efficiency",
                                  "ActivitySleep/ico_recovery",    "ActivitySleep/ico_sleep-start",
                                  "ActivitySleep/ico_sleep-end"};
    expectImagesLoad(images);
    const char* const keys[] = {"bpm_unit"};
    expectKeysHaveTexts(keys);
}

} // namespace

namespace {

TEST(ActivityKindIcons, TintsReadTheSameWithOrWithoutTheHash) {
    // The two kinds differ in opacity as well as in colour: 0.2 for `true` and 0.1 for `false`.
    EXPECT_EQ(activityTintColor(true), *UIColor::make("#70DD2C", 0.2));
    EXPECT_EQ(activityTintColor(false), *UIColor::make("#AF4AFF", 0.1));
    EXPECT_EQ(UIColor::make("70DD2C"), UIColor::make("#70DD2C"));
}

} // namespace

namespace {

class HealthInsightsTitleTest : public ToolkitViewTest {};

TEST_F(HealthInsightsTitleTest, TitleTakesTheTextColourAndStyleKeepingTheAlignment) {
    UILabel label;
    // The alignment is set before the styling on purpose: the styling replaces the label's text
    // with an attributed one, and the centring must survive that.
    label.setTextAlignment(NSTextAlignment::center);
    DashboardView::styleHealthInsightsTitle(label);
    EXPECT_EQ(label.text(), "Health insights");
    EXPECT_EQ(label.textColor(), UIColor::named("primary_medium_black"));
    EXPECT_EQ(label.textAlignment(), NSTextAlignment::center);
    ASSERT_TRUE(label.attributedText());
}

} // namespace

} // namespace activity_sleep_screen_test
