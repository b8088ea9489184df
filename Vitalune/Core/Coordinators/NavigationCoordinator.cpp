/*
 * Pushes a screen and watches its parent to learn when it leaves the stack. start() merges the
 * first appearance with the removals found by removedFromParent(), and popOnEach() lets a flow's
 * own requests end in that same removal path.
 */
#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIViewController.hpp"

NavigationCoordinator::NavigationCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies, NavigationProperties properties)
    : BaseCoordinator(std::move(dependencies)), navigationController_(navigationController),
      properties_(properties) {}

Rx::Observable<BaseCoordinator::Event> NavigationCoordinator::start() {
    const auto screen = controller();
    // Set before the push, because UIKit reads it while pushing.
    screen->setHidesBottomBarWhenPushed(properties_.hidesBottomBarWhenPushed);
    if (const auto navigation = navigationController_.lock())
        navigation->pushViewController(screen, properties_.animated);
    std::weak_ptr<BaseCoordinator> weak = shared_from_this();
    // take(1) matters because the screen appears again whenever a screen covering it is popped.
    const auto appeared = screen->viewDidAppearInvoked()
                              .take(1)
                              .observeOn(Rx::MainScheduler::instance())
                              .map([](bool) { return Event{}; });
    // dismissSubject emits before the subscriber of the merged stream gets the removal.
    const auto removed =
        removedFromParent(screen).doOnNext([weak](const Event&) { emitDismiss(weak); });
    return Rx::Observable<Event>::merge({appeared, removed});
}

Rx::Observable<BaseCoordinator::Event>
NavigationCoordinator::removedFromParent(const std::shared_ptr<UIViewController>& screen) {
    std::weak_ptr<UIViewController> weak = screen;
    return screen->didMoveToParentInvoked()
        .observeOn(Rx::MainScheduler::instance())
        .filter([weak](const std::weak_ptr<UIViewController>&) {
            // The parent is read after the hop to the main scheduler, not taken from the event;
            // the push itself also fires didMove, and is dropped here because a parent is set.
            const auto current = weak.lock();
            return !current || !current->parent();
        })
        .map([](const std::weak_ptr<UIViewController>&) { return Event{}; });
}

void NavigationCoordinator::popOnEach(const Rx::Observable<std::monostate>& requests) {
    // A strong capture would form a cycle through disposeBag.
    const auto weak = weakSelf<NavigationCoordinator>();
    requests
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController())
                navigation->popViewController(self->properties().animated);
        })
        .disposed(disposeBag);
}
