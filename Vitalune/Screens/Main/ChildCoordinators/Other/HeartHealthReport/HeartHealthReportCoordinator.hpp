#pragma once
// The heart-health report flow, presented full screen over the controller it is given with the
// view model it is given. For now a plain screen with the report's name whose "Continue" closes
// it. Made by the router's navigator. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>

class HeartHealthReportViewModel;

class HeartHealthReportCoordinator : public ModalCoordinator {
public:
    HeartHealthReportCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                 std::shared_ptr<Dependencies> dependencies,
                                 std::shared_ptr<HeartHealthReportViewModel> viewModel);

    const std::shared_ptr<HeartHealthReportViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
