/*
 * Joins the onboarding pager to its view model. bind() reads the flags and configures the view
 * first, then subscribes: login taps, continue behaviours and the last-card event flow from the
 * view to the model, while showNextStepTapped is the one event that flows back. The two free
 * functions take all they need as arguments, so they do not depend on this controller.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/OnboardingViewController.hpp"

#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/MainScheduler.hpp"

// Reading the flags has a side effect: each call sets both user properties again. An unset switch
// counts as false.
OnboardingScreenFlags onboardingScreenFlags(const OnboardingViewModel& model, OnboardingType type) {
    const auto& settings = model.mediaSourceSettings;
    const auto analytics = AnalyticsService::shared();
    analytics->setUserProperty(AnalyticsUserProperty::onboardingType(std::string(rawValue(type))));
    analytics->setUserProperty(AnalyticsUserProperty::personalizedScreenOnboarding(
        settings._personalized_screen_onboarding.value_or(false)));
    // A profile without a token counts as signed out, so the welcome card can still appear for it.
    const bool signedIn = model.currentUser && model.currentUser->token;
    return {settings._isWelcomeOnboardingEnabled.value_or(false) && !signedIn,
            settings._isAttDuringOnboardingEnabled.value_or(false)};
}

void openOnboardingLink(UIViewController& screen, const MediaSourceSettings& settings,
                        ConsentURLType type) {
    const auto& address = type == ConsentURLType::terms ? settings._termsURL : settings._privacyURL;
    if (address) openInSafari(screen, Foundation::URL::make(*address));
}

void OnboardingViewController::bind() {
    const auto& model = viewModel();
    const auto type = model->mediaSourceSettings._onboardingVersion.value_or(OnboardingType::old);
    const auto [welcome, att] = onboardingScreenFlags(*model, type);
    const auto view = rootView();
    view->configure(type, welcome, att);

    // Held weakly because the subscriptions sit in this screen's own dispose bag; a strong capture
    // would keep the screen alive.
    const auto weak = std::weak_ptr<OnboardingViewController>(
        std::static_pointer_cast<OnboardingViewController>(shared_from_this()));
    view->openURLSubject.asObservable()
        .subscribe([weak](const ConsentURLType& type) {
            if (const auto self = weak.lock())
                openOnboardingLink(*self, self->viewModel()->mediaSourceSettings, type);
        })
        .disposed(disposeBag);
    view->loginButtonTapped.asObservable().bind(model->loginButtonTapped).disposed(disposeBag);
    view->continueBehavior().bind(model->continueButtonTapped).disposed(disposeBag);
    view->lastPageAppearedSubject.asObservable()
        .bind(model->requestPushNotificationPermissionSubject)
        .disposed(disposeBag);
    model->showNextStepTapped.asObservable().bind(view->showNextStepTapped).disposed(disposeBag);
    // With tracking on this sends false, so swiping is off; with it off, true. take(1) keeps later
    // appearances from resetting that.
    viewDidAppearInvoked()
        .observeOn(Rx::MainScheduler::instance())
        .take(1)
        .subscribe([weak, att = att](const bool&) {
            if (const auto self = weak.lock()) self->rootView()->scrollAvailableSubject.onNext(!att);
        })
        .disposed(disposeBag);
}
