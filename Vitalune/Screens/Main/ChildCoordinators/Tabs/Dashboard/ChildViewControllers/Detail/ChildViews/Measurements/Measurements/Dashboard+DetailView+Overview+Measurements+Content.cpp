/*
 * Keeps the measurements in a relay whose values are grouped by month and bound to an animated
 * data source in setup(); configure() feeds it. Besides the data, the rows depend on the
 * interpreter, which each cell gets from the list when it is built, and on sizeForItemAt(), which
 * gives some rows extra height. item() serves lookups by path from the sections shown, while
 * deletion() asks the row's cell.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content+Cell.hpp"

#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "Vitalune/Extensions/UIKit/ReusableCell.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"


namespace DashboardView::DetailView {

MeasurementsContentView::MeasurementsContentView() : HistoryListView(Metrics{}) {
    registerCell<Cell>(*collectionView());
    registerHeader<Header>(*collectionView());
}

std::vector<MeasurementsContentView::Section>
MeasurementsContentView::sections(const std::vector<HealthVariability>& measurements) {
    // Measurements of 3 May, 28 April and 9 May give May with the 9th and the 3rd, then April with
    // the 28th. The calendar is fetched at each call, so a changed time zone, which can move a
    // late evening into the next month, counts from the next grouping on.
    return monthSections(
        measurements, [](const HealthVariability& m) { return m.date; },
        Foundation::Calendar::current());
}

void MeasurementsContentView::setup() {
    HistoryListView::setup();
    // Held weakly because the list owns the data source that keeps the closure below.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<MeasurementsContentView>(shared_from_this()));
    dataSource = Foundation::makeShared<DataSource>(
        [weak](DataSource&, UICollectionView& view, const IndexPath& at,
               const HealthVariability& measurement) -> std::shared_ptr<UICollectionViewCell> {
            const auto self = weak.lock();
            if (!self) return Foundation::makeShared<UICollectionViewCell>();
            auto cell = dequeueReusableCell<Cell>(view, at);
            // The interpreter is read from the list at this moment and not captured, so rows built
            // after a configure() use the new one.
            cell->configure(measurement, self->interpreter);
            cell->delegate = weak;
            return cell;
        });
    provideMonthHeaders<Header>(*dataSource);
    // Makes the list the layout's delegate, which is how sizeForItemAt() gets asked for row sizes.
    collectionView()->setDelegate(
        std::static_pointer_cast<UICollectionViewDelegateFlowLayout>(weak.lock()));
    // Comes last, because the relay sends its current value on subscription and the data source
    // must have its cells and headers ready by then.
    bindItems(items.asObservable().map(&MeasurementsContentView::sections), collectionView(),
              dataSource)
        .disposed(disposeBag);
}

void MeasurementsContentView::configure(const std::vector<HealthVariability>& measurements,
                                        Interpreter newInterpreter) {
    // Replaced before the measurements are sent on, since the new value makes the collection view
    // build cells that read it.
    interpreter = std::move(newInterpreter);
    items.accept(measurements);
    attachRefreshControl();
}

std::optional<HealthVariability> MeasurementsContentView::item(const IndexPath& indexPath) const {
    if (!dataSource) return std::nullopt;
    return sectionItem(dataSource->sectionModels(), indexPath);
}

std::optional<CGSize> MeasurementsContentView::sizeForItemAt(UICollectionView&,
                                                             UICollectionViewLayout& layout,
                                                             const IndexPath& indexPath) {
    // Only a row with a left out line gets a size of its own; other rows, unknown paths and
    // layouts that aren't flow layouts return none. With an item size of 345 by 120 and a line of,
    // say, 20, the row becomes 345 by 140.
    const auto measurement = item(indexPath);
    if (!measurement || !MeasurementContentView::hasLeftOutLine(*measurement)) return std::nullopt;
    const auto* flow = dynamic_cast<UICollectionViewFlowLayout*>(&layout);
    if (!flow) return std::nullopt;
    return CGSize{flow->itemSize().width,
                  flow->itemSize().height + MeasurementContentView::leftOutLineHeight};
}

std::function<void()> MeasurementsContentView::deletion(const IndexPath& indexPath) {
    const auto cell = cellForItem<Cell>(*collectionView(), indexPath);
    // Without a cell at hand or a measurement in it there is nothing to delete, and the empty
    // function says so.
    if (!cell || !cell->measurementView->item) return {};
    return deletionSending(std::static_pointer_cast<MeasurementsContentView>(shared_from_this()),
                           &MeasurementsContentView::deleteSubject, *cell->measurementView->item,
                           "measurement");
}

} // namespace DashboardView::DetailView
