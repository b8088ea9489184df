/*
 * Drives view animations on a simulated clock and compares what is on screen at chosen moments
 * with worked-out offsets, scales and opacities. A test starts an animation, advances the main run
 * loop, and reads the layer's presentation state, or the view's own values once the animation is
 * over. The fixture's geometry fixes the expected numbers: a 200 by 100 view at (100, 500) inside
 * a 400 by 800 parent. Time moves only when a test advances it, so sample times have to be asked
 * for in rising order.
 */
#include "Vitalune/Extensions/UIKit/UIView+Animations.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UIViewAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        screen = Foundation::makeShared<UIView>(CGRect(0, 0, 400, 800));
        view = Foundation::makeShared<UIView>(CGRect(100, 500, 200, 100));
        // The parent is what off-screen distances are measured against; without it they are zero.
        screen->addSubview(view);
    }
    void TearDown() override {
        view.reset();
        screen.reset();
        Foundation::Process::terminate();
    }
    // Advances to `time` seconds after the start and returns the transform shown then.
    CGAffineTransform shownAt(double time) {
        // The loop advances by a difference, so the last sample time is remembered. Time advanced
        // directly on the run loop isn't counted in it.
        Foundation::RunLoop::main().advance(time - now);
        now = time;
        return view->layer()->presentationOrSelf()->affineTransform();
    }
    CGFloat shownAlpha() const { return view->layer()->presentationOrSelf()->opacity(); }

    std::shared_ptr<UIView> screen;
    std::shared_ptr<UIView> view;
    double now = 0;
};

// Checks the scale entries too, so a movement that also resized the view would fail.
void expectTranslation(const CGAffineTransform& t, double x, double y) {
    EXPECT_NEAR(t.tx, x, 1e-6);
    EXPECT_NEAR(t.ty, y, 1e-6);
    EXPECT_NEAR(t.a, 1, 1e-9);
    EXPECT_NEAR(t.d, 1, 1e-9);
}

TEST_F(UIViewAnimationsTest, ShakeWithoutEdgeTurnsAndDamps) {
    // A square of 100 gives the same first swing on both axes: 0.15 * 100 = 15.
    view->setBounds(CGRect(0, 0, 100, 100));
    // Each swing is 0.85 of the one before: 15, 12.75, 10.8375 and so on, until the eighth step
    // returns to rest. The directions run down, left, right, down, up, left, right.
    const CGPoint offsets[] = {{0, 15},         {-12.75, 0},    {10.8375, 0},    {0, 9.211875},
                               {0, -7.8300938}, {6.6555797, 0}, {-5.6572427, 0}, {0, 0}};
    UIView& returned = shake(*view, SimpleAnimationEdge::none, 0.15, 0.8, 0);
    EXPECT_EQ(&returned, view.get());
    expectTranslation(shownAt(0), 0, 0);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // The 0.8 seconds are split into eight equal steps, so a swing peaks at every 0.1 seconds.
        expectTranslation(shownAt(0.1 * (i + 1)), offsets[i].x, offsets[i].y);
    }
}

TEST_F(UIViewAnimationsTest, ShakeTowardLeftAlternatesHorizontally) {
    shake(*view, SimpleAnimationEdge::left, 0.1, 0.8, 0);
    // The first swing is 0.1 of the width, 0.1 * 200 = 20, toward the named edge; the following
    // ones change sides and shrink by the same 0.85.
    const double xs[] = {-20, 17, -14.45, 12.2825};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectTranslation(shownAt(0.1 * (i + 1)), xs[i], 0);
    }
}

TEST_F(UIViewAnimationsTest, HopWithoutEdgeGrowsAndShrinks) {
    hop(*view, SimpleAnimationEdge::none, 0.2, 1, 0);
    const struct {
        double at;
        double scale;
    } samples[] = {{0.28, 1.1}, {0.56, 1}, {0.84, 1.05}, {1.0, 1}};
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        const auto t = shownAt(s.at);
        EXPECT_NEAR(t.a, s.scale, 1e-9);
        EXPECT_NEAR(t.d, s.scale, 1e-9);
    }
}

TEST_F(UIViewAnimationsTest, SlideInStartsOffScreenPastTheEdge) {
    struct Case {
        const char* name;
        SimpleAnimationEdge edge;
        CGFloat extraY;
        CGPoint start;
    };
    // The distance is just enough to clear the parent: 800 - 500 = 300 down, 500 + 100 = 600 up,
    // 100 + 200 = 300 left and 400 - 100 = 300 right. The extra offset is added on top, giving
    // 320.
    const Case cases[] = {{"bottom", SimpleAnimationEdge::bottom, 0, {0, 300}},
                          {"bottom plus 20", SimpleAnimationEdge::bottom, 20, {0, 320}},
                          {"top", SimpleAnimationEdge::top, 0, {0, -600}},
                          {"left", SimpleAnimationEdge::left, 0, {-300, 0}},
                          {"right", SimpleAnimationEdge::right, 0, {300, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool finished = false;
        slideIn(*view, c.edge, 0, c.extraY, 0.5, 0, [&](bool f) { finished = f; });
        // Read before the loop advances, so this is the very first position shown. The view must
        // already be off screen then, or it would flash in its final place.
        const auto start = view->layer()->presentationOrSelf()->affineTransform();
        EXPECT_NEAR(start.tx, c.start.x, 1e-6);
        EXPECT_NEAR(start.ty, c.start.y, 1e-6);
        // Runs past the 0.5 seconds, so the next case begins from the resting transform.
        Foundation::RunLoop::main().advance(0.6);
        EXPECT_TRUE(view->transform().isIdentity());
        EXPECT_TRUE(finished);
    }
}

TEST_F(UIViewAnimationsTest, ViewWithoutSuperviewUsesOnlyTheExtraOffset) {
    auto loose = Foundation::makeShared<UIView>(CGRect(0, 0, 10, 10));
    EXPECT_EQ(offscreenOffset(*loose, SimpleAnimationEdge::bottom), (CGPoint{0, 0}));
    // With a duration of 0 the final transform is in place at once, without running the loop.
    slideOut(*loose, SimpleAnimationEdge::right, 5, 7, 0, 0);
    EXPECT_EQ(loose->transform(), CGAffineTransform::translation(5, 7));
}

TEST_F(UIViewAnimationsTest, FadesKeepTheViewShown) {
    fadeOut(*view, 0.3, 0);
    Foundation::RunLoop::main().advance(0.31);
    EXPECT_EQ(view->alpha(), 0);
    // A faded-out view is transparent but not hidden, so code that tests the hidden flag still
    // sees it as shown.
    EXPECT_FALSE(view->isHidden());

    view->setHidden(true);
    fadeIn(*view, 0.3, 0);
    // Fading in clears the hidden flag at the start, since a hidden view would show nothing of the
    // fade.
    EXPECT_FALSE(view->isHidden());
    EXPECT_NEAR(shownAlpha(), 0, 1e-9);
    Foundation::RunLoop::main().advance(0.31);
    EXPECT_NEAR(shownAlpha(), 1, 1e-9);
}

TEST_F(UIViewAnimationsTest, PopsScaleAndFade) {
    view->setHidden(true);
    popIn(*view, 0.5, 0.4, 0);
    const auto start = view->layer()->presentationOrSelf()->affineTransform();
    EXPECT_NEAR(start.a, 0.5, 1e-9);
    EXPECT_NEAR(shownAlpha(), 0, 1e-9);
    EXPECT_FALSE(view->isHidden());
    // Lets the pop-in finish. This time isn't added to the fixture's clock, so the samples below
    // count from the start of the pop-out.
    Foundation::RunLoop::main().advance(0.41);

    std::vector<bool> completions;
    popOut(*view, 0.3, 1, 0, [&](bool f) { completions.push_back(f); });
    // The view swells to 1.1 by 0.2 seconds, holds that until 0.5, then shrinks to the requested
    // 0.3 at the end.
    EXPECT_NEAR(shownAt(0.2).a, 1.1, 1e-9);
    EXPECT_NEAR(shownAt(0.5).a, 1.1, 1e-9);
    EXPECT_NEAR(shownAt(1.0).a, 0.3, 1e-9);
    Foundation::RunLoop::main().advance(0.1);
    EXPECT_EQ(view->alpha(), 0);
    // Collecting the calls in a list shows that the completion ran exactly once, which a single
    // flag couldn't.
    EXPECT_EQ(completions, std::vector<bool>{true});
}

TEST_F(UIViewAnimationsTest, BounceOutPullsBackThenLeaves) {
    bounceOut(*view, SimpleAnimationEdge::bottom, 0, 0, 1, 0);
    // The pull-back goes against the exit direction by a fifth of the off-screen distance: 300 / 5
    // = 60 upward. It holds until 0.4 seconds before the view leaves downward.
    expectTranslation(shownAt(0.2), 0, -60);
    expectTranslation(shownAt(0.4), 0, -60);
    expectTranslation(shownAt(1.0), 0, 300);
}

TEST_F(UIViewAnimationsTest, FadeColorReachesTheTarget) {
    view->setBackgroundColor(UIColor(1, 1, 1, 1));
    fadeColor(*view, UIColor(0, 0, 0, 1), 0.2, 0.1);
    Foundation::RunLoop::main().advance(0.05);
    // At 0.05 seconds the 0.1-second delay is still running, so the old colour must be showing.
    // The next advance reaches 0.35, past the end at 0.3.
    EXPECT_EQ(view->layer()->presentationOrSelf()->backgroundColor(), (CGColor{1, 1, 1, 1}));
    Foundation::RunLoop::main().advance(0.3);
    EXPECT_EQ(view->backgroundColor(), UIColor(0, 0, 0, 1));
}

} // namespace
