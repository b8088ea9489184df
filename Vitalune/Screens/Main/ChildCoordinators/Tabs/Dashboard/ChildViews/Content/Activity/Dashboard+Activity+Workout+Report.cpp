/*
 * Shows a workout's duration and energy as two items. configure prepares the texts and hands them
 * with makeStatisticItem to showFigures, which fills the stack that setup has laid out.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout+Report.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Main+StatisticItem.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

namespace DashboardView {

using Report = ActivityBlackView::WorkoutView::ReportView;

Report::ReportView() : ReportView(CGRect::zero()) {}

Report::ReportView(const CGRect& frame) : AppSubView(frame) {}

void Report::setup() {
    AppSubView::setup();
    layoutReportStack(*this, stackView);
}

namespace {

// The factory for showFigures: it wraps icon, value and title in the statistic item of the workout
// screen.
std::shared_ptr<UIView> makeStatisticItem(std::shared_ptr<UIImage> icon, const std::string& value,
                                          const std::string& title) {
    return make<ActivityWorkoutView::MainView::StatisticItem>(std::move(icon), value, title);
}

} // namespace

void Report::configure(const HKWorkoutItem& workout) {
    // The energy is rounded to an integer before it becomes text, so 249.6 shows as "250";
    // std::to_string on the double itself would print "249.600000".
    showFigures(*stackView,
                {"ActivityWorkout/ico_workout", workout.durationText(),
                 "new_dashboard_cards.activity.workout_time"},
                {"ActivityWorkout/ico_kilocalories",
                 std::to_string(roundedInt(workout.totalEnergyBurned)),
                 "new_dashboard_cards.activity.workout_kilocalories"},
                makeStatisticItem);
}

} // namespace DashboardView
