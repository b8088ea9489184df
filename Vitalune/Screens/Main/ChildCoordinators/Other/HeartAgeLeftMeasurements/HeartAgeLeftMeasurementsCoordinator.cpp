/*
 * Creates the measurements-left screen, reports it to analytics and dismisses it when the view
 * model asks. The view model takes its session and engine services from the dependencies and also
 * supplies the counts for the report. canOpen() is the check to make before constructing the flow,
 * because the constructor only asserts that the engine service is there.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include <cassert>

namespace {

// Passes null services on instead of failing, since it runs in the initializer list, before the
// constructor's assert can report what is missing.
std::shared_ptr<HeartAgeLeftMeasurementsViewModel>
makeLeftMeasurementsModel(const std::shared_ptr<Dependencies>& dependencies) {
    return Foundation::makeShared<HeartAgeLeftMeasurementsViewModel>(
        dependencies ? dependencies->sessionService : nullptr,
        dependencies ? dependencies->healthMonitorService : nullptr);
}

// Sends the number of measurements left and leaves the time left empty, the reverse of the
// countdown's report. With 3 required and 1 taken it sends 2; absent minutes become 0.
void trackLeftMeasurementsShown(const std::shared_ptr<Dependencies>& dependencies,
                                const HeartAgeLeftMeasurementsViewModel& model) {
    const auto session = dependencies ? dependencies->sessionService : nullptr;
    const auto config = session ? session->heartAgeConfig : nullptr;
    const auto minutes = config ? config->heartAgeCalculationTime() : std::nullopt;
    // Made signed before the subtraction, because size() is unsigned and could turn the difference
    // into a huge positive number.
    const auto taken = static_cast<std::int64_t>(model.healthVariabilities.size());
    AnalyticsService::shared()->track(AnalyticsEvent::heartAge(
        AnalyticsHeartAgeEvent::heart_score_popup_shown(model.measurementCount, minutes.value_or(0),
                                                        model.measurementCount - taken,
                                                        std::nullopt)));
}

} // namespace

HeartAgeLeftMeasurementsCoordinator::HeartAgeLeftMeasurementsCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::slide()),
      viewController(make<HeartAgeLeftMeasurementsViewController>()),
      viewModel(makeLeftMeasurementsModel(dependencies)) {
    // Disappears in builds that define NDEBUG, so callers cannot rely on it in place of canOpen().
    assert(dependencies && dependencies->healthMonitorService &&
           "the measurements-left screen needs the engine service");
    trackLeftMeasurementsShown(dependencies, *viewModel);
}

// Logs the refusal, so a screen that does not open leaves a trace in the console.
bool HeartAgeLeftMeasurementsCoordinator::canOpen(
    const std::shared_ptr<Dependencies>& dependencies) {
    if (dependencies && dependencies->healthMonitorService) return true;
    Foundation::Console::shared().print(
        "HeartAgeLeftMeasurementsCoordinator: no engine service, the screen is not opened");
    return false;
}

// bind() comes after setViewModel() so that the screen has its model when it is wired up.
std::shared_ptr<UIViewController> HeartAgeLeftMeasurementsCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void HeartAgeLeftMeasurementsCoordinator::interactions() {
    const auto weak = weakSelf<HeartAgeLeftMeasurementsCoordinator>();
    // The coordinator is captured weakly, as the subscription sits in its own bag. Closing needs
    // no further report, so the request goes straight to dismiss().
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
}
