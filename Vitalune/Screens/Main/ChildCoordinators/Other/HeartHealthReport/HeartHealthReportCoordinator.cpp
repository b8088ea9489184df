#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportCoordinator.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

HeartHealthReportCoordinator::HeartHealthReportCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies,
    std::shared_ptr<HeartHealthReportViewModel> model)
    : ModalCoordinator(parentViewController, std::move(dependencies), ModalTransition::fullScreen()),
      viewModel(std::move(model)) {}

void HeartHealthReportCoordinator::interactions() {
    const auto weak = weakSelf<HeartHealthReportCoordinator>();
    viewModel->continueSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> HeartHealthReportCoordinator::createViewController() {
    return placeholderScreen(viewModel, shared_from_this());
}
