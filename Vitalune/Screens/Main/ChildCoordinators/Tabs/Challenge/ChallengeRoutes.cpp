/*
 * Turns requests from the challenge view model, and the closing of the profile screen, into opened
 * screens. Two requests go straight to the video player or the router; the others pass through
 * route, which looks up the coordinator at the moment of the request and hands it to an opening
 * function. All subscriptions end with the caller's bag.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeRoutes.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/ExplainerVideo/ExplainerVideo.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestRoute.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeViewModel.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"

namespace {

using Event = BaseCoordinator::Event;
using Presenter = std::function<std::shared_ptr<UIViewController>()>;

// Each value of `source` runs `open` with the live coordinator; a gone one gives an empty flow.
template <class T, class F>
void route(const Rx::Observable<T>& source, const std::weak_ptr<BaseCoordinator>& weak, F open,
           Rx::DisposeBag& bag) {
    // flatMap subscribes to the flow that `open` returns, which is what runs it, and its events
    // are dropped here. An earlier flow is not cancelled by a later value. The coordinator is
    // locked only while `open` runs, so `open` must not keep the reference for later work.
    source
        .flatMap([weak, open](const T&) {
            const auto self = weak.lock();
            if (!self) return Rx::Observable<Event>::empty();
            return open(*self);
        })
        .subscribe()
        .disposed(bag);
}

} // namespace

void bindChallengeRoutes(const std::shared_ptr<BaseCoordinator>& coordinator, ChallengeViewModel& model,
                         Presenter presenter, Rx::DisposeBag& bag) {
    const std::weak_ptr<BaseCoordinator> weak = coordinator;
    const auto& container = coordinator->serviceContainer();
    auto& observers = container->_router().observers;
    model.openHowHrvWorksScreen.asObservable()
        .subscribe([](const std::monostate&) { ExplainerVideo::play(); })
        .disposed(bag);
    // The request is only forwarded to the router's subject, so this route needs neither the
    // coordinator nor the presenter.
    model.openMeasurementScreen.asObservable()
        .bind(observers.dashboard.takeMeasurementSubject.asObserver())
        .disposed(bag);
    // The presenter and the stored test result are both read on each request, not at binding, so a
    // result saved in between is taken into account.
    route(model.openRiskTestScreen.asObservable(), weak,
          [presenter](BaseCoordinator& self) {
              const auto& dependencies = self.serviceContainer();
              return openHeartRiskTestRoute(
                  self, dependencies, presenter(), "challenge",
                  dependencies->sessionService->heartRiskTestResultConfig->heartRiskTestResult());
          },
          bag);
    // The finish flow is shown directly with this coordinator as its parent. The empty flow
    // returned tells route that there is nothing more to wait for.
    route(model.openFinishScreenSubject.asObservable(), weak,
          [](BaseCoordinator& self) {
              make<FinishChallengeCoordinator>(self.serviceContainer(), self.shared_from_this())
                  ->show(ModalTransition::fullScreen());
              return Rx::Observable<Event>::empty();
          },
          bag);
    // The tab is judged when the profile screen closes, before the delay: leaving the challenge
    // tab 0.5 seconds later does not stop the test from opening at 0.85. Until a tab selection has
    // been seen, withLatestFrom lets nothing through. The test coordinator is started directly
    // here, so the profile steps are not gone through again.
    route(observers.heartRisk.profileScreenDisappearedSubject.asObservable()
              .withLatestFrom(observers.tabBar.tabSelectedSubject.asObservable())
              .filter([](const MainTabBarType& tab) { return tab == MainTabBarType::challenge; })
              .delay(challengeRiskTestDelay, Rx::MainScheduler::instance()),
          weak,
          [presenter](BaseCoordinator& self) {
              return self.coordinate(
                  make<HeartRiskTestCoordinator>(presenter(), self.serviceContainer(), std::nullopt));
          },
          bag);
}
