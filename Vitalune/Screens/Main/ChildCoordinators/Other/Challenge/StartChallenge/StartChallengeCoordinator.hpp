#pragma once
// The challenge's start screen: for now a plain screen with the flow's name ("Start challenge").
// "Continue" starts the challenge (the start date is now; the challenge's store announces it on
// `startedChallengeSubject`) and closes the screen. Shown by its caller with show(). Main queue
// only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

class StartChallengeCoordinator : public PlaceholderFlowCoordinator {
public:
    // Where the start screen is opened from.
    enum class OpenSpot { onboardingQuestionnaire, otherCases };

    StartChallengeCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                              const std::shared_ptr<BaseCoordinator>& parent, OpenSpot spot);

    const OpenSpot spot;

protected:
    void interactions() override;
};
