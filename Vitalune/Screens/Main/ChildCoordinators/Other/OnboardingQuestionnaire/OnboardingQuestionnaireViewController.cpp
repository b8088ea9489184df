/*
 * Passes the root view's close taps and finished answers on to the view model, and tracks the
 * first appearance. bind() adds subscriptions on each call, so a second call would deliver every
 * event twice.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"

#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"

void OnboardingQuestionnaireViewController::bind() {
    const auto view = rootView();
    // The subscriptions hold the model weakly, so they do not keep it alive; events after it is
    // gone are dropped.
    const std::weak_ptr<OnboardingQuestionnaireViewModel> model = viewModel();
    tap(view->closeButton)
        .subscribe([model](const std::monostate&) {
            if (const auto strong = model.lock()) strong->closeSubject.onNext({});
        })
        .disposed(disposeBag);
    view->questionnaireFinishedSubject.asObservable()
        .subscribe([model](const OnboardingQuestionnaireView::Answers& answers) {
            if (const auto strong = model.lock()) strong->questionnaireFinishedSubject.onNext(answers);
        })
        .disposed(disposeBag);
    view->animateOptionsIn(0);
}

void OnboardingQuestionnaireViewController::viewDidAppear(bool animated) {
    AppViewController::viewDidAppear(animated);
    // UIKit calls this again whenever the screen comes back into view, hence the flag.
    if (wasShown_) return;
    wasShown_ = true;
    AnalyticsService::shared()->track(
        AnalyticsEvent::onboardingQuestionnaire(AnalyticsOnboardingQuestionnaireEvent::shown()));
}
