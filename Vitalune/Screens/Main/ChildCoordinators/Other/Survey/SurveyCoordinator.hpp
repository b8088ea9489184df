#pragma once
// The survey flow: the survey page presented over the full screen above the controller it is
// given, its link built from the user service and the remote settings when the flow is made; the
// page's close button dismisses it, animated. Started by the dashboard's survey card. Main queue
// only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Survey/SurveyViewModel.hpp"

#include <memory>

class SurveyCoordinator : public ModalCoordinator {
public:
    SurveyCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                      std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<SurveyViewController> viewController;
    const std::shared_ptr<SurveyViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
