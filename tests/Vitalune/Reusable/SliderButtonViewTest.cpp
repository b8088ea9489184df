// The slide-to-act control driven by a finger: where the thumb goes on release, when the slide
// is announced, and the haptic ticks of a drag.

#include "QuartzCore/CABase.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIImpactFeedbackGenerator.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Reusable/SliderButtonView.hpp"
#include "ToolkitTestSupport.hpp"

#include <memory>

namespace {

// The control is 300 × 56 at y 100: a 52-point thumb running from x 2 to x 246.
constexpr double top = 100;
constexpr double middle = top + 28;

class SliderButtonViewTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        slider = place(make<SliderButtonView>(), {0, top, 300, 56});
        slider->startButtonIsSlidedSubject.subscribe([this](const auto&) { ++slides; })
            .disposed(bag);
        // The log is reached through static calls and shared between tests; clearing it lets each
        // test count its ticks from zero.
        UIImpactFeedbackGenerator::clearLog();
    }
    // Touches the thumb's centre, moves to `x` in slow steps, then ends with a last move of
    // `lastStep` points in 1/64 s (12.5 points: 800 pt/s) and lifts.
    void slide(double fromX, double x, double lastStep = 0.5) {
        // The approach is spread over one second, so the last step alone sets the release speed.
        // The default of 0.5 points in 1/64 s is 32 pt/s, far from a flick. A negative `lastStep`
        // goes past `x` first and ends moving left.
        auto finger = UIInput::touchDown(window, {fromX, middle});
        const int steps = 20;
        const double target = x - lastStep;
        for (int i = 1; i <= steps; ++i) {
            finger.moveTo({fromX + (target - fromX) * i / steps, middle}, 0.05);
        }
        finger.moveTo({x, middle}, 1.0 / 64);
        finger.lift();
    }
    double thumbFrameX() {
        // Frames that follow from layout are current only after a pass.
        window->layoutIfNeeded();
        return slider->inactiveThumbView->frame().origin.x;
    }

    std::shared_ptr<SliderButtonView> slider;
    Rx::DisposeBag bag;
    int slides = 0;
};

TEST_F(SliderButtonViewTest, ThumbIsASquareAtTheStartOfTheTrack) {
    EXPECT_EQ(slider->inactiveThumbView->frame(), (CGRect{2, 2, 52, 52}));
    EXPECT_EQ(slider->activeThumbView->frame(), (CGRect{2, 2, 52, 52}));
    EXPECT_EQ(slider->inactiveBackgroundView->alpha(), 1);
    EXPECT_EQ(slider->activeBackgroundView->alpha(), 0);
}

TEST_F(SliderButtonViewTest, ReleaseSnapsByCentreAndSpeed) {
    struct Case {
        const char* name;
        double fromX, toX, lastStep;
        bool completes;
    };
    // The thumb's centre follows the finger; 70 % of the 300-point track is x 210.
    const Case cases[] = {
        {"slow at 69 %", 28, 207, 0.5, false},
        {"slow at 70 %", 28, 210, 0.5, true},
        {"flick right at 800 pt/s near the start", 28, 60, 12.5, true},
        {"right at less than 800 pt/s near the start", 28, 60, 12.0, false},
    };
    // The cases share one slider, so a completed slide has to be undone before the next case
    // touches the resting thumb's centre, 2 + 26 = 28. Both limits count as reached: 210 of 300
    // points is 70 % and 12.5 * 64 is 800 pt/s, while 12 * 64 = 768 falls short.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        slides = 0;
        slide(c.fromX, c.toX, c.lastStep);
        // The announcement waits for the spring, which ends between 0.4 and 0.6 s after the
        // release.
        advance(0.4);
        EXPECT_EQ(slides, 0) << "not before the spring has run";
        advance(0.2);
        EXPECT_EQ(slides, c.completes ? 1 : 0);
        EXPECT_EQ(thumbFrameX(), c.completes ? 246 : 2);
        EXPECT_EQ(slider->inactiveBackgroundView->alpha(), c.completes ? 0 : 1);
        EXPECT_EQ(slider->activeBackgroundView->alpha(), c.completes ? 1 : 0);
        // The thumb's centre now rests at 246 + 26 = 272. A release at 240 is at 80 % of the
        // track, so position alone would complete the slide, but -800 pt/s wins. The way back is
        // not announced, so `slides` stays at 1.
        if (c.completes) {
            // Back to the start with a flick to the left from the end, past 70 %.
            slide(272, 240, -12.5);
            advance(0.6);
            EXPECT_EQ(thumbFrameX(), 2);
            EXPECT_EQ(slides, 1);
        }
    }
}

TEST_F(SliderButtonViewTest, DragFollowsTheFingerWithinTheTrack) {
    // The thumb's x is the finger's less 26, so 150 gives 124. The alpha goes by the finger's own
    // x over the 244 points of travel (246 - 2), about 0.615 here, and is held to 0 and 1 beyond
    // the ends.
    auto finger = UIInput::touchDown(window, {28, middle});
    finger.moveTo({60, middle}, 0.1);
    finger.moveTo({150, middle}, 0.1);
    EXPECT_EQ(thumbFrameX(), 124);
    EXPECT_NEAR(slider->activeBackgroundView->alpha(), 150.0 / 244, 1e-9);
    finger.moveTo({290, middle}, 0.1);
    EXPECT_EQ(thumbFrameX(), 246);
    EXPECT_EQ(slider->activeBackgroundView->alpha(), 1);
    finger.moveTo({-20, middle}, 0.1);
    EXPECT_EQ(thumbFrameX(), 2);
    EXPECT_EQ(slider->activeBackgroundView->alpha(), 0);
    finger.cancel();
}

TEST_F(SliderButtonViewTest, DragTicksEveryThreeTenthsAndOnRelease) {
    auto finger = UIInput::touchDown(window, {28, middle});
    finger.moveTo({48, middle}, 0.01);
    ASSERT_TRUE(slider->timer());
    const double began = CACurrentMediaTime();
    EXPECT_TRUE(UIImpactFeedbackGenerator::log().empty()) << "no tick when the drag begins";
    // Ten moves of 0.1 s take one second: ticks fall at 0.3, 0.6 and 0.9 s, and the one due at 1.2
    // s is not reached.
    for (int i = 0; i < 10; ++i) finger.moveTo({50.0 + i, middle}, 0.1);
    const auto ticks = UIImpactFeedbackGenerator::log();
    ASSERT_EQ(ticks.size(), 3u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(ticks[i].time - began, 0.3 * static_cast<double>(i + 1), 1e-9);
        EXPECT_EQ(ticks[i].style, UIImpactFeedbackGenerator::FeedbackStyle::medium);
    }
    // The lift adds the fourth tick itself and drops the timer, so the idle second after it adds
    // none.
    finger.lift();
    EXPECT_EQ(UIImpactFeedbackGenerator::log().size(), 4u);
    EXPECT_FALSE(slider->timer());
    advance(1);
    EXPECT_EQ(UIImpactFeedbackGenerator::log().size(), 4u);
}

TEST_F(SliderButtonViewTest, LeavingTheWindowMidDragStopsTheTicks) {
    auto finger = UIInput::touchDown(window, {28, middle});
    finger.moveTo({48, middle}, 0.01);
    ASSERT_TRUE(slider->timer());
    // The finger is still down, so leaving the window must drop the timer by itself, and without
    // the tick of a release.
    slider->removeFromSuperview();
    EXPECT_FALSE(slider->timer());
    advance(1);
    EXPECT_TRUE(UIImpactFeedbackGenerator::log().empty());
    finger.cancel();
}

} // namespace
