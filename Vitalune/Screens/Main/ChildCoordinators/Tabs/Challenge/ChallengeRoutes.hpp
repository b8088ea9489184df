#pragma once
// The routes the challenge tab's flow and the challenge progress flow share: the explainer video,
// the measurement through the router, the heart-risk test (with the profile steps it needs
// first), the finish screen, and the test 850 ms after the profile screen opened for it closed
// while the challenge tab is the latest selected tab. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <functional>
#include <memory>

class ChallengeViewModel;
class UIViewController;

// Seconds between the profile screen's closing and the test's opening.
inline constexpr double challengeRiskTestDelay = 0.85;

// Subscribes the routes of `model` into `bag`; each holds `coordinator` weakly and opens its
// screens over `presenter()`. `coordinator` is the flow the children join and the finish
// screen's parent.
void bindChallengeRoutes(const std::shared_ptr<BaseCoordinator>& coordinator, ChallengeViewModel& model,
                         std::function<std::shared_ptr<UIViewController>()> presenter,
                         Rx::DisposeBag& bag);
