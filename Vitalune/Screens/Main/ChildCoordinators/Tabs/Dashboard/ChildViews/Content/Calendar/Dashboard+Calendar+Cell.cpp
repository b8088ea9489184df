/*
 * Lays out seven day items and merges their button taps into one stream of dates. Each
 * configuration fills the items and subscribes to that stream in `disposeBag`; a tap then marks
 * the day in this week and goes out through `selectedDateChanged`. The bag has to be replaced
 * between two configurations, which prepareForReuse() does, or one tap would be handled twice.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar+Cell.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar+Cell+Item.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

namespace DashboardView {

using Foundation::Date;

CalendarView::Cell::Cell() : Cell(CGRect::zero()) {}

CalendarView::Cell::Cell(const CGRect& frame)
    : UICollectionViewCell(frame), item1View(make<ItemView>()), item2View(make<ItemView>()),
      item3View(make<ItemView>()), item4View(make<ItemView>()), item5View(make<ItemView>()),
      item6View(make<ItemView>()), item7View(make<ItemView>()) {}

std::array<std::shared_ptr<CalendarView::Cell::ItemView>, 7> CalendarView::Cell::items() const {
    return {item1View, item2View, item3View, item4View, item5View, item6View, item7View};
}

// Every item gets an equal share of the width. In a cell 390 points wide, 24 go to the side insets
// and 72 to the six gaps, which leaves 42 points for each item.
const std::shared_ptr<UIStackView>& CalendarView::Cell::stackView() {
    if (stackView_) return stackView_;
    stackView_ = Foundation::makeShared<UIStackView>();
    stackView_->setAxis(UILayoutConstraintAxis::horizontal);
    stackView_->setDistribution(UIStackView::Distribution::fillEqually);
    stackView_->setAlignment(UIStackView::Alignment::center);
    stackView_->setSpacing(12);
    addSubview(stackView_);
    stackView_->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(12);
    });
    for (const auto& item : items()) {
        stackView_->addArrangedSubview(item);
        // Centre alignment does not stretch the items, so their height is tied to the stack's.
        // This comes after the item is added, because a constraint needs both views in one tree.
        item->makeConstraints(
            [&](ConstraintMaker& make) { make.height().equalTo(stackView_->heightAnchor()); });
    }
    return stackView_;
}

void CalendarView::Cell::configure(int weekIndex, Date selectedDate) {
    configure(CalendarView::days(weekIndex), selectedDate);
}

// The loop runs over the seven views, not the entries: missing entries clear their items, and
// entries beyond the seventh are ignored.
void CalendarView::Cell::configure(const std::vector<DayEntry>& entries, Date selectedDate) {
    (void)stackView();
    const auto views = items();
    std::vector<Rx::Observable<Date>> taps;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto& item = views[i];
        if (i < entries.size()) {
            item->configure(entries[i].day, entries[i].weekday, entries[i].date, selectedDate);
        } else {
            item->clear();
        }
        // The date is read at the moment of the tap, and an item without one emits nothing. The
        // weak pointer keeps the button's stream from holding the item that owns the button.
        taps.push_back(tap(item->button).compactMap(
            [weak = std::weak_ptr<ItemView>(item)](const std::monostate&) -> std::optional<Date> {
                const auto view = weak.lock();
                return view ? view->date : std::nullopt;
            }));
    }
    // The cell owns the bag and the bag owns this subscription, so a strong pointer here would
    // keep the cell alive. shared_from_this() needs a cell already held by a shared_ptr.
    std::weak_ptr<Cell> weak = std::static_pointer_cast<Cell>(shared_from_this());
    Rx::Observable<Date>::merge(std::move(taps))
        .subscribe([weak](const Date& date) {
            if (const auto self = weak.lock()) self->didTap(date);
        })
        .disposed(disposeBag);
}

// The marks are updated before the date is sent, so subscribers find the cell already showing the
// new day.
void CalendarView::Cell::didTap(Date date) {
    AnalyticsService::shared()->track(
        AnalyticsEvent::dashboard(AnalyticsDashboardEvent::calendarTapped()));
    selectDate(date);
    selectedDateChanged.onNext(date);
}

void CalendarView::Cell::selectDate(Date date) {
    for (const auto& item : items()) item->updateSelection(date);
}

void CalendarView::Cell::deselectAll() {
    for (const auto& view : stackView()->arrangedSubviews()) {
        if (const auto item = std::dynamic_pointer_cast<ItemView>(view)) {
            item->selectorView->setHidden(true);
        }
    }
}

void CalendarView::Cell::prepareForReuse() {
    // Assigning a new bag ends the old subscriptions, including the one the strip added to pass on
    // this cell's dates.
    UICollectionViewCell::prepareForReuse();
    disposeBag = Rx::DisposeBag();
}

} // namespace DashboardView
