#pragma once
// The heart-risk test, presented full screen inside its own navigation controller over the
// controller it is given, opening on the stored result when one is given and on the first
// question otherwise. The close button dismisses it (animated) and at once tells the router's
// `highRiskTest.disappearedSubject`; each help tap opens a new help flow over the test. Main
// queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"

#include <memory>
#include <optional>

class HeartRiskTestViewController;
class HeartRiskTestViewModel;

class HeartRiskTestCoordinator : public ModalCoordinator {
public:
    HeartRiskTestCoordinator(const std::shared_ptr<UIViewController>& parent,
                             std::shared_ptr<Dependencies> dependencies,
                             std::optional<HeartRiskTestResult> previousResult);

    const std::optional<HeartRiskTestResult> previousResult;
    const std::shared_ptr<HeartRiskTestViewController> viewController;
    const std::shared_ptr<HeartRiskTestViewModel> viewModel;

    void closeTest();
    [[nodiscard]] Rx::Observable<Event> openHelp();

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
