/*
 * Runs a horizontally paged collection view in which item n stands for the seven days that start n
 * × 7 days after a fixed first day. days() turns an item into dates and weekIndex() turns a date
 * back into an item, so both have to count from the same calendarFirstDay(). Source supplies the
 * cells and passes their taps into `selectedDateChanged`, which holds the picked day; cells take
 * it from there when they are configured and again when they are about to appear. The first layout
 * pass scrolls to the picked day's item.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UICollectionViewFlowLayout.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/AxisValueFormatters.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar+Cell.hpp"

namespace DashboardView {

using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;

namespace {

constexpr const char* calendarCellIdentifier = "Cell";

int calendarCurrentYear(const Calendar& calendar) {
    return calendar.component(Calendar::Component::year, Date::now());
}

// 1 January of last year, at the start of the day.
std::optional<Date> calendarFirstDay(const Calendar& calendar) {
    return calendar.date(DateComponents{.year = calendarCurrentYear(calendar) - 1, .month = 1, .day = 1});
}

} // namespace

// The collection view's data source and delegate; the strip owns it (the collection view holds
// it weakly) and it reaches the strip weakly.
class CalendarView::Source : public UICollectionViewDataSource,
                             public UICollectionViewDelegateFlowLayout {
public:
    explicit Source(std::weak_ptr<CalendarView> strip) : strip_(std::move(strip)) {}

    int numberOfItemsInSection(UICollectionView&, int) override { return numberOfWeeks(); }

    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& view,
                                                        const IndexPath& indexPath) override {
        // The cast relies on collectionView() having registered Cell under this identifier.
        auto cell = std::static_pointer_cast<Cell>(view.dequeueReusableCell(calendarCellIdentifier, indexPath));
        const auto strip = strip_.lock();
        if (!strip) return cell;
        cell->configure(indexPath.item, strip->selectedDateChanged.value());
        // Kept in the cell's own bag, so the subscription ends with the cell's reuse and a
        // recycled cell does not report to the strip twice.
        cell->selectedDateChanged.asObservable()
            .subscribe([weak = strip_](const Date& date) {
                if (const auto self = weak.lock()) self->selectedDateChanged.accept(date);
            })
            .disposed(cell->disposeBag);
        return cell;
    }

    std::optional<CGSize> sizeForItemAt(UICollectionView& view, UICollectionViewLayout&,
                                        const IndexPath&) override {
        // One item fills the whole visible area, so one page of scrolling is exactly one week.
        return view.bounds().size;
    }

    // The picked day may have changed since the cell was configured, so the mark is worked out
    // again just before the cell appears.
    void willDisplay(UICollectionView&, UICollectionViewCell& cell, const IndexPath&) override {
        const auto strip = strip_.lock();
        if (!strip) return;
        static_cast<Cell&>(cell).selectDate(strip->selectedDateChanged.value());
    }

    void didEndDisplaying(UICollectionView&, UICollectionViewCell& cell, const IndexPath&) override {
        static_cast<Cell&>(cell).deselectAll();
    }

private:
    std::weak_ptr<CalendarView> strip_;
};

CalendarView::CalendarView() : CalendarView(CGRect::zero()) {}

// The first value carries the time of day as well; the code that uses it compares or counts by
// start of day.
CalendarView::CalendarView(const CGRect& frame)
    : AppSubView(frame), selectedDateChanged(Date::now()) {}

CalendarView::~CalendarView() = default;

const std::shared_ptr<UICollectionView>& CalendarView::collectionView() {
    if (collectionView_) return collectionView_;
    auto layout = Foundation::makeShared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::horizontal);
    // Paging moves by the width of the bounds. A gap between items would add up from page to page
    // and leave later weeks off their page edge.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    collectionView_ = Foundation::makeShared<UICollectionView>(CGRect::zero(), layout);
    collectionView_->setBackgroundColor(UIColor::clearColor());
    collectionView_->setShowsHorizontalScrollIndicator(false);
    collectionView_->setShowsVerticalScrollIndicator(false);
    collectionView_->setPagingEnabled(true);
    collectionView_->setScrollEnabled(true);
    collectionView_->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
    // The mark of a picked day reaches 5 points above and below its item, outside the strip's 40
    // points, and would be cut off by clipping.
    collectionView_->setClipsToBounds(false);
    collectionView_->registerClass<Cell>(calendarCellIdentifier);
    return collectionView_;
}

void CalendarView::setup() {
    AppSubView::setup();
    // Made here and not in the constructor, because shared_from_this() works only once a
    // shared_ptr owns the strip.
    source_ =
        Foundation::makeShared<Source>(std::static_pointer_cast<CalendarView>(shared_from_this()));
    collectionView()->setDataSource(source_);
    collectionView()->setDelegate(source_);
    addSubview(collectionView());
    collectionView()->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

CGSize CalendarView::intrinsicContentSize() const {
    return {UIViewNoIntrinsicMetric, 40};
}

void CalendarView::layoutSubviews() {
    AppSubView::layoutSubviews();
    if (didOnce_) return;
    // Set before scrolling, so that later layout passes do not pull the strip back from the week
    // the user has scrolled to.
    didOnce_ = true;
    const int item = weekIndex(selectedDateChanged.value());
    // Item 0 is where a new collection view already stands.
    if (item == 0) return;
    // The collection view lays its items out for its bounds of this pass before it scrolls.
    collectionView()->collectionViewLayout()->invalidateLayout();
    collectionView()->scrollToItem(IndexPath{0, item}, UICollectionViewScrollPosition::left, false);
}

int CalendarView::weeksInYear(int year) {
    const auto calendar = Calendar::current();
    const auto start = calendar.date(DateComponents{.year = year, .month = 1, .day = 1});
    if (!start) return 0;
    const auto range = calendar.range(Calendar::Component::weekOfYear, Calendar::Component::year, *start);
    return range ? range->count() : 0;
}

int CalendarView::numberOfWeeks() {
    const int year = calendarCurrentYear(Calendar::current());
    return weeksInYear(year) + weeksInYear(year - 1);
}

int CalendarView::currentWeekIndex() {
    const auto calendar = Calendar::current();
    const int week = calendar.component(Calendar::Component::weekOfYear, Date::now());
    if (week <= 0) return 0;
    // Week of year counts from 1 and items from 0, hence the minus 1: week 10 after a year of 52
    // weeks gives 61.
    return week + weeksInYear(calendarCurrentYear(calendar) - 1) - 1;
}

std::vector<CalendarView::DayEntry> CalendarView::days(int ofWeek) {
    const auto calendar = Calendar::current();
    const auto start = calendarFirstDay(calendar);
    if (!start) return {};
    // Days are added by the calendar and not as seconds, so a change to or from daylight saving
    // time does not shift the dates. With 1 January 2024 as the first day, item 62 starts 434 days
    // later, on 10 March 2025.
    const auto weekStart = calendar.date(Calendar::Component::day, ofWeek * 7, *start);
    if (!weekStart) return {};
    std::vector<DayEntry> entries;
    for (int offset = 0; offset < 7; ++offset) {
        const auto date = calendar.date(Calendar::Component::day, offset, *weekStart);
        // One date that cannot be built empties the whole week, so a cell gets either seven
        // entries or none.
        if (!date) return {};
        entries.push_back({ChartLabelText::formatted(*date, "E"),
                           calendar.component(Calendar::Component::day, *date), *date});
    }
    return entries;
}

// The inverse of days(). With 1 January 2024 as the first day, 12 March 2025 is 436 days later,
// and 436 / 7 gives item 62.
int CalendarView::weekIndex(Date containing) {
    const auto calendar = Calendar::current();
    const auto start = calendarFirstDay(calendar);
    if (!start) return 0;
    // The date is first cut to its start of day, so the difference is counted between two day
    // starts and the time of day plays no part.
    const auto days = calendar.dateComponents({Calendar::Component::day}, *start,
                                              calendar.startOfDay(containing)).day;
    // Checked before dividing: integer division rounds towards zero, so -3 / 7 would pass for item
    // 0 by accident and -10 / 7 would give -1.
    if (!days || *days < 0) return 0;
    const int item = *days / 7;
    return item < numberOfWeeks() ? item : 0;
}

} // namespace DashboardView
