#pragma once
// The insight information sheet, presented over the full screen. Opened for a story it shows the
// favourites button, selected when the story is among the favourites it was given, and on close
// hands the delegate the favourites as they then are, sorted; opened without a story it shows no
// button and reports nothing. Close dismisses it. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/InsightsInfoViewControllerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DashboardView {

class InsightsInfoViewController : public AppViewController<InsightsInfoView, AppViewModel> {
public:
    InsightsInfoViewController(std::optional<std::string> storyId,
                               std::vector<std::string> favorites);

    // Held weakly.
    std::weak_ptr<InsightsInfoViewControllerDelegate> delegate;
    const std::optional<std::string> storyId;
    const std::vector<std::string> favorites;

    void viewDidLoad() override;
    void closeTapped();
};

} // namespace DashboardView
