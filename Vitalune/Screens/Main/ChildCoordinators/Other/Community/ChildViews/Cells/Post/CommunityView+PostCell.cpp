/*
 * Builds the post card once and refills it for each post. build() makes the view tree and its
 * constraints; configure() then changes only texts, images and which of the lower rows are hidden.
 * The card's frame inside the cell is set by hand in layoutSubviews(), while the parts inside the
 * card follow constraints. prepareForReuse() ends the subscriptions held in disposeBag and clears
 * the picture before the cell takes another post.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Post/CommunityView+PostCell.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "Foundation/Characters.hpp"
#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

namespace CommunityView {

using CommunityStyle::font;
using CommunityStyle::hex;

std::string commentPreviewText(const std::string& text) {
    constexpr std::size_t cut = 185;
    // The test is strict: a text of 184 characters returns unchanged, while one of exactly 185
    // keeps all its characters and still gets the dots.
    if (Foundation::characterCount(text) < cut) return text;
    return Foundation::prefixCharacters(text, cut) + "...";
}

void PostCell::CommentView::styleTextLabel(UILabel& label) {
    label.setNumberOfLines(0);
    label.setTextColor(hex("#030303"));
    label.setFont(font("Poppins-Regular", Device::isCompactLayout() ? 12 : 14));
}

void PostCell::CommentView::setupViews() {
    // Touches are off so that they reach the cell and select it.
    setUserInteractionEnabled(false);
    contentBackgroundImageView->setBackgroundColor(hex("#607988", 0.16));
    contentBackgroundImageView->layer()->setCornerRadius(5);
    contentBackgroundImageView->setClipsToBounds(true);
    styleTextLabel(*titleLabel);
    continueReadingLabel->setText("Continue Reading");
    continueReadingLabel->setTextColor(UIColor::blackColor());
    continueReadingLabel->setFont(font("Poppins-SemiBold", 14));
    addSubview(contentBackgroundImageView);
    addSubview(avatarImageView);
    addSubview(titleLabel);
    addSubview(continueReadingLabel);
    avatarImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.left().equalToSuperview().offset(14);
        make.top().equalToSuperview().offset(1);
    });
    // This chain gives the view its height: the background starts 13 points down, is 55 taller
    // than the text and ends at the bottom edge, so a text 40 points high makes the view 108. The
    // text starts 22 points below the background's top, which leaves 33 points under it for the
    // "Continue Reading" line.
    contentBackgroundImageView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(13);
        make.height().equalTo(titleLabel->heightAnchor()).offset(55);
        make.bottom().equalToSuperview();
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(35);
        make.left().right().equalToSuperview().inset(15);
    });
    continueReadingLabel->makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(contentBackgroundImageView->bottomAnchor()).offset(-10);
        make.right().equalToSuperview().offset(-15);
    });
}

void PostCell::CommentView::configure(std::shared_ptr<UIImage> image, const std::string& text) {
    avatarImageView->setImage(std::move(image));
    titleLabel->setText(commentPreviewText(text));
}

// The label is not added as a subview, because layoutSubviews() makes it the view's mask: the
// gradient shows only where the letters are.
void PostCell::GradientTextRow::setupViews() {
    setUserInteractionEnabled(false);
    valueLabel->setTextAlignment(NSTextAlignment::center);
    valueLabel->setFont(font("Poppins-Medium", 14));
    gradientLayer->setColors({UIColor::named("secondary_rudedov_pink").value_or(hex("#FF8A9A")).cgColor(),
                              hex("#85A1FF").cgColor()});
    gradientLayer->setStartPoint({0.5, 0});
    gradientLayer->setEndPoint({0.5, 1});
    layer()->addSublayer(gradientLayer);
}

// The label has no constraints, so the row has to report the label's height as its own. The width
// is left to the row's owner.
CGSize PostCell::GradientTextRow::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, valueLabel->intrinsicContentSize().height};
}

void PostCell::GradientTextRow::layoutSubviews() {
    AppSubView::layoutSubviews();
    // Neither the sublayer nor the mask follows the view's size by itself, so both are resized on
    // each pass.
    gradientLayer->setFrame(bounds());
    valueLabel->setFrame(bounds());
    if (mask() != valueLabel) setMask(valueLabel);
}

void PostCell::ViewAllCommentsView::configure(std::int64_t count) {
    valueLabel->setText("View all " + shortCountText(count) + " comments");
    // A new text in an unconstrained label does not make the row measure itself again, so it is
    // asked for here.
    invalidateIntrinsicContentSize();
}

void PostCell::LeaveACommentView::setupViews() {
    GradientTextRow::setupViews();
    valueLabel->setText("Leave a comment");
}

PostCell::PostCell() : PostCell(CGRect::zero()) {}

PostCell::PostCell(const CGRect& frame)
    : UICollectionViewCell(frame), likeInfoView(make<ActionView>()),
      commentInfoView(make<ActionView>()), commentView(make<CommentView>()),
      viewAllCommentsView(make<ViewAllCommentsView>()), leaveACommentView(make<LeaveACommentView>()) {}

void PostCell::build() {
    const auto& content = contentView();
    content->layer()->setCornerRadius(8);
    content->setBackgroundColor(UIColor::whiteColor());
    content->setClipsToBounds(true);
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    backgroundImageView->setClipsToBounds(true);
    backgroundImageView->setBackgroundColor(hex("#5B636B", 0.4));
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(font("Poppins-SemiBold", Device::isCompactLayout() ? 18 : 22));
    likeInfoView->button->setAccessibilityIdentifier("post.like");
    commentInfoView->setUserInteractionEnabled(false);
    content->addSubview(backgroundImageView);
    backgroundImageView->addSubview(titleLabel);
    content->addSubview(likeInfoView);
    content->addSubview(commentInfoView);
    content->addSubview(commentView);
    content->addSubview(viewAllCommentsView);
    content->addSubview(leaveACommentView);
    backgroundImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(208);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(10);
    });
    likeInfoView->makeConstraints([this](ConstraintMaker& make) {
        // The centre is the cell's, yet it is the card's too, since layoutSubviews() insets the
        // content view by 20 points on both sides.
        make.right().equalTo(centerXAnchor()).offset(-10);
        make.top().equalTo(backgroundImageView->bottomAnchor()).offset(10);
    });
    commentInfoView->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(centerXAnchor()).offset(60);
        make.top().equalTo(backgroundImageView->bottomAnchor()).offset(10);
    });
    commentView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(14);
        make.top().equalTo(likeInfoView->bottomAnchor()).offset(7);
    });
    viewAllCommentsView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(20);
        make.top().equalTo(commentView->bottomAnchor()).offset(20);
    });
    // This row hangs from the preview's top, not its bottom, so it takes the preview's place when
    // there is no top comment. A hidden view still takes part in constraints, so the anchor stays
    // valid.
    leaveACommentView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview().inset(20);
        make.top().equalTo(commentView->topAnchor()).offset(20);
    });
}

void PostCell::configure(const PostResponse& postResponse) {
    const auto& post = postResponse._post;
    titleLabel->setText(post.title);
    likeInfoView->configure(UIImage::named(postResponse.isPostLiked ? "Community/Post/ico_like_active"
                                                                     : "Community/Post/ico_like"),
                            std::max<std::int64_t>(post._likesCount, 0));
    // Reported comments are taken off the count, and the result stops at 0: 12 comments with 2
    // reported show 10, and 1 with 3 reported shows 0.
    commentInfoView->configure(
        UIImage::named("Community/Post/ico_comment"),
        std::max<std::int64_t>(std::max<std::int64_t>(post._commentsCount, 0) -
                                   postResponse.reportedCommentsCount,
                               0));
    const auto& top = postResponse.topComment;
    // All three rows are set on every call, since a reused cell still has the previous post's
    // state.
    commentView->setHidden(!top);
    viewAllCommentsView->setHidden(!top);
    leaveACommentView->setHidden(top.has_value());
    if (top) {
        commentView->configure(top->randomAvatar(), top->body);
        viewAllCommentsView->configure(std::max<std::int64_t>(post._commentsCount, 0));
    }
    const auto url = post._image_url ? Foundation::URL::make(*post._image_url) : std::nullopt;
    backgroundImageView->setImage(url);
}

void PostCell::layoutSubviews() {
    UICollectionViewCell::layoutSubviews();
    const auto size = bounds().size;
    // Set after the base class has laid out, so that this frame is the one that stays. A cell 390
    // points wide gets a card of 350; below 40 the width stops at 0 instead of going negative.
    contentView()->setFrame({20, 0, std::max<CGFloat>(size.width - 40, 0), size.height});
}

void PostCell::setHighlighted(bool highlighted) {
    UICollectionViewCell::setHighlighted(highlighted);
    animatePressScale(*contentView(), isHighlighted());
}

void PostCell::prepareForReuse() {
    UICollectionViewCell::prepareForReuse();
    disposeBag = Rx::DisposeBag();
    // The typed null pointer picks the overload that takes an image, not the one for a URL used in
    // configure().
    backgroundImageView->setImage(std::shared_ptr<UIImage>());
}

} // namespace CommunityView
