/*
 * Answers what reaches the app from outside its own screens: a notification, a deep link, and the
 * application's terminate and foreground events. handle() and handleDeepLink() store their input
 * first and act on it only in a launch state that can serve it; otherwise it stays in
 * notificationRequest_ or deepLinkAction_ until the routing hands it back or drops it. Once
 * served, the stored copy is cleared so that it does not run again. Both can put a new
 * MainCoordinator in baseCoordinator_, which later coordinators and sign-in screens build on.
 */
#include "Vitalune/Application/AppCoordinator.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"
#include "Vitalune/Screens/Main/MainCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIWindow.hpp"

#include <algorithm>
#include <functional>

namespace {

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The dashboard's screen of the main screen just installed; none without a dashboard tab.
std::shared_ptr<DashboardViewController> dashboardScreen(const MainCoordinator& main) {
    return main.dashboardCoordinator ? main.dashboardCoordinator->dashboardViewController()
                                     : nullptr;
}

} // namespace

void AppCoordinator::handle(const UNNotificationRequest& request) {
    notificationRequest_ = request;
    // Outside the main state the request just waits in notificationRequest_. openMain() passes it
    // in again, while the update route and an onboarding route without a deep link drop it.
    if (appState_.value() != AppLaunchEntry::main) return;
    const auto& identifier = request.identifier;
    const auto& content = request.content;
    const auto main = make<MainCoordinator>(dependencies, false);
    const auto tapped = [&](const std::string& id) {
        AnalyticsService::shared()->track(AnalyticsEvent::push(
            AnalyticsPushEvent::tapped(id, content.title, content.subtitle, content.body)));
    };
    // The step runs 0.5 s after the new root is installed. Capturing `main` by value keeps that
    // coordinator alive until then, whatever becomes of baseCoordinator_ in the meantime.
    const auto later = [main](std::function<void(MainCoordinator&)> step) {
        Foundation::DispatchQueue::main().asyncAfter(0.5, [main, step] { step(*main); });
    };
    // Identifiers are matched by substring and the first hit wins, so a longer name has to be
    // tested before a name it contains. "heartScoreIsReady" also contains "heartScore", and the
    // shorter test would take it if it came first.
    if (contains(identifier, "continueChallengeVersion1") ||
        contains(identifier, "continueChallengeVersion2")) {
        main->startContinuingChallenge(window_);
        tapped("continue_challenge");
    } else if (contains(identifier, "seeChallengeResults")) {
        main->installAsRoot(window_);
        make<FinishChallengeCoordinator>(dependencies, main)->show(ModalTransition::fullScreen());
        tapped("finish_challenge");
    } else if (contains(identifier, "measurementReminder")) {
        main->start(window_);
        showSplashSpinner();
        tapped(identifier);
    } else if (contains(identifier, "heartScoreIsChanged") ||
               contains(identifier, "heartScoreIsReady")) {
        main->installAsRoot(window_);
        // Without a dashboard tab the main screen is still installed and the tap still tracked;
        // just the jump to the heart age is left out.
        if (const auto screen = dashboardScreen(*main))
            screen->rootView()->unblockedView->heartAgeTappedSubject.onNext({});
        tapped(contains(identifier, "heartScoreIsChanged") ? "heart_score_changed"
                                                           : "heart_score_ready");
    } else if (contains(identifier, "heartScore")) {
        main->installAsRoot(window_);
        main->openMeasurement(false).subscribe().disposed(disposeBag);
        tapped("heart_score_remaining");
    } else if (contains(identifier, "readiness")) {
        main->installAsRoot(window_);
        if (main->dashboardCoordinator) main->dashboardCoordinator->showReadinessFromNotification();
        tapped("readiness_promo");
    } else if (contains(identifier, "heartRiskTest")) {
        main->installAsRoot(window_);
        if (main->dashboardCoordinator)
            main->dashboardCoordinator->viewModel->heartRiskTappedSubject.onNext({});
        tapped("push_risk_test");
    } else if (contains(identifier, "tryChallenge")) {
        main->installAsRoot(window_);
        later([](MainCoordinator& m) { m.openStartChallengeFromInsightCard(); });
        tapped("challenge_try");
    } else if (contains(identifier, "trends")) {
        main->installAsRoot(window_);
        later([](MainCoordinator& m) { m.openDashboardTrends(); });
        tapped("push_trends");
    } else if (contains(identifier, "activitySleep") || contains(identifier, "activityWorkout")) {
        const bool sleep = contains(identifier, "activitySleep");
        AnalyticsService::shared()->track(AnalyticsEvent::healthKitActivity(
            AnalyticsHealthKitActivityEvent::activityPushOpened(sleep ? "sleep" : "workout")));
        main->installAsRoot(window_);
        if (sleep) {
            later([](MainCoordinator& m) { m.openLastSleep(); });
        } else {
            later([](MainCoordinator& m) { m.openLastWorkout(); });
        }
    } else {
        main->start(window_);
    }
    baseCoordinator_ = main;
    // When openMain() passes the stored request, `request`, `identifier` and `content` refer into
    // notificationRequest_ itself. The reset therefore has to stay after their last use.
    notificationRequest_.reset();
}

// A stored user without a token counts as signed out, the same as no stored user at all.
bool AppCoordinator::hasSignedInUser() const {
    const auto stored = dependencies->userService->storedUserObject();
    return stored && VitaluneUser(*stored).token.has_value();
}

// `action` is a copy because callers pass *deepLinkAction_, which this method resets. In a state
// other than main or onboarding the action stays stored: a link that arrives during consent waits
// until openMain() calls back here with the state at main.
void AppCoordinator::handleDeepLink(DeepLinkAction action) {
    deepLinkAction_ = action;
    const auto state = appState_.value();
    if (state == AppLaunchEntry::main) {
        const auto keyWindow = UIWindow::keyWindow();
        const auto top = topMostViewController(keyWindow ? keyWindow->rootViewController() : nullptr);
        // A sign-in screen on top already answers the link; going on would open a second one over
        // it.
        if (isSignInScreen(top)) {
            deepLinkAction_.reset();
            return;
        }
        if (std::dynamic_pointer_cast<MainCoordinator>(baseCoordinator_)) {
            if (!hasSignedInUser()) openDeepLinkSignIn(baseCoordinator_, dependencies);
        } else {
            // No main screen is up yet, so it is started first and sign-in follows 2 s later.
            // baseCoordinator_ has to be set by then, because openSignInIfNeeded() opens the
            // sign-in screen on it.
            const auto main = make<MainCoordinator>(dependencies, false);
            main->start(window_);
            baseCoordinator_ = main;
            const auto weak =
                weakSelf<AppCoordinator>();
            Foundation::DispatchQueue::main().asyncAfter(2.0, [weak] {
                if (const auto self = weak.lock()) self->openSignInIfNeeded();
            });
        }
        deepLinkAction_.reset();
        return;
    }
    if (state == AppLaunchEntry::onboarding) {
        // onboardingCoordinator_ does not own its flow, so an expired reference means that no
        // onboarding is open and one has to be shown before sign-in can be.
        if (onboardingCoordinator_.expired()) openOnboarding();
        if (hasSignedInUser()) {
            deepLinkAction_.reset();
            return;
        }
        const auto keyWindow = UIWindow::keyWindow();
        const auto top = topMostViewController(keyWindow ? keyWindow->rootViewController() : nullptr);
        if (!isSignInScreen(top)) openDeepLinkSignIn(baseCoordinator_, dependencies);
        deepLinkAction_.reset();
    }
}

// The user is looked up again because the stored user may have changed during the delay before
// this call.
void AppCoordinator::openSignInIfNeeded() {
    if (!hasSignedInUser()) openDeepLinkSignIn(baseCoordinator_, dependencies);
}

void AppCoordinator::observeApplicationLifecycle() {
    const auto center = Foundation::NotificationCenter::defaultCenter();
    // The subscriptions sit in this object's own disposeBag. A strong reference in their closures
    // would keep the coordinator alive through its own bag.
    const auto weak = weakSelf<AppCoordinator>();
    Rx::notification(center, UIApplicationLifecycle::willTerminateNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->finishCompletedChallenge();
        })
        .disposed(disposeBag);
    Rx::notification(center, UIApplicationLifecycle::willEnterForegroundNotification)
        .subscribe([weak](const Foundation::Notification&) {
            if (const auto self = weak.lock()) self->refreshChallengeNotifications();
        })
        .disposed(disposeBag);
}

// Ends a challenge as the app terminates by clearing its start date. A plan that cannot be read,
// is missing or has no days leaves the date alone.
void AppCoordinator::finishCompletedChallenge() {
    const auto& defaults = Foundation::UserDefaults::standard();
    std::optional<ChallengeConfig::Days> plan;
    try {
        plan = challengeTaskData(*defaults, "challengeDaysStates");
    } catch (const std::exception&) {
        return;
    }
    if (!plan || plan->empty()) return;
    const auto& lastDay = plan->back();
    // The last day alone decides. With its tasks checked, checked and unchecked, the challenge
    // goes on; with all three checked it is finished. A last day without tasks counts as finished
    // too, since std::all_of is true for an empty range.
    const bool finished = std::all_of(lastDay.begin(), lastDay.end(),
                                      [](const auto& task) { return task.isChecked; });
    // Without a start date no challenge is running, so there is nothing to clear.
    if (!finished || !sessionService_->challengeConfig->challengeStartDate()) return;
    sessionService_->challengeConfig->setChallengeStartDate(std::nullopt);
}

// Passes the stored start date back in unchanged; it is empty when no challenge is running.
void AppCoordinator::refreshChallengeNotifications() {
    sessionService_->challengeConfig->refreshNotifications(
        sessionService_->challengeConfig->challengeStartDate());
}
