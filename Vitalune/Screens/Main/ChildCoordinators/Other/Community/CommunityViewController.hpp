#pragma once
// The community feed screen: the bar with the title, the back item and the settings button; the
// feed view fed from the feed model; a tapped post opens in the post explorer, presented over the
// full screen in its own navigation controller. Whenever the user leaves the feed (back, settings,
// a post, the app going to the background) the tab bar is put back on the bottom edge. Made by
// the community coordinator, given its model, then bind() once; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityPostExplorerDelegate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewModel.hpp"

#include "UIKit/UILabel.hpp"

#include <memory>

class AppBarButtonItem;

class CommunityViewController : public AppViewController<CommunityView::RootView, CommunityViewModel>,
                                public CommunityPostExplorerDelegate {
public:
    class PostExplorerViewController;

    CommunityViewController();

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> settingsNavButton;

    static void configureTitleLabel(UILabel& label);
    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void bind() override;

    void openPostExplorer(const std::shared_ptr<PostResponse>& postResponse);
    void restoreTabBar();

    [[nodiscard]] std::shared_ptr<CommunityViewModel> feedViewModel() const override {
        return viewModel();
    }
};
