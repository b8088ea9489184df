/*
 * Wires one measure flow together from Rx signals and decides which screen follows an analysed
 * measurement. Signals come from two sides: the view model reports closing, camera refusal and
 * analysis, while the router's result and consent observers report what the screens above are
 * doing. A measurement reaches keepAnalyzed, which may store it, and showResult, which picks
 * onboarding close, profile questions or the result. The subscriptions hold the coordinator weakly
 * and live in its disposeBag, so steps that fire after a delay look it up again and do nothing
 * once the flow has gone.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Router/Router+Navigator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildCoordinators/HRVProfile/HRVProfileCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/OneScreen/HealthKitOneScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

// Without a remote config service the setting stays empty, and MeasureViewModel::requiredIntervals
// decides the count from that.
std::int64_t requiredIntervals(const Dependencies& dependencies) {
    std::optional<std::int64_t> setting;
    if (dependencies.remoteConfigService)
        setting = dependencies.remoteConfigService->settings()->mediaSource()._hrvRRDuration;
    return MeasureViewModel::requiredIntervals(setting);
}

std::shared_ptr<MeasureViewModel> makeMeasureViewModel(const Dependencies& dependencies, bool isAutorun) {
    return Foundation::makeShared<MeasureViewModel>(dependencies.healthMonitorService,
                                                    dependencies.notificationService,
                                                    requiredIntervals(dependencies), isAutorun);
}

// Called only after the store has accepted the record, so a refused save sends no event.
void trackSaved(const HealthVariability& item) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::newResult(AnalyticsNewResultEvent::saved(item.date, "camera")));
}

} // namespace

// The container must not be null: it is dereferenced here to build the view model. It is copied to
// the base, not moved, because that dereference comes after the base is constructed.
MeasureCoordinator::MeasureCoordinator(std::shared_ptr<Dependencies> container, bool autorun,
                                       bool afterOnboarding,
                                       const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(container, parent), viewController(make<MeasureViewController>()),
      viewModel(makeMeasureViewModel(*container, autorun)), isAutorun(autorun),
      isAfterOnboarding(afterOnboarding) {
    // Only an automatic start reports the screen as shown here. The spot then tells a start after
    // onboarding from one at session start.
    if (!isAutorun) return;
    using Spot = AnalyticsMeasureEvent::MeasureSpot;
    AnalyticsService::shared()->track(AnalyticsEvent::measure(AnalyticsMeasureEvent::shown(
        isAfterOnboarding ? Spot::afterOnboarding : Spot::onStartSession)));
}

std::shared_ptr<UIViewController> MeasureCoordinator::createViewController() {
    // The view model has to be set before bind(), which reads it at once to subscribe to its
    // subjects. This work cannot move to the constructor, since shared_from_this() needs an owning
    // shared pointer.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return make<UINavigationController>(viewController);
}

Rx::Observable<BaseCoordinator::Event> MeasureCoordinator::start() {
    const auto screen = controller();
    // A second call must not wire again: doubled subscriptions would handle each measurement
    // twice. It still gets the appearance and dismissal stream.
    if (!started_) {
        started_ = true;
        bindClose();
        bindResult();
        bindResultFlow();
        // Comes last because it can emit the start signal within this call, when the handlers for
        // closing and results should already be in place.
        startMeasuringWhenReady();
    }
    return firstAppearanceAndDismissals(screen);
}

void MeasureCoordinator::bindClose() {
    const auto weak = weakSelf<MeasureCoordinator>();
    // Both ways out are folded into one Bool: false for an ordinary close, true for a refused
    // camera.
    Rx::Observable<bool>::merge(
        {viewModel->closeSubject.asObservable().map([](const Event&) { return false; }),
         viewModel->cameraPermissionDeniedSubject.asObservable().map(
             [](const Event&) { return true; })})
        .subscribe([weak](const bool& isDenied) {
            if (const auto self = weak.lock()) self->handleClose(isDenied);
        })
        .disposed(disposeBag);
}

void MeasureCoordinator::bindResult() {
    const auto weak = weakSelf<MeasureCoordinator>();
    // Storing has no delay, unlike the routing below, so the record is kept before any result
    // screen is asked for.
    viewModel->analyzedSubject.asObservable()
        .subscribe([weak](const HealthVariability& item) {
            if (const auto self = weak.lock()) self->keepAnalyzed(item);
        })
        .disposed(disposeBag);
    // The empty subscribe() ignores the events but is needed: it makes flatMap call showResult and
    // keeps the stream it returns running.
    viewModel->showResultScreenSubject.asObservable()
        .delay(0.35, Rx::MainScheduler::instance())
        .flatMap([weak](const HealthVariability& item) {
            const auto self = weak.lock();
            return self ? self->showResult(item) : Rx::Observable<Event>::empty();
        })
        .subscribe()
        .disposed(disposeBag);
}

void MeasureCoordinator::bindResultFlow() {
    const auto weak = weakSelf<MeasureCoordinator>();
    const auto main = Rx::MainScheduler::instance();
    auto& result = dependencies->_router().observers.result;

    // The measure screen goes once the result is up, and not before 2 s into the flow.
    Rx::zip(Rx::Observable<int>::interval(2, main).take(1),
            result.appearedSubject.asObservable().take(1))
        .take(1)
        .subscribe([weak](const auto&) {
            // The zip waits for the later of the two. A result that appears 1 s into the flow
            // hides the measure screen at 2 s; one that appears at 40 s hides it at 40 s. The pair
            // is taken once per flow.
            if (const auto self = weak.lock()) self->viewController->hideAndStopMeasuring();
        })
        .disposed(disposeBag);

    // On the next turn: the result screen reports its disappearance while its dismissal is still
    // being completed, before the measure screen stops presenting it.
    result.disappearedSubject.asObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            // Something still presented means that the flow goes on, for example with another
            // screen over this one, so only a bare measure screen is dismissed.
            if (!self || self->measureScreenPresents()) return;
            self->dismiss(false, nullptr);
        })
        .disposed(disposeBag);

    result.retakeSubject.asObservable()
        .subscribe([weak](const Event&) {
            // The measure screen was hidden, not removed, so a retake can reuse it.
            if (const auto self = weak.lock()) self->viewController->restartMeasuring();
        })
        .disposed(disposeBag);

    result.profileScreenDisappearedSubject.asObservable()
        .filter([weak](const std::pair<HealthVariability, HRVResultSpot>& closed) {
            const auto self = weak.lock();
            // This filter also changes state. With "A" awaited, a signal for "B" is dropped and
            // leaves the id in place; the first "A" passes and clears it; a second "A" is dropped,
            // because an empty optional equals no string.
            if (!self || self->profilePathItemId_ != closed.first.id) return false;
            self->profilePathItemId_.reset();
            return true;
        })
        .doOnNext([weak](const std::pair<HealthVariability, HRVResultSpot>& closed) {
            // Saving happens before the 2 s delay, so the record is handed to the store even if
            // the flow ends during the wait.
            if (const auto self = weak.lock()) self->saveIfReadinessFull(closed.first);
        })
        .delay(2, main)
        .flatMap([weak](const std::pair<HealthVariability, HRVResultSpot>& closed) {
            const auto self = weak.lock();
            return self ? self->openResult(closed.first, closed.second)
                        : Rx::Observable<Event>::empty();
        })
        .subscribe()
        .disposed(disposeBag);
}

// The symptoms flag is set on both ways out. The camera refusal is announced before close(), so
// its observers hear of it ahead of the disappearance signal.
void MeasureCoordinator::handleClose(bool isCameraPermissionDenied) {
    dependencies->sessionService->symptomsConfig->userDefaults->set(
        true, "symptomsOnboardingChanceDidRequest");
    if (isCameraPermissionDenied)
        dependencies->_router().observers.measure.cameraPermissionDeniedSubject.onNext({});
    close();
}

void MeasureCoordinator::close() {
    // The parent lets the flow go as the dismissal starts, so what runs after it holds only the
    // container.
    const std::weak_ptr<Dependencies> container = dependencies;
    dismiss(true, [container] {
        if (const auto strong = container.lock()) markMeasurePassed(*strong);
    });
    if (const auto strong = container.lock())
        strong->_router().observers.measure.disappearedSubject.onNext({});
}

// Static, taking the container alone, because it runs from the dismissal's completion when the
// coordinator may no longer exist. The flag is written only while it is still false, so later
// closes leave the defaults untouched.
void MeasureCoordinator::markMeasurePassed(Dependencies& container) {
    if (!container.isNewOnboardingFlow()) return;
    const auto& defaults = container.sessionService->newOnboardingFlowConfig->userDefaults;
    if (!defaults->boolForKey("passedMeasure")) defaults->set(true, "passedMeasure");
}

// True only in the new onboarding flow while neither the measurement step nor the whole onboarding
// has been passed. Once markMeasurePassed has set its flag, the next measurement takes the
// ordinary route.
bool MeasureCoordinator::isOnboardingMeasurement() const {
    if (!dependencies->isNewOnboardingFlow()) return false;
    const auto& session = *dependencies->sessionService;
    return !session.newOnboardingFlowConfig->userDefaults->boolForKey("passedMeasure") &&
           !session.onboardingConfig->userDefaults->boolForKey("passedOnboarding");
}

bool MeasureCoordinator::hasCompleteProfile() const {
    const auto user = dependencies->userService ? dependencies->userService->storedUserObject()
                                                : std::nullopt;
    // A missing user, an age below 1 or an absent or empty gender all count as incomplete. An age
    // of 0 with a gender set, for instance, still leads to the questions.
    return user && user->age >= 1 && user->gender && !user->gender->empty();
}

Rx::Observable<BaseCoordinator::Event> MeasureCoordinator::showResult(const HealthVariability& item) {
    // keepAnalyzed leaves the onboarding measurement alone, so this is where it is saved. The save
    // comes before close(), which may release the flow.
    if (isOnboardingMeasurement()) {
        save(item);
        close();
        return Rx::Observable<Event>::empty();
    }
    if (!hasCompleteProfile()) return showProfileQuestions(item);
    // Forgets an earlier measurement's profile path, so that a late profile-closed signal for it
    // can no longer open a second result.
    profilePathItemId_.reset();
    showProcessingView(true);
    saveIfReadinessFull(item);
    const auto weak = weakSelf<MeasureCoordinator>();
    // The processing view stays up for 2 s before the result opens. The item is captured by value
    // because the caller's reference does not last that long.
    return Rx::Observable<int>::timer(2, Rx::MainScheduler::instance())
        .flatMap([weak, item](const int&) {
            const auto self = weak.lock();
            return self ? self->openResult(item, HRVResultSpot::afterMeasure)
                        : Rx::Observable<Event>::empty();
        });
}

Rx::Observable<BaseCoordinator::Event>
MeasureCoordinator::showProfileQuestions(const HealthVariability& item) {
    // Recorded before the next screen is started, since bindResultFlow accepts the profile-closed
    // signal only for this id and resumes the route from there.
    profilePathItemId_ = item.id;
    const auto weak = weakSelf<MeasureCoordinator>();
    Async::main(1, [weak] {
        if (const auto self = weak.lock()) self->showProcessingView(false);
    });
    const auto& healthKitDefaults = dependencies->healthKitService->userDefaults;
    // This tests whether an answer is stored, not what it was. A stored false therefore skips the
    // HealthKit offer and goes straight to the profile questions.
    if (!healthKitDefaults->optionalBool(HealthKitService::acceptedPermissionKey)) {
        AnalyticsService::shared()->track(AnalyticsEvent::healthKit(
            AnalyticsHealthKitEvent::shown(AnalyticsHealthKitEvent::HealthSpot::inSession)));
        return coordinate(make<HealthKitOneScreenCoordinator>(viewController, dependencies, item,
                                                              HRVResultSpot::afterMeasure));
    }
    return coordinate(make<HRVProfileCoordinator>(viewController, dependencies, item,
                                                  HRVResultSpot::afterMeasure,
                                                  ModalTransition::fullScreen()));
}

void MeasureCoordinator::showProcessingView(bool animated) {
    viewController->rootView()->showProcessingView(animated);
}

// An absent setting means off, so the readiness route is taken only when the configuration names
// it.
ReadinessType MeasureCoordinator::readinessMode() const {
    return dependencies->remoteConfigService->settings()->mediaSource()._readinessFeature.value_or(
        ReadinessType::off);
}

void MeasureCoordinator::save(const HealthVariability& item) {
    const auto& service = dependencies->healthMonitorService;
    if (!service) return;
    // A refusal is printed and the flow carries on. The saved event is skipped, which keeps
    // analytics in step with the store.
    if (!service->storageService()->save(item)) {
        Foundation::print("HRV result " + item.id + " not saved: the measurement store refused it");
        return;
    }
    trackSaved(item);
}

void MeasureCoordinator::keepAnalyzed(const HealthVariability& item) {
    // Both cases are saved elsewhere: the onboarding measurement in showResult, the "full" one
    // through saveIfReadinessFull. Storing here too would send the same item to the store twice.
    if (isOnboardingMeasurement() || readinessMode() == ReadinessType::full) return;
    const auto& service = dependencies->healthMonitorService;
    // A doubtful measurement waits for the result screen's retake banner: "Continue" keeps it,
    // "Retake" (or the app ending first) leaves nothing stored.
    if (!service || !service->isWithinMaxTotalPower(item)) return;
    (void)HRVResultViewModel::saveMeasurement(*service, item);
}

// Reached from showResult with a complete profile, or after the profile screens close. A
// measurement goes down one of these routes, and in other modes this does nothing.
void MeasureCoordinator::saveIfReadinessFull(const HealthVariability& item) {
    if (readinessMode() == ReadinessType::full) save(item);
}

Rx::Observable<BaseCoordinator::Event> MeasureCoordinator::openResult(const HealthVariability& item,
                                                                      HRVResultSpot spot) {
    // The readiness coordinator is given the spot but not the item, which is why both callers run
    // saveIfReadinessFull first. If it cannot open, the stream is simply empty.
    if (readinessMode() == ReadinessType::full) {
        if (!ReadinessCoordinator::canOpen(dependencies)) return Rx::Observable<Event>::empty();
        return coordinate(make<ReadinessCoordinator>(viewController, dependencies, spot));
    }
    return dependencies->_router().navigator.openResult(item, spot, shared_from_this(),
                                                        viewController);
}

void MeasureCoordinator::startMeasuringWhenReady() {
    const auto& consent = *dependencies->sessionService->consentConfig;
    const bool accepted = consent.userDefaults->boolForKey("acceptedConsent");
    // The new consent is considered only when the earlier one was accepted. Someone who never
    // accepted gets the ordinary consent screen instead.
    const bool newConsentDue = accepted && consent.shouldShowNewConsent();
    // A start by hand goes ahead whatever the consent state. An automatic one needs an accepted
    // consent with no newer one due.
    if (!isAutorun || (accepted && !newConsentDue)) {
        viewModel->startMeasuringSubject.onNext({});
        return;
    }
    // Touches stay off until the consent flow emits its first event, so nothing on the measure
    // screen can be tapped before the consent screen is up.
    viewController->view()->setUserInteractionEnabled(false);
    const auto weak = weakSelf<MeasureCoordinator>();
    // UIKit can present only from a controller that is already on screen, hence the wait. take(1)
    // matters because the screen appears again when the consent closes, which would otherwise
    // reopen it.
    viewController->viewDidAppearInvoked()
        .take(1)
        .subscribe([weak, newConsentDue](const bool&) {
            if (const auto self = weak.lock()) self->openConsentFlow(newConsentDue);
        })
        .disposed(disposeBag);
    dependencies->_router()
        .observers.consent.disappearedSubject.asObservable()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->viewModel->startMeasuringSubject.onNext({});
        })
        .disposed(disposeBag);
}

void MeasureCoordinator::openConsentFlow(bool isNewConsentDue) {
    std::shared_ptr<BaseCoordinator> consent;
    if (isNewConsentDue)
        consent = make<NewConsentCoordinator>(viewController, dependencies,
                                              ModalTransition::fullScreen());
    else
        consent = make<ConsentCoordinator>(viewController, dependencies,
                                           ModalTransition::fullScreen());
    // Held weakly so that the subscription does not keep the view alive. Turning touches on is
    // repeatable, so further events do no harm.
    const std::weak_ptr<UIView> view = viewController->view();
    coordinate(consent)
        .subscribe([view](const Event&) {
            if (const auto strong = view.lock()) strong->setUserInteractionEnabled(true);
        })
        .disposed(disposeBag);
}

bool MeasureCoordinator::measureScreenPresents() const {
    if (viewController->presentedViewController()) return true;
    // The navigation controller can be null, in which case nothing counts as presented.
    const auto navigation = viewController->navigationController();
    return navigation && navigation->presentedViewController();
}
