/*
 * Runs one measurement's result screen from opening to close and turns its events into router
 * signals, child flows and analytics. The constructor builds the screen and model and decides
 * whether the measurement can be shown; start then either ends the flow at once or presents the
 * screen. The model's subjects, wired in interactions, lead to close, retake, sharing or the
 * questionnaire. An end signalled on dismissSubject runs endFlow once, while flags tell a close, a
 * retake and a removal by another flow apart. Two user defaults keys keep the push offer and the
 * questionnaire from repeating.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireCoordinator.hpp"
#include "Vitalune/Screens/Shared/PushPermissionPlan.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareCoordinator.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

namespace {

// These names are stored on the device and outlive a launch. Renaming one would make its offer
// appear again for users who have already had it.
constexpr const char* shownAtLeastOnceKey = "isHrvResultShownAtLeastOneTime";
constexpr const char* questionnaireShownKey = "isOnboardingQuestionnaireShown";

bool isShownSpot(HRVResultSpot spot) {
    return spot == HRVResultSpot::statistics || spot == HRVResultSpot::readiness ||
           spot == HRVResultSpot::dashboard;
}

// The constructor calls this, so the shown event is sent when the flow is created, not when the
// screen appears. It uses the same finite-value check as isShowable_, so a measurement that will
// not be presented sends no shown event.
std::shared_ptr<HRVResultViewModel> resultModel(const std::shared_ptr<Dependencies>& dependencies,
                                                const HealthVariability& item,
                                                HRVResultSpot spot) {
    auto model = HRVResultViewModel::make(dependencies, item, spot);
    if (isShownSpot(spot) && hasFiniteKeyValues(engineRecord(item))) {
        const bool camera = item.source.monitor == HMHealthVariability::Source::Monitor::ppg;
        const bool newCard = model->mediaSourceSettings._newResultCard.value_or(false);
        AnalyticsService::shared()->track(AnalyticsEvent::newResult(AnalyticsNewResultEvent::shown(
            std::string(rawValue(spot)), camera ? "camera" : "healthKit",
            newCard ? "new_black" : "standart")));
    }
    return model;
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order here. viewModel
// has to come before item, which moves the measurement away, and isShowable_ after item, which it
// reads.
HRVResultCoordinator::HRVResultCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, HealthVariability measurement,
    HRVResultSpot openedFrom)
    : ModalCoordinator(parentViewController, dependencies, ModalTransition::fullScreen()),
      viewController(make<HRVResultViewController>()),
      viewModel(resultModel(dependencies, measurement, openedFrom)), item(std::move(measurement)),
      spot(openedFrom), isShowable_(hasFiniteKeyValues(engineRecord(item))) {}

void HRVResultCoordinator::endFlow() {
    // The end can be reached from start and from dismissSubject; the flag keeps the closed event
    // from being tracked twice.
    if (ended_) return;
    ended_ = true;
    if (dependencies && dependencies->isNewOnboardingFlow())
        dependencies->sessionService->newOnboardingFlowConfig->userDefaults->set(true,
                                                                                "passedResult");
    AnalyticsService::shared()->track(AnalyticsEvent::newResult(AnalyticsNewResultEvent::closed()));
}

void HRVResultCoordinator::interactions() {
    // The subscriptions live in this object's disposeBag, so their closures hold it weakly; a
    // strong pointer would keep the coordinator alive through its own bag.
    const auto weak = weakSelf<HRVResultCoordinator>();
    dismissSubject.asObservable()
        .take(1)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->endFlow();
        })
        .disposed(disposeBag);
    viewModel->openShareSubject.asObservable()
        .subscribe([weak](const HRVResultViewModel::ShareRequest& request) {
            const auto self = weak.lock();
            if (!self) return;
            const auto share = make<ShareCoordinator>(self->viewController, self->dependencies,
                                                      ModalTransition::none(),
                                                      request.isFromResultCard,
                                                      request.healthVariability);
            self->coordinate(share).subscribe().disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    viewModel->closeButtonTapped.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->close();
        })
        .disposed(disposeBag);
    viewModel->openQestionnaireIfNeededSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->decideQuestionnaire();
        })
        .disposed(disposeBag);
    viewModel->retakeButtonTapped.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->retake();
        })
        .disposed(disposeBag);
    viewModel->showAICoachScreenSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (self) self->dependencies->_router().observers.result.showAICoachScreenSubject.onNext({});
        })
        .disposed(disposeBag);
    const auto main = Rx::MainScheduler::instance();
    // take(1) limits this to the first appearance, so coming back from a screen shown on top does
    // not report the result again. A result opened after a measurement sends both signals, the
    // general one first.
    viewController->viewDidAppearInvoked()
        .observeOn(main)
        .take(1)
        .subscribe([weak](bool) {
            const auto self = weak.lock();
            if (!self) return;
            auto& result = self->dependencies->_router().observers.result;
            result.appearedAllSpotsSubject.onNext({});
            if (self->spot == HRVResultSpot::afterMeasure) result.appearedSubject.onNext({});
        })
        .disposed(disposeBag);
    // Heard at once: a close releases the flow right after its screen has gone.
    viewController->viewDidDisappearInvoked()
        .subscribe([weak](bool) {
            const auto self = weak.lock();
            // A disappearance counts only after close has run, so being covered by the share flow
            // reports nothing. A retake is left out as well, so its measurement is not announced
            // as saved.
            if (!self || !self->closeTapped_ || self->retakeRequested_) return;
            auto& result = self->dependencies->_router().observers.result;
            result.disappearedSubject.onNext({});
            if (self->spot == HRVResultSpot::afterMeasure)
                result.disappearedAfterSavedSubject.onNext(self->item);
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> HRVResultCoordinator::createViewController() {
    // The model is set before bind, and bind is skipped for a measurement with values that are not
    // finite.
    viewController->setViewModel(viewModel);
    if (isShowable_) viewController->bind();
    viewController->setCoordinator(shared_from_this());
    // decideQuestionnaire later looks this navigation controller up to open the questionnaire in
    // it.
    return make<UINavigationController>(viewController);
}

Rx::Observable<BaseCoordinator::Event> HRVResultCoordinator::start() {
    if (!isShowable_) {
        Foundation::print("HRV result " + item.id +
                          " not shown: the measurement failed (a key value is not finite)");
        // No screen will be presented, so no dismissal can end the flow; it is ended by hand. That
        // still sends the closed event and, in the new onboarding flow, marks the result as
        // passed.
        endFlow();
        // The first event lets the opener go on, the second drops the flow.
        return Rx::Observable<Event>::from(std::vector<Event>{Event{}, Event{}});
    }
    // The watch is set up before the presentation starts, so it is in place for the first
    // disappearance.
    watchExternalDismissal();
    return ModalCoordinator::start();
}

void HRVResultCoordinator::dismiss(std::optional<bool> animated) {
    // Set before the base starts the dismissal, so watchExternalDismissal does not take this
    // disappearance for one caused by another flow.
    dismissing_ = true;
    ModalCoordinator::dismiss(animated);
}

void HRVResultCoordinator::watchExternalDismissal() {
    const auto weak = weakSelf<HRVResultCoordinator>();
    // The controller is held weakly, because a strong pointer inside a subscription to its own
    // events could keep it alive.
    const std::weak_ptr<UIViewController> navigation = controller();
    controller()
        ->viewDidDisappearInvoked()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak, navigation](bool) {
            const auto self = weak.lock();
            const auto screen = navigation.lock();
            if (!self || !screen || self->ended_ || self->dismissing_) return;
            // A controller that still has a presenter is only covered, for example by a
            // full-screen modal, and may come back, so the flow goes on.
            if (screen->presentingViewController() || screen->isBeingPresented()) return;
            // Another flow took the screen away: this flow is over.
            self->dismissSubject.onNext({});
        })
        .disposed(disposeBag);
}

void HRVResultCoordinator::close() {
    // The flag goes up before dismiss, because the disappearance handler in interactions ignores
    // the event without it.
    closeTapped_ = true;
    // The key is shared with decideQuestionnaire, so whichever path comes first makes the offer
    // and the other skips it.
    if (viewModel->mediaSourceSettings._pushPermPopup &&
        !Foundation::UserDefaults::standard()->boolForKey(shownAtLeastOnceKey)) {
        Foundation::UserDefaults::standard()->set(true, shownAtLeastOnceKey);
        offerPushPermission();
    }
    dismiss();
}

void HRVResultCoordinator::retake() {
    // Raised before dismiss, so that the disappearance handler stays silent even if close was
    // tapped earlier. The router hears of the retake only after the dismissal has been requested.
    retakeRequested_ = true;
    dismiss();
    dependencies->_router().observers.result.retakeSubject.onNext({});
}

void HRVResultCoordinator::decideQuestionnaire() {
    const auto& settings = viewModel->mediaSourceSettings;
    // Without the questionnaire setting the request turns into a normal close through the same
    // subject as the close button, so the push offer in close still applies.
    if (settings._onboardingQuestionnaire != OnboardingQuestionnaireType::afterResultsLong) {
        viewModel->closeButtonTapped.onNext({});
        return;
    }
    const auto installed = dependencies->sessionService->installDate();
    // Only hours are requested, so days are folded in: two days give 48, and 23 hours 59 minutes
    // give 23, which still passes the check below.
    const auto hours = Foundation::Calendar::current()
                           .dateComponents({Foundation::Calendar::Component::hour}, installed,
                                           Foundation::Date::now())
                           .hour;
    const bool shown = Foundation::UserDefaults::standard()->boolForKey(questionnaireShownKey);
    // The old value is read first and the key is then set whatever follows, so the first request
    // uses up the chance even if the install turns out to be too old.
    Foundation::UserDefaults::standard()->set(true, questionnaireShownKey);
    // An hour count that is missing does not block the questionnaire; only a known 24 or more
    // does.
    if (shown || (hours && *hours >= 24)) {
        viewModel->closeButtonTapped.onNext({});
        return;
    }
    const auto navigation = viewController->navigationController();
    if (!navigation) return;
    // Here the screen stays open under the questionnaire, so the offer is made now and the later
    // close finds the key set.
    if (settings._pushPermPopup &&
        !Foundation::UserDefaults::standard()->boolForKey(shownAtLeastOnceKey)) {
        offerPushPermission();
        Foundation::UserDefaults::standard()->set(true, shownAtLeastOnceKey);
    }
    const auto questionnaire = make<OnboardingQuestionnaireCoordinator>(navigation, dependencies);
    coordinate(questionnaire).subscribe().disposed(disposeBag);
}

void HRVResultCoordinator::offerPushPermission() {
    // The plan is made up front and captured by value, so the answer can arrive after this
    // coordinator has gone. Without a configured measurement count it uses 3.
    const auto plan = PushPermissionPlan::make(
        dependencies->healthMonitorService,
        viewModel->mediaSourceSettings._heartAgeMeasurementCount.value_or(3));
    const auto& notifications = dependencies->notificationService;
    if (!notifications) return;
    notifications->requestPushPermission([plan](bool granted) {
        // A refusal schedules nothing, and as the callers have set the key, neither of them asks
        // again.
        if (granted) plan.schedule();
    });
}
