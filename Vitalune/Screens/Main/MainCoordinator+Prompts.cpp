// The main coordinator's symptoms and sign-up prompts after a measurement: once per installation
// after the onboarding's measurement, then at most once a day each after later measurements.

#include "Vitalune/Screens/Main/MainCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Foundation/Calendar.hpp"
#include "Rx/MainScheduler.hpp"

namespace {

// This user-defaults flag records that the single onboarding chance is used up. The onboarding
// subscription sets it and the gate for later measurements reads it, so both depend on the same
// key.
constexpr const char* chanceKey = "symptomsOnboardingChanceDidRequest";

// Compares the starts of the two days, so the answer turns at midnight and not after 24 hours: a
// prompt dated 23:50 no longer counts as today at 00:10. No date gives false, which lets the
// prompt through.
bool isToday(const std::optional<Foundation::Date>& date) {
    if (!date) return false;
    const auto calendar = Foundation::Calendar::current();
    return calendar.startOfDay(*date) == calendar.startOfDay(Foundation::Date::now());
}

// The fields are filled by position in subscribePrompts, so their order here must match the order
// of the values there.
struct PromptSwitches {
    bool symptomsOnb = false;
    bool signupOnb = false;
    bool symptomsMeasure = false;
    bool signupMeasure = false;
};

} // namespace

void MainCoordinator::subscribePrompts() {
    const auto media = settings();
    // The switches are read once and copied into the closures, and a missing value means off.
    // Later setting changes do not reach these subscriptions, whereas showSignUp reads its
    // onboarding switch afresh.
    const PromptSwitches on{media._isSymptomsOnb.value_or(false), media._isSignupOnb.value_or(false),
                            media._isSymptomsMeasure.value_or(false),
                            media._isSignupMeasure.value_or(false)};
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    auto& result = dependencies->_router().observers.result;
    const auto& session = dependencies->sessionService;
    const auto symptoms = session->symptomsConfig;
    const auto onboarding = session->onboardingConfig;
    // Later prompts hold back while an onboarding was shown and its chance is still open. The
    // stored values are read at each event, so the gate opens as soon as the flag is set.
    const auto gate = [symptoms, onboarding](bool isOn) {
        return isOn && (symptoms->userDefaults->boolForKey(chanceKey) || !onboarding->onboardingShown);
    };
    // The onboarding chance.
    result.disappearedAfterSavedSubject.asObservable()
        .filter([symptoms, onboarding, on](const HealthVariability&) {
            if (!onboarding->onboardingShown || symptoms->userDefaults->boolForKey(chanceKey))
                return false;
            // Set before the switches are looked at, so the chance is spent even when both are
            // off. Setting it ahead of the delay also stops a second event within that second from
            // passing.
            symptoms->userDefaults->set(true, chanceKey);
            return on.symptomsOnb || on.signupOnb;
        })
        .delay(1, main)
        .subscribe([weak, on](const HealthVariability&) {
            const auto self = weak.lock();
            if (!self) return;
            (on.symptomsOnb ? self->showSymptomsOrSignUp(SymptomSpot::onboarding)
                            : self->showSignUp(SymptomSpot::onboarding))
                .subscribe()
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    // Symptoms after a measurement.
    result.disappearedSubject.asObservable()
        .filter([gate, symptoms, on](const Event&) {
            return gate(on.symptomsMeasure) && !isToday(symptoms->symptomsMeasurementDate());
        })
        .delay(1, main)
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            // The filter ran a second earlier, so another screen may have come up since. This
            // prompt is then dropped, not queued.
            if (!self || self->tabBarViewController->presentedViewController()) return;
            self->showSymptomsOrSignUp(SymptomSpot::afterMeasurement)
                .subscribe()
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    // Sign-up after a measurement.
    result.disappearedSubject.asObservable()
        .filter([gate, symptoms, on](const Event&) {
            if (!gate(on.signupMeasure)) return false;
            const bool signedUpToday = isToday(symptoms->signUpMeasurementDate());
            // With both prompts on, symptoms go first: sign-up passes only once the symptoms date
            // is today and the sign-up date is not.
            if (on.symptomsMeasure)
                return isToday(symptoms->symptomsMeasurementDate()) && !signedUpToday;
            return !signedUpToday;
        })
        .delay(1, main)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock())
                self->showSignUp(SymptomSpot::afterMeasurement).subscribe().disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    // After the symptoms screen.
    dependencies->_router()
        .observers.symptoms.disappearedSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const SymptomSpot& spot) {
            if (const auto self = weak.lock())
                self->showSignUp(spot).subscribe().disposed(self->disposeBag);
        })
        .disposed(disposeBag);
}

Rx::Observable<BaseCoordinator::Event> MainCoordinator::showSymptomsOrSignUp(SymptomSpot spot) {
    const auto stored = dependencies->userService->storedUserObject();
    if (stored) {
        const VitaluneUser user(*stored);
        // Symptoms already stored are not asked for again, and the flow moves straight on to
        // sign-up.
        if (user.symptoms && !user.symptoms->empty()) return showSignUp(spot);
    }
    // The onboarding path does not check for a presented screen, so the symptoms flow goes over
    // that screen if there is one.
    const auto presented = tabBarViewController->presentedViewController();
    const auto over = presented ? presented : std::shared_ptr<UIViewController>(tabBarViewController);
    return coordinate(
        make<SymptomCoordinator>(over, dependencies->_router().dependencies(), spot));
}

Rx::Observable<BaseCoordinator::Event> MainCoordinator::showSignUp(SymptomSpot spot) {
    const auto stored = dependencies->userService->storedUserObject();
    const bool signedIn = stored && VitaluneUser(*stored).userId.has_value();
    // Nothing is left to ask here, so the whole flow is reported as finished. The early return
    // further down completes without that signal.
    if (signedIn || (spot == SymptomSpot::onboarding && !settings()._isSignupOnb.value_or(false))) {
        dependencies->_router().observers.symptoms.finishedAllFlowSubject.onNext({});
        return Rx::Observable<Event>::empty();
    }
    if (isToday(dependencies->sessionService->symptomsConfig->signUpMeasurementDate()) ||
        tabBarViewController->presentedViewController())
        return Rx::Observable<Event>::empty();
    // The screen is presented right away and the returned sequence is empty, so its completion
    // does not tell when sign-up closes.
    make<AuthMethodCoordinator>(dependencies->_router().dependencies(), shared_from_this(),
                                AuthMethodCoordinator::Spot::symptoms, spot)
        ->show(ModalTransition::fullScreen());
    return Rx::Observable<Event>::empty();
}
