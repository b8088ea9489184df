#pragma once
// The running challenge's progress screen: for now a plain screen with the flow's name
// ("Challenge progress"); "Continue" closes it. Shown by its caller with show(). Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"

class ChallengeProgressCoordinator : public PlaceholderFlowCoordinator {
public:
    ChallengeProgressCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                                 const std::shared_ptr<BaseCoordinator>& parent);
};
