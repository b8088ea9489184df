// A mouse wheel or a touchpad over a window: the scroll view under the pointer takes the scroll,
// an inner one first while it can still move that way, and no content goes past its ends.

#include "ControlsFixture.hpp"

#include "UIKit/UIInput.hpp"
#include "UIKit/UIScrollView.hpp"

#include <string>

namespace {

class UIInputWheelTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // A page of 1,000 points in 400 (it may move 600), with a strip of cards 1,200 points
        // wide in 390 inside it (it may move 810), and a list of 500 in 200 beside the strip.
        page = add<UIScrollView>(CGRect{0, 0, 390, 400});
        page->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        page->setContentSize({390, 1000});
        strip = add<UIScrollView>(CGRect{0, 100, 390, 120}, page);
        strip->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        strip->setContentSize({1200, 120});
        list = add<UIScrollView>(CGRect{0, 250, 390, 200}, page);
        list->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        list->setContentSize({390, 500});
        outside = add<UIView>(CGRect{0, 500, 390, 300});
    }

    std::string named(const std::shared_ptr<UIScrollView>& view) const {
        if (!view) return "none";
        if (view == page) return "page";
        if (view == strip) return "strip";
        if (view == list) return "list";
        return "another";
    }

    std::shared_ptr<UIScrollView> page, strip, list;
    std::shared_ptr<UIView> outside;
};

TEST_F(UIInputWheelTest, TheScrollViewUnderThePointerThatCanMoveThatWayTakesTheScroll) {
    struct Case {
        const char* what;
        // Offsets before the scroll.
        CGFloat pageY, stripX, listY;
        CGPoint at, delta;
        const char* moved;
        // Offsets after it.
        CGFloat pageAfter, stripAfter, listAfter;
    };
    const Case cases[] = {
        {"down over the page", 0, 0, 0, {200, 50}, {0, 120}, "page", 120, 0, 0},
        {"up at the page's top moves nothing", 0, 0, 0, {200, 50}, {0, -40}, "none", 0, 0, 0},
        {"down past the page's end stops at it", 500, 0, 0, {200, 50}, {0, 400}, "page", 600, 0, 0},
        {"down over the strip goes to the page", 0, 0, 0, {200, 150}, {0, 80}, "page", 80, 0, 0},
        {"sideways over the strip moves the strip", 0, 0, 0, {200, 150}, {90, 0}, "strip", 0, 90, 0},
        {"sideways past the strip's end stops at it", 0, 700, 0, {200, 150}, {300, 0}, "strip", 0,
         810, 0},
        {"down over the list moves the list", 0, 0, 0, {200, 300}, {0, 100}, "list", 0, 0, 100},
        {"down over a list at its end goes on to the page", 0, 0, 300, {200, 300}, {0, 40}, "page",
         40, 0, 300},
        // The page scrolled by 200 shows the list from 50 to 250 on screen.
        {"up over the list at its top goes to the page", 200, 0, 0, {200, 100}, {0, -40}, "page",
         160, 0, 0},
        {"beside every scroll view nothing moves", 0, 0, 0, {200, 600}, {0, 100}, "none", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        page->setContentOffset({0, c.pageY});
        strip->setContentOffset({c.stripX, 0});
        list->setContentOffset({0, c.listY});
        const auto moved = UIInput::scrollWheel(window, c.at, c.delta);
        EXPECT_EQ(named(moved), c.moved);
        EXPECT_EQ(page->contentOffset(), (CGPoint{0, c.pageAfter}));
        EXPECT_EQ(strip->contentOffset(), (CGPoint{c.stripAfter, 0}));
        EXPECT_EQ(list->contentOffset(), (CGPoint{0, c.listAfter}));
    }
}

TEST_F(UIInputWheelTest, InsetsWidenTheRangeAndAScrollViewThatDoesNotScrollPassesItOn) {
    // 60 points of inset above the list's content: a wheel up shows them.
    list->setContentInset({60, 0, 0, 0});
    list->setContentOffset({0, 0});
    EXPECT_EQ(UIInput::scrollWheel(window, {200, 300}, {0, -100}), list);
    EXPECT_EQ(list->contentOffset(), (CGPoint{0, -60}));

    list->setScrollEnabled(false);
    page->setContentOffset({0, 0});
    EXPECT_EQ(UIInput::scrollWheel(window, {200, 300}, {0, 50}), page);
    EXPECT_EQ(list->contentOffset(), (CGPoint{0, -60}));
    EXPECT_EQ(page->contentOffset(), (CGPoint{0, 50}));
}

} // namespace
