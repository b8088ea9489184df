#pragma once
// The launch's flows by their own names: the onboardings, the quiz, the personalisation block and
// the consent flows (built in Screens/Entry), and for the rest, for now, the placeholder flow with
// the flag the finished flow stores. Their owners replace them with the real flows; the names,
// the construction signatures and the flags stay. Main queue only.

#include "Vitalune/Screens/Entry/Consent/NewUser/ConsentCoordinator.hpp"
#include "Vitalune/Screens/Entry/Consent/OldUser/NewConsentCoordinator.hpp"
#include "Vitalune/Screens/Entry/Onboarding/OnboardingQuiz/OnboardingQuizCoordinator.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedCoordinator.hpp"
#include "Vitalune/Screens/Entry/Onboarding/PersonalizationBlockCoordinator/PersonalizationBlockCoordinator.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingCoordinator.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Screens/Shared/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"

#include <memory>
#include <optional>

class UINavigationController;

class AuthMethodViewController;
class AuthWithEmailViewController;

// Whether `screen` is one of the two sign-in screens.
[[nodiscard]] bool isSignInScreen(const std::shared_ptr<UIViewController>& screen);

// `BaseCoordinator.openDeepLinkSignIn()`: the sign-in method flow from a link, full screen, over
// `coordinator`.
void openDeepLinkSignIn(const std::shared_ptr<BaseCoordinator>& coordinator,
                        const std::shared_ptr<Dependencies>& dependencies);
