#pragma once
// The survey page's controller: tracks "dashboard_survey_tapped" when its view loads, loads the
// survey link when it is an address and hands the close button's taps to the coordinator. No bar
// items of its own. Made by its coordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyViewModel.hpp"

class SurveyViewController : public AppViewController<SurveyView, SurveyViewModel> {
public:
    void viewDidLoad() override;
    void bind() override;
};
