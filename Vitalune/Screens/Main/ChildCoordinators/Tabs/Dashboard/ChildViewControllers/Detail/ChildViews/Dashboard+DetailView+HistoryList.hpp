#pragma once
// What the detail screen's history lists (measurements, activities, blood pressure) share: a
// vertical list of month sections in a collection view, rows that swipe to the left to uncover
// one trash action, the confirmation the action opens (presented by the nearest controller), the
// dismissal of an open confirmation when the app returns to the foreground, and the
// pull-to-refresh spinner that only turns for a second. A list derives from HistoryListView and
// gives, per row, the deletion to run once the user confirms. Made with make<...>(); main queue
// only.

#include "Foundation/Calendar.hpp"
#include "Foundation/Date.hpp"
#include "Foundation/ObservationToken.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UICollectionReusableView.hpp"
#include "UIKit/UICollectionView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIRefreshControl.hpp"
#include "Vitalune/Components/SwipeCells/SwipeCollectionViewCell.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/UICollectionReusableView+ReuseIdentifier.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace DashboardView::DetailView {

// "MMMM yyyy" of `date` in the calendar's locale and zone, upper-cased ("MARCH 2024").
[[nodiscard]] std::string monthTitle(Foundation::Date date, const Foundation::Calendar& calendar);
// The first moment of the calendar month of `date`; none when the calendar cannot form it.
[[nodiscard]] std::optional<Foundation::Date> startOfMonth(Foundation::Date date,
                                                           const Foundation::Calendar& calendar);

// One calendar month of a history list: its first moment, its records newest first, and its
// title, which is also its identity (kept with the section, so a section keeps its identity
// from one update to the next whatever the locale does meanwhile).
template <class Item> struct MonthSection {
    Foundation::Date date;
    std::vector<Item> items;
    std::string title;

    [[nodiscard]] const std::string& identity() const { return title; }
    // The section of the same month with other records.
    [[nodiscard]] MonthSection with(std::vector<Item> newItems) const {
        return {date, std::move(newItems), title};
    }
    bool operator==(const MonthSection&) const = default;
};

// One section per month of the records' dates, newest month first, each month's records newest
// first (equal dates keep their order); a record whose month cannot be formed is left out.
template <class Item, class DateOf>
[[nodiscard]] std::vector<MonthSection<Item>>
monthSections(const std::vector<Item>& items, DateOf dateOf, const Foundation::Calendar& calendar) {
    std::map<Foundation::Date, std::vector<Item>> months;
    for (const auto& item : items)
        if (const auto key = startOfMonth(dateOf(item), calendar)) months[*key].push_back(item);
    std::vector<MonthSection<Item>> sections;
    for (auto it = months.rbegin(); it != months.rend(); ++it) {
        auto records = std::move(it->second);
        std::stable_sort(records.begin(), records.end(),
                         [&](const Item& a, const Item& b) { return dateOf(a) > dateOf(b); });
        sections.push_back({it->first, std::move(records), monthTitle(it->first, calendar)});
    }
    return sections;
}

// The record at `indexPath` of `sections`; none outside them.
template <class Item>
[[nodiscard]] std::optional<Item> sectionItem(const std::vector<MonthSection<Item>>& sections,
                                              const IndexPath& indexPath) {
    if (indexPath.section < 0 || indexPath.item < 0) return std::nullopt;
    const auto section = static_cast<std::size_t>(indexPath.section);
    if (section >= sections.size()) return std::nullopt;
    const auto row = static_cast<std::size_t>(indexPath.item);
    if (row >= sections[section].items.size()) return std::nullopt;
    return sections[section].items[row];
}

// The section-header provider of a month list: a `HeaderView` with the section's title, or a
// plain reusable view when the dequeued view is not one.
template <class HeaderView, class DataSource> void provideMonthHeaders(DataSource& dataSource) {
    dataSource.configureSupplementaryView =
        [](DataSource& source, UICollectionView& view, const std::string& kind,
           const IndexPath& at) -> std::shared_ptr<UICollectionReusableView> {
        const auto header = std::dynamic_pointer_cast<HeaderView>(
            view.dequeueReusableSupplementaryView(kind, reuseIdentifier<HeaderView>(), at));
        if (!header) return Foundation::makeShared<UICollectionReusableView>();
        header->configure(source.sectionModels().at(static_cast<std::size_t>(at.section)).title);
        return header;
    };
}

// The month header of the measurement and activity lists: its title in "primary_gray", medium
// 14, 24 points below the header's top on its left edge.
class Header : public UICollectionReusableView {
public:
    Header();
    explicit Header(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "Header"; }

    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();

    void configure(const std::string& title);

private:
    bool built_ = false;
};

// Tracks "Measurement_deleted" with the list's `type`.
void trackDeletion(const std::string& type);

// The deletion a list confirms: `record` goes out on the list's `subject` while the list lives,
// then the deletion is tracked in any case.
template <class List, class Record>
[[nodiscard]] std::function<void()> deletionSending(const std::shared_ptr<List>& list,
                                                    Rx::PublishSubject<Record> List::*subject,
                                                    Record record, std::string type) {
    return
        [weak = std::weak_ptr(list), subject, record = std::move(record), type = std::move(type)] {
            if (const auto self = weak.lock()) ((*self).*subject).onNext(record);
            trackDeletion(type);
        };
}

class HistoryListView : public AppSubView, public SwipeCollectionViewCellDelegate {
public:
    struct Metrics {
        CGFloat rowHeight = 64;
        CGFloat headerHeight = 52;
        // Space below each section.
        CGFloat sectionBottomInset = 0;
        UIAlertControllerStyle confirmationStyle = UIAlertControllerStyle::actionSheet;
        // Whether the safe area adds to the content insets.
        bool adjustsInsets = true;
    };

    explicit HistoryListView(Metrics metrics);

    // Made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();
    // Made on first use; attached to the list by attachRefreshControl().
    [[nodiscard]] const std::shared_ptr<UIRefreshControl>& refreshControl();
    // Ends the spinner a second later; reloads nothing.
    void refresh();

    // Asks for confirmation of the deletion of the row at `indexPath`; nothing for a row without
    // a record. What is deleted is taken now, so a list replaced meanwhile still deletes it.
    void confirmDeletion(const IndexPath& indexPath);

    // Right side only: one destructive trash action without title on "#F25568" ("swipe.delete",
    // also its button's identifier) that asks for confirmation.
    std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    editActionsForItemAt(UICollectionView& collectionView, const IndexPath& indexPath,
                         SwipeActionsOrientation orientation) override;
    // Border layout; a long swipe fills the row but deletes nothing by itself.
    SwipeOptions editActionsOptionsForItemAt(UICollectionView& collectionView,
                                             const IndexPath& indexPath,
                                             SwipeActionsOrientation orientation) override;

protected:
    void setupViews() override;
    void setup() override;
    void layoutSubviews() override;
    void attachRefreshControl();
    // The deletion of the record of the row at `indexPath`, run when the user confirms; empty
    // when the row is not one of the list's cells or holds no record.
    [[nodiscard]] virtual std::function<void()> deletion(const IndexPath& indexPath) = 0;

    const Metrics metrics;

private:
    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<UIRefreshControl> refreshControl_;
    CGFloat laidOutWidth_ = -1;
    Foundation::ObservationToken foregroundObservation_;
};

} // namespace DashboardView::DetailView
