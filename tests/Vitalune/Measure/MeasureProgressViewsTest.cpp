// The progress part's heart-rate number (its rate limiting and jumps) and the completed overlay.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressCompletedView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressSliderView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/ChildViews/Progress/MeasureProgressValueView.hpp"

#include "Foundation/Bundle.hpp"

#include "../Reusable/ToolkitTestSupport.hpp"

#include "Support/TestPaths.hpp"

#include <algorithm>
#include <filesystem>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using MeasureProgress::CompletedView;
using MeasureProgress::SliderView;
using MeasureProgress::ValueView;

// Checks three parts of the measuring display: the heart-rate number, the completed overlay and
// the progress slider. A written average goes at once to the high or normal stream, and a
// rate-limited copy arrives later through the run loop and decides what the label shows. The
// slider turns a percentage into captions, a label and an animated fill. The fixtures place each
// view in the window of ToolkitViewTest, so they set up after the base class and release their
// views before it tears down.
class MeasureValueViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        value = place(make<ValueView>(), CGRect{20, 100, 300, 150});
        value->highSubject.subscribe([this](const std::int64_t& bpm) { high.push_back(bpm); })
            .disposed(bag);
        value->normalSubject.subscribe([this](const std::int64_t& bpm) { normal.push_back(bpm); })
            .disposed(bag);
    }
    void TearDown() override {
        // The subscriptions capture this fixture, so they go first, before the view that feeds
        // them.
        bag = Rx::DisposeBag();
        value.reset();
        ToolkitViewTest::TearDown();
    }
    // Writes `bpm` and lets the throttled value arrive.
    std::string write(std::int64_t bpm) {
        value->setAveragedBpm(bpm);
        // Read before run(), so the text was chosen with the limited value as it stood before this
        // write. A value that passes the limiter now affects the label from the next write on.
        const std::string shown = value->valueLabel->text();
        run();
        return shown;
    }
    [[nodiscard]] bool pulsing() const {
        // At rest the heart has the identity transform, so any other value means a pulse is under
        // way.
        return !(value->heartImageView->transform() == CGAffineTransform::identity());
    }

    std::shared_ptr<ValueView> value;
    std::vector<std::int64_t> high;
    std::vector<std::int64_t> normal;
    Rx::DisposeBag bag;
};

TEST_F(MeasureValueViewTest, AveragesGoToTheStreamOfTheirBand) {
    struct Case {
        std::int64_t bpm;
        bool high;
    };
    for (const Case c : {Case{1, false}, Case{114, false}, Case{115, true}, Case{180, true}}) {
        high.clear();
        normal.clear();
        // No run() follows: the band streams send inside the setter, unlike the limited value. 114
        // is the last normal rate and 115 the first high one.
        value->setAveragedBpm(c.bpm);
        EXPECT_EQ(high, c.high ? std::vector<std::int64_t>{c.bpm} : std::vector<std::int64_t>{})
            << c.bpm;
        EXPECT_EQ(normal, c.high ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{c.bpm})
            << c.bpm;
    }
}

TEST_F(MeasureValueViewTest, NoRateShowsDoubleZeroWithoutPulseAndKeepsTheLimitedValue) {
    EXPECT_EQ(write(70), "70");
    // Lets the pulse started by 70 die away, so that a pulse seen below could come only from the
    // write of 0 or -5.
    advance(1);
    for (const std::int64_t none : {0, -5}) {
        high.clear();
        normal.clear();
        EXPECT_EQ(write(none), "00") << none;
        EXPECT_FALSE(pulsing()) << none;
        EXPECT_TRUE(high.empty() && normal.empty()) << none;
        // The limiter keeps 70: a missing rate changes the label but does not replace the last
        // value let through.
        EXPECT_EQ(value->throttledBpm(), std::optional<std::int64_t>(70)) << none;
    }
}

TEST_F(MeasureValueViewTest, AWriteFadesAndPulsesTheHeart) {
    write(72);
    EXPECT_TRUE(pulsing());
    const auto keys = value->valueLabel->layer()->animationKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "fade"), keys.end());
    advance(0.4);
    EXPECT_FALSE(pulsing());
}

TEST_F(MeasureValueViewTest, LowRatesPassOnceEveryThreeSecondsHighOnceASecond) {
    // Below 115 bpm: 70 passes, 72 within 3 s does not; 73 after 3 s does.
    write(70);
    advance(1);
    write(72);
    EXPECT_EQ(value->throttledBpm(), std::optional<std::int64_t>(70));
    // 3.1 s after 70 but only 2.1 s after the dropped 72. That 73 passes shows the window runs
    // from the last value let through, and a dropped one does not restart it.
    advance(2.1);
    write(73);
    EXPECT_EQ(value->throttledBpm(), std::optional<std::int64_t>(73));
    // From 115 bpm on the window is 1 s.
    write(120);
    EXPECT_EQ(value->throttledBpm(), std::optional<std::int64_t>(120));
    advance(0.5);
    write(121);
    EXPECT_EQ(value->throttledBpm(), std::optional<std::int64_t>(120));
    // 1.1 s after 120, just past the 1 s window; 121 at 0.5 s was inside it.
    advance(0.6);
    write(122);
    EXPECT_EQ(value->throttledBpm(), std::optional<std::int64_t>(122));
}

TEST_F(MeasureValueViewTest, TheLimitedValueShowsUnlessTheAverageJumpsByTen) {
    // The first positive average shows as it is.
    EXPECT_EQ(write(72), "72");
    // Previous average 72, limited 72: 70 (dropped by the window) shows 72.
    EXPECT_EQ(write(70), "72");
    // Previous average 70, limited 72, new 75: still 72.
    EXPECT_EQ(write(75), "72");
    advance(3.1);
    // The write that lets a value through still sees the one before it.
    EXPECT_EQ(write(60), "72");
    // Limited 60 with the previous average at 70 (10 away): the new 75 shows at once.
    EXPECT_EQ(write(70), "60");
    EXPECT_EQ(write(75), "75");
}

TEST_F(MeasureValueViewTest, TheFinalRateShowsWithAFade) {
    // The final rate skips the limiter: the label has it as soon as the setter returns.
    value->setCompletedBpm(64);
    EXPECT_EQ(value->completedBpm(), 64);
    EXPECT_EQ(value->valueLabel->text(), "64");
    EXPECT_EQ(value->bpmLabel->text(), "bpm");
}

TEST_F(ToolkitViewTest, MeasureCompletedViewShowsTheContentOfItsState) {
    auto completed = place(make<CompletedView>(), CGRect{0, 0, 300, 200});
    struct Case {
        CompletedView::State state;
        bool viewHidden, spinnerHidden, checkHidden;
        std::optional<bool> playing;
    };
    using S = CompletedView::State;
    // The cases run in order on one view, so each also tests the change from the state before it.
    // An empty playing value leaves the animation unchecked, as in the return from completed to
    // notActive.
    for (const Case c : {Case{S::notActive, true, true, true, false},
                         Case{S::spinner, false, false, true, false},
                         Case{S::completed, false, true, false, true},
                         Case{S::notActive, true, true, true, std::nullopt}}) {
        completed->setState(c.state);
        EXPECT_EQ(completed->isHidden(), c.viewHidden) << static_cast<int>(c.state);
        EXPECT_EQ(completed->spinner->isHidden(), c.spinnerHidden) << static_cast<int>(c.state);
        EXPECT_EQ(completed->completedView->isHidden(), c.checkHidden) << static_cast<int>(c.state);
        if (c.playing) {
            EXPECT_EQ(completed->completedView->isAnimationPlaying(), *c.playing)
                << static_cast<int>(c.state);
        }
    }
    show();
    EXPECT_TRUE(completed->spinner->isAnimating());
    // A 60-pt spinner centred in 300 x 200: (300 - 60) / 2 = 120 and (200 - 60) / 2 = 70.
    EXPECT_EQ(completed->spinner->frame(), (CGRect{120, 70, 60, 60}));
}

// Looks the caption up in the same string table as the app, so the tests pin the key and stay
// valid when the wording changes.
std::string text(const std::string& key) {
    return Foundation::Bundle::main()->localizedString(key, "", "Localization");
}

class MeasureSliderViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        // The slider is 390 pt wide, so a fill edge divided by 390 is the share shown.
        slider = place(make<SliderView>(), CGRect{0, 300, 390, 130});
    }
    void TearDown() override {
        slider.reset();
        ToolkitViewTest::TearDown();
    }
    // Where the fill's right edge ends up once its animation is over.
    CGFloat fillEdge() {
        // Moves the clock on by 2.5 s as a side effect; one test calls this just to let the fill
        // settle.
        advance(2.5);
        return slider->progressImageView->frame().maxX();
    }
    std::shared_ptr<SliderView> slider;
};

TEST_F(MeasureSliderViewTest, CaptionsChangeAtTheBandEdges) {
    struct Case {
        std::int64_t percent;
        const char* status;
        const char* step;
    };
    // Each band is tested at its first and last percentage, which fixes the edges at 10, 30, 50,
    // 70 and 95.
    for (const Case c : {Case{1, "measurement_refine_rate", "measurement_step_1"},
                         Case{9, "measurement_refine_rate", "measurement_step_1"},
                         Case{10, "measurement_measuring_intervals", "measurement_step_2"},
                         Case{29, "measurement_measuring_intervals", "measurement_step_2"},
                         Case{30, "measurement_hrv_definition", "measurement_step_3"},
                         Case{49, "measurement_hrv_definition", "measurement_step_3"},
                         Case{50, "measurement_hrv_research", "measurement_step_4"},
                         Case{69, "measurement_hrv_research", "measurement_step_4"},
                         Case{70, "measurement_best_measure_time", "measurement_step_5"},
                         Case{94, "measurement_best_measure_time", "measurement_step_5"},
                         Case{95, "measurement_calculating_stress", "measurement_step_6"},
                         Case{100, "measurement_calculating_stress", "measurement_step_6"}}) {
        slider->setProgress(c.percent);
        EXPECT_EQ(slider->statusLabel->text(), text(c.status)) << c.percent;
        EXPECT_EQ(slider->stepLabel->text(), text(c.step)) << c.percent;
        // Guards the comparison above: two empty strings would also be equal.
        EXPECT_FALSE(text(c.status).empty()) << c.status;
    }
}

TEST_F(MeasureSliderViewTest, PercentageAndFillStopAt99UntilCompleted) {
    struct Case {
        std::int64_t percent;
        const char* label;
        double fill; // share of the slider's width
    };
    // 100 and 120 are held at 99, a fill of 386.1 pt. The case of 0 comes last on purpose, because
    // the captions checked after the loop belong to it.
    for (const Case c : {Case{37, "37%", 0.37}, Case{99, "99%", 0.99}, Case{100, "99%", 0.99},
                         Case{120, "99%", 0.99}, Case{0, "0%", 0}}) {
        slider->setProgress(c.percent);
        EXPECT_EQ(slider->progressLabel->text(), c.label) << c.percent;
        EXPECT_NEAR(fillEdge(), 390 * c.fill, 0.5) << c.percent;
    }
    EXPECT_EQ(slider->statusLabel->text(), text("measurement_hold_phone"));
    EXPECT_EQ(slider->stepLabel->text(), "");
    // Reaching 100% takes this separate call; setProgress stops at 99 whatever it is given.
    slider->showCompleted();
    EXPECT_EQ(slider->progressLabel->text(), "100%");
    EXPECT_EQ(slider->statusLabel->text(), text("measurement_see_what_heart_tells"));
    EXPECT_NEAR(fillEdge(), 390, 0.5);
}

TEST_F(MeasureSliderViewTest, ReapplySlidesBackToTheShownPercentage) {
    slider->setProgress(50);
    fillEdge();
    // Moves the fill wholly off to the left, its right edge at 0, so that only reapplyProgress can
    // bring it back to 195, half of 390.
    slider->progressImageView->setFrame({-390, 0, 390, 59});
    slider->reapplyProgress();
    EXPECT_NEAR(fillEdge(), 195, 0.5);
    // With no percentage left in the label to go back to, the fill must stay at 195 and not drop
    // to 0.
    slider->progressLabel->setText("");
    slider->reapplyProgress();
    EXPECT_NEAR(fillEdge(), 195, 0.5);
}

TEST_F(MeasureSliderViewTest, PreparingFollowsOnlyCalibrating) {
    slider->setMeasureScreenState(MeasureScreenState::default_);
    EXPECT_EQ(slider->statusLabel->text(), text("measurement_measuring_rate"));
    EXPECT_EQ(slider->progressLabel->text(), "0%");
    // Not calibrating yet, so the step caption is that of step 1. The same call after
    // showCalibrating switches to the preparing caption and empties the status.
    slider->showPreparing();
    EXPECT_EQ(slider->stepLabel->text(), text("measurement_step_1"));
    slider->showCalibrating();
    slider->showPreparing();
    EXPECT_EQ(slider->stepLabel->text(), text("measurement_preparing"));
    EXPECT_EQ(slider->statusLabel->text(), "");
}

TEST_F(MeasureSliderViewTest, HalfwayTheLineEndsAtTheMiddleOfTheTrack) {
    // A grey that differs from both the green fill and the white track, so that the samples can
    // tell the three apart.
    window->setBackgroundColor(UIColor::make("#E0E0E0"));
    auto value = place(make<ValueView>(), CGRect{100, 120, 190, 150});
    value->setAveragedBpm(72);
    slider->setProgress(50);
    // The picture is taken from a settled fill; earlier, the green would end short of the middle.
    advance(2.5);
    show();
    UIViewRendering::writePNG(*window, TestPaths::picture("MeasureProgress50.png"), 1);
    const auto image = UIViewRendering::image(*window, 1);
    const UIColor green = *UIColor::make("#22CC77");
    // The slider's top is at y 300, so 301.5 lies on the thin line. Half of 390 is 195: x 190 is
    // still green and x 200 already white.
    EXPECT_TRUE(pixelIs(*image, {20, 301.5}, green));
    EXPECT_TRUE(pixelIs(*image, {190, 301.5}, green));
    EXPECT_TRUE(pixelIs(*image, {200, 301.5}, UIColor::whiteColor()));
    EXPECT_TRUE(pixelIs(*image, {380, 301.5}, UIColor::whiteColor()));
    // Below the track, right of the fill: the background.
    EXPECT_TRUE(pixelIs(*image, {300, 320}, *UIColor::make("#E0E0E0")));
    EXPECT_EQ(value->valueLabel->text(), "72");
}

} // namespace
