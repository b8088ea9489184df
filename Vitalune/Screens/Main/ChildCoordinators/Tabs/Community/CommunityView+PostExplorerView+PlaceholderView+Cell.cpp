/*
 * Lays out a post-shaped skeleton from shimmer views. The first move into a superview triggers
 * addShimmers(), which adds the background and the numbered blocks and then constrains them:
 * blocks 1 to 6 hang from the top, 8 to 10 stand on the bottom, and 7 stretches between. The
 * accessors create a shimmer on first request and keep it, so one asked for early is the same
 * object that is added later.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Community/CommunityView+PostExplorerView+PlaceholderView+Cell.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

#include <stdexcept>

namespace CommunityView::PostExplorerView::PlaceholderView {

namespace {

std::shared_ptr<PlaceholderShimmerView> makeShimmer() {
    return std::make_shared<PlaceholderShimmerView>(
        UIColor::make("#F5F5F5", 1).value_or(UIColor::lightGrayColor()), UIColor::whiteColor(), 1);
}

} // namespace

Cell::Cell() : Cell(CGRect::zero()) {}

Cell::Cell(const CGRect& frame) : UICollectionViewCell(frame) {}

void Cell::willMoveToSuperview(UIView* newSuperview) {
    UICollectionViewCell::willMoveToSuperview(newSuperview);
    // UIKit also calls this with null on removal, and a cell can move into a superview again. The
    // flag keeps the shimmers and constraints from being added twice.
    if (newSuperview && !built_) {
        built_ = true;
        addShimmers();
    }
}

void Cell::addShimmers() {
    addSubview(backgroundImageView());
    // Every block is added before any is constrained, because a constraint between two views needs
    // a common ancestor and block 7 refers ahead to block 8.
    for (std::size_t i = 1; i <= subItemCount; ++i) {
        addSubview(subItemImageView(i));
    }
    constexpr CGFloat inset = 16;
    backgroundImageView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // A post's outline: avatar, name and date; three lines of text; a picture; three actions.
    subItemImageView(1)->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(inset);
        make.size().equalTo(CGSize{40, 40});
    });
    subItemImageView(2)->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(subItemImageView(1)->rightAnchor()).offset(12);
        make.top().equalTo(subItemImageView(1));
        make.size().equalTo(CGSize{120, 16});
    });
    // Lined up with the avatar's bottom: the avatar spans 16 to 56 from the top, so this block
    // spans 44 to 56, 12 below the name block's end at 32.
    subItemImageView(3)->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(subItemImageView(2));
        make.bottom().equalTo(subItemImageView(1));
        make.size().equalTo(CGSize{80, 12});
    });
    for (std::size_t i = 4; i <= 6; ++i) {
        subItemImageView(i)->makeConstraints([&](ConstraintMaker& make) {
            // Each line hangs from the block before it, the first from block 3, which ends at 56.
            // The lines therefore start at 72, 92 and 112, and the last, 80 narrower, ends at 124.
            make.top().equalTo(subItemImageView(i - 1)->bottomAnchor()).offset(i == 4 ? 16 : 8);
            make.left().equalToSuperview().offset(inset);
            make.right().equalToSuperview().offset(i == 6 ? -inset - 80 : -inset);
            make.height().equalTo(12);
        });
    }
    // The picture has no height of its own and takes what the rest leaves. In a cell 400 high it
    // runs from 140 to 348, since the actions start at 364.
    subItemImageView(7)->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(subItemImageView(6)->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(inset);
        make.bottom().equalTo(subItemImageView(8)->topAnchor()).offset(-16);
    });
    for (std::size_t i = 8; i <= 10; ++i) {
        subItemImageView(i)->makeConstraints([&](ConstraintMaker& make) {
            make.bottom().equalToSuperview().offset(-inset);
            // The first action starts at the inset and each later one 12 after its neighbour,
            // giving left edges of 16, 88 and 160.
            if (i == 8) {
                make.left().equalToSuperview().offset(inset);
            } else {
                make.left().equalTo(subItemImageView(i - 1)->rightAnchor()).offset(12);
            }
            make.size().equalTo(CGSize{60, 20});
        });
    }
}

const std::shared_ptr<PlaceholderShimmerView>& Cell::backgroundImageView() {
    if (!backgroundImageView_) {
        backgroundImageView_ = makeShimmer();
    }
    return backgroundImageView_;
}

const std::shared_ptr<PlaceholderShimmerView>& Cell::subItemImageView(std::size_t number) {
    // Numbers start at 1 while the array starts at 0, so number 10 is stored at index 9; 0 and 11
    // throw.
    if (number < 1 || number > subItemCount) {
        throw std::out_of_range("PlaceholderView::Cell: no sub-item " + std::to_string(number));
    }
    auto& item = subItems_[number - 1];
    if (!item) {
        item = makeShimmer();
        item->setClipsToBounds(true);
        item->layer()->setCornerRadius(10);
    }
    return item;
}

} // namespace CommunityView::PostExplorerView::PlaceholderView
