/*
 * Forwards taps on the close button and the completed slide to the view model, which it holds
 * weakly in both subscriptions. The view model must be set before bind() is called.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeViewController.hpp"

#include "Rx/Rx.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

void StartChallengeViewController::bind() {
    const auto model = viewModel();
    const std::weak_ptr<StartChallengeViewModel> weak = model;
    tap(rootView()->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto m = weak.lock()) m->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    // The chart page is created with the root view, so its slider can be bound before that page is
    // shown.
    rootView()->chartPageView->sliderButtonView->startButtonIsSlidedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            AnalyticsService::shared()->track(AnalyticsEvent::challenge(AnalyticsChallengeEvent::started()));
            if (const auto m = weak.lock()) m->startButtonIsSlidedSubject.onNext({});
        })
        .disposed(disposeBag);
}
