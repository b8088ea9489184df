/*
 * Creates the help screen and its model up front and joins them when the view controller is asked
 * for. A tap on close travels from the controller to the model's closeSubject, and from there to
 * this coordinator, which dismisses the flow.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Help/HeartRiskTestHelpViewModel.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"

// The dependencies are copied to the base, not moved, because they are read again for the journal
// host; without them the host is empty.
HeartRiskTestHelpCoordinator::HeartRiskTestHelpCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<HeartRiskTestHelpViewController>()),
      viewModel(Foundation::makeShared<HeartRiskTestHelpViewModel>(
          dependencies ? dependencies->appSettings().journalHost : std::string())) {}

void HeartRiskTestHelpCoordinator::interactions() {
    const auto weak = weakSelf<HeartRiskTestHelpCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> HeartRiskTestHelpCoordinator::createViewController() {
    // The model is set before bind, so the handlers bound there find one. The navigation
    // controller supplies the bar for the title and close button.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}
