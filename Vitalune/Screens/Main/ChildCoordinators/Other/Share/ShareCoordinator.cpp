/*
 * Builds the share controller and its model up front and wires the model's four requests to
 * actions. A tap travels from the view into the model's subjects and from there to the
 * subscriptions made here, which either call one of the controller's share methods or end the
 * flow.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "Vitalune/Services/Dependencies/AppSettings.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewController.hpp"

namespace {

// Without dependencies the three settings stay empty strings; the model is then given a null
// service as well.
ShareViewController::Settings shareSettings(const std::shared_ptr<Dependencies>& dependencies) {
    if (!dependencies) return {};
    const auto& app = dependencies->appSettings();
    return {app.instagramAppID, app.instagramAccount, app.instagramPage};
}

} // namespace

ShareCoordinator::ShareCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                   const std::shared_ptr<Dependencies>& dependencies,
                                   ModalTransition transition, bool isFromResultCard,
                                   std::optional<HealthVariability> healthVariability)
    : ModalCoordinator(parentViewController, dependencies, std::move(transition)),
      viewController(make<ShareViewController>()),
      viewModel(Foundation::makeShared<ShareViewModel>(
          dependencies ? dependencies->healthMonitorService : nullptr, isFromResultCard,
          std::move(healthVariability))) {
    viewController->settings = shareSettings(dependencies);
}

void ShareCoordinator::interactions() {
    // The subscriptions are kept in the coordinator's own disposeBag, so a strong capture would
    // form a cycle and keep it alive.
    const auto weak = weakSelf<ShareCoordinator>();
    viewModel->closeButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->dismiss();
        })
        .disposed(disposeBag);
    // The helper itself captures by reference, but each stored subscriber copies weak and the
    // member pointer and so stays valid after this method returns.
    const auto target = [&](Rx::PublishSubject<std::monostate>& subject,
                            void (ShareViewController::*share)()) {
        subject.asObservable()
            .subscribe([weak, share](const std::monostate&) {
                if (const auto self = weak.lock()) (*self->viewController.*share)();
            })
            .disposed(disposeBag);
    };
    target(viewModel->instagramButtonTapped, &ShareViewController::shareToInstagramStories);
    target(viewModel->facebookButtonTapped, &ShareViewController::shareToFacebook);
    target(viewModel->moreButtonTapped, &ShareViewController::shareWithActivitySheet);
}

std::shared_ptr<UIViewController> ShareCoordinator::createViewController() {
    // bind() reads the model to fill the sheet, so the model has to be set first.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
