#pragma once
// The post card of the community feed: the post's picture with its title over it, the like pill
// and the comment pill, then either the top comment's preview with a "View all" row or a "Leave
// a comment" row. The like pill's button is the card's only control; every other touch selects
// the card. The card keeps no record: it shows what configure(with:) was last given. Cells are
// made by the feed's list; the parts with make<...>(). Main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Community/CommunityResponse.hpp"
#include "Vitalune/Reusable/NukeImageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ReusableViews/Action/CommunityView+ActionView.hpp"

#include "QuartzCore/CAGradientLayer.hpp"
#include "Rx/DisposeBag.hpp"
#include "UIKit/UIViewController+Construction.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"

#include <memory>
#include <string>

namespace CommunityView {

// A comment text for a preview: whole when shorter than 185 characters (as a person counts
// them), else its first 185 characters and "...".
[[nodiscard]] std::string commentPreviewText(const std::string& text);

class PostCell : public UICollectionViewCell {
public:
    using TwoPhaseRoot = PostCell;
    // The top comment's preview; its height is the text's plus 68.
    class CommentView : public AppSubView {
    public:
        [[nodiscard]] std::string className() const override { return "CommentView"; }
        const std::shared_ptr<UIImageView> avatarImageView = Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UIImageView> contentBackgroundImageView =
            Foundation::makeShared<UIImageView>();
        const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
        const std::shared_ptr<UILabel> continueReadingLabel = Foundation::makeShared<UILabel>();

        void configure(std::shared_ptr<UIImage> image, const std::string& text);
        // The comment text's style, shared with the explorer's comment card.
        static void styleTextLabel(UILabel& label);

    protected:
        void setupViews() override;
    };

    // A row of centred text drawn in a vertical gradient (the label masks the gradient).
    class GradientTextRow : public AppSubView {
    public:
        const std::shared_ptr<CAGradientLayer> gradientLayer =
            Foundation::makeShared<CAGradientLayer>();
        const std::shared_ptr<UILabel> valueLabel = Foundation::makeShared<UILabel>();
        [[nodiscard]] CGSize intrinsicContentSize() const override;
        void layoutSubviews() override;

    protected:
        void setupViews() override;
    };

    class ViewAllCommentsView : public GradientTextRow {
    public:
        [[nodiscard]] std::string className() const override { return "ViewAllCommentsView"; }
        // "View all <short count> comments".
        void configure(std::int64_t count);
    };

    class LeaveACommentView : public GradientTextRow {
    public:
        [[nodiscard]] std::string className() const override { return "LeaveACommentView"; }

    protected:
        void setupViews() override;
    };

    PostCell();
    explicit PostCell(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "PostCell"; }

    const std::shared_ptr<NukeImageView> backgroundImageView =
        Foundation::makeShared<NukeImageView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ActionView> likeInfoView;
    const std::shared_ptr<ActionView> commentInfoView;
    const std::shared_ptr<CommentView> commentView;
    const std::shared_ptr<ViewAllCommentsView> viewAllCommentsView;
    const std::shared_ptr<LeaveACommentView> leaveACommentView;
    Rx::DisposeBag disposeBag;

    void configure(const PostResponse& postResponse);
    void prepareForReuse() override;
    // Shrinks the card to 95 % while it is highlighted and brings it back after.
    void setHighlighted(bool highlighted) override;
    // The content view keeps 20 points from the cell's left and right edges.
    void layoutSubviews() override;

private:
    friend struct ::TwoPhaseConstruction;
    void didConstruct() { build(); }
    void build();
};

} // namespace CommunityView
