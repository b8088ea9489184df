#include "Vitalune/Screens/Entry/Onboarding/Personalized/OnboardingPersonalizedViewController.hpp"

#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

#include <algorithm>

OnboardingPersonalizedViewController::OnboardingPersonalizedViewController()
    : personalizationViewController(make<PersonalizationViewController>()) {}

void OnboardingPersonalizedViewController::bind() {
    const auto& model = viewModel();
    const auto& settings = model->mediaSourceSettings;
    const auto analytics = AnalyticsService::shared();
    analytics->setUserProperty(AnalyticsUserProperty::onboardingType(
        std::string(rawValue(OnboardingType::personalization))));
    analytics->setUserProperty(AnalyticsUserProperty::personalizedScreenOnboarding(
        settings._personalized_screen_onboarding.value_or(false)));
    const bool signedIn = model->currentUser && model->currentUser->token;
    const bool welcome = settings._isWelcomeOnboardingEnabled.value_or(false) && !signedIn;
    const bool att = settings._isAttDuringOnboardingEnabled.value_or(false);
    const auto view = rootView();
    view->configure(welcome, att);

    const auto weak = std::weak_ptr<OnboardingPersonalizedViewController>(
        std::static_pointer_cast<OnboardingPersonalizedViewController>(shared_from_this()));
    view->openURLSubject.asObservable()
        .subscribe([weak](const ConsentURLType& type) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& links = self->viewModel()->mediaSourceSettings;
            const auto& address = type == ConsentURLType::terms ? links._termsURL : links._privacyURL;
            if (address) openInSafari(*self, Foundation::URL::make(*address));
        })
        .disposed(disposeBag);
    view->loginButtonTapped.asObservable().bind(model->loginButtonTapped).disposed(disposeBag);
    view->continueBehavior()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const OnboardingBehavior&) {
            if (const auto self = weak.lock()) self->showPersonalization();
        })
        .disposed(disposeBag);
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
    model->showNextStepTapped.asObservable().bind(view->showNextStepTapped).disposed(disposeBag);
    viewDidAppearInvoked()
        .observeOn(Rx::MainScheduler::instance())
        .take(1)
        .subscribe([weak, att](const bool&) {
            if (const auto self = weak.lock()) self->rootView()->scrollAvailableSubject.onNext(!att);
        })
        .disposed(disposeBag);
}

void OnboardingPersonalizedViewController::showPersonalization() {
    personalizationViewController->delegate = std::static_pointer_cast<PersonalizationViewControllerDelegate>(
        std::static_pointer_cast<OnboardingPersonalizedViewController>(shared_from_this()));
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto& stack = navigation->viewControllers();
    const bool onStack = std::ranges::find(stack, std::static_pointer_cast<UIViewController>(
                                                      personalizationViewController)) != stack.end();
    if (!onStack) navigation->pushViewController(personalizationViewController, true);
}

void OnboardingPersonalizedViewController::personalizationDidComplete() {
    viewModel()->continueButtonTapped.onNext(OnboardingBehavior::close);
}
