#pragma once
// The update flow after an update from the previous major version: shows the update screen
// (which migrates the old data) and, once it asks to close, reports "Update_screen_completed",
// stores "didUpdateOldVersion" when the screen has gone (which moves the launch on) and leaves
// its parent. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>

class UpdateViewController;
class UpdateViewModel;

class UpdateCoordinator : public BaseCoordinator {
public:
    // Reports "Update_screen_shown".
    UpdateCoordinator(std::shared_ptr<Dependencies> dependencies,
                      const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<UpdateViewController> viewController;
    const std::shared_ptr<UpdateViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
