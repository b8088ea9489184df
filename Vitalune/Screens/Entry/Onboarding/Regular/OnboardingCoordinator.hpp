#pragma once
// The regular onboarding flow, shown full screen by the launch for every onboarding variant but
// the personalised one. It opens the sign-in flow from the welcome card, lets the first card wait
// for the tracking answer (touches off, another try on the next main-queue turn), and ends when
// the last card is confirmed or 0.7 s after a sign-in leaves a signed-in profile. Once its screen
// has gone it stores "passedOnboarding" ("passedNewFlowOnboarding" in the new onboarding flow),
// which moves the launch on. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <variant>

class OnboardingViewController;
class OnboardingViewModel;
enum class OnboardingBehavior;

class OnboardingCoordinator : public BaseCoordinator {
public:
    OnboardingCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                          const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<OnboardingViewController> viewController;
    const std::shared_ptr<OnboardingViewModel> viewModel;
    Rx::PublishSubject<std::monostate> nextStepSubject;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void openSignIn();
    void signInClosed();
    void continueTapped(OnboardingBehavior behavior);
    // Dismisses the screen, animated.
    void finish();
};
