/*
 * Assembles the stress test's screen and model and turns the model's subjects into navigation. The
 * constructor makes both, createViewController joins them and wraps the screen in a navigation
 * controller, and interactions subscribes to the model's requests to close, retake or deal with a
 * denied camera. The handlers hold the coordinator weakly because its own disposeBag keeps their
 * subscriptions.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewModel.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

// Without a remote config service the model gets default-constructed media settings, so the flow
// can still be built.
std::shared_ptr<StressTestViewModel> makeModel(const std::shared_ptr<Dependencies>& dependencies) {
    const auto settings = dependencies->remoteConfigService
                              ? dependencies->remoteConfigService->settings()->mediaSource()
                              : MediaSourceSettings{};
    return StressTestViewModel::make(settings, dependencies->sessionService,
                                     dependencies->userService,
                                     dependencies->healthMonitorService,
                                     dependencies->rateUsService);
}

} // namespace

StressTestCoordinator::StressTestCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<StressTestViewController>()), viewModel(makeModel(dependencies)) {}

// Hands the model over before binding the screen. It calls shared_from_this, so the coordinator
// must already be owned by a shared_ptr, which rules out calling this from the constructor.
std::shared_ptr<UIViewController> StressTestCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    const auto navigation = make<UINavigationController>(viewController);
    navigation->setNavigationBarHidden(true, false);
    return navigation;
}

Rx::Observable<BaseCoordinator::Event> StressTestCoordinator::start() {
    return ModalCoordinator::start();
}

void StressTestCoordinator::interactions() {
    const auto weak = weakSelf<StressTestCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const StressTestViewModel::Empty&) {
            const auto self = weak.lock();
            // closing_ is never reset, so a second close event, for example from a repeated tap
            // during the dismissal, neither tells the observers again nor dismisses twice.
            if (!self || self->closing_) return;
            self->closing_ = true;
            // The observers are told before the dismissal begins, whereas the analytics event
            // below waits for dismissSubject.
            self->dependencies->_router().observers.stressTest.disappearedSubject.onNext({});
            self->dismiss();
        })
        .disposed(disposeBag);
    // Limited to one event so that the closing is tracked at most once per coordinator.
    dismissSubject.asObservable()
        .take(1)
        .subscribe([](const Event&) {
            AnalyticsService::shared()->track(
                AnalyticsEvent::insights(AnalyticsInsightsEvent::stressTestClosed()));
        })
        .disposed(disposeBag);
    viewModel->retakeSubject.asObservable()
        .subscribe([weak](const StressTestViewModel::Empty&) {
            const auto self = weak.lock();
            if (!self) return;
            // The flow's container is the root of this stack, so popping to the root uncovers it
            // again with the same model. The popped controllers that the call returns are not
            // needed.
            if (const auto navigation = self->viewController->navigationController())
                (void)navigation->popToRootViewController(true);
        })
        .disposed(disposeBag);
    // This one only passes the denial on to the router's measure observers; it does not dismiss
    // the screen itself.
    viewModel->closeWithCameraPermissionDeniedSubject.asObservable()
        .subscribe([weak](const StressTestViewModel::Empty&) {
            if (const auto self = weak.lock())
                self->dependencies->_router().observers.measure.cameraPermissionDeniedSubject
                    .onNext({});
        })
        .disposed(disposeBag);
    // The asynchronous main scheduler delivers this in a later turn of the main queue, so the
    // permission screen is opened after the model's emission has returned and not from inside it.
    viewModel->cameraPermissionDeniedSubject.asObservable()
        .observeOn(Rx::MainScheduler::asyncInstance())
        .subscribe([weak](const StressTestViewModel::Empty&) {
            const auto self = weak.lock();
            if (!self) return;
            // The permission screen's events are ignored, but the subscription is kept in this
            // coordinator's bag and so ends with it at the latest.
            self->dependencies->_router()
                .navigator.openCameraPermission(self, self->viewController)
                .subscribe([](const Event&) {})
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
}
