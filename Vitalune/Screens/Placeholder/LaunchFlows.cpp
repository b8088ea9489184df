/*
 * Recognises the sign-in screens by their runtime type and starts the sign-in method flow that a
 * deep link asks for.
 */
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UINavigationController.hpp"

bool isSignInScreen(const std::shared_ptr<UIViewController>& screen) {
    // Each cast gives null for a null screen or another type, so both cases answer false; a
    // subclass of either screen counts as a match.
    return std::dynamic_pointer_cast<AuthMethodViewController>(screen) ||
           std::dynamic_pointer_cast<AuthWithEmailViewController>(screen);
}

void openDeepLinkSignIn(const std::shared_ptr<BaseCoordinator>& coordinator,
                        const std::shared_ptr<Dependencies>& dependencies) {
    // This local reference ends on return, so the flow lives on only through what show() and its
    // callees keep.
    const auto signIn = make<AuthMethodCoordinator>(dependencies, coordinator,
                                                    AuthMethodCoordinator::Spot::deeplink);
    signIn->show(ModalTransition::fullScreen());
}
