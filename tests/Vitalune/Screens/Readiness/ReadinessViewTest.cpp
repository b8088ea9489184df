// The readiness screen's view and its parts: the contributor rows, the timeline chart's layers,
// the tips, the configured texts by level and time of day, the clip by the clock and the
// background's parallax.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"
#include "../ScreenResourcesTestSupport.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/UserDefaults.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "Support/ResourcesWithout.hpp"
#include "Support/TestPaths.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ChildViews/ReadinessTipView/ReadinessTipView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Foundation::Date;
using Kind = ReadinessPropertyLevelView::Kind;
using DashboardView::PanelText::localized;

// 2026-12-DD hh:mm UTC.
Date at(int day, int hour, int minute, int second = 0) {
    // The constant is 2026-12-01 00:00 UTC and days count from 1, hence `day - 1`. For example,
    // at(15, 9, 10) adds 14 days, 9 hours and 10 minutes: 1796083200 + 1209600 + 32400 + 600 =
    // 1797325800.
    return Date::fromTimeIntervalSince1970(1796083200.0 + 86400.0 * (day - 1) + 3600.0 * hour +
                                           60.0 * minute + second);
}

// Sets the "now" that the views read from the process clock. Call it before making or redrawing
// the view whose state depends on the time, since a view already drawn is not refreshed by this
// call.
void setClockNow(Date date) {
    // The clock takes seconds since the reference date, not since 1970 as in `at`, so the value
    // has to come from this member.
    Foundation::Process::current().clock().setReferenceTime(date.timeIntervalSinceReferenceDate);
}

// Builds a measurement with just the values these tests vary. Its own date stays at the 15th,
// 09:00; the time shown on the page comes from the readiness entries passed beside it, which is
// why tests can use other hours there.
HealthVariability readinessMeasurement(double meanBpm, double hrvScore, double stress) {
    HealthVariability item;
    item.id = "m";
    item.date = at(15, 9, 0);
    item.bpm.mean = meanBpm;
    item.statistical.hrvScore.elite = hrvScore;
    item.bio.stress = stress;
    item.spectral.frequency.absolute.total = 1000;
    return item;
}

std::string text(const UILabel& label) { return label.text(); }

class ReadinessViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // The dates from `at` are in UTC, so the hours on labels, in slots and in the choice of
        // texts match the hours written in the tests only while the current zone is UTC too.
        Foundation::TimeZone::setCurrent(Foundation::TimeZone::utc());
    }
};

// Checks the pure mapping from a value to a segment, a text key and a marker position, mainly at
// the bounds where one of them changes. Keys and segments don't change together: stress 39.9 and
// 40 have different keys but share the segment from 0 to 60, and stress 80 and 90 share the one
// from 80 to 100.
TEST_F(ReadinessViewTest, ContributorRowsLightASegmentAndPlaceTheMarker) {
    struct Case {
        Kind kind;
        double value;
        int segment;
        const char* key;
        // Place inside the segment, from 0 to 1. Energy grows with the value: 49.9 lies in 30-100,
        // so (49.9 - 30) / 70. Stress runs the other way: 75 lies in 60-80, so 1 - (75 - 60) / 20
        // = 0.25.
        double fraction;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {Kind::energy, 0, 0, "energy_not_enough", 0},     {Kind::energy, 20, 1, "energy_reduced", 0},
        {Kind::energy, 30, 2, "energy_good", 0},          {Kind::energy, 49.9, 2, "energy_good", 19.9 / 70},
        {Kind::energy, 50, 2, "bpm_state_excellent", 20.0 / 70},
        {Kind::energy, 100, 2, "bpm_state_excellent", 1}, {Kind::stress, 0, 2, "hrv_low", 1},
        {Kind::stress, 39.9, 2, "hrv_low", 1 - 39.9 / 60}, {Kind::stress, 40, 2, "stress_normal", 1 - 40.0 / 60},
        {Kind::stress, 60, 1, "stress_medium", 1},        {Kind::stress, 75, 1, "stress_elevated", 0.25},
        {Kind::stress, 80, 0, "stress_high", 1},          {Kind::stress, 89.99, 0, "stress_high", 1 - 9.99 / 20},
        {Kind::stress, 90, 0, "bpm_state_high", 0.5},     {Kind::stress, 100, 0, "bpm_state_high", 0},
        // Outside 0-100 the keys stay, the marker stays inside its segment.
        {Kind::stress, 120, 0, "bpm_state_high", 0},      {Kind::stress, nan, 0, "bpm_state_high", 0},
        {Kind::energy, nan, 2, "bpm_state_excellent", 0}, {Kind::energy, -5, 0, "energy_not_enough", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind == Kind::energy ? "energy " : "stress ") + std::to_string(c.value));
        const auto level = ReadinessPropertyLevelView::level(c.kind, c.value);
        EXPECT_EQ(level.segment, c.segment);
        // Compares the characters; the two pointers need not be equal.
        EXPECT_STREQ(level.key, c.key);
        EXPECT_NEAR(level.fraction, c.fraction, 1e-9);
    }
}

TEST_F(ReadinessViewTest, ContributorRowKeepsThreeSegmentsAndPointsInsideTheLitOne) {
    const auto row = place(make<ReadinessPropertyLevelView>(), {0, 0, 311, 60});
    // Configured twice on purpose: the second call must reuse the three segments rather than
    // append three more.
    row->configure(Kind::stress, 70);
    row->configure(Kind::stress, 70);
    show();
    const auto segments = row->levelsStackView->arrangedSubviews();
    ASSERT_EQ(segments.size(), 3U);
    EXPECT_EQ(text(*row->propertyLevelLabel), localized("stress_medium"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The visible bar is the first subview of the arranged one, so its height and alpha can
        // change while the stack keeps its arrangement.
        const auto& inner = segments[static_cast<std::size_t>(i)]->subviews().front();
        EXPECT_DOUBLE_EQ(inner->alpha(), i == 1 ? 1.0 : 0.2);
        EXPECT_DOUBLE_EQ(inner->frame().size.height, i == 1 ? 8.0 : 6.0);
    }
    // Stress 70 lies halfway along the orange segment.
    const auto orange = segments[1]->frame();
    const auto marker = row->markerImageView->frame();
    EXPECT_NEAR(marker.origin.x, orange.origin.x + 6, 1e-6);
    // The marker's frame takes its width from the fraction: stress 70 gives 1 - (70 - 60) / 20 =
    // 0.5 of the segment.
    EXPECT_NEAR(marker.size.width, orange.size.width * 0.5, 1e-6);
}

// Draws the chart alone at a width that makes its 48 half-hour slots whole numbers of points, then
// reads the resulting layers. Tests set the clock first, then call `redraw`, then inspect
// `layers`.
class TimelineTest : public ReadinessViewTest {
protected:
    std::shared_ptr<ReadinessTimelineProgressView> chart;
    const CGFloat width = 336; // a slot is 7 points

    void SetUp() override {
        ReadinessViewTest::SetUp();
        chart = place(make<ReadinessTimelineProgressView>(), {0, 0, width, 239});
    }
    // Marks the chart for drawing by hand after replacing the data, then lets `show` perform it.
    // Repeated calls must replace the layers, which the tests that redraw in a loop rely on for
    // their counts.
    void redraw(std::vector<ReadinessEntry> data) {
        chart->timelineData = std::move(data);
        chart->setNeedsDisplay();
        show();
    }
    // Ordered from back to front, so the bars come first and the marker is last.
    [[nodiscard]] std::vector<std::shared_ptr<CALayer>> layers() const {
        return chart->markupView->layer()->sublayers();
    }
    [[nodiscard]] CGFloat plotHeight() const { return chart->markupView->frame().size.height; }
};

// Without readings even the marker is left out, although the clock stands in the middle of the
// day. The four labels are six hours apart and don't depend on the data.
TEST_F(TimelineTest, EmptyDayHasTimeLabelsAndNoLayers) {
    setClockNow(at(15, 14, 5));
    redraw({});
    EXPECT_TRUE(layers().empty());
    const auto labels = chart->xAxisLabelsStack->arrangedSubviews();
    ASSERT_EQ(labels.size(), 4U);
    const char* expected[] = {"12:00 AM", "6:00 AM", "12:00 PM", "6:00 PM"};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(text(*std::static_pointer_cast<UILabel>(labels[i])), expected[i]);
}

// Traces one bar on the current day. 09:10 falls in the slot that starts at 09:00, number 18. The
// marker stands at the end of the slot holding 14:05, number 29. The bar therefore starts at 18 *
// 7 = 126 and is 11 * 7 = 77 points wide.
TEST_F(TimelineTest, TodaysReadingRunsFromItsSlotToTheMarker) {
    setClockNow(at(15, 14, 5));
    redraw({{at(15, 9, 10), 72}});
    const auto all = layers();
    ASSERT_EQ(all.size(), 2U) << "one bar and the marker";
    const auto h = plotHeight();
    const CGFloat w = width / 48;
    // Two points wide with its right edge on the slot boundary, x = 29 * 7 - 2 = 201, and reaching
    // one point beyond the plot at the top and the bottom.
    EXPECT_EQ(all.back()->frame(), (CGRect{29 * w - 2, -1, 2, h + 2})) << "the marker is on top";
    const auto bar = std::dynamic_pointer_cast<CAGradientLayer>(all.front());
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->frame().origin.x, 18 * w, 1e-9);
    EXPECT_NEAR(bar->frame().size.width, 11 * w, 1e-9);
    // Readiness is a percentage of the plot's height, so 72 gives 0.72 of it. The bar is also
    // raised by one point, which explains the -1 in its origin.
    EXPECT_NEAR(bar->frame().size.height, 0.72 * h, 1e-9);
    EXPECT_NEAR(bar->frame().origin.y, h - 0.72 * h - 1, 1e-9);
    const auto green = DashboardView::PanelText::namedColor("secondary_green");
    EXPECT_EQ(bar->colors().front(), green.withAlphaComponent(0.25).cgColor());
    ASSERT_EQ(bar->sublayers().size(), 1U) << "the cap";
}

TEST_F(TimelineTest, PastDayEndsAtItsLastReadingAndEarlierReadingsAreGrey) {
    // Two days after the newest reading, so the chart shows a day already over and the marker must
    // follow that reading instead of the clock.
    setClockNow(at(17, 10, 0));
    struct Case {
        const char* name;
        Date newest;
        CGFloat markerSlot;
        CGFloat newestWidthSlots;
    };
    // The marker goes to the end of the reading's slot. 21:47 is 43.57 slots into the day, so it
    // goes to 44 and the bar is one slot wide. 21:30:00 is exactly 43, so marker and bar start
    // meet and the width is 0.
    const Case cases[] = {{"21:47", at(15, 21, 47), 44, 1}, {"21:30:00", at(15, 21, 30), 43, 0}};
    const CGFloat w = width / 48;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Readings are passed newest first. The last one belongs to the evening before and
        // supplies the level at which the shown day begins.
        redraw({{c.newest, 59.5}, {at(15, 8, 0), 40}, {at(14, 22, 0), 30}});
        const auto all = layers();
        ASSERT_EQ(all.size(), 4U);
        EXPECT_NEAR(all.back()->frame().origin.x, c.markerSlot * w - 2, 1e-9);
        // Inserted beneath: the oldest bar is first.
        const auto previousEvening = std::static_pointer_cast<CAGradientLayer>(all[0]);
        const auto morning = std::static_pointer_cast<CAGradientLayer>(all[1]);
        const auto newest = std::static_pointer_cast<CAGradientLayer>(all[2]);
        EXPECT_NEAR(newest->frame().size.width, c.newestWidthSlots * w, 1e-9);
        EXPECT_EQ(newest->colors().front(),
                  DashboardView::PanelText::namedColor("secondary_green").withAlphaComponent(0.25).cgColor())
            << "59.5 rounds to the green band";
        // The height uses the exact 59.5, whereas the colour is chosen from the rounded 60.
        EXPECT_NEAR(newest->frame().size.height, 0.595 * plotHeight(), 1e-9);
        // A reading from the day before is held at the left edge and runs until the next one:
        // 08:00 is slot 16, so its bar covers 0 to 112 points.
        EXPECT_EQ(previousEvening->frame().origin.x, 0);
        EXPECT_NEAR(previousEvening->frame().size.width, morning->frame().origin.x, 1e-9);
        EXPECT_EQ(previousEvening->colors().front(),
                  DashboardView::PanelText::namedColor("primary_gray").withAlphaComponent(0.25).cgColor());
    }
}

TEST_F(ReadinessViewTest, TipReportsItselfAndFadesAway) {
    const auto tip = place(make<ReadinessTipView>(), window->bounds());
    // Drops lines logged while the view was made, so the event found below must come from `show`.
    Foundation::Console::shared().clear();
    tip->show(ReadinessTipType::accuracy);
    advance(0.5);
    EXPECT_DOUBLE_EQ(tip->alpha(), 1);
    EXPECT_EQ(text(*tip->titleLabel), localized("readiness_personalization_tip_title"));
    EXPECT_EQ(text(*tip->descriptionLabel), localized("readiness_personalization_tip_description"));
    EXPECT_TRUE(Foundation::Console::shared().contains("readiness_help_tapped"));
    EXPECT_TRUE(Foundation::Console::shared().contains("\"accuracy\""));
    tip->continueButton->sendActions(UIControl::Event::touchUpInside);
    // A second tap while the tip is already fading must do no harm; the tip still ends at alpha 0.
    tip->continueButton->sendActions(UIControl::Event::touchUpInside);
    advance(0.5);
    EXPECT_DOUBLE_EQ(tip->alpha(), 0);
    // A raw value that names no tip gives an empty result instead of some default type.
    EXPECT_FALSE(readinessTipTypeFromRawValue("Main"));
}

// Opens the whole page at a chosen time. Tests then configure it, let it lay out where frames or
// layers matter, and read its parts.
class ReadinessPageTest : public ReadinessViewTest {
protected:
    std::shared_ptr<ReadinessView> page;

    void open(Date now) {
        // The clock comes first: the page picks its clip for the time of day as it is made, so a
        // later change would not affect that first choice.
        setClockNow(now);
        page = place(make<ReadinessView>(window->bounds()), window->bounds());
    }
};

// Clips and texts divide the day differently. At 19:30 the clip is the evening one, but the texts
// know only morning, day and night, and a reading from 19:00 takes the night ones.
TEST_F(ReadinessPageTest, EveningReadingTakesTheNightTextsOverTheEveningClip) {
    open(at(15, 19, 30));
    EXPECT_EQ(page->currentVideoType, ReadinessVideoType::evening);
    // The first entry is the latest reading and supplies the gauge, the title and the time line.
    // Its 79.5 rounds to 80 and counts as excellent; 61.5 is shown as 62 and 42.49 as 42.
    page->configure(readinessMeasurement(61.5, 42.49, 70), {{at(15, 19, 0), 79.5}, {at(15, 8, 0), 50}},
                    std::nullopt);
    EXPECT_EQ(text(*page->descriptionView->titleLabel), localized("readiness_excellent_night_title"));
    EXPECT_EQ(text(*page->descriptionView->descriptionLabel),
              localized("readiness_excellent_night_description"));
    EXPECT_EQ(text(*page->pulseView->descriptionLabel), "62");
    EXPECT_EQ(text(*page->hrvView->descriptionLabel), "42");
    EXPECT_EQ(text(*page->stressView->propertyLevelLabel), localized("stress_medium"));
    EXPECT_EQ(text(*page->energyView->propertyLevelLabel), localized("energy_not_enough"))
        << "the default energy closure gives 0";
    EXPECT_EQ(text(*page->latestReadingLabel),
              localized("readiness_latest_reading") + " " + localized("common_words_today") +
                  " at 7:00 PM");
    EXPECT_EQ(text(*page->circleProgressView->readinessValueLabel), "80");
}

// The period in the key comes from the hour of the reading, not from the clock, which stays at
// noon on the 16th throughout. The level comes from the rounded value: 19.4 becomes 19 and is very
// low, 19.5 becomes 20 and is low.
TEST_F(ReadinessPageTest, KeysByLevelAndTimeAndTheDateOfAnEarlierDay) {
    open(at(16, 12, 0));
    struct Case {
        Date reading;
        double readiness;
        const char* key;
    };
    const Case cases[] = {{at(15, 8, 0), 60, "readiness_good_morning"},
                          {at(15, 13, 0), 19.4, "readiness_very_low_day"},
                          {at(15, 23, 0), 45, "readiness_average_night"},
                          {at(15, 4, 0), 19.5, "readiness_low_night"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        page->configure(readinessMeasurement(60, 40, 30), {{c.reading, c.readiness}}, std::nullopt);
        EXPECT_EQ(text(*page->descriptionView->titleLabel), localized(std::string(c.key) + "_title"));
    }
    // Still shows the last case, the reading from 04:00. It was taken the day before the clock's
    // date, so the line gives the date where a reading of the same day would say "today".
    const auto line = text(*page->latestReadingLabel);
    EXPECT_NE(line.find("Dec 15 at 4:00 AM"), std::string::npos) << line;
}

TEST_F(ReadinessPageTest, MissingDataLeavesThePageAsItWas) {
    open(at(15, 9, 0));
    // Taken before the calls, so the comparison below is with the page as it was first built.
    const auto title = text(*page->descriptionView->titleLabel);
    // The measurement and the readings are both required: the first call lacks one, the second the
    // other, and neither may fill in a part of the page.
    page->configure(std::nullopt, {{at(15, 8, 0), 70}}, std::nullopt);
    page->configure(readinessMeasurement(60, 40, 30), {}, std::nullopt);
    EXPECT_EQ(text(*page->descriptionView->titleLabel), title);
    // The text the page starts with. Had the second call been applied in part, its mean of 60
    // would stand here.
    EXPECT_EQ(text(*page->pulseView->descriptionLabel), "90");
    EXPECT_EQ(title, localized("readiness_empty_title"));
}

TEST_F(ReadinessPageTest, SecondConfigureRedrawsTheTimeline) {
    open(at(15, 14, 5));
    page->configure(readinessMeasurement(60, 40, 30), {{at(15, 9, 10), 72}}, std::nullopt);
    show();
    // One bar and the marker.
    ASSERT_EQ(page->timelineChartView->markupView->layer()->sublayers().size(), 2U);
    setClockNow(at(15, 16, 0));
    page->configure(readinessMeasurement(60, 40, 30), {{at(15, 15, 40), 50}, {at(15, 9, 10), 72}}, std::nullopt);
    show();
    // Two bars and one marker. Layers kept from the first drawing would make it five.
    EXPECT_EQ(page->timelineChartView->markupView->layer()->sublayers().size(), 3U)
        << "a refresh draws the new reading";
}

// The background moves by half the distance scrolled from the resting offset of -inset. With an
// inset of 47, an offset of 100 gives (100 + 47) / 2 - 47 = 26.5. Above the resting point, as at
// -80, the background follows the offset fully; at -47 both rules give -47.
TEST_F(ReadinessPageTest, BackgroundFollowsTheScrollAtHalfSpeed) {
    struct Case {
        CGFloat offset;
        CGFloat expected;
    };
    for (const auto& c : {Case{-47, -47}, Case{100, 26.5}, Case{-80, -80}, Case{0, -23.5}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_DOUBLE_EQ(ReadinessView::parallaxOffset(c.offset, 47), c.expected);
    }
    open(at(15, 9, 0));
    page->scrollView->setContentOffset({0, 100});
    show();
    const auto inset = page->safeAreaInsets().top;
    // The same formula with the page's real inset, to show that scrolling actually applies it to
    // the view's frame.
    EXPECT_NEAR(page->backgroundVideoView->frame().origin.y, (inset + 100) * 0.5 - inset, 1e-6);
}

// The end of a clip is the moment the page looks at the clock again. At 11:00 the period is
// unchanged and the same item must stay; at 12:00 morning has become day and a new item is needed.
TEST_F(ReadinessPageTest, LoopEndKeepsTheClipUntilTheTimeOfDayChanges) {
    open(at(15, 11, 0));
    const auto first = page->backgroundVideoLayer->player()->currentItem();
    ASSERT_TRUE(first);
    Foundation::NotificationCenter::defaultCenter()->post(AVPlayerItemDidPlayToEndTimeNotification);
    // Lets work queued by the notification finish before the player is read.
    run();
    EXPECT_EQ(page->backgroundVideoLayer->player()->currentItem(), first);
    setClockNow(at(15, 12, 0));
    Foundation::NotificationCenter::defaultCenter()->post(AVPlayerItemDidPlayToEndTimeNotification);
    run();
    EXPECT_NE(page->backgroundVideoLayer->player()->currentItem(), first);
    EXPECT_EQ(page->currentVideoType, ReadinessVideoType::day);
}

// Without its clips the page shows no video, logs the first miss once, and fills in and lays
// out as it does with them, through a loop end and a change of the time of day.
TEST_F(ReadinessPageTest, WithoutItsClipsThePageLogsTheMissOnceAndStillFillsIn) {
    // Must come before `open`, because the page looks for its first clip while it is being made.
    TestPaths::useResourcesWithout({"readiness_morning.mp4", "readiness_day.mp4",
                                    "readiness_evening.mp4", "readiness_night.mp4",
                                    "readiness_empty.mp4"});
    open(at(15, 11, 0));
    const auto& player = page->backgroundVideoLayer->player();
    EXPECT_FALSE(player->currentItem());
    // The type follows the clock even though there is no item to play, so a missing clip doesn't
    // stop the page from tracking the time of day.
    EXPECT_EQ(page->currentVideoType, ReadinessVideoType::morning);
    setClockNow(at(15, 12, 0));
    Foundation::NotificationCenter::defaultCenter()->post(AVPlayerItemDidPlayToEndTimeNotification);
    run();
    EXPECT_FALSE(player->currentItem());
    EXPECT_EQ(page->currentVideoType, ReadinessVideoType::day);
    std::vector<std::string> misses;
    for (const auto& line : Foundation::Console::shared().lines())
        if (line.find("is missing") != std::string::npos) misses.push_back(line);
    // The day clip was missing as well, at the loop end, but only the first miss, the morning one,
    // may be logged.
    ASSERT_EQ(misses.size(), 1U);
    EXPECT_NE(misses[0].find("readiness_morning.mp4"), std::string::npos) << misses[0];

    page->configure(readinessMeasurement(60, 40, 30), {{at(15, 11, 30), 72}}, std::nullopt);
    show();
    // The reading is from 11:30, so the morning text is right although the clock already says
    // noon.
    EXPECT_EQ(text(*page->descriptionView->titleLabel), localized("readiness_good_morning_title"));
    EXPECT_EQ(text(*page->pulseView->descriptionLabel), "60");
    EXPECT_EQ(page->backgroundVideoView->frame().size.width, window->bounds().width());
    EXPECT_GT(page->scrollView->contentSize().height, window->bounds().height());
}

// The page's picture (clips left out, so the page colour is flat): a reading of 72 lights the
// gauge's arc past its top (its middle, 50) in white and leaves the end of the track dark; an
// accuracy of 55 lights three of five dots; the newest bar of the timeline has its cap in its
// level's green, and the marker at 14:05 stands in grey.
TEST_F(ReadinessPageTest, ThePictureShowsTheLitArcDotsNewestBarAndMarker) {
    // Only the clip for 14:05 has to go, since that is the one the page would show.
    TestPaths::useResourcesWithout({"readiness_day.mp4"});
    AccuracyInfo info;
    info.accuracy = 55;
    // Stored before the page opens, because the accuracy reaches the page through the user
    // defaults; none is passed to `configure` below.
    ASSERT_TRUE(storeAccuracyInfo(*Foundation::UserDefaults::standard(), info));
    open(at(15, 14, 5));
    page->configure(readinessMeasurement(60, 40, 30), {{at(15, 9, 10), 72}}, std::nullopt);
    // Gives animations time to finish, since the picture is compared at single points and a
    // half-drawn arc would fail.
    advance(2);
    show();
    const auto picture = UIViewRendering::image(*page, 2);
    UIViewRendering::writePNG(*page, TestPaths::picture("ReadinessPage.png"), 2);
    const auto named = [](const char* name) { return DashboardView::PanelText::namedColor(name); };
    // The colour expected where `top` is drawn translucent over the flat page: page + (top - page)
    // * alpha per channel. For example, the page's blue 48 under a full 255 at 0.1 gives about 69
    // of 255. Inside the lambda, `page` is the background colour and hides the fixture's member.
    const auto over = [](const UIColor& top, double alpha) {
        const auto page = UIColor::make("#031B30").value();
        return UIColor(page.red() + (top.red() - page.red()) * alpha,
                       page.green() + (top.green() - page.green()) * alpha,
                       page.blue() + (top.blue() - page.blue()) * alpha, 1);
    };
    // Pixel checks use the page's coordinates, so points written in a part's own coordinates are
    // converted first.
    const auto inPage = [&](UIView& part, CGPoint point) {
        return part.convert(point, page.get());
    };

    // The gauge: 224 across, a 12-point line on a 106-point radius.
    auto& gauge = *page->circleProgressView->circularProgressView;
    // The centre is at 112 and the radius is 106, so the top of the arc's line has its middle at y
    // = 112 - 106 = 6.
    EXPECT_TRUE(pixelIs(*picture, inPage(gauge, {112, 6}), named("secondary_white"))) << "its top";
    // With y pointing down, a positive angle lies below the horizontal on the right. At 20 degrees
    // the point is about (211.6, 148.3), a part of the track that 72 % doesn't reach.
    const double end = 20 * std::numbers::pi / 180;
    EXPECT_TRUE(pixelIs(*picture,
                        inPage(gauge, {112 + 106 * std::cos(end), 112 + 106 * std::sin(end)}),
                        over(named("secondary_white"), 0.1)))
        << "the track near its right end";

    const auto dots = page->accuracyView->dotsStackView->arrangedSubviews();
    ASSERT_EQ(dots.size(), 5U);
    // The dots that aren't lit keep the same grey at a quarter of its strength, so they are
    // compared with the blended colour.
    for (std::size_t i = 0; i < dots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pixelIs(*picture, inPage(*dots[i], {3.5, 3.5}),
                            i < 3 ? named("primary_gray") : over(named("primary_gray"), 0.25)));
    }

    // The timeline lies below the first screenful: the page scrolled to it.
    auto& plot = *page->timelineChartView->markupView;
    // Converting to the scroll view gives a position in its content, so subtracting 200 puts the
    // top of the plot 200 points below the top of the visible area.
    page->scrollView->setContentOffset(
        {0, plot.convert(CGPoint{0, 0}, page->scrollView.get()).y - 200});
    show();
    const auto chartPicture = UIViewRendering::image(*page, 2);
    UIViewRendering::writePNG(*page, TestPaths::picture("ReadinessPageTimeline.png"), 2);
    // Converts at the time of the call, after the scroll, so the points match the second picture
    // and not the first.
    const auto inChart = [&](CGPoint point) { return plot.convert(point, page.get()); };
    const CGFloat slot = plot.bounds().width() / 48;
    const CGFloat height = plot.bounds().height();
    // Halfway between the bar's start at slot 18 and the marker at slot 29, at the height of the
    // bar's top edge.
    EXPECT_TRUE(pixelIs(*chartPicture, inChart({23.5 * slot, height - 0.72 * height - 1}),
                        named("secondary_green")))
        << "the cap of the bar from 09:00 to the marker";
    // The marker covers the two points left of slot boundary 29, so one point to the left is its
    // middle.
    EXPECT_TRUE(pixelIs(*chartPicture, inChart({29 * slot - 1, 1}), named("primary_gray")))
        << "the marker's top";
}

TEST_F(ReadinessPageTest, PageScrollsDownToTheDisclaimer) {
    open(at(15, 9, 0));
    // Measures the space below the disclaimer anew on each call, since new texts can change the
    // layout between the two checks.
    const auto bottomGap = [&] {
        const auto disclaimer = page->disclaimerLabel->frame();
        return page->scrollView->contentSize().height - (disclaimer.origin.y + disclaimer.size.height);
    };
    EXPECT_GT(page->disclaimerLabel->frame().size.height, 16) << "the disclaimer wraps";
    EXPECT_NEAR(bottomGap(), 107, 1e-6);
    EXPECT_GT(page->timelineTitleView->frame().origin.y, page->energyView->frame().origin.y + 48)
        << "the rows have their height before the first configure";
    page->configure(readinessMeasurement(60, 40, 30), {{at(15, 8, 0), 70}}, std::nullopt);
    show();
    // The configured texts may change the height of the page; the content has to change with it,
    // or the end could no longer be scrolled into view.
    EXPECT_NEAR(bottomGap(), 107, 1e-6);
}

// A missing image, colour or text doesn't show at build time, so names are looked up one by one
// here. A name added to these screens needs an entry in these lists to be covered.
TEST_F(ReadinessViewTest, EveryResourceTheReadinessAndHeartAgeScreensNameLoads) {
    std::vector<std::string> images = {"Readiness/ico_help", "Readiness/ico_trend_up", "Stress/ico_close",
                                       "Dashboard/BloodPressure/ico_add", "NavigationItem/ico_close",
                                       "HRVResult/Tutorial/img_picker",
                                       "Dashboard/HeartHealth/img_heart_score_background"};
    // The heart animation has 23 frames, numbered 0 to 22, so one gap in the sequence is reported
    // by its own name.
    for (int frame = 0; frame <= 22; ++frame)
        images.push_back("Dashboard/HeartHealth/HeartAnimation/img_heart_" + std::to_string(frame));
    for (const auto& name : images) EXPECT_TRUE(UIImage::named(name)) << name;
    expectColoursLoad({"secondary_white", "primary_medium_black", "primary_gray", "primary_medium_gray",
                       "primary_button_blue", "secondary_red", "secondary_light_red", "secondary_orange",
                       "secondary_medium_orange", "secondary_green", "secondary_light_green",
                       "secondary_light_gray", "secondary_bg_gray"});
    EXPECT_TRUE(Foundation::Bundle::main()->url("Checkmark_green", "json"));
    std::vector<std::string> keys = {
        "readiness_title", "readiness_check_in", "readiness_just_now", "readiness_hour_ago",
        "readiness_hours_ago", "readiness_accuracy", "readiness_tip_description",
        "readiness_personalization_tip_title", "readiness_personalization_tip_description",
        "readiness_contributors_tip_title", "readiness_contributors_tip_description",
        "readiness_timeline_tip_title", "readiness_timeline_tip_description",
        "readiness_latest_reading", "readiness_empty_title", "readiness_empty_description",
        "readiness_see_details", "readiness_contributors", "readiness_daily_timeline",
        "readiness_disclamer_title", "readiness_disclamer_description", "readiness_link_here",
        "common_words_today", "dashboard_date_at_time", "stress_elevated", "heart_score_above",
        "heart_score_borderline", "heart_score_what_score_tells", "heart_score_analyzing_data",
        "heart_score_take_more_measurement", "heart_score_take_more_measurements",
        "heart_score_metric_reflects", "heart_risk_sources", "heart_risk_cardiovascular_guideline"};
    // Builds the 5 * 3 * 2 = 30 keys that the page composes from level, period and part, such as
    // "readiness_very_low_morning_title".
    for (const char* level : {"very_low", "low", "average", "good", "excellent"})
        for (const char* period : {"morning", "day", "night"})
            for (const char* part : {"_title", "_description"})
                keys.push_back(std::string("readiness_") + level + "_" + period + part);
    expectKeysHaveTexts(keys);
}

} // namespace
