// The week strip and its cells: weeks counted from 1 January of last year, the item count, the
// week the strip opens on under US and ISO week rules, taps, dimmed future days and reuse.

#include "../../Reusable/ToolkitTestSupport.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/TimeZone.hpp"
#include "UIKit/UIInput.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar+Cell+Item.hpp"

#include <algorithm>
#include <string>

namespace {

using DashboardView::CalendarView;
using Foundation::Calendar;
using Foundation::Date;
using Foundation::DateComponents;
using CalendarCell = DashboardView::CalendarView::Cell;

// Berlin has daylight saving time, so a year holds one day of 23 hours and one of 25. Day starts
// therefore have to come from calendar arithmetic; adding multiples of 24 hours would drift off
// midnight.
class DashboardCalendarTest : public ToolkitViewTest {
protected:
    void SetUp() override {
        ToolkitViewTest::SetUp();
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Locale::setCurrent(Foundation::Locale("en_US"));
    }

    // Without an hour the result is midnight in Berlin, which equals the start of that day. The
    // comparisons with published and stored dates rely on this.
    static Date day(int year, int month, int dayOfMonth, int hour = 0, int minute = 0) {
        return *Calendar::current().date(DateComponents{
            .year = year, .month = month, .day = dayOfMonth, .hour = hour, .minute = minute});
    }
    // Moves the process clock that the strip takes as now. Call it before strip(), because a new
    // strip publishes the moment of its creation.
    static void setNow(Date date) {
        Foundation::Process::current().clock().setReferenceTime(date.timeIntervalSinceReferenceDate);
    }
    // Counts the tracking lines in the shared console. It is a running total, not the number since
    // the last call, so a second tap is expected to give 2.
    static int calendarTaps() {
        const auto lines = Foundation::Console::shared().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.find("[TRACK EVENT]: Calendar_tap") != std::string::npos;
        }));
    }
    // Week entries hold day starts, so the date is cut to its own day start first; 15:30 would
    // otherwise match no entry.
    static bool holds(const std::vector<CalendarView::DayEntry>& week, Date date) {
        const auto start = Calendar::current().startOfDay(date);
        return std::any_of(week.begin(), week.end(), [&](const auto& e) { return e.date == start; });
    }
    // The strip is 390 points wide and one item fills that width, so item n is shown at a
    // horizontal offset of 390 * n.
    std::shared_ptr<CalendarView> strip() { return place(make<CalendarView>(), {0, 100, 390, 40}); }
};

TEST_F(DashboardCalendarTest, EveryWeekStartsOnTheWeekdayOfFirstJanuaryLastYear) {
    setNow(day(2027, 3, 10, 12));  // 1 January 2026 is a Thursday
    // The list takes in the first and last items and the turn of the year. Item 52 starts 364 days
    // after 1 January 2026, on 31 December, and runs on into 2027 without restarting the count.
    for (const int week : {0, 1, 30, 52, 103}) {
        SCOPED_TRACE(week);
        const auto days = CalendarView::days(week);
        ASSERT_EQ(days.size(), 7u);
        EXPECT_EQ(days.front().weekday, "Thu");
        EXPECT_EQ(days.back().weekday, "Wed");
        // The offset is added as calendar days: item 30 starts 210 days on, in summer time, and
        // still has to begin at midnight.
        EXPECT_EQ(days.front().date,
                  *Calendar::current().date(Calendar::Component::day, 7 * week, day(2026, 1, 1)));
        for (std::size_t i = 1; i < days.size(); ++i) {
            EXPECT_EQ(days[i].date,
                      *Calendar::current().date(Calendar::Component::day, 1, days[i - 1].date));
        }
    }
    // day is the day of the month: item 0 covers 1 to 7 January and item 1 begins on the 8th.
    const auto first = CalendarView::days(0);
    EXPECT_EQ(first[0].day, 1);
    EXPECT_EQ(first[6].day, 7);
    EXPECT_EQ(CalendarView::days(1)[0].day, 8);
}

TEST_F(DashboardCalendarTest, TwoYearsOf52WeeksGive104ItemsEndingInTheFuture) {
    setNow(day(2027, 3, 10, 12));
    EXPECT_EQ(CalendarView::weeksInYear(2026), 52);
    EXPECT_EQ(CalendarView::weeksInYear(2027), 52);
    // The items are the two years' week counts added up, 52 + 52. The last index is therefore 103,
    // which covers 23 to 29 December 2027 and lies wholly after the clock's 10 March.
    EXPECT_EQ(CalendarView::numberOfWeeks(), 104);
    auto view = strip();
    EXPECT_EQ(view->collectionView()->numberOfItems(0), 104);
    // A collection view has cells for visible items, so the last one must be scrolled in and laid
    // out before cellForItem can return it.
    view->collectionView()->scrollToItem({0, 103}, UICollectionViewScrollPosition::left, false);
    show();
    const auto last = std::static_pointer_cast<CalendarCell>(view->collectionView()->cellForItem({0, 103}));
    ASSERT_TRUE(last);
    for (const auto& item : {last->item1View, last->item7View}) {
        EXPECT_EQ(item->alpha(), 0.5);
        EXPECT_FALSE(item->isUserInteractionEnabled());
    }
}

TEST_F(DashboardCalendarTest, FirstLayoutOpensOnTheWeekThatHoldsToday) {
    struct Case {
        const char* name;
        const char* locale;
        Date now;
        int item;
    };
    // The item is the number of whole weeks since 1 January of the previous year. For 15 June 2026
    // that is 530 days after 1 January 2025, and 530 / 7 gives 75. 7 January 2022 is 371 days on,
    // exactly 53 weeks, so it opens a new item. 30 December 2022 is 728 days on and would be item
    // 104, one past the last, so the index falls back to 0.
    const Case cases[] = {
        {"US rules, 27 December 2021", "en_US", day(2021, 12, 27, 12), 103},
        {"ISO rules, 7 January 2022", "de_DE", day(2022, 1, 7, 12), 53},
        {"ISO rules, 8 April 2022", "de_DE", day(2022, 4, 8, 12), 66},
        {"ISO rules, 30 December 2022 lies beyond the last item", "de_DE", day(2022, 12, 30, 12), 0},
        {"US rules, 15 June 2026", "en_US", day(2026, 6, 15, 12), 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Foundation::Locale::setCurrent(Foundation::Locale(c.locale));
        setNow(c.now);
        EXPECT_EQ(CalendarView::weekIndex(c.now), c.item);
        // Item 0 stands for the fallback here and does not contain the day, so membership is
        // checked for the other cases.
        if (c.item != 0) {
            EXPECT_TRUE(holds(CalendarView::days(c.item), c.now));
        }
        auto view = strip();
        EXPECT_TRUE(view->didOnce());
        EXPECT_DOUBLE_EQ(view->collectionView()->contentOffset().x, 390.0 * c.item);
        view->removeFromSuperview();
    }
}

TEST_F(DashboardCalendarTest, WhereverCurrentWeekOrTheOneBeforeHoldsTodayItIsTheSameItem) {
    int agreed = 0;
    for (const char* locale : {"en_US", "de_DE"}) {
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        // Noon dates every nine days over two years, 82 for each locale. Nine days move the
        // weekday on by two, so the samples reach all seven weekdays.
        for (int offset = 0; offset < 730; offset += 9) {
            const auto now = *Calendar::current().date(Calendar::Component::day, offset,
                                                       day(2021, 1, 1, 12));
            setNow(now);
            const int current = CalendarView::currentWeekIndex();
            // The current week's number may point at the item holding today or at the one after
            // it, so both are tried. Index -1 is skipped before days() sees it, and dates that
            // neither item holds are left out of the comparison.
            for (const int item : {current, current - 1}) {
                if (item < 0 || !holds(CalendarView::days(item), now)) continue;
                SCOPED_TRACE(std::string(locale) + " day " + std::to_string(offset));
                EXPECT_EQ(CalendarView::weekIndex(now), item);
                ++agreed;
                break;
            }
        }
    }
    // Guards against an empty pass: if the filter above skipped nearly every date, the loop would
    // succeed without comparing much.
    EXPECT_GT(agreed, 100);
}

TEST_F(DashboardCalendarTest, NewStripPublishesItsCreationMomentAndPositionsOnlyOnce) {
    const auto now = day(2027, 3, 10, 15, 30);
    setNow(now);
    auto view = strip();
    std::vector<Date> seen;
    // Subscribing delivers the current value at once. It is the full creation moment, 15:30
    // included, unlike the day start that a tap publishes.
    auto subscription = view->selectedDateChanged.subscribe([&](const Date& d) { seen.push_back(d); });
    EXPECT_EQ(seen, std::vector<Date>{now});
    const int item = CalendarView::weekIndex(now);
    EXPECT_DOUBLE_EQ(view->collectionView()->contentOffset().x, 390.0 * item);

    // The page is moved by hand and a second layout forced. If positioning ran in each layout
    // pass, a user's scrolling would be thrown back to today.
    view->collectionView()->setContentOffset({0, 0});
    view->setNeedsLayout();
    show();
    EXPECT_DOUBLE_EQ(view->collectionView()->contentOffset().x, 0) << "a later pass keeps the page";
    // The closure writes to seen by reference, so the subscription is ended while seen still
    // exists.
    subscription.dispose();
}

TEST_F(DashboardCalendarTest, TapPublishesTheStartOfThePickedDayAndFutureDaysAreInert) {
    const auto now = day(2027, 3, 10, 15, 30);  // a Wednesday, the last day of its item
    setNow(now);
    auto view = strip();
    // 10 March 2027 is 433 days after 1 January 2026, so it falls in item 61. That item runs from
    // Thursday 4 March in item1View to Wednesday 10 March in item7View.
    const int item = CalendarView::weekIndex(now);
    const auto cell = std::static_pointer_cast<CalendarCell>(view->collectionView()->cellForItem({0, item}));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->item7View->selectorView->isHidden()) << "today is the picked day";
    EXPECT_TRUE(cell->item1View->selectorView->isHidden());

    // The second cell is 5 March. The published value is its midnight, with no trace of the
    // clock's 15:30, and the mark moves there from today.
    UIInput::tap(cell->item2View->button);
    EXPECT_EQ(view->selectedDateChanged.value(), day(2027, 3, 5));
    EXPECT_EQ(calendarTaps(), 1);
    EXPECT_FALSE(cell->item2View->selectorView->isHidden());
    EXPECT_TRUE(cell->item7View->selectorView->isHidden());
    UIInput::tap(cell->item2View->button);
    EXPECT_EQ(calendarTaps(), 2) << "the picked day again is tracked again";

    setNow(day(2027, 3, 8, 12));  // the same week, seen on its Monday
    // Dimming is worked out in configure, so moving the clock has no effect on the cell until it
    // is configured again. With 8 March as today, the 9th and 10th become future days.
    cell->configure(item, view->selectedDateChanged.value());
    for (const auto& future : {cell->item6View, cell->item7View}) {
        EXPECT_EQ(future->alpha(), 0.5);
        EXPECT_FALSE(future->isUserInteractionEnabled());
        // Touches are switched off on the day view, not on its button, so reachability is asked of
        // the button itself.
        EXPECT_TRUE(UIInput::unreachableReason(*future->button));
    }
    EXPECT_EQ(cell->item5View->alpha(), 1) << "today itself stays tappable";
    EXPECT_TRUE(cell->item5View->isUserInteractionEnabled());
}

// Tests a cell on its own, without a strip around it. The clock stands at 10 March 2027, which
// makes the January 2026 days used below past days that accept taps.
class DashboardCalendarCellTest : public DashboardCalendarTest {
protected:
    void SetUp() override {
        DashboardCalendarTest::SetUp();
        setNow(day(2027, 3, 10, 12));
        cell =
            place(Foundation::makeShared<CalendarCell>(CGRect{0, 0, 390, 40}), {0, 100, 390, 40});
    }
    // Records what the cell emits from this call on. Configuring a cell emits nothing, so dates_
    // holds tapped days alone.
    void listen() {
        subscription = cell->selectedDateChanged.asObservable().subscribe(
            [this](const Date& d) { dates_.push_back(d); });
    }
    std::shared_ptr<CalendarCell> cell;
    std::vector<Date> dates_;
    Rx::Disposable subscription;
};

TEST_F(DashboardCalendarCellTest, StackSitsOnTheCellWithSevenItems) {
    cell->configure(0, day(2026, 1, 1));
    show();
    EXPECT_EQ(cell->stackView()->superview().get(), cell.get());
    EXPECT_EQ(cell->stackView()->arrangedSubviews().size(), 7u);
    // The stack is inset 12 points on both sides: 390 - 24 = 366.
    EXPECT_EQ(cell->stackView()->frame(), (CGRect{12, 0, 366, 40}));
    EXPECT_EQ(cell->item1View->indexLabel->text(), "1");
    EXPECT_EQ(cell->item1View->titleLabel->text(), "Thu");
    EXPECT_EQ(cell->item7View->indexLabel->text(), "7");
}

TEST_F(DashboardCalendarCellTest, LastMinuteAndFirstMinuteOfADaySelectTheSameItem) {
    // Item 0 starts on 1 January, so the 6th is its sixth day. 23:59 and midnight must mark the
    // same view, which means selection compares days rather than moments.
    cell->configure(0, day(2026, 1, 6, 23, 59));
    EXPECT_FALSE(cell->item6View->selectorView->isHidden());
    cell->selectDate(day(2026, 1, 6));
    EXPECT_FALSE(cell->item6View->selectorView->isHidden());
    for (const auto& other : {cell->item1View, cell->item5View, cell->item7View}) {
        EXPECT_TRUE(other->selectorView->isHidden());
    }
    // 13 January is the sixth day of the following item. Matching by weekday or position would
    // wrongly mark item6View here.
    cell->selectDate(day(2026, 1, 13));
    EXPECT_TRUE(cell->item6View->selectorView->isHidden()) << "a day of another week marks none";
    // Picks a day first, so that deselectAll has a mark to remove.
    cell->configure(0, day(2026, 1, 2));
    cell->deselectAll();
    EXPECT_TRUE(cell->item2View->selectorView->isHidden());
}

TEST_F(DashboardCalendarCellTest, TapEmitsTheStoredDateAndReuseEndsTheTaps) {
    listen();
    cell->configure(0, day(2026, 1, 1));
    show();
    UIInput::tap(cell->item3View->button);
    EXPECT_EQ(dates_, std::vector<Date>{day(2026, 1, 3)});

    cell->prepareForReuse();
    UIInput::tap(cell->item3View->button);
    EXPECT_EQ(dates_.size(), 1u) << "nothing after reuse until configured";

    // Configuring for the next week reconnects the taps. The exact list also shows that the old
    // connection is gone: a leftover one would add a second entry for this tap.
    cell->configure(1, day(2026, 1, 1));
    UIInput::tap(cell->item3View->button);
    EXPECT_EQ(dates_, (std::vector<Date>{day(2026, 1, 3), day(2026, 1, 10)}));
}

TEST_F(DashboardCalendarCellTest, ShortWeekLeavesTheRestWithoutADate) {
    listen();
    // A full week goes in first, so the views hold dates that the short week has to clear.
    cell->configure(0, day(2026, 1, 1));
    auto week = CalendarView::days(1);
    // Leaves 8, 9 and 10 January, so the fourth to seventh views get no entry.
    week.resize(3);
    cell->configure(week, day(2026, 1, 1));
    show();
    EXPECT_EQ(cell->item3View->date, day(2026, 1, 10));
    EXPECT_FALSE(cell->item4View->date.has_value());
    EXPECT_TRUE(cell->item4View->selectorView->isHidden());
    // A tap on a view without a date is dropped entirely: nothing is emitted and nothing is
    // tracked.
    UIInput::tap(cell->item5View->button);
    EXPECT_TRUE(dates_.empty());
    EXPECT_EQ(calendarTaps(), 0);

    // With an empty week even the first view loses its date, so its tap has no effect either.
    cell->configure(std::vector<CalendarView::DayEntry>{}, day(2026, 1, 1));
    UIInput::tap(cell->item1View->button);
    EXPECT_TRUE(dates_.empty());
}

} // namespace
