/*
 * Sets up the placeholder flow for the heart risk test, keeps the previous result and tells the
 * router's observers when the user continues.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/HeartRiskTest/HeartRiskTestCoordinator.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Core/Router/Router.hpp"

HeartRiskTestCoordinator::HeartRiskTestCoordinator(const std::shared_ptr<UIViewController>& parent,
                                                   std::shared_ptr<Dependencies> dependencies,
                                                   std::optional<HeartRiskTestResult> previous)
    : PlaceholderModalFlowCoordinator(parent, std::move(dependencies),
                                      ModalTransition::fullScreen(), "Heart risk test",
                                      std::nullopt),
      previousResult(std::move(previous)) {}

void HeartRiskTestCoordinator::onContinue() {
    // The base class handles the tap first, and the observers are told after that call returns.
    // The dependencies must not be null here.
    PlaceholderModalFlowCoordinator::onContinue();
    dependencies->_router().observers.highRiskTest.disappearedSubject.onNext({});
}
