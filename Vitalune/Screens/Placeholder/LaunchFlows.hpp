#pragma once
// The launch's flows by their own names, each for now the placeholder flow with the flag the
// finished flow stores. Their owners replace them with the real flows; the names, the
// construction signatures and the flags stay. Main queue only.

#include "Vitalune/Screens/Placeholder/PlaceholderFlow.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <memory>
#include <optional>

class UINavigationController;

// Onboarding: "passedOnboarding", or "passedNewFlowOnboarding" in the new onboarding flow.
class OnboardingCoordinator : public PlaceholderFlowCoordinator {
public:
    OnboardingCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                          const std::shared_ptr<BaseCoordinator>& parent);
};

class OnboardingPersonalizedCoordinator : public PlaceholderFlowCoordinator {
public:
    OnboardingPersonalizedCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                                      const std::shared_ptr<BaseCoordinator>& parent);
};

// "acceptedConsent".
class ConsentCoordinator : public PlaceholderModalFlowCoordinator {
public:
    ConsentCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                       const std::shared_ptr<Dependencies>& dependencies,
                       ModalTransition transition);
};

class NewConsentCoordinator : public PlaceholderModalFlowCoordinator {
public:
    NewConsentCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                          const std::shared_ptr<Dependencies>& dependencies,
                          ModalTransition transition);
};


// "passedPersonalization".
class PersonalizationBlockCoordinator : public PlaceholderModalFlowCoordinator {
public:
    PersonalizationBlockCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                    const std::shared_ptr<Dependencies>& dependencies,
                                    ModalTransition transition);
};

// "passedQuiz".
class OnboardingQuizCoordinator : public PlaceholderModalFlowCoordinator {
public:
    OnboardingQuizCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                              const std::shared_ptr<Dependencies>& dependencies,
                              ModalTransition transition);
};

// "passedMeasure".
class MeasureCoordinator : public PlaceholderFlowCoordinator {
public:
    MeasureCoordinator(const std::shared_ptr<Dependencies>& dependencies, bool isAutorun,
                       bool isAfterOnboarding, const std::shared_ptr<BaseCoordinator>& parent);
    const bool isAutorun;
    const bool isAfterOnboarding;
};

// "passedHealthKit".
class HealthKitTwoScreenCoordinator : public PlaceholderModalFlowCoordinator {
public:
    HealthKitTwoScreenCoordinator(const std::shared_ptr<UINavigationController>& navigation,
                                  const std::shared_ptr<Dependencies>& dependencies,
                                  HealthKitTwoScreenContent content, HealthKitType type,
                                  bool isLaterButtonHidden);

protected:
    // When the flow has gone, the navigation controller it ran in goes too, and then the flag
    // is stored.
    void interactions() override;

private:
    std::weak_ptr<UINavigationController> navigation_;
    std::shared_ptr<Dependencies> container_;
};

// "passedResult" once it closes after the onboarding.
class HRVResultCoordinator : public PlaceholderModalFlowCoordinator {
public:
    HRVResultCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                         const std::shared_ptr<Dependencies>& dependencies, HealthVariability item,
                         HRVResultSpot spot);
    const HealthVariability item;
    const HRVResultSpot spot;
};

class AuthMethodCoordinator : public PlaceholderFlowCoordinator {
public:
    enum class Spot { settings, deeplink, symptoms, onboarding };
    AuthMethodCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                          const std::shared_ptr<BaseCoordinator>& parent, Spot spot);
    const Spot spot;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};

// Whether `screen` is a sign-in screen (the sign-in method screen; the e-mail sign-in screen
// comes with the accounts flows).
[[nodiscard]] bool isSignInScreen(const std::shared_ptr<UIViewController>& screen);

class FinishChallengeCoordinator : public PlaceholderFlowCoordinator {
public:
    FinishChallengeCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                               const std::shared_ptr<BaseCoordinator>& parent);
};

// `BaseCoordinator.openDeepLinkSignIn()`: the sign-in method flow from a link, full screen, over
// `coordinator`.
void openDeepLinkSignIn(const std::shared_ptr<BaseCoordinator>& coordinator,
                        const std::shared_ptr<Dependencies>& dependencies);
