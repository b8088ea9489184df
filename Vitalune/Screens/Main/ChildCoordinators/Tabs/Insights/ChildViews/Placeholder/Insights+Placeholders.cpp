/*
 * Builds the grey and shimmering shapes shown while the insights content loads. Both kinds of card
 * grid share the `placeholderGrid` factory and the `PlaceholderCards` data source; they differ in
 * the cell class they dequeue and in where the card size comes from. Views add their subviews in
 * `setupViews` and constrain them in `setup`, grids are made on first use, and a card fills itself
 * in when it is first dequeued. Each view with a grid owns its `PlaceholderCards`, since a
 * collection view does not keep its data source alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Placeholder/Insights+Placeholders.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Insights/ChildViews/Content/Insights+StoryCard.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"

namespace InsightsView {

namespace {

UIColor placeholderHex(std::string_view text) {
    return *UIColor::make(text);
}

// The title bars and the cards all take their shimmer from here, so their colours stay alike.
std::shared_ptr<PlaceholderShimmerView> shimmer() {
    return Foundation::makeShared<PlaceholderShimmerView>(UIColor::whiteColor(),
                                                          placeholderHex("#F5F5F5"), 1);
}

// Makes a bare grid: the caller still has to register its cell class and set the data source
// before cards can appear.
std::shared_ptr<OneTouchCollectionView>
placeholderGrid(std::shared_ptr<UICollectionViewLayout> layout) {
    auto grid = Foundation::makeShared<OneTouchCollectionView>(CGRect::zero(), std::move(layout));
    grid->setContentInset({0, 0, 0, 0});
    grid->setBackgroundColor(UIColor::clearColor());
    grid->setShowsHorizontalScrollIndicator(false);
    grid->setShowsVerticalScrollIndicator(false);
    // Keeps the safe area from shifting the cards, so their place comes from the section insets
    // alone.
    grid->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    return grid;
}

} // namespace

// `dequeueCard` must be set before the grid asks for a cell, as calling an empty `std::function`
// throws.
struct PlaceholderCards : UICollectionViewDataSource, UICollectionViewDelegateFlowLayout {
    // Ten cards; `dequeueCard` takes the grid's own cell class.
    std::function<std::shared_ptr<PlaceholderCardCell>(UICollectionView&, const IndexPath&)>
        dequeueCard;
    // Sized from the grid's width, or the layout's item size when unset.
    bool sizedFromWidth = false;

    int numberOfItemsInSection(UICollectionView&, int) override { return 10; }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override {
        auto cell = dequeueCard(view, indexPath);
        // Runs for reused cells as well, where `build` returns at once.
        cell->build();
        return cell;
    }
    std::optional<CGSize> sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                        const IndexPath&) override {
        if (!sizedFromWidth) return std::nullopt;
        // The 41 is the tag grid's 16 and 15 side insets plus a gap of 10. That layout asks for a
        // gap of at least 8, and the flow layout spreads the 2 points left over into it. At a
        // width of 390 the cards are 174.5 by 218.125, the size `TagView` gives its real cards.
        const CGFloat width = (view.frame().size.width - 41) * 0.5;
        return CGSize{width, width * 1.25};
    }
};

PlaceholderCardCell::PlaceholderCardCell() : placeholderView(shimmer()) {}

// Builds the content once per cell. Without the flag, a cell coming back from the reuse pool would
// get the same constraints a second time.
void PlaceholderCardCell::build() {
    if (built_) return;
    built_ = true;
    const auto& content = contentView();
    // The shimmer fills the whole cell, so clipping is what makes the rounded corners show on it.
    content->setClipsToBounds(true);
    content->layer()->setCornerRadius(12);
    content->addSubview(placeholderView);
    placeholderView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void HeaderPlaceholderView::ItemView::setupViews() {
    setBackgroundColor(placeholderHex("#EDF1F3"));
    setClipsToBounds(true);
    layer()->setCornerRadius(5);
}

void HeaderPlaceholderView::ItemView::setup() {
    AppSubView::setup();
    // The chip fixes its own size, so the stack view needs no other source for it.
    makeConstraints([](ConstraintMaker& make) {
        make.width().equalTo(77);
        make.height().equalTo(32);
    });
}

void HeaderPlaceholderView::setupViews() {
    setUpChipRow(*this, scrollView, stackView);
    scrollView->setScrollEnabled(false);
    // The chips add up to 11 * 77 = 847 points before any spacing, more than a phone's width in
    // portrait, so the row runs off the edge.
    for (int i = 0; i < chipCount; ++i)
        stackView->addArrangedSubview(make<ItemView>());
}

void HeaderPlaceholderView::setup() {
    AppSubView::setup();
    constrainChipRow(*this, scrollView, *stackView);
}

// Works the scroll content out again on each layout pass, such as after a change of size.
void HeaderPlaceholderView::layoutSubviews() {
    AppSubView::layoutSubviews();
    layOutContent(*scrollView, *stackView);
}

CategoryPlaceholderView::ItemView::ItemView()
    : titleView(shimmer()), source_(Foundation::makeShared<PlaceholderCards>()) {
    // The lambda captures nothing, so the source it is stored in does not keep this view alive.
    source_->dequeueCard = [](UICollectionView& view, const IndexPath& indexPath) {
        return std::static_pointer_cast<PlaceholderCardCell>(dequeue<Cell>(view, indexPath));
    };
}

const std::shared_ptr<OneTouchCollectionView>& CategoryPlaceholderView::ItemView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    // The card height equals the 200 points that `setup` gives the grid, and the vertical insets
    // are 0, so exactly one row fits. Raise both together.
    layout->setItemSize({160, 200});
    // In a horizontal layout the lines are columns, so this is the gap between neighbouring cards.
    // They start at 16, 184 and 352, and a screen 375 wide shows a 23-point strip of the third.
    layout->setMinimumLineSpacing(8);
    layout->setSectionInset({0, 16, 0, 16});
    collectionView_ = placeholderGrid(layout);
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->setUserInteractionEnabled(false);
    registerCell<Cell>(*collectionView_);
    // No delegate is set, so `sizeForItemAt` is not asked and the layout's item size applies.
    collectionView_->setDataSource(source_);
    return collectionView_;
}

void CategoryPlaceholderView::ItemView::setupViews() {
    titleView->setClipsToBounds(true);
    titleView->layer()->setCornerRadius(3);
    addSubview(titleView);
    addSubview(collectionView());
}

void CategoryPlaceholderView::ItemView::setup() {
    AppSubView::setup();
    titleView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        make.width().equalTo(120);
        make.height().equalTo(24);
    });
    collectionView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleView->bottomAnchor()).offset(13);
        make.left().right().equalToSuperview();
        make.height().equalTo(200);
    });
    // Ties the row's bottom to the grid's, which gives the row a height for the stack: 24 + 13 +
    // 200 = 237 points.
    makeConstraints(
        [this](ConstraintMaker& make) { make.bottom().equalTo(collectionView()->bottomAnchor()); });
}

void CategoryPlaceholderView::setupViews() {
    setBackgroundColor(placeholderHex("#ECF1F4"));
    setUpVerticalList(*this, scrollView, stackView, Device::hasNotch() ? 40 : 25);
    scrollView->setUserInteractionEnabled(false);
    // Eleven rows of 237 points make 2607 before spacing, enough to fill a phone screen from top
    // to bottom.
    for (int i = 0; i < rowCount; ++i)
        stackView->addArrangedSubview(make<ItemView>());
}

void CategoryPlaceholderView::setup() {
    AppSubView::setup();
    constrainVerticalList(scrollView, *stackView);
}

void CategoryPlaceholderView::layoutSubviews() {
    AppSubView::layoutSubviews();
    layOutContent(*scrollView, *stackView);
}

TagPlaceholderView::TagPlaceholderView() : source_(Foundation::makeShared<PlaceholderCards>()) {
    // Makes `sizeForItemAt` compute the card from the grid's width, as this layout sets no item
    // size.
    source_->sizedFromWidth = true;
    source_->dequeueCard = [](UICollectionView& view, const IndexPath& indexPath) {
        return std::static_pointer_cast<PlaceholderCardCell>(dequeue<Cell>(view, indexPath));
    };
}

const std::shared_ptr<OneTouchCollectionView>& TagPlaceholderView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::vertical);
    // The side insets of 16 and 15 are part of the 41 in `PlaceholderCards::sizeForItemAt`.
    layout->setSectionInset({16, 16, Device::hasNotch() ? 40.0 : 25.0, 15});
    layout->setMinimumLineSpacing(8);
    layout->setMinimumInteritemSpacing(8);
    collectionView_ = placeholderGrid(layout);
    collectionView_->setScrollEnabled(false);
    registerCell<Cell>(*collectionView_);
    collectionView_->setDataSource(source_);
    // Needed besides the data source: the size question goes to the delegate, and without it the
    // cards would fall back to the flow layout's default of 50 by 50.
    collectionView_->setDelegate(source_);
    return collectionView_;
}

void TagPlaceholderView::setupViews() {
    setBackgroundColor(placeholderHex("#ECF1F4"));
    addSubview(collectionView());
}

void TagPlaceholderView::setup() {
    AppSubView::setup();
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

} // namespace InsightsView
