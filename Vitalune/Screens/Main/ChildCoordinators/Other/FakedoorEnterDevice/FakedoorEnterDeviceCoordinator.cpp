/*
 * Turns the device-name screen's requests into navigation and analytics. The view model's subjects
 * carry the close request and the sent name here; a send leads on to the thanks coordinator, whose
 * close requests are relayed to this coordinator's own subject. The subscriptions hold the
 * coordinator weakly, so they do not keep it alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

FakedoorEnterDeviceCoordinator::FakedoorEnterDeviceCoordinator(
    std::shared_ptr<Dependencies> dependencies, const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(std::move(dependencies), parent),
      viewController(make<FakedoorEnterDeviceViewController>()),
      viewModel(Foundation::makeShared<FakedoorEnterDeviceViewModel>()) {}

std::shared_ptr<UIViewController> FakedoorEnterDeviceCoordinator::createViewController() {
    // The view model has to be in place before bind(), which connects the screen to it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void FakedoorEnterDeviceCoordinator::interactions() {
    const auto weak = weakSelf<FakedoorEnterDeviceCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true, {});
        })
        .disposed(disposeBag);
    viewModel->sendButtonTappedSubject.asObservable()
        .subscribe([weak](const std::string& name) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::deviceSelected(name)));
            // The thanks coordinator becomes a child of this one. The relay is set up before the
            // push, so a close request cannot come before there is a listener.
            const auto thanks = make<FakedoorThanksCoordinator>(self->dependencies, self);
            thanks->flowCloseRequests()
                .bind(self->flowCloseRequests_.asObserver())
                .disposed(self->disposeBag);
            thanks->push(true);
        })
        .disposed(disposeBag);
    // A swipe back pops the screen without this coordinator: once it is off the stack, leave.
    viewController->viewDidDisappearInvoked()
        .subscribe([weak](const bool&) {
            const auto self = weak.lock();
            // The screen also disappears when the thanks screen covers it, but then it still has
            // its navigation controller and this coordinator must stay; without one it has been
            // popped.
            if (self && !self->viewController->navigationController()) self->leaveParent();
        })
        .disposed(disposeBag);
}
