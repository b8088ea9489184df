#include "Vitalune/Screens/Entry/Onboarding/Personalized/ChildViewControllers/OnboardingPersonalizedViewController+PersonalizationViewController.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Rx/MainScheduler.hpp"

void OnboardingPersonalizedViewControllerPersonalizationViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    const auto weak = std::weak_ptr<
        OnboardingPersonalizedViewControllerPersonalizationViewController>(
        std::static_pointer_cast<OnboardingPersonalizedViewControllerPersonalizationViewController>(
            shared_from_this()));
    viewDidAppearInvoked()
        .take(1)
        .subscribe([](const bool&) {
            AnalyticsService::shared()->track(
                AnalyticsEvent::onboarding(AnalyticsOnboardingEvent::personalizationShown()));
        })
        .disposed(disposeBag);
    rootView()
        ->progressView->completedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto delegate = self->delegate.lock()) delegate->personalizationDidComplete();
        })
        .disposed(disposeBag);
}
