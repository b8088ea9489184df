// The view tree: order, hooks, hit-testing, coordinates, safe area, tags and the window's passes.

#include "UIKit/UIView.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIDevice.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIWindow.hpp"

#include "UIKit/ConstraintMaker.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CALayer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test runs between a process launch and its termination and builds a small tree of shared
// views. Questions about order, coordinates, hits and insets are answered straight from the tree.
// Layout and drawing wait for a pass, which a test starts either by draining the main run loop or
// by calling the window's runPasses(). The small UIView subclasses log or count what those passes
// call, so the expected lists pin both which hooks run and in what order.
class UIViewTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

using ViewPtr = std::shared_ptr<UIView>;

// Records its hooks, layout and drawing.
class RecordingView : public UIView {
public:
    using UIView::UIView;
    // Not owned, and null until a test sets it, in which case nothing is noted. Tests declare the
    // vector before the view, so it is destroyed after the view that writes to it.
    std::vector<std::string>* log = nullptr;
    void didMoveToSuperview() override { note("superview"); }
    // Reads window() inside the hook, so the expected logs also require that the new window, or
    // its absence, is already in place when the hook runs.
    void didMoveToWindow() override { note(window() ? "window" : "no window"); }
    void layoutSubviews() override { note("layout"); }
    void draw(const CGRect& rect) override {
        (void)rect;
        note("draw");
    }

private:
    void note(const char* what) {
        if (log) log->push_back(what);
    }
};

TEST_F(UIViewTest, SubviewOrderFollowsInsertionAndMatchesTheLayers) {
    auto parent = Foundation::makeShared<UIView>();
    auto a = Foundation::makeShared<UIView>();
    auto b = Foundation::makeShared<UIView>();
    auto c = Foundation::makeShared<UIView>();
    parent->addSubview(a);
    parent->addSubview(b);
    // From {a, b}, inserting c at 0 gives {c, a, b}. Inserting a above b then moves a view that is
    // already a child, giving {c, b, a} and not a second entry for a.
    parent->insertSubview(c, 0);
    parent->insertSubviewAbove(a, b);
    EXPECT_EQ(parent->subviews(), (std::vector<ViewPtr>{c, b, a}));
    // From {c, b, a}: c goes to the end, giving {b, a, c}, then a goes to the start, giving {a, b,
    // c}. The front view is the last in the list.
    parent->bringSubviewToFront(c);
    parent->sendSubviewToBack(a);
    EXPECT_EQ(parent->subviews(), (std::vector<ViewPtr>{a, b, c}));
    const auto& layers = parent->layer()->sublayers();
    // Stops the test here on a wrong count, since the lines below index the list directly.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0], a->layer());
    EXPECT_EQ(layers[2], c->layer());

    // Moving to another superview leaves the old one.
    auto other = Foundation::makeShared<UIView>();
    // b is still a child of parent at this point. addSubview() alone has to take it out of the old
    // list and move its layer along with it.
    other->addSubview(b);
    EXPECT_EQ(parent->subviews(), (std::vector<ViewPtr>{a, c}));
    EXPECT_EQ(b->superview(), other);
    EXPECT_EQ(b->layer()->superlayer(), other->layer());
    b->removeFromSuperview();
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_TRUE(other->subviews().empty());
}

TEST_F(UIViewTest, HooksRunWhenViewsMoveInAndOutOfAWindow) {
    std::vector<std::string> log;
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 100, 100));
    auto container = Foundation::makeShared<UIView>();
    auto child = Foundation::makeShared<RecordingView>();
    child->log = &log;
    // The container has no window yet, so this logs only "superview". Adding the container to the
    // window reaches the child through its parent and logs "window", without a second "superview"
    // because the child's own superview stays the same. Removing the container logs "no window" in
    // the same way.
    container->addSubview(child);
    window->addSubview(container);
    container->removeFromSuperview();
    EXPECT_EQ(log, (std::vector<std::string>{"superview", "window", "no window"}));
}

TEST_F(UIViewTest, HitTestingSkipsWhatCannotTakeTouches) {
    // The change is applied once the tree stands. The point is in the root's coordinates, and
    // hitsTop says whether the innermost view should be the one found.
    struct Case {
        const char* name;
        std::function<void(UIView& top)> change;
        CGPoint point;
        bool hitsTop;
    };
    // The top view covers 10 to 40 on both axes and its parent 0 to 50, so (15, 15) is in both and
    // (45, 45) in the parent alone. Halving keeps the centre at (25, 25) and leaves 17.5 to 32.5,
    // so (12, 12) misses. The two alpha cases fix the limit: 0.005 is passed over while 0.01
    // itself is still hit.
    const Case cases[] = {
        {"visible", [](UIView&) {}, {15, 15}, true},
        {"hidden", [](UIView& v) { v.setHidden(true); }, {15, 15}, false},
        {"alpha below 0.01", [](UIView& v) { v.setAlpha(0.005); }, {15, 15}, false},
        {"alpha at 0.01", [](UIView& v) { v.setAlpha(0.01); }, {15, 15}, true},
        {"interaction off", [](UIView& v) { v.setUserInteractionEnabled(false); }, {15, 15}, false},
        {"outside its bounds", [](UIView&) {}, {45, 45}, false},
        // The top view sticks out of its superview: that part takes no touches, clipped or not.
        {"outside the superview",
         [](UIView& v) { v.setFrame(CGRect(40, 40, 30, 30)); },
         {65, 65},
         false},
        {"scaled down",
         [](UIView& v) { v.setTransform(CGAffineTransform::scale(0.5, 0.5)); },
         {12, 12},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case keeps one case's hidden flag, alpha or transform from leaking
        // into the next.
        auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 100, 100));
        auto parent = Foundation::makeShared<UIView>(CGRect(0, 0, 50, 50));
        auto top = Foundation::makeShared<UIView>(CGRect(10, 10, 30, 30));
        root->addSubview(parent);
        parent->addSubview(top);
        c.change(*top);
        const auto hit = root->hitTest(c.point, nullptr);
        EXPECT_EQ(hit == top, c.hitsTop);
        // What the top view does not take falls to the view underneath.
        if (!c.hitsTop && parent->frame().contains(c.point)) {
            // Skipped for (65, 65), which lies outside the parent's 50 points too, so the parent
            // could not be the answer there.
            EXPECT_EQ(hit, parent);
        }
    }
}

TEST_F(UIViewTest, AppearanceIsTheNearestOverrideUpTheTreeElseTheSystems) {
    const auto window = Foundation::makeShared<UIWindow>();
    const auto panel = Foundation::makeShared<UIView>();
    const auto field = Foundation::makeShared<UIView>();
    window->addSubview(panel);
    panel->addSubview(field);
    // Changes the style in a copy of the profile and sets the whole copy back, which keeps the
    // device's other values as they were.
    const auto systemIs = [](UIUserInterfaceStyle style) {
        auto profile = UIDevice::current()->profile();
        profile.userInterfaceStyle = style;
        UIDevice::current()->setProfile(profile);
    };
    using Style = UIUserInterfaceStyle;
    // The four inputs run from the farthest level to the nearest. A level left unspecified passes
    // the question on to the next one outward.
    struct Case {
        const char* name;
        Style system, window, panel, field;
        Style expected;
    };
    const Case cases[] = {
        {"the system's light", Style::light, Style::unspecified, Style::unspecified,
         Style::unspecified, Style::light},
        {"the system's dark", Style::dark, Style::unspecified, Style::unspecified,
         Style::unspecified, Style::dark},
        {"the window's over the system's", Style::dark, Style::light, Style::unspecified,
         Style::unspecified, Style::light},
        {"the nearer override wins", Style::light, Style::light, Style::dark, Style::unspecified,
         Style::dark},
        {"the view's own", Style::dark, Style::dark, Style::dark, Style::light, Style::light},
    };
    // The same three views serve all the cases, so each case sets every level, with unspecified
    // clearing what the case before it left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        systemIs(c.system);
        window->setOverrideUserInterfaceStyle(c.window);
        panel->setOverrideUserInterfaceStyle(c.panel);
        field->setOverrideUserInterfaceStyle(c.field);
        EXPECT_EQ(field->effectiveUserInterfaceStyle(), c.expected);
        // Overrides belong to their part of the tree: the screen goes on reporting the system's
        // style even where the window or a view overrides it.
        EXPECT_EQ(UIScreen::mainScreen()->traitCollection().userInterfaceStyle, c.system);
    }
    field->removeFromSuperview();
    // The last case left a light override on the field. Unless it is cleared it would win over the
    // dark system style expected below.
    field->setOverrideUserInterfaceStyle(Style::unspecified);
    systemIs(Style::dark);
    EXPECT_EQ(field->effectiveUserInterfaceStyle(), Style::dark) << "out of the tree: the system's";
}

TEST_F(UIViewTest, ConvertsPointsThroughTransformsBothWays) {
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
    auto a = Foundation::makeShared<UIView>(CGRect(100, 50, 100, 100));
    auto b = Foundation::makeShared<UIView>(CGRect(10, 20, 40, 40));
    root->addSubview(a);
    a->addSubview(b);
    a->setTransform(CGAffineTransform::scale(2, 2));
    const CGPoint inRoot = b->convert(CGPoint{0, 0}, root.get());
    // a's bounds centre (50, 50) stays at its center (150, 100); (10, 20) lies 40, 30 before it.
    EXPECT_NEAR(inRoot.x, 150 - 80, 1e-9);
    EXPECT_NEAR(inRoot.y, 100 - 60, 1e-9);
    // The way back has to undo the doubling as well as the offsets, so the same point returns to
    // b's origin.
    const CGPoint back = b->convertFrom(inRoot, root.get());
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    // Without a target view the rectangle still goes through a's doubling, so b's 40 points of
    // width become 80.
    const CGRect rect = b->convert(b->bounds(), nullptr);
    EXPECT_NEAR(rect.width(), 80, 1e-9);
}

TEST_F(UIViewTest, TouchesReachAViewInPerspectiveThroughItsInverse) {
    // Hinged on its left edge and receding to the right: x' = 0.866 x / w, y' = y / w with
    // w = 1 + 0.001 x, from the hinge's middle; the far edge lands at 78.7 points, 1.1 times
    // shorter.
    auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 200, 200));
    auto card = Foundation::makeShared<UIView>(CGRect(50, 50, 100, 100));
    root->addSubview(card);
    // Moving the anchor to the middle of the left edge would shift the card unless its position
    // moves too. (50, 100) is where that edge's middle lies for the frame (50, 50, 100, 100), so
    // the card stays in place before the transform is applied.
    card->layer()->setAnchorPoint({0, 0.5});
    card->layer()->setPosition({50, 100});
    CATransform3D t = CATransform3DIdentity;
    t.m11 = 0.866;
    t.m14 = 0.001;
    card->layer()->setTransform(t);

    // 50 points right of the hinge on screen: x = 50 / (0.866 − 0.05) in the card.
    const CGPoint inCard = card->convertFrom(CGPoint{100, 100}, root.get());
    // Solves 50 = 0.866 x / (1 + 0.001 x) for x, which gives 50 / 0.816, about 61.3. The inverse
    // needs its own division by w; undoing only the scale would give 57.7.
    EXPECT_NEAR(inCard.x, 50 / 0.816, 1e-6);
    // The point is level with the hinge's middle, where y is 0 before and after the division, so
    // it stays at half the card's height.
    EXPECT_NEAR(inCard.y, 50, 1e-6);
    const CGPoint back = card->convert(inCard, root.get());
    EXPECT_NEAR(back.x, 100, 1e-6);
    EXPECT_NEAR(back.y, 100, 1e-6);

    // At 75 points right of the hinge, x in the card is 75 / (0.866 − 0.075) = 94.8 and w is
    // 1.095. (125, 60) is 40 above the middle, or 43.8 in the card, within its 50. (125, 149) is
    // 49 below, or 53.7, and misses. (135, 100) is 85 from the hinge, past the far edge at 78.7.
    EXPECT_EQ(root->hitTest({125, 60}, nullptr), card);
    EXPECT_EQ(root->hitTest({125, 149}, nullptr), root) << "below the shortened far edge";
    EXPECT_EQ(root->hitTest({135, 100}, nullptr), root) << "past the far edge";
}

TEST_F(UIViewTest, TouchesAndPointsFollowASuperviewsSublayerTransform) {
    // The superview's sublayer transform is taken about its anchor point (100, 100). Halved,
    // the quarter (100…200)² of its subview lands on (100…150)². In perspective (m34 = −0.002)
    // a subview at depth 100 has w = 0.8 and is drawn 1.25 times larger about that anchor:
    // (100…140)² lands on (100…150)².
    struct Case {
        const char* name;
        CATransform3D sublayerTransform;
        CGRect frame;
        CGFloat zPosition;
    };
    CATransform3D perspective = CATransform3DIdentity;
    perspective.m34 = -0.002;
    const Case cases[] = {
        {"halved", CATransform3D::makeScale(0.5, 0.5, 1), {100, 100, 100, 100}, 0},
        {"perspective at depth 100", perspective, {100, 100, 40, 40}, 100},
    };
    for (const auto& c : cases) {
        auto root = Foundation::makeShared<UIView>(CGRect(0, 0, 300, 300));
        auto container = Foundation::makeShared<UIView>(CGRect(0, 0, 200, 200));
        auto inner = Foundation::makeShared<UIView>(c.frame);
        root->addSubview(container);
        container->addSubview(inner);
        inner->layer()->setZPosition(c.zPosition);
        container->layer()->setSublayerTransform(c.sublayerTransform);

        // Taken back to the container's own points, 145 is 100 + 45 / 0.5 = 190 when halved and
        // 100 + 45 / 1.25 = 136 in perspective, inside the subview both times. 160 becomes 220 and
        // 148, past its edges at 200 and 140. The container is hit there because its sublayer
        // transform does not change its own area.
        EXPECT_EQ(root->hitTest({145, 145}, nullptr), inner) << c.name;
        EXPECT_EQ(root->hitTest({160, 160}, nullptr), container) << c.name << ": past its edge";
        EXPECT_EQ(root->hitTest({95, 95}, nullptr), container) << c.name << ": before it";
        // Both cases share the same expected corner: 100 points halved and 40 points enlarged 1.25
        // times are each 50, added to the anchor at 100.
        const CGPoint farCorner = inner->convert(CGPoint{c.frame.width(), c.frame.height()},
                                                 root.get());
        EXPECT_NEAR(farCorner.x, 150, 1e-9) << c.name;
        EXPECT_NEAR(farCorner.y, 150, 1e-9) << c.name;
        // (125, 125) is the middle of the drawn square, so it must come back as the middle of the
        // subview, whatever its real size.
        const CGPoint back = inner->convertFrom(CGPoint{125, 125}, root.get());
        EXPECT_NEAR(back.x, c.frame.width() / 2, 1e-9) << c.name;
        EXPECT_NEAR(back.y, c.frame.height() / 2, 1e-9) << c.name;
    }
}

TEST_F(UIViewTest, SafeAreaComesFromTheWindowWhereAViewOverlapsIt) {
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 390, 844));
    // Insets go top, left, bottom, right. The safe part of the window therefore runs from y 47 to
    // 844 − 34 = 810.
    window->setWindowSafeAreaInsets({47, 0, 34, 0});
    auto top = Foundation::makeShared<UIView>(CGRect(0, 0, 390, 100));
    auto middle = Foundation::makeShared<UIView>(CGRect(0, 200, 390, 100));
    auto bottom = Foundation::makeShared<UIView>(CGRect(10, 800, 100, 44));
    for (const auto& v : {top, middle, bottom})
        window->addSubview(v);
    // This view lies at y 200 to 300, clear of both strips, so its result is the additional insets
    // alone.
    middle->setAdditionalSafeAreaInsets({5, 6, 7, 8});
    EXPECT_EQ(window->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
    EXPECT_EQ(top->safeAreaInsets(), (UIEdgeInsets{47, 0, 0, 0}));
    EXPECT_EQ(middle->safeAreaInsets(), (UIEdgeInsets{5, 6, 7, 8}));
    // The view spans y 800 to 844 and only the part below 810 is unsafe, which gives 34 and not
    // its full 44. It starts below the top strip, so it gets nothing there.
    EXPECT_EQ(bottom->safeAreaInsets(), (UIEdgeInsets{0, 0, 34, 0}));

    // Past the window's sides, which have no insets, a view is not inset; past its bottom,
    // whose strip is unsafe, it is, as far as it reaches.
    const auto pushed = Foundation::makeShared<UIView>(CGRect(200, 0, 390, 844));
    const auto inside = Foundation::makeShared<UIView>(CGRect(300, 100, 200, 100));
    const auto low = Foundation::makeShared<UIView>(CGRect(0, 780, 100, 100));
    window->addSubview(pushed);
    pushed->addSubview(inside);
    window->addSubview(low);
    pushed->setTransform(CGAffineTransform::translation(-20, 0));
    EXPECT_EQ(pushed->safeAreaInsets(), (UIEdgeInsets{47, 0, 34, 0}));
    // The view starts at x 200 + 300 − 20 = 480, wholly past the window's right side at 390. Its y
    // range of 100 to 200 touches neither strip, so it gets no insets at all.
    EXPECT_EQ(inside->safeAreaInsets(), (UIEdgeInsets{0, 0, 0, 0}));
    // The view ends at y 880, so 880 − 810 = 70 points of it lie beyond the safe part. The result
    // is not limited to the window's own 34.
    EXPECT_EQ(low->safeAreaInsets(), (UIEdgeInsets{0, 0, 70, 0}));
}

TEST_F(UIViewTest, TagsTintAndClassNames) {
    auto root = Foundation::makeShared<UIView>();
    auto child = Foundation::makeShared<RecordingView>();
    auto grandchild = Foundation::makeShared<UIView>();
    root->addSubview(child);
    child->addSubview(grandchild);
    grandchild->setTag(7);
    // The tag sits two levels down, so the search has to go through child. A tag nobody carries
    // gives null.
    EXPECT_EQ(root->viewWithTag(7), grandchild);
    EXPECT_EQ(root->viewWithTag(8), nullptr);
    root->setTintColor(UIColor::redColor());
    // The colour is set on the root alone. The grandchild, with none of its own, finds it up the
    // tree through child.
    EXPECT_EQ(grandchild->tintColor(), UIColor::redColor());
    // The name follows the object's real class and leaves out the unnamed namespace the class is
    // declared in.
    EXPECT_EQ(child->className(), "RecordingView");
    EXPECT_EQ(child->next(), root);
}

TEST_F(UIViewTest, WindowRunsLayoutAndDisplayOnTheMainQueue) {
    std::vector<std::string> log;
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 100, 100));
    auto view = Foundation::makeShared<RecordingView>(CGRect(0, 0, 10, 10));
    view->log = &log;
    window->addSubview(view);
    // Adding the view only queues a pass; draining the main queue runs it.
    Foundation::RunLoop::main().runUntilIdle();
    // Shown for the first time: laid out and drawn once; a later pass with nothing new draws
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"superview", "window", "layout", "draw"}));
    log.clear();
    // Marks the window alone. Its pass must not lay out or draw a subview that has not been marked
    // itself.
    window->setNeedsLayout();
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(log.empty());

    view->setNeedsLayout();
    view->setNeedsDisplay();
    // Marking does no work on the spot, so both requests are still waiting for the main queue
    // here.
    EXPECT_TRUE(log.empty());
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"layout", "draw"}));

    // A view without a size is not drawn.
    log.clear();
    // The new size still calls for a layout, so "layout" is expected, while the explicit request
    // to draw is dropped for an empty view.
    view->setBounds(CGRect(0, 0, 0, 0));
    view->setNeedsDisplay();
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"layout"}));
}

// Sizes its mask view to its own bounds when laid out, as views masked by a shape do.
class MaskedView : public UIView {
public:
    using UIView::UIView;
    // Needs a mask to be set before the first layout. The frame set here marks the mask while the
    // pass is running, so the mask has to be laid out and drawn after the view it belongs to.
    void layoutSubviews() override { mask()->setFrame(bounds()); }
};

TEST_F(UIViewTest, AMaskViewIsLaidOutAndDrawnInThePassesOfTheViewItMasks) {
    std::vector<std::string> log;
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 100, 100));
    auto view = Foundation::makeShared<MaskedView>(CGRect(0, 0, 40, 40));
    auto mask = Foundation::makeShared<RecordingView>();
    mask->log = &log;
    // The mask is set, not added as a subview. Its log is already attached here, yet the expected
    // list has neither "superview" nor "window".
    view->setMask(mask);
    window->addSubview(view);
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(mask->frame(), CGRect(0, 0, 40, 40));
    EXPECT_EQ(log, (std::vector<std::string>{"layout", "draw"}));

    // A new size reaches the mask in the same pass.
    log.clear();
    view->setBounds(CGRect(0, 0, 60, 30));
    // Runs the passes directly, with no queue to drain. One call has to cover the view's layout
    // and then the layout and drawing of its resized mask.
    window->runPasses();
    EXPECT_EQ(mask->bounds().size, (CGSize{60, 30}));
    EXPECT_EQ(log, (std::vector<std::string>{"layout", "draw"}));
}

// Counts the calls of its setNeedsDisplay() override and its draws.
class MarkingView : public UIView {
public:
    using UIView::UIView;
    int marks = 0;
    int draws = 0;
    // Forwards to the base class, without which the count would rise but the view would never be
    // marked for drawing.
    void setNeedsDisplay() override {
        ++marks;
        UIView::setNeedsDisplay();
    }
    void draw(const CGRect& rect) override {
        (void)rect;
        ++draws;
    }
};

TEST_F(UIViewTest, OverriddenSetNeedsDisplayRunsForEveryCallerButNotForASizeChange) {
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 100, 100));
    auto view = Foundation::makeShared<MarkingView>(CGRect(0, 0, 10, 10));
    window->addSubview(view);
    window->runPasses();
    ASSERT_EQ(view->draws, 1);

    // The override hides the overload taking a rectangle, so that one is reached through a UIView
    // reference. It also shows that both forms, called on the base type, end in the override,
    // which makes two marks.
    UIView& base = *view;
    base.setNeedsDisplay();
    base.setNeedsDisplay(CGRect(0, 0, 5, 5));
    EXPECT_EQ(view->marks, 2);
    window->runPasses();
    EXPECT_EQ(view->draws, 2) << "two asks, one draw";

    // A view that draws is drawn again after a size change, without its override being asked.
    view->setBounds(CGRect(0, 0, 20, 20));
    window->runPasses();
    // The size change marks the view for drawing by another way than the virtual method, so draws
    // goes up to 3 while marks stays at 2.
    EXPECT_EQ(view->marks, 2);
    EXPECT_EQ(view->draws, 3);
}

// Sizes its child from its own width when it draws, as views that place markers by their width do.
class WidthDrawingView : public UIView {
public:
    using UIView::UIView;
    // Created with the view but not added to it. A test adds it before the first pass, because
    // draw() ties its edges to its superview.
    std::shared_ptr<UIView> child = Foundation::makeShared<UIView>();
    CGFloat share = 0.5;
    bool keepsChangingLayout = false;
    int draws = 0;
    void draw(const CGRect& rect) override {
        (void)rect;
        ++draws;
        const CGFloat width = bounds().size.width * share;
        // Replaces the child's constraints, so that the width from an earlier draw does not stay
        // behind and conflict with the new one. At a width of 200 and a share of 0.5 the child
        // gets 100.
        child->remakeConstraints([&](ConstraintMaker& make) {
            make.top().left().equalToSuperview();
            make.height().equalTo(10);
            make.width().equalTo(width);
        });
        // Switches between 0.5 and 0.25, so that each draw leaves a different child width behind
        // and asks for yet another draw. Left to itself this would never settle.
        if (keepsChangingLayout) {
            share = share == 0.5 ? 0.25 : 0.5;
            setNeedsDisplay();
        }
    }
};

TEST_F(UIViewTest, LayoutChangedByADrawShowsInTheSamePassAndAChangingDrawIsCapped) {
    auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 300, 300));
    auto view = Foundation::makeShared<WidthDrawingView>();
    view->addSubview(view->child);
    window->addSubview(view);
    view->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(200);
        make.height().equalTo(40);
    });
    window->runPasses();
    // The child gets its constraints only while its parent draws, after the pass has already laid
    // the tree out. The pass must go back to layout before it ends, or the child would still have
    // its old frame.
    EXPECT_EQ(view->child->frame(), CGRect(0, 0, 100, 10)) << "laid out in the draw's own pass";

    view->remakeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(120);
        make.height().equalTo(40);
    });
    window->runPasses();
    // The new width causes a redraw without being asked for, and the redraw makes the child half
    // of 120.
    EXPECT_EQ(view->child->frame().size.width, 60);

    // A draw that changes the layout every time gets a few rounds in one pass, then waits.
    view->keepsChangingLayout = true;
    view->setNeedsDisplay();
    // Earlier passes have drawn the view already, so only the difference counts.
    const int before = view->draws;
    window->runPasses();
    // Four draws in one pass is the limit being pinned. Without a limit runPasses() would not
    // return for this view.
    EXPECT_EQ(view->draws - before, 4);
}

TEST_F(UIViewTest, WindowRootViewFillsItAndOneWindowIsKey) {
    auto first = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
    auto second = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
    first->makeKeyAndVisible();
    // No root view was set, so making the window key and visible has to provide one. The test
    // stops here if it is null, as the next line uses it.
    ASSERT_NE(first->rootView(), nullptr);
    EXPECT_EQ(first->rootView()->frame(), first->bounds());
    EXPECT_TRUE(first->isKeyWindow());
    // Takes key status away from the first window without that window being told to give it up.
    second->makeKeyAndVisible();
    EXPECT_FALSE(first->isKeyWindow());
    EXPECT_EQ(UIWindow::keyWindow(), second);

    // The root view follows the window's new size through layout, so its frame is read after a
    // pass.
    first->setBounds(CGRect(0, 0, 480, 320));
    first->runPasses();
    EXPECT_EQ(first->rootView()->frame(), CGRect(0, 0, 480, 320));
    EXPECT_EQ(first->rootView()->window(), first);
}

TEST_F(UIViewTest, AReleasedKeyWindowHandsKeyStatusBack) {
    auto first = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
    auto second = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
    auto third = Foundation::makeShared<UIWindow>(CGRect(0, 0, 320, 480));
    first->makeKeyAndVisible();
    second->makeKeyAndVisible();
    third->makeKeyAndVisible();
    // Makes a window key again that was key before. It moves to the end of the order, which
    // becomes first, third, second, and is not listed twice.
    second->makeKeyAndVisible();
    // Drops the test's reference, which destroys the window while it is key. Status goes back to
    // third; had second kept its older place as well, that entry would now point to a window that
    // is gone.
    second.reset();
    EXPECT_EQ(UIWindow::keyWindow(), third) << "the one made key before it, once only";
    EXPECT_TRUE(third->isKeyWindow());
    third.reset();
    EXPECT_EQ(UIWindow::keyWindow(), first);
    first.reset();
    // With no window left to fall back on there is no key window, rather than a stale one.
    EXPECT_EQ(UIWindow::keyWindow(), nullptr);
}

class Field : public UIView {
public:
    // The base class refuses, as the plain view in the test below shows, so a view must opt in
    // before it can become first responder.
    [[nodiscard]] bool canBecomeFirstResponder() const override { return true; }
};

TEST_F(UIViewTest, OneFirstResponderAtATime) {
    auto plain = Foundation::makeShared<UIView>();
    auto a = Foundation::makeShared<Field>();
    auto b = Foundation::makeShared<Field>();
    EXPECT_FALSE(plain->becomeFirstResponder());
    EXPECT_TRUE(a->becomeFirstResponder());
    // Succeeds while a holds the status, and a loses it without resigning itself.
    EXPECT_TRUE(b->becomeFirstResponder());
    EXPECT_FALSE(a->isFirstResponder());
    EXPECT_EQ(UIResponder::currentFirstResponder(), b);
    EXPECT_TRUE(b->resignFirstResponder());
    EXPECT_EQ(UIResponder::currentFirstResponder(), nullptr);
}

TEST_F(UIViewTest, ADestroyedTreeIsReleased) {
    // Observes the child without keeping it alive, so it can tell whether anything else still
    // does.
    std::weak_ptr<UIView> weakChild;
    {
        auto window = Foundation::makeShared<UIWindow>(CGRect(0, 0, 10, 10));
        auto child = Foundation::makeShared<UIView>();
        window->addSubview(child);
        // Leaves a layout request outstanding when the window and child go out of scope. Draining
        // the queue afterwards runs whatever is still waiting, which must neither need the
        // destroyed tree nor have kept it alive.
        child->setNeedsLayout();
        weakChild = child;
    }
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_TRUE(weakChild.expired());
}

} // namespace
