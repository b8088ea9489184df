#pragma once
// Runs one view-controller transition at a time, from request to clean-up: it lays a snapshot of
// the window over everything, builds a container and a context from both controllers' views,
// lets its preprocessors fill the views' target states, hands the views to its animators and
// drives a progress from 0 to 1 (by time on a display link, or from outside when interactive)
// until it completes, restores every view and tells UIKit, the delegates and the controllers.
// UIKit reaches it as a transitioning delegate, an animation controller and an interaction
// controller. Main queue only.
//
// States: possible (idle) → notified (a request was accepted) → starting (preparing views) →
// animating → completing → possible. A completion asked for while notified is remembered and
// applied when the animation starts; requests while not possible are refused.

#include "Vitalune/Components/Transitions/ZephDefaultAnimationType.hpp"
#include "Vitalune/Components/Transitions/ZephProgressRunner.hpp"
#include "Vitalune/Components/Transitions/ZephTargetState.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UIView;
class UIViewController;
class ZephAnimator;
class ZephContext;
class ZephPlugin;
class ZephPreprocessor;
class ZephTransition;

enum class ZephTransitionState : unsigned char {
    possible = 0,
    notified = 1,
    starting = 2,
    animating = 3,
    completing = 4
};

enum class ZephViewOrderingStrategy { auto_, sourceViewOnTop, destinationViewOnTop };

class ZephTransitionDelegate {
public:
    virtual ~ZephTransitionDelegate() = default;
    virtual void transitionDidChangeState(ZephTransition& transition, ZephTransitionState state) {
        (void)transition, (void)state;
    }
    virtual void transitionDidChangeProgress(ZephTransition& transition, double progress) {
        (void)transition, (void)progress;
    }
};

class ZephProgressUpdateObserver {
public:
    virtual ~ZephProgressUpdateObserver() = default;
    virtual void transitionProgressDidUpdate(double progress) = 0;
};

// What a view controller (or one of its children) may hear of the transitions it takes part in;
// every operation is optional and does nothing unless overridden.
class ZephViewControllerDelegate {
public:
    virtual ~ZephViewControllerDelegate() = default;
    virtual void zephWillStartAnimatingFromViewController(const std::shared_ptr<UIViewController>&) {}
    virtual void zephDidEndAnimatingFromViewController(const std::shared_ptr<UIViewController>&) {}
    virtual void zephDidCancelAnimatingFromViewController(const std::shared_ptr<UIViewController>&) {}
    virtual void zephWillStartTransition() {}
    virtual void zephDidEndTransition() {}
    virtual void zephDidCancelTransition() {}
    virtual void zephWillStartAnimatingToViewController(const std::shared_ptr<UIViewController>&) {}
    virtual void zephDidEndAnimatingToViewController(const std::shared_ptr<UIViewController>&) {}
    virtual void zephDidCancelAnimatingToViewController(const std::shared_ptr<UIViewController>&) {}
};

class ZephTransition : public UIViewControllerTransitioningDelegate,
                       public UIViewControllerAnimatedTransitioning,
                       public UIViewControllerInteractiveTransitioning,
                       public UINavigationControllerDelegate,
                       public UITabBarControllerDelegate,
                       public ZephProgressRunnerDelegate,
                       public std::enable_shared_from_this<ZephTransition> {
public:
    using Completion = std::function<void(bool finished)>;

    ZephTransition() = default;
    ZephTransition(const ZephTransition&) = delete;
    ZephTransition& operator=(const ZephTransition&) = delete;
    ~ZephTransition() override;

    // Settings.
    [[nodiscard]] std::shared_ptr<ZephTransitionDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<ZephTransitionDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] const ZephDefaultAnimationType& defaultAnimation() const { return defaultAnimation_; }
    void setDefaultAnimation(ZephDefaultAnimationType animation) {
        defaultAnimation_ = std::move(animation);
    }
    [[nodiscard]] const UIColor& containerColor() const { return containerColor_; }
    void setContainerColor(UIColor color) { containerColor_ = color; }
    [[nodiscard]] bool isUserInteractionEnabled() const { return isUserInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { isUserInteractionEnabled_ = enabled; }
    [[nodiscard]] ZephViewOrderingStrategy viewOrderingStrategy() const { return viewOrderingStrategy_; }
    void setViewOrderingStrategy(ZephViewOrderingStrategy strategy) { viewOrderingStrategy_ = strategy; }
    [[nodiscard]] ZephDefaultAnimationType::Strategy defaultAnimationDirectionStrategy() const {
        return defaultAnimationDirectionStrategy_;
    }
    void setDefaultAnimationDirectionStrategy(ZephDefaultAnimationType::Strategy strategy) {
        defaultAnimationDirectionStrategy_ = strategy;
    }

    // What is going on.
    [[nodiscard]] ZephTransitionState state() const { return state_; }
    [[nodiscard]] bool isTransitioning() const { return state_ != ZephTransitionState::possible; }
    [[nodiscard]] bool isPresenting() const { return isPresenting_; }
    [[nodiscard]] bool interactive() const { return !progressRunner_ || !progressRunner_->isRunning(); }
    [[nodiscard]] bool inNavigationController() const { return inNavigationController_; }
    [[nodiscard]] bool inTabBarController() const { return inTabBarController_; }
    [[nodiscard]] bool toOverFullScreen() const;
    [[nodiscard]] bool fromOverFullScreen() const;
    [[nodiscard]] const std::shared_ptr<UIView>& container() const { return container_; }
    [[nodiscard]] const std::shared_ptr<UIView>& transitionContainer() const { return transitionContainer_; }
    [[nodiscard]] const std::shared_ptr<UIViewController>& toViewController() const { return toViewController_; }
    [[nodiscard]] const std::shared_ptr<UIViewController>& fromViewController() const {
        return fromViewController_;
    }
    // Callers may fix a side ahead of a request: requests fill only empty sides.
    void setFromViewController(std::shared_ptr<UIViewController> controller) {
        fromViewController_ = std::move(controller);
    }
    void setToViewController(std::shared_ptr<UIViewController> controller) {
        toViewController_ = std::move(controller);
    }
    [[nodiscard]] const std::shared_ptr<ZephContext>& context() const { return context_; }
    [[nodiscard]] double totalDuration() const { return totalDuration_; }
    [[nodiscard]] double progress() const { return progress_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ZephAnimator>>& animators() const { return animators_; }
    [[nodiscard]] const std::vector<std::shared_ptr<ZephPlugin>>& plugins() const { return plugins_; }
    [[nodiscard]] const std::shared_ptr<UIView>& fullScreenSnapshot() const { return fullScreenSnapshot_; }
    [[nodiscard]] bool forceNotInteractive() const { return forceNotInteractive_; }
    void setForceNotInteractive(bool force) { forceNotInteractive_ = force; }
    // Told once, then dropped: true when the next transition starts animating, false when it
    // ends (or goes idle) before it does.
    void setBeginCallback(std::function<void(bool began)> callback) {
        beginCallback_ = std::move(callback);
    }
    // Held strongly until the transition completes.
    void observeForProgressUpdate(std::shared_ptr<ZephProgressUpdateObserver> observer);

    // Runs a transition between two controllers inside `container`, outside UIKit's machinery;
    // does nothing (and calls nothing) unless idle.
    void transition(std::shared_ptr<UIViewController> from, std::shared_ptr<UIViewController> to,
                    std::shared_ptr<UIView> container, Completion completion = {});
    void start();
    void animate();
    // Interactive control.
    void update(double progress);
    void finish(bool animate = true);
    void cancel(bool animate = true);
    void apply(const ZephModifiers& modifiers, const std::shared_ptr<UIView>& view);
    void changeTarget(const ZephModifiers& modifiers, bool isDestination,
                      const std::shared_ptr<UIView>& view);
    // Lets the progress run to its end (finishing) or back to 0 in `after` seconds.
    void complete(double after, bool finishing);
    void complete(bool finished) override;
    void runnerDidAdvance(double progress) override;

    // UIKit's side.
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forPresented,
                        const std::shared_ptr<UIViewController>& presenting,
                        const std::shared_ptr<UIViewController>& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forDismissed) override;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForPresentation(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) override;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) override;
    // Always 0.375 s: the real length comes from the animators.
    Foundation::TimeInterval
    transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    void animationEnded(bool transitionCompleted) override;
    [[nodiscard]] bool wantsInteractiveStart() const override { return true; }
    void startInteractiveTransition(
        const std::shared_ptr<UIViewControllerContextTransitioning>& context) override;
    // A navigation controller's side; what it shows is also told to its earlier delegate.
    void willShow(UINavigationController& navigation,
                  const std::shared_ptr<UIViewController>& controller, bool animated) override;
    void didShow(UINavigationController& navigation,
                 const std::shared_ptr<UIViewController>& controller, bool animated) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(UINavigationController& navigation, UINavigationControllerOperation operation,
                        const std::shared_ptr<UIViewController>& from,
                        const std::shared_ptr<UIViewController>& to) override;
    std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionController(UINavigationController& navigation,
                          const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) override;
    // A tab-bar controller's side: re-selecting the selected tab is refused, and selecting another
    // one while a transition runs cancels that transition first.
    bool shouldSelect(UITabBarController& controller,
                      const std::shared_ptr<UIViewController>& tab) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(UITabBarController& controller, const std::shared_ptr<UIViewController>& from,
                        const std::shared_ptr<UIViewController>& to) override;
    std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionController(UITabBarController& controller,
                          const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) override;

private:
    void setState(ZephTransitionState state);
    void setProgress(double progress);
    void reset();
    [[nodiscard]] ZephProgressRunner& progressRunner();
    // Sends `action` to the controller, or to the top or selected controller, or to its loaded
    // children, whichever takes part in the transition's notifications.
    static void visitControllerDelegates(
        const std::shared_ptr<UIViewController>& controller,
        const std::function<void(ZephViewControllerDelegate&)>& action);

    std::weak_ptr<ZephTransitionDelegate> delegate_;
    ZephDefaultAnimationType defaultAnimation_;
    UIColor containerColor_ = UIColor::blackColor();
    bool isUserInteractionEnabled_ = false;
    ZephViewOrderingStrategy viewOrderingStrategy_ = ZephViewOrderingStrategy::auto_;
    ZephDefaultAnimationType::Strategy defaultAnimationDirectionStrategy_ =
        ZephDefaultAnimationType::Strategy::forceLeftToRight;
    ZephTransitionState state_ = ZephTransitionState::possible;
    bool isPresenting_ = true;
    std::shared_ptr<UIView> container_;
    std::shared_ptr<UIView> transitionContainer_;
    Completion completionCallback_;
    std::function<void(bool)> beginCallback_;
    std::vector<std::shared_ptr<ZephPreprocessor>> processors_;
    std::vector<std::shared_ptr<ZephAnimator>> animators_;
    std::vector<std::shared_ptr<ZephPlugin>> plugins_;
    std::vector<std::shared_ptr<UIView>> animatingFromViews_;
    std::vector<std::shared_ptr<UIView>> animatingToViews_;
    std::shared_ptr<UIViewController> toViewController_;
    std::shared_ptr<UIViewController> fromViewController_;
    std::shared_ptr<ZephContext> context_;
    std::optional<std::vector<std::shared_ptr<ZephProgressUpdateObserver>>> progressUpdateObservers_;
    double totalDuration_ = 0;
    double progress_ = 0;
    std::unique_ptr<ZephProgressRunner> progressRunner_;
    std::weak_ptr<UIViewControllerContextTransitioning> transitionContext_;
    std::shared_ptr<UIView> fullScreenSnapshot_;
    bool forceNotInteractive_ = false;
    std::optional<bool> forceFinishing_;
    std::optional<double> startingProgress_;
    bool inNavigationController_ = false;
    bool inTabBarController_ = false;
};

// The process's shared transition, made on first use and replaceable.
namespace Zeph {

[[nodiscard]] std::shared_ptr<ZephTransition> shared();
void setShared(std::shared_ptr<ZephTransition> transition);

} // namespace Zeph
