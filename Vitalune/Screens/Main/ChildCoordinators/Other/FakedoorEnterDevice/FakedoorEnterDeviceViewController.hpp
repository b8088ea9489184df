#pragma once
// The device-name screen, pushed onto the device-interest flow's stack with its navigation bar
// shown and the back arrow as the bar's left item. Each time it has appeared the name field takes
// the keyboard. A send hands on the typed name with spaces and tabs trimmed from both ends. Made
// by FakedoorEnterDeviceCoordinator; main queue only.

#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorEnterDevice/FakedoorEnterDeviceViewModel.hpp"

#include <memory>
#include <optional>
#include <string>

class AppBarButtonItem;

class FakedoorEnterDeviceViewController
    : public AppViewController<FakedoorEnterDeviceView, FakedoorEnterDeviceViewModel> {
public:
    FakedoorEnterDeviceViewController();

    const std::shared_ptr<AppBarButtonItem> backNavButton;

    // The name a send hands on: `text` without spaces and tabs at either end; none when nothing
    // is left.
    [[nodiscard]] static std::optional<std::string> sentName(const std::string& text);

    [[nodiscard]] LeftBarItem leftBarItem() const override;
    void bind() override;
    void viewDidAppear(bool animated) override;
};
