#pragma once
// The post row of the post explorer: the picture with the title and the "more" button over it,
// and the like and comment pills under it. The explorer binds the "more" button and the like
// pill in the cell's dispose bag, which each reuse renews (and the picture is cleared). Made by
// the explorer's table; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ReusableViews/Action/CommunityView+ActionView.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <memory>

namespace CommunityView::PostExplorerView {

// The post's like and comment pills: the liked or plain heart with the likes (never below 0), the
// comment icon with the comments less those the user hid (never below 0).
void configurePills(ActionView& likeInfoView, ActionView& commentInfoView,
                    const PostResponse& postResponse);

class PostCell : public UITableViewCell {
public:
    using TwoPhaseRoot = PostCell;
    PostCell();
    explicit PostCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "PostCell"; }

    const std::shared_ptr<NukeImageView> backgroundImageView =
        Foundation::makeShared<NukeImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIButton> moreButton =
        Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<ActionView> likeInfoView;
    const std::shared_ptr<ActionView> commentInfoView;
    Rx::DisposeBag disposeBag;

    void configure(const PostResponse& postResponse);
    void prepareForReuse() override;

private:
    friend struct ::TwoPhaseConstruction;
    void didConstruct() { build(); }
    void build();
};

} // namespace CommunityView::PostExplorerView
