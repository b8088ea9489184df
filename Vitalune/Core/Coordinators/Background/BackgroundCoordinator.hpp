#pragma once
// The neutral background screen over which the root coordinator shows its launch flows, and the
// coordinator that owns it for as long as the root coordinator lives. The coordinator is never
// started through coordinate(). Main queue only.

#include "Vitalune/Core/Coordinators/Background/BackgroundView.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"

class BackgroundController : public AppViewController<BackgroundView, AppViewModel> {};

class BackgroundCoordinator : public BaseCoordinator {
public:
    explicit BackgroundCoordinator(std::shared_ptr<Dependencies> dependencies);

    const std::shared_ptr<BackgroundController> viewController;

protected:
    // The same screen on every call, with this coordinator as its coordinator.
    std::shared_ptr<UIViewController> createViewController() override;
};
