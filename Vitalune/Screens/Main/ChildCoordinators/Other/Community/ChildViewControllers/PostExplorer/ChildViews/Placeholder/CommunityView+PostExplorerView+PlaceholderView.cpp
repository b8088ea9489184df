/*
 * Sets up the loading overlay, whose collection view fills it and takes its page size from it, and
 * the single-block cell for a loading row. The overlay's setup attaches the skeleton list once the
 * collection view is in place; the cell builds itself when constructed.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView.hpp"

#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViewControllers/PostExplorer/ChildViews/Placeholder/CommunityView+PostExplorerView+PlaceholderView+Cell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/ChildViews/Placeholder/Community+SkeletonList.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Community/Community+Style.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"

namespace CommunityView::PostExplorerView {

PlaceholderView::PlaceholderView() = default;
PlaceholderView::~PlaceholderView() = default;

const std::shared_ptr<UICollectionView>& PlaceholderView::collectionView() {
    if (!collectionView_) collectionView_ = makeSkeletonCollectionView({0, 0, 0, 0}, 0);
    return collectionView_;
}

void PlaceholderView::setupViews() { addSubview(collectionView()); }

void PlaceholderView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The size is read from the bounds at the time of the call, so a later layout is respected.
    // The capture is weak because the view holds the list in list_, and a strong one could tie the
    // two together.
    list_ = attachSkeletonList<Cell>(*collectionView(), pageCount, [weak = CommunityStyle::weakOf(this)] {
        const auto self = weak.lock();
        return self ? self->bounds().size : CGSize{0, 0};
    });
}

PlaceholderCell::PlaceholderCell() : PlaceholderCell(CGRect::zero()) {}

PlaceholderCell::PlaceholderCell(const CGRect& frame) : UITableViewCell(frame) {}

// No height is set here, so the block follows the row: a row of 79 points shows a block of 64.
void PlaceholderCell::build() {
    setBackgroundColor(UIColor::whiteColor());
    setSelectionStyle(SelectionStyle::none);
    backgroundImageView->setBackgroundColor(CommunityStyle::hex("#EEF2F5"));
    backgroundImageView->layer()->setCornerRadius(10);
    contentView()->addSubview(backgroundImageView);
    backgroundImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(20);
        make.bottom().equalToSuperview().offset(-15);
    });
}

void PlaceholderCell::prepareForReuse() {
    UITableViewCell::prepareForReuse();
    // Replacing the bag disposes the subscriptions made for the previous row, which would
    // otherwise go on acting on the reused cell.
    disposeBag = Rx::DisposeBag();
}

} // namespace CommunityView::PostExplorerView
