/*
 * Keeps the last HealthKit permission readable between events by storing each value on its way to
 * the stream's subscribers.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenViewModel.hpp"

#include "Rx/Rx.hpp"

HealthKitTwoScreenViewModel::HealthKitTwoScreenViewModel(
    HealthKitTwoScreenContent content, HealthKitType type, bool isLaterButtonHidden,
    std::shared_ptr<HealthKitService> healthKitService)
    : content(content), type(type), isLaterButtonHidden(isLaterButtonHidden),
      healthKitService(std::move(healthKitService)) {}

Rx::Observable<HealthKitPermission> HealthKitTwoScreenViewModel::permissionUpdates() {
    // Without a service the stream stays silent and does not end, so permission keeps its current
    // value.
    if (!healthKitService) return Rx::Observable<HealthKitPermission>::never();
    // A weak reference lets the view model go while the stream is still subscribed; later values
    // pass through unstored.
    const std::weak_ptr<HealthKitTwoScreenViewModel> weak = shared_from_this();
    return healthKitService->permissionSubject.asObservable().doOnNext(
        [weak](const HealthKitPermission& value) {
            if (const auto self = weak.lock()) self->permission.store(value);
        });
}
