#pragma once
// The challenge start flow: the two-page start screen. Closing only closes it; sliding the slider
// closes it, starts the challenge now and announces it on `startedChallengeSubject`. From the
// dashboard (`otherCases`) it is shown with show() and closed with dismiss(); after the
// questionnaire (`onboardingQuestionnaire`) it is pushed on the questionnaire's navigation
// controller, which is dismissed as a whole, then the router's result signal and dismissSubject
// follow. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeViewController.hpp"

#include <memory>

class StartChallengeCoordinator : public BaseCoordinator {
public:
    // Where the start screen is opened from.
    enum class OpenSpot { onboardingQuestionnaire, otherCases };

    StartChallengeCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                              const std::shared_ptr<BaseCoordinator>& parent, OpenSpot spot);

    const std::shared_ptr<StartChallengeViewController> viewController;
    const std::shared_ptr<StartChallengeViewModel> viewModel;
    const OpenSpot spot;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void close();
    void join();
};
