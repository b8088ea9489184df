/*
 * Opens the readiness screen as a modal with its own navigation controller and connects it to the
 * rest of the app. The constructor makes the view controller and view model and records the
 * opening, createViewController binds the two, and interactions subscribes to their events. From
 * there the coordinator closes the screen, opens a measurement's result on top of it and, when the
 * screen follows a measurement, tells the router's result observers that it has appeared and
 * closed. Callers should ask canOpen first, because construction itself accepts missing services.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessCoordinator.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Filtering.hpp"
#include "Rx/Operators/Time.hpp"
#include "Rx/Operators/Transforming.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"

namespace {

// Works without dependencies: the media settings then fall back to the built-in defaults, the
// monitor service is null and the website host is empty.
std::shared_ptr<ReadinessViewModel> makeReadinessViewModel(const std::shared_ptr<Dependencies>& dependencies,
                                                  std::optional<HRVResultSpot> spot) {
    auto settings = dependencies && dependencies->remoteConfigService
                        ? dependencies->remoteConfigService->settings()->mediaSource()
                        : MediaSourceSettings::builtInDefaults();
    return Foundation::makeShared<ReadinessViewModel>(
        dependencies ? dependencies->healthMonitorService : nullptr, std::move(settings), spot,
        dependencies ? dependencies->appSettings().websiteHost : std::string());
}

} // namespace

ReadinessCoordinator::ReadinessCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                           const std::shared_ptr<Dependencies>& dependencies,
                                           std::optional<HRVResultSpot> spot)
    : ModalCoordinator(parentViewController, dependencies,
                       ModalTransition::animation(ModalTransitionStyle::zoomFade)),
      viewController(make<ReadinessViewController>()), viewModel(makeReadinessViewModel(dependencies, spot)) {
    // An empty spot is not equal to afterMeasure, so opening without a spot counts as manual.
    const auto shown = spot == HRVResultSpot::afterMeasure ? ReadinessShowType::automatic
                                                           : ReadinessShowType::manual;
    AnalyticsService::shared()->track(
        AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessViewed(shown)));
    // These effects, like the event above, happen on construction and not on presentation, so a
    // coordinator should be made only when its screen is about to be shown.
    Foundation::UserDefaults::standard()->set(true, featurePushScheduledKey);
    LocalNotificationService::shared()->removeNotifications(
        LocalNotificationService::NotificationType::Case::readiness);
}

// The health monitor service is the one hard requirement. A refusal is written to the console, so
// a screen that doesn't open leaves a trace.
bool ReadinessCoordinator::canOpen(const std::shared_ptr<Dependencies>& dependencies) {
    if (dependencies && dependencies->healthMonitorService) return true;
    Foundation::Console::shared().print(
        "ReadinessCoordinator: no engine service, the readiness screen is not opened");
    return false;
}

std::shared_ptr<UIViewController> ReadinessCoordinator::createViewController() {
    // The view model has to be set before bind, which connects the controller to it.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

void ReadinessCoordinator::interactions() {
    // All subscriptions below end up in the coordinator's own disposeBag, so they capture it
    // weakly; a strong capture would keep it alive through its own bag.
    const auto weak = weakSelf<ReadinessCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    if (dependencies) {
        dependencies->_router().observers.result.showAICoachScreenSubject.asObservable()
            .subscribe([weak](const Event&) {
                if (const auto self = weak.lock()) self->closeForAICoach();
            })
            .disposed(disposeBag);
    }
    // The view also disappears when another screen covers it, for example an opened result.
    // Skipping until closeSubject fires leaves only the disappearance that follows a request to
    // close.
    viewController->viewDidDisappearInvoked()
        .skipUntil(viewModel->closeSubject.asObservable())
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->handleClosed();
        })
        .disposed(disposeBag);
    // The view appears again each time a covering screen goes away; take(1) reports the first time
    // only.
    viewController->viewDidAppearInvoked()
        .take(1)
        .subscribe([weak](const bool&) {
            if (const auto self = weak.lock()) self->handleFirstAppearance();
        })
        .disposed(disposeBag);
    // An empty inner stream ends just that one request, and the outer subscription goes on to
    // serve later taps. The final subscribe has no handler, because it is there to keep the opened
    // result's stream running.
    viewModel->seeDetailsSubject.asObservable()
        .flatMap([weak](const std::optional<HealthVariability>& item) {
            const auto self = weak.lock();
            return self ? self->openResult(item) : Rx::Observable<Event>::empty();
        })
        .subscribe()
        .disposed(disposeBag);
}

// The screen stays up for aiCoachCloseDelay before it is dismissed. Touches are turned off
// meanwhile, on the navigation controller's view as well, so that its bar can't start another
// action during the wait. They are not turned on again here, as the screen is on its way out.
void ReadinessCoordinator::closeForAICoach() {
    viewController->view()->setUserInteractionEnabled(false);
    if (const auto navigation = viewController->navigationController())
        navigation->view()->setUserInteractionEnabled(false);
    const auto weak = weakSelf<ReadinessCoordinator>();
    Rx::Observable<Event>::just({})
        .delay(aiCoachCloseDelay, Rx::MainScheduler::asyncInstance())
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}

// Reports only a screen that followed a measurement and has one selected; a screen opened from
// elsewhere closes silently. Observers first hear that the screen is gone and then receive the
// measurement, so keep this order.
void ReadinessCoordinator::handleClosed() {
    const auto measurement = viewModel->selectedMeasurement();
    if (!measurement || viewModel->spot != HRVResultSpot::afterMeasure || !dependencies) return;
    auto& result = dependencies->_router().observers.result;
    result.disappearedSubject.onNext({});
    result.disappearedAfterSavedSubject.onNext(*measurement);
}

// The counterpart of handleClosed, under the same spot condition but without needing a
// measurement.
void ReadinessCoordinator::handleFirstAppearance() {
    if (viewModel->spot != HRVResultSpot::afterMeasure || !dependencies) return;
    dependencies->_router().observers.result.appearedSubject.onNext({});
}

Rx::Observable<BaseCoordinator::Event>
ReadinessCoordinator::openResult(const std::optional<HealthVariability>& item) {
    // Checked before the event is tracked, so a tap that can't open anything is not counted. The
    // empty stream completes without an event.
    if (!item || !dependencies) return Rx::Observable<Event>::empty();
    AnalyticsService::shared()->track(
        AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessSeeResultTapped()));
    // The result is opened with the spot readiness, not this screen's own spot, with this
    // coordinator as the parent and its view controller as the place to present from.
    return dependencies->_router().navigator.openResult(*item, HRVResultSpot::readiness,
                                                        shared_from_this(), viewController);
}
