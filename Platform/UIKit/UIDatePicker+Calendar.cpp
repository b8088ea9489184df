// The date picker's inline calendar: its geometry, what a tap on it does, and its drawing. The
// header, weekday row and weeks stand one under the other across the whole width; each of the
// seven columns is a seventh of it. The weeks always take six rows' height, so the picker's size
// does not change from month to month.

#include "UIKit/UIDatePicker.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/detail/DatePickerParts.hpp"

#include <algorithm>
#include <cmath>

namespace {

using Foundation::Calendar;
using Component = Foundation::Calendar::Component;
using detail::DatePicker::daysInMonth;
using detail::DatePicker::wrapped;

// Points: the arrows' tap areas, the time pill's height and its text's inset.
constexpr CGFloat arrowSide = 44;
constexpr CGFloat pillHeight = 34;
constexpr CGFloat pillInset = 12;
// Points: the title's chevron box beside its text and the gap between them.
constexpr CGFloat titleChevronSide = 12;
constexpr CGFloat titleChevronGap = 6;

// Where the header's title and the time row's label start: under the middle of the first column.
CGFloat titleLeft(const CGRect& bounds) {
    // A fourteenth of the width is half a column. At 320 points: 320 / 14 = 22.86, less 10, rounds
    // to 13; narrow pickers stop at 8.
    return bounds.minX() + std::max<CGFloat>(8, std::round(bounds.width() / 14 - 10));
}

UIFont titleFont() {
    return UIFont::systemFont(17, UIFont::Weight::semibold);
}

// Measured in a box far wider than the calendar's short texts, so they stay on one line, and
// rounded up so that a frame built from the result is not a fraction too narrow.
CGFloat textWidth(const std::string& text, const UIFont& font) {
    return std::ceil(NSString::boundingRect(text, {1000, 100}, {},
                                            {{NSAttributedString::Key::font, font}})
                         .width());
}

// Nothing when the calendar cannot form the date; callers then fall back to column 0, an empty
// title or a month outside the bounds.
std::optional<Foundation::Date> firstDay(const Calendar& calendar, UIDatePicker::Month month) {
    return calendar.date(Foundation::DateComponents{month.year, month.month, 1});
}

// The weekday column of the month's first day: 0 under the locale's first weekday.
int firstColumn(const Calendar& calendar, UIDatePicker::Month month) {
    const auto first = firstDay(calendar, month);
    if (!first) return 0;
    // Weekdays count from 1 for Sunday. A month that starts on a Sunday in a locale whose week
    // starts on Monday gives 1 - 2 = -1, which wraps to column 6.
    return wrapped(
        calendar.component(Component::weekday, *first) - calendar.effectiveFirstWeekday(), 7);
}

// Whether some moment of [start, end) lies within the bounds.
bool meetsBounds(Foundation::Date start, Foundation::Date end,
                 const std::optional<Foundation::Date>& minimum,
                 const std::optional<Foundation::Date>& maximum) {
    // The end is exclusive: with a minimum of 15 March 00:00, 14 March ends exactly there and is
    // out, while a maximum of 15 March 00:00 still lets the 15th in. A missing bound excludes
    // nothing.
    return (!maximum || start <= *maximum) && (!minimum || end > *minimum);
}

void drawCentred(const std::string& text, const CGRect& box, const UIFont& font,
                 const UIColor& colour) {
    const auto style = NSMutableParagraphStyle::make();
    style->setAlignment(NSTextAlignment::center);
    // The paragraph style centres only across the box; the height is centred by hand, with a
    // rectangle one line high around the box's middle.
    const CGFloat height = std::ceil(font.lineHeight());
    NSString::draw(
        text, CGRect{box.minX(), box.midY() - height / 2, box.width(), height},
        {{NSAttributedString::Key::font, font},
         {NSAttributedString::Key::foregroundColor, colour},
         {NSAttributedString::Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(style)}});
}

void drawLeft(const std::string& text, CGFloat x, CGFloat midY, const UIFont& font,
              const UIColor& colour) {
    const CGFloat height = std::ceil(font.lineHeight());
    // The width of 1000 is room to spare, not a layout limit: the text starts at `x` and is
    // neither wrapped nor cut at the picker's edge.
    NSString::draw(text, CGRect{x, midY - height / 2, 1000, height},
                   {{NSAttributedString::Key::font, font},
                    {NSAttributedString::Key::foregroundColor, colour}});
}

enum class Pointing { left, right, down };

// A chevron centred in `box`, `reach` points from its tip to the middle of its arms' ends.
void drawChevron(const CGRect& box, Pointing pointing, const UIColor& colour, CGFloat reach = 4,
                 CGFloat lineWidth = 2.5) {
    // Each arm runs twice as far across as along the pointing direction, so the default reach of 4
    // draws a left or right chevron 8 wide and 16 high, before the line width.
    const CGFloat spread = 2 * reach;
    const auto path = UIBezierPath::make();
    if (pointing == Pointing::down) {
        path->move({box.midX() - spread, box.midY() - reach});
        path->addLine({box.midX(), box.midY() + reach});
        path->addLine({box.midX() + spread, box.midY() - reach});
    } else {
        // The sign of dx puts the tip on the pointed side: for left it is -reach, so the tip is at
        // midX - reach and the arms end at midX + reach.
        const CGFloat dx = pointing == Pointing::left ? -reach : reach;
        path->move({box.midX() - dx, box.midY() - spread});
        path->addLine({box.midX() + dx, box.midY()});
        path->addLine({box.midX() - dx, box.midY() + spread});
    }
    path->setLineWidth(lineWidth);
    path->setLineCapStyle(CGLineCap::round);
    path->setLineJoinStyle(CGLineJoin::round);
    colour.setStroke();
    path->stroke();
}

} // namespace

// The frame methods return a zero rectangle and the month steps refuse when this is false, so the
// calendar takes no space or action in other styles and modes.
bool UIDatePicker::showsCalendar() const {
    return style_ == Style::inline_ && (mode_ == Mode::date || mode_ == Mode::dateAndTime);
}

UIDatePicker::Month UIDatePicker::neighbour(int months) const {
    // Months are counted in one running number from year 0, so a step crosses years by itself.
    // January 2024 less one is 2024 * 12 + 0 - 1 = 24287, which is year 2023 and remainder 11, so
    // December 2023. floor keeps the year right for a negative index, where integer division would
    // round towards zero.
    const int index = shownMonth_.year * 12 + shownMonth_.month - 1 + months;
    return {static_cast<int>(std::floor(index / 12.0)), wrapped(index, 12) + 1};
}

bool UIDatePicker::monthMeetsBounds(Month month) const {
    const auto calendar = Calendar::current();
    const auto start = firstDay(calendar, month);
    if (!start) return false;
    // The month runs up to the first day of the next one, so a month only partly within the bounds
    // still counts.
    const auto end = calendar.date(Component::month, 1, *start);
    return meetsBounds(*start, end.value_or(*start), minimum_, maximum_);
}

UIDatePicker::Month UIDatePicker::heldInBounds(Month month) const {
    if (monthMeetsBounds(month)) return month;
    const auto calendar = Calendar::current();
    const auto monthOf = [&](Foundation::Date date) {
        return Month{calendar.component(Component::year, date),
                     calendar.component(Component::month, date)};
    };
    // year * 12 + month orders months across years: December 2023 is 24288 and January 2024 is
    // 24289.
    const auto before = [](Month a, Month b) { return a.year * 12 + a.month < b.year * 12 + b.month; };
    // A month outside the bounds moves to the month of the bound it passed: with a minimum of 10
    // March 2024, January 2024 becomes March 2024. The result is a month only; the day is not
    // considered.
    if (minimum_ && before(month, monthOf(*minimum_))) return monthOf(*minimum_);
    if (maximum_ && before(monthOf(*maximum_), month)) return monthOf(*maximum_);
    // Reached when the month fails the test above but lies on neither far side, for instance when
    // its first day cannot be formed.
    return month;
}

bool UIDatePicker::canShowPreviousMonth() const {
    return showsCalendar() && !coversDays() && monthMeetsBounds(neighbour(-1));
}

bool UIDatePicker::canShowNextMonth() const {
    return showsCalendar() && !coversDays() && monthMeetsBounds(neighbour(1));
}

void UIDatePicker::showPreviousMonth() {
    // Checked here too, so a direct call cannot leave the bounds. Only the shown month moves;
    // date_ stays as it is until a day is tapped.
    if (!canShowPreviousMonth()) return;
    shownMonth_ = neighbour(-1);
    setNeedsDisplay();
}

void UIDatePicker::showNextMonth() {
    if (!canShowNextMonth()) return;
    shownMonth_ = neighbour(1);
    setNeedsDisplay();
}

std::string UIDatePicker::monthTitle() const {
    const auto calendar = Calendar::current();
    const auto first = firstDay(calendar, shownMonth_);
    if (!first) return "";
    Foundation::DateFormatter formatter;
    // The formatter must use the zone that gave the first day: midnight on 1 March nine hours
    // ahead of UTC is still February in UTC, and the title would name the wrong month. LLLL is the
    // month's stand-alone name, the form used without a day.
    formatter.setTimeZone(calendar.timeZone);
    formatter.setDateFormat("LLLL yyyy");
    return formatter.string(*first);
}

CGRect UIDatePicker::monthTitleFrame() const {
    if (!showsCalendar()) return CGRect::zero();
    const auto b = bounds();
    const CGFloat left = titleLeft(b) - 8;
    const CGFloat width =
        textWidth(monthTitle(), titleFont()) + titleChevronGap + titleChevronSide + 16;
    // The tap area starts 8 points before the text and ends 8 after the chevron, hence the 16. It
    // is cut at the previous-month arrow, so a long month name cannot reach under it.
    return {left, b.minY(), std::min(width, previousMonthFrame().minX() - left),
            calendarHeaderHeight};
}

std::vector<std::string> UIDatePicker::weekdayTitles() const {
    const auto calendar = Calendar::current();
    Foundation::DateFormatter formatter;
    formatter.setTimeZone(calendar.timeZone);
    formatter.setDateFormat("EEE");
    std::vector<std::string> titles;
    for (int i = 0; i < 7; ++i) {
        // With Monday first (2), i = 0 gives wrapped(1, 7) + 1 = 2, a Monday, and i = 6 gives
        // wrapped(7, 7) + 1 = 1, a Sunday. Noon on the sample day keeps it clear of either
        // midnight.
        const int weekday = wrapped(calendar.effectiveFirstWeekday() - 1 + i, 7) + 1;
        // 7 January 2001 was a Sunday.
        const auto day = calendar.date(Foundation::DateComponents{2001, 1, 6 + weekday, 12});
        // A day that cannot be formed leaves an empty title, not a gap in the list, so the later
        // titles stay over their columns.
        titles.push_back(day ? Foundation::uppercased(formatter.string(*day)) : "");
    }
    return titles;
}

CGRect UIDatePicker::daysArea() const {
    if (!showsCalendar()) return CGRect::zero();
    const auto b = bounds();
    // Six rows hold any month: a first day in column 6 followed by 31 days fills 6 + 31 = 37 of
    // the 42 cells.
    return {b.minX(), b.minY() + calendarHeaderHeight, b.width(),
            weekdayRowHeight + 6 * weekHeight};
}

CGRect UIDatePicker::previousMonthFrame() const {
    if (!showsCalendar()) return CGRect::zero();
    const auto b = bounds();
    // The two arrows stand side by side against the right edge, this one in the left half of that
    // pair.
    return {b.maxX() - 2 * arrowSide, b.minY(), arrowSide, calendarHeaderHeight};
}

CGRect UIDatePicker::nextMonthFrame() const {
    if (!showsCalendar()) return CGRect::zero();
    const auto b = bounds();
    return {b.maxX() - arrowSide, b.minY(), arrowSide, calendarHeaderHeight};
}

CGRect UIDatePicker::dayFrame(int day) const {
    if (!showsCalendar()) return CGRect::zero();
    const auto calendar = Calendar::current();
    if (day < 1 || day > daysInMonth(calendar, shownMonth_.year, shownMonth_.month))
        return CGRect::zero();
    // Cells are counted from the grid's top left. If the month starts in column 3, day 10 has
    // index 3 + 10 - 1 = 12, which is column 5 of the second row.
    const int index = firstColumn(calendar, shownMonth_) + day - 1;
    const auto area = daysArea();
    // Both edges are rounded from the whole width, not the cell's own, so neighbours share an edge
    // without gap or overlap. At 320 points the first column spans 0 to 46 and the second 46 to
    // 91.
    const CGFloat left = std::round(area.width() * (index % 7) / 7);
    const CGFloat right = std::round(area.width() * (index % 7 + 1) / 7);
    return {area.minX() + left, area.minY() + weekdayRowHeight + (index / 7) * weekHeight,
            right - left, weekHeight};
}

std::optional<int> UIDatePicker::day(CGPoint at) const {
    if (!showsCalendar() || coversDays()) return std::nullopt;
    const auto area = daysArea();
    const CGFloat top = area.minY() + weekdayRowHeight;
    // Right and bottom edges are exclusive, which keeps the row at 5 or less. An area of no width
    // also returns here, before the division by its width.
    if (at.x < area.minX() || at.x >= area.maxX() || at.y < top || at.y >= area.maxY())
        return std::nullopt;
    // The clamp catches a point just short of the right edge whose quotient rounds up to 7.
    const int column = std::clamp(static_cast<int>((at.x - area.minX()) * 7 / area.width()), 0, 6);
    const int row = static_cast<int>((at.y - top) / weekHeight);
    const auto calendar = Calendar::current();
    // Undoes the index of dayFrame: column 5 of the second row is 7 + 5 = 12, and with the month
    // starting in column 3 that is day 12 - 3 + 1 = 10. Cells before the first day give 0 or less,
    // those after the last exceed the month's length, and both mean no day.
    const int shown = row * 7 + column - firstColumn(calendar, shownMonth_) + 1;
    if (shown < 1 || shown > daysInMonth(calendar, shownMonth_.year, shownMonth_.month))
        return std::nullopt;
    return shown;
}

bool UIDatePicker::isSelectable(int day) const {
    const auto calendar = Calendar::current();
    const auto start =
        calendar.date(Foundation::DateComponents{shownMonth_.year, shownMonth_.month, day});
    if (!start) return false;
    const auto end = calendar.date(Component::day, 1, *start);
    // The day counts as a whole: a minimum of 15 March 10:00 leaves the 15th selectable, although
    // its morning is before the bound.
    return meetsBounds(*start, end.value_or(*start), minimum_, maximum_);
}

std::string UIDatePicker::timeTitle() const {
    Foundation::DateFormatter formatter;
    formatter.setTimeZone(Calendar::current().timeZone);
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    return formatter.string(date_);
}

std::string UIDatePicker::timeLabel() const {
    return detail::DatePicker::timeWord(Foundation::Locale::current());
}

CGRect UIDatePicker::timeFrame() const {
    if (!showsCalendar() || !showsTime()) return CGRect::zero();
    const auto b = bounds();
    // The pill is as wide as its text needs, so its tap area changes with the time shown.
    const CGFloat width = textWidth(timeTitle(), UIFont::systemFont(17)) + 2 * pillInset;
    // The 8-point gap and the sum of heights repeat rowTop in drawCalendar; the two must change
    // together or the pill leaves its row.
    const CGFloat midY =
        b.minY() + daysArea().height() + calendarHeaderHeight + 8 + timeRowHeight / 2;
    return {b.maxX() - 8 - width, midY - pillHeight / 2, width, pillHeight};
}

// Notes what the finger went down on and returns whether that was anything; endCalendarTracking
// acts on it. The areas are tried in order and the first one hit ends the search, so an arrow that
// cannot step swallows the touch. While coversDays() holds, arrows and days refuse, but the title
// and the time still answer, which lets their wheels be closed again.
bool UIDatePicker::beginCalendarTracking(CGPoint at) {
    pressed_ = Pressed::none;
    if (previousMonthFrame().contains(at)) {
        if (canShowPreviousMonth()) pressed_ = Pressed::previousMonth;
    } else if (nextMonthFrame().contains(at)) {
        if (canShowNextMonth()) pressed_ = Pressed::nextMonth;
    } else if (monthTitleFrame().contains(at)) {
        pressed_ = Pressed::title;
    } else if (timeFrame().contains(at)) {
        pressed_ = Pressed::time;
    } else if (const auto touched = day(at); touched && isSelectable(*touched)) {
        pressed_ = Pressed::day;
        // Meaningful only while pressed_ is Pressed::day; it is not reset afterwards.
        pressedDay_ = *touched;
    }
    return pressed_ != Pressed::none;
}

void UIDatePicker::endCalendarTracking(std::optional<CGPoint> at) {
    const auto pressed = pressed_;
    // Cleared before anything else, so the press is over even when there is no point to judge,
    // which changes nothing more.
    pressed_ = Pressed::none;
    // A tap counts where the finger lifts over what it went down on.
    if (!at) return;
    switch (pressed) {
    case Pressed::previousMonth:
        if (previousMonthFrame().contains(*at)) showPreviousMonth();
        break;
    case Pressed::nextMonth:
        if (nextMonthFrame().contains(*at)) showNextMonth();
        break;
    case Pressed::title:
        if (!monthTitleFrame().contains(*at)) break;
        // Opening one set of wheels closes the other, so the month and time wheels are never both
        // up after a tap.
        monthWheelsShown_ = !monthWheelsShown_;
        timeWheelsShown_ = false;
        setNeedsDisplay();
        break;
    case Pressed::time:
        if (!timeFrame().contains(*at)) break;
        timeWheelsShown_ = !timeWheelsShown_;
        monthWheelsShown_ = false;
        setNeedsDisplay();
        break;
    case Pressed::day: {
        // The finger must lift on the same day; a point that is on no day compares unequal as
        // well.
        if (day(*at) != pressedDay_) break;
        const auto calendar = Calendar::current();
        // Only the day changes, and the time is carried over to the second: with 3 March 09:41:20
        // chosen, a tap on the 15th picks 15 March 09:41:20. If the calendar cannot form that
        // moment, the tap picks nothing.
        auto parts =
            calendar.dateComponents({Component::hour, Component::minute, Component::second}, date_);
        parts.year = shownMonth_.year;
        parts.month = shownMonth_.month;
        parts.day = pressedDay_;
        if (const auto picked = calendar.date(parts)) pick(*picked);
        break;
    }
    case Pressed::none:
        break;
    }
}

void UIDatePicker::drawCalendar(bool dark) const {
    const auto palette = colours(dark);
    const auto tint = tintColor();
    const auto b = bounds();
    const CGFloat titleX = titleLeft(b);
    const CGFloat headerMidY = b.minY() + calendarHeaderHeight / 2;
    const auto title = monthTitle();
    drawLeft(title, titleX, headerMidY, titleFont(), monthWheelsShown_ ? tint : palette.text);
    const CGFloat chevronX = titleX + textWidth(title, titleFont()) + titleChevronGap;
    // A reach of 3 gives arms 6 points to either side of the middle, which just fills the 12-point
    // box whichever way the chevron points.
    drawChevron(CGRect{chevronX, headerMidY - titleChevronSide / 2, titleChevronSide,
                       titleChevronSide},
                monthWheelsShown_ ? Pointing::down : Pointing::right, tint, 3, 2.2);
    // The arrows go away while the month wheels are up. When the days are covered for another
    // reason they stay but are dimmed, since canShowPreviousMonth and canShowNextMonth are then
    // false.
    if (!monthWheelsShown_) {
        drawChevron(previousMonthFrame(), Pointing::left,
                    canShowPreviousMonth() ? tint : palette.dimmed);
        drawChevron(nextMonthFrame(), Pointing::right, canShowNextMonth() ? tint : palette.dimmed);
    }
    if (!coversDays()) drawDays(dark);
    if (!showsTime()) return;
    const CGFloat rowTop = b.minY() + calendarHeaderHeight + daysArea().height() + 8;
    palette.dimmed.setFill();
    UIBezierPath::make(CGRect{b.minX() + 8, rowTop, b.width() - 16, 0.5})->fill();
    const auto font = UIFont::systemFont(17);
    drawLeft(timeLabel(), titleX, rowTop + timeRowHeight / 2, font, palette.text);
    // The same frame that the touch methods test, so what is drawn is what can be tapped.
    const auto pill = timeFrame();
    palette.fill.setFill();
    UIBezierPath::make(pill, 8)->fill();
    drawCentred(timeTitle(), pill, font, timeWheelsShown_ ? tint : palette.text);
}

void UIDatePicker::drawDays(bool dark) const {
    const auto palette = colours(dark);
    const auto tint = tintColor();
    const auto area = daysArea();
    const auto titles = weekdayTitles();
    const auto symbolFont = UIFont::systemFont(13, UIFont::Weight::semibold);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // The same rounding as in dayFrame, so that each title sits exactly over its column of
        // days.
        const CGFloat left = std::round(area.width() * static_cast<CGFloat>(i) / 7);
        const CGFloat right = std::round(area.width() * static_cast<CGFloat>(i + 1) / 7);
        drawCentred(titles[i],
                    CGRect{area.minX() + left, area.minY(), right - left, weekdayRowHeight},
                    symbolFont, palette.secondary);
    }
    const auto calendar = Calendar::current();
    const bool dateShown = calendar.component(Component::year, date_) == shownMonth_.year &&
                           calendar.component(Component::month, date_) == shownMonth_.month;
    // 0 stands for no day in the shown month: the loop below starts at 1, so neither the patch nor
    // the today colour is drawn in other months.
    const int selected = dateShown ? calendar.component(Component::day, date_) : 0;
    const auto now = Foundation::Date::now();
    const bool todayShown = calendar.component(Component::year, now) == shownMonth_.year &&
                            calendar.component(Component::month, now) == shownMonth_.month;
    const int today = todayShown ? calendar.component(Component::day, now) : 0;
    const auto plain = UIFont::systemFont(20);
    const auto strong = UIFont::systemFont(20, UIFont::Weight::semibold);
    const int days = daysInMonth(calendar, shownMonth_.year, shownMonth_.month);
    for (int d = 1; d <= days; ++d) {
        const auto cell = dayFrame(d);
        const auto text = std::to_string(d);
        if (d == selected) {
            // The patch is a circle, 2 points clear of the cell on each side of its shorter
            // dimension. Today gets the full tint with white digits, another chosen day a faint
            // tint with tinted digits, stronger in the dark look.
            const CGFloat side = std::min(cell.width(), cell.height()) - 4;
            const CGRect patch{cell.midX() - side / 2, cell.midY() - side / 2, side, side};
            (d == today ? tint : tint.withAlphaComponent(dark ? 0.25 : 0.15)).setFill();
            UIBezierPath::makeOval(patch)->fill();
            drawCentred(text, cell, strong, d == today ? UIColor(1, 1, 1, 1) : tint);
            continue;
        }
        // Order matters: a day outside the bounds is dimmed even when it is today. The chosen day
        // never gets here, so it keeps its patch whatever the bounds say.
        const auto colour = !isSelectable(d) ? palette.dimmed : d == today ? tint : palette.text;
        drawCentred(text, cell, plain, colour);
    }
}
