// Unwinding and replacing controllers through the engine's controller settings, over a window
// whose root presents a stack of screens.

#include "ZephWindowTest.hpp"

#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIWindow.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Foundation::RunLoop;

// Stacks controllers over a window's root, then unwinds or replaces them through their zeph
// settings and checks which ones remain once the run loop has moved on. Screens are presented and
// pushed without animation, so the transition under test is the one the zeph call starts. The
// transition object is shared by the whole process, so the tests also check that it ends with no
// source or no running transition. Marked adds nothing to a controller but a type of its own,
// which the lookup by class can find.
class Marked : public UIViewController {};

class ZephControllerNavigationTest : public ZephWindowTest {
protected:
    // Presents the given screen, or a new plain one when none is given, and drains the run loop
    // before returning, so the result can present the next screen at once.
    std::shared_ptr<UIViewController> presentOn(const std::shared_ptr<UIViewController>& presenter,
                                                std::shared_ptr<UIViewController> screen = nullptr) {
        if (!screen) screen = make<UIViewController>();
        presenter->present(screen, false);
        RunLoop::main().runUntilIdle();
        return screen;
    }
};

TEST_F(ZephControllerNavigationTest, UnwindingToTheRootCoversTheScreensBetweenAndDismissesFromThere) {
    // Declared outside the block that owns the controllers. When the block ends, whatever still
    // holds the screen shows up as a pointer that has not expired.
    std::weak_ptr<UIViewController> gone;
    {
        const auto a = make<UIViewController>();
        // This style leaves the presenter's view in the window underneath, where other full-screen
        // styles take it out.
        a->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        // The middle screen takes part in the engine with a fade of its own; the next test leaves
        // this out and expects no source.
        zeph(a).setEnabled(true);
        zeph(a).setModalAnimationType(ZephDefaultAnimationType::fade());
        presentOn(root, a);
        const auto b = presentOn(a);
        gone = b;
        // Counted before the unwinding, which must add exactly one view on top.
        const auto aSubviews = a->view()->subviews().size();
        zeph(b).unwindToRootViewController();
        // B's picture lies over A, and the shared transition starts from B.
        ASSERT_EQ(a->view()->subviews().size(), aSubviews + 1);
        EXPECT_EQ(a->view()->subviews().back()->bounds().size, b->view()->bounds().size);
        EXPECT_EQ(Zeph::shared()->fromViewController(), b);
    }
    // The dismissal is animated, so the result is checked a second later.
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(root->view()->window(), window);
    // The source set at the start has to be cleared at the end, or it would stay on the shared
    // object.
    EXPECT_EQ(Zeph::shared()->fromViewController(), nullptr);
    EXPECT_TRUE(gone.expired());
}

TEST_F(ZephControllerNavigationTest, UnwindingPastAScreenWithoutTheEngineLeavesNoSourceBehind) {
    std::weak_ptr<UIViewController> gone;
    {
        const auto a = presentOn(root);
        const auto b = presentOn(a);
        gone = b;
        zeph(b).unwindToRootViewController();
        // Checked before the run loop moves: the source must not even be set, since no transition
        // of the engine would follow to clear it.
        EXPECT_EQ(Zeph::shared()->fromViewController(), nullptr);
    }
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(gone.expired());
}

TEST_F(ZephControllerNavigationTest, UnwindingFindsTargetsInTheStackAndAmongThePresenters) {
    const auto first = make<UIViewController>();
    const auto marked = make<Marked>();
    const auto top = make<UIViewController>();
    // The stack becomes first, marked, top, with the target in the middle: going back to it has to
    // drop top and keep first.
    const auto navigation = make<UINavigationController>(first);
    navigation->pushViewController(marked, false);
    navigation->pushViewController(top, false);
    presentOn(root, navigation);
    // Nothing matching: nothing moves.
    zeph(top).unwindToViewControllerMatching([](const auto&) { return false; });
    RunLoop::main().advance(1);
    // A search without a match leaves all three controllers in place, even after the clock has
    // run.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    // A target in the stack that presents nothing is popped to, and the stack stays presented.
    zeph(top).unwindToViewControllerOfClass<Marked>();
    RunLoop::main().advance(1);
    EXPECT_EQ(navigation->topViewController(), marked);
    // Popping within the stack must not dismiss the navigation controller that root presents.
    EXPECT_EQ(root->presentedViewController(), navigation);
    // A presenter is a target too: the stack goes.
    zeph(marked).unwindToViewController(root);
    RunLoop::main().advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(Zeph::shared()->fromViewController(), nullptr);
}

TEST_F(ZephControllerNavigationTest, ReplacingInAStackSwapsTheTopAndCallsBackAfterThePush) {
    const auto only = make<UIViewController>();
    const auto navigation = make<UINavigationController>(only);
    // The stack is the window's root here, so the replacement is a push and no presentation is
    // involved.
    window->setRootViewController(navigation);
    RunLoop::main().runUntilIdle();
    const auto next = make<UIViewController>();
    bool called = false;
    zeph(only).replaceViewController(next, [&] { called = true; });
    // The stack changes at once and holds next alone, with the old controller not kept beneath it.
    // The callback waits for the push to finish.
    EXPECT_EQ(navigation->viewControllers(), std::vector<std::shared_ptr<UIViewController>>{next});
    EXPECT_FALSE(called);
    RunLoop::main().advance(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(next->view()->window(), window);
}

TEST_F(ZephControllerNavigationTest, ReplacingAPresentedScreenRunsTheTransitionThenPresentsTheNewOne) {
    // Held outside the block so that it outlives the old screen, which is left with a weak pointer
    // once the block ends.
    const auto next = make<UIViewController>();
    bool called = false;
    std::weak_ptr<UIViewController> gone;
    {
        const auto old = presentOn(root);
        gone = old;
        zeph(old).replaceViewController(next, [&] { called = true; });
    }
    // The clock has not moved since the call, so the transition is still running and the second
    // request below meets it.
    EXPECT_TRUE(Zeph::shared()->isTransitioning());
    // A second replacement while that runs is refused with its line.
    const auto refused = make<UIViewController>();
    // The callback fails the test if it ever runs, so a refusal has to drop it and not just delay
    // it.
    zeph(next).replaceViewController(refused, [] { FAIL() << "refused replacement called back"; });
    EXPECT_TRUE(Foundation::Console::shared().contains(
        "zeph.replaceViewController cancelled because Zeph was doing a transition. Use "
        "Zeph.shared.cancel(animated:false) or Zeph.shared.end(animated:false) to stop the "
        "transition first before calling zeph.replaceViewController."));
    // Time for both steps: the old screen's transition, then the presentation of the new one.
    RunLoop::main().advance(2);
    EXPECT_TRUE(called);
    // It must be next that is shown; the refused controller leaves no trace.
    EXPECT_EQ(root->presentedViewController(), next);
    EXPECT_EQ(next->view()->window(), window);
    EXPECT_FALSE(Zeph::shared()->isTransitioning());
    // Lets work that is still queued run first, as it may hold the old screen.
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(gone.expired());
}

} // namespace
