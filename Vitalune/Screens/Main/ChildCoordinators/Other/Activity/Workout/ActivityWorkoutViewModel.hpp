#pragma once
// The workout screen's state: the workout it shows (never replaced) and the close requests. Owned
// by its coordinator; main queue only.

#include "Rx/PublishSubject.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <variant>

class ActivityWorkoutViewModel : public AppViewModelProtocol {
public:
    explicit ActivityWorkoutViewModel(HKWorkoutItem item) : item(std::move(item)) {}

    // The close button was tapped.
    Rx::PublishSubject<std::monostate> closeSubject;
    const HKWorkoutItem item;
};
