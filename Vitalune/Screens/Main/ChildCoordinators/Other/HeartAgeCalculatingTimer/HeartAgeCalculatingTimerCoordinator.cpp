/*
 * Builds the countdown's view model from the session, reports the pop-up to analytics and closes
 * the flow. The end date is read once in the constructor and serves both the screen and the
 * report. Close requests arrive through closeSubject and end in close(), which decides from the
 * stored completion flag whether the heart-age observers are told. That report waits for the
 * screen to disappear, so its subscription is made before the dismissal starts.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

namespace {

// Tolerates missing dependencies, session or configuration: the end date then stays empty, which
// the countdown treats as already over.
std::shared_ptr<HeartAgeCalculatingTimerViewModel>
makeTimerViewModel(const std::shared_ptr<Dependencies>& dependencies) {
    auto session = dependencies ? dependencies->sessionService : nullptr;
    std::optional<Foundation::Date> end;
    if (session && session->heartAgeConfig) end = session->heartAgeConfig->heartAgeCalculatingEndDate();
    return Foundation::makeShared<HeartAgeCalculatingTimerViewModel>(end, std::move(session));
}

// Falls back to 3 measurements and 0 minutes when the configuration lacks them. The time left is
// sent in fractional minutes: 90 seconds give 1.5, and a past or absent end gives 0.
void trackShown(const std::shared_ptr<SessionService>& session,
                std::optional<Foundation::Date> end) {
    const auto config = session ? session->heartAgeConfig : nullptr;
    const auto count = config ? config->heartAgeMeasurementCount() : std::nullopt;
    const auto minutes = config ? config->heartAgeCalculationTime() : std::nullopt;
    const double secondsLeft = end ? end->timeIntervalSince(Foundation::Date::now()) : 0;
    AnalyticsService::shared()->track(
        AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::heart_score_popup_shown(
            count.value_or(3), minutes.value_or(0), std::nullopt,
            secondsLeft > 0 ? secondsLeft / 60 : 0)));
}

} // namespace

// The base class receives a copy of dependencies rather than a moved pointer, because
// makeTimerViewModel() still reads the parameter afterwards.
HeartAgeCalculatingTimerCoordinator::HeartAgeCalculatingTimerCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::slide()),
      viewController(make<HeartAgeCalculatingTimerViewController>()),
      viewModel(makeTimerViewModel(dependencies)) {
    trackShown(viewModel->sessionService, viewModel->heartAgeCalculatingEndDate);
}

// The view model goes in before bind(), which reads the end date from it and may finish the
// countdown during that very call.
std::shared_ptr<UIViewController> HeartAgeCalculatingTimerCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void HeartAgeCalculatingTimerCoordinator::interactions() {
    const auto weak = weakSelf<HeartAgeCalculatingTimerCoordinator>();
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
}

void HeartAgeCalculatingTimerCoordinator::close() {
    // The disappearance caused by dismiss() sends another close request; without this guard it
    // would run the completion check and the dismissal again.
    if (isClosing_) return;
    isClosing_ = true;
    const auto& session = viewModel->sessionService;
    // Reads back the flag that the view controller writes at the end of the countdown. Without a
    // session, user defaults or a stored value it counts as not completed, and the screen closes
    // without a report.
    const bool completed =
        session && session->userDefaults &&
        session->userDefaults->optionalBool(HeartAgeCalculatingTimerViewController::completedKey)
            .value_or(false);
    // Reported on the turn after the screen has disappeared, when the dismissal has finished, so
    // whoever hears it (the dashboard's tutorial) can present over the controller the countdown
    // covered.
    if (completed && dependencies) {
        // Held weakly so that a report still waiting in the queue does not prolong the life of the
        // dependencies; if they are gone by then, nothing is sent.
        const auto container = std::weak_ptr<Dependencies>(dependencies);
        viewController->viewDidDisappearInvoked()
            .take(1)
            .subscribe([container](bool) {
                Foundation::DispatchQueue::main().async([container] {
                    if (const auto strong = container.lock())
                        strong->_router().observers.heartAgeAds.completedSubject.onNext({});
                });
            })
            .disposed(disposeBag);
    }
    // Comes last so that the disappearance cannot happen before the subscription above is
    // listening for it.
    dismiss();
}
