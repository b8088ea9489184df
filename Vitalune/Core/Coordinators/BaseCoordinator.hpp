#pragma once
// BaseCoordinator: the base of every flow. A coordinator owns its screen (made on first use by
// createViewController()), keeps its children alive while they are on screen, shows and removes
// its screen according to a ModalTransition, and answers the platform's transitioning-delegate
// questions with its animator. Made with make<T>(...): once the most-derived flow is built, it
// joins its parent's children and its interactions() hook runs. The parent link is weak, so a
// flow ends when its parent drops it; its destruction logs "deinit BaseCoordinator: <class>".
// Main queue only.

#include "Vitalune/Core/UI/ModalTransition/ModalTransition.hpp"
#include "Foundation/UUID.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

class Dependencies;
class ModalAnimator;
class UIViewController;
class UIWindow;

class BaseCoordinator : public std::enable_shared_from_this<BaseCoordinator>,
                        public UIViewControllerTransitioningDelegate {
public:
    using TwoPhaseRoot = BaseCoordinator;
    using Completion = std::function<void()>;
    // An event without a value.
    using Event = std::monostate;

    // `parent` (kept weakly) registers this coordinator among its children once it is built.
    explicit BaseCoordinator(std::shared_ptr<Dependencies> dependencies,
                             const std::shared_ptr<BaseCoordinator>& parent = nullptr);
    BaseCoordinator(const BaseCoordinator&) = delete;
    BaseCoordinator& operator=(const BaseCoordinator&) = delete;
    ~BaseCoordinator() override;

    [[nodiscard]] const Foundation::UUID& identifier() const { return identifier_; }
    // The screen, made by createViewController() on first read and kept.
    [[nodiscard]] const std::shared_ptr<UIViewController>& controller();
    [[nodiscard]] const std::map<Foundation::UUID, std::shared_ptr<BaseCoordinator>>&
    childCoordinators() const {
        return childCoordinators_;
    }
    [[nodiscard]] std::shared_ptr<BaseCoordinator> parentCoordinator() const {
        return parentCoordinator_.lock();
    }
    [[nodiscard]] const std::shared_ptr<ModalAnimator>& animator() const { return animator_; }
    // The transition last given to show(); none until then.
    [[nodiscard]] const std::optional<ModalTransition>& transition() const { return transition_; }
    // The unqualified name of the most-derived class.
    [[nodiscard]] const std::string& className() const { return className_; }
    // The service container the flow was made with.
    [[nodiscard]] const std::shared_ptr<Dependencies>& serviceContainer() const {
        return dependencies;
    }

    // Makes `child` a child of this coordinator and starts it. The stream fires once, on the
    // child's first event (its screen appeared), and completes; the child stays registered until
    // its start() stream's next event (its screen has gone). Subscribe at once: nothing is
    // replayed.
    virtual Rx::Observable<Event> coordinate(const std::shared_ptr<BaseCoordinator>& child);
    // The flow's stream: first event when its screen has first appeared, second when it has been
    // removed. Stops the program here ("Start method should be implemented.").
    virtual Rx::Observable<Event> start();
    // Shows the screen over the key window's top-most controller (or embeds it for asChild).
    // Without a parent nothing is shown.
    virtual void show(const ModalTransition& transition);
    // Pushes the screen on the navigation stack of the key window's top-most controller.
    virtual void push(bool animated);
    // Removes the screen and leaves the parent. `completion` runs only for a presented screen
    // outside a navigation stack, after the dismissal and before dismissSubject emits; an
    // embedded or pushed screen never calls it.
    virtual void dismiss(bool animated, Completion completion);
    // Dismisses the registered child (without completion); nothing for an unknown one.
    virtual void dismissChild(const std::shared_ptr<BaseCoordinator>& child, bool animated);
    // Dismisses everything presented above `from` (none: the screen), top first, then `from`
    // itself; dismissSubject emits once per dismissed controller and `completion` runs once, at
    // the end.
    virtual void dismissAll(std::shared_ptr<UIViewController> from, Completion completion);

    // Leaves the parent's children without touching the screen, for a screen the user has already
    // taken away (a sheet swiped down, a screen swiped back); nothing without a parent.
    void leaveParent();
    // Empties the children of this coordinator and of each of its ancestors.
    void removeChildCoordinatorsUpTheChain();
    // Drops this coordinator's children, makes its screen the root of `window` and the window key
    // and visible, with a 0.3 s cross-dissolve when `animated`.
    void installAsRoot(const std::shared_ptr<UIWindow>& window, bool animated = true);

    // Transitioning-delegate answers: the animator (with isPresenting set), or none.
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forPresented,
                        const std::shared_ptr<UIViewController>& presenting,
                        const std::shared_ptr<UIViewController>& source) override;
    std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(const std::shared_ptr<UIViewController>& forDismissed) override;

protected:
    // Runs once, after construction: registers with the parent and calls interactions().
    // Overrides call the base first.
    virtual void didConstruct();
    // The flow's subscriptions; empty here.
    virtual void interactions() {}
    // The flow's screen, never none. Stops the program here ("createViewController() must be
    // implemented by subclasses.").
    virtual std::shared_ptr<UIViewController> createViewController();
    // The animator the transitioning-delegate answers hand out.
    [[nodiscard]] virtual std::shared_ptr<ModalAnimator> transitionAnimator() const {
        return animator_;
    }
    // Sets the screen's presentation style, status-bar capture, transitioning delegate and (for
    // animation styles) `animatorSlot` as `transition` asks.
    void applyTransition(const ModalTransition& transition,
                         std::shared_ptr<ModalAnimator>& animatorSlot);
    void setParentCoordinator(const std::shared_ptr<BaseCoordinator>& parent) {
        parentCoordinator_ = parent;
    }
    void removeChild(const Foundation::UUID& identifier) { childCoordinators_.erase(identifier); }
    // Emits dismissSubject if `weak` still exists.
    static void emitDismiss(const std::weak_ptr<BaseCoordinator>& weak);
    // The stream start() returns for a screen shown once: its first appearance (on the main
    // scheduler), then each dismissSubject event.
    Rx::Observable<Event> firstAppearanceAndDismissals(const std::shared_ptr<UIViewController>& screen);
    // This coordinator, held weakly, as its most-derived type `T`.
    template <class T = BaseCoordinator> [[nodiscard]] std::weak_ptr<T> weakSelf() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    std::shared_ptr<Dependencies> dependencies;
    // Emits once each time this coordinator's screen is removed.
    Rx::PublishSubject<Event> dismissSubject;

private:
    friend struct TwoPhaseConstruction;

    Foundation::UUID identifier_;
    std::shared_ptr<UIViewController> controller_;
    std::map<Foundation::UUID, std::shared_ptr<BaseCoordinator>> childCoordinators_;
    std::shared_ptr<ModalAnimator> animator_;
    std::optional<ModalTransition> transition_;
    std::weak_ptr<BaseCoordinator> parentCoordinator_;
    std::string className_ = "BaseCoordinator";

protected:
    Rx::DisposeBag disposeBag;
};

// Prints `message` and stops the program: a programming error no flow may make.
[[noreturn]] void fatalProgrammingError(const std::string& message);
