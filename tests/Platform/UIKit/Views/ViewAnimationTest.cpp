// Block animations on the simulated clock: values sampled through the presentation layer,
// completions, springs, keyframes, transitions and animated layout.

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// These tests start block animations and move the main run loop's simulated time by hand, so every
// sample falls at an exact moment and no test waits for real time. A change in a block reaches the
// model at once, and the view's own getters return its end value. What is on screen is read
// through the layer's presentation by shownAlpha() and shownCenter(). Completions run while time
// is advanced or the queue is drained, so a test must do one of these before it expects them.
class ViewAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    static void advance(double seconds) { Foundation::RunLoop::main().advance(seconds); }
    // Falls back to the layer itself when there is no presentation to read, so it also works for a
    // view with nothing animating.
    static CGFloat shownAlpha(const UIView& view) {
        return view.layer()->presentationOrSelf()->opacity();
    }
    static CGPoint shownCenter(const UIView& view) {
        return view.layer()->presentationOrSelf()->position();
    }
};

TEST_F(ViewAnimationTest, SamplesStartCurveMiddleAndEnd) {
    auto view = Foundation::makeShared<UIView>(CGRect(0, 0, 100, 100));
    UIView::animate(1.0, 0, UIViewAnimationOptions::curveEaseIn, [&] {
        view->setCenter({250, 50});
    });
    // The model holds the end at once; what is shown moves along the curve.
    EXPECT_EQ(view->center(), (CGPoint{250, 50}));
    EXPECT_NEAR(shownCenter(*view).x, 50, 1e-9);
    advance(0.5);
    // Takes the expected progress from the same timing function at half time, so the test holds
    // for the curve's exact shape. The centre starts at x 50 and travels 200 points.
    const double eased = CAMediaTimingFunction(CAMediaTimingFunctionName::easeIn).evaluate(0.5);
    EXPECT_NEAR(shownCenter(*view).x, 50 + 200 * eased, 1e-6);
    EXPECT_LT(shownCenter(*view).x, 150); // ease-in is slower than linear at half time
    advance(0.5);
    EXPECT_NEAR(shownCenter(*view).x, 250, 1e-9);
    // The last sample was taken exactly at the end. A little more time is needed before the
    // finished animation must be gone from the layer.
    advance(0.1);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
}

TEST_F(ViewAnimationTest, CompletionRunsOnceAfterTheDuration) {
    auto view = Foundation::makeShared<UIView>();
    // Keeps each call's flag, so a second call or a false would both show in the comparison.
    std::vector<bool> calls;
    UIView::animate(
        0.4, 0.1, UIViewAnimationOptions::curveLinear,
        [&] {
            view->setAlpha(0);
            view->setTransform(CGAffineTransform::scale(0.5, 0.5));
        },
        [&](bool finished) { calls.push_back(finished); });
    // With the delay of 0.1 the block ends at 0.5. At 0.45 nothing may have been called, and at
    // 0.55 there must be a single call, although two properties were animated.
    advance(0.45);
    EXPECT_TRUE(calls.empty());
    // While the delay ran the view still showed its start value.
    advance(0.1);
    EXPECT_EQ(calls, std::vector<bool>{true});
    // Runs far past the end to show that the completion does not repeat.
    advance(2);
    EXPECT_EQ(calls, std::vector<bool>{true});
}

TEST_F(ViewAnimationTest, ANewAnimationTakesOverFromWhatIsShown) {
    auto view = Foundation::makeShared<UIView>();
    std::vector<std::string> calls;
    UIView::animate(
        1, 0, UIViewAnimationOptions::curveLinear, [&] { view->setAlpha(0); },
        [&](bool finished) { calls.push_back(finished ? "first done" : "first cut"); });
    advance(0.5);
    // The model's alpha is already 0 here, but 0.5 is shown. The new animation has to start from
    // the shown value, or the view would jump.
    UIView::animate(
        1, 0, UIViewAnimationOptions::curveLinear, [&] { view->setAlpha(1); },
        [&](bool finished) { calls.push_back(finished ? "second done" : "second cut"); });
    EXPECT_NEAR(shownAlpha(*view), 0.5, 1e-9);
    advance(0.5);
    // Half of the way from 0.5 to 1 is 0.75. Starting from the model's 0 would give 0.5 instead.
    EXPECT_NEAR(shownAlpha(*view), 0.75, 1e-9);
    advance(0.6);
    // The replaced block still gets its completion, with false, and gets it before the second
    // block's.
    EXPECT_EQ(calls, (std::vector<std::string>{"first cut", "second done"}));
}

TEST_F(ViewAnimationTest, DelayShowsTheStartValue) {
    auto view = Foundation::makeShared<UIView>();
    UIView::animate(0.2, 0.3, UIViewAnimationOptions::curveLinear, [&] { view->setAlpha(0); });
    advance(0.2);
    EXPECT_NEAR(shownAlpha(*view), 1, 1e-9);
    // At 0.4 in all, 0.1 of the 0.2 seconds after the delay has passed, so the fade from 1 to 0 is
    // halfway.
    advance(0.2);
    EXPECT_NEAR(shownAlpha(*view), 0.5, 1e-9);
}

TEST_F(ViewAnimationTest, ZeroDurationAppliesAtOnceAndCompletesNextTurn) {
    auto view = Foundation::makeShared<UIView>();
    int completions = 0;
    UIView::animate(
        0, [&] { view->setAlpha(0.25); },
        [&](bool finished) {
            EXPECT_TRUE(finished);
            ++completions;
        });
    EXPECT_EQ(shownAlpha(*view), 0.25);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    // The value is already in place, yet the completion waits for the next turn of the queue, so
    // it never runs inside the call to animate().
    EXPECT_EQ(completions, 0);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(completions, 1);
}

TEST_F(ViewAnimationTest, ChangesOutsideBlocksAndWithoutAnimationAreImmediate) {
    auto view = Foundation::makeShared<UIView>();
    view->setAlpha(0.5);
    UIView::animate(1, [&] {
        // Switches animation off only for the inner change. The background set right after it in
        // the same block is animated again, which is why its key is the only one on the layer.
        UIView::performWithoutAnimation([&] { view->setAlpha(0.2); });
        view->setBackgroundColor(UIColor::redColor());
    });
    EXPECT_EQ(shownAlpha(*view), 0.2);
    EXPECT_EQ(view->layer()->animationKeys(), std::vector<std::string>{"backgroundColor"});
}

TEST_F(ViewAnimationTest, SpringSettlesAtItsTargetWithinTheDuration) {
    auto view = Foundation::makeShared<UIView>(CGRect(0, 0, 10, 10));
    bool done = false;
    // The numbers are duration, delay, damping ratio and initial velocity. A damping ratio below 1
    // is what lets the centre run past its target.
    UIView::animate(
        0.5, 0, 0.55, 3, UIViewAnimationOptions::curveEaseOut,
        [&] {
            view->setCenter({105, 5});
        },
        [&](bool) { done = true; });
    // An underdamped spring overshoots on the way.
    double furthest = 0;
    // Samples every hundredth of a second over the whole duration, because the overshoot falls
    // somewhere in between and the end value alone would not show it.
    for (int i = 0; i < 50; ++i) {
        advance(0.01);
        furthest = std::max(furthest, shownCenter(*view).x);
    }
    EXPECT_GT(furthest, 105);
    // A spring only approaches its target, so the check at the end allows a small remainder.
    EXPECT_NEAR(shownCenter(*view).x, 105, 0.2);
    // Fifty steps of 0.01 add up to 0.5 only within rounding. One more step takes the clock
    // clearly past the end, so the completion is due.
    advance(0.01);
    EXPECT_TRUE(done);
}

TEST_F(ViewAnimationTest, KeyframesHitTheirValuesAtTheBoundaries) {
    auto view = Foundation::makeShared<UIView>();
    // Start and length of a keyframe are fractions of the whole. Alpha goes from 1 to 0.2 in the
    // first quarter, holds until 0.5, then goes to 0.6 by the end.
    UIView::animateKeyframes(1, 0, UIViewKeyframeAnimationOptions::calculationModeLinear, [&] {
        UIView::addKeyframe(0, 0.25, [&] { view->setAlpha(0.2); });
        UIView::addKeyframe(0.5, 0.5, [&] { view->setAlpha(0.6); });
    });
    EXPECT_EQ(view->alpha(), 0.6);
    struct Sample {
        double at;
        double alpha;
    };
    // Halfway through the first keyframe is 0.6, 0.4 lies in the pause and stays at 0.2, and 0.75
    // is halfway from 0.2 to 0.6.
    const Sample samples[] = {{0, 1}, {0.125, 0.6}, {0.25, 0.2}, {0.4, 0.2}, {0.75, 0.4}, {1, 0.6}};
    double now = 0;
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        // Sample times count from the start while advance() takes a step, so only the difference
        // is passed on.
        advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(shownAlpha(*view), s.alpha, 1e-9);
    }
}

TEST_F(ViewAnimationTest, LayoutInsideABlockAnimatesFrames) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto child = Foundation::makeShared<UIView>();
    root->addSubview(child);
    child->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.size().equalTo(100);
    });
    // Settles the first layout outside a block. Otherwise the animated pass below would start from
    // a child without a frame.
    root->layoutIfNeeded();
    // Only changes the constraint. The frame moves when layoutIfNeeded() runs inside the block,
    // and that is what makes the move animate.
    child->updateConstraints([&](ConstraintMaker& make) { make.left().equalTo(100); });
    UIView::animate(1, 0, UIViewAnimationOptions::curveLinear, [&] { root->layoutIfNeeded(); });
    EXPECT_EQ(child->frame().minX(), 100);
    advance(0.5);
    // The child is 100 wide, so its centre goes from 50 to 150 and is at 100 halfway.
    EXPECT_NEAR(shownCenter(*child).x, 100, 1e-9);
}

TEST_F(ViewAnimationTest, CrossDissolveRunsATransitionAndCompletes) {
    auto view = Foundation::makeShared<UIView>(CGRect(0, 0, 20, 20));
    int completions = 0;
    UIView::transition(
        view, 0.3, UIViewAnimationOptions::transitionCrossDissolve,
        [&] { view->setBackgroundColor(UIColor::greenColor()); },
        [&](bool finished) { completions += finished ? 1 : 100; });
    // The whole fade is one animation kept on the layer under the "transition" key.
    EXPECT_NE(view->layer()->animation("transition"), nullptr);
    // The change itself is not animated: the fade shows it.
    EXPECT_EQ(view->layer()->animation("backgroundColor"), nullptr);
    advance(0.31);
    // A cut-off call would have added 100, so a sum of 1 means one call that finished.
    EXPECT_EQ(completions, 1);
}

// A view moved by UIView.animate takes no touches until that animation stops (a tap lands on
// what lies under it), unless the block allows them; a property animator and a change outside
// blocks leave touches alone; a replaced animation gives them back when the new one ends, or at
// once when the new one allows them.
TEST_F(ViewAnimationTest, AViewAnimatedWithoutAllowUserInteractionTakesNoTouches) {
    // touchableMeanwhile is the answer expected right after the animation starts. until is when
    // touches come back, and 0 skips the check made just before that moment.
    struct Case {
        const char* name;
        std::function<void(const std::shared_ptr<UIView>&)> animate;
        bool touchableMeanwhile;
        double until;
    };
    // Returns a block that holds its own reference to the view and moves its centre from (20, 20)
    // to (60, 60).
    const auto move = [](const std::shared_ptr<UIView>& view) {
        return [view] { view->setCenter({60, 60}); };
    };
    const Case cases[] = {
        {"a plain block", [&](const auto& v) { UIView::animate(0.3, move(v)); }, false, 0.3},
        {"a block with a delay",
         [&](const auto& v) {
             UIView::animate(0.3, 0.2, UIViewAnimationOptions::curveLinear, move(v));
         },
         false, 0.5},
        {"a spring",
         [&](const auto& v) {
             UIView::animate(0.4, 0, 0.7, 0, UIViewAnimationOptions::curveEaseInOut, move(v));
         },
         false, 0.4},
        {"a block taken over by a longer one",
         [&](const auto& v) {
             // The first block would end at 0.2, but the one replacing it runs to 0.6. The check
             // at 0.55 shows that the first one's end does not give touches back early.
             UIView::animate(0.2, move(v));
             UIView::animate(0.6, [v] { v->setCenter({61, 61}); });
         },
         false, 0.6},
        {"a block taken over by one allowing user interaction",
         [&](const auto& v) {
             // The replacing block allows touches, so they return at once even though the block it
             // replaces had 0.6 seconds to run.
             UIView::animate(0.6, move(v));
             UIView::animate(0.3, 0, UIViewAnimationOptions::allowUserInteraction,
                             [v] { v->setCenter({61, 61}); });
         },
         true, 0},
        {"a block allowing user interaction",
         [&](const auto& v) {
             UIView::animate(0.3, 0, UIViewAnimationOptions::allowUserInteraction, move(v));
         },
         true, 0},
        {"a change outside blocks", [&](const auto& v) { move(v)(); }, true, 0},
        {"a property animator",
         [&](const auto& v) {
             auto animator = Foundation::makeShared<UIViewPropertyAnimator>(
                 0.3, UIViewAnimationCurve::linear, move(v));
             animator->startAnimation();
         },
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto under = Foundation::makeShared<UIView>(CGRect(0, 0, 200, 200));
        const auto moving = Foundation::makeShared<UIView>(CGRect(0, 0, 40, 40));
        const auto inside = Foundation::makeShared<UIView>(CGRect(0, 0, 40, 40));
        moving->addSubview(inside);
        under->addSubview(moving);
        c.animate(moving);
        // The moved view covers 40 to 80 in the model from the start, although it is still shown
        // near (20, 20). The cases that allow touches find it here at once, so hits follow the
        // model and not what is on screen.
        const CGPoint point{60, 60};
        const auto hitMeanwhile = under->hitTest(point, nullptr);
        // When touches are allowed the innermost view is found. When they are not, the animated
        // view takes its subview out of reach too, and the hit falls to the view below both.
        EXPECT_EQ(hitMeanwhile, c.touchableMeanwhile ? inside : under);
        EXPECT_EQ(moving->isAnimatingWithoutTouches(), !c.touchableMeanwhile);
        if (c.until > 0) {
            advance(c.until - 0.05);
            EXPECT_EQ(under->hitTest(point, nullptr), under) << "before the end";
        }
        // The earlier step stopped 0.05 before the end, so this goes 0.05 past it. In the cases
        // with until at 0 the animation may still be running, and touches must get through all the
        // same.
        advance(0.1);
        Foundation::RunLoop::main().runUntilIdle();
        EXPECT_EQ(under->hitTest(point, nullptr), inside) << "after the end";
        EXPECT_FALSE(moving->isAnimatingWithoutTouches());
    }
}

} // namespace
