/*
 * Shows the explored post as a picture with its title and a "more" button, above a like pill and a
 * comment pill. build() makes the fixed layout once, and configure() fills in the title, the
 * picture and both pills. configurePills() is a free function that depends only on the two views
 * and the response, so it can refresh the counts without touching the title or reloading the
 * picture. Subscriptions for the shown post belong in disposeBag, which is emptied on reuse.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Cells/Post/CommunityView+PostExplorerView+PostCell.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "Foundation/URL.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

#include <algorithm>

namespace CommunityView::PostExplorerView {

// Fills both pills from the same response, so the like icon and count change together.
void configurePills(ActionView& likeInfoView, ActionView& commentInfoView,
                    const PostResponse& postResponse) {
    const auto& post = postResponse._post;
    likeInfoView.configure(UIImage::named(postResponse.isPostLiked ? "Community/Post/ico_like_active"
                                                                    : "Community/Post/ico_like"),
                           std::max<std::int64_t>(post._likesCount, 0));
    // Reported comments are taken off the total, and the result stays at zero or above: 5 comments
    // with 2 reported show 3, and 1 with 3 reported shows 0. The total is clamped first as well,
    // so a negative one counts as no comments.
    commentInfoView.configure(
        UIImage::named("Community/Post/ico_comment"),
        std::max<std::int64_t>(std::max<std::int64_t>(post._commentsCount, 0) -
                                   postResponse.reportedCommentsCount,
                               0));
}

PostCell::PostCell() : PostCell(CGRect::zero()) {}

PostCell::PostCell(const CGRect& frame)
    : UITableViewCell(frame), likeInfoView(make<ActionView>()), commentInfoView(make<ActionView>()) {}

void PostCell::build() {
    setBackgroundColor(UIColor::whiteColor());
    setSelectionStyle(SelectionStyle::none);
    // Raises the cell above sibling views with a lower z position, whatever order they were added
    // in.
    layer()->setZPosition(20);
    backgroundImageView->setContentMode(UIViewContentMode::scaleAspectFill);
    backgroundImageView->setClipsToBounds(true);
    // This tint remains visible while there is no picture, which keeps the white title readable on
    // the white cell.
    backgroundImageView->setBackgroundColor(CommunityStyle::hex("#5B636B", 0.4));
    // Image views ignore touches by default, and that would also cut off the "more" button placed
    // inside this one.
    backgroundImageView->setUserInteractionEnabled(true);
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setTextAlignment(NSTextAlignment::center);
    titleLabel->setNumberOfLines(0);
    titleLabel->setFont(CommunityStyle::font("Poppins-SemiBold", Device::isCompactLayout() ? 20 : 24));
    moreButton->setImage(UIImage::named("Community/Post/ico_more"));
    moreButton->setAccessibilityIdentifier("post.more");
    likeInfoView->button->setAccessibilityIdentifier("post.like");
    // The comment pill only displays its count; touches pass it by, unlike the like pill.
    commentInfoView->setUserInteractionEnabled(false);
    const auto& content = contentView();
    content->addSubview(backgroundImageView);
    backgroundImageView->addSubview(titleLabel);
    backgroundImageView->addSubview(moreButton);
    content->addSubview(likeInfoView);
    content->addSubview(commentInfoView);
    // The picture's fixed 207 points are the base for both pills, which hang 10 below it. Nothing
    // ties them to the cell's bottom, so the row's height has to come from outside these
    // constraints.
    backgroundImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(207);
    });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(10);
    });
    moreButton->makeConstraints([](ConstraintMaker& make) {
        make.top().right().equalToSuperview();
        make.size().equalTo(CGSize{60, 36});
    });
    // The pills are placed around the cell's centre: this one ends 10 points left of it and the
    // other starts 60 right, so each widens outwards as its count grows.
    likeInfoView->makeConstraints([this](ConstraintMaker& make) {
        make.right().equalTo(centerXAnchor()).offset(-10);
        make.top().equalTo(backgroundImageView->bottomAnchor()).offset(10);
    });
    commentInfoView->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(centerXAnchor()).offset(60);
        make.top().equalTo(backgroundImageView->bottomAnchor()).offset(10);
    });
}

void PostCell::configure(const PostResponse& postResponse) {
    titleLabel->setText(postResponse._post.title);
    configurePills(*likeInfoView, *commentInfoView, postResponse);
    const auto& address = postResponse._post._image_url;
    // A post without an image address passes an empty value instead of a URL, so the call is made
    // in either case and an earlier picture is not simply left standing.
    backgroundImageView->setImage(address ? Foundation::URL::make(*address) : std::nullopt);
}

void PostCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    disposeBag = Rx::DisposeBag();
    // Clears the old picture so that it does not show under the next post's title. The typed null
    // pointer picks the overload that takes an image rather than a URL.
    backgroundImageView->setImage(std::shared_ptr<UIImage>());
}

} // namespace CommunityView::PostExplorerView
