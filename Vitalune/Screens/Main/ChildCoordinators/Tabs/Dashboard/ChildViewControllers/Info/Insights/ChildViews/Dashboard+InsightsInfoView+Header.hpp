#pragma once
// The insight sheet's header picture with, for a sheet opened for a story, a favourites button in
// its top left corner. The header keeps the working copy of the favourite story ids while the
// sheet is open: each tap flips the button, reports "Insights_insta_favorites_tapped" ("save" or
// "unsave") and adds the story at the end or removes its first occurrence. Main queue only.

#include "UIKit/UIButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/Dashboard+InfoSheet.hpp"

#include <memory>
#include <string>
#include <vector>

namespace DashboardView::InsightsInfoViewParts {

class HeaderView : public InfoSheetHeaderView {
public:
    HeaderView();

    const std::shared_ptr<UIButton> favoritesButton = std::make_shared<UIButton>();
    std::string storyId;
    std::vector<std::string> favorites;

    void favoritesTapped();

protected:
    void setup() override;
};

} // namespace DashboardView::InsightsInfoViewParts
