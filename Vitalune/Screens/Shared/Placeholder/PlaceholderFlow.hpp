#pragma once
// Stand-ins for flows that are not built yet, so the launch can route through them: each shows
// the placeholder screen with the flow's name; "Continue" stores the flow's flag (when it has
// one) as true and closes the flow. PlaceholderFlowCoordinator is shown by its caller (show());
// PlaceholderModalFlowCoordinator is a modal flow started with coordinate(). Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"

#include <memory>
#include <optional>
#include <string>

class PlaceholderViewController;
class PlaceholderViewModel;

namespace Foundation {
class UserDefaults;
}

// A placeholder view model that shows `title`.
[[nodiscard]] std::shared_ptr<PlaceholderViewModel> placeholderModel(std::string title);
// `screen` (a new placeholder screen when none) given `model`, bound and given `coordinator`.
[[nodiscard]] std::shared_ptr<UIViewController>
placeholderScreen(const std::shared_ptr<PlaceholderViewModel>& model,
                  const std::shared_ptr<BaseCoordinator>& coordinator,
                  std::shared_ptr<PlaceholderViewController> screen = nullptr);

// The flag a finished flow stores.
struct PlaceholderFlag {
    std::shared_ptr<Foundation::UserDefaults> defaults;
    std::string key;
};

class PlaceholderFlowCoordinator : public BaseCoordinator {
public:
    PlaceholderFlowCoordinator(std::shared_ptr<Dependencies> dependencies,
                               const std::shared_ptr<BaseCoordinator>& parent, std::string title,
                               std::optional<PlaceholderFlag> flag);

    const std::shared_ptr<PlaceholderViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
    // Gives `screen` the view model, binds it and makes this flow its coordinator.
    std::shared_ptr<UIViewController> setUpScreen(std::shared_ptr<PlaceholderViewController> screen);

private:
    std::optional<PlaceholderFlag> flag_;
};

class PlaceholderModalFlowCoordinator : public ModalCoordinator {
public:
    PlaceholderModalFlowCoordinator(const std::shared_ptr<UIViewController>& parentViewController,
                                    std::shared_ptr<Dependencies> dependencies,
                                    ModalTransition transition, std::string title,
                                    std::optional<PlaceholderFlag> flag);

    const std::shared_ptr<PlaceholderViewModel> viewModel;

protected:
    void interactions() override;
    std::shared_ptr<UIViewController> createViewController() override;
    // Runs once the screen has gone after "Continue": stores the flag (when there is one).
    virtual void onContinue();

private:
    std::optional<PlaceholderFlag> flag_;
    const std::shared_ptr<bool> finishing_ = Foundation::makeShared<bool>(false);
};
