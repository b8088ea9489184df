#pragma once
// The dashboard's week strip: one item a week, from 1 January of last year to the end of this
// year, seven days each, paged by whole weeks. Every item starts on the weekday of that 1 January
// (weeks are counted from it, not from the locale's first weekday). The picked day lives in
// `selectedDateChanged` (its first value is the moment the strip was made); the strip opens once,
// at its first layout pass, on the item that holds that day. Made with make<CalendarView>(); main
// queue only.

#include "Foundation/Date.hpp"
#include "Rx/BehaviorRelay.hpp"
#include "UIKit/UICollectionView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace DashboardView {

class CalendarView : public AppSubView {
public:
    class Cell;

    // One day of a week item.
    struct DayEntry {
        std::string weekday;  // the date by the pattern "E" in the current locale
        int day = 0;          // day of the month
        Foundation::Date date; // the start of the day
        bool operator==(const DayEntry&) const = default;
    };

    CalendarView();
    explicit CalendarView(const CGRect& frame);
    ~CalendarView() override;

    [[nodiscard]] std::string className() const override { return "CalendarView"; }

    Rx::BehaviorRelay<Foundation::Date> selectedDateChanged;
    // The weeks; made on first use.
    [[nodiscard]] const std::shared_ptr<UICollectionView>& collectionView();
    // Set by the first layout pass, the only one that positions the strip.
    [[nodiscard]] bool didOnce() const { return didOnce_; }

    // Week helpers, all in the current calendar.
    // The number of week-of-year values within year `year` (0 when the calendar gives none).
    [[nodiscard]] static int weeksInYear(int year);
    // weeksInYear(this year) + weeksInYear(last year).
    [[nodiscard]] static int numberOfWeeks();
    // This year's week of year of now, plus last year's weeks, minus 1 (0 without a week).
    [[nodiscard]] static int currentWeekIndex();
    // The seven days of item `ofWeek`, starting `ofWeek` × 7 days after 1 January of last year;
    // empty when a date cannot be built.
    [[nodiscard]] static std::vector<DayEntry> days(int ofWeek);
    // The item holding the day of `date`: the whole days from 1 January of last year to the start
    // of that day, divided by 7; 0 when that lies outside the items.
    [[nodiscard]] static int weekIndex(Foundation::Date containing);

    // 40 points high; as wide as its owner makes it.
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

protected:
    void setup() override;

private:
    class Source;

    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<Source> source_;
    bool didOnce_ = false;
};

} // namespace DashboardView
