/*
 * Builds the device-choice list from a fixed vector of sections, which drives the layout, the item
 * counts, the cells and the taps alike. The section index picks a variant alternative and the item
 * index picks the value inside it. The collection view is made lazily with this view as its data
 * source and delegate, and setup() places it beneath the close button.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/FakedoorStartView.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewCompositionalLayout.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+AnotherOptionCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+DeviceCell.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/FakedoorStart/ChildViews/FakedoorStart+TitleCell.hpp"

namespace {

using FakedoorSection = FakedoorStartView::FakedoorStartSection;
using Dimension = NSCollectionLayoutDimension;

// Position here is the section index: 0 is the title, 1 the brands, 2 the further options. Brands
// and options appear in the order of their arrays.
std::vector<FakedoorSection> allSections() {
    return {FakedoorSection{FakedoorSection::Title{}},
            FakedoorSection{FakedoorSection::Devices(allDeviceCellTypes.begin(), allDeviceCellTypes.end())},
            FakedoorSection{FakedoorSection::OtherOptions(allAnotherOptionCellTypes.begin(),
                                          allAnotherOptionCellTypes.end())}};
}

// One full-width item a group, `height` high.
NSCollectionLayoutSection rowsSection(Dimension height, NSDirectionalEdgeInsets insets,
                                      CGFloat spacing) {
    const NSCollectionLayoutSize size{Dimension::fractionalWidth(1), height};
    // Item and group share one size, so each group holds exactly one row. With an estimated height
    // both can grow to fit their content.
    NSCollectionLayoutSection section(NSCollectionLayoutGroup::horizontal(size, {size}));
    section.interGroupSpacing = spacing;
    section.contentInsets = insets;
    return section;
}

// Two cards side by side, 12 apart, each row 0.4 of the width inside the section.
NSCollectionLayoutSection gridSection() {
    // The final 2 splits the row into equal cards. In a list 375 wide the insets leave 311, so a
    // row is 124.4 high and each card (311 - 12) / 2 = 149.5 wide. Six brands make three rows.
    auto group = NSCollectionLayoutGroup::horizontal(
        {Dimension::fractionalWidth(1), Dimension::fractionalWidth(0.4)},
        {{Dimension::fractionalWidth(1), Dimension::fractionalHeight(1)}}, 2);
    group.interItemSpacing = 12;
    NSCollectionLayoutSection section(group);
    section.interGroupSpacing = 12;
    section.contentInsets = {24, 32, 0, 32};
    return section;
}

} // namespace

FakedoorStartView::FakedoorStartView() : FakedoorStartView(CGRect::zero()) {}

FakedoorStartView::FakedoorStartView(const CGRect& frame)
    : AppView(frame), sections(allSections()) {}

// Must not be called from the constructor: shared_from_this() works only once a shared pointer
// owns the view. Later calls return the same collection view.
const std::shared_ptr<UICollectionView>& FakedoorStartView::collectionView() {
    if (collectionView_) return collectionView_;
    // The view owns the collection view, which owns the layout and this closure, so a strong
    // capture would be a cycle.
    std::weak_ptr<FakedoorStartView> weak =
        std::static_pointer_cast<FakedoorStartView>(shared_from_this());
    auto layout = Foundation::makeShared<UICollectionViewCompositionalLayout>(
        [weak](int index, const NSCollectionLayoutEnvironment&) {
            const auto self = weak.lock();
            // The layout closure must return a section whatever happens, so a released view or an
            // index past the end falls back to the title's layout.
            const auto& value = self && index < static_cast<int>(self->sections.size())
                                    ? self->sections[static_cast<std::size_t>(index)].value
                                    : FakedoorSection{FakedoorSection::Title{}}.value;
            if (std::holds_alternative<FakedoorSection::Devices>(value)) return gridSection();
            // The two options take 12 + 48 + 12 + 48 = 120 points: top inset, row, gap, row.
            if (std::holds_alternative<FakedoorSection::OtherOptions>(value))
                return rowsSection(Dimension::absolute(48), {12, 32, 0, 32}, 12);
            return rowsSection(Dimension::estimated(32), {0, 32, 0, 32}, 0);
        });
    collectionView_ = Foundation::makeShared<UICollectionView>(CGRect::zero(), std::move(layout));
    // Each class that cellForItemAt() dequeues has to be registered here first; a new cell type
    // needs adding to this list.
    registerCells<TitleCell, DeviceCell, AnotherOptionCell>(*collectionView_);
    collectionView_->setBackgroundColor(EntryStyle::color("secondary_white"));
    // The top inset keeps the title clear of the close button, which ends at 11 + 28 = 39. The
    // offset of -70 matches that inset, so the list starts scrolled to its top; change both
    // together.
    collectionView_->setContentInset({70, 0, 20, 0});
    collectionView_->setContentOffset({0, -70});
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(
        std::static_pointer_cast<FakedoorStartView>(shared_from_this())));
    collectionView_->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(
        std::static_pointer_cast<FakedoorStartView>(shared_from_this())));
    return collectionView_;
}

void FakedoorStartView::setup() {
    AppView::setup();
    closeButton->setImage(UIImage::named("NavigationItem/ico_close"), UIControlState::normal);
    closeButton->setAccessibilityIdentifier("fakedoor.start.close");
    // Order matters: the button is added after the list, so it lies on top and receives its own
    // taps.
    addSubview(collectionView());
    addSubview(closeButton);
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.size().equalTo(CGSize{28, 28});
        make.top().equalToSuperview().offset(11);
        make.right().equalToSuperview().offset(-14);
    });
}

int FakedoorStartView::numberOfSections(UICollectionView&) {
    return static_cast<int>(sections.size());
}

int FakedoorStartView::numberOfItemsInSection(UICollectionView&, int section) {
    // Title is an empty tag with no size(), so it counts as one item by hand; the vectors report
    // their own length. The sections give 1, 6 and 2 items.
    return std::visit(
        [](const auto& items) -> int {
            if constexpr (std::is_same_v<std::decay_t<decltype(items)>, FakedoorSection::Title>)
                return 1;
            else
                return static_cast<int>(items.size());
        },
        sections.at(static_cast<std::size_t>(section)).value);
}

// Follows the same variant order as didSelectItemAt(), so a tap reports the value its cell was
// configured with. at() throws on an index outside the fixed content instead of reading past it.
std::shared_ptr<UICollectionViewCell> FakedoorStartView::cellForItemAt(UICollectionView& view,
                                                                       const IndexPath& indexPath) {
    const auto& value = sections.at(static_cast<std::size_t>(indexPath.section)).value;
    const auto item = static_cast<std::size_t>(indexPath.item);
    if (const auto* devices = std::get_if<FakedoorSection::Devices>(&value)) {
        const auto cell = dequeue<DeviceCell>(view, indexPath);
        cell->configure(devices->at(item));
        return cell;
    }
    if (const auto* options = std::get_if<FakedoorSection::OtherOptions>(&value)) {
        const auto cell = dequeue<AnotherOptionCell>(view, indexPath);
        cell->configure(options->at(item));
        return cell;
    }
    // Only the title section gets this far; its cell sets its own text and needs no configuring.
    return dequeue<TitleCell>(view, indexPath);
}

// Section 1, item 0 publishes the first brand, and section 2, item 1 publishes the no-device
// option. The title matches neither branch, so its tap ends here.
void FakedoorStartView::didSelectItemAt(UICollectionView&, const IndexPath& indexPath) {
    const auto& value = sections.at(static_cast<std::size_t>(indexPath.section)).value;
    const auto item = static_cast<std::size_t>(indexPath.item);
    if (const auto* devices = std::get_if<FakedoorSection::Devices>(&value))
        tapOnDeviceCellSubject.onNext(devices->at(item));
    else if (const auto* options = std::get_if<FakedoorSection::OtherOptions>(&value))
        tapOnAnotherOptionCellSubject.onNext(options->at(item));
}
