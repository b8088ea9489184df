// The stress test's measuring screen on the simulated clock: the heart-rate number's display rule
// and rate limits, the lamp's blinking, the progress bar's fill, the title's effects, the screen
// state hand-over, the finished state, the tips' rotation and the two overlays.

#include "StressTestWindowTest.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTest+MeasureView.hpp"

#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIInput.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using State = HealthMonitor::MeasureState;
using Effect = UIMorphingLabel::Effect;
using Status = StressTestMeasureProgressView::Status;

// Every pulse state carries the same two fixed values in front, so states built here differ in bpm
// alone.
State pulse(double bpm) {
    return State::progress({{667}, {90}, bpm});
}
// The first argument stays at 90 whatever bpm is. The lamp and the title are expected to follow
// the second one.
State detecting(double bpm) {
    return State::detecting(90, bpm);
}


// Each test gets a fresh measuring view that is already shown in the window and has run its
// pending main-loop work, so the times passed to advance() count from a settled screen.
class StressTestMeasureViewTest : public StressTestWindowTest {
protected:
    void SetUp() override {
        StressTestWindowTest::SetUp();
        view = make<StressTestMeasureView>();
        show(view);
        Foundation::RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        // The view is released while the base fixture is still up, the reverse of the order in
        // SetUp.
        view.reset();
        StressTestWindowTest::TearDown();
    }
    // The x of the filled line as shown now, as a share of the bar (0 empty, 1 full).
    [[nodiscard]] double fill() const {
        // The line is as wide as the bar and slides in from the left: minX is -width when empty
        // and 0 when full. On a bar 300 wide, minX -150 gives (-150 + 300) / 300 = 0.5. The
        // presentation layer is read because the model frame already holds the end value while the
        // animation runs.
        const auto& bar = *view->progressView;
        const CGFloat width = bar.bounds().width();
        return (bar.progressLineImageView->layer()->presentationOrSelf()->frame().minX() + width) /
               width;
    }

    std::shared_ptr<StressTestMeasureView> view;
};

// Two things decide the number: the rate limit, and a jump between beats that may break through
// it. Times add up within a case, so in the last one 75 comes at 1.0 s and is held back, while 76
// comes at 3.1 s, past the three-second window, and is shown.
TEST_F(StressTestMeasureViewTest, TheNumberFollowsTheRateLimitedDisplayRule) {
    // Each step: seconds after the previous one, the averaged value handed over, the number shown.
    struct Step {
        double after;
        std::int64_t averaged;
        const char* shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the jump case 86 arrives at 1.4 s and the number still reads 72. It changes with the next
    // beat, 87 at 2.1 s, which is inside the three-second window, so the jump and not the elapsed
    // time lets it through. Zero and negative averages both read "00".
    const Case cases[] = {
        {"no beat shows 00", {{0, 0, "00"}, {0.5, -3, "00"}}},
        {"72 from nothing is shown at once", {{0, 72, "72"}}},
        {"steady beats inside the window keep the first value",
         {{0, 72, "72"}, {0.7, 74, "72"}, {0.7, 73, "72"}}},
        {"a jump of 10 over the previous beat shows the new value",
         {{0, 72, "72"}, {0.7, 74, "72"}, {0.7, 86, "72"}, {0.7, 87, "87"}}},
        {"after the window the next value passes",
         {{0, 72, "72"}, {1.0, 75, "72"}, {2.1, 76, "76"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new view for each case starts with no earlier beat and no open window; a shared one
        // would carry the last case's limits into the next.
        const auto value = make<StressTestMeasureValueView>();
        for (const auto& step : c.steps) {
            advance(step.after);
            value->setAveragedBpm(step.averaged);
            EXPECT_EQ(value->valueLabel->text(), step.shown) << "after " << step.averaged;
        }
    }
}

// Up to 114 counts as slow and 115 as fast, and each kind has its own timer. 115 passes 0.2 s
// after 114 because the slow timer does not bind it; 116 at 0.7 s is too soon after 115; 117 at
// 1.2 s is a full second after it. 113 at 1.7 s is still within three seconds of 114. 112 at 3.7 s
// passes although 117 went through only 2.5 s earlier, which a shared three-second timer would
// refuse.
TEST_F(StressTestMeasureViewTest, FastRatesPassOncePerSecondAndSlowOnesOncePerThreeIndependently) {
    struct Step {
        double after;
        std::int64_t averaged;
        std::int64_t passed; // the last value let through
    };
    const std::vector<Step> steps = {{0, 114, 114},   {0.2, 115, 115}, {0.5, 116, 115},
                                     {0.5, 117, 117}, {0.5, 113, 117}, {2.0, 112, 112}};
    const auto value = make<StressTestMeasureValueView>();
    for (const auto& step : steps) {
        advance(step.after);
        value->setAveragedBpm(step.averaged);
        EXPECT_EQ(value->throttledBpm(), step.passed) << "after " << step.averaged;
    }
}

TEST_F(StressTestMeasureViewTest, TheLampBlinksFasterAboveSeventyFiveAndNinetyBpm) {
    struct Case {
        const char* name;
        State state;
        double halfBlink; // seconds
    };
    // The limits belong to the slower band: exactly 75 still gives 0.45 s and exactly 90 still
    // gives 0.405 s, while 90.1 drops to 0.36 s. NaN compares false with every number, and the
    // test pins it to the fastest band.
    const Case cases[] = {{"75", pulse(75), 0.45},
                          {"90", detecting(90), 0.405},
                          {"90.1", pulse(90.1), 0.36},
                          {"not a number", pulse(std::numeric_limits<double>::quiet_NaN()), 0.36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto lamp = make<StressTestMeasureSignalView>();
        window->addSubview(lamp);
        lamp->configure(c.state);
        const auto& dot = *lamp->signalImageView;
        // The model alpha jumps to its target when a fade is started, so the moment it changes is
        // the moment the lamp gives the order. That makes it usable as a timer, where the
        // presentation opacity would only change gradually.
        const double start = now();
        // The dot fades out; it is told to come back when the half blink ends.
        EXPECT_EQ(dot.alpha(), 0);
        // The clock moves in 1 ms steps, which is why the tolerance below is 3 ms. The 1 s cap
        // turns a lamp that never comes back into a failed expectation instead of an endless loop.
        while (dot.alpha() == 0 && now() - start < 1)
            advance(0.001);
        EXPECT_NEAR(now() - start, c.halfBlink, 0.003);
        // And out again one half blink later.
        const double back = now();
        while (dot.alpha() == 1 && now() - back < 1)
            advance(0.001);
        EXPECT_NEAR(now() - back, c.halfBlink, 0.003);
        // The window holds on to its subviews, so a lamp left there would go on blinking during
        // the following cases.
        lamp->removeFromSuperview();
    }
}

TEST_F(StressTestMeasureViewTest, NoFingerWhileBlinkingStopsTheBlinkAndTurnsTheLampRed) {
    // Calibrating hides the close button first, so the opacity check at the end shows that it has
    // come back by the time the finger is missing.
    view->configure(State::calibrating());
    view->configure(pulse(72));
    // At 72 bpm the half blink lasts 0.45 s, so 0.2 s lands in the middle of the fade-out. The
    // assertion after it makes sure the lamp is visibly dimmed before the blink is interrupted.
    advance(0.2);
    const auto& dot = *view->signalView->signalImageView;
    ASSERT_LT(dot.layer()->presentationOrSelf()->opacity(), 0.9);
    view->configure(State::noFinger());
    EXPECT_EQ(dot.alpha(), 1);
    EXPECT_EQ(dot.backgroundColor(), StressTestStyle::color("secondary_red"));
    EXPECT_FALSE(view->signalView->isFlashArmed());
    // The model alpha is 1 at once, but the picture needs up to a quarter second to get there, so
    // the presentation opacity is checked only after that.
    advance(0.26);
    EXPECT_NEAR(dot.layer()->presentationOrSelf()->opacity(), 1, 1e-6);
    // Stays lit: no half blink follows.
    advance(1);
    EXPECT_EQ(dot.alpha(), 1);
    EXPECT_NEAR(view->closeButton->layer()->presentationOrSelf()->opacity(), 1, 1e-6);
}

// A length of 15 gives a 16 s linear fill: 8 s reads 8/16 = 0.5 and 12 s reads 12/16 = 0.75.
TEST_F(StressTestMeasureViewTest, TheBarFillsOverTheLengthPlusOneSecondAndEmptiesOnAPlainLine) {
    view->configure(MeasuringEkgState::peak(72), 15);
    EXPECT_EQ(view->progressView->status(), Status::progress);
    advance(8);
    EXPECT_NEAR(fill(), 0.5, 0.01);
    // A later beat does not restart the fill.
    view->configure(MeasuringEkgState::peak(74), 15);
    // Had the beat of 74 started the fill anew from empty, the bar would read 4/16 = 0.25 here and
    // not 0.75.
    advance(4);
    EXPECT_NEAR(fill(), 0.75, 0.01);
    advance(4);
    EXPECT_NEAR(fill(), 1, 1e-6);

    // Back to the line: empties in 0.25 s; the next beat fills again from empty over 16 s.
    view->configure(MeasuringEkgState::line(), 15);
    EXPECT_EQ(view->progressView->statusLabel->text(), localized("measurement_wait_data"));
    EXPECT_EQ(view->valueView->valueLabel->text(), "00");
    // Half of the 0.25 s emptying. The next step goes to 0.255 s, just past its end, so the bar
    // must be fully empty.
    advance(0.125);
    EXPECT_NEAR(fill(), 0.5, 0.01);
    advance(0.13);
    EXPECT_NEAR(fill(), 0, 1e-6);
    view->configure(MeasuringEkgState::peak(72), 15);
    EXPECT_EQ(view->progressView->statusLabel->text(), localized("measurement_refine_rate"));
    advance(4);
    EXPECT_NEAR(fill(), 0.25, 0.01);
}

// The bar's slide and its fill are separate animations. fill() compares the line with the bar's
// own bounds, which a transform on the bar does not change, so the fill can be read while the bar
// is off screen.
TEST_F(StressTestMeasureViewTest, AskingForTheFingerSlidesTheBarAwayWhileTheFillGoesOn) {
    view->setMeasureScreenState(MeasureScreenState::progress);
    advance(0.5);
    view->configure(MeasuringEkgState::peak(72), 15);
    advance(4);
    view->setMeasureScreenState(MeasureScreenState::fingerInstruction);
    advance(0.41);
    const auto& bar = *view->progressView;
    EXPECT_NEAR(bar.layer()->presentationOrSelf()->opacity(), 0, 1e-6);
    EXPECT_NEAR(bar.transform().ty, view->bounds().height(), 1e-6);
    EXPECT_NEAR(view->ekgView->alpha(), 0, 1e-6);
    EXPECT_NEAR(view->instructionView->alpha(), 1, 1e-6);
    // The fill began with the beat, so 4 + 0.41 + 3.59 = 8 s of its 16 s have passed. A fill
    // paused by the slide would still read 0.25.
    advance(3.59);
    EXPECT_NEAR(fill(), 0.5, 0.01);
    view->setMeasureScreenState(MeasureScreenState::progress);
    advance(0.41);
    EXPECT_NEAR(bar.layer()->presentationOrSelf()->opacity(), 1, 1e-6);
    EXPECT_TRUE(bar.transform().isIdentity());
}

TEST_F(StressTestMeasureViewTest, SettingTheCurrentScreenStateAgainTouchesNothing) {
    view->setMeasureScreenState(MeasureScreenState::fingerInstruction);
    advance(1);
    // 0.3 is a marker that differs from the 0 and 1 the transitions end on. If the second call ran
    // the transition again, it would overwrite the markers.
    view->progressView->setAlpha(0.3);
    view->ekgView->setAlpha(0.3);
    view->instructionView->iphoneImageView->setAlpha(0.3);
    view->setMeasureScreenState(MeasureScreenState::fingerInstruction);
    advance(1);
    EXPECT_EQ(view->progressView->alpha(), 0.3);
    EXPECT_EQ(view->ekgView->alpha(), 0.3);
    EXPECT_EQ(view->instructionView->iphoneImageView->alpha(), 0.3);
}

TEST_F(StressTestMeasureViewTest, TheTitleScalesForFingerStatesDropsWhenDoneAndKeepsItOtherwise) {
    struct Step {
        State state;
        Effect effect;
    };
    // The order matters, because a state without an effect of its own keeps the one in use: the
    // pulse after motion shows scale only because motion set it. Calibrating follows drop, so its
    // scale cannot be a leftover.
    const std::vector<Step> steps = {{detecting(72), Effect::fade},
                                     {State::noFinger(), Effect::scale},
                                     {State::motion(), Effect::scale},
                                     {pulse(72), Effect::scale},
                                     {State::finished({{667}, {90}, 72}), Effect::drop},
                                     {State::calibrating(), Effect::scale}};
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::PrintToString(step.state));
        view->configure(step.state);
        EXPECT_EQ(view->stateTitle->text(), step.state.title());
        EXPECT_EQ(view->stateTitle->runningEffect(), step.effect);
        // Gives the running effect time to end, so the next step reads the effect started by its
        // own state.
        advance(1);
    }
}

TEST_F(StressTestMeasureViewTest, FinishedShowsItsRateAtOnceAndAnalyzingAndHidesThePulseLine) {
    view->configure(MeasuringEkgState::peak(90), 15);
    advance(0.5);
    // One beat so far, so the average equals that beat.
    EXPECT_EQ(view->averagedBpm(), 90);
    // The final rate skips both the averaging and the rate limit: 101 appears 0.5 s after 90,
    // inside the three-second window, and the average stays at 90 afterwards.
    view->configure(MeasuringEkgState::finished(101), 15);
    EXPECT_EQ(view->valueView->valueLabel->text(), "101");
    EXPECT_EQ(view->valueView->bpm, 101);
    EXPECT_EQ(view->progressView->statusLabel->text(), "Analyzing");
    EXPECT_TRUE(view->ekgView->isHidden());
    EXPECT_EQ(view->averagedBpm(), 90);
    view->configure(MeasuringEkgState::line(), 15);
    EXPECT_FALSE(view->ekgView->isHidden());
}

TEST_F(StressTestMeasureViewTest, CalibratingTakesTheInfoAlertAwayAndHidesTheCloseButton) {
    view->infoAlertView->show(StressTestExercise::ExerciseType::coolDown);
    EXPECT_EQ(view->infoAlertView->titleLabel->text(), "Cool Down");
    EXPECT_EQ(view->infoAlertView->actionButton->title(UIControlState::normal), "Ok");
    // The alert must have arrived completely, opaque and with no offset, or the later checks could
    // pass on one that never came in.
    advance(1.6);
    EXPECT_NEAR(view->infoAlertView->layer()->presentationOrSelf()->opacity(), 1, 1e-6);
    EXPECT_TRUE(view->infoAlertView->contentView->transform().isIdentity());
    // Nobody presses the alert's button here; the state change alone sends it a full view height
    // down and fades it out.
    view->configure(State::calibrating());
    advance(0.76);
    EXPECT_NEAR(view->infoAlertView->layer()->presentationOrSelf()->opacity(), 0, 1e-6);
    EXPECT_NEAR(view->infoAlertView->contentView->transform().ty, view->bounds().height(), 1e-6);
    EXPECT_NEAR(view->closeButton->alpha(), 0, 1e-6);
    EXPECT_EQ(view->signalView->signalImageView->backgroundColor(),
              StressTestStyle::color("#22CC77"));
}

TEST_F(StressTestMeasureViewTest, TheCompletedSheetSaysOkBeforeTheCoolDownAndContinueAtTheEnd) {
    struct Case {
        StressTestExercise::ExerciseType type;
        bool next;
        const char* title;
        const char* button;
    };
    const Case cases[] = {
        {StressTestExercise::ExerciseType::active, true, "Active State", "Ok"},
        {StressTestExercise::ExerciseType::coolDown, false, "Cool Down State", "Continue"}};
    // Both cases use the same sheet, so the second also proves that it can be shown again after
    // being dismissed with a button.
    const auto& sheet = *view->completedView;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        int hidden = 0;
        // Declared after the counter, so it is destroyed first and the subscription ends before
        // the variable its lambda refers to. A new bag per case also keeps the first subscriber
        // from counting the second dismissal.
        Rx::DisposeBag bag;
        view->completedView->hideSubject.asObservable()
            .subscribe([&hidden](const std::monostate&) { ++hidden; })
            .disposed(bag);
        view->completedView->show(c.type, c.next);
        EXPECT_EQ(sheet.titleLabel->text(), c.title);
        EXPECT_EQ(sheet.actionButton->title(UIControlState::normal), c.button);
        EXPECT_EQ(sheet.descriptionLabel->text(),
                  c.next ? StressTestMeasureCompletedView::nextMeasureText
                         : StressTestMeasureCompletedView::lastMeasureText);
        advance(1.1);
        EXPECT_EQ(sheet.popupView->frame().height(), 370);
        const auto& button = *sheet.actionButton;
        // The point is taken in window coordinates before the first press. The button moves away
        // with the sheet, so asking for its centre again would follow it instead of pressing the
        // same spot twice.
        const CGPoint centre =
            button.convert(CGPoint{button.bounds().midX(), button.bounds().midY()}, window.get());
        // A second press while the sheet slides away reaches nothing.
        UIInput::tap(window, centre);
        UIInput::tap(window, centre);
        advance(0.6);
        EXPECT_EQ(hidden, 1);
    }
}

} // namespace
