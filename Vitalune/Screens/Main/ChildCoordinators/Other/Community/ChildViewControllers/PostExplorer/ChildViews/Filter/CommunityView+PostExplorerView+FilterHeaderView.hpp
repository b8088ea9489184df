#pragma once
// The section header of the post explorer's comments: a "Top" and a "Newest" button side by side,
// the chosen one filled and not tappable, and a thin line along the bottom that the explorer shows
// once its list is scrolled. A tap restyles the buttons and tells the delegate (held weakly).
// Every header starts on "Top". Made with make<FilterHeaderView>(frame); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/CommunityPostExplorerFilter.hpp"

#include "UIKit/UIImageView.hpp"

#include <memory>

namespace CommunityView::PostExplorerView {

class FilterHeaderView : public AppSubView {
public:
    using AppSubView::AppSubView;
    [[nodiscard]] std::string className() const override { return "FilterHeaderView"; }

    std::weak_ptr<CommunityPostExplorerFilterDelegate> delegate;
    bool isSeparateLineHidden = true;
    // 0: "Top", 1: "Newest"; -1 until set up.
    int selectedIndex = -1;
    const std::shared_ptr<BouncingButton> topButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<BouncingButton> newestButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UIImageView> separateLineImageView =
        Foundation::makeShared<UIImageView>();

    // Styles the chosen button filled and the other outlined; another index changes nothing.
    void updateButtons();

protected:
    void setupViews() override;
    void setup() override;

private:
    void applyAppearance();
    void choose(int index);
};

} // namespace CommunityView::PostExplorerView
