/*
 * Runs the device-interest flow from its first screen. createViewController() wires the choice
 * screen and wraps it in a navigation stack, and interactions() turns the view model's three
 * subjects into a dismissal or a push. Pushed coordinators report back through their close
 * requests, which end in the same dismiss() as the close button.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorThanks/FakedoorThanksCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include <string>

namespace {

void trackSelected(std::string device) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::deviceSelected(std::move(device))));
}

} // namespace

FakedoorStartCoordinator::FakedoorStartCoordinator(std::shared_ptr<Dependencies> dependencies,
                                                   const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(std::move(dependencies), parent),
      viewController(make<FakedoorStartViewController>()),
      viewModel(Foundation::makeShared<FakedoorStartViewModel>()) {
    // Sent on construction, before anything is on screen, so make the coordinator only when the
    // flow is about to be shown.
    AnalyticsService::shared()->track(AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::shown()));
}

std::shared_ptr<UIViewController> FakedoorStartCoordinator::createViewController() {
    // The model must be set before bind(), which subscribes to it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    const auto navigation = make<UINavigationController>(viewController);
    // The delegate is set on the navigation controller because that is what gets presented. It
    // makes a swipe-down reach presentationControllerDidDismiss(). shared_from_this() needs a
    // shared owner, so this can't move into the constructor.
    navigation->presentationController()->setDelegate(
        std::static_pointer_cast<FakedoorStartCoordinator>(shared_from_this()));
    return navigation;
}

void FakedoorStartCoordinator::interactions() {
    // The coordinator owns the view model whose subjects hold these closures; a strong capture
    // would form a cycle and keep the flow alive.
    const auto weak = weakSelf<FakedoorStartCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true, {});
        })
        .disposed(disposeBag);
    viewModel->tapOnDeviceCellSubject.asObservable()
        .subscribe([weak](const DeviceCellType& type) {
            const auto self = weak.lock();
            if (!self) return;
            // Recorded before the branch, so every brand is tracked whether the flow goes on to
            // thanks or closes.
            trackSelected(std::string(rawValue(type)));
            if (type != DeviceCellType::apple) {
                self->pushThanks();
                return;
            }
            // This path never reaches the thanks screen, so the flag is stored here, before the
            // dismissal starts.
            Foundation::UserDefaults::standard()->set(true, FakedoorThanksCoordinator::hiddenKey);
            // The dashboard presents its connection prompt on this signal: only once the flow
            // has gone, since a presentation asked for during a dismissal is refused.
            const std::weak_ptr<Dependencies> container = self->dependencies;
            // The completion holds the container, not the coordinator, because closing releases
            // the flow's coordinators and self may be gone by then. If the container has gone as
            // well, no signal is sent.
            self->dismiss(true, [container] {
                if (const auto c = container.lock())
                    c->_router().observers.fakedoor.disappearedSubject.onNext({});
            });
        })
        .disposed(disposeBag);
    viewModel->tapOnAnotherOptionCellSubject.asObservable()
        .subscribe([weak](const AnotherOptionCellType& type) {
            const auto self = weak.lock();
            if (!self) return;
            // Nothing is tracked at this point, as the device has no name yet. The subscription to
            // close requests comes before the push, so none can be missed.
            if (type == AnotherOptionCellType::otherDevice) {
                const auto enter = make<FakedoorEnterDeviceCoordinator>(self->dependencies, self);
                self->closeOnRequest(enter->flowCloseRequests());
                enter->push(true);
                return;
            }
            // "none" is no brand's raw value, so this answer stays distinct from the six brands in
            // analytics.
            trackSelected("none");
            self->pushThanks();
        })
        .disposed(disposeBag);
}

void FakedoorStartCoordinator::pushThanks() {
    const auto thanks = make<FakedoorThanksCoordinator>(dependencies, shared_from_this());
    closeOnRequest(thanks->flowCloseRequests());
    thanks->push(true);
}

// Subscriptions go into this coordinator's bag and last as long as it does. The weak capture lets
// a late request fall away once the flow is released.
void FakedoorStartCoordinator::closeOnRequest(const Rx::Observable<Event>& requests) {
    requests
        .subscribe([weak = weakSelf<FakedoorStartCoordinator>()](const Event&) {
            if (const auto self = weak.lock()) self->dismiss(true, {});
        })
        .disposed(disposeBag);
}

// UIKit calls this for a dismissal by the user, not for one made in code, so the coordinator has
// to be detached from its parent here; dismiss() is not involved.
void FakedoorStartCoordinator::presentationControllerDidDismiss(UIPresentationController&) {
    leaveParent();
}
