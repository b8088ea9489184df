#pragma once
// The post explorer screen: one post with its comments, presented by the feed screen in a
// navigation controller of its own over the full screen. The close button hands the updated post
// back to the feed (through the delegate, held weakly) and sends the comments written here; hiding
// the post drops it from the feed and sends nothing. Either acts once. Releasing the screen asks
// for the store-review prompt. Made with make<PostExplorerViewController>(), its model set, then
// bind() once; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityPostExplorerViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityView+PostExplorerView+RootView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/CommunityViewController.hpp"

#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

class AppBarButtonItem;

class CommunityViewController::PostExplorerViewController
    : public AppViewController<CommunityView::PostExplorerView::RootView, CommunityPostExplorerViewModel> {
public:
    PostExplorerViewController();
    ~PostExplorerViewController() override;

    std::weak_ptr<CommunityPostExplorerDelegate> delegate;
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<AppBarButtonItem> hiddenCloseNavButton;
    const std::shared_ptr<AppBarButtonItem> closeNavButton;

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;
    void bind() override;

    void close();
    void showHidePostSheet();
    void showRemoveCommentSheet(const std::string& commentID);

private:
    void hidePost();
    bool closed_ = false;
};
