/*
 * Connects the continue action of a plain screen to the end of the flow: the view model forwards
 * continueSubject to closeSubject, and the coordinator dismisses itself when closeSubject fires.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/HeartScoreHelp/HeartScoreHelpCoordinator.hpp"

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

HeartScoreHelpViewModel::HeartScoreHelpViewModel() {
    title = "Heart score help";
    continueSubject.asObservable().bind(closeSubject.asObserver()).disposed(disposeBag);
}

HeartScoreHelpCoordinator::HeartScoreHelpCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, std::move(dependencies), ModalTransition::fullScreen()),
      viewModel(std::make_shared<HeartScoreHelpViewModel>()) {}

void HeartScoreHelpCoordinator::interactions() {
    // The coordinator owns the view model it listens to, so a strong reference in the handler
    // would form a cycle and keep both alive.
    const auto weak = weakSelf<HeartScoreHelpCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> HeartScoreHelpCoordinator::createViewController() {
    return placeholderScreen(viewModel, shared_from_this());
}
