/*
 * Connects the insights screen to its view model and starts other flows when the view model asks
 * for them. Most requests go through `route`, which turns an event into the observable of a child
 * flow and keeps it subscribed. News also travels back: when a test closes, the router's observers
 * feed `childScreenDisappearedSubject`, which the view model was given at construction.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/InsightsCoordinator.hpp"

#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRoute.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestCoordinator.hpp"
#include "Vitalune/Services/RateUs/RateUsService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {
using Event = BaseCoordinator::Event;
using InsightsScreen = std::shared_ptr<UIViewController>;
} // namespace

// `dependencies` is copied to the base, not moved, because the view model's arguments read it
// afterwards. Members are initialised in the order the class declares them, so
// `childScreenDisappearedSubject` has to stay declared above `viewModel`, which takes its
// observable here.
InsightsCoordinator::InsightsCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    std::shared_ptr<Dependencies> dependencies)
    : NavigationCoordinator(navigationController, dependencies, {false, false}),
      viewController(make<InsightsViewController::RootViewController>()),
      viewModel(InsightsViewModel::make(dependencies->instaContentService,
                                        dependencies->courseService,
                                        childScreenDisappearedSubject.asObservable())) {}

std::shared_ptr<UIViewController> InsightsCoordinator::createViewController() {
    viewModel->appStoreLink = dependencies->appSettings().appStoreURL();
    // `bind` takes no arguments, so the view model is handed over first.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

// Returns the flow without subscribing to it, unlike those sent through `route`; that is left to
// the caller.
Rx::Observable<BaseCoordinator::Event> InsightsCoordinator::openCommunity() {
    const auto navigation = navigationController();
    if (!navigation) return Rx::Observable<Event>::empty();
    return coordinate(make<CommunityCoordinator>(navigation, dependencies));
}

// Calls `open` for each value of `source` and subscribes to the observable it returns. `flatMap`
// does not cancel an earlier flow when a new value arrives, so two can run side by side. The
// flows' own events are dropped here; the subscription is there to keep them running. The
// coordinator is held weakly because its own bag owns the subscription.
template <class T, class F>
void InsightsCoordinator::route(const Rx::Observable<T>& source, F open) {
    source
        .flatMap([weak = weakSelf<InsightsCoordinator>(), open](const T& value) {
            const auto self = weak.lock();
            if (!self) return Rx::Observable<Event>::empty();
            return open(*self, value);
        })
        .subscribe()
        .disposed(disposeBag);
}

// Does nothing when there is no rating service, and ignores the result of the request.
void InsightsCoordinator::requestReview(RateUsConfigSettings::CodingKeys trigger) const {
    if (dependencies->rateUsService)
        (void)dependencies->rateUsService->requestReviewIfNeeded(trigger);
}

void InsightsCoordinator::interactions() {
    NavigationCoordinator::interactions();
    auto& observers = dependencies->_router().observers;
    // The request carries the screen that the test is to open from, and so does the stress test's
    // below.
    route(viewModel->highRiskTestScreenRequest.asObservable(), [](InsightsCoordinator& self,
                                                                  const InsightsScreen& parent) {
        return openHeartRiskTestRoute(self, self.dependencies, parent, "insights", std::nullopt);
    });
    route(viewModel->stressTestScreenRequest.asObservable(),
          [](InsightsCoordinator& self, const InsightsScreen& parent) {
              return self.coordinate(make<StressTestCoordinator>(parent, self.dependencies));
          });
    using Trigger = RateUsConfigSettings::CodingKeys;
    const auto weak = weakSelf<InsightsCoordinator>();
    // `this` is used just to reach the bag while `interactions` runs; the stored closure keeps the
    // weak pointer instead.
    const auto review = [this, weak](Rx::PublishSubject<std::monostate>& subject, Trigger trigger) {
        subject.asObservable()
            .subscribe([weak, trigger](const std::monostate&) {
                if (const auto self = weak.lock()) self->requestReview(trigger);
            })
            .disposed(disposeBag);
    };
    review(viewModel->storyClosed, Trigger::afterInsightCardClosed);
    review(viewModel->courseClosed, Trigger::afterCourseClosed);
    review(viewModel->courseLessonCompleted, Trigger::afterCourseLessonCompleted);
    // The stress test's or the heart-risk test's closing resumes a story paused for it.
    Rx::Observable<Event>::merge({observers.stressTest.disappearedSubject.asObservable(),
                                  observers.highRiskTest.disappearedSubject.asObservable()})
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->childScreenDisappearedSubject.onNext({});
        })
        .disposed(disposeBag);
    const auto main = Rx::MainScheduler::instance();
    // The closing event names no tab, so the latest selected one is joined to it. The tab is
    // checked at the closing, before the delay: a switch to another tab within the 850 ms does not
    // cancel the reopening.
    route(observers.heartRisk.profileScreenDisappearedSubject.asObservable()
              .withLatestFrom(observers.tabBar.tabSelectedSubject.asObservable())
              .filter([](const MainTabBarType& tab) { return tab == MainTabBarType::insights; })
              .delay(reopenDelay, main),
          [](InsightsCoordinator& self, const MainTabBarType&) {
              // Opens the test over whatever screen is presented on top of the tab. With nothing
              // presented, or with a navigation controller there, the tab's own screen is the
              // parent.
              auto parent = self.viewController->presentedViewController();
              if (!parent || std::dynamic_pointer_cast<UINavigationController>(parent))
                  parent = self.viewController;
              return self.coordinate(
                  make<HeartRiskTestCoordinator>(parent, self.dependencies, std::nullopt));
          });
}
