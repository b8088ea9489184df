#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthMethod/AuthMethodViewController.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "GoogleSignIn/GIDSignIn.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Authentification/AuthBindings.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace {

void trackTap(AuthMethodView::AuthType type, AnalyticsAuthEvent::AuthMethod method) {
    AnalyticsService::shared()->track(AnalyticsEvent::auth(
        type == AuthMethodView::AuthType::signUp ? AnalyticsAuthEvent::signUpTap(method)
                                                 : AnalyticsAuthEvent::signInTap(method)));
}

} // namespace

AuthMethodViewController::AuthMethodViewController()
    : closeButton(Foundation::makeShared<AppBarButtonItem>(
          UIImage::named("NavigationItem/ico_close"), std::nullopt)) {}

void AuthMethodViewController::exchange(Rx::Observable<AuthProfileResponse> request) {
    showLoading(*this, false);
    const auto weak = std::weak_ptr<AuthMethodViewController>(
        std::static_pointer_cast<AuthMethodViewController>(shared_from_this()));
    auto hidden = Foundation::makeShared<bool>(false);
    const auto hide = [weak, hidden] {
        if (*hidden) return;
        *hidden = true;
        if (const auto self = weak.lock()) showLoading(*self, true);
    };
    request
        .subscribe([hide](const AuthProfileResponse&) { hide(); },
                   [hide](std::exception_ptr) { hide(); }, hide)
        .disposed(disposeBag);
}

void AuthMethodViewController::bind() {
    const auto view = rootView();
    const auto& model = viewModel();
    if (model->spot == AuthMethodSpot::symptoms) view->setType(AuthMethodView::AuthType::signUp);
    const std::weak_ptr<AuthMethodViewModel> weakModel = model;
    const std::weak_ptr<AuthMethodView> weakView = view;
    const auto weak = std::weak_ptr<AuthMethodViewController>(
        std::static_pointer_cast<AuthMethodViewController>(shared_from_this()));
    closeButton->button->setAccessibilityIdentifier("auth.close");
    Authentification::bindClose(closeButton->button, model, disposeBag);
    view->screenTypeChangedSubject.asObservable()
        .bind(model->screenTypeChangedSubject)
        .disposed(disposeBag);
    Authentification::bindConsentLinks(view->openURLSubject, weak.lock(), disposeBag);
    tap(view->signWithEmailButton)
        .subscribe([weakModel, weakView](const std::monostate&) {
            const auto m = weakModel.lock();
            const auto v = weakView.lock();
            if (m && v) m->authWithEmailSubject.onNext(v->type());
        })
        .disposed(disposeBag);
    tap(view->signWithAppleButton)
        .subscribe([weakModel, weakView](const std::monostate&) {
            const auto m = weakModel.lock();
            const auto v = weakView.lock();
            if (!m || !v) return;
            trackTap(v->type(), AnalyticsAuthEvent::AuthMethod::apple);
            m->performAppleSignIn();
        })
        .disposed(disposeBag);
    model->gotAppleSignInAccessToken.asObservable()
        .subscribe([weak](const std::string& token) {
            if (const auto self = weak.lock())
                self->exchange(self->viewModel()->loginWithApple(token));
        })
        .disposed(disposeBag);
    tap(view->signWithGoogleButton)
        .subscribe([weak, weakView](const std::monostate&) {
            const auto self = weak.lock();
            const auto v = weakView.lock();
            if (!self || !v) return;
            trackTap(v->type(), AnalyticsAuthEvent::AuthMethod::google);
            GIDSignIn::sharedInstance()->signIn(
                self, [weak](std::optional<GIDSignInResult> result, std::optional<GIDSignInError>) {
                    const auto controller = weak.lock();
                    if (!controller || !result) return;
                    controller->exchange(controller->viewModel()->loginWithGoogle(
                        result->user.accessToken.tokenString));
                });
        })
        .disposed(disposeBag);
}
