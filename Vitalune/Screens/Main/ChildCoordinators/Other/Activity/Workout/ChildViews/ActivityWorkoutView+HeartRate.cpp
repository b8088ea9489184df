/*
 * Feeds the workout's graph heart rates to the inherited card, whose show does the rest.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HeartRate.hpp"

#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

namespace ActivityWorkoutView {

void HeartRateView::configure(const HKWorkoutItem& item) { show(item.graphHeartRates()); }

} // namespace ActivityWorkoutView
