#include "UIKit/UIDatePicker.hpp"

#include <algorithm>
#include <cmath>

UIDatePicker::UIDatePicker() : UIDatePicker(CGRect::zero()) {}
UIDatePicker::UIDatePicker(const CGRect& frame) : UIControl(frame) {}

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
}

void UIDatePicker::setMinimumDate(std::optional<Foundation::Date> date) {
    minimum_ = date;
    if (minimum_ && maximum_ && *maximum_ < *minimum_) maximum_ = minimum_;
    date_ = clamped(date_);
}

void UIDatePicker::setMaximumDate(std::optional<Foundation::Date> date) {
    maximum_ = date;
    if (minimum_ && maximum_ && *maximum_ < *minimum_) minimum_ = maximum_;
    date_ = clamped(date_);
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
    sendActions(Event::valueChanged);
}
