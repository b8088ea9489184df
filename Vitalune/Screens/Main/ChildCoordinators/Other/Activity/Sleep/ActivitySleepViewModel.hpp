#pragma once
// The sleep screen's state: the night it shows (never replaced) and the close requests. Owned by
// its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"

#include <memory>
#include <variant>

class HKSleepHeartRate;

class ActivitySleepViewModel : public AppViewModelProtocol {
public:
    explicit ActivitySleepViewModel(std::shared_ptr<HKSleepHeartRate> item)
        : item(std::move(item)) {}

    // The close button was tapped.
    Rx::PublishSubject<std::monostate> closeSubject;
    const std::shared_ptr<HKSleepHeartRate> item;
};
