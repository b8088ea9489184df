// The heart-score card: its three states, level and trend texts, the countdown on the simulated
// clock, the empty panel's tiles, the result scale's marker and the trend strip.

#include "Foundation/Date.hpp"
#include "Foundation/Timer.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+EmptyPanel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+Progress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore+ResultScale.hpp"
#include "../../Reusable/ToolkitTestSupport.hpp"

#include <optional>
#include <vector>

namespace {

using DashboardView::HeartScoreView;
using DashboardView::PanelText::localized;
using DashboardView::PanelText::replacingNumber;
using Foundation::Date;

// Drives the heart-score panel with scores and end dates counted from the simulated clock, then
// checks which of its three sub-views is visible and what they say. An end date ahead starts a
// timer on the panel; advancing the clock ticks it, and at the end date the panel calls its
// handler and then shows the result. Dates have to be made from the clock's present moment, right
// before they are used, or the expected remaining times would shift. The last tests build the
// empty panel, the result scale and the trend strip on their own, without the card around them.
Date fromNow(double seconds) { return Date::now().addingTimeInterval(seconds); }

enum class Shown { result, countdown, empty };

// Looks for the result first, then the countdown. Reaching the end means both are hidden, and the
// expectation there makes a panel with nothing visible fail instead of passing as empty.
Shown shown(const HeartScoreView& panel) {
    if (!panel.resultScaleView->isHidden()) return Shown::result;
    if (!panel.timerView->isHidden()) return Shown::countdown;
    EXPECT_FALSE(panel.emptyPanelView->isHidden());
    return Shown::empty;
}

class DashboardHeartScoreTest : public ToolkitViewTest {
protected:
    // Made anew for each test, since the framework builds a fresh fixture per test, so no timer or
    // handler carries over.
    std::shared_ptr<HeartScoreView> panel;
    void SetUp() override {
        // The override replaces the base's set-up, which would not run at all without this call.
        ToolkitViewTest::SetUp();
        panel = place(make<HeartScoreView>(), {0, 0, 375, 330});
    }
};

// The end date decides first: without one the panel is empty even when scores exist, and with one
// ahead it counts down with or without scores. Once the date is reached, scores give the result
// and a lack of them gives the empty panel. A date equal to now counts as reached.
TEST_F(DashboardHeartScoreTest, ConfigureChoosesTheStateFromScoresAndEndDate) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        // Seconds from now; no value means no end date is passed, which differs from 0, an end
        // date of this very moment.
        std::optional<double> endFromNow;
        Shown expected;
    };
    const Case cases[] = {
        {"scores, end passed", {55, 48}, -60, Shown::result},
        {"scores, end is now", {70}, 0, Shown::result},
        {"scores, end ahead", {70}, 600, Shown::countdown},
        {"no scores, end ahead", {}, 600, Shown::countdown},
        {"no scores, end passed", {}, -60, Shown::empty},
        {"scores, no end date", {70}, std::nullopt, Shown::empty},
        {"nothing at all", {}, std::nullopt, Shown::empty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto end = c.endFromNow ? std::optional(fromNow(*c.endFromNow)) : std::nullopt;
        // One panel goes through all the rows, so each state must also hide what the row before it
        // showed.
        panel->configure(c.scores, end, 3, 1);
        EXPECT_EQ(shown(*panel), c.expected);
        // Result rows stop here because their texts depend on the scores, which the next test
        // covers.
        if (c.expected == Shown::result) continue;
        EXPECT_EQ(panel->heartScoreView->titleLabel->text(), "?");
        EXPECT_EQ(panel->resultTitleLabel->text(), localized("heart_score_measure_to_see"));
        EXPECT_EQ(panel->resultDescriptionLabel->text(),
                  localized("heart_score_heart_score_reflects"));
        // A timer exists exactly when the countdown shows; the row after the countdowns proves
        // that the empty state lets it go.
        EXPECT_EQ(c.expected == Shown::countdown, panel->timer != nullptr);
    }
}

// The last score is the one shown, and its level ends at 40, 60 and 80 inclusive: 40 is low, 41
// and 60 borderline, 61 and 80 good, 81 excellent. The trend compares it with the score before, so
// 55 then 48 is negative, and a lone score is neutral. An empty list falls back to 40, low and
// neutral.
TEST_F(DashboardHeartScoreTest, ResultTextsFollowLevelAndTrend) {
    struct Case {
        std::vector<int> scores;
        const char* tile;
        const char* key;
    };
    const Case cases[] = {
        {{55, 48}, "48", "heart_score_borderline_negative"},
        {{70}, "70", "heart_score_good_neutral"},
        {{40}, "40", "heart_score_low_neutral"},
        {{30, 41}, "41", "heart_score_borderline_positive"},
        {{60}, "60", "heart_score_borderline_neutral"},
        {{61}, "61", "heart_score_good_neutral"},
        {{80}, "80", "heart_score_good_neutral"},
        {{90, 81}, "81", "heart_score_excellent_negative"},
        {{100}, "100", "heart_score_excellent_neutral"},
        {{}, "40", "heart_score_low_neutral"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Called directly, so the texts are checked without an end date or a timer being involved.
        panel->showResult(c.scores);
        EXPECT_EQ(panel->heartScoreView->titleLabel->text(), c.tile);
        EXPECT_EQ(panel->resultTitleLabel->text(), localized(std::string(c.key) + "_title"));
        EXPECT_EQ(panel->resultDescriptionLabel->text(),
                  localized(std::string(c.key) + "_description"));
        EXPECT_TRUE(panel->timerView->isHidden());
        EXPECT_TRUE(panel->emptyPanelView->isHidden());
    }
}

TEST_F(DashboardHeartScoreTest, CountdownTicksEverySecondAndHoursDoNotWrap) {
    // 3605 seconds are one hour and five seconds, and the text is there at once, before the first
    // tick.
    panel->configure({}, fromNow(3605), 3, 3);
    EXPECT_EQ(panel->timerView->descriptionLabel->text(), "01:00:05");
    advance(1);
    EXPECT_EQ(panel->timerView->descriptionLabel->text(), "01:00:04");
    advance(2);
    EXPECT_EQ(panel->timerView->descriptionLabel->text(), "01:00:02");

    // Configuring again replaces the running countdown. Hours go on past a day: 30 hours would
    // read "06:00:00" if they wrapped at 24.
    panel->configure({}, fromNow(30 * 3600), 3, 3);
    EXPECT_EQ(panel->timerView->descriptionLabel->text(), "30:00:00");
}

TEST_F(DashboardHeartScoreTest, HandlerRunsBeforeTheResultAtTheEndDate) {
    panel->configure({52, 66}, fromNow(3), 3, 3);
    // Records what was visible at each call, so the one vector proves both how often the handler
    // ran and that the result was still hidden then.
    std::vector<bool> resultShownAtHandler;
    panel->timerIsOverHandler = [&] {
        resultShownAtHandler.push_back(!panel->resultScaleView->isHidden());
    };
    advance(2);
    EXPECT_TRUE(resultShownAtHandler.empty());
    // The third second reaches the end date: the handler runs, then the result appears from the
    // scores given at configure time, 52 then 66, hence good and positive.
    advance(1);
    ASSERT_EQ(resultShownAtHandler, std::vector<bool>{false});
    EXPECT_EQ(shown(*panel), Shown::result);
    EXPECT_EQ(panel->heartScoreView->titleLabel->text(), "66");
    EXPECT_EQ(panel->resultTitleLabel->text(), localized("heart_score_good_positive_title"));
    EXPECT_EQ(panel->timer, nullptr);
    advance(5);
    EXPECT_EQ(resultShownAtHandler.size(), 1u) << "the handler runs once";
}

// Running out differs from being configured late: an end date already past with no scores gives
// the empty panel, but a countdown that ends without scores goes to the result with its fallback
// of 40.
TEST_F(DashboardHeartScoreTest, ACountdownEndingWithoutScoresShowsFortyLowNeutral) {
    panel->configure({}, fromNow(1), 3, 3);
    advance(1);
    EXPECT_EQ(panel->heartScoreView->titleLabel->text(), "40");
    EXPECT_EQ(panel->resultTitleLabel->text(), localized("heart_score_low_neutral_title"));
}

TEST_F(DashboardHeartScoreTest, AResultShownByConfigureLeavesTheCountdownToCallTheHandler) {
    int handled = 0;
    panel->timerIsOverHandler = [&] { ++handled; };
    panel->configure({70}, fromNow(5), 3, 3);
    // Shows the result through an end date already past, yet the timer from the call before keeps
    // running and still calls the handler when its five seconds are up. Code that sets a handler
    // has to expect that call after the result is on screen.
    panel->configure({70}, fromNow(-1), 3, 3);
    EXPECT_EQ(shown(*panel), Shown::result);
    advance(5);
    EXPECT_EQ(handled, 1);
}

TEST_F(DashboardHeartScoreTest, TheEmptyStateStopsACountdown) {
    int handled = 0;
    panel->timerIsOverHandler = [&] { ++handled; };
    panel->configure({}, fromNow(5), 3, 3);
    // Unlike the switch to a result, the switch to the empty state ends the timer, so the handler
    // stays silent long after the five seconds.
    panel->configure({}, std::nullopt, 3, 1);
    advance(10);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(shown(*panel), Shown::empty);
}

TEST_F(DashboardHeartScoreTest, AReleasedPanelTicksNoMore) {
    int handled = 0;
    auto released = make<HeartScoreView>();
    released->timerIsOverHandler = [&] { ++handled; };
    released->configure({}, fromNow(3), 3, 3);
    // The test keeps its own reference to the timer so it can still ask about validity once the
    // panel is gone.
    const auto timer = released->timer;
    ASSERT_TRUE(timer && timer->isValid());
    std::weak_ptr<HeartScoreView> weak = released;
    released.reset();
    // Expiry shows that the running timer does not own the panel; a strong reference from the
    // timer would keep the panel alive and ticking.
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(timer->isValid());
    advance(10);
    EXPECT_EQ(handled, 0);
}

// The tile count is the required number, with a negative one treated as 0, and the first tiles up
// to the taken number are red. The remaining count never drops below 0: 3 required with 5 taken
// gives 0, not -2. The plural text goes with 2 remaining, the singular one with both 1 and 0.
TEST_F(DashboardHeartScoreTest, EmptyPanelBuildsOneTilePerRequiredMeasurement) {
    auto empty = place(make<HeartScoreView::EmptyPanelView>(), {0, 0, 200, 72});
    struct Case {
        const char* name;
        int required;
        int taken;
        std::vector<bool> done;
        const char* key;
        long long remaining;
    };
    const Case cases[] = {
        {"3 with 1", 3, 1, {true, false, false}, "heart_score_measurements_to_go", 2},
        {"3 with 2", 3, 2, {true, true, false}, "heart_score_measurement_to_go", 1},
        {"3 with 3", 3, 3, {true, true, true}, "heart_score_measurement_to_go", 0},
        {"more than needed", 3, 5, {true, true, true}, "heart_score_measurement_to_go", 0},
        {"none required", 0, 0, {}, "heart_score_measurement_to_go", 0},
        {"negative required", -2, 1, {}, "heart_score_measurement_to_go", 0},
    };
    const auto red = *UIColor::named("secondary_red");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Five tiles are built first so that leftovers from an earlier call would show up in the
        // count.
        empty->configure(5, 0);
        empty->configure(c.required, c.taken);
        const auto tiles = empty->measurementsStackView->arrangedSubviews();
        ASSERT_EQ(tiles.size(), c.done.size()) << "only the last call's tiles";
        // Checked apart from the arranged list because a stack view that stops arranging a view
        // still keeps it as a subview until it is removed from its superview.
        EXPECT_EQ(empty->measurementsStackView->subviews().size(), c.done.size());
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const auto tile = std::dynamic_pointer_cast<TitleDescriptionView>(tiles[i]);
            ASSERT_TRUE(tile);
            EXPECT_EQ(tile->titleLabel->text(), std::to_string(i + 1));
            EXPECT_EQ(tile->backgroundColor() == red, c.done[i]) << "tile " << i + 1;
        }
        EXPECT_EQ(empty->subtitleLabel->text(), replacingNumber(localized(c.key), c.remaining));
    }
}

// Each level fills a quarter of the bar however many scores it spans. The first covers 0 to 40, so
// a point there moves the marker by 0.25 / 40; the others cover 20 points. For 50 that is 0.25 +
// 10 / 20 * 0.25 = 0.375. A border score belongs to the lower level: 40 ends segment 0 and 41
// starts segment 1.
TEST_F(DashboardHeartScoreTest, ResultScaleMarkerFillsEachLevelsQuarter) {
    auto scale = make<HeartScoreView::ResultScaleView>();
    struct Case {
        int score;
        std::size_t segment;
        double position;
    };
    const Case cases[] = {{0, 0, 0},       {40, 0, 0.25},  {41, 1, 0.2625}, {50, 1, 0.375},
                          {60, 1, 0.5},    {61, 2, 0.5125}, {80, 2, 0.75},  {81, 3, 0.7625},
                          {100, 3, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const auto where = scale->placement(c.score);
        EXPECT_EQ(where.segment, c.segment);
        EXPECT_NEAR(where.position, c.position, 1e-12);
    }
    scale->configure(40);
    EXPECT_EQ(scale->descriptionLabel->text(),
              DashboardView::PanelText::capitalized(localized("hrv_veryLow")));
    EXPECT_EQ(scale->descriptionLabel->textColor(), *UIColor::named("secondary_red"));
}

TEST_F(DashboardHeartScoreTest, TheMarkerMovesAtTheBarsNextDraw) {
    auto scale = place(make<HeartScoreView::ResultScaleView>(), {0, 0, 200, 72});
    // Measured from the bar's left edge, not the scale's, and worked out afresh at each call.
    const auto markerX = [&] {
        return scale->markerView->frame().midX() - scale->scaleView->frame().minX();
    };
    EXPECT_NEAR(markerX(), 50, 1e-9) << "before the first move";
    scale->configure(60);
    EXPECT_NEAR(markerX(), 50, 1e-9) << "nothing moves before the bar draws";
    // The move comes from the bar's draw, so the frame is read after two passes. A score of 60
    // sits at 0.5 of the 200 points, hence 100.
    show();
    show();
    EXPECT_NEAR(markerX(), 100, 1e-9);
    scale->configure(100);
    show();
    show();
    EXPECT_NEAR(markerX(), 200, 1e-9);
}

// The sign picks the word, the colour and whether the icon is turned; the size picks singular or
// plural and is printed without a minus. So -7 gives "7" with the lower plural text, in red and
// turned.
TEST_F(DashboardHeartScoreTest, TrendStripNamesTheChangeAndItsDirection) {
    auto strip = place(make<HeartScoreView::ProgressView>(), {0, 0, 300, 48});
    struct Case {
        int difference;
        const char* colour;
        bool turned;
        std::string text;
    };
    const auto ending = localized("heart_score_trend_direction_ending");
    const Case cases[] = {
        {1, "secondary_green", false,
         "1 " + localized("heart_score_higher_trend_direction_singular") + " " + ending},
        {-1, "secondary_red", true,
         "1 " + localized("heart_score_lower_trend_direction_singular") + " " + ending},
        {-7, "secondary_red", true,
         "7 " + localized("heart_score_lower_trend_direction_plural") + " " + ending},
        {12, "secondary_green", false,
         "12 " + localized("heart_score_higher_trend_direction_plural") + " " + ending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difference);
        // Hiding the strip before each row makes the next check prove that a non-zero difference
        // shows it again.
        strip->configure(0);
        EXPECT_TRUE(strip->isHidden());
        strip->configure(c.difference);
        EXPECT_FALSE(strip->isHidden());
        EXPECT_EQ(strip->descriptionLabel->text(), c.text);
        EXPECT_EQ(strip->iconImageView->tintColor(), UIColor::named(c.colour));
        // Only a transform other than the identity is asked for, not a certain angle. The last row
        // follows two turned ones, so it also proves that the icon turns back.
        EXPECT_EQ(strip->iconImageView->transform() != CGAffineTransform::identity(), c.turned);
    }
    strip->configure(0);
    EXPECT_EQ(strip->descriptionLabel->text(), cases[3].text) << "hiding leaves the text";
}

} // namespace
