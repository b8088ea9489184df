#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthWithEmail/AuthWithEmailViewController.hpp"

#include "Vitalune/Application/Dependencies.hpp"
#include "Vitalune/Core/Router/Router.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UINavigationController.hpp"

namespace {

PlaceholderFlag onboardingFlag(const std::shared_ptr<Dependencies>& dependencies) {
    return {dependencies->sessionService->onboardingConfig->userDefaults,
            dependencies->isNewOnboardingFlow() ? "passedNewFlowOnboarding" : "passedOnboarding"};
}

PlaceholderFlag newFlowFlag(const std::shared_ptr<Dependencies>& dependencies, const char* key) {
    return {dependencies->sessionService->newOnboardingFlowConfig->userDefaults, key};
}

} // namespace

OnboardingCoordinator::OnboardingCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                                             const std::shared_ptr<BaseCoordinator>& parent)
    : PlaceholderFlowCoordinator(dependencies, parent, "Onboarding", onboardingFlag(dependencies)) {}

OnboardingPersonalizedCoordinator::OnboardingPersonalizedCoordinator(
    const std::shared_ptr<Dependencies>& dependencies,
    const std::shared_ptr<BaseCoordinator>& parent)
    : PlaceholderFlowCoordinator(dependencies, parent, "Personalised onboarding",
                                 onboardingFlag(dependencies)) {}

ConsentPlaceholderCoordinator::ConsentPlaceholderCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition,
    std::string title)
    : PlaceholderModalFlowCoordinator(parentViewController, dependencies, std::move(transition),
                                      std::move(title), std::nullopt),
      container_(dependencies) {}

void ConsentPlaceholderCoordinator::onContinue() {
    container_->sessionService->consentConfig->storeConsent(true);
    container_->_router().observers.consent.disappearedSubject.onNext({});
}

ConsentCoordinator::ConsentCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                       const std::shared_ptr<Dependencies>& dependencies,
                                       ModalTransition transition)
    : ConsentPlaceholderCoordinator(parentViewController, dependencies, std::move(transition),
                                    "Consent") {}

NewConsentCoordinator::NewConsentCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition)
    : ConsentPlaceholderCoordinator(parentViewController, dependencies, std::move(transition),
                                    "Updated consent") {}

PersonalizationBlockCoordinator::PersonalizationBlockCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition)
    : PlaceholderModalFlowCoordinator(parentViewController, dependencies, std::move(transition),
                                      "Personalisation",
                                      newFlowFlag(dependencies, "passedPersonalization")) {}

OnboardingQuizCoordinator::OnboardingQuizCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition)
    : PlaceholderModalFlowCoordinator(parentViewController, dependencies, std::move(transition),
                                      "Onboarding quiz", newFlowFlag(dependencies, "passedQuiz")) {}

HealthKitTwoScreenCoordinator::HealthKitTwoScreenCoordinator(
    const std::shared_ptr<UINavigationController>& navigation,
    const std::shared_ptr<Dependencies>& dependencies, HealthKitTwoScreenContent,
    HealthKitType, bool)
    : PlaceholderModalFlowCoordinator(navigation, dependencies, ModalTransition::none(),
                                      "Health connection",
                                      newFlowFlag(dependencies, "passedHealthKit")),
      navigation_(navigation) {}

Rx::Observable<BaseCoordinator::Event> HealthKitTwoScreenCoordinator::start() {
    const auto screen = controller();
    if (const auto navigation = navigation_.lock()) navigation->pushViewController(screen, true);
    return firstAppearanceAndDismissals(screen);
}

void HealthKitTwoScreenCoordinator::dismiss(std::optional<bool> animated) {
    const std::weak_ptr<BaseCoordinator> weak = shared_from_this();
    const auto navigation = navigation_.lock();
    if (!navigation) {
        emitDismiss(weak);
        return;
    }
    navigation->dismiss(animated.value_or(true), [weak] { emitDismiss(weak); });
}

bool isSignInScreen(const std::shared_ptr<UIViewController>& screen) {
    return std::dynamic_pointer_cast<AuthMethodViewController>(screen) ||
           std::dynamic_pointer_cast<AuthWithEmailViewController>(screen);
}

FinishChallengeCoordinator::FinishChallengeCoordinator(
    const std::shared_ptr<Dependencies>& dependencies,
    const std::shared_ptr<BaseCoordinator>& parent)
    : PlaceholderFlowCoordinator(dependencies, parent, "Challenge summary", std::nullopt) {}

void openDeepLinkSignIn(const std::shared_ptr<BaseCoordinator>& coordinator,
                        const std::shared_ptr<Dependencies>& dependencies) {
    const auto signIn = make<AuthMethodCoordinator>(dependencies, coordinator,
                                                    AuthMethodCoordinator::Spot::deeplink);
    signIn->show(ModalTransition::fullScreen());
}
