/*
 * Hosts the pager and ties it to the screen's life. The constructor stores what the pager needs,
 * and viewDidLoad() hands it over and listens for the request to close. That request starts an
 * animated dismissal, and closedSubject fires once the view has disappeared, not when the button
 * is tapped.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Tutorial/HRVResult+TutorialViewController.hpp"

#include "UIKit/UIApplication.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace HRVResult {

TutorialViewController::TutorialViewController(bool black, HealthVariability measurement,
                                               Interpreter interpret, Trend trendOf,
                                               HealthVariability::Profile person,
                                               std::vector<HealthVariability> earlier)
    : blackStyleEnabled(black), item(std::move(measurement)), interpreter(std::move(interpret)),
      trend(std::move(trendOf)), profile(person), prevHealthVariabilityItems(std::move(earlier)) {
    // With overFullScreen, UIKit leaves the presenter's view in place and sends it no appearance
    // callbacks, so the presenter can learn of the end through closedSubject.
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(UIModalTransitionStyle::crossDissolve);
}

void TutorialViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    // The pager reports the pages reached by Next, so the page shown at the start is reported
    // here.
    AnalyticsService::shared()->track(
        AnalyticsEvent::newResult(AnalyticsNewResultEvent::tutorialStep("feedback")));
    const auto view = rootView();
    view->configure(blackStyleEnabled, item, interpreter, trend, profile,
                    prevHealthVariabilityItems);
    // The handler is reachable from this controller through its view, so a strong pointer would
    // keep both alive.
    const std::weak_ptr<TutorialViewController> weak =
        std::static_pointer_cast<TutorialViewController>(shared_from_this());
    view->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss(true);
        })
        .disposed(disposeBag);
}

void TutorialViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    if (blackStyleEnabled)
        UIApplication::shared()->setStatusBarStyle(UIStatusBarStyle::lightContent);
}

void TutorialViewController::viewWillDisappear(bool animated) {
    // Sets dark content whatever the status bar had before; the light style leaves the bar alone
    // both ways.
    AppViewController::viewWillDisappear(animated);
    if (blackStyleEnabled)
        UIApplication::shared()->setStatusBarStyle(UIStatusBarStyle::darkContent);
}

void TutorialViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    closedSubject.onNext({});
}

} // namespace HRVResult
