#pragma once
// The sleep screen's controller: a transparent bar titled "Sleep" and a close button
// on the right, the status bar light while the screen is shown. Made by its coordinator; main
// queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewModel.hpp"

class ActivitySleepViewController
    : public ActivityViewController<ActivitySleepView::RootView, ActivitySleepViewModel> {
public:
    ActivitySleepViewController();
};
