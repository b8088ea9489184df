/*
 * Runs the update flow from its creation to its dismissal. The constructor makes the screen and
 * the model, createViewController() joins them and starts the migration, and closeSubject leads to
 * the dismissal in interactions(). That subject does not replay, so the subscription has to be in
 * place before the model asks to close.
 */
#include "Vitalune/Screens/Entry/Update/UpdateCoordinator.hpp"

#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Entry/Update/UpdateViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

namespace {

// Called from the constructor's initializer list, so the shown event is sent when the flow is
// created, not when the screen appears.
std::shared_ptr<UpdateViewModel> updateViewModel(const std::shared_ptr<Dependencies>& container) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::updateOldVersion(AnalyticsUpdateOldVersionEvent::shown()));
    return Foundation::makeShared<UpdateViewModel>(container->healthMonitorService,
                                                   container->userService);
}

} // namespace

// The container is copied into the base, not moved, because updateViewModel() still reads it
// afterwards.
UpdateCoordinator::UpdateCoordinator(std::shared_ptr<Dependencies> container,
                                     const std::shared_ptr<BaseCoordinator>& parent)
    : BaseCoordinator(container, parent), viewController(make<UpdateViewController>()),
      viewModel(updateViewModel(container)) {}

void UpdateCoordinator::interactions() {
    const auto weak =
        weakSelf<UpdateCoordinator>();
    // Captured apart from the flow, so the dismissal's completion can store the flag even if the
    // coordinator has been released by then.
    const std::weak_ptr<Dependencies> container = dependencies;
    viewModel->closeSubject.asObservable()
        .subscribe([weak, container](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::updateOldVersion(AnalyticsUpdateOldVersionEvent::completed()));
            // The flag is written once the screen has gone, not when the flow is released, so
            // nothing that holds the flow can keep the update screen coming back.
            self->dismiss(true, [container] {
                if (const auto dependencies = container.lock()) {
                    dependencies->sessionService->userDefaults->set(true, "didUpdateOldVersion");
                }
            });
        })
        .disposed(disposeBag);
}

std::shared_ptr<UIViewController> UpdateCoordinator::createViewController() {
    // The model has to be set first: bind() reads it and starts the migration at once.
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}
