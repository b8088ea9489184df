#pragma once
// The measurements-left screen. Continue, and any dismissal of the sheet (a swipe-down too), asks
// the view model to close. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewModel.hpp"

class HeartAgeLeftMeasurementsViewController
    : public AppViewController<HeartAgeLeftMeasurementsView, HeartAgeLeftMeasurementsViewModel> {
public:
    void bind() override;
    void viewDidDisappear(bool animated) override;
};
