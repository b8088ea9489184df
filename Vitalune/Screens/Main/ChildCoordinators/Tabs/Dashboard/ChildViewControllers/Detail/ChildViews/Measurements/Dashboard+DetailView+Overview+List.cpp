/*
 * Shows title and detail rows from a vector held by a small data source, in a collection view that
 * shares its place with an empty view. update() replaces the vector, reloads and then shows one of
 * the two views. Cells create their labels when first configured, and layoutSubviews() fits the
 * row width to the view. Selections leave as positions in the vector last given to update().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Dashboard+DetailView+Overview+List.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

namespace {

// A white rounded card with two labels, one above the other. Its height comes from the layout's
// item size, as nothing ties the lower label to the bottom edge.
class RowCell : public UICollectionViewCell {
public:
    [[nodiscard]] std::string className() const override { return "RowCell"; }

    void configure(const OverviewList::Row& row) {
        // An unset title marks a cell that has no labels yet. A reused cell keeps its labels and
        // only gets new texts, so subviews and constraints are added once.
        if (!title_) build();
        PanelText::setStyledText(*title_, row.title, TextStyle::semibold15);
        PanelText::setStyledText(*detail_, row.detail, TextStyle::medium13);
    }

private:
    void build() {
        title_ = std::make_shared<UILabel>();
        detail_ = std::make_shared<UILabel>();
        title_->setTextColor(PanelText::namedColor("primary_medium_black"));
        detail_->setTextColor(PanelText::namedColor("primary_medium_gray"));
        const auto& content = contentView();
        content->setBackgroundColor(UIColor::whiteColor());
        content->layer()->setCornerRadius(12);
        // Both labels have to be in the content view before they are constrained, since the
        // constraints refer to the superview and the second label hangs from the first.
        content->addSubview(title_);
        content->addSubview(detail_);
        title_->makeConstraints([](ConstraintMaker& make) {
            make.top().equalToSuperview().offset(12);
            make.left().right().equalToSuperview().inset(16);
        });
        detail_->makeConstraints([&](ConstraintMaker& make) {
            make.top().equalTo(title_->bottomAnchor()).offset(4);
            make.left().right().equalToSuperview().inset(16);
        });
    }

    std::shared_ptr<UILabel> title_;
    std::shared_ptr<UILabel> detail_;
};

} // namespace

// The row count and the cells come from the same vector, so a change to `rows` must be followed by
// a reload; otherwise the collection view may ask for a position that is gone, and at() throws.
class OverviewList::Source : public UICollectionViewDataSource {
public:
    std::vector<Row> rows;

    int numberOfItemsInSection(UICollectionView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view, const IndexPath& at) override {
        // The cast holds because the constructor registers RowCell under this same identifier.
        auto cell = std::static_pointer_cast<RowCell>(view.dequeueReusableCell("RowCell", at));
        cell->configure(rows.at(static_cast<std::size_t>(at.item)));
        return cell;
    }
};

OverviewList::OverviewList()
    : AppSubView(CGRect::zero()), emptyView(make<MeasurementEmptyView>()),
      source_(std::make_shared<Source>()) {
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setMinimumLineSpacing(4);
    collectionView_ = std::make_shared<UICollectionView>(CGRect::zero(), layout);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setContentInset({16, 16, 95, 16});
    // Starts the scroll position at the inset's corner, so the first row rests 16 points from the
    // top instead of touching it.
    collectionView_->setContentOffset({-16, -16});
    collectionView_->setAlwaysBounceVertical(true);
    collectionView_->registerClass<RowCell>("RowCell");
    collectionView_->setDataSource(source_);
}

void OverviewList::setupViews() {
    addSubview(collectionView_);
    addSubview(emptyView);
}

void OverviewList::setup() {
    AppSubView::setup();
    collectionView_->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    emptyView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
}

void OverviewList::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The 32 points are the left and right insets of 16 each: a 390 point wide view gets 358 point
    // rows. Before the first layout the width is 0, and max() keeps the result at 0 instead of
    // -32. The base class lays out first so that the bounds read here are current.
    const auto layout = std::static_pointer_cast<UICollectionViewFlowLayout>(collectionView_->collectionViewLayout());
    layout->setItemSize({std::max<CGFloat>(collectionView_->bounds().size.width - 32, 0), 62});
}

void OverviewList::update(std::vector<Row> rows) {
    // Read before the move, because a moved-from vector can't be relied on to tell whether it was
    // empty.
    const bool empty = rows.empty();
    source_->rows = std::move(rows);
    collectionView_->reloadData();
    collectionView_->setHidden(empty);
    emptyView->setHidden(!empty);
}

Rx::Observable<int> OverviewList::selected() const {
    // The item number alone identifies the row, as the source serves a single section; the third
    // row gives 2.
    return collectionView_->itemSelected().map([](const IndexPath& at) { return at.item; });
}

void OverviewList::reloadData() { collectionView_->reloadData(); }

} // namespace DashboardView::DetailView
