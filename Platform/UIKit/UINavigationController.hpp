#pragma once
// UINavigationController: a stack of view controllers with a navigation bar. The stack owns its
// controllers (they are its children); only the top one's view is on screen, under the bar, and
// only it hears the container's appearance callbacks. Make it with make<UINavigationController>()
// so the root controller is installed once construction is over. Main queue only.
//
// Push and pop change the stack at once and run the transition on a later turn: the leaving
// controller disappears and the arriving one appears; an animated transition lasts
// defaultTransitionDuration. A popped controller hears didMove(toParent: none) after the
// transition has ended. Stack changes asked for during a transition wait for it to end. A stack
// that is not on screen changes at once, without appearance callbacks. A delegate may answer an
// animator for an animated push or pop; the transition then ends when the animator completes its
// context, and a cancelled one puts the stack back as it was.
//
// The edge swipe back (interactivePopGestureRecognizer, a pan from the screen's left edge on the
// container's view) moves the top view with the finger, the view below showing under it, a
// third of the way back, and the way the finger has gone shown by a shade over it; the bar's
// items cross over with them (UINavigationBar's swipe back), and settle with the stack. A release
// past half the width, or a flick to the right, pops the top controller: the views slide the
// rest of the way in what is left of defaultTransitionDuration, and the appearance callbacks
// run as for an animated pop, from the release. Any other release (or a cancelled gesture)
// slides the top view back and changes nothing: the controller below hears no appearance
// callbacks for a swipe it was only glimpsed in, so what it does on appearing (say, switching
// the swipe off under it) waits for the pop it is really shown by. While the finger drives the
// swipe, stack changes wait for its end, as during any transition.

#include "UIKit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <vector>

class UIGestureRecognizer;
class UINavigationBar;
class UINavigationController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;

enum class UINavigationControllerOperation { none, push, pop };

class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;

    virtual void willShow(UINavigationController& navigation,
                          const std::shared_ptr<UIViewController>& controller, bool animated) {
        (void)navigation, (void)controller, (void)animated;
    }
    virtual void didShow(UINavigationController& navigation,
                         const std::shared_ptr<UIViewController>& controller, bool animated) {
        (void)navigation, (void)controller, (void)animated;
    }
    // Null: the default transition.
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(UINavigationController& navigation, UINavigationControllerOperation operation,
                        const std::shared_ptr<UIViewController>& from,
                        const std::shared_ptr<UIViewController>& to) {
        (void)navigation, (void)operation, (void)from, (void)to;
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionController(UINavigationController& navigation,
                          const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) {
        (void)navigation, (void)animator;
        return nullptr;
    }
};

class UINavigationController : public UIViewController {
public:
    UINavigationController();
    explicit UINavigationController(std::shared_ptr<UIViewController> rootViewController);
    ~UINavigationController() override;

    [[nodiscard]] const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return stack_;
    }
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                            bool animated);
    // Refused with a console line for a controller that is already in a stack or contained, and
    // for a navigation controller.
    void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    // Null when only the root is left.
    std::shared_ptr<UIViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewController(bool animated);
    // Empty when `controller` is not in the stack.
    std::vector<std::shared_ptr<UIViewController>>
    popToViewController(const std::shared_ptr<UIViewController>& controller, bool animated);

    [[nodiscard]] std::shared_ptr<UIViewController> topViewController() const;
    // What this stack presents, or the top controller.
    [[nodiscard]] std::shared_ptr<UIViewController> visibleViewController() const;

    [[nodiscard]] const std::shared_ptr<UINavigationBar>& navigationBar();
    [[nodiscard]] bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    [[nodiscard]] bool hidesBarsOnSwipe() const { return hidesBarsOnSwipe_; }
    void setHidesBarsOnSwipe(bool hides) { hidesBarsOnSwipe_ = hides; }

    // The swipe back from the screen's left edge: a UIScreenEdgePanGestureRecognizer on the
    // container's view (once it is loaded). Its enabled flag and its delegate decide whether a
    // swipe begins; it begins only while a controller lies below the top one and no transition
    // is running.
    [[nodiscard]] const std::shared_ptr<UIGestureRecognizer>& interactivePopGestureRecognizer() {
        return interactivePop_;
    }
    // A swipe back finished at once: pops the top controller, animated, when the gesture is
    // enabled, its delegate lets it begin, a controller lies below the top one and no transition
    // is running. Returns whether it pops.
    bool swipeBack();

    // Whether a controller in the stack asks for the bottom bar to be hidden.
    [[nodiscard]] bool hidesBottomBar() const;
    [[nodiscard]] bool isTransitioning() const { return transitioning_; }
    // While a push or pop runs: completions wait for its end (done or cancelled).
    [[nodiscard]] std::shared_ptr<UIViewControllerTransitionCoordinator>
    transitionCoordinator() const override;
    // Held weakly.
    [[nodiscard]] std::shared_ptr<UINavigationControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(const std::shared_ptr<UINavigationControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    void loadView() override;

protected:
    void didConstruct() override;
    [[nodiscard]] std::vector<std::shared_ptr<UIViewController>>
    childrenForAppearance() const override;

private:
    // Moves the stack to `next`: `next`'s new controllers join as children, the ones that left
    // go when the transition has ended.
    void changeStack(std::vector<std::shared_ptr<UIViewController>> next, bool animated);
    void finishChange(const std::shared_ptr<UIViewController>& from,
                      const std::shared_ptr<UIViewController>& to,
                      const std::vector<std::shared_ptr<UIViewController>>& removed);
    void installTopView();
    void layoutContent();
    void updateBarItems();
    void whenIdle(std::function<void()> work);

    // The edge swipe (UINavigationController+InteractivePop.cpp).
    struct EdgePan;
    using Motion = std::function<void(std::function<void()> finish)>;
    [[nodiscard]] bool canSwipeBack() const;
    void edgePanChanged(UIGestureRecognizer& recognizer);
    void beginEdgePan(UIGestureRecognizer& recognizer);
    void moveEdgePan(CGFloat translation);
    void endEdgePan(bool pops);
    void settleEdgePan();

    std::vector<std::shared_ptr<UIViewController>> stack_;
    std::shared_ptr<UIViewController> pendingRoot_;
    std::shared_ptr<UINavigationBar> bar_;
    std::shared_ptr<UIGestureRecognizer> interactivePop_;
    std::vector<std::function<void()>> queued_;
    // While a finger drives the edge swipe, and while its views slide on after the release.
    std::shared_ptr<EdgePan> edgePan_;
    // The motion the next animated stack change runs in place of its own (the rest of a swipe).
    Motion pendingMotion_;
    bool barHidden_ = false;
    bool hidesBarsOnSwipe_ = false;
    bool transitioning_ = false;
    std::weak_ptr<UINavigationControllerDelegate> delegate_;
};
