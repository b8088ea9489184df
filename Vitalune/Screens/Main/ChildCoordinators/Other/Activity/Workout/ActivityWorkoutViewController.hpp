#pragma once
// The workout screen's controller: a transparent bar titled with the workout's name and a close button
// on the right, the status bar light while the screen is shown. Made by its coordinator; main
// queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutViewModel.hpp"

class ActivityWorkoutViewController
    : public ActivityViewController<ActivityWorkoutView::RootView, ActivityWorkoutViewModel> {
public:
    ActivityWorkoutViewController();

    // Titles the bar with the workout's name, then fills the page.
    void bind() override;
};
