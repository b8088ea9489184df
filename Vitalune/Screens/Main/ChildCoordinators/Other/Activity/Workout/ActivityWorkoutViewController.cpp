/*
 * Titles the bar from the view model before the shared bind runs, so the view model must already
 * be set.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutViewController.hpp"

ActivityWorkoutViewController::ActivityWorkoutViewController() : ActivityViewController("workout.close") {}

void ActivityWorkoutViewController::bind() {
    titleLabel->setText(viewModel()->item.name);
    ActivityViewController::bind();
}
