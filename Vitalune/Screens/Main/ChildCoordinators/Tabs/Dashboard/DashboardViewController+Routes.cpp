// The dashboard controller's routes: the view model's and the panels' events into the view
// model's subjects and the handlers, the refresh of the challenge cards and the tab bar's restore.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+StartChallenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+InsightsCollection.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "UIKit/UIApplication+Lifecycle.hpp"

namespace dashboard_controller {

using Void = std::monostate;
using DashboardView::UnblockContentView;

// The application's notification `name` as a stream (DashboardViewController.cpp).
Rx::Observable<Void> applicationEvents(const char* name);

} // namespace dashboard_controller

// Wires the screen's events in three groups, then adds the challenge card refresh and the one-time
// scroll tracking. It reads the visible design while binding, so the design must already be
// chosen; bindViewModel does that with setDesign before it gets here.
void DashboardViewController::bindRoutes() {
    bindViewModelRoutes();
    bindHandlerRoutes();
    bindPodcastRoute();
    const auto& model = *viewModel();
    const auto weak = weakSelf();
    // Four unrelated triggers end in the same refresh: return to the foreground, a saved
    // heart-risk result, an explicit request from the view model and changed health data. Payloads
    // are mapped to Void because merge needs a single element type. Without a session service,
    // empty() stands in: it completes without an event and the other three sources go on.
    Rx::Observable<dashboard_controller::Void>::merge(
        {dashboard_controller::applicationEvents(
             UIApplicationLifecycle::willEnterForegroundNotification),
         model.sessionService
             ? model.sessionService->heartRiskTestResultConfig->savedSubject.asObservable().map(
                   [](const HeartRiskTestResult&) { return dashboard_controller::Void{}; })
             : Rx::Observable<dashboard_controller::Void>::empty(),
         model.refreshChallengeProgressSubject.asObservable(), model.healthDataChanged()})
        .subscribe([weak](const dashboard_controller::Void&) {
            if (const auto self = weak.lock()) self->refreshChallengeCards();
        })
        .disposed(disposeBag);
    const auto design = rootView()->visibleDesign();
    // The outer lambda may capture by reference because it is called only inside this method. The
    // inner one outlives the method, so it takes the weak reference and the card by value.
    const auto trackOnce = [&](const Rx::PublishSubject<dashboard_controller::Void>& scrolled,
                               ScrolledCard card) {
        // take(1) ends the subscription after the first scroll event, so scrolling a card into
        // view five times is still reported once per binding.
        scrolled.asObservable()
            .take(1)
            .subscribe([weak, card](const dashboard_controller::Void&) {
                if (const auto self = weak.lock()) self->trackCardScrolled(card);
            })
            .disposed(disposeBag);
    };
    // The scroll subjects are reached through UnblockBlackView, so with another visible design the
    // cast gives null and no card scrolls are tracked.
    if (const auto current = std::dynamic_pointer_cast<DashboardView::UnblockBlackView>(design)) {
        trackOnce(current->sleepScrolledSubject, ScrolledCard::sleep);
        trackOnce(current->workoutScrolledSubject, ScrolledCard::workout);
        trackOnce(current->lastMeasurementScrolledSubject, ScrolledCard::lastMeasurement);
    }
}

// Forwards taps to the view model's subjects without running controller code. Card taps come from
// the design visible at binding time, while the other streams come from the root view. Several of
// those, such as settingsTapped and takeMeasurement, are also subscribed in bindTabBarRestore, so
// one tap both reaches the view model and restores the tab bar.
void DashboardViewController::bindViewModelRoutes() {
    const auto root = rootView();
    const auto& model = *viewModel();
    const auto design = root->visibleDesign();
    root->settingsTapped().bind(model.settingsButtonTappedSubject).disposed(disposeBag);
    root->refreshHealthKit().bind(model.refreshHealthKitSubject).disposed(disposeBag);
    root->takeMeasurement().bind(model.takeMeasurementSubject).disposed(disposeBag);
    dashboard_controller::UnblockContentView::taps(design->startChallengeView)
        .bind(model.openStartChallengeSubject)
        .disposed(disposeBag);
    dashboard_controller::UnblockContentView::taps(design->challengeProgressView)
        .bind(model.openChallengeProgressSubject)
        .disposed(disposeBag);
    // Shares its subject with startChallengeView above, so the view model cannot tell which of the
    // two cards was tapped. The insight card's request below has a subject of its own.
    dashboard_controller::UnblockContentView::taps(design->challengeView)
        .bind(model.openStartChallengeSubject)
        .disposed(disposeBag);
    dashboard_controller::UnblockContentView::taps(design->fakedoorView)
        .bind(model.openFakedoorScreen)
        .disposed(disposeBag);
    root->openReadiness().bind(model.openReadinessSubject).disposed(disposeBag);
    root->openLastMeasurement().bind(model.openLastMeasurementSubject).disposed(disposeBag);
    root->openStartChallenge()
        .bind(model.openStartChallengeFromInsightCardSubject)
        .disposed(disposeBag);
    root->openVideo().bind(model.openVideoSubject).disposed(disposeBag);
    root->heartRiskTapped().bind(model.heartRiskTappedSubject).disposed(disposeBag);
    root->healthKitDeviceTapped().bind(model.healthKitDeviceTappedSubject).disposed(disposeBag);
    root->openHeartHealthReport().bind(model.openHeartHealthReportSubject).disposed(disposeBag);
    root->comparisonOpen().bind(model.comparisonOpenSubject).disposed(disposeBag);
    root->requestPermissionActivity()
        .bind(model.requestPermissionActivitySubject)
        .disposed(disposeBag);
    root->openLastSleep().bind(model.openLastSleepSubject).disposed(disposeBag);
    root->openLastWorkout().bind(model.openLastWorkoutSubject).disposed(disposeBag);
    root->fakeMeasurementTapped().bind(model.fakeMeasurementButtonTapped).disposed(disposeBag);
}

// Routes that run one of the controller's own handlers, with or without passing the event on.
void DashboardViewController::bindHandlerRoutes() {
    const auto root = rootView();
    const auto& model = *viewModel();
    const auto design = root->visibleDesign();
    const auto weak = weakSelf();
    // Runs `handler` for each event, then passes the event on to `target` when there is one.
    const auto route = [&]<class T>(const Rx::Observable<T>& source,
                                    void (DashboardViewController::*handler)(),
                                    const Rx::PublishSubject<T>* target = nullptr) {
        // The target is copied into the closure as an optional, so the subscription does not
        // depend on the pointer passed in, and a null pointer becomes nullopt.
        source
            .subscribe([weak, handler, target = target ? std::optional(*target) : std::nullopt](
                           const T& value) {
                if (const auto self = weak.lock()) ((*self).*handler)();
                // This stands outside the check on the controller: if the controller is gone, the
                // handler is skipped but the event still reaches the target.
                if (target) target->onNext(value);
            })
            .disposed(disposeBag);
    };
    // Subscribed directly because route's handlers take no argument, and selectReadinessDate needs
    // the date.
    root->selectedCalendarDateChanged()
        .subscribe([weak](const Foundation::Date& date) {
            if (const auto self = weak.lock()) self->selectReadinessDate(date);
        })
        .disposed(disposeBag);
    route(tap(design->surveyView->closeButton), &DashboardViewController::closeSurveyCard,
          &model.closeServeyCard);
    route(tap(design->surveyView->openServeyButton), &DashboardViewController::surveyOpened,
          &model.openServeyScreen);
    // No target is given, so a forced reset stays within the controller and is not passed on by
    // this route.
    route(design->challengeProgressView->forceResetSubject.asObservable(),
          &DashboardViewController::resetChallenge);
    route(tap(design->fakedoorView->closeButton), &DashboardViewController::closeFakedoorCard);
    route(tap(design->challengeView->closeButton),
          &DashboardViewController::closeChallengeInvitation);
    // Stories and articles are wired only if the panel's collection has this concrete type. With
    // any other type, or a null view, the cast fails and the block is skipped.
    if (const auto collection =
            std::dynamic_pointer_cast<DashboardView::PersonalizedInsights::InsightsCollectionView>(
                design->personalizedInsightsView->insighsCollectionView)) {
        collection->openStorySubject.asObservable()
            .subscribe([weak](const std::pair<int, std::vector<InstaStory>>& tapped) {
                const auto self = weak.lock();
                // A negative index is dropped before the cast to an unsigned type, which would
                // turn -1 into the largest std::size_t value.
                if (self && tapped.first >= 0)
                    self->openStory(static_cast<std::size_t>(tapped.first), tapped.second);
            })
            .disposed(disposeBag);
        collection->openArticleSubject.asObservable()
            .subscribe([weak](const std::string& storyId) {
                if (const auto self = weak.lock()) self->openArticle(storyId);
            })
            .disposed(disposeBag);
    }
    route(root->heartAgeTapped(), &DashboardViewController::openHeartScoreDetail,
          &model.heartAgeTappedSubject);
    route(root->viewAllMeasurement(), &DashboardViewController::openAllMeasurements);
    // A plain callback stored on the view rather than a subscription, so disposeBag does not
    // release it. The weak capture keeps the view from holding its controller alive.
    design->heartScoreView->timerIsOverHandler = [weak] {
        if (const auto self = weak.lock()) self->heartAgeTimerFinished();
    };
    route(root->trendOpen(), &DashboardViewController::openTrends);
    const auto ignoreFrame = [](const std::optional<CGRect>&) {
        return dashboard_controller::Void{};
    };
    route(root->openInsights().map(ignoreFrame), &DashboardViewController::openInsightsInfo);
    route(root->openMeasuringDevice().map(ignoreFrame),
          &DashboardViewController::openMeasuringDeviceInfo);
    route(root->openHowToMeasureWatch().map(ignoreFrame),
          &DashboardViewController::openHowToMeasureWatch);
    route(root->openBloodPressure(), &DashboardViewController::openBloodPressures);
    route(root->viewAllActivity(), &DashboardViewController::openAllActivities);
}

// Merges the events that lead away from the dashboard, together with the app's move to the
// background, into one stream that puts the tab bar back. A new event that should restore the bar
// has to be added to this list, as the routes in bindRoutes do not do it themselves.
void DashboardViewController::bindTabBarRestore() {
    const auto root = rootView();
    // Generic, so it can drop payloads of different types; without it those streams could not join
    // the others in a merge of Void.
    const auto none = [](const auto&) { return dashboard_controller::Void{}; };
    const auto weak = weakSelf();
    Rx::Observable<dashboard_controller::Void>::merge(
        {root->settingsTapped(), root->takeMeasurement(), root->openLastMeasurement().map(none),
         root->unblockedView->heartAgeTappedSubject.asObservable(),
         root->unblockedBlackView->heartAgeTappedSubject.asObservable(), root->viewAllMeasurement(),
         root->openStartChallenge(), root->openVideo(),
         root->unblockedView->trendOpenSubject.asObservable(),
         root->unblockedBlackView->trendOpenSubject.asObservable(), root->heartRiskTapped(),
         root->openInsights().map(none), root->openHeartHealthReport(), root->openBloodPressure(),
         dashboard_controller::applicationEvents(
             UIApplicationLifecycle::didEnterBackgroundNotification)})
        .subscribe([weak](const dashboard_controller::Void&) {
            if (const auto self = weak.lock()) self->restoreTabBar();
        })
        .disposed(disposeBag);
}

void DashboardViewController::restoreTabBar() { restoreTabBarPosition(*this); }
