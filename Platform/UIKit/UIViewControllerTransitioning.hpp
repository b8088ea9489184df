#pragma once
// The seams of custom presentation animations. A view controller's transitioning delegate may
// answer an animator for a presentation or a dismissal; the animator gets a transition context
// with the container view and both controllers, animates, and calls completeTransition() once
// when it is done. Without an animator the controller's default animation runs. An interaction
// controller that wants an interactive start is started with the context instead of the animator
// and reports its progress through it; completeTransition(false) rolls the change back, and the
// animator hears animationEnded after every completion. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"

#include <functional>
#include <memory>

class UIView;
class UIViewController;

enum class UITransitionContextViewControllerKey { from, to };
enum class UITransitionContextViewKey { from, to };

class UIViewControllerContextTransitioning {
public:
    virtual ~UIViewControllerContextTransitioning() = default;

    // The view the transition takes place in; the "to" view of a presentation must be added to it.
    [[nodiscard]] virtual std::shared_ptr<UIView> containerView() const = 0;
    [[nodiscard]] virtual std::shared_ptr<UIViewController>
    viewController(UITransitionContextViewControllerKey key) const = 0;
    // The controllers' views that take part (null for the presenter's view when it stays, and
    // once a view's controller let it go: the context holds them weakly).
    [[nodiscard]] virtual std::shared_ptr<UIView> view(UITransitionContextViewKey key) const = 0;
    [[nodiscard]] virtual bool isAnimated() const = 0;
    [[nodiscard]] virtual bool transitionWasCancelled() const = 0;
    // Ends the transition; calls after the first are ignored.
    virtual void completeTransition(bool didComplete) = 0;
    // Where a controller's view ends: the container's bounds for the controller coming on screen
    // (the presented frame), its present frame for the one leaving, zero for another controller.
    [[nodiscard]] virtual CGRect finalFrame(const std::shared_ptr<UIViewController>& controller) const {
        (void)controller;
        return {};
    }
    // An interactive transition's progress (0...1) and its outcome; recorded, nothing more.
    virtual void updateInteractiveTransition(double percentComplete) { (void)percentComplete; }
    virtual void finishInteractiveTransition() {}
    virtual void cancelInteractiveTransition() {}
};

class UIViewControllerAnimatedTransitioning {
public:
    virtual ~UIViewControllerAnimatedTransitioning() = default;

    [[nodiscard]] virtual Foundation::TimeInterval
    transitionDuration(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    virtual void
    animateTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
    // After the context's completeTransition, with its flag.
    virtual void animationEnded(bool transitionCompleted) { (void)transitionCompleted; }
};

class UIViewControllerInteractiveTransitioning {
public:
    virtual ~UIViewControllerInteractiveTransitioning() = default;

    [[nodiscard]] virtual bool wantsInteractiveStart() const { return true; }
    virtual void
    startInteractiveTransition(const std::shared_ptr<UIViewControllerContextTransitioning>& context) = 0;
};

class UIViewControllerTransitioningDelegate {
public:
    virtual ~UIViewControllerTransitioningDelegate() = default;

    // Null: the default animation.
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forPresented,
                        const std::shared_ptr<UIViewController>& presenting,
                        const std::shared_ptr<UIViewController>& source) {
        (void)forPresented, (void)presenting, (void)source;
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forDismissed) {
        (void)forDismissed;
        return nullptr;
    }
    // Asked after an animation controller was given; null runs that one by time.
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionControllerForPresentation(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) {
        (void)animator;
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionControllerForDismissal(
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) {
        (void)animator;
        return nullptr;
    }
};
