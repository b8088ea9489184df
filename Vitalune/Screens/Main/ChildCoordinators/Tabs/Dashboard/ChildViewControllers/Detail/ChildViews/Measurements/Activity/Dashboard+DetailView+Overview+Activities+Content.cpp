/*
 * Entries reach the screen through one relay: update() puts them in `items` oldest first, and the
 * binding made in setup() maps each value through sections() into the data source, which builds
 * the cells. item() and deletion() read back what is shown, the first from the data source's
 * sections, the second from the row's cell. No row can appear before setup() has run, because the
 * data source and the binding don't exist until then.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities+Content.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities+Content+Cell.hpp"

#include "Vitalune/Extensions/UIKit/ReusableCell.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionView+Registration.hpp"

#include <algorithm>

namespace DashboardView::DetailView {

// The cell and header types are registered here, before setup() binds anything, since a collection
// view can't dequeue a type it doesn't know.
ActivitiesContentView::ActivitiesContentView() : HistoryListView(Metrics{}) {
    registerCell<Cell>(*collectionView());
    registerHeader<Header>(*collectionView());
}

std::vector<ActivitiesContentView::Section>
ActivitiesContentView::sections(const std::vector<HKActivityItem>& entries) {
    // Each entry's date is read once: an entry holding neither record is dated now.
    struct Dated {
        HKActivityItem entry;
        Foundation::Date date;
    };
    std::vector<Dated> dated;
    dated.reserve(entries.size());
    for (const auto& entry : entries)
        dated.push_back({entry, entry.date()});
    std::vector<Section> result;
    // The returned sections belong to this loop alone, so their entries and titles are moved out
    // instead of copied; the dates served only the grouping and are dropped.
    for (auto& section : monthSections(
             dated, [](const Dated& d) { return d.date; }, Foundation::Calendar::current())) {
        std::vector<HKActivityItem> items;
        items.reserve(section.items.size());
        for (auto& d : section.items)
            items.push_back(std::move(d.entry));
        result.push_back({section.date, std::move(items), std::move(section.title)});
    }
    return result;
}

void ActivitiesContentView::setup() {
    HistoryListView::setup();
    // The list owns the data source and the data source owns this closure, so a strong pointer in
    // it would keep the list alive for good. shared_from_this() needs an owning shared_ptr, which
    // rules out the constructor.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<ActivitiesContentView>(shared_from_this()));
    dataSource = Foundation::makeShared<DataSource>(
        [weak](DataSource&, UICollectionView& view, const IndexPath& at,
               const HKActivityItem& entry) -> std::shared_ptr<UICollectionViewCell> {
            if (!weak.lock()) return Foundation::makeShared<UICollectionViewCell>();
            auto cell = dequeueReusableCell<Cell>(view, at);
            cell->configure(entry);
            cell->delegate = weak;
            return cell;
        });
    provideMonthHeaders<Header>(*dataSource);
    bindItems(items.asObservable().map(&ActivitiesContentView::sections), collectionView(),
              dataSource)
        .disposed(disposeBag);
}

void ActivitiesContentView::update(const std::vector<HKActivityItem>& entries) {
    // Sorting pairs of date and position reads each date() once, so an entry dated by the current
    // time can't change its date between comparisons. Days 3, 1, 3 at positions 0, 1, 2 sort to
    // (1,1), (3,0), (3,2), and the entries go out in the order 1, 0, 2.
    std::vector<std::pair<Foundation::Date, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        order.emplace_back(entries[i].date(), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HKActivityItem> sorted;
    sorted.reserve(entries.size());
    for (const auto& [date, index] : order)
        sorted.push_back(entries[index]);
    items.accept(std::move(sorted));
    if (!entries.empty()) attachRefreshControl();
}

std::optional<HKActivityItem> ActivitiesContentView::item(const IndexPath& indexPath) const {
    // Null until setup() has run; there are no sections to look in before that.
    if (!dataSource) return std::nullopt;
    return sectionItem(dataSource->sectionModels(), indexPath);
}

std::function<void()> ActivitiesContentView::deletion(const IndexPath& indexPath) {
    const auto cell = cellForItem<Cell>(*collectionView(), indexPath);
    // An empty function stands for no deletion: the row has no cell at hand, or its cell holds no
    // entry.
    if (!cell || !cell->item) return {};
    return deletionSending(std::static_pointer_cast<ActivitiesContentView>(shared_from_this()),
                           &ActivitiesContentView::deleteSubject, *cell->item, "activity");
}

} // namespace DashboardView::DetailView
