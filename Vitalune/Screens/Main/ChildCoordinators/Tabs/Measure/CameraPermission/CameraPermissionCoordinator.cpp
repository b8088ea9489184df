/*
 * Carries a close from the pop-up's view to the coordinator and reports the pop-up's life to
 * analytics. The close travels from the view's closeSubject through bind into the view model's
 * subject, and from there to dismiss by way of the subscription made in start. Controller and
 * coordinator hold the same view model, which is what joins the two halves.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/CameraPermission/CameraPermissionCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/URL.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIControl+Rx.hpp"

namespace {
void trackCamera(AnalyticsCameraEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::camera(std::move(event)));
}
} // namespace

void CameraPermissionViewController::bind() {
    trackCamera(AnalyticsCameraEvent::permissionSettingsPopupShown());
    const auto view = rootView();
    view->closeSubject.asObservable().bind(viewModel()->closeSubject.asObserver()).disposed(disposeBag);
    // Weak, since the subscription lives in the controller's own disposeBag and a strong pointer
    // would keep the controller alive through itself.
    const auto weak = std::weak_ptr<CameraPermissionViewController>(
        std::static_pointer_cast<CameraPermissionViewController>(shared_from_this()));
    tap(view->settingsButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->openSettings();
        })
        .disposed(disposeBag);
}

void CameraPermissionViewController::openSettings() {
    // Sent before the URL is built, so it counts the tap even when no URL results.
    trackCamera(AnalyticsCameraEvent::permissionSettingsPopupUserSettingsOpened());
    if (const auto url = Foundation::URL::make(UIApplication::openSettingsURLString))
        UIApplication::shared()->open(*url);
}

CameraPermissionCoordinator::CameraPermissionCoordinator(
    const std::shared_ptr<UIViewController>& parentViewController,
    std::shared_ptr<Dependencies> dependencies, ModalTransition transition)
    : ModalCoordinator(parentViewController, std::move(dependencies), std::move(transition)),
      viewController(make<CameraPermissionViewController>()),
      viewModel(Foundation::makeShared<CameraPermissionViewModel>()) {}

CameraPermissionCoordinator::~CameraPermissionCoordinator() {
    trackCamera(AnalyticsCameraEvent::permissionSettingsPopupClosed());
}

std::shared_ptr<UIViewController> CameraPermissionCoordinator::createViewController() {
    // bind reads viewModel(), so the model must be set first.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

Rx::Observable<BaseCoordinator::Event> CameraPermissionCoordinator::start() {
    const auto weak = weakSelf<CameraPermissionCoordinator>();
    // Subscribed before the base class starts, as a PublishSubject replays nothing to a late
    // subscriber.
    viewModel->closeSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    return ModalCoordinator::start();
}
