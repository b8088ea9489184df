#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewController.hpp"

#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/MainScheduler.hpp"

void OnboardingViewController::bind() {
    const auto& model = viewModel();
    const auto& settings = model->mediaSourceSettings;
    const auto type = settings._onboardingVersion.value_or(OnboardingType::old);
    const auto analytics = AnalyticsService::shared();
    analytics->setUserProperty(AnalyticsUserProperty::onboardingType(std::string(rawValue(type))));
    analytics->setUserProperty(AnalyticsUserProperty::personalizedScreenOnboarding(
        settings._personalized_screen_onboarding.value_or(false)));
    const bool signedIn = model->currentUser && model->currentUser->token;
    const bool welcome = settings._isWelcomeOnboardingEnabled.value_or(false) && !signedIn;
    const bool att = settings._isAttDuringOnboardingEnabled.value_or(false);
    const auto view = rootView();
    view->configure(type, welcome, att);

    const auto weak = std::weak_ptr<OnboardingViewController>(
        std::static_pointer_cast<OnboardingViewController>(shared_from_this()));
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
    view->continueBehavior().bind(model->continueButtonTapped).disposed(disposeBag);
    view->lastPageAppearedSubject.asObservable()
        .bind(model->requestPushNotificationPermissionSubject)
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
