#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksViewController.hpp"

FakedoorThanksCoordinator::FakedoorThanksCoordinator(std::shared_ptr<Dependencies> dependencies,
                                                     const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(std::move(dependencies), parent),
      viewController(make<FakedoorThanksViewController>()),
      viewModel(Foundation::makeShared<FakedoorThanksViewModel>()) {
    Foundation::UserDefaults::standard()->set(true, hiddenKey);
}

std::shared_ptr<UIViewController> FakedoorThanksCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void FakedoorThanksCoordinator::interactions() {
    const auto weak = weakSelf<FakedoorThanksCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            for (auto up = self->parentCoordinator(); up; up = up->parentCoordinator())
                if (const auto start = std::dynamic_pointer_cast<FakedoorStartCoordinator>(up))
                    return start->dismiss(true, {});
        })
        .disposed(disposeBag);
}
