/*
 * Runs the heart-health report as a full-screen flow and answers two requests from its view model:
 * to close, and to take a measurement. The second leads to the camera permission screen or to the
 * measurement flow, depending on what the engine reports.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportCoordinator.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartHealthReport/HeartHealthReportViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"

// The controller and the model are made by the caller; createViewController joins them later.
HeartHealthReportCoordinator::HeartHealthReportCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies,
    std::shared_ptr<HeartHealthReportViewController> controller,
    std::shared_ptr<HeartHealthReportViewModel> model)
    : ModalCoordinator(parentViewController, std::move(dependencies), ModalTransition::fullScreen()),
      viewController(std::move(controller)), viewModel(std::move(model)) {}

void HeartHealthReportCoordinator::interactions() {
    // The coordinator holds both the model and the disposeBag, so the closures take a weak
    // reference to avoid a cycle.
    const auto weak = weakSelf<HeartHealthReportCoordinator>();
    viewModel->closeButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    viewModel->takeMeasurementSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openMeasurement();
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> HeartHealthReportCoordinator::createViewController() {
    // The model goes in before bind, so that bind can read it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void HeartHealthReportCoordinator::openMeasurement() {
    // Tracked before the permission check, so the event counts even when the permission screen
    // opens instead.
    AnalyticsService::shared()->track(AnalyticsEvent::measure(
        AnalyticsMeasureEvent::shown(AnalyticsMeasureEvent::MeasureSpot::inSession)));
    const auto& service = viewModel->healthMonitorService;
    const auto engine = service ? service->hmHealthMonitor() : nullptr;
    const auto self = std::static_pointer_cast<HeartHealthReportCoordinator>(shared_from_this());
    // Only an explicit denial diverts the user. Without a service or engine the check is skipped
    // and the measurement flow opens.
    if (engine && engine->cameraPermission() == HMHealthMonitor::TrackerResponse::permissionDenied) {
        dependencies->_router()
            .navigator.openCameraPermission(self, viewController)
            .subscribe([](const Event&) {})
            .disposed(disposeBag);
        // The outcome of the permission screen is ignored, so nothing here goes on to measure once
        // it closes.
        return;
    }
    const auto measure = make<MeasureCoordinator>(dependencies, false, false, self);
    measure->show(ModalTransition::fullScreen());
    // The flow's events are not used; the subscription is kept in the bag and ends with this
    // coordinator.
    measure->start().subscribe([](const Event&) {}).disposed(disposeBag);
}
