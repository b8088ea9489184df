#pragma once
// The step after an accepted sign-in or sign-up, shared by the sign-in flows: when neither the
// reply nor the stored profile knows the user's age, the birthday screen is pushed (with
// `coordinator` as its parent); otherwise the router closes the whole sign-in stack. Main queue.

#include "Vitalune/Models/User/AuthProfileResponse.hpp"

#include <memory>

class BaseCoordinator;
class Dependencies;

namespace Authentification {

void finishSignIn(const std::shared_ptr<BaseCoordinator>& coordinator,
                  const std::shared_ptr<Dependencies>& dependencies,
                  const AuthProfileResponse& response);

} // namespace Authentification
