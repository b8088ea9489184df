#pragma once
// A date and time picker: its mode and style, the date (always within the minimum and maximum
// when they are set), and valueChanged when a person picks a date. Setting the date in code sends
// nothing. Main queue only.

#include "Foundation/Date.hpp"
#include "UIKit/UIControl.hpp"

#include <optional>

class UIDatePicker : public UIControl {
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };
    enum class Style { automatic, wheels, compact, inline_ };

    UIDatePicker();
    explicit UIDatePicker(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UIDatePicker"; }

    [[nodiscard]] Mode datePickerMode() const { return mode_; }
    void setDatePickerMode(Mode mode) { mode_ = mode; }
    [[nodiscard]] Style preferredDatePickerStyle() const { return style_; }
    void setPreferredDatePickerStyle(Style style) { style_ = style; }
    // Minutes between the times offered; picks are rounded to it.
    [[nodiscard]] int minuteInterval() const { return minuteInterval_; }
    void setMinuteInterval(int minutes);

    [[nodiscard]] Foundation::Date date() const { return date_; }
    void setDate(Foundation::Date date, bool animated = false);
    [[nodiscard]] const std::optional<Foundation::Date>& minimumDate() const { return minimum_; }
    void setMinimumDate(std::optional<Foundation::Date> date);
    [[nodiscard]] const std::optional<Foundation::Date>& maximumDate() const { return maximum_; }
    void setMaximumDate(std::optional<Foundation::Date> date);

    // What a person's pick does: rounds to the minute interval, keeps it in range, and sends
    // valueChanged when the date changed.
    void pick(Foundation::Date date);

    [[nodiscard]] CGSize intrinsicContentSize() const override { return {320, 216}; }

private:
    [[nodiscard]] Foundation::Date clamped(Foundation::Date date) const;

    Foundation::Date date_ = Foundation::Date::now();
    std::optional<Foundation::Date> minimum_;
    std::optional<Foundation::Date> maximum_;
    Mode mode_ = Mode::dateAndTime;
    Style style_ = Style::automatic;
    int minuteInterval_ = 1;
};
