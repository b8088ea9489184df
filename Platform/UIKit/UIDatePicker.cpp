#include "UIKit/UIDatePicker.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/DateFormatter.hpp"
#include "UIKit/NSParagraphStyle.hpp"
#include "UIKit/NSStringDrawing.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cmath>

namespace {

using Foundation::Calendar;
using Component = Foundation::Calendar::Component;

// Rows drawn on each side of the middle band (the outer ones only in part).
constexpr int drawnRowsPerSide = 4;
// Shares of the width: the month column, then the day column; the year takes the rest.
constexpr CGFloat monthShare = 0.46;
constexpr CGFloat dayShare = 0.18;

// a mod n in 0 ..< n.
int wrapped(int a, int n) {
    return ((a % n) + n) % n;
}

int daysInMonth(const Calendar& calendar, int year, int month) {
    const auto first = calendar.date(Foundation::DateComponents{year, month, 1});
    if (!first) return 31;
    const auto days = calendar.range(Component::day, Component::month, *first);
    return days ? days->count() : 31;
}

std::string monthName(int month) {
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("MMMM");
    const auto calendar = Calendar::current();
    formatter.setTimeZone(calendar.timeZone);
    const auto date = calendar.date(Foundation::DateComponents{2001, month, 15});
    return date ? formatter.string(*date) : std::to_string(month);
}

} // namespace

UIDatePicker::UIDatePicker() : UIDatePicker(CGRect::zero()) {}

UIDatePicker::UIDatePicker(const CGRect& frame) : UIControl(frame) {
    setContentMode(UIViewContentMode::redraw);
}

void UIDatePicker::setDatePickerMode(Mode mode) {
    mode_ = mode;
    setNeedsDisplay();
}

void UIDatePicker::setPreferredDatePickerStyle(Style style) {
    style_ = style;
    setNeedsDisplay();
}

void UIDatePicker::setMinuteInterval(int minutes) {
    // The platform accepts only divisors of 60; anything else means every minute.
    minuteInterval_ = minutes >= 1 && minutes <= 30 && 60 % minutes == 0 ? minutes : 1;
}

Foundation::Date UIDatePicker::clamped(Foundation::Date date) const {
    if (minimum_ && date < *minimum_) date = *minimum_;
    if (maximum_ && date > *maximum_) date = *maximum_;
    return date;
}

void UIDatePicker::setDate(Foundation::Date date, bool) {
    date_ = clamped(date);
    setNeedsDisplay();
}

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
    const double step = 60.0 * minuteInterval_;
    if (mode_ != Mode::date) {
        date.timeIntervalSinceReferenceDate =
            std::round(date.timeIntervalSinceReferenceDate / step) * step;
    }
    const auto picked = clamped(date);
    if (picked == date_) return;
    date_ = picked;
    setNeedsDisplay();
    sendActions(Event::valueChanged);
}

// ---- Wheels.

bool UIDatePicker::showsWheels() const {
    return (mode_ == Mode::date || mode_ == Mode::time) &&
           (style_ == Style::wheels || style_ == Style::automatic);
}

std::vector<UIDatePicker::Wheel> UIDatePicker::shownWheels() const {
    if (!showsWheels()) return {};
    if (mode_ == Mode::time) return {Wheel::hour, Wheel::minute};
    return {Wheel::month, Wheel::day, Wheel::year};
}

CGRect UIDatePicker::wheelFrame(Wheel wheel) const {
    const auto shown = shownWheels();
    if (std::find(shown.begin(), shown.end(), wheel) == shown.end()) return CGRect::zero();
    const auto b = bounds();
    if (mode_ == Mode::time) {
        const CGFloat half = std::round(b.width() / 2);
        return wheel == Wheel::hour ? CGRect{b.minX(), b.minY(), half, b.height()}
                                    : CGRect{b.minX() + half, b.minY(), b.width() - half, b.height()};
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
        if (atX >= f.minX() && atX < f.maxX()) return w;
    }
    return std::nullopt;
}

Foundation::Date UIDatePicker::turned(Wheel wheel, int rows) const {
    const auto calendar = Calendar::current();
    auto parts = calendar.dateComponents({Component::year, Component::month, Component::day,
                                          Component::hour, Component::minute, Component::second},
                                         date_);
    int year = parts.year.value_or(2001);
    int month = parts.month.value_or(1);
    int day = parts.day.value_or(1);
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
        parts.hour = wrapped(parts.hour.value_or(0) + rows, 24);
        break;
    case Wheel::minute:
        parts.minute = wrapped(parts.minute.value_or(0) + rows, 60);
        break;
    }
    parts.year = year;
    parts.month = month;
    parts.day = std::min(day, daysInMonth(calendar, year, month));
    return calendar.date(parts).value_or(date_);
}

std::string UIDatePicker::rowTitle(Wheel wheel, int offset) const {
    const auto calendar = Calendar::current();
    const int year = calendar.component(Component::year, date_);
    const int month = calendar.component(Component::month, date_);
    const int day = calendar.component(Component::day, date_);
    switch (wheel) {
    case Wheel::month:
        return monthName(wrapped(month - 1 + offset, 12) + 1);
    case Wheel::day:
        return std::to_string(wrapped(day - 1 + offset, daysInMonth(calendar, year, month)) + 1);
    case Wheel::year: {
        const int shown = year + offset;
        if (minimum_ && shown < calendar.component(Component::year, *minimum_)) return "";
        if (maximum_ && shown > calendar.component(Component::year, *maximum_)) return "";
        return std::to_string(shown);
    }
    case Wheel::hour:
    case Wheel::minute: {
        const bool hour = wheel == Wheel::hour;
        const int value = calendar.component(hour ? Component::hour : Component::minute, date_);
        const int shown = wrapped(value + offset, hour ? 24 : 60);
        return (shown < 10 ? "0" : "") + std::to_string(shown);
    }
    }
    return "";
}

void UIDatePicker::draw(const CGRect&) {
    if (!showsWheels()) return;
    const auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const bool dark = effectiveUserInterfaceStyle() == UIUserInterfaceStyle::dark;
    const auto b = bounds();
    const CGRect band{b.minX() + 8, b.midY() - rowHeight / 2, b.width() - 16, rowHeight};
    UIColor(0.46, 0.46, 0.5, dark ? 0.24 : 0.12).setFill();
    UIBezierPath::make(band, 8)->fill();
    context->saveGState();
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
    const CGFloat half = column.height() / 2;
    for (int row = -drawnRowsPerSide - shift; row <= drawnRowsPerSide - shift; ++row) {
        const CGFloat centreY = column.midY() + row * rowHeight + offset;
        const CGFloat distance = std::abs(centreY - column.midY());
        if (distance > half + rowHeight) continue;
        const auto title = rowTitle(wheel, row);
        if (title.empty()) continue;
        // Rows fade towards the top and bottom edges, as on a turning drum.
        const CGFloat alpha = std::clamp<CGFloat>(1 - 0.75 * distance / half, 0.2, 1);
        const UIColor text = dark ? UIColor(1, 1, 1, alpha) : UIColor(0, 0, 0, alpha);
        const CGFloat height = std::ceil(font.lineHeight());
        NSString::draw(
            title, CGRect{column.minX() + 4, centreY - height / 2, column.width() - 8, height},
            {{NSAttributedString::Key::font, font},
             {NSAttributedString::Key::foregroundColor, text},
             {NSAttributedString::Key::paragraphStyle, std::shared_ptr<NSParagraphStyle>(style)}});
    }
}

bool UIDatePicker::beginTracking(const UITouch& touch, const UIEvent* event) {
    UIControl::beginTracking(touch, event);
    const auto at = touch.location(this);
    dragged_ = wheel(at.x);
    dragStartY_ = at.y;
    dragOffset_ = 0;
    return dragged_.has_value();
}

bool UIDatePicker::continueTracking(const UITouch& touch, const UIEvent* event) {
    UIControl::continueTracking(touch, event);
    if (!dragged_) return false;
    dragOffset_ = touch.location(this).y - dragStartY_;
    setNeedsDisplay();
    return true;
}

void UIDatePicker::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (!dragged_) return;
    if (touch) dragOffset_ = touch->location(this).y - dragStartY_;
    // A finger moving down brings the earlier rows to the band.
    const int rows = -static_cast<int>(std::lround(dragOffset_ / rowHeight));
    const auto wheel = *dragged_;
    dragged_.reset();
    dragOffset_ = 0;
    setNeedsDisplay();
    if (rows != 0) pick(turned(wheel, rows));
}

void UIDatePicker::cancelTracking(const UIEvent* event) {
    UIControl::cancelTracking(event);
    dragged_.reset();
    dragOffset_ = 0;
    setNeedsDisplay();
}
