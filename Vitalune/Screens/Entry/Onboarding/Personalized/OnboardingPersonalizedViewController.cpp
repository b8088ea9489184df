/*
 * Wires the pager to the model and leads from the cards to the personalisation steps. bind
 * configures the pager, then passes its events to the model and takes the model's signals back. A
 * continue result opens the steps, and their completion reaches the model as a close, so the
 * pager's own results never close the flow directly.
 */
#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedViewController.hpp"

#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewController.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>

OnboardingPersonalizedViewController::OnboardingPersonalizedViewController()
    : personalizationViewController(make<PersonalizationViewController>()) {}

void OnboardingPersonalizedViewController::bind() {
    const auto& model = viewModel();
    const auto [welcome, att] = onboardingScreenFlags(*model, OnboardingType::personalization);
    const auto view = rootView();
    view->configure(welcome, att);

    // The subscriptions live in this controller's dispose bag, so they hold it weakly to avoid a
    // cycle.
    const auto weak = std::weak_ptr<OnboardingPersonalizedViewController>(
        std::static_pointer_cast<OnboardingPersonalizedViewController>(shared_from_this()));
    view->openURLSubject.asObservable()
        .subscribe([weak](const ConsentURLType& type) {
            if (const auto self = weak.lock())
                openOnboardingLink(*self, self->viewModel()->mediaSourceSettings, type);
        })
        .disposed(disposeBag);
    view->loginButtonTapped.asObservable().bind(model->loginButtonTapped).disposed(disposeBag);
    view->continueBehavior()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const OnboardingBehavior&) {
            if (const auto self = weak.lock()) self->showPersonalization();
        })
        .disposed(disposeBag);
    // Reaching the last card is what asks for the push permission; the pager sends this once.
    view->lastPageAppearedSubject.asObservable()
        .bind(model->requestPushNotificationPermissionSubject)
        .disposed(disposeBag);
    model->hideContentSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->view()->setHidden(true);
            self->personalizationViewController->view()->setHidden(true);
        })
        .disposed(disposeBag);
    // The model's signal joins the button taps inside continueBehavior and so follows the same
    // paging rule.
    model->showNextStepTapped.asObservable().bind(view->showNextStepTapped).disposed(disposeBag);
    viewDidAppearInvoked()
        .observeOn(Rx::MainScheduler::instance())
        .take(1)
        .subscribe([weak, att = att](const bool&) {
            if (const auto self = weak.lock())
                self->rootView()->scrollAvailableSubject.onNext(!att);
        })
        .disposed(disposeBag);
}

void OnboardingPersonalizedViewController::showPersonalization() {
    // Set before the push so that the steps can report completion as soon as they are shown.
    personalizationViewController->delegate =
        std::static_pointer_cast<PersonalizationViewControllerDelegate>(
            std::static_pointer_cast<OnboardingPersonalizedViewController>(shared_from_this()));
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    const bool onStack =
        std::ranges::find(stack, std::static_pointer_cast<UIViewController>(
                                     personalizationViewController)) != stack.end();
    // A second continue while the steps are on the stack does nothing, since UIKit refuses to push
    // a controller that is already there.
    if (!onStack) navigation->pushViewController(personalizationViewController, true);
}

void OnboardingPersonalizedViewController::personalizationDidComplete() {
    viewModel()->continueButtonTapped.onNext(OnboardingBehavior::close);
}
