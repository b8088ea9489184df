/*
 * Loads the survey link into the web view and passes close taps to the view model's closeSubject.
 * The view model must be set before bind() runs, since the link is read there and then, once.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyViewController.hpp"

#include "Foundation/URL.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "WebKit/URLRequest.hpp"
#include "WebKit/WKWebView.hpp"

void SurveyViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    AnalyticsService::shared()->track(AnalyticsEvent::survey(AnalyticsSurveyEvent::tapped()));
}

void SurveyViewController::bind() {
    // Without a scheme the link is only its "#" part: no page a web view could load.
    if (const auto url = Foundation::URL::make(viewModel()->surveyLink); url && url->scheme()) {
        rootView()->webView->load(
            URLRequest(*url, URLRequest::CachePolicy::useProtocolCachePolicy, 60));
    }
    // Held weakly because the subscription sits in this controller's own bag: a strong capture
    // would keep the controller alive through itself.
    const std::weak_ptr<SurveyViewController> weak =
        std::static_pointer_cast<SurveyViewController>(shared_from_this());
    tap(rootView()->closeButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->viewModel()->closeSubject.onNext({});
        })
        .disposed(disposeBag);
}
