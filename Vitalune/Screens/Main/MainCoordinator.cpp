// The main coordinator's set-up, start, tab list, tab taps and subscriptions.

#include "Vitalune/Screens/Main/MainCoordinator.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/Timer.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/AICoach/AICoachCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsCoordinator.hpp"
#include "Vitalune/Screens/Main/MainViewController.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/TabBarView.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Network/NetworkService.hpp"
#include "Vitalune/Services/Network/UserEndpoint.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>

namespace {

// Whole days from the start of the start date's day to the start of today.
int challengeDayNumber(Foundation::Date start) {
    const auto calendar = Foundation::Calendar::current();
    // Cutting both dates to the start of their day counts calendar days, not hours: a start on
    // Monday at 23:00 is day 1 on Tuesday at 01:00. A start date in the future gives a negative
    // number.
    const auto from = calendar.startOfDay(start);
    const auto to = calendar.startOfDay(Foundation::Date::now());
    return calendar.dateComponents({Foundation::Calendar::Component::day}, from, to).day.value_or(0);
}

// Each call asks the remote config service again. A method that needs one consistent set of values
// keeps the result in a local, as tabList does.
MediaSourceSettings mediaSourceOf(const Dependencies& dependencies) {
    return dependencies.remoteConfigService->settings()->mediaSource();
}

// Sends a tap to the first item of `type` on the tab bar; nothing without one.
void tapTabItem(const MainViewController& tabs, MainTabBarType type) {
    if (!tabs.tabBarView) return;
    for (const auto& view : tabs.tabBarView->stackView->arrangedSubviews()) {
        // Arranged subviews that are not tab items fail the cast and are skipped.
        const auto item = std::dynamic_pointer_cast<TabBarItemView>(view);
        if (!item || item->type != type) continue;
        // Sending the control event runs the button's own touch handlers, just as a finger tap
        // would.
        item->button->sendActions(UIControlEvents::touchUpInside);
        return;
    }
}

} // namespace

// The container is dereferenced while the members are built, so it must not be null. No shared
// pointer owns the object yet, so weakSelf() cannot be used here, and the wiring waits for the
// later set-up methods.
MainCoordinator::MainCoordinator(std::shared_ptr<Dependencies> container, bool afterOnboarding)
    : BaseCoordinator(container), tabBarViewController(make<MainViewController>()),
      viewModel(Foundation::makeShared<MainViewModel>(
          container->sessionService, container->healthMonitorService, mediaSourceOf(*container))),
      isAfterOnboarding(afterOnboarding) {}

MainCoordinator::~MainCoordinator() {
    // A scheduled timer is held by its run loop, so releasing the pointer alone would not stop it
    // from firing.
    if (consentTimer_) consentTimer_->invalidate();
    if (heartScoreTimer_) heartScoreTimer_->invalidate();
}

// The base class hands out a pointer to the base type, and the cast is valid because the object is
// a MainCoordinator. It needs a living shared owner, which rules out calls from the constructor
// and the destructor.
std::weak_ptr<MainCoordinator> MainCoordinator::weakSelf() {
    return std::static_pointer_cast<MainCoordinator>(shared_from_this());
}

MediaSourceSettings MainCoordinator::settings() const { return mediaSourceOf(*dependencies); }

void MainCoordinator::didConstruct() {
    BaseCoordinator::didConstruct();
    startHeartAgeTimerIfNeeded();
    startConsentTimerIfNeeded();
    using Spot = AnalyticsDashboardEvent::DashbordSpot;
    AnalyticsService::shared()->track(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::tabEntered(
        isAfterOnboarding ? Spot::afterOnboarding : Spot::onStartSession)));
    // The sync runs last, when the timers have been started, and is left out when the container
    // has no health monitor.
    if (dependencies->healthMonitorService) dependencies->healthMonitorService->syncMeasurements();
}

std::shared_ptr<UIViewController> MainCoordinator::createViewController() {
    // The view model is handed over before bind() is called. The tabs come last, because building
    // them also passes the visible ones to this controller and configures its tab bar.
    tabBarViewController->setViewModel(viewModel);
    tabBarViewController->bind();
    tabBarViewController->setCoordinator(shared_from_this());
    setupTabBar();
    return tabBarViewController;
}

void MainCoordinator::installRoot(const std::shared_ptr<UIWindow>& window) {
    if (window) installAsRoot(window);
}

void MainCoordinator::start(const std::shared_ptr<UIWindow>& window) {
    calls_.push_back("start");
    installRoot(window);
    // Both conditions must hold to skip the startup measurement: a normal launch, or the end of
    // the older onboarding flow, still goes on to decide it.
    if (isAfterOnboarding && dependencies->isNewOnboardingFlow()) return;
    decideStartupMeasurement();
}

void MainCoordinator::startContinuingChallenge(const std::shared_ptr<UIWindow>& window) {
    calls_.push_back("continueChallenge");
    installRoot(window);
    // Unlike start(), this path makes no decision about a startup measurement, so the challenge
    // tab is what the user lands on.
    tabBarViewController->tabBarView->select(MainTabBarType::challenge);
}

// ---- The tab list -----------------------------------------------------------------------------

std::vector<MainTabBarType> MainCoordinator::tabList(bool byChallengeDate) const {
    const auto media = settings();
    auto tabs = media.tabSettings.orderedTabs();
    // Removes every entry of the type and does nothing when there is none, so callers need not
    // check first.
    const auto drop = [&tabs](MainTabBarType type) {
        tabs.erase(std::remove(tabs.begin(), tabs.end(), type), tabs.end());
    };
    if (!media.isAIChatEnabled()) drop(MainTabBarType::aicoach);
    if (byChallengeDate && !dependencies->sessionService->challengeConfig->challengeStartDate()) drop(MainTabBarType::challenge);
    const auto has = [&tabs](MainTabBarType type) {
        return std::find(tabs.begin(), tabs.end(), type) != tabs.end();
    };
    if (has(MainTabBarType::aicoach) && has(MainTabBarType::challenge)) {
        // With both coach and challenge present, measure is moved to index 2. For example feed,
        // measure, insights, aicoach, challenge becomes feed, insights, measure, aicoach,
        // challenge. Dropping it first avoids a duplicate, and the insert adds it even if the
        // configured order had left it out.
        drop(MainTabBarType::measure);
        tabs.insert(tabs.begin() + std::min<std::ptrdiff_t>(2, std::ssize(tabs)),
                    MainTabBarType::measure);
    }
    return tabs;
}

void MainCoordinator::setupTabBar() {
    // Controllers are built without regard to the challenge date, so the challenge tab exists
    // before it is shown. When a date appears or goes away, updateVisibleTabs only picks from
    // these controllers, and the other tabs keep their state.
    allTabBarChildControllers = makeTabControllers(tabList(false));
    updateVisibleTabs();
}

std::vector<std::shared_ptr<MainTabBarItemNavigationController>>
MainCoordinator::makeTabControllers(const std::vector<MainTabBarType>& tabs) {
    std::vector<std::shared_ptr<MainTabBarItemNavigationController>> controllers;
    for (const auto type : tabs) {
        const auto navigation = make<MainTabBarItemNavigationController>(type);
        const auto item = Foundation::makeShared<UITabBarItem>(std::nullopt, nullptr, nullptr);
        // The custom tab bar takes the taps, so the system item is disabled. It still carries an
        // identifier made of "tab." and the type's raw value.
        item->setEnabled(false);
        item->setAccessibilityIdentifier("tab." + std::string(rawValue(type)));
        navigation->setTabBarItem(item);
        navigation->setupTabBarItemAppearance();
        navigation->setupNavigationBarAppearance();
        // The measure tab has no child flow, but its controller is still added, so that the
        // measure tab holds a place among the visible controllers. The other flows stay subscribed
        // in this coordinator's dispose bag.
        if (const auto child = makeChildCoordinator(type, navigation))
            coordinate(child).subscribe().disposed(disposeBag);
        controllers.push_back(navigation);
    }
    return controllers;
}

// Only the feed's coordinator is also kept in a member, because the forwarding methods at the end
// of the file reach the dashboard through it.
std::shared_ptr<BaseCoordinator> MainCoordinator::makeChildCoordinator(
    MainTabBarType type, const std::shared_ptr<MainTabBarItemNavigationController>& navigation) {
    switch (type) {
    case MainTabBarType::feed:
        dashboardCoordinator = make<DashboardCoordinator>(navigation, dependencies);
        dashboardCoordinator->challengeTabRequestedSubject.asObservable()
            .subscribe([weak = weakSelf()](const Event&) {
                const auto self = weak.lock();
                // The dashboard's request becomes a tap on the challenge item. While that tab is
                // hidden there is no such item, and the request has no effect.
                if (self && self->tabBarViewController)
                    tapTabItem(*self->tabBarViewController, MainTabBarType::challenge);
            })
            .disposed(disposeBag);
        dashboardCoordinator->challengeProgressRequestedSubject.asObservable()
            .subscribe([weak = std::weak_ptr(dashboardCoordinator)](const Event&) {
                const auto dashboard = weak.lock();
                if (!dashboard) return;
                make<ChallengeProgressCoordinator>(dashboard->serviceContainer(), dashboard)
                    ->show(ModalTransition::fullScreen());
            })
            .disposed(disposeBag);
        return dashboardCoordinator;
    case MainTabBarType::challenge: return make<ChallengeCoordinator>(navigation, dependencies);
    case MainTabBarType::aicoach: return make<AICoachCoordinator>(navigation, dependencies);
    case MainTabBarType::insights: return make<InsightsCoordinator>(navigation, dependencies);
    // Tapping measure starts a flow from handleTabTap instead of showing tab content, so there is
    // nothing to coordinate.
    case MainTabBarType::measure: return nullptr;
    }
    return nullptr;
}

void MainCoordinator::updateVisibleTabs() {
    const auto tabs = tabList(true);
    std::vector<std::shared_ptr<UIViewController>> visible;
    // The outer loop runs over the tab list, so the visible controllers follow its order and not
    // the order in which they were built. A type without a controller adds nothing.
    for (const auto type : tabs)
        for (const auto& controller : allTabBarChildControllers)
            if (controller->type == type) visible.push_back(controller);
    // With nothing to show, the tabs already on screen stay as they are.
    if (visible.empty()) return;
    const auto feed = std::find(tabs.begin(), tabs.end(), MainTabBarType::feed);
    // The feed is selected wherever it stands: in insights, feed, measure it gives index 1.
    // Without a feed the first tab is taken.
    const auto selected = feed == tabs.end() ? 0 : static_cast<std::size_t>(feed - tabs.begin());
    tabBarViewController->setViewControllers(visible, true);
    tabBarViewController->setSelectedIndex(selected);
    // The next line dereferences the custom tab bar, so the view has to be loaded by now.
    tabBarViewController->loadViewIfNeeded();
    tabBarViewController->tabBarView->configure(tabs, selected);
    // The router's selected-tab subject replays the tab on screen from the start.
    if (selected < tabs.size())
        dependencies->_router().observers.tabBar.tabSelectedSubject.onNext(tabs[selected]);
}

// ---- Tab taps ---------------------------------------------------------------------------------

void MainCoordinator::selectTab(std::size_t index, MainTabBarType type) {
    // The controller and the router's subject change together here, so listeners hear about a tab
    // only once it is the selected one.
    tabBarViewController->setSelectedIndex(index);
    dependencies->_router().observers.tabBar.tabSelectedSubject.onNext(type);
}

void MainCoordinator::handleTabTap(std::size_t index, std::optional<std::size_t> previous) {
    (void)previous;
    const auto& tabs = tabBarViewController->viewControllers();
    // The index comes from the tab bar and is checked against the controllers now installed. The
    // type is then read from the controller itself, so it matches what is shown at that index.
    if (index >= tabs.size()) return;
    const auto navigation = std::dynamic_pointer_cast<MainTabBarItemNavigationController>(tabs[index]);
    if (!navigation) return;
    const auto type = navigation->type;
    auto& router = dependencies->_router();
    // This goes out for each recognised tap, even one that leaves the selected tab unchanged, such
    // as measure. The selected-tab subject fires only through selectTab.
    router.observers.tabBar.itemTappedSubject.onNext(type);
    auto& analytics = *AnalyticsService::shared();
    switch (type) {
    case MainTabBarType::measure: {
        // The tab that stays selected is the one selected before the tap (never the measure
        // tab itself, so a measure tab at index 0 cannot tap itself again), else the feed.
        std::optional<MainTabBarType> back;
        // A measure tap does not change the selected index, so this still returns the tab that was
        // on screen before it.
        const auto selected = tabBarViewController->selectedViewController();
        if (const auto current =
                std::dynamic_pointer_cast<MainTabBarItemNavigationController>(selected);
            current && current->type != MainTabBarType::measure)
            back = current->type;
        const auto weak = weakSelf();
        // Only the custom bar needs to go back, since the content never left its tab. The closure
        // runs half a second later and may outlive the coordinator, hence the weak pointer.
        Async::main(0.5, [weak, back] {
            if (const auto self = weak.lock())
                self->tabBarViewController->tabBarView->select(back.value_or(MainTabBarType::feed),
                                                               true);
        });
        analytics.track(AnalyticsEvent::measure(
            AnalyticsMeasureEvent::shown(AnalyticsMeasureEvent::MeasureSpot::tabbar)));
        openMeasurement(false).subscribe().disposed(disposeBag);
        break;
    }
    case MainTabBarType::challenge: {
        const auto start = dependencies->sessionService->challengeConfig->challengeStartDate();
        const int day = start ? challengeDayNumber(*start) : -1;
        // Days count from 0, so a challenge started today is day 0 and the last valid day is
        // daysCount() - 1. With no date, a future date or a finished span, the finish screen opens
        // and the tab is not selected.
        if (start && day >= 0 && day < ChallengeConfig::daysCount()) {
            analytics.track(AnalyticsEvent::challenge(AnalyticsChallengeEvent::tabEntered()));
            selectTab(index, type);
        } else {
            make<FinishChallengeCoordinator>(router.dependencies(), shared_from_this())
                ->show(ModalTransition::fullScreen());
        }
        break;
    }
    case MainTabBarType::aicoach:
        // The flag silences one event only: the result screen clears it before opening the coach,
        // and this case sets it again, so the next tap is tracked.
        if (shouldSendAICoachTabTapped)
            analytics.track(AnalyticsEvent::aicoach(AnalyticsAICoachEvent::tapped("tab")));
        shouldSendAICoachTabTapped = true;
        selectTab(index, type);
        break;
    case MainTabBarType::feed:
        selectTab(index, type);
        analytics.track(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::tabEntered(
            AnalyticsDashboardEvent::DashbordSpot::inSession)));
        break;
    case MainTabBarType::insights:
        selectTab(index, type);
        analytics.track(AnalyticsEvent::insights(AnalyticsInsightsEvent::tapped()));
        break;
    }
}

void MainCoordinator::challengeStartChanged(bool hasDate) {
    // The challenge item must be on the bar before it can be selected. This call also puts the
    // selection on the feed, so the switch to the challenge tab has to come after it. When the
    // date is gone, the feed stays selected.
    updateVisibleTabs();
    if (!hasDate) return;
    const auto standard = Foundation::UserDefaults::standard();
    // The flag only goes from unset to true here, and the check saves a repeated write.
    if (!standard->boolForKey("isChallengeFeaturePushScheduled"))
        standard->set(true, "isChallengeFeaturePushScheduled");
    LocalNotificationService::shared()->removeNotifications(
        LocalNotificationService::NotificationType::Case::challenge);
    tabBarViewController->tabBarView->select(MainTabBarType::challenge);
}

// ---- Subscriptions ----------------------------------------------------------------------------

void MainCoordinator::interactions() {
    // The subscriptions sit in a dispose bag owned by this coordinator, so a strong capture in
    // their closures would form a cycle and it would never be released.
    const auto weak = weakSelf();
    auto& router = dependencies->_router();
    const auto main = Rx::MainScheduler::instance();

    // 1 and 17. The heart-score notifications.
    subscribeHeartScoreNotifications();
    // The challenge start.
    Rx::observe(Foundation::UserDefaults::standard(), ChallengeConfig::startDateKey)
        .map([](const std::optional<Foundation::PropertyListValue>& value) {
            // Only the presence of a date matters. Replacing one date with another yields true
            // twice, and distinctUntilChanged drops the second, so the tabs are rebuilt only when
            // a date appears or disappears.
            return value && value->is<Foundation::Date>();
        })
        .distinctUntilChanged()
        .subscribe([weak](const bool& hasDate) {
            if (const auto self = weak.lock()) self->challengeStartChanged(hasDate);
        })
        .disposed(disposeBag);
    // The profile goes to the server whenever it changes.
    dependencies->userService->user()
        .subscribe([weak](const VitaluneUser& user) {
            const auto self = weak.lock();
            // A profile without an id has no server record to update, so it is not sent. The
            // outcome of the request is not used.
            if (!self || !user.userId || !self->dependencies->networkService) return;
            self->dependencies->networkService
                ->requestSucceeded(UserEndpoint::updateUser(*user.userId, user), "interactions()",
                                   "MainCoordinator")
                .subscribe()
                .disposed(self->disposeBag);
        })
        .disposed(disposeBag);
    // Tab taps.
    viewModel->tabSelectedSubject.asObservable()
        .withPrevious()
        .subscribe([weak](const Rx::PreviousAndCurrent<std::size_t>& taps) {
            if (const auto self = weak.lock()) self->handleTabTap(taps.current, taps.previous);
        })
        .disposed(disposeBag);
    // Back to the dashboard after the insights or challenge tab; the replayed tab is not a tap.
    {
        // The flag is shared because the filter outlives this block. A replayed tab arrives during
        // subscribe, while the flag is true, and is dropped. The filter must stand before
        // observeOn, which could deliver the replay after the flag has changed, and before
        // withPrevious, so that the replay does not count as the previous tap.
        auto replaying = Foundation::makeShared<bool>(true);
        router.observers.tabBar.itemTappedSubject.asObservable()
            .filter([replaying](const MainTabBarType&) { return !*replaying; })
            .withPrevious()
            .observeOn(main)
            .subscribe([weak](const Rx::PreviousAndCurrent<MainTabBarType>& types) {
                const auto self = weak.lock();
                // Going from challenge to feed sends the signal, while feed to feed does not. The
                // first tap after subscribing has no previous one and sends nothing.
                if (!self || types.current != MainTabBarType::feed || !types.previous) return;
                if (*types.previous == MainTabBarType::insights ||
                    *types.previous == MainTabBarType::challenge)
                    self->dependencies->_router().observers.tabBar.backToDashboardSubject.onNext({});
            })
            .disposed(disposeBag);
        *replaying = false;
    }
    // 6 and 8: measurement entries; 7 and 9: heart age.
    subscribeMeasurementEntries();
    subscribeHeartAge();
    // The first HealthKit tutorial overlay, over the feed tab.
    dependencies->healthKitService->showTutorialSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            // Read when the event arrives and not when subscribing, so a tutorial that was
            // recorded earlier in the same session also stops this one.
            if (self->dependencies->sessionService->userDefaults->boolForKey(
                    "didHealthKitTutorialFlowAppeared"))
                return;
            self->tabBarViewController->tabBarView->select(MainTabBarType::feed, true);
            self->tabBarViewController->showHealthKitTutorial1();
        })
        .disposed(disposeBag);
    // The second overlay.
    router.observers.healthKit.showTutorial2Subject.asObservable()
        .observeOn(main)
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->tabBarViewController->showHealthKitTutorial2();
        })
        .disposed(disposeBag);
    // After the consent screen.
    subscribeConsentClosed();
    // The analytics user properties follow the profile.
    dependencies->userService->user()
        .subscribe([weak](const VitaluneUser&) {
            // The emitted user serves only as a trigger, and the container works out the
            // properties itself.
            if (const auto self = weak.lock()) self->dependencies->updateUserProperties();
        })
        .disposed(disposeBag);
    // The result screen opens the coach tab without a "tab" coach event.
    router.observers.result.showAICoachScreenSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            // Cleared before the selection, because the tap handler reads the flag and sets it
            // back to true.
            self->shouldSendAICoachTabTapped = false;
            self->tabBarViewController->tabBarView->select(MainTabBarType::aicoach);
        })
        .disposed(disposeBag);
    // 15 and 16. When the coach closes itself, the tab before it comes back.
    auto remembered = Foundation::makeShared<MainTabBarType>(MainTabBarType::feed);
    router.observers.tabBar.itemTappedSubject.asObservable()
        .withPrevious()
        .subscribe([remembered](const Rx::PreviousAndCurrent<MainTabBarType>& types) {
            // A tap on insights followed by one on the coach stores insights, and a forced close
            // then selects insights again.
            if (types.current == MainTabBarType::aicoach && types.previous)
                *remembered = *types.previous;
        })
        .disposed(disposeBag);
    router.observers.aiCoach.forceCloseSubject.asObservable()
        .subscribe([weak, remembered](const Event&) {
            if (const auto self = weak.lock())
                self->tabBarViewController->tabBarView->select(*remembered);
        })
        .disposed(disposeBag);
    // Symptoms and sign-up prompts.
    subscribePrompts();
}

// ---- Forwarding for the notification routes ---------------------------------------------------

void MainCoordinator::openDashboardTrends() {
    calls_.push_back("trends");
    // The call is logged above even when nothing opens. The coordinator is null when the tab list
    // had no feed, and the request is then dropped.
    if (!dashboardCoordinator) return;
    if (const auto screen = dashboardCoordinator->dashboardViewController())
        screen->rootView()->visibleDesign()->trendOpenSubject.onNext({});
}

void MainCoordinator::openLastSleep() {
    calls_.push_back("lastSleep");
    if (!dashboardCoordinator) return;
    // The dashboard may have no screen yet. The request is not kept for later in that case.
    if (const auto screen = dashboardCoordinator->dashboardViewController())
        screen->viewModel()->pushLastSleepSubject.onNext({});
}

void MainCoordinator::openLastWorkout() {
    calls_.push_back("lastWorkout");
    if (!dashboardCoordinator) return;
    // Takes the same path as openLastSleep, with the workout's own subject on the view model.
    if (const auto screen = dashboardCoordinator->dashboardViewController())
        screen->viewModel()->pushLastWorkoutSubject.onNext({});
}

void MainCoordinator::openStartChallengeFromInsightCard() {
    // The log entry differs from the method's name, so code that reads calls() has to look for
    // "tryChallenge".
    calls_.push_back("tryChallenge");
    if (!dashboardCoordinator) return;
    if (const auto screen = dashboardCoordinator->dashboardViewController())
        screen->viewModel()->openStartChallengeFromInsightCardSubject.onNext({});
}
