/*
 * Runs the profile screen from creation to the hand-over to the router. The model's closeSubject
 * asks for the dismissal, and routeOn() waits for dismissSubject before it picks the router
 * subject by `spot`. The view controller and the model are made in the constructor but joined only
 * in createViewController().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileViewController.hpp"

HRVProfileCoordinator::HRVProfileCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, std::optional<HealthVariability> measurement,
    HRVResultSpot resultSpot, ModalTransition transition)
    : ModalCoordinator(parentViewController, dependencies, std::move(transition)),
      viewController(make<HRVProfileViewController>()),
      viewModel(Foundation::makeShared<HRVProfileViewModel>(
          dependencies ? dependencies->userService : nullptr,
          dependencies ? dependencies->notificationService : nullptr,
          dependencies ? dependencies->healthKitService : nullptr)),
      item(std::move(measurement)), spot(resultSpot) {}

// Both handlers hold the coordinator weakly, as their subscriptions sit in its own disposeBag.
void HRVProfileCoordinator::interactions() {
    const auto weak = weakSelf<HRVProfileCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            // No animation is needed: the view controller has already slid the view out of sight
            // before it calls save().
            if (const auto self = weak.lock()) self->dismiss(false);
        })
        .disposed(disposeBag);
    dismissSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->routeOn();
        })
        .disposed(disposeBag);
}

// The order counts: bind() reads the user service through the view model, so setViewModel() must
// come first.
std::shared_ptr<UIViewController> HRVProfileCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

// Without dependencies there is no router to tell, and the call does nothing.
void HRVProfileCoordinator::routeOn() {
    if (!dependencies) return;
    auto& observers = dependencies->_router().observers;
    switch (spot) {
    case HRVResultSpot::afterOnboarding:
    case HRVResultSpot::afterMeasure:
        // Two spots share this subject, so the spot travels with the measurement and a listener
        // can tell them apart.
        if (item) observers.result.profileScreenDisappearedSubject.onNext({*item, spot});
        return;
    case HRVResultSpot::heartRiskTest:
        observers.heartRisk.profileScreenDisappearedSubject.onNext({});
        return;
    case HRVResultSpot::statistics:
    case HRVResultSpot::readiness:
    case HRVResultSpot::dashboard:
        return;
    }
}
