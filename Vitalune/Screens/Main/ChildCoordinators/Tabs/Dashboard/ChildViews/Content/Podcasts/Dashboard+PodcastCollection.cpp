/*
 * Shows a titled horizontal strip of podcast cards and reports the playlist of a tapped card. The
 * collection view and its data source are made on first request, so configure and setup can come
 * in either order. Data runs from the source through the view model's snapshot to the cell
 * provider, which fills a card; a tap runs back through the data source to podcastCollectionRelay.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UIScreen.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection+VitaluneTalkCell.hpp"

namespace DashboardView {

namespace {
// The panel leaves 316 - 271 = 45 points above the strip for the title.
constexpr CGFloat panelHeight = 316;
constexpr CGFloat stripHeight = 271;
} // namespace

PodcastCollectionView::PodcastCollectionView() : PodcastCollectionView(CGRect::zero()) {}

PodcastCollectionView::PodcastCollectionView(const CGRect& frame) : AppSubView(frame) {}

PodcastCollectionView::~PodcastCollectionView() = default;

const std::shared_ptr<UICollectionView>& PodcastCollectionView::collectionView() {
    if (collectionView_) return collectionView_;
    const auto screen = UIScreen::mainScreen()->bounds();
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    layout->setSectionInset({0, 16, 0, 16});
    // The next card peeks in at the right: on a 390-point screen a card is 334 wide, so the second
    // starts at 16 + 334 + 8 = 358 and shows 32 points.
    layout->setItemSize({screen.size.width - 56, stripHeight});
    layout->setMinimumInteritemSpacing(8);
    // In a horizontal flow the line spacing is the gap between neighbouring cards; the inter-item
    // spacing would apply between cards stacked in one column, and the strip has room for one.
    layout->setMinimumLineSpacing(8);
    collectionView_ = Foundation::makeShared<UICollectionView>(screen, layout);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setContentInset({0, 0, 0, 0});
    collectionView_->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    collectionView_->setPagingEnabled(true);
    collectionView_->setScrollEnabled(true);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    // The cell class must be registered before the provider dequeues its first card.
    registerCell<VitaluneTalkCell>(*collectionView_);
    return collectionView_;
}

const std::shared_ptr<PodcastCollectionView::DataSource>& PodcastCollectionView::dataSource() {
    if (dataSource_) return dataSource_;
    dataSource_ = Foundation::makeShared<DataSource>(
        [](UICollectionView& view, const IndexPath& indexPath, const VitaluneTalkRow& row) {
            auto cell = dequeue<VitaluneTalkCell>(view, indexPath);
            // The row goes in before configure, which reads it. The provider captures nothing, so
            // the data source does not keep the panel alive.
            cell->viewModel = row;
            cell->configure();
            return std::static_pointer_cast<UICollectionViewCell>(cell);
        });
    collectionView()->setDataSource(dataSource_);
    return dataSource_;
}

void PodcastCollectionView::setup() {
    AppSubView::setup();
    PanelText::setStyledText(*titleLabel, "Vitalune Talks", TextStyle::semibold20);
    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    addSubview(titleLabel);
    addSubview(collectionView());
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(16);
    });
    collectionView()->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(stripHeight);
        make.top().equalTo(titleLabel->bottomAnchor());
        make.left().equalToSuperview();
        make.right().equalToSuperview();
        make.bottom().equalToSuperview();
    });
    // The subscription lives in the panel's own disposeBag, so capturing a strong pointer would
    // make a cycle and the panel would never be freed. shared_from_this needs a shared_ptr to own
    // the panel already, which rules out running this from the constructor.
    std::weak_ptr<PodcastCollectionView> weak =
        std::static_pointer_cast<PodcastCollectionView>(shared_from_this());
    collectionView()
        ->itemSelected()
        .subscribe([weak](const IndexPath& indexPath) {
            if (const auto self = weak.lock()) self->select(indexPath);
        })
        .disposed(disposeBag);
}

CGSize PodcastCollectionView::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, panelHeight};
}

void PodcastCollectionView::configure(const PodcastSource& source) {
    // Replaces the whole view model, so nothing from an earlier source is left; the new snapshot
    // is applied without animation.
    viewModel.emplace(source);
    dataSource()->apply(*collectionView(), viewModel->snapshot(), false);
}

void PodcastCollectionView::select(const IndexPath& indexPath) {
    // Reads the field, not the accessor, so a tap before the first configure does nothing instead
    // of creating a data source. An index path without a row is likewise ignored.
    if (!dataSource_) return;
    if (const auto row = dataSource_->itemIdentifier(indexPath))
        podcastCollectionRelay.accept(row->model);
}

} // namespace DashboardView
