/*
 * Creates the help screen and its model up front, joins them when the modal controller is
 * requested, and dismisses the flow when the model's close subject fires.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreHelpCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

// The dependencies are copied to the base, not moved, because the model's initialiser still reads
// them. If they are null, the model gets an empty host.
HeartScoreHelpCoordinator::HeartScoreHelpCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<HeartScoreHelpViewController>()),
      viewModel(Foundation::makeShared<HeartScoreHelpViewModel>(
          dependencies ? dependencies->appSettings().journalHost : std::string())) {}

std::shared_ptr<UIViewController> HeartScoreHelpCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    // Needs a coordinator already owned by a shared_ptr, so this cannot run from the constructor.
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void HeartScoreHelpCoordinator::interactions() {
    // Held weakly, since the subscription sits in the coordinator's own disposeBag.
    const auto weak = weakSelf<HeartScoreHelpCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}
