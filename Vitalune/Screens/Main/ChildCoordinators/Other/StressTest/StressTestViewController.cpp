/*
 * Runs the flow by pushing one step at a time and waiting for that step's delegate call to choose
 * the next. The chosen age and the measurement record live here, so they outlast the single steps
 * and feed the later ones. Leaving and retaking are not done here: they are sent through the view
 * model's subjects for an observer to act on. Each step's delegate is set before it is pushed.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestMeasureViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Foundation/URL.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

constexpr const char* consentKey = "stressTestAcceptedConsent";
// Used as the age step's starting value when there is no stored user or the stored user has no
// age.
constexpr std::int64_t defaultAge = 40;

// True only for an explicit denial. Any other permission state, or no engine object, counts as not
// denied and lets the flow go on.
bool isCameraDenied(const StressTestViewModel& model) {
    const auto& engine = model.healthMonitorService->hmHealthMonitor();
    return engine && engine->cameraPermission() == HMHealthMonitor::TrackerResponse::permissionDenied;
}

void trackStartTapped() {
    AnalyticsService::shared()->track(
        AnalyticsEvent::insights(AnalyticsInsightsEvent::stressTestStartTapped()));
}

} // namespace

void StressTestViewController::bind() {
    const auto view = rootView();
    // The subscriptions live in this controller's dispose bag, so a strong capture would form a
    // cycle and keep the controller alive; each closure locks the weak pointer instead and does
    // nothing once it is gone.
    const auto weak = std::weak_ptr<StressTestViewController>(
        std::static_pointer_cast<StressTestViewController>(shared_from_this()));
    tap(view->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    tap(view->startButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            trackStartTapped();
            // Checked before the view is blocked, since this path returns without reaching
            // startTapped, which is what unblocks it.
            if (isCameraDenied(*self->viewModel())) {
                self->viewModel()->cameraPermissionDeniedSubject.onNext({});
                return;
            }
            // Blocks touches for the 0.15 s wait, so a second tap cannot start the flow twice.
            // startTapped must turn them on again on every path.
            self->rootView()->setUserInteractionEnabled(false);
            Async::main(0.15, [weak] {
                if (const auto self = weak.lock()) self->startTapped();
            });
        })
        .disposed(disposeBag);
    view->consentView->openURLSubject.asObservable()
        .subscribe([weak](const ConsentURLType& type) {
            if (const auto self = weak.lock()) self->openConsentLink(type);
        })
        .disposed(disposeBag);
    view->consentView->acceptButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->acceptConsent();
        })
        .disposed(disposeBag);
}

void StressTestViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    // Runs on first showing and on each return to the start, so a new run never merges its first
    // measurement into the record of an earlier one. The age is left alone.
    measureData.reset();
}

void StressTestViewController::startTapped() {
    // Comes first so that the consent notice, which is inside this view, can take touches.
    rootView()->setUserInteractionEnabled(true);
    const auto accepted =
        viewModel()->sessionService->stressTestConfig->userDefaults->optionalBool(consentKey);
    // A key that was never written reads as none and counts as not accepted. In that case the flow
    // waits on the notice, and acceptConsent carries on to the age step.
    if (accepted.value_or(false)) {
        showAge();
        return;
    }
    rootView()->consentView->show();
}

void StressTestViewController::acceptConsent() {
    viewModel()->sessionService->stressTestConfig->userDefaults->set(true, consentKey);
    showAge();
}

void StressTestViewController::openConsentLink(ConsentURLType type) {
    // Only the terms link is opened from here; other link types are ignored. A missing address is
    // passed on as none.
    if (type != ConsentURLType::terms) return;
    const auto& address = viewModel()->mediaSourceSettings._termsURL;
    (void)openInSafari(*this, address ? Foundation::URL::make(*address) : std::nullopt);
}

void StressTestViewController::push(const std::shared_ptr<UIViewController>& step) {
    if (const auto navigation = navigationController()) navigation->pushViewController(step, true);
}

void StressTestViewController::showAge() {
    // An age chosen earlier in this flow wins, so a retake starts from it; 0 means nothing was
    // chosen yet. Then the stored user's age is tried, then 40.
    std::int64_t initial = age;
    if (initial == 0) {
        const auto stored = viewModel()->userService ? viewModel()->userService->storedUserObject()
                                                     : std::nullopt;
        initial = stored ? VitaluneUser(*stored).age.value_or(defaultAge) : defaultAge;
    }
    const auto step = make<StressTestAgeViewController>(initial);
    step->delegate = std::static_pointer_cast<StressTestViewController>(shared_from_this());
    push(step);
}

void StressTestViewController::didSelectAge(std::int64_t chosenAge) {
    age = chosenAge;
    showExerciseInfo();
}

// The active exercise is missing until the video's still frame is loaded, or for good if the video
// is not found. A default exercise then stands in, so the steps can still be shown.
StressTestExercise StressTestViewController::activeExerciseOrPlain() const {
    return viewModel()->activeExercise.value_or(StressTestExercise{});
}

// The exercise is read once, when the step is made; a video that becomes ready later does not
// reach this step. Playback then starts from the beginning, or not at all if there is no video.
void StressTestViewController::showExerciseInfo() {
    const auto step = make<StressTestExerciseInfoViewController>(activeExerciseOrPlain());
    step->delegate = std::static_pointer_cast<StressTestViewController>(shared_from_this());
    push(step);
    viewModel()->playExerciseVideo();
}

void StressTestViewController::showExercise() {
    const auto step = make<StressTestExerciseViewController>(activeExerciseOrPlain());
    step->delegate = std::static_pointer_cast<StressTestViewController>(shared_from_this());
    push(step);
}

void StressTestViewController::setExercisePlaying(bool playing) {
    viewModel()->setExercisePlaying(playing);
}

// Serves both measurements; the exercise passed in tells the step which one it is. The length
// comes from the remote settings, or the measuring model's default when they have none.
void StressTestViewController::showMeasure(const StressTestExercise& exercise) {
    const auto& model = viewModel();
    const auto duration = model->mediaSourceSettings._stressTestSecDuration.value_or(
        StressTestMeasureViewModel::defaultDuration);
    const auto step = make<StressTestMeasureViewController>(exercise, age);
    step->delegate = std::static_pointer_cast<StressTestViewController>(shared_from_this());
    // The model must be set before bind, and both happen before the push.
    step->setViewModel(Foundation::makeShared<StressTestMeasureViewModel>(
        model->mediaSourceSettings, model->healthMonitorService, duration));
    step->bind();
    push(step);
}

void StressTestViewController::measureClosed(bool cameraPermissionDenied) {
    // The denial is sent before the close, so an observer learns the reason while the flow is
    // still open.
    if (cameraPermissionDenied) viewModel()->closeWithCameraPermissionDeniedSubject.onNext({});
    viewModel()->closeSubject.onNext({});
}

// The result is made from the merged record, not from `data`, because a cool-down record has 0 as
// its active rate. With 130 stored first and a cool-down of 100 arriving next, `measureData` holds
// 130 and 100, which gives a drop of 30.
void StressTestViewController::measureCompleted(const StressTestMeasureData& data,
                                                bool goToNextMeasure) {
    storeMeasurement(data);
    if (!goToNextMeasure) {
        showResult(measureData);
        return;
    }
    // This screen is the same type as the active one and differs only in the exercise given; its
    // measurement comes back through showMeasure and measureCompleted.
    const auto step = make<StressTestExerciseViewController>(viewModel()->coolDownExercise);
    step->delegate = std::static_pointer_cast<StressTestViewController>(shared_from_this());
    push(step);
}

void StressTestViewController::storeMeasurement(const StressTestMeasureData& data) {
    measureData = StressTestMeasureData::storing(measureData, data, age, Foundation::Date::now());
}

void StressTestViewController::showResult(const std::optional<StressTestMeasureData>& data) {
    // With no record there is nothing to grade, so the flow closes instead of showing an empty
    // result.
    if (!data) {
        viewModel()->closeSubject.onNext({});
        return;
    }
    AnalyticsService::shared()->track(AnalyticsEvent::insights(
        AnalyticsInsightsEvent::stressTestFinished(data->activeHeartRate, data->coolDownHeartRate)));
    // The summary is computed from the record's own age, which must lie within the range it
    // requires; a record built with age 0 would break that.
    const StressTestResultConfiguration configuration(data->makeHeartRateZoneSummary());
    const auto step = make<StressTestResultViewController>(configuration);
    step->delegate = std::static_pointer_cast<StressTestViewController>(shared_from_this());
    push(step);
}

// The review request is optional and its outcome is ignored; the flow closes either way.
void StressTestViewController::saveAndExit() {
    if (viewModel()->rateUsService)
        (void)viewModel()->rateUsService->requestReviewIfNeeded(
            RateUsConfigSettings::CodingKeys::afterStressTestResult);
    viewModel()->closeSubject.onNext({});
}

// Only sends the request; the record is cleared when the start view appears again.
void StressTestViewController::retake() { viewModel()->retakeSubject.onNext({}); }

void StressTestViewController::close() { viewModel()->closeSubject.onNext({}); }
