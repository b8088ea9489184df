#pragma once
// The workout screen's heart-rate card: the lowest and highest heart rate of the workout in two
// tiles, a tile hidden when its figure is 0 (always so for a workout recorded by a phone). Main
// queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+HeartRate.hpp"

class HKWorkoutItem;

namespace ActivityWorkoutView {

class HeartRateView : public ActivitySleepView::HeartRateView {
public:
    HeartRateView() : ActivitySleepView::HeartRateView(12, true) {}

    void configure(const HKWorkoutItem& item);
};

} // namespace ActivityWorkoutView
