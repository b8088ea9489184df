/*
 * Supplies only the flow's name to the placeholder base, which provides the screen and its
 * behaviour.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Challenge/ChallengeProgress/ChallengeProgressCoordinator.hpp"

ChallengeProgressCoordinator::ChallengeProgressCoordinator(
    const std::shared_ptr<Dependencies>& dependencies,
    const std::shared_ptr<BaseCoordinator>& parent)
    : PlaceholderFlowCoordinator(dependencies, parent, "Challenge progress", std::nullopt) {}
