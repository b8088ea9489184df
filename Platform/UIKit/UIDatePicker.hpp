#pragma once
// A date and time picker: its mode and style, the date (always within the minimum and maximum
// when they are set), and valueChanged when a person picks a date. Setting the date in code sends
// nothing. Main queue only.
//
// Wheels: in date mode with the wheel or automatic style the picker draws three wheels side by
// side, month, day and year, with the date's rows in a band across the middle. A drag (the
// picker's own pan, which comes before the pans of the views around it) turns the wheel it
// started on with the finger; on lifting, the wheel settles on the row nearest the
// band and the date that row makes is picked as by pick() (the day held to the days of its month,
// the date kept within the bounds). The month and day wheels go round; the year wheel ends at the
// bounds' years. In time mode the wheels are the hour and the minute, both going round: hours 00
// to 23 where the locale's clock has 24 hours; where it has 12, hours 1 to 12 and a third wheel of
// the locale's two day-half symbols ("AM", "PM"), placed where the locale's short time puts them
// (after the minutes in en_US, first in ko_KR). The hour wheel keeps the half of the day; the
// half wheel ends at its two rows. Colours follow the effective appearance: dark text on light,
// light on dark.
//
// Calendar: in the inline style, date and date-and-time modes draw a month calendar. A header
// with the month and year and the previous- and next-month arrows, a row of weekday symbols
// starting at the locale's first weekday, and the month's days in weeks, the date's day marked
// with a round patch of the tint colour (solid when it is today; today's number is always in the
// tint colour). Days wholly outside the bounds are dimmed and take no tap, and an arrow that would
// show a month wholly outside them is dimmed and disabled. A tap on a day picks that day at the
// date's time of day. The calendar shows the date's month whenever the date is set or picked;
// the arrows move it a month at a time without changing the date. The header's title is a
// button with a small chevron: a tap puts two wheels, month and year, in the days' place and
// hides the arrows (the chevron turns down); turning them changes the shown month, not the date,
// and another tap brings back the days of the month they show. The year wheel ends at the bounds'
// years and a month wholly outside the bounds is held to the nearest one within. In
// date-and-time mode a time row lies under the days: the locale's word for "Time" and the date's
// short time in a pill; a tap on the pill puts the time wheels in the days' place, and another
// tap brings the days back. The month wheels and the time wheels take each other's place.

#include "Foundation/Date.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIGestureRecognizerDelegate;
class UIPanGestureRecognizer;
namespace detail::DatePicker {
struct Palette;
}

class UIDatePicker : public UIControl {
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };
    enum class Style { automatic, wheels, compact, inline_ };
    enum class Wheel { month, day, year, hour, minute, meridiem };
    // A month of the calendar; month 1 is January.
    struct Month {
        int year = 0;
        int month = 0;
        bool operator==(const Month&) const = default;
    };

    // Height of one wheel row, points.
    static constexpr CGFloat rowHeight = 32;
    // Calendar rows, points: the header, the weekday symbols, one week, and the time row.
    static constexpr CGFloat calendarHeaderHeight = 44;
    static constexpr CGFloat weekdayRowHeight = 24;
    static constexpr CGFloat weekHeight = 44;
    static constexpr CGFloat timeRowHeight = 52;

    UIDatePicker();
    explicit UIDatePicker(const CGRect& frame);
    ~UIDatePicker() override;

    [[nodiscard]] std::string className() const override { return "UIDatePicker"; }

    [[nodiscard]] Mode datePickerMode() const { return mode_; }
    void setDatePickerMode(Mode mode);
    [[nodiscard]] Style preferredDatePickerStyle() const { return style_; }
    void setPreferredDatePickerStyle(Style style);
    // Minutes between the times offered; picks are rounded to it.
    [[nodiscard]] int minuteInterval() const { return minuteInterval_; }
    void setMinuteInterval(int minutes);

    // The text colour of the wheels and the calendar's days and titles in place of the
    // appearance's (nothing: dark text on light, light on dark).
    [[nodiscard]] const std::optional<UIColor>& textColor() const { return textColor_; }
    void setTextColor(std::optional<UIColor> color);

    [[nodiscard]] Foundation::Date date() const { return date_; }
    void setDate(Foundation::Date date, bool animated = false);
    [[nodiscard]] const std::optional<Foundation::Date>& minimumDate() const { return minimum_; }
    void setMinimumDate(std::optional<Foundation::Date> date);
    [[nodiscard]] const std::optional<Foundation::Date>& maximumDate() const { return maximum_; }
    void setMaximumDate(std::optional<Foundation::Date> date);

    // What a person's pick does: rounds to the minute interval, keeps it in range, and sends
    // valueChanged when the date changed.
    void pick(Foundation::Date date);

    // ---- Wheels.
    [[nodiscard]] bool showsWheels() const;
    // A wheel's column in the bounds; the zero rect without wheels.
    [[nodiscard]] CGRect wheelFrame(Wheel wheel) const;
    // The wheel whose column holds x (bounds coordinates); none without wheels.
    [[nodiscard]] std::optional<Wheel> wheel(CGFloat atX) const;
    // The text of the row `offset` rows below the date's on a wheel (above for a negative
    // offset): "May", "17", "1990", "08" (or "8" on a 12-hour clock), "05", "PM"; empty for a
    // year outside the bounds and past either half of the day. The calendar's month wheels count
    // from the shown month instead of the date's.
    [[nodiscard]] std::string rowTitle(Wheel wheel, int offset) const;
    // Points the wheel under the finger is moved by (0 while no wheel is dragged).
    [[nodiscard]] CGFloat dragOffset() const { return dragOffset_; }
    // The recogniser that turns the wheel under a dragging finger. It begins only over a shown
    // wheel, and as the touched view's own pan it comes before the pans of the views around.
    [[nodiscard]] const std::shared_ptr<UIPanGestureRecognizer>& wheelPan() const {
        return wheelPan_;
    }

    // ---- Calendar.
    [[nodiscard]] bool showsCalendar() const;
    [[nodiscard]] Month shownMonth() const { return shownMonth_; }
    // What the arrows do: nothing when the arrow is disabled.
    void showPreviousMonth();
    void showNextMonth();
    [[nodiscard]] bool canShowPreviousMonth() const;
    [[nodiscard]] bool canShowNextMonth() const;
    // "December 2026": the shown month's standalone name and year in the current locale.
    [[nodiscard]] std::string monthTitle() const;
    // The title's tap area, its text and chevron (bounds coordinates); zero without a calendar.
    [[nodiscard]] CGRect monthTitleFrame() const;
    // Whether the month and year wheels stand in the days' place.
    [[nodiscard]] bool showsMonthWheels() const { return monthWheelsShown_; }
    // The locale's short weekday symbols, upper-cased, from its first weekday ("SUN" ... "SAT").
    [[nodiscard]] std::vector<std::string> weekdayTitles() const;
    // The arrows' and a shown day's tap areas (bounds coordinates); zero without a calendar or
    // for a day the shown month lacks.
    [[nodiscard]] CGRect previousMonthFrame() const;
    [[nodiscard]] CGRect nextMonthFrame() const;
    [[nodiscard]] CGRect dayFrame(int day) const;
    // The shown month's day under a point, when the days are shown.
    [[nodiscard]] std::optional<int> day(CGPoint at) const;
    // Whether any moment of the shown month's day lies within the bounds.
    [[nodiscard]] bool isSelectable(int day) const;
    // The time pill of the time row; zero when the mode shows no time.
    [[nodiscard]] CGRect timeFrame() const;
    // The date's time in the locale's short time style ("9:41 AM").
    [[nodiscard]] std::string timeTitle() const;
    // The time row's label: the current locale's word for "Time" ("Uhrzeit" in de_DE).
    [[nodiscard]] std::string timeLabel() const;
    // Whether the time wheels stand in the days' place.
    [[nodiscard]] bool showsTimeWheels() const { return timeWheelsShown_; }

    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;

    // Taps on the calendar.
    bool beginTracking(const UITouch& touch, const UIEvent* event) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;
    void cancelTracking(const UIEvent* event) override;

private:
    // What a touch went down on in the calendar.
    enum class Pressed { none, previousMonth, nextMonth, title, day, time };

    [[nodiscard]] Foundation::Date clamped(Foundation::Date date) const;
    // Shows the date's month in the calendar.
    void followDate();
    // Where the wheels stand: the bounds, or the days' place in the calendar.
    [[nodiscard]] CGRect wheelArea() const;
    // The days' place in the calendar: the weekday row and the weeks.
    [[nodiscard]] CGRect daysArea() const;
    [[nodiscard]] bool showsTime() const;
    [[nodiscard]] Month neighbour(int months) const;
    [[nodiscard]] bool monthMeetsBounds(Month month) const;
    // The month itself when it meets the bounds, else the bounds' month nearest to it.
    [[nodiscard]] Month heldInBounds(Month month) const;
    // Either wheel set in the days' place.
    [[nodiscard]] bool coversDays() const { return timeWheelsShown_ || monthWheelsShown_; }
    // The picker's colours in the appearance, with its own text colour when it has one.
    [[nodiscard]] detail::DatePicker::Palette colours(bool dark) const;
    void drawCalendar(bool dark) const;
    void drawDays(bool dark) const;
    void drawWheels(bool dark) const;
    bool beginCalendarTracking(CGPoint at);
    void endCalendarTracking(std::optional<CGPoint> at);
    void handleWheelPan();
    // The wheels the mode shows, left to right (none without wheels).
    [[nodiscard]] std::vector<Wheel> shownWheels() const;
    // The date `rows` rows on from the date's on `wheel` (before bounds are applied).
    [[nodiscard]] Foundation::Date turned(Wheel wheel, int rows) const;
    // The month `rows` rows on from `from` on the month or year wheel (before bounds are applied).
    [[nodiscard]] Month turned(Month from, Wheel wheel, int rows) const;
    // The year and month the month and year wheels count from.
    [[nodiscard]] Month wheelsMonth() const;
    void drawWheel(Wheel wheel, bool dark) const;

    Foundation::Date date_ = Foundation::Date::now();
    std::optional<Foundation::Date> minimum_;
    std::optional<Foundation::Date> maximum_;
    Mode mode_ = Mode::dateAndTime;
    Style style_ = Style::automatic;
    int minuteInterval_ = 1;
    std::optional<UIColor> textColor_;
    Month shownMonth_;
    bool timeWheelsShown_ = false;
    bool monthWheelsShown_ = false;
    Pressed pressed_ = Pressed::none;
    int pressedDay_ = 0;
    // The wheel a finger is turning and how far it moved.
    std::optional<Wheel> dragged_;
    CGFloat dragOffset_ = 0;
    std::shared_ptr<UIPanGestureRecognizer> wheelPan_;
    std::shared_ptr<UIGestureRecognizerDelegate> wheelPanDelegate_;
};
