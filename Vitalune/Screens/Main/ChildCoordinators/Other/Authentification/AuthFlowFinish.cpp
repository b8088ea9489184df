/*
 * Chooses between the two ways to end a sign-in by asking whether an age is known.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthFlowFinish.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/SetBirthday/SetBirthdayCoordinator.hpp"
#include "Vitalune/Services/User/UserService.hpp"

namespace Authentification {

void finishSignIn(const std::shared_ptr<BaseCoordinator>& coordinator,
                  const std::shared_ptr<Dependencies>& dependencies,
                  const AuthProfileResponse& response) {
    const auto stored = dependencies->userService->storedUserObject();
    // No stored user counts as no age. A stored age is enough by itself, so a reply without one
    // does not send such a user to the birthday screen.
    const bool storedAge = stored && VitaluneUser(*stored).age.has_value();
    if (!response.data.age && !storedAge) {
        make<SetBirthdayCoordinator>(dependencies, coordinator)->push(true);
        // Going on would fire the close signal and take down the stack that has just received the
        // birthday screen.
        return;
    }
    dependencies->_router().observers.authentification.closeAuthFlowSubject.onNext({});
}

} // namespace Authentification
