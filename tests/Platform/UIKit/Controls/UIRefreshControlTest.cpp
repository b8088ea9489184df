/*
 * Pulls a scroll view down with a simulated finger and counts the valueChanged events its refresh
 * control sends. SetUp attaches the control and its counting target, pullTo drags until the
 * content has moved far enough, and the tests compare the count with isRefreshing. A refresh stays
 * open until endRefreshing, so a test has to end one before it can expect a new pull to count.
 */
#include "ControlsFixture.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIRefreshControl.hpp"
#include "UIKit/UIScrollView.hpp"

namespace {

class UIRefreshControlTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        scroll = add<UIScrollView>(CGRect{0, 100, 390, 600});
        // With no safe area added, the content rests at offset 0, so the negated offset is exactly
        // the distance pulled.
        scroll->setContentInsetAdjustmentBehavior(
            UIScrollViewContentInsetAdjustmentBehavior::never);
        scroll->setContentSize({390, 1200});
        scroll->setAlwaysBounceVertical(true);
        refresh->addTarget(UIControl::Event::valueChanged, [this] { ++sent; });
        scroll->setRefreshControl(refresh);
    }
    // A finger on the scroll view's centre (window coordinates).
    [[nodiscard]] UIInput::Finger finger() const { return UIInput::touchDown(window, {195, 400}); }
    // Moves the finger down in small steps until the content lies `pulled` points past its top.
    void pullTo(UIInput::Finger& f, CGFloat pulled) {
        // Half-point steps keep the overshoot below one point, which the cases near the threshold
        // depend on. The cap of 2,000 steps ends the loop if the content does not follow the
        // finger.
        for (int i = 0; i < 2000 && -scroll->contentOffset().y < pulled; ++i)
            f.moveTo({f.location().x, f.location().y + 0.5});
    }

    std::shared_ptr<UIScrollView> scroll;
    std::shared_ptr<UIRefreshControl> refresh = Foundation::makeShared<UIRefreshControl>();
    int sent = 0;
};

TEST_F(UIRefreshControlTest, SitsAboveTheContentAndLeavesWithNull) {
    EXPECT_EQ(refresh->superview().get(), scroll.get());
    EXPECT_EQ(scroll->refreshControl(), refresh);
    // The control is 60 points tall and ends where the content begins, so it stays out of sight
    // until the content is pulled down.
    EXPECT_EQ(refresh->frame(), (CGRect{0, -60, 390, 60}));
    scroll->setRefreshControl(nullptr);
    EXPECT_EQ(refresh->superview(), nullptr);
    EXPECT_EQ(scroll->refreshControl(), nullptr);
}

TEST_F(UIRefreshControlTest, APullOfSixtyPointsStartsOneRefresh) {
    struct Case {
        const char* name;
        CGFloat pulled;
        int sent;
    };
    const Case cases[] = {
        {"a short pull", 30, 0},
        {"just short of the threshold", 59.5, 0},
        {"at the threshold", 60, 1},
        {"far past it, still once", 150, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent = 0;
        // The cases share one control, and one that reached 60 points leaves it refreshing.
        // Without this call the next pull could not start a refresh.
        refresh->endRefreshing();
        {
            auto f = finger();
            pullTo(f, c.pulled);
            EXPECT_GE(-scroll->contentOffset().y, c.pulled);
            EXPECT_LT(-scroll->contentOffset().y, c.pulled + 1);
            // Checked with the finger still down: the event comes when the pull crosses 60 points,
            // not at the lift.
            EXPECT_EQ(sent, c.sent);
            EXPECT_EQ(refresh->isRefreshing(), c.sent == 1);
            f.lift();
        }
        // Waits for the content to settle, for at most 5 seconds, so that the next case does not
        // begin in the middle of a bounce.
        Foundation::RunLoop::main().runUntil([&] { return !scroll->isDecelerating(); }, 5);
        EXPECT_EQ(sent, c.sent) << "lifting sends nothing more";
    }
}

TEST_F(UIRefreshControlTest, NothingMoreUntilTheRefreshEndsAndANewDragPulls) {
    const auto pull = [&] {
        auto f = finger();
        pullTo(f, 80);
        f.lift();
        Foundation::RunLoop::main().runUntil([&] { return !scroll->isDecelerating(); }, 5);
    };
    pull();
    ASSERT_EQ(sent, 1);
    pull(); // still refreshing
    EXPECT_EQ(sent, 1);
    refresh->endRefreshing();
    EXPECT_FALSE(refresh->isRefreshing());
    pull();
    EXPECT_EQ(sent, 2);

    // Ended during the same drag: that drag starts nothing more.
    refresh->endRefreshing();
    {
        auto f = finger();
        pullTo(f, 80);
        ASSERT_EQ(sent, 3);
        // The refresh ends with the content still 80 points down. Pulling on to 120 stays past the
        // threshold in the same drag, so the count remains 3.
        refresh->endRefreshing();
        pullTo(f, 120);
        EXPECT_EQ(sent, 3);
        f.lift();
    }
}

TEST_F(UIRefreshControlTest, SettingTheStateOrTheOffsetInCodeSendsNothing) {
    refresh->beginRefreshing();
    EXPECT_TRUE(refresh->isRefreshing());
    refresh->endRefreshing();
    // Both offsets lie beyond the 60 points that start a refresh under a finger, but no drag is
    // under way.
    scroll->setContentOffset({0, -100});
    scroll->setContentOffset({0, -120}, true);
    advance(1);
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(refresh->isRefreshing());

    refresh->setEnabled(false);
    // Puts the content back at its top, so the pull of 80 points that follows is a full one and
    // only the disabled state can hold the event back.
    scroll->setContentOffset({0, 0});
    auto f = finger();
    pullTo(f, 80);
    EXPECT_EQ(sent, 0) << "a disabled control does not refresh";
    f.lift();
}

} // namespace
