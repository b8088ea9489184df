#pragma once
// The heart-risk test's help flow: what the test does and its source, presented full screen in
// its own navigation controller over the test; its close button dismisses it (animated) and the
// test stays where it was. Made by the router's navigator; main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>

class HeartRiskTestHelpViewController;
class HeartRiskTestHelpViewModel;

class HeartRiskTestHelpCoordinator : public ModalCoordinator {
public:
    HeartRiskTestHelpCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                 std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<HeartRiskTestHelpViewController> viewController;
    const std::shared_ptr<HeartRiskTestHelpViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
