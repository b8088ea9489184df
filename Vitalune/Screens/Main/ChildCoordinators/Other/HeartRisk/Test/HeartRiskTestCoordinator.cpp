/*
 * Ties the view model's two signals to navigation: a close signal dismisses the screen and informs
 * the router, a help signal opens a child flow through the router's navigator. The view model and
 * view controller are made in the constructor and joined later in createViewController, where they
 * are wrapped in a navigation controller. The subscriptions hold the coordinator weakly and last
 * as long as its disposeBag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestViewController.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

std::shared_ptr<HeartRiskTestViewModel>
makeHeartRiskViewModel(const std::shared_ptr<Dependencies>& dependencies,
              std::optional<HeartRiskTestResult> item) {
    // The conditional yields a temporary pointer, which the const reference keeps alive to the end
    // of the function. Null dependencies therefore give null services and the built-in media
    // settings instead of a crash.
    const auto& config = dependencies ? dependencies->remoteConfigService : nullptr;
    return Foundation::makeShared<HeartRiskTestViewModel>(
        std::move(item), dependencies ? dependencies->userService : nullptr,
        dependencies ? dependencies->sessionService : nullptr,
        config ? config->settings()->mediaSource() : MediaSourceSettings::builtInDefaults(),
        dependencies ? dependencies->healthMonitorService : nullptr);
}

} // namespace

// The copy into previousResult must come before the move into the view model. Members are
// initialised in declaration order, and the header declares previousResult first.
HeartRiskTestCoordinator::HeartRiskTestCoordinator(const std::shared_ptr<UIViewController>& parent,
                                                   std::shared_ptr<Dependencies> dependencies,
                                                   std::optional<HeartRiskTestResult> previous)
    : ModalCoordinator(parent, dependencies, ModalTransition::fullScreen()),
      previousResult(previous), viewController(make<HeartRiskTestViewController>()),
      viewModel(makeHeartRiskViewModel(dependencies, std::move(previous))) {}

void HeartRiskTestCoordinator::interactions() {
    // A strong capture would close a cycle, since the coordinator owns the view model and the view
    // model owns the subjects that hold these closures.
    const auto weak = weakSelf<HeartRiskTestCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeTest();
        })
        .disposed(disposeBag);
    // The help events are dropped, yet the subscription is needed: without it flatMap would not
    // run and openHelp would not be called.
    viewModel->helpButtonTappedSubject.asObservable()
        .flatMap([weak](const std::monostate&) {
            const auto self = weak.lock();
            return self ? self->openHelp() : Rx::Observable<Event>::empty();
        })
        .subscribe([](const Event&) {})
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> HeartRiskTestCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    // shared_from_this needs a shared owner, so this step can't move into the constructor.
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

// Needs non-null dependencies, as openHelp does, although the factory above accepts null.
void HeartRiskTestCoordinator::closeTest() {
    dismiss();
    dependencies->_router().observers.highRiskTest.disappearedSubject.onNext({});
}

Rx::Observable<BaseCoordinator::Event> HeartRiskTestCoordinator::openHelp() {
    return dependencies->_router().navigator.openHeartRiskTestHelp(shared_from_this(),
                                                                   viewController);
}
