#pragma once
// The personalisation block: a modal flow in its own navigation controller that asks for age and
// gender, known conditions and the push permission. It marks the onboarding shown and the
// symptoms question asked when it starts; it ends when the permission is answered (planning the
// feature, heart-score and reminder notifications when granted), 0.7 s after a sign-in leaves a
// signed-in profile, or on a `close` request. Once its screen has gone it stores
// "passedPersonalization", which moves the launch on. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>

class PersonalizationBlockViewController;
class PersonalizationBlockViewModel;
enum class OnboardingBehavior;
struct PushPermissionPlan;

class PersonalizationBlockCoordinator : public ModalCoordinator {
public:
    PersonalizationBlockCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                    const std::shared_ptr<Dependencies>& dependencies,
                                    ModalTransition transition);

    const std::shared_ptr<PersonalizationBlockViewController> viewController;
    const std::shared_ptr<PersonalizationBlockViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;

private:
    void signInClosed();
    void requestPushPermission();
    void permissionAnswered(bool accepted, const PushPermissionPlan& plan);
    void continueTapped(OnboardingBehavior behavior);
    // Dismisses the screen, animated, keeping the flow until it has gone.
    void finish();
};
