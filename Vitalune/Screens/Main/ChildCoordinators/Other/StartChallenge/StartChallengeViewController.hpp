#pragma once
// The challenge start screen: no navigation bar and no swipe back; its close button and its
// slider report to the view model, the slider after "challenge_started" is tracked. Made by its
// coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeViewModel.hpp"

class StartChallengeViewController : public AppViewController<StartChallengeView, StartChallengeViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isInteractivePopEnabled() const override { return false; }
    void bind() override;
};
