/*
 * Adds two signals to the placeholder screen: an analytics event sent during construction, and a
 * router event sent each time the inherited dismiss subject emits.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildCoordinators/Fakedoor/FakedoorStartCoordinator.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Core/Router/Router.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

FakedoorStartCoordinator::FakedoorStartCoordinator(std::shared_ptr<Dependencies> dependencies,
                                                   const std::shared_ptr<BaseCoordinator>& parent)
    : PlaceholderFlowCoordinator(std::move(dependencies), parent, "Device interest",
                                 std::nullopt) {
    AnalyticsService::shared()->track(AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::shown()));
}

void FakedoorStartCoordinator::interactions() {
    PlaceholderFlowCoordinator::interactions();
    dismissSubject.asObservable()
        .subscribe([weak = std::weak_ptr<Dependencies>(dependencies)](const Event&) {
            // The weak capture keeps this subscription from prolonging the life of the
            // dependencies; if they are already gone at dismissal, nothing is sent to the router.
            if (const auto container = weak.lock())
                container->_router().observers.fakedoor.disappearedSubject.onNext({});
        })
        .disposed(disposeBag);
}
