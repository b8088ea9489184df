#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Faq/FaqCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/SettingsViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

std::shared_ptr<SettingsViewModel> makeModel(const Dependencies& dependencies) {
    return Foundation::makeShared<SettingsViewModel>(
        dependencies.userService, dependencies.notificationService, dependencies.healthKitService,
        dependencies.remoteConfigService
            ? dependencies.remoteConfigService->settings()->mediaSource()
            : MediaSourceSettings{},
        dependencies.networkService);
}

} // namespace

SettingsCoordinator::SettingsCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                         std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<SettingsViewController>()), viewModel(makeModel(*dependencies)) {}

SettingsCoordinator::~SettingsCoordinator() {
    AnalyticsService::shared()->track(AnalyticsEvent::settings(AnalyticsSettingsEvent::dismissed()));
}

std::shared_ptr<UIViewController> SettingsCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void SettingsCoordinator::interactions() {
    const auto weak = weakSelf<SettingsCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
    viewModel->signInButtonTappedSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::auth(AnalyticsAuthEvent::profileSettingsOpen()));
            make<AuthMethodCoordinator>(self->dependencies, self->shared_from_this(),
                                        AuthMethodCoordinator::Spot::settings)
                ->show(ModalTransition::fullScreen());
        })
        .disposed(disposeBag);
    viewModel->healthKitTappedSubject.asObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto navigation = self->viewController->navigationController();
            if (!navigation) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::shown(AnalyticsHealthKitEvent::HealthSpot::inSession)));
            self->coordinate(make<HealthKitTwoScreenCoordinator>(
                                 navigation, self->dependencies,
                                 HealthKitTwoScreenContent::withConnectedStatus,
                                 HealthKitType::connectAppleHealth, true))
                .subscribe()
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    viewModel->faqTappedSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            const auto navigation = self->viewController->navigationController();
            if (!navigation) return;
            self->coordinate(make<FaqCoordinator>(navigation, self->dependencies))
                .subscribe()
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    dependencies->_router().observers.authentification.closeAuthFlowSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            self->viewController->rootView()->configure(self->viewModel->storedUser());
        })
        .disposed(disposeBag);
}
