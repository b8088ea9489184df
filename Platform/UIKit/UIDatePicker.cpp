/*
 * Draws the picker's wheels and turns drags on them into dates. A drag passes from the pan
 * recogniser to handleWheelPan, which works out whole rows, lets turned build the new date and
 * hands it to pick, where it is rounded, held in the bounds, stored and reported. While the month
 * wheels stand in the calendar the same drag moves shownMonth_ and leaves date_ alone. Drawing and
 * hit testing both take their columns from shownWheels and wheelFrame, so they agree on where a
 * wheel is. Date changes go through setDate or pick, which also bring shownMonth_ back to the
 * date's month.
 */
#include "UIKit/UIDatePicker.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITouch.hpp"
#include "UIKit/detail/DatePickerParts.hpp"

#include <algorithm>
#include <cmath>

namespace {

using Foundation::Calendar;
using Component = Foundation::Calendar::Component;
using detail::DatePicker::ClockForm;
using detail::DatePicker::daysInMonth;
using detail::DatePicker::wrapped;

// Rows drawn on each side of the middle band (the outer ones only in part).
constexpr int drawnRowsPerSide = 4;
// Shares of the width: the month column, then the day column; the year takes the rest.
constexpr CGFloat monthShare = 0.46;
constexpr CGFloat dayShare = 0.18;
// The calendar's month wheel's share when it stands beside the year wheel alone.
constexpr CGFloat calendarMonthShare = 0.6;

// Formats the middle of the month in a fixed year, since only the name is wanted. The formatter
// gets the time zone of the calendar that builds the date, and the 15th is far enough from either
// end that a shift of some hours could not change the month. The bare number stands in if the
// calendar makes no date.
std::string monthName(int month) {
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("MMMM");
    const auto calendar = Calendar::current();
    formatter.setTimeZone(calendar.timeZone);
    const auto date = calendar.date(Foundation::DateComponents{2001, month, 15});
    return date ? formatter.string(*date) : std::to_string(month);
}

// Pads one digit only: 5 gives "05", 12 stays "12". A negative value would come out as "0-3", so
// callers wrap theirs into range first.
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The time wheels of a clock form, left to right.
std::vector<UIDatePicker::Wheel> timeWheels(const ClockForm& form) {
    using W = UIDatePicker::Wheel;
    // The order returned here is the order on screen, because wheelFrame places a time wheel by
    // its index in the list.
    if (!form.twelveHour) return {W::hour, W::minute};
    if (form.halfFirst) return {W::meridiem, W::hour, W::minute};
    return {W::hour, W::minute, W::meridiem};
}

// The title of a time wheel's row `offset` rows from the hour and minute shown.
std::string timeRowTitle(UIDatePicker::Wheel wheel, int hour, int minute, int offset,
                         const ClockForm& form) {
    using W = UIDatePicker::Wheel;
    switch (wheel) {
    case W::minute:
        return twoDigits(wrapped(minute + offset, 60));
    case W::meridiem: {
        // Half 0 is the morning and 1 the afternoon, with no wrapping: at hour 15 offset -1 gives
        // 0, the AM row, while offset 1 gives 2 and a blank row.
        const int half = hour / 12 + offset;
        if (!form.twelveHour || half < 0 || half > 1) return "";
        return half == 0 ? form.am : form.pm;
    }
    default:
        break;
    }
    if (!form.twelveHour) return twoDigits(wrapped(hour + offset, 24));
    // Counts hours from 0 to 11 and writes 0 as 12: at hour 23 offset 1 makes 11 + 1, which wraps
    // to 0 and shows "12". The half of the day plays no part here.
    const int shown = wrapped(hour % 12 + offset, 12);
    const int onClock = shown == 0 ? 12 : shown;
    return form.paddedHour ? twoDigits(onClock) : std::to_string(onClock);
}

// Lets the wheel pan begin only where a drag turns a wheel.
class WheelPanDelegate : public UIGestureRecognizerDelegate {
public:
    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
};

} // namespace

UIDatePicker::UIDatePicker() : UIDatePicker(CGRect::zero()) {}

// The followDate call is needed because shownMonth_ starts as year 0, month 0, which is no real
// month. The delegate is held in a member so that it lives as long as the picker.
UIDatePicker::UIDatePicker(const CGRect& frame)
    : UIControl(frame), wheelPan_(Foundation::makeShared<UIPanGestureRecognizer>()),
      wheelPanDelegate_(Foundation::makeShared<WheelPanDelegate>()) {
    setContentMode(UIViewContentMode::redraw);
    followDate();
    // Finds the picker through the recogniser's view and captures nothing, so the handler holds
    // neither a raw pointer to the picker nor a reference that would keep it alive.
    wheelPan_->addTarget([](UIGestureRecognizer& recognizer) {
        if (const auto picker = std::dynamic_pointer_cast<UIDatePicker>(recognizer.view()))
            picker->handleWheelPan();
    });
    wheelPan_->setDelegate(wheelPanDelegate_);
    addGestureRecognizer(wheelPan_);
}

UIDatePicker::~UIDatePicker() = default;

// Location less translation is where the finger went down. That point must lie in the same column
// the finger is over now, so a drag that has already crossed into another column is refused, as is
// one that started above or below the wheels.
bool WheelPanDelegate::gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
    const auto picker = std::dynamic_pointer_cast<UIDatePicker>(recognizer.view());
    const auto* pan = dynamic_cast<UIPanGestureRecognizer*>(&recognizer);
    if (!picker || !pan) return false;
    const auto at = pan->location(picker.get());
    const auto moved = pan->translation(picker.get());
    return picker->wheel(at.x).has_value() &&
           picker->wheelFrame(*picker->wheel(at.x)).contains({at.x - moved.x, at.y - moved.y});
}

void UIDatePicker::setDatePickerMode(Mode mode) {
    mode_ = mode;
    // Tested after mode_ is stored, since showsTime reads it. A flag left set would keep wheels in
    // the days' place that the new mode does not have.
    if (!showsTime()) timeWheelsShown_ = false;
    if (!showsCalendar()) monthWheelsShown_ = false;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIDatePicker::setPreferredDatePickerStyle(Style style) {
    style_ = style;
    // Without this a leftover monthWheelsShown_ would make shownWheels answer month and year
    // outside the calendar, and drags would move shownMonth_ instead of the date.
    if (!showsCalendar()) timeWheelsShown_ = monthWheelsShown_ = false;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIDatePicker::setTextColor(std::optional<UIColor> color) {
    textColor_ = color;
    setNeedsDisplay();
}

// Only the text colour is replaced; dimmed and the other entries stay those of the appearance.
detail::DatePicker::Palette UIDatePicker::colours(bool dark) const {
    auto palette = detail::DatePicker::palette(dark);
    if (textColor_) palette.text = *textColor_;
    return palette;
}

// For example 15 is kept, while 7, 0 and 60 all become 1. The present date is not rounded again;
// the new interval counts from the next pick.
void UIDatePicker::setMinuteInterval(int minutes) {
    // The platform accepts only divisors of 60; anything else means every minute.
    minuteInterval_ = minutes >= 1 && minutes <= 30 && 60 % minutes == 0 ? minutes : 1;
}

Foundation::Date UIDatePicker::clamped(Foundation::Date date) const {
    if (minimum_ && date < *minimum_) date = *minimum_;
    if (maximum_ && date > *maximum_) date = *maximum_;
    return date;
}

void UIDatePicker::followDate() {
    const auto calendar = Calendar::current();
    shownMonth_ = {calendar.component(Component::year, date_),
                   calendar.component(Component::month, date_)};
}

// The date is held to the bounds but not rounded to the minute interval, unlike in pick. The
// second argument is ignored.
void UIDatePicker::setDate(Foundation::Date date, bool) {
    date_ = clamped(date);
    followDate();
    setNeedsDisplay();
}

// The bound set last wins: with a maximum of 10 June, a minimum of 20 June moves the maximum to 20
// June too. This keeps the minimum from passing the maximum, which clamped relies on. Setting the
// date again then pulls it into the new range and sends no action.
void UIDatePicker::setMinimumDate(std::optional<Foundation::Date> date) {
    minimum_ = date;
    if (minimum_ && maximum_ && *maximum_ < *minimum_) maximum_ = minimum_;
    setDate(date_);
}

void UIDatePicker::setMaximumDate(std::optional<Foundation::Date> date) {
    maximum_ = date;
    if (minimum_ && maximum_ && *maximum_ < *minimum_) minimum_ = maximum_;
    setDate(date_);
}

void UIDatePicker::pick(Foundation::Date date) {
    // The step is in seconds: an interval of 15 gives 900. Rounding comes before clamping, so a
    // bound that is off the step can still be picked exactly. Date mode skips the rounding and
    // leaves the time of day as it came.
    const double step = 60.0 * minuteInterval_;
    if (mode_ != Mode::date) {
        date.timeIntervalSinceReferenceDate =
            std::round(date.timeIntervalSinceReferenceDate / step) * step;
    }
    const auto picked = clamped(date);
    // Compared before date_ is overwritten, or no change would ever be seen.
    const bool changed = picked != date_;
    date_ = picked;
    // A pick shows its month even when the date stays (the arrows may have moved away from it).
    followDate();
    setNeedsDisplay();
    // Sent last, so that a handler reading the picker finds the new date and month already in
    // place.
    if (changed) sendActions(Event::valueChanged);
}

bool UIDatePicker::showsTime() const {
    return mode_ == Mode::time || mode_ == Mode::dateAndTime;
}

CGSize UIDatePicker::intrinsicContentSize() const {
    if (!showsCalendar()) return {320, 216};
    // Room for six weeks is kept whatever the month, so the height does not jump between months:
    // 44 + 24 + 6 * 44 + 8 = 340 points, or 392 with the time row.
    const CGFloat days = calendarHeaderHeight + weekdayRowHeight + 6 * weekHeight + 8;
    return {320, days + (showsTime() ? timeRowHeight : 0)};
}

// ---- Wheels.

bool UIDatePicker::showsWheels() const {
    if (showsCalendar()) return coversDays();
    // Outside the calendar, date-and-time mode and the countdown mode have no wheels, whatever the
    // style.
    return (mode_ == Mode::date || mode_ == Mode::time) &&
           (style_ == Style::wheels || style_ == Style::automatic);
}

std::vector<UIDatePicker::Wheel> UIDatePicker::shownWheels() const {
    if (!showsWheels()) return {};
    // Must come before the mode test, because date mode's calendar would otherwise get the day
    // wheel as well.
    if (monthWheelsShown_) return {Wheel::month, Wheel::year};
    if (mode_ == Mode::date) return {Wheel::month, Wheel::day, Wheel::year};
    return timeWheels(detail::DatePicker::currentClockForm());
}

CGRect UIDatePicker::wheelArea() const {
    return showsCalendar() ? daysArea() : bounds();
}

// Columns meet without gaps, since the last one takes what rounding leaves. In date mode a width
// of 320 gives 147 for the month, 58 for the day and 115 for the year.
CGRect UIDatePicker::wheelFrame(Wheel wheel) const {
    const auto shown = shownWheels();
    const auto at = std::find(shown.begin(), shown.end(), wheel);
    if (at == shown.end()) return CGRect::zero();
    const auto b = wheelArea();
    if (monthWheelsShown_) {
        const CGFloat month = std::round(b.width() * calendarMonthShare);
        return wheel == Wheel::month ? CGRect{b.minX(), b.minY(), month, b.height()}
                                     : CGRect{b.minX() + month, b.minY(), b.width() - month, b.height()};
    }
    if (mode_ != Mode::date) {
        // Time wheels share the width equally.
        const auto n = static_cast<CGFloat>(shown.size());
        const auto index = static_cast<CGFloat>(at - shown.begin());
        // Both edges are rounded, not the width, so one column's right edge is the next one's
        // left. Three wheels over 320 points have edges at 0, 107, 213 and 320.
        const CGFloat left = std::round(b.width() * index / n);
        const CGFloat right = std::round(b.width() * (index + 1) / n);
        return {b.minX() + left, b.minY(), right - left, b.height()};
    }
    const CGFloat month = std::round(b.width() * monthShare);
    const CGFloat day = std::round(b.width() * dayShare);
    switch (wheel) {
    case Wheel::month:
        return {b.minX(), b.minY(), month, b.height()};
    case Wheel::day:
        return {b.minX() + month, b.minY(), day, b.height()};
    case Wheel::year:
        return {b.minX() + month + day, b.minY(), b.width() - month - day, b.height()};
    default:
        return CGRect::zero();
    }
}

std::optional<UIDatePicker::Wheel> UIDatePicker::wheel(CGFloat atX) const {
    for (const auto w : shownWheels()) {
        const auto f = wheelFrame(w);
        // The right edge is left out, so a point on a shared edge belongs to the wheel on its
        // right alone.
        if (atX >= f.minX() && atX < f.maxX()) return w;
    }
    return std::nullopt;
}

// Changes one component of the date and never carries into the next: December turned one row on is
// January of the same year, and minute 58 turned five rows is minute 3 of the same hour. The
// seconds are read too, so that the rebuilt date keeps them.
Foundation::Date UIDatePicker::turned(Wheel wheel, int rows) const {
    const auto calendar = Calendar::current();
    auto parts = calendar.dateComponents({Component::year, Component::month, Component::day,
                                          Component::hour, Component::minute, Component::second},
                                         date_);
    int year = parts.year.value_or(2001);
    int month = parts.month.value_or(1);
    int day = parts.day.value_or(1);
    const int hour = parts.hour.value_or(0);
    switch (wheel) {
    case Wheel::month:
        month = wrapped(month - 1 + rows, 12) + 1;
        break;
    case Wheel::day:
        day = wrapped(day - 1 + rows, daysInMonth(calendar, year, month)) + 1;
        break;
    case Wheel::year:
        year += rows;
        break;
    case Wheel::hour:
        // On a 12-hour clock the wheel goes round the twelve hours of the date's half of the day.
        parts.hour = detail::DatePicker::currentClockForm().twelveHour
                         ? hour / 12 * 12 + wrapped(hour % 12 + rows, 12)
                         : wrapped(hour + rows, 24);
        break;
    case Wheel::minute:
        parts.minute = wrapped(parts.minute.value_or(0) + rows, 60);
        break;
    case Wheel::meridiem:
        // Moves the hour by twelve at most: 15 turned by -1 becomes 3, and turned by 1 it stays
        // 15.
        parts.hour = hour % 12 + 12 * std::clamp(hour / 12 + rows, 0, 1);
        break;
    }
    parts.year = year;
    parts.month = month;
    // Held to the month's length only after the month and year are final: 31 January turned one
    // month gives the last day of February, and 29 February turned to a common year gives the
    // 28th.
    parts.day = std::min(day, daysInMonth(calendar, year, month));
    // If the calendar can make no date the old one is returned, so the turn has no effect.
    return calendar.date(parts).value_or(date_);
}

UIDatePicker::Month UIDatePicker::turned(Month from, Wheel wheel, int rows) const {
    if (wheel == Wheel::month) return {from.year, wrapped(from.month - 1 + rows, 12) + 1};
    if (wheel == Wheel::year) return {from.year + rows, from.month};
    return from;
}

UIDatePicker::Month UIDatePicker::wheelsMonth() const {
    if (monthWheelsShown_) return shownMonth_;
    const auto calendar = Calendar::current();
    return {calendar.component(Component::year, date_), calendar.component(Component::month, date_)};
}

std::string UIDatePicker::rowTitle(Wheel wheel, int offset) const {
    const auto calendar = Calendar::current();
    const auto [year, month] = wheelsMonth();
    switch (wheel) {
    case Wheel::month:
        return monthName(turned(Month{year, month}, wheel, offset).month);
    case Wheel::day: {
        const int day = calendar.component(Component::day, date_);
        return std::to_string(wrapped(day - 1 + offset, daysInMonth(calendar, year, month)) + 1);
    }
    case Wheel::year: {
        // The blank title of a year outside the bounds makes drawWheel skip the row, which is how
        // the wheel comes to an end.
        const int shown = year + offset;
        if (minimum_ && shown < calendar.component(Component::year, *minimum_)) return "";
        if (maximum_ && shown > calendar.component(Component::year, *maximum_)) return "";
        return std::to_string(shown);
    }
    case Wheel::hour:
    case Wheel::minute:
    case Wheel::meridiem:
        return timeRowTitle(wheel, calendar.component(Component::hour, date_),
                            calendar.component(Component::minute, date_), offset,
                            detail::DatePicker::currentClockForm());
    }
    return "";
}

void UIDatePicker::draw(const CGRect&) {
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const bool dark = effectiveUserInterfaceStyle() == UIUserInterfaceStyle::dark;
    if (showsCalendar()) drawCalendar(dark);
    if (showsWheels()) drawWheels(dark);
}

void UIDatePicker::drawWheels(bool dark) const {
    const auto context = UIGraphicsGetCurrentContext();
    const auto b = wheelArea();
    // The band goes down first so that the row titles lie over it.
    detail::DatePicker::drawWheelBand(b, rowHeight, dark);
    context->saveGState();
    // Rows at the top and bottom reach past the wheels' area while they scroll. The saved state
    // lifts the clip again for whatever is drawn afterwards.
    context->clip(b);
    for (const auto w : shownWheels())
        drawWheel(w, dark);
    context->restoreGState();
}

void UIDatePicker::drawWheel(Wheel wheel, bool dark) const {
    const auto column = wheelFrame(wheel);
    const CGFloat offset = dragged_ == wheel ? dragOffset_ : 0;
    // A drag of more than the drawn rows shows the rows it brings in.
    const int shift = static_cast<int>(std::round(offset / rowHeight));
    const auto style = NSMutableParagraphStyle::make();
    style->setAlignment(NSTextAlignment::center);
    const auto font = UIFont::systemFont(21);
    const auto palette = colours(dark);
    const CGFloat half = column.height() / 2;
    for (int row = -drawnRowsPerSide - shift; row <= drawnRowsPerSide - shift; ++row) {
        const CGFloat centreY = column.midY() + row * rowHeight + offset;
        const CGFloat distance = std::abs(centreY - column.midY());
        if (distance > half + rowHeight) continue;
        const auto title = rowTitle(wheel, row);
        if (title.empty()) continue;
        // The calendar's months outside the bounds are dimmed: the wheel will not stay on them.
        const bool outside = monthWheelsShown_ && wheel == Wheel::month &&
                             !monthMeetsBounds(turned(shownMonth_, wheel, row));
        const auto& base = outside ? palette.dimmed : palette.text;
        const CGFloat alpha = detail::DatePicker::wheelRowAlpha(distance, half);
        // Multiplied by the colour's own alpha, so a translucent text colour stays translucent in
        // the middle row.
        const UIColor text = base.withAlphaComponent(base.alpha() * alpha);
        const CGFloat height = std::ceil(font.lineHeight());
        NSString::draw(
            title, CGRect{column.minX() + 4, centreY - height / 2, column.width() - 8, height},
            {{NSAttributedString::Key::font, font},
             {NSAttributedString::Key::foregroundColor, text},
             {NSAttributedString::Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(style)}});
    }
}

void UIDatePicker::handleWheelPan() {
    using State = UIGestureRecognizer::State;
    const auto state = wheelPan_->state();
    const auto moved = wheelPan_->translation(this);
    if (state == State::began) {
        const auto at = wheelPan_->location(this);
        // The pan begins only after the finger has moved, so the translation is taken off to find
        // the column it started in. The wheel then stays the same for the whole drag, even if the
        // finger drifts sideways.
        dragged_ = wheel(at.x - moved.x);
    }
    if (!dragged_) return;
    dragOffset_ = moved.y;
    setNeedsDisplay();
    if (state == State::began || state == State::changed) return;
    // A finger moving down brings the earlier rows to the band.
    const int rows = -static_cast<int>(std::lround(dragOffset_ / rowHeight));
    const auto turnedWheel = *dragged_;
    // Cleared before the pick, so an action handler sees no wheel in mid-drag. A cancelled drag
    // also passes through here and lets the wheel fall back without a pick.
    dragged_.reset();
    dragOffset_ = 0;
    if (state != State::ended || rows == 0) return;
    if (!monthWheelsShown_) {
        pick(turned(turnedWheel, rows));
        return;
    }
    // The year wheel has no rows past the bounds' years; a month outside is held to the bounds.
    auto month = turned(shownMonth_, turnedWheel, rows);
    const auto calendar = Calendar::current();
    // The year is limited first so that the month survives where it can: with a maximum in March
    // 2026, February 2025 turned three years becomes February 2026, not the last month allowed.
    if (minimum_) month.year = std::max(month.year, calendar.component(Component::year, *minimum_));
    if (maximum_) month.year = std::min(month.year, calendar.component(Component::year, *maximum_));
    shownMonth_ = heldInBounds(month);
}

bool UIDatePicker::beginTracking(const UITouch& touch, const UIEvent* event) {
    UIControl::beginTracking(touch, event);
    // The superclass's answer is not used: tracking goes on only if the calendar takes the touch,
    // and wheel drags are left to the pan.
    return showsCalendar() && beginCalendarTracking(touch.location(this));
}

void UIDatePicker::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    // A missing touch is passed on as no point at all, not as a point at the origin.
    endCalendarTracking(touch ? std::optional(touch->location(this)) : std::nullopt);
}

void UIDatePicker::cancelTracking(const UIEvent* event) {
    UIControl::cancelTracking(event);
    // Forgets what was pressed, so a cancelled touch does not act as a tap.
    pressed_ = Pressed::none;
}
