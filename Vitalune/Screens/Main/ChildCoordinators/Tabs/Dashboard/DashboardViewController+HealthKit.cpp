// The dashboard controller's reflection of the health store import: the header's sync buttons,
// the device cards, the new-beat markers, the import banner held back while the first-run
// health tutorial runs, and the health-insights cards. The sleep and workout panels follow at
// the end (bindActivityPanels()). Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header+SyncButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIRefreshControl.hpp"

namespace {

using Nothing = std::monostate;

// The state the tutorial's subscriptions share; it lives as long as they do.
struct TutorialState {
    // The health tutorial is running and import counts are held back.
    bool isTutorialActive = false;
    // The last count held back while the tutorial ran (-1: none).
    std::int64_t pendingSyncCount = -1;
};

// Only a stored true counts as the accepted health store permission.
bool acceptedPermission(const HealthKitService& service) {
    // A value that was never stored reads as not accepted.
    return service.userDefaults->optionalBool(HealthKitService::acceptedPermissionKey)
        .value_or(false);
}

// The app's router, through the container of the screen's coordinator; none without one.
Router* routerOf(const std::shared_ptr<BaseCoordinator>& coordinator) {
    // The pointer is borrowed from the container and must not be kept beyond the call that asked
    // for it.
    if (!coordinator || !coordinator->serviceContainer()) return nullptr;
    return &coordinator->serviceContainer()->_router();
}

} // namespace

// Connects the HealthKit service and the view model to the header, banner, markers and insight
// cards. The closures hold the controller weakly because their subscriptions sit in its own
// disposeBag; a strong pointer would keep both alive. View updates are moved to the main scheduler
// first.
void DashboardViewController::bindHealthKit() {
    const auto& model = *viewModel();
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    // Without a HealthKit service this whole block is skipped, leaving only the readiness videos
    // and the activity panels bound.
    if (const auto& healthKit = model.healthKitService) {
        // Fires on each availability value and drives the delayed check against forceSyncSubject
        // further down.
        const Rx::PublishSubject<Nothing> beatsTrigger;
        // Feeds the count held back during the tutorial into the same subscription that handles
        // live counts.
        const Rx::PublishSubject<std::int64_t> deferredSyncCount;
        const auto tutorial = Foundation::makeShared<TutorialState>();

        // Repeated permissions are dropped, so the views change only when the value does. Any
        // state other than authorized is passed as true.
        healthKit->permissionSubject.asObservable()
            .distinctUntilChanged()
            .observeOn(main)
            .subscribe([weak](const HealthKitPermission& permission) {
                if (const auto self = weak.lock())
                    self->rootView()->updateHealthKitState(permission !=
                                                           HealthKitPermission::authorized);
            })
            .disposed(disposeBag);

        // Pairs each availability value with the latest sync state. withLatestFrom drops values
        // until its second source has emitted, so startWith supplies `nothing` and an early
        // availability value still gets through.
        model.isHealthKitBeatsAvailable()
            .withLatestFrom(healthKit->syncSubject.asObservable().startWith(
                                HealthKitBeatsState::nothing),
                            [](const bool& available, const HealthKitBeatsState& state) {
                                return std::pair(available, state);
                            })
            .observeOn(main)
            .subscribe([weak, beatsTrigger](const std::pair<bool, HealthKitBeatsState>& value) {
                // Sent before the checks below, so the delayed follow-up runs even when this
                // closure returns early; it tests the permission itself.
                beatsTrigger.onNext({});
                const auto self = weak.lock();
                if (!self) return;
                const auto& [available, state] = value;
                // While the latest state is `refresh`, availability must not replace it on the
                // button. Otherwise, with permission accepted, true shows `sync` and false shows
                // `nothing`.
                if (state == HealthKitBeatsState::refresh ||
                    !acceptedPermission(*self->viewModel()->healthKitService))
                    return;
                self->rootView()->setSyncState(available ? HealthKitBeatsState::sync
                                                         : HealthKitBeatsState::nothing);
            })
            .disposed(disposeBag);

        healthKit->syncSubject.asObservable()
            .observeOn(main)
            .subscribe([weak](const HealthKitBeatsState& state) {
                const auto self = weak.lock();
                if (!self) return;
                const auto root = self->rootView();
                // `refresh` is displayed even without an accepted permission. Any other state
                // without it is not passed to the root view; the buttons are only asked to apply
                // the state they have.
                if (state == HealthKitBeatsState::refresh ||
                    acceptedPermission(*self->viewModel()->healthKitService)) {
                    root->setSyncState(state);
                    return;
                }
                for (const auto& design : root->designs())
                    design->headerView->syncNavButton->applyState();
            })
            .disposed(disposeBag);

        // The force-sync state is sampled when the trigger fires and acted on a second later,
        // after the availability update above. Until forceSyncSubject has delivered a state,
        // triggers are dropped. `sync` and `nothing` change the buttons, while `refresh` leaves
        // them alone.
        beatsTrigger.asObservable()
            .withLatestFrom(healthKit->forceSyncSubject.asObservable())
            .delay(1, main)
            .subscribe([weak](const HealthKitBeatsState& state) {
                const auto self = weak.lock();
                // The permission is read after the delay, so a change during that second is taken
                // into account.
                if (!self || !acceptedPermission(*self->viewModel()->healthKitService)) return;
                const auto root = self->rootView();
                if (state == HealthKitBeatsState::sync) {
                    for (const auto& design : root->designs())
                        design->headerView->syncNavButton->showSync();
                } else if (state == HealthKitBeatsState::nothing) {
                    root->setSyncState(HealthKitBeatsState::nothing);
                }
            })
            .disposed(disposeBag);

        bindNewBeatMarkers();

        model.startRefreshingHealthKitSubject.asObservable()
            .observeOn(main)
            .subscribe([weak](const Nothing&) {
                if (const auto self = weak.lock()) self->rootView()->startSyncLoading();
            })
            .disposed(disposeBag);
        model.endRefreshingHealthKitSubject.asObservable()
            .observeOn(main)
            .subscribe([weak](const Nothing&) {
                const auto self = weak.lock();
                if (!self) return;
                // The pull control is ended in each design, not just the visible one, so none
                // keeps spinning after a switch.
                for (const auto& design : self->rootView()->designs())
                    design->refreshControl->endRefreshing();
            })
            .disposed(disposeBag);

        model.anyBeatsOnceRead()
            .observeOn(main)
            .subscribe([weak](const bool& anyBeatsOnceRead) {
                const auto self = weak.lock();
                if (!self) return;
                for (const auto& design : self->rootView()->designs())
                    design->healthInsightsView->configure(anyBeatsOnceRead);
            })
            .disposed(disposeBag);

        healthKit->showTutorialSubject.asObservable()
            .observeOn(main)
            .subscribe([weak, tutorial](const Nothing&) {
                const auto self = weak.lock();
                // Once the tutorial flow has appeared, a further request is ignored and counts are
                // not held back again.
                if (!self || self->viewModel()->didHealthKitTutorialFlowAppeared) return;
                // From here on import counts go to pendingSyncCount, until the second tutorial
                // screen has been shown.
                tutorial->isTutorialActive = true;
                for (const auto& design : self->rootView()->designs())
                    design->scrollView->setContentOffset({0, 0}, true);
            })
            .disposed(disposeBag);

        // Live and deferred counts share one path, so a held-back count gets the same banner and
        // markers as a fresh one.
        Rx::Observable<std::int64_t>::merge(
            {model.healthKitSyncWithCount.asObservable(), deferredSyncCount.asObservable()})
            .observeOn(main)
            .subscribe([weak, tutorial](const std::int64_t& count) {
                const auto self = weak.lock();
                if (!self) return;
                if (tutorial->isTutorialActive) {
                    // Only the latest count is kept: if 4 and then 9 arrive during the tutorial, 9
                    // is what appears afterwards.
                    tutorial->pendingSyncCount = count;
                    return;
                }
                const auto root = self->rootView();
                for (const auto& design : root->designs())
                    design->showHealthKitMeasurementBanner(static_cast<int>(count));
                // Only a positive count turns the markers on; zero or less goes to the banner but
                // does not switch existing markers off.
                if (count > 0) root->setHealthKitMarkersVisible(true);
            })
            .disposed(disposeBag);

        // The first tutorial screen leads to the second only while the tutorial is active. A
        // stored true from an earlier run therefore does not open it.
        model.didHealthKitTutorial1ScreenShown()
            .filter([](const bool& shown) { return isTrue(shown); })
            .observeOn(main)
            .subscribe([weak, tutorial](const bool&) {
                const auto self = weak.lock();
                if (!self || !tutorial->isTutorialActive) return;
                // Without a coordinator or its container there is no router, and the second screen
                // is not requested.
                if (const auto router = routerOf(self->coordinator()))
                    router->observers.healthKit.showTutorial2Subject.onNext({});
            })
            .disposed(disposeBag);

        model.didHealthKitTutorial2ScreenShown()
            .filter([](const bool& shown) { return isTrue(shown); })
            .observeOn(main)
            .subscribe([tutorial, deferredSyncCount](const bool&) {
                if (!tutorial->isTutorialActive) return;
                // Cleared before the pending count is sent; otherwise the count subscription could
                // see the tutorial as still active and hold the count back again.
                tutorial->isTutorialActive = false;
                // Reading and resetting in one step leaves -1 behind, so the same count can't be
                // released twice.
                const auto pending = std::exchange(tutorial->pendingSyncCount, -1);
                deferredSyncCount.onNext(pending);
            })
            .disposed(disposeBag);
    }

    // Outside the HealthKit block, so readiness videos resume on a tab change whether or not the
    // service exists.
    model.tabActiveSubject.asObservable()
        .subscribeOn(main)
        .subscribe([weak](const Nothing&) {
            if (const auto self = weak.lock()) self->rootView()->resumeReadinessVideos();
        })
        .disposed(disposeBag);

    bindActivityPanels();
}

// Opening the measurement list, the last measurement or a readiness card with content clears the
// markers a second later; the stored "hasNewBeats" shows or hides them.
void DashboardViewController::bindNewBeatMarkers() {
    const auto root = rootView();
    const auto weak = weakSelf();
    const auto main = Rx::MainScheduler::instance();
    // Three different events are reduced to Nothing so that they can be merged. openReadiness()
    // reports whether the card is empty, so the filter lets through only cards with content. The
    // root view is captured weakly through the controller, which may be gone when the delay ends.
    Rx::Observable<Nothing>::merge(
        {root->viewAllMeasurement(),
         root->openLastMeasurement().map([](const HealthVariability&) { return Nothing{}; }),
         root->openReadiness()
             .filter([](const bool& isEmpty) { return !isEmpty; })
             .map([](const bool&) { return Nothing{}; })})
        .delay(1, main)
        .subscribe([weak](const Nothing&) {
            if (const auto self = weak.lock()) self->rootView()->setHealthKitMarkersVisible(false);
        })
        .disposed(disposeBag);
    // Follows the stored flag in both directions. The taps above only hide the markers and do not
    // write the flag, while clearNewBeats() resets it in the defaults.
    viewModel()->hasNewBeats()
        .observeOn(main)
        .subscribe([weak](const bool& visible) {
            if (const auto self = weak.lock()) self->rootView()->setHealthKitMarkersVisible(visible);
        })
        .disposed(disposeBag);
}
