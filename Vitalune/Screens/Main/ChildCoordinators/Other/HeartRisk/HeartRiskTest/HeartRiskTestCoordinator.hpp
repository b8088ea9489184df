#pragma once
// The heart-risk test, presented full screen over the controller it is given, with the previous
// result (if any). For now a plain screen with the test's name whose "Continue" closes it; once
// it has gone the router's `highRiskTest.disappearedSubject` emits. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include <memory>
#include <optional>

class HeartRiskTestCoordinator : public PlaceholderModalFlowCoordinator {
public:
    HeartRiskTestCoordinator(const std::shared_ptr<UIViewController>& parent,
                             std::shared_ptr<Dependencies> dependencies,
                             std::optional<HeartRiskTestResult> previousResult);

    const std::optional<HeartRiskTestResult> previousResult;

protected:
    void onContinue() override;
};
