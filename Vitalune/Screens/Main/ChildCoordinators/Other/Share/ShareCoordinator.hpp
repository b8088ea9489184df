#pragma once
// The share flow: the share screen presented over the calling screen (which stays visible under
// its dim layer) with the measurement to share or none, and a flag that tells whether sharing
// started from a result card. The screen's three targets run on its controller; its close ends
// the flow with a dismissal without animation. Main queue only.

#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <memory>
#include <optional>

class ShareViewController;
class ShareViewModel;

class ShareCoordinator : public ModalCoordinator {
public:
    ShareCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                     const std::shared_ptr<Dependencies>& dependencies, ModalTransition transition,
                     bool isFromResultCard, std::optional<HealthVariability> healthVariability);

    const std::shared_ptr<ShareViewController> viewController;
    const std::shared_ptr<ShareViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
};
