#pragma once
// The regular onboarding flow, shown full screen by the launch for every onboarding variant but
// the personalised one. It opens the sign-in flow from the welcome card, lets the first card wait
// for the tracking answer (touches off, another try on the next main-queue turn), and ends when
// the last card is confirmed or 0.7 s after a sign-in leaves a signed-in profile. Once its screen
// has gone it stores "passedOnboarding" ("passedNewFlowOnboarding" in the new onboarding flow),
// which moves the launch on. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"

#include "Rx/PublishSubject.hpp"

#include <memory>
#include <optional>
#include <variant>

class OnboardingViewController;
class OnboardingViewModel;
class UIView;
enum class OnboardingBehavior;

// What both onboardings share: the sign-in, the tracking exchange, the end and the flag. The
// subclass gives the screen whose touches the tracking exchange switches.
class OnboardingFlowCoordinator : public BaseCoordinator {
public:
    const std::shared_ptr<OnboardingViewModel> viewModel;
    Rx::PublishSubject<std::monostate> nextStepSubject;

protected:
    OnboardingFlowCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                              const std::shared_ptr<BaseCoordinator>& parent,
                              std::shared_ptr<OnboardingViewModel> viewModel);

    void interactions() override;
    // The view of the flow's first screen.
    [[nodiscard]] virtual std::shared_ptr<UIView> screenView() = 0;

private:
    void openSignIn();
    void signInClosed();
    void continueTapped(OnboardingBehavior behavior);
    // Dismisses the screen, animated.
    void finish();
};

class OnboardingCoordinator : public OnboardingFlowCoordinator {
public:
    OnboardingCoordinator(const std::shared_ptr<Dependencies>& dependencies,
                          const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<OnboardingViewController> viewController;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<UIView> screenView() override;
};

// The stored profile, none when nothing is stored.
[[nodiscard]] std::optional<VitaluneUser> storedOnboardingUser(const Dependencies& container);
