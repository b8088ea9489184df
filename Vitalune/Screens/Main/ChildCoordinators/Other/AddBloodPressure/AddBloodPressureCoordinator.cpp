/*
 * Presents the blood-pressure entry and connects its view model to the rest of the app. A caller
 * asks canOpen first, then constructs the coordinator, which hands the services to the view model.
 * From then on close requests dismiss the screen, and saves are passed on to the router's
 * observers.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"

#include "Foundation/Console.hpp"

#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewModel.hpp"
#include <cassert>

// The pointer is copied to the base, not moved, because the initialisers after it still read it.
// They test it for null themselves, as they run before the assertion in the body.
AddBloodPressureCoordinator::AddBloodPressureCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies, Foundation::Date date, AddBloodPressureSpot spot)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<AddBloodPressureViewController>()),
      viewModel(Foundation::makeShared<AddBloodPressureViewModel>(
          date, dependencies ? dependencies->healthMonitorService : nullptr,
          dependencies ? dependencies->userService : nullptr, spot)) {
    // An NDEBUG build drops this check, so it does not replace the caller's own call to canOpen.
    assert(canOpen(dependencies) && "the blood-pressure entry needs the engine service");
}

// Only the health monitor service is required; a missing user service does not stop the entry from
// opening.
bool AddBloodPressureCoordinator::canOpen(const std::shared_ptr<Dependencies>& dependencies) {
    if (dependencies && dependencies->healthMonitorService) return true;
    Foundation::Console::shared().print(
        "AddBloodPressureCoordinator: no engine service, the entry is not opened");
    return false;
}

void AddBloodPressureCoordinator::interactions() {
    // Held weakly, since the view model this coordinator owns keeps both closures.
    const auto weak = weakSelf<AddBloodPressureCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
    // A save only notifies the observers here; the dismissal waits for closeSubject.
    viewModel->savedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (self && self->dependencies)
                self->dependencies->_router().observers.addBloodPressure.savedSubject.onNext({});
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> AddBloodPressureCoordinator::createViewController() {
    // The view model is set before bind so that bind can rely on it. The controller is returned as
    // it is, without a navigation controller around it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
