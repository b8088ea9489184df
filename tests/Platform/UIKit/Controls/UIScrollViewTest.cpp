/*
 * Drives scroll views by simulated fingers and by code, and checks where the content comes to rest
 * and which events are reported on the way. The fixture's view has three pages, and its Recorder
 * turns delegate calls into a log that can be compared whole. Time moves through advance and the
 * finger's timed gestures, so a test can look at an animation halfway. Later tests build their own
 * views for safe areas and nesting. Setting an offset also logs a scroll, so tests clear the log
 * after placing the content.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIScrollView.hpp"

#include <optional>
#include <string>
#include <vector>

namespace {

// Logs the delegate calls, collapsing runs of didScroll.
struct Recorder : UIScrollViewDelegate {
    void scrollViewDidScroll(UIScrollView&) override {
        // The number of scroll calls depends on how many steps a move takes. Keeping one entry for
        // each unbroken run lets a test compare the log with a fixed list.
        if (log.empty() || log.back() != "scroll") log.push_back("scroll");
    }
    void scrollViewWillBeginDragging(UIScrollView&) override { log.push_back("willBeginDragging"); }
    // The target arrives as a reference that a delegate may change. This one only copies it, so
    // the snap goes where the scroll view chose.
    void scrollViewWillEndDragging(UIScrollView&, CGPoint, CGPoint& target) override {
        log.push_back("willEndDragging");
        targets.push_back(target);
    }
    void scrollViewDidEndDragging(UIScrollView&, bool decelerate) override {
        log.push_back(decelerate ? "didEndDragging decelerate" : "didEndDragging");
    }
    void scrollViewWillBeginDecelerating(UIScrollView&) override {
        log.push_back("willBeginDecelerating");
    }
    void scrollViewDidEndDecelerating(UIScrollView& view) override {
        log.push_back("didEndDecelerating");
        endTimes.push_back(view.contentOffset().x);
    }
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override {
        log.push_back("didEndScrollingAnimation");
    }
    std::vector<std::string> log;
    std::vector<CGPoint> targets;
    std::vector<CGFloat> endTimes;
};

class UIScrollViewTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        scroll = add<UIScrollView>(CGRect{45, 200, 300, 400});
        scroll->setContentInsetAdjustmentBehavior(
            UIScrollViewContentInsetAdjustmentBehavior::never);
        // Content of 900 points in a width of 300 makes three pages, at offsets 0, 300 and 600.
        // The height equals the view's, so there is nothing to scroll vertically.
        scroll->setContentSize({900, 400});
        scroll->setPagingEnabled(true);
        scroll->setDelegate(recorder);
    }
    std::shared_ptr<UIScrollView> scroll;
    std::shared_ptr<Recorder> recorder = Foundation::makeShared<Recorder>();
};

// Without a flick the nearest page wins: 180 of 300 is 0.6 of a page and goes on to 300, while 100
// is a third and goes back to 0. A flick over the same 100 points moves on to 300, and a drag of
// 900 ends at 600, the last offset.
TEST_F(UIScrollViewTest, PagingSnapsToTheNearestPageOverAFractionOfASecond) {
    struct Case {
        const char* name;
        CGFloat drag;
        bool decelerate;
        CGFloat page;
    };
    const Case cases[] = {
        {"past half a page", 180, false, 300},
        {"short of half a page", 100, false, 0},
        {"a flick moves on even a short way", 100, true, 300},
        {"never past the last page", 900, false, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->setContentOffset({0, 0});
        // Placing the content may itself log a scroll, which would stand ahead of
        // willBeginDragging in the expected list.
        recorder->log.clear();

        UIInput::scroll(scroll, CGPoint{c.drag, 0}, {.decelerate = c.decelerate});

        EXPECT_EQ(scroll->contentOffset(), (CGPoint{c.page, 0}));
        EXPECT_FALSE(scroll->isDecelerating());
        // There are two scroll entries because the drag and the snap are separate runs, with the
        // end of the drag logged between them.
        const std::vector<std::string> expected = {
            "willBeginDragging",     "scroll", "willEndDragging",   "didEndDragging decelerate",
            "willBeginDecelerating", "scroll", "didEndDecelerating"};
        EXPECT_EQ(recorder->log, expected);
        // The target given at the end of the drag already names the page on which the snap comes
        // to rest.
        EXPECT_EQ(recorder->targets.back(), (CGPoint{c.page, 0}));
    }
}

// The drag ends at 300, exactly on a page, so there is no distance left to snap. didEndDragging
// reports false and no decelerating event follows.
TEST_F(UIScrollViewTest, ADragThatStopsOnAPageDoesNotDecelerate) {
    UIInput::scroll(scroll, CGPoint{300, 0}, {.decelerate = false});
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{300, 0}));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"willBeginDragging", "scroll",
                                                       "willEndDragging", "didEndDragging"}));
}

TEST_F(UIScrollViewTest, SnapTakesThreeTenthsOfASecondOnTheClock) {
    auto finger = UIInput::touchDown(scroll);
    finger.drag({-180, 0}, 0.3, 10);
    // The finger rests before it lifts, so this is a plain release at 180 and not a flick. The
    // nearest page is then 300.
    finger.hold(0.1);
    finger.lift();
    // The two readings stand on either side of the 0.3-second snap: at 0.25 the content is still
    // between 180 and 300, and at 0.35 it has arrived.
    advance(0.25);
    EXPECT_TRUE(scroll->isDecelerating());
    EXPECT_GT(scroll->contentOffset().x, 180);
    EXPECT_LT(scroll->contentOffset().x, 300);
    advance(0.1);
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_EQ(recorder->log.back(), "didEndDecelerating");
}

TEST_F(UIScrollViewTest, AnimatedOffsetEndsWithTheScrollingAnimationEvent) {
    scroll->setContentOffset({600, 0}, true);
    advance(0.2);
    // At 0.2 seconds the move is still running, so the end event must not be there yet. It is due
    // by 0.35.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"scroll"}));
    advance(0.15);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{600, 0}));
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"scroll", "didEndScrollingAnimation"}));

    // A new drag stops a running animation where it stands.
    scroll->setContentOffset({0, 0}, true);
    advance(0.1);
    auto finger = UIInput::touchDown(scroll);
    // Touching down is enough to stop the animation. The offset is read at once and must be the
    // same after half a second of holding, longer than the whole animation takes.
    const auto stoppedAt = scroll->contentOffset();
    EXPECT_GT(stoppedAt.x, 0);
    finger.hold(0.5);
    EXPECT_EQ(scroll->contentOffset(), stoppedAt);
    finger.drag({-20, 0}, 0.1, 2);
    // The drag counts from where the animation stopped: a finger moving 20 points left adds
    // exactly 20 to that offset.
    EXPECT_EQ(scroll->contentOffset().x, stoppedAt.x + 20);
    finger.cancel();
}

TEST_F(UIScrollViewTest, EveryOffsetChangeScrollsOnceAndNoChangeDoesNot) {
    int scrolls = 0;
    const auto subscription = scroll->scrollEvents().subscribe([&scrolls](const UIScrollViewEvent& e) {
        if (e == UIScrollViewEvent::didScroll) ++scrolls;
    });
    scroll->setContentOffset({300, 0});
    EXPECT_EQ(scrolls, 1);
    scroll->setContentOffset({300, 0});
    EXPECT_EQ(scrolls, 1) << "set where it already is";
    // An animated move to where the content already is ends without a scroll.
    scroll->setContentOffset({300, 0}, true);
    advance(1);
    // The count stays at the 1 from the first call, because a move without distance reports its
    // end but no scroll.
    EXPECT_EQ(scrolls, 0 + 1);
    EXPECT_EQ(recorder->log.back(), "didEndScrollingAnimation");
    // An animated move scrolls on each frame that moves it, and only then.
    scroll->setContentOffset({600, 0}, true);
    advance(1);
    // The count stood at 1, so more than 2 means that the move to 600 took at least two separate
    // steps.
    EXPECT_GT(scrolls, 2);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{600, 0}));
    // The handler refers to the local counter, while the scroll view belongs to the fixture and
    // outlives it. The subscription has to go before the counter does.
    subscription.dispose();
}

TEST_F(UIScrollViewTest, BouncesPastTheEdgesAtHalfSpeedOrNotAtAll) {
    scroll->setPagingEnabled(false);
    auto finger = UIInput::touchDown(scroll);
    finger.drag({40, 0}, 0.2, 4); // pulls the content right, past its left edge
    // Past the edge the content follows at half the finger's speed, so 40 points of drag show as
    // 20.
    EXPECT_EQ(scroll->contentOffset().x, -20);
    finger.cancel();
    advance(1);
    EXPECT_EQ(scroll->contentOffset().x, 0) << "bounced back";

    // Without bounces the same drag leaves the offset at its limit of 0.
    scroll->setBounces(false);
    auto second = UIInput::touchDown(scroll);
    second.drag({40, 0}, 0.2, 4);
    EXPECT_EQ(scroll->contentOffset().x, 0);
    second.cancel();
}

} // namespace

namespace {

// The content is as wide as the view and scrolls only vertically, so automatic adds the top and
// bottom safe area. With a content inset of 10 the top becomes 10 + 47 = 57. The lowest offset is
// then -57, and the highest is 2000 + 34 - 844 = 1190.
TEST_F(UIScrollViewTest, AdjustedInsetAddsTheSafeAreaAlongTheScrollingAxis) {
    using B = UIScrollViewContentInsetAdjustmentBehavior;
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto full = add<UIScrollView>(CGRect{0, 0, 390, 844});
    full->setContentSize({390, 2000});
    full->setContentInset({10, 0, 0, 0});
    const auto safe = full->safeAreaInsets();
    // The cases below are computed from this value, so the test stops here if the safe area did
    // not reach the view.
    ASSERT_EQ(safe, (UIEdgeInsets{47, 0, 34, 0}));
    struct Case {
        B behavior;
        UIEdgeInsets adjusted;
    };
    const Case cases[] = {{B::never, {10, 0, 0, 0}},
                          {B::automatic, {10 + safe.top, 0, safe.bottom, 0}},
                          {B::always, UIEdgeInsets{10, 0, 0, 0} + safe}};
    for (const auto& c : cases) {
        full->setContentInsetAdjustmentBehavior(c.behavior);
        EXPECT_EQ(full->adjustedContentInset(), c.adjusted);
        EXPECT_EQ(full->minimumContentOffset(), (CGPoint{-c.adjusted.left, -c.adjusted.top}));
        EXPECT_EQ(full->maximumContentOffset().y, 2000 + c.adjusted.bottom - 844);
    }
}

// A scroll view resting at the top follows the inset its adjustment adds when the safe area
// changes: the layout pass moves it and reports the move, before anything inside is drawn.
// "never" adds nothing, and one moved away from the top or held by a finger stays where it is.
TEST_F(UIScrollViewTest, AScrollViewAtRestFollowsTheTopInsetItsAdjustmentAdds) {
    using B = UIScrollViewContentInsetAdjustmentBehavior;
    // Notes the scroll offset at the moment of drawing, which shows whether the move came before
    // or after it. The reference back is weak because the scroll view owns this view as a subview,
    // and a strong one would make a cycle.
    struct Drawn : UIView {
        std::weak_ptr<UIScrollView> scroll;
        std::vector<CGFloat> offsets;
        void draw(const CGRect&) override { offsets.push_back(scroll.lock()->contentOffset().y); }
    };
    struct Case {
        const char* name;
        B behavior;
        CGFloat startOffset;
        bool held;
        CGFloat afterBars, afterMoreBar;
    };
    // At rest the offset follows the top inset: -47 for the first bar, then -(47 + 44) = -91 once
    // 44 more points are added. The other three cases keep their starting offset through both
    // changes.
    const Case cases[] = {
        {"always, at rest", B::always, 0, false, -47, -91},
        {"automatic, at rest", B::automatic, 0, false, -47, -91},
        {"never", B::never, 0, false, 0, 0},
        {"scrolled away", B::always, 100, false, 100, 100},
        {"held by a finger", B::always, 0, true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The window is shared by the cases, so the insets left by the one before are cleared
        // first.
        window->setWindowSafeAreaInsets({});
        const auto scroll = add<UIScrollView>(CGRect{0, 0, 390, 844});
        scroll->setContentInsetAdjustmentBehavior(c.behavior);
        scroll->setAlwaysBounceVertical(true);
        scroll->setContentSize({390, 2000});
        const auto drawn = Foundation::makeShared<Drawn>();
        drawn->scroll = scroll;
        drawn->setFrame({0, 0, 390, 2000});
        scroll->addSubview(drawn);
        const auto recorder = Foundation::makeShared<Recorder>();
        scroll->setDelegate(recorder);
        window->layoutAndDisplayIfNeeded();
        scroll->setContentOffset({0, c.startOffset});
        std::optional<UIInput::Finger> finger;
        if (c.held) {
            finger.emplace(UIInput::touchDown(scroll));
            finger->drag({0, 30}, 0.1, 3);
            // The drag makes the view count as held but also moves its content. Setting the offset
            // back to 0 leaves the finger as the only difference from the cases at rest.
            scroll->setContentOffset({0, 0});
        }
        recorder->log.clear();
        drawn->offsets.clear();
        // Asks for a redraw even where the content does not move. Otherwise such a case might
        // record no offset and fail the check that something was drawn.
        drawn->setNeedsDisplay();
        // The status bar, then a bar under it.
        window->setWindowSafeAreaInsets({47, 0, 34, 0});
        window->layoutAndDisplayIfNeeded();
        EXPECT_EQ(scroll->contentOffset().y, c.afterBars);
        ASSERT_FALSE(drawn->offsets.empty());
        EXPECT_EQ(drawn->offsets.front(), c.afterBars) << "drawn after the move";
        // Compares two conditions: the log must be empty exactly when the offset did not change.
        EXPECT_EQ(recorder->log.empty(), c.afterBars == c.startOffset) << "the move is reported";
        scroll->setAdditionalSafeAreaInsets({44, 0, 0, 0});
        window->layoutAndDisplayIfNeeded();
        EXPECT_EQ(scroll->contentOffset().y, c.afterMoreBar);
        if (finger) finger->cancel();
        removeAdded();
    }
}

} // namespace

namespace {

// A drag that starts on a scroll view nested in another goes to the one that scrolls along the
// drag: a vertical swipe on a strip that scrolls only sideways scrolls the page around it, a
// sideways one scrolls the strip; a strip whose cards all fit leaves every drag to the page.
TEST_F(UIScrollViewTest, ADragGoesToTheNestedScrollViewThatScrollsAlongIt) {
    struct Case {
        const char* name;
        CGSize outerContent; // the outer view is 390 × 600
        CGSize innerContent; // the inner view is 390 × 200, 100 points down the outer one
        CGPoint drag;        // the finger's move
        CGPoint outerOffset;
        CGPoint innerOffset;
    };
    const Case cases[] = {
        {"a vertical swipe on a sideways strip scrolls the page",
         {390, 2000},
         {1200, 200},
         {0, -120},
         {0, 120},
         {0, 0}},
        {"a sideways swipe on the strip scrolls the strip",
         {390, 2000},
         {1200, 200},
         {-120, 0},
         {0, 0},
         {120, 0}},
        {"a slanted swipe goes by its longer leg",
         {390, 2000},
         {1200, 200},
         {-40, -120},
         {0, 120},
         {0, 0}},
        {"a strip whose cards fit leaves the swipe to the page",
         {390, 2000},
         {390, 200},
         {0, -120},
         {0, 120},
         {0, 0}},
        {"a sideways swipe on a column in a pager pages",
         {1170, 600},
         {390, 900},
         {-120, 0},
         {120, 0},
         {0, 0}},
        {"a vertical swipe on that column scrolls the column",
         {1170, 600},
         {390, 900},
         {0, -120},
         {0, 0},
         {0, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes out the views added by SetUp and by the case before, so that only this pair lies
        // under the finger.
        removeAdded();
        const auto outer = add<UIScrollView>(CGRect{0, 100, 390, 600});
        outer->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        outer->setContentSize(c.outerContent);
        const auto inner = add<UIScrollView>(CGRect{0, 100, 390, 200}, outer);
        inner->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        inner->setContentSize(c.innerContent);

        // The inner view covers 200 to 400 in window coordinates, 100 points down an outer view
        // that starts at 100. The finger therefore lands in its middle in every case.
        auto finger = UIInput::touchDown(window, CGPoint{195, 300});
        finger.drag(c.drag, 0.3, 6);
        // Resting before the lift keeps leftover speed from carrying the content on, so the
        // offsets equal the drag of 120 exactly.
        finger.hold(0.1);
        finger.lift();
        advance(1);

        EXPECT_EQ(outer->contentOffset(), c.outerOffset);
        EXPECT_EQ(inner->contentOffset(), c.innerOffset);
    }
}

} // namespace

// The view shows 300 points. A rectangle from 320 to 380 needs an offset of 380 - 300 = 80 to
// bring its right edge in. One ending at 980 would need 680, but the content ends at 600.
TEST_F(UIScrollViewTest, ScrollRectToVisibleMovesTheLeastWithinTheContent) {
    scroll->setPagingEnabled(false);
    struct Case {
        const char* name;
        CGPoint start;
        CGRect rect;
        CGPoint expected;
    };
    const Case cases[] = {
        {"visible already", {0, 0}, {10, 10, 50, 50}, {0, 0}},
        {"past the right edge: its right edge comes in", {0, 0}, {320, 0, 60, 30}, {80, 0}},
        {"before the left edge: its left edge comes in", {400, 0}, {350, 0, 60, 30}, {350, 0}},
        {"wider than the bounds: its left edge", {0, 0}, {200, 0, 400, 30}, {200, 0}},
        {"past the content: the last offset", {0, 0}, {880, 0, 100, 30}, {600, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->setContentOffset(c.start);
        recorder->log.clear();
        scroll->scrollRectToVisible(c.rect, false);
        EXPECT_EQ(scroll->contentOffset(), c.expected);
    }

    scroll->setContentOffset({0, 0});
    recorder->log.clear();
    scroll->scrollRectToVisible({320, 0, 60, 30}, true);
    // Runs past the 0.3 seconds of the animation, so its end event is the last entry.
    advance(0.35);
    EXPECT_EQ(scroll->contentOffset(), (CGPoint{80, 0}));
    EXPECT_EQ(recorder->log.back(), "didEndScrollingAnimation");
}

TEST_F(UIScrollViewTest, DirectionalLockKeepsADiagonalDragOnItsFirstAxis) {
    scroll->setPagingEnabled(false);
    // The content must exceed the view on both axes, or the free case would have no vertical
    // movement to compare with the locked one.
    scroll->setContentSize({900, 1200});
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "free");
        scroll->setDirectionalLockEnabled(locked);
        scroll->setContentOffset({300, 300});
        auto finger = UIInput::touchDown(scroll);
        // The longer leg is horizontal, so the lock settles on that axis and drops the 20 points
        // of height. The second drag is purely vertical: the free view goes to 300 + 20 + 60 =
        // 380, while the locked one stays at 300.
        finger.drag({-60, -20}, 0.1, 3);
        finger.drag({0, -60}, 0.1, 3);
        // Read while the finger is still down, before cancelling can start any further movement.
        const auto offset = scroll->contentOffset();
        finger.cancel();
        EXPECT_EQ(offset.x, 360);
        if (locked) {
            EXPECT_EQ(offset.y, 300);
        } else {
            EXPECT_EQ(offset.y, 380);
        }
    }
}
