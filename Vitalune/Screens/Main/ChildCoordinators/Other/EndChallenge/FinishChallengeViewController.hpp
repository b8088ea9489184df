#pragma once
// The finish screen: it reports "challenge_completed" for a stored challenge, fills the summary
// once, and fills the rings on every appearance. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeViewModel.hpp"

class FinishChallengeViewController : public AppViewController<FinishChallengeView, FinishChallengeViewModel> {
public:
    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void bind() override;
    void viewDidAppear(bool animated) override;
};
