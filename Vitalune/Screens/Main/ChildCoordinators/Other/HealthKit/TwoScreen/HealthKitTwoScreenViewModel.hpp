#pragma once
// The state of the two-screen HealthKit connect flow: the last permission seen, the two outputs
// the coordinator answers, and the starter's content, type and later-button choice. Owned by the
// flow's coordinator; `permission` is written on the thread that publishes the permission and
// read on the main queue, everything else is main-queue only.

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"

#include <atomic>
#include <memory>
#include <variant>

class HealthKitTwoScreenViewModel
    : public AppViewModelProtocol,
      public std::enable_shared_from_this<HealthKitTwoScreenViewModel> {
public:
    HealthKitTwoScreenViewModel(HealthKitTwoScreenContent content, HealthKitType type,
                                bool isLaterButtonHidden,
                                std::shared_ptr<HealthKitService> healthKitService);

    // The service's permission subject, storing each value in `permission` while this view model
    // exists.
    [[nodiscard]] Rx::Observable<HealthKitPermission> permissionUpdates();

    std::atomic<HealthKitPermission> permission{HealthKitPermission::notDetermined};
    Rx::PublishSubject<std::monostate> skipButtonTapped;
    Rx::PublishSubject<std::monostate> fetchHeartBeatsSubject;
    const HealthKitTwoScreenContent content;
    const HealthKitType type;
    const bool isLaterButtonHidden;
    const std::shared_ptr<HealthKitService> healthKitService;
};
