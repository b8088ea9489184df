#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportCoordinator.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewModel.hpp"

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
    const auto screen = make<PlaceholderViewController>();
    screen->setViewModel(viewModel);
    screen->bind();
    screen->setCoordinator(shared_from_this());
    return screen;
}
