/*
 * Draws one comment of the post explorer and fills it from a response. The cell is a thin shell
 * around a container view, which lays out the avatar, bubble, text and footer and passes the like
 * state on to its nested pill. Views are built once, while configure() runs for each comment shown
 * and must therefore set everything that differs between comments. The elapsed time is computed at
 * that moment and does not tick on by itself.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Cells/Comment/CommunityView+PostExplorerView+CommentCell.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Cells/Post/CommunityView+PostCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ReusableViews/Action/CommunityView+ActionView.hpp"

#include "Foundation/Date.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

#include <cmath>
#include <limits>

namespace CommunityView::PostExplorerView {

using CommunityStyle::font;
using CommunityStyle::hex;

std::string timeAgoText(double seconds) {
    if (!std::isfinite(seconds)) return "Just now";
    constexpr auto top = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // Casting a double outside the 64-bit range is undefined, so both ends are caught first. The
    // largest 64-bit integer rounds up to 2^63 as a double, which is why the comparison includes
    // equality.
    const std::int64_t s = seconds >= top ? std::numeric_limits<std::int64_t>::max()
                           : seconds <= -top ? std::numeric_limits<std::int64_t>::min()
                                             : static_cast<std::int64_t>(seconds);
    struct Unit { std::int64_t length; const char* name; };
    // Ordered from longest to shortest, so the first unit that fits is the largest, and the
    // division drops the rest. 34 days is 2,937,600 seconds, short of a 35-day month, and gives
    // "4w"; 40 days gives "1mon".
    for (const auto& unit : {Unit{36'288'000, "y"}, Unit{3'024'000, "mon"}, Unit{604'800, "w"},
                             Unit{86'400, "d"}, Unit{3'600, "h"}})
        if (s >= unit.length) return std::to_string(s / unit.length) + unit.name;
    // Reached only below one hour: 3,599 seconds gives "59m". Negative times match no unit and end
    // here too, where -120 gives -2 minutes and so "Just now".
    const auto minutes = s / 60;
    return minutes < 1 ? "Just now" : std::to_string(minutes) + "m";
}

// No width is set: the pill is as wide as its count plus 32 points (8 before the text, 5 between,
// 14 for the icon, 5 after). If space runs short the 12-point text may shrink to 9.6.
void CommentCell::ContainerView::LikeView::setupViews() {
    button->setScale(0.95);
    button->setSpringBounciness(10);
    button->layer()->setBorderWidth(0.5);
    button->layer()->setBorderColor(hex("#E0E0E0").cgColor());
    button->layer()->setCornerRadius(10);
    button->setClipsToBounds(true);
    button->setAccessibilityIdentifier("comment.like");
    titleLabel->setTextColor(UIColor::blackColor());
    titleLabel->setFont(font("Poppins-Medium", 12));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.8);
    addSubview(button);
    button->addSubview(titleLabel);
    button->addSubview(imageImageView);
    button->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{14, 13});
        make.right().equalToSuperview().offset(-5);
        make.centerY().equalToSuperview();
    });
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(imageImageView->leftAnchor()).offset(-5);
        make.left().equalToSuperview().offset(8);
        make.centerY().equalToSuperview();
    });
}

void CommentCell::ContainerView::LikeView::configure(const CommentResponse& commentResponse) {
    imageImageView->setImage(UIImage::named(commentResponse.isCommentLiked
                                                ? "Community/Post/ico_like_active"
                                                : "Community/Post/ico_like"));
    // A negative count is shown as zero.
    titleLabel->setText(shortCountText(std::max<std::int64_t>(commentResponse._comment._likesCount, 0)));
}

void CommentCell::ContainerView::setupViews() {
    // Created here rather than with the other members, so it is null until this runs; the subview
    // list, the constraints and configure() all use it.
    likeView = make<LikeView>();
    contentBackgroundImageView->setBackgroundColor(hex("#607988", 0.16));
    contentBackgroundImageView->layer()->setCornerRadius(5);
    contentBackgroundImageView->setClipsToBounds(true);
    CommunityView::PostCell::CommentView::styleTextLabel(*titleLabel);
    moreButton->setImage(UIImage::named("Community/Post/ico_more_black"));
    moreButton->setAccessibilityIdentifier("comment.more");
    for (const auto& label : {dateLabel, verifyingLabel}) {
        label->setTextColor(hex("#BDBDBD"));
        label->setFont(font("Poppins-Regular", 12));
    }
    verifyingLabel->setText("Verifying...");
    // The order decides what is drawn on top. The bubble goes first, since the text, the "more"
    // button and the avatar all overlap it.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             contentBackgroundImageView, titleLabel, moreButton, avatarImageView, dateLabel, likeView,
             verifyingLabel})
        addSubview(view);
    // The avatar covers points 1 to 29 and the bubble starts at 13, so the picture stands out
    // above the bubble's top edge.
    avatarImageView->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.left().equalToSuperview().offset(14);
        make.top().equalToSuperview().offset(1);
    });
    // The bubble has no height of its own: it ends 13 points below the text, which starts 27
    // points below the bubble's top, so it grows with the comment.
    contentBackgroundImageView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(13);
        make.bottom().equalTo(titleLabel->bottomAnchor()).offset(13);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(40);
        make.left().right().equalToSuperview().inset(15);
    });
    moreButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{60, 36});
        make.top().equalToSuperview().offset(9);
        make.right().equalToSuperview().offset(5);
    });
    // The bottom pin closes the vertical chain that gives the card its height: 40 + text + 13 + 8
    // + date + 15. Without it the card could not be measured from its content.
    dateLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(15);
        make.top().equalTo(contentBackgroundImageView->bottomAnchor()).offset(8);
        make.bottom().equalToSuperview().offset(-15);
    });
    likeView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(24);
        make.right().equalToSuperview();
        make.top().equalTo(contentBackgroundImageView->bottomAnchor()).offset(7);
    });
    // Takes the like pill's place at the right edge; configure() shows one or the other.
    verifyingLabel->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalToSuperview();
        make.centerY().equalTo(dateLabel);
    });
}

void CommentCell::ContainerView::configure(const CommentResponse& commentResponse) {
    const auto& comment = commentResponse._comment;
    avatarImageView->setImage(comment.randomAvatar());
    titleLabel->setText(comment.body);
    dateLabel->setText(timeAgoText(Foundation::Date::now().timeIntervalSince1970() -
                                   comment.creationTimeIntervalSince1970));
    likeView->configure(commentResponse);
    // Both flags are set on each call, because a reused cell may have shown the opposite state
    // before.
    likeView->setHidden(commentResponse.isUserAdded);
    verifyingLabel->setHidden(!commentResponse.isUserAdded);
}

CommentCell::CommentCell() : CommentCell(CGRect::zero()) {}

CommentCell::CommentCell(const CGRect& frame)
    : UITableViewCell(frame), containerView(make<ContainerView>()) {}

void CommentCell::build() {
    setBackgroundColor(UIColor::whiteColor());
    setSelectionStyle(SelectionStyle::none);
    containerView->layer()->setCornerRadius(8);
    containerView->setBackgroundColor(UIColor::whiteColor());
    containerView->setClipsToBounds(true);
    contentView()->addSubview(containerView);
    // The bottom is left free, so the card keeps the height of its content and does not stretch to
    // the row.
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(20);
    });
}

void CommentCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // Replacing the bag drops the subscriptions made for the previous comment; otherwise a tap on
    // the reused row would also act on that one.
    disposeBag = Rx::DisposeBag();
}

} // namespace CommunityView::PostExplorerView
