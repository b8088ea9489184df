// The small UIKit helpers: the in-app browser (web pages only), the blocking loading indicator,
// border lines, rounded corners, clearing a stack view, the lines of a label and the damped pan.

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "SafariServices/SFSafariViewController.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/NSLayoutConstraint.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIActivityIndicatorView.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Extensions/UIKit/UIView+Helpers.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Alert.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "WebKit/WKWebView.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a visible window with a root controller, which presentations and layout passes
// need. Teardown lets go of the controller and the window before the process ends.
class ToolkitHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        // The browser's pages answer from here; no request leaves the machine.
        for (const char* scheme : {"http", "HTTP"})
            WKWebView::Outcomes::shared()->set(scheme, {WKWebView::Outcome::Kind::finish, "<title>A page</title>"});
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        controller = Foundation::makeShared<UIViewController>();
        window->setRootViewController(controller);
        window->makeKeyAndVisible();
        // Lays the root view out once, so the tests start from settled frames.
        window->layoutIfNeeded();
    }
    void TearDown() override {
        controller.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    static void run() { Foundation::RunLoop::main().runUntilIdle(); }
    // Lets presentations and dismissals finish their transitions.
    static void settle() { Foundation::RunLoop::main().advance(1); }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> controller;
};

// The scheme decides: http and https pass in either letter case, and the other schemes listed are
// refused with a console line.
TEST_F(ToolkitHelpersTest, InAppBrowserOpensOnlyWebPages) {
    struct Case {
        const char* address;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/terms", true},
        {"http://example.org/privacy", true},
        {"HTTPS://example.org/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"tel:+15551234", false},
        {"vitalune://settings", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Clearing first makes sure that the refusal found below was printed for this address and
        // not for an earlier one.
        Foundation::Console::shared().clear();
        const auto url = Foundation::URL::make(c.address);
        // All the addresses parse as URLs, including the refused ones, so a false result below
        // comes from the helper's own check and not from a missing URL.
        ASSERT_TRUE(url);
        EXPECT_EQ(openInSafari(*controller, url), c.opens);
        settle();
        const auto browser =
            std::dynamic_pointer_cast<SFSafariViewController>(controller->presentedViewController());
        EXPECT_EQ(browser != nullptr, c.opens);
        if (browser) {
            // The address reaches the browser unchanged; the upper-case scheme isn't rewritten to
            // lower case.
            EXPECT_EQ(browser->url().absoluteString(), c.address);
            // The browser must be gone before the next case, or a refused address would still find
            // it as the presented controller.
            controller->dismiss(false);
            settle();
        } else {
            EXPECT_TRUE(Foundation::Console::shared().contains("openInSafari: refused"));
        }
    }
    // A missing URL is answered with false as well, so callers can pass on the result of a failed
    // parse.
    EXPECT_FALSE(openInSafari(*controller, std::nullopt));
}

TEST_F(ToolkitHelpersTest, AlertHasItsOneAction) {
    int handled = 0;
    showAlert(*controller, std::string("Title"), std::nullopt, "OK", UIAlertActionStyle::cancel,
              [&](const UIAlertAction&) { ++handled; });
    settle();
    const auto alert = std::dynamic_pointer_cast<UIAlertController>(controller->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->preferredStyle(), UIAlertControllerStyle::alert);
    // The message was passed as nullopt and must stay absent rather than turn into an empty
    // string.
    EXPECT_FALSE(alert->message());
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "OK");
    EXPECT_EQ(alert->actions()[0]->style(), UIAlertActionStyle::cancel);
    // Calls the handler directly, standing in for a tap, to show that the caller's closure is the
    // one attached to the action.
    alert->actions()[0]->handler()(*alert->actions()[0]);
    EXPECT_EQ(handled, 1);
}

// The flag tells whether loading has finished: false adds a spinner and blocks touches, true
// removes one spinner and lets touches through again.
TEST_F(ToolkitHelpersTest, LoadingIndicatorsStartInTheirViewAndStopOneAtATime) {
    const auto& root = controller->view();
    showLoading(*controller, false);
    showLoading(*controller, false);
    auto spinners = [&](UIView& in) {
        int count = 0;
        // Looks at direct subviews only, so a spinner inside a nested container isn't counted for
        // the root.
        for (const auto& view : in.subviews())
            if (std::dynamic_pointer_cast<UIActivityIndicatorView>(view)) ++count;
        return count;
    };
    EXPECT_EQ(spinners(*root), 2);
    EXPECT_FALSE(root->isUserInteractionEnabled());
    showLoading(*controller, true);
    EXPECT_EQ(spinners(*root), 1);
    // Touches come back with the first stop, although one spinner is still showing: blocking isn't
    // counted per start.
    EXPECT_TRUE(root->isUserInteractionEnabled());
    showLoading(*controller, true);
    // One spinner was left, so this call finds none to remove. An extra stop has to be harmless.
    showLoading(*controller, true);
    EXPECT_EQ(spinners(*root), 0);

    auto container = Foundation::makeShared<UIView>(CGRect{100, 200, 200, 100});
    root->addSubview(container);
    showLoading(*controller, false, container);
    window->layoutIfNeeded();
    ASSERT_EQ(spinners(*container), 1);
    // The 72-point spinner is centred in the container: (200 - 72) / 2 = 64 across and (100 - 72)
    // / 2 = 14 down.
    EXPECT_EQ(container->subviews().front()->frame(), (CGRect{64, 14, 72, 72}));
    // Touches are blocked on the controller's root view even when the spinner sits in a container;
    // the container's own flag isn't changed.
    EXPECT_FALSE(root->isUserInteractionEnabled());
    EXPECT_TRUE(container->isUserInteractionEnabled());
}

TEST_F(ToolkitHelpersTest, BordersCornersAndClearedStacks) {
    auto view = Foundation::makeShared<UIView>(CGRect{0, 0, 200, 100});
    controller->view()->addSubview(view);
    const auto top = addTopBorder(*view, UIColor::blackColor(), 1, 10, 20);
    const auto bottom = addBottomBorder(*view, UIColor::blackColor(), 2);
    window->layoutIfNeeded();
    // The insets are taken from both ends: 200 - 10 - 20 leaves a width of 170. The bottom line is
    // 2 points thick and so starts at 100 - 2 = 98.
    EXPECT_EQ(top->frame(), (CGRect{10, 0, 170, 1}));
    EXPECT_EQ(bottom->frame(), (CGRect{0, 98, 200, 2}));

    roundCorners(*view, UIRectCorner::topLeft | UIRectCorner::topRight, 16);
    const auto mask = std::dynamic_pointer_cast<CAShapeLayer>(view->layer()->mask());
    ASSERT_TRUE(mask && mask->path());
    EXPECT_EQ(mask->path()->boundingBoxOfPath(), (CGRect{0, 0, 200, 100}));
    // The mask path is computed from the bounds at the time of the call and doesn't follow later
    // size changes, so a view that resizes has to be rounded again after layout.
    view->setFrame({0, 0, 300, 100});
    EXPECT_EQ(mask->path()->boundingBoxOfPath(), (CGRect{0, 0, 200, 100})) << "until called again";

    auto stack = Foundation::makeShared<UIStackView>();
    controller->view()->addSubview(stack);
    auto a = Foundation::makeShared<UIView>();
    auto b = Foundation::makeShared<UIView>();
    for (const auto& item : {a, b}) {
        stack->addArrangedSubview(item);
        // These size constraints belong to the items themselves, so taking the items out of the
        // stack wouldn't by itself switch them off.
        item->makeConstraints([](ConstraintMaker& make) { make.size().equalTo(CGSize{10, 10}); });
    }
    removeAllArrangedSubviewsAndConstraints(*stack);
    EXPECT_TRUE(stack->arrangedSubviews().empty());
    EXPECT_TRUE(stack->subviews().empty());
    for (const auto& item : {a, b}) {
        // An item may still list constraints afterwards, but none of them may be active, so it can
        // be reused elsewhere without its old size.
        for (const auto& constraint : item->constraints()) EXPECT_FALSE(constraint->isActive());
    }
}

TEST_F(ToolkitHelpersTest, LabelLineCount) {
    auto label = Foundation::makeShared<UILabel>();
    label->setFont(UIFont::systemFont(17));
    // Zero means no limit on the number of lines.
    label->setNumberOfLines(0);
    label->setFrame({0, 0, 100, 40});
    EXPECT_EQ(textLineCount(*label), 0u);
    label->setText("one");
    EXPECT_EQ(textLineCount(*label), 1u);
    label->setText("one two three four five six seven eight nine ten eleven twelve");
    const auto wide = textLineCount(*label);
    // Three lines of 17-point text can't fit in 40 points, so the count follows the text and the
    // width, not the height of the frame.
    EXPECT_GT(wide, 2u);
    label->setFrame({0, 0, 1000, 40});
    EXPECT_EQ(textLineCount(*label), 1u);
}

// A pan past the limit moves the centre by a fraction of the distance: 100 + 50 * 0.2 = 110, and
// 100 - 50 * 0.2 = 90 the other way. The vertical position stays at its starting 50 because the
// pan has no vertical part.
TEST_F(ToolkitHelpersTest, DampedTranslationKeepsTheRatioBeyondTheLimit) {
    auto view = Foundation::makeShared<UIView>(CGRect{0, 0, 200, 100});
    controller->view()->addSubview(view);
    auto pan = Foundation::makeShared<UIPanGestureRecognizer>();
    view->addGestureRecognizer(pan);
    struct Case {
        double dx;
        double expectedX;
    };
    // Limit 0, ratio 0.2, starting centre x 100 on a view whose centre x is 100.
    const Case cases[] = {{50, 110}, {-50, 90}, {0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx);
        // Sets the whole translation rather than adding to it, so the cases don't build on one
        // another.
        pan->setTranslation({c.dx, 0}, view.get());
        const auto damped = dampedTranslation(*pan, view.get(), {0, 0}, {100, 50}, 0.2);
        EXPECT_NEAR(damped.x, c.expectedX, 1e-9);
        EXPECT_NEAR(damped.y, 50, 1e-9);
    }
    pan->setTranslation({30, 0}, view.get());
    // With a limit of 40, a pan of 30 counts in full: 100 + 30 = 130, where damping would give
    // 106.
    EXPECT_NEAR(dampedTranslation(*pan, view.get(), {40, 0}, {100, 50}, 0.2).x, 130, 1e-9)
        << "within the limit: undamped";
}

} // namespace
