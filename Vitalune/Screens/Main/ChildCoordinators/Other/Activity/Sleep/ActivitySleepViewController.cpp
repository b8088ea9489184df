/*
 * Gives the base controller its "sleep.close" text and the bar its title.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewController.hpp"

ActivitySleepViewController::ActivitySleepViewController() : ActivityViewController("sleep.close") {
    titleLabel->setText("Sleep");
}
