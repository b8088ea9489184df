/*
 * Runs the onboarding from its first screen to the stored flag that says it was passed.
 * interactions() subscribes to the view model's taps, the closing of the sign-in flow and the
 * coordinator's own subjects. A close tap, or a sign-in that left a user with a token, leads to
 * finish(), and the dismissal then stores the flag. Other continue taps may move the screen on
 * through nextStepSubject. The flow part reaches its screen through screenView() and the view
 * model, so it does not depend on one view controller.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Models/OnboardingBehavior.hpp"
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodCoordinator.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIViewController.hpp"

std::optional<VitaluneUser> storedOnboardingUser(const Dependencies& container) {
    const auto stored = container.userService->storedUserObject();
    if (!stored) return std::nullopt;
    return VitaluneUser(*stored);
}

OnboardingFlowCoordinator::OnboardingFlowCoordinator(
    const std::shared_ptr<Dependencies>& container, const std::shared_ptr<BaseCoordinator>& parent,
    std::shared_ptr<OnboardingViewModel> model)
    : BaseCoordinator(container, parent), viewModel(std::move(model)) {}

// Settings and stored user are read here, once, to make the view model. signInClosed() reads the
// user again, since signing in may have changed it.
OnboardingCoordinator::OnboardingCoordinator(const std::shared_ptr<Dependencies>& container,
                                             const std::shared_ptr<BaseCoordinator>& parent)
    : OnboardingFlowCoordinator(container, parent,
                                Foundation::makeShared<OnboardingViewModel>(
                                    container->remoteConfigService->settings()->mediaSource(),
                                    storedOnboardingUser(*container))),
      viewController(make<OnboardingViewController>()) {}

std::shared_ptr<UIView> OnboardingCoordinator::screenView() { return viewController->view(); }

void OnboardingFlowCoordinator::interactions() {
    dependencies->sessionService->onboardingConfig->onboardingShown = true;
    // The subscriptions live in this object's own disposeBag, so a strong capture would be a cycle
    // that keeps the coordinator alive. Each handler locks the pointer and does nothing once the
    // coordinator has gone.
    const auto weak = weakSelf<OnboardingFlowCoordinator>();
    viewModel->loginButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openSignIn();
        })
        .disposed(disposeBag);
    dependencies->_router().observers.authentification.closeAuthFlowSubject.asObservable()
        .subscribe([weak](const Event&) {
            if (const auto self = weak.lock()) self->signInClosed();
        })
        .disposed(disposeBag);
    viewModel->continueButtonTapped.asObservable()
        .subscribe([weak](const OnboardingBehavior& behavior) {
            if (const auto self = weak.lock()) self->continueTapped(behavior);
        })
        .disposed(disposeBag);
    dismissSubject.asObservable()
        .subscribe([weak](const Event&) {
            const auto self = weak.lock();
            if (!self) return;
            auto& container = *self->dependencies;
            // The key is chosen when the screen is dismissed, not when the flow starts, and each
            // of the two onboarding flows has its own flag.
            container.sessionService->onboardingConfig->userDefaults->set(
                true, container.isNewOnboardingFlow() ? "passedNewFlowOnboarding"
                                                      : "passedOnboarding");
        })
        .disposed(disposeBag);
    nextStepSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            // The hop to the main queue lets the tap's own handling return before the next step is
            // shown. Touches, switched off in continueTapped(), come back only after that step has
            // been sent.
            Foundation::DispatchQueue::main().async([weak] {
                const auto self = weak.lock();
                if (!self) return;
                self->viewModel->showNextStepTapped.onNext({});
                self->screenView()->setUserInteractionEnabled(true);
            });
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> OnboardingCoordinator::createViewController() {
    // The controller was made with the coordinator, so a repeated call returns the same one, and
    // it is the one whose view screenView() gives. shared_from_this() needs the coordinator to be
    // held by a shared pointer already, which rules out calling this from a constructor.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

void OnboardingFlowCoordinator::openSignIn() {
    const auto signIn = make<AuthMethodCoordinator>(dependencies, shared_from_this(),
                                                    AuthMethodCoordinator::Spot::onboarding);
    signIn->show(ModalTransition::fullScreen());
}

void OnboardingFlowCoordinator::signInClosed() {
    const auto user = storedOnboardingUser(*dependencies);
    // The sign-in flow can also close without a sign-in. With no stored user, or one without a
    // token, the onboarding simply stays on screen.
    if (!user || !user->token) return;
    // The onboarding is dismissed 0.7 seconds after the sign-in flow reports its closing. The weak
    // pointer makes the delayed call do nothing if the coordinator has gone by then.
    Async::main(0.7, [weak = weakSelf<OnboardingFlowCoordinator>()] {
        if (const auto self = weak.lock()) self->finish();
    });
}

void OnboardingFlowCoordinator::continueTapped(OnboardingBehavior behavior) {
    if (behavior == OnboardingBehavior::close) {
        finish();
        return;
    }
    const auto settings = dependencies->remoteConfigService->settings()->mediaSource();
    // A missing setting counts as off. The return comes before touches are switched off, because
    // only the nextStepSubject handler switches them on again.
    if (!settings._isAttDuringOnboardingEnabled.value_or(false)) return;
    screenView()->setUserInteractionEnabled(false);
    nextStepSubject.onNext({});
}

// Both ways out end here, the close tap at once and the completed sign-in after its delay.
void OnboardingFlowCoordinator::finish() {
    // The parent lets the flow go at once; the completion keeps it until its screen has gone and
    // dismissSubject has stored the flag.
    dismiss(true, [keep = shared_from_this()] {});
}
