/*
 * Builds one skeleton page as a vertical chain of shimmers, each pinned to the bottom of the one
 * before it. Construction ends in addShimmers, which asks the lazy accessors for each block and so
 * creates them all. The accessors hand out the same view on later calls, which lets the
 * constraints refer to blocks by number.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView+Cell.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Placeholder/CommunityView+PlaceholderView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

#include <stdexcept>
#include <string>

namespace CommunityView::PostExplorerView {

PlaceholderView::Cell::Cell() : Cell(CGRect::zero()) {}

PlaceholderView::Cell::Cell(const CGRect& frame) : UICollectionViewCell(frame) {}

// Adds each block before constraining any, since the constraints link siblings and need a common
// superview. The heights add up as 207 + (10 + 25) + (15 + 32) + 8 × (15 + 64) = 921.
void PlaceholderView::Cell::addShimmers() {
    const auto& content = contentView();
    content->addSubview(backgroundImageView());
    for (std::size_t i = 1; i <= subItemCount; ++i) content->addSubview(subItemImageView(i));
    backgroundImageView()->makeConstraints([](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(207);
    });
    subItemImageView(1)->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(backgroundImageView()->bottomAnchor()).offset(10);
        make.height().equalTo(25);
        make.width().equalToSuperview().multipliedBy(0.6);
        make.centerX().equalToSuperview();
    });
    // Starts at 2 because item 1 hangs from the picture block; each later item needs its
    // predecessor's bottom.
    for (std::size_t i = 2; i <= subItemCount; ++i) {
        subItemImageView(i)->makeConstraints([this, i](ConstraintMaker& make) {
            make.top().equalTo(subItemImageView(i - 1)->bottomAnchor()).offset(15);
            make.left().right().equalToSuperview().inset(20);
            make.height().equalTo(i == 2 ? 32 : 64);
        });
    }
}

const std::shared_ptr<PlaceholderShimmerView>& PlaceholderView::Cell::backgroundImageView() {
    if (!backgroundImageView_) backgroundImageView_ = makeSkeletonShimmer();
    return backgroundImageView_;
}

const std::shared_ptr<PlaceholderShimmerView>&
PlaceholderView::Cell::subItemImageView(std::size_t number) {
    // Numbers start at 1, so item 1 is stored in slot 0 and item 10 in slot 9.
    if (number < 1 || number > subItemCount)
        throw std::out_of_range("PlaceholderView::Cell: no sub-item " + std::to_string(number));
    auto& item = subItems_[number - 1];
    if (!item) {
        item = makeSkeletonShimmer();
        item->setClipsToBounds(true);
        item->layer()->setCornerRadius(10);
    }
    return item;
}

} // namespace CommunityView::PostExplorerView
