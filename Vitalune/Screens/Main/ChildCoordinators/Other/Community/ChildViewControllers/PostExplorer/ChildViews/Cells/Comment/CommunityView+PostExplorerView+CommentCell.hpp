#pragma once
// A comment row of the post explorer: a white rounded card with the author's avatar, the text on
// a tinted bubble, a "more" button, the time since the comment was written and a like pill (or
// "Verifying..." for a comment the user has just added). The card sizes itself from its content
// (76 points plus the text and date lines), so the explorer measures rows with one hidden card.
// Made by the explorer's table; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"

#include "Rx/DisposeBag.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITableViewCell.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace CommunityView::PostExplorerView {

// The short elapsed time: "Just now" under a minute (a future time or one that is not a number
// too), else whole minutes, hours, days, weeks, 35-day months or 420-day years with their unit
// ("5m", "1mon", "2y"). Times beyond the 64-bit range are clamped first.
[[nodiscard]] std::string timeAgoText(double seconds);

class CommentCell : public UITableViewCell {
public:
    using TwoPhaseRoot = CommentCell;
    class ContainerView : public AppSubView {
    public:
        class LikeView : public AppSubView {
        public:
            [[nodiscard]] std::string className() const override { return "LikeView"; }
            const std::shared_ptr<UIImageView> imageImageView =
                Foundation::makeShared<UIImageView>();
            const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
            const std::shared_ptr<BouncingButton> button = Foundation::makeShared<BouncingButton>();
            void configure(const CommentResponse& commentResponse);

        protected:
            void setupViews() override;
        };

        [[nodiscard]] std::string className() const override { return "CommentContainerView"; }
        const std::shared_ptr<UIImageView> avatarImageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UIImageView> contentBackgroundImageView =
            Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UIButton> moreButton =
            Foundation::makeShared<UIButton>(UIButton::ButtonType::custom);
        const std::shared_ptr<UILabel> dateLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> verifyingLabel = Foundation::makeShared<UILabel>();
        std::shared_ptr<LikeView> likeView;

        void configure(const CommentResponse& commentResponse);

    protected:
        void setupViews() override;
    };

    CommentCell();
    explicit CommentCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "CommentCell"; }
    void prepareForReuse() override;

    const std::shared_ptr<ContainerView> containerView;
    Rx::DisposeBag disposeBag;

private:
    friend struct ::TwoPhaseConstruction;
    void didConstruct() { build(); }
    void build();
};

} // namespace CommunityView::PostExplorerView
