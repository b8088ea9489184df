#pragma once
// The finish screen's flow, shown full screen by its opener with show(). Every way out emits
// `finishedChallengeSubject` and dismisses: close and "Finish" end a stored challenge, "Start
// Over" (no challenge stored) starts a new one; going to the background ends a stored challenge
// and dismisses, and does nothing without one. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeViewController.hpp"

#include <memory>

class ChallengeConfig;

class FinishChallengeCoordinator : public BaseCoordinator {
public:
    FinishChallengeCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                               const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<FinishChallengeViewController> viewController;
    const std::shared_ptr<FinishChallengeViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    [[nodiscard]] std::shared_ptr<ChallengeConfig> challenge() const;
    void close();
    void next();
    void enteredBackground();
};
