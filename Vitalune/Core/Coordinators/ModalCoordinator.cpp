/*
 * Puts one screen up and takes it down with a transition fixed at construction. didConstruct()
 * readies the screen, start() shows it, and dismiss() removes it and emits dismissSubject, which
 * the stream from start() passes on.
 */
#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include "Vitalune/Core/UI/ModalTransition/Implementations/ModalAnimator.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"

ModalCoordinator::ModalCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                   std::shared_ptr<Dependencies> dependencies,
                                   ModalTransition transition)
    : BaseCoordinator(std::move(dependencies)), parentViewController_(parentViewController),
      modalTransition_(transition) {}

// Done here and not in the constructor, where a virtual call such as createViewController() would
// not reach the override of a derived flow.
void ModalCoordinator::didConstruct() {
    BaseCoordinator::didConstruct();
    applyTransition(modalTransition_, modalAnimator_);
}

Rx::Observable<BaseCoordinator::Event> ModalCoordinator::start() {
    const auto screen = controller();
    const auto parent = parentViewController_.lock();
    if (modalTransition_.kind() == ModalTransition::Case::asChild) {
        if (parent) {
            parent->addChild(screen);
            parent->view()->addSubview(screen->view());
        }
        screen->didMove(parent);
    } else if (parent) {
        parent->present(screen, modalTransition_.kind() != ModalTransition::Case::none);
    }
    return firstAppearanceAndDismissals(screen);
}

void ModalCoordinator::dismiss(std::optional<bool> animated) {
    const auto screen = controller();
    std::weak_ptr<BaseCoordinator> weak = shared_from_this();
    if (modalTransition_.kind() == ModalTransition::Case::asChild) {
        screen->view()->removeFromSuperview();
        screen->removeFromParent();
        dismissSubject.onNext({});
        return;
    }
    // An explicit argument wins: with the transition none, dismiss() is not animated but
    // dismiss(true) is.
    const bool effective =
        animated.value_or(modalTransition_.kind() != ModalTransition::Case::none);
    // The callback holds the flow weakly, so a running dismissal doesn't keep it alive.
    screen->dismiss(effective, [weak] { emitDismiss(weak); });
}
