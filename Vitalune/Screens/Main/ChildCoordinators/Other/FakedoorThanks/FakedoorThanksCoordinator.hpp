#pragma once
// The thanks step of the device-interest flow, pushed by the coordinator of the screen before it
// (its parent). Made, it stores true under "isFakedoorHidden", on which the dashboard hides its
// card for good. Its button asks for the whole flow to close: the device-choice coordinator
// hears flowCloseRequests() and dismisses itself. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>

class FakedoorThanksViewController;
class FakedoorThanksViewModel;

class FakedoorThanksCoordinator : public BaseCoordinator {
public:
    // The standard user-defaults key of the answered flow (a Bool).
    static constexpr const char* hiddenKey = "isFakedoorHidden";

    FakedoorThanksCoordinator(std::shared_ptr<Dependencies> dependencies,
                              const std::shared_ptr<BaseCoordinator>& parent);

    const std::shared_ptr<FakedoorThanksViewController> viewController;
    const std::shared_ptr<FakedoorThanksViewModel> viewModel;

    // Emits each time the thanks button asks for the whole flow to close.
    [[nodiscard]] Rx::Observable<Event> flowCloseRequests() const;

protected:
    std::shared_ptr<UIViewController> createViewController() override;
};
