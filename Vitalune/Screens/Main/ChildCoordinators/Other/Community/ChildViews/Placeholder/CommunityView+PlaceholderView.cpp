/*
 * Assembles the loading skeleton out of identical cells, each a column of four shimmer blocks made
 * on first use and pinned one below the other. The view itself only owns and pins the list; how
 * many cells there are and how large they get comes from an adapter object that is attached during
 * setup and held in a member. The shimmer and list factories are free functions declared in
 * headers, so other skeleton views can build on the same parts.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Placeholder/CommunityView+PlaceholderView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Placeholder/Community+SkeletonList.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"

namespace CommunityView {

std::shared_ptr<PlaceholderShimmerView> makeSkeletonShimmer() {
    return Foundation::makeShared<PlaceholderShimmerView>(CommunityStyle::hex("#F5F5F5"),
                                                          UIColor::whiteColor(), 1);
}

namespace {

// Fills the caller's own member through the reference on the first call and returns that same
// block afterwards. The getters below depend on this: build() calls each of them several times,
// and the subview it adds must be the very object it constrains.
const std::shared_ptr<PlaceholderShimmerView>& rounded(std::shared_ptr<PlaceholderShimmerView>& slot) {
    if (!slot) {
        slot = makeSkeletonShimmer();
        slot->layer()->setCornerRadius(10);
        // The corner radius alone would not cut off sublayers, so clipping is needed for the
        // moving band to stay inside the rounded corners.
        slot->setClipsToBounds(true);
    }
    return slot;
}

} // namespace

PlaceholderView::Cell::Cell() : Cell(CGRect::zero()) {}

PlaceholderView::Cell::Cell(const CGRect& frame) : UICollectionViewCell(frame) {}

// Runs once, after construction. The blocks and gaps add up to 208 + 15 + 25 + 20 + 124 + 15 + 25
// = 432 points, which leaves 38 free at the bottom of a 470 point card. If a height here grows by
// more than that, cardHeight has to grow too.
void PlaceholderView::Cell::build() {
    const auto& content = contentView();
    // All four blocks join the content view before any constraint is made, because the constraints
    // tie siblings to each other and need a common ancestor.
    content->addSubview(backgroundImageView());
    content->addSubview(subBackgroundImageView());
    content->addSubview(anotherBackgroundImageView());
    content->addSubview(anotherSubBackgroundImageView());
    backgroundImageView()->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(20);
        make.height().equalTo(208);
    });
    subBackgroundImageView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(backgroundImageView()->bottomAnchor()).offset(15);
        make.height().equalTo(25);
        // The width follows the cell: 40 % of a 375 point wide content view is 150 points.
        make.width().equalToSuperview().multipliedBy(0.4);
        make.centerX().equalToSuperview();
    });
    anotherBackgroundImageView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(subBackgroundImageView()->bottomAnchor()).offset(20);
        make.left().right().equalToSuperview().inset(20);
        make.height().equalTo(124);
    });
    anotherSubBackgroundImageView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(anotherBackgroundImageView()->bottomAnchor()).offset(15);
        make.height().equalTo(25);
        make.width().equalToSuperview().multipliedBy(0.4);
        make.centerX().equalToSuperview();
    });
}

const std::shared_ptr<PlaceholderShimmerView>& PlaceholderView::Cell::backgroundImageView() {
    return rounded(backgroundImageView_);
}
const std::shared_ptr<PlaceholderShimmerView>& PlaceholderView::Cell::subBackgroundImageView() {
    return rounded(subBackgroundImageView_);
}
const std::shared_ptr<PlaceholderShimmerView>& PlaceholderView::Cell::anotherBackgroundImageView() {
    return rounded(anotherBackgroundImageView_);
}
const std::shared_ptr<PlaceholderShimmerView>&
PlaceholderView::Cell::anotherSubBackgroundImageView() {
    return rounded(anotherSubBackgroundImageView_);
}

PlaceholderView::PlaceholderView() = default;
PlaceholderView::~PlaceholderView() = default;

std::shared_ptr<UICollectionView> makeSkeletonCollectionView(const UIEdgeInsets& sectionInset,
                                                             CGFloat lineSpacing) {
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::vertical);
    layout->setSectionInset(sectionInset);
    layout->setMinimumLineSpacing(lineSpacing);
    // Starts with an empty frame; the caller has to add the view and constrain it before it shows
    // anything.
    auto view = Foundation::makeShared<UICollectionView>(CGRect::zero(), layout);
    view->setContentInset({0, 0, 0, 0});
    view->setBackgroundColor(UIColor::clearColor());
    view->setShowsHorizontalScrollIndicator(false);
    return view;
}

const std::shared_ptr<UICollectionView>& PlaceholderView::collectionView() {
    if (collectionView_) return collectionView_;
    collectionView_ = makeSkeletonCollectionView({20, 0, 0, 0}, 10);
    collectionView_->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::always);
    // Three cards need 20 + 3 × 470 + 2 × 10 = 1450 points, so the last ones may run past the
    // bottom edge and stay out of reach.
    collectionView_->setScrollEnabled(false);
    return collectionView_;
}

void PlaceholderView::setupViews() { addSubview(collectionView()); }

// The list must already be a subview here, since its edges are pinned to the superview.
void PlaceholderView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The fixed list of three skeleton cards.
    list_ = attachSkeletonList<Cell>(*collectionView(), cardCount, [weak = CommunityStyle::weakOf(this)] {
        const auto self = weak.lock();
        return CGSize{self ? self->bounds().size.width : 0, cardHeight};
    });
}

} // namespace CommunityView
