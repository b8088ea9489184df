#pragma once
// A date and time picker: its mode and style, the date (always within the minimum and maximum
// when they are set), and valueChanged when a person picks a date. Setting the date in code sends
// nothing. Main queue only.
//
// Wheels: in date mode with the wheel or automatic style the picker draws three wheels side by
// side, month, day and year, with the date's rows in a band across the middle. A vertical drag
// turns the wheel under the finger with it; on lifting, the wheel settles on the row nearest the
// band and the date that row makes is picked as by pick() (the day held to the days of its month,
// the date kept within the bounds). The month and day wheels go round; the year wheel ends at the
// bounds' years. In time mode two wheels stand side by side, the hour (00 to 23) and the minute
// (00 to 59), both going round. Colours follow the effective appearance: dark text on light,
// light on dark.

#include "Foundation/Date.hpp"
#include "UIKit/UIControl.hpp"

#include <optional>
#include <vector>
#include <string>

class UIDatePicker : public UIControl {
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };
    enum class Style { automatic, wheels, compact, inline_ };
    enum class Wheel { month, day, year, hour, minute };

    // Height of one wheel row, points.
    static constexpr CGFloat rowHeight = 32;

    UIDatePicker();
    explicit UIDatePicker(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UIDatePicker"; }

    [[nodiscard]] Mode datePickerMode() const { return mode_; }
    void setDatePickerMode(Mode mode);
    [[nodiscard]] Style preferredDatePickerStyle() const { return style_; }
    void setPreferredDatePickerStyle(Style style);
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

    // ---- Wheels.
    [[nodiscard]] bool showsWheels() const;
    // A wheel's column in the bounds; the zero rect without wheels.
    [[nodiscard]] CGRect wheelFrame(Wheel wheel) const;
    // The wheel whose column holds x (bounds coordinates); none without wheels.
    [[nodiscard]] std::optional<Wheel> wheel(CGFloat atX) const;
    // The text of the row `offset` rows below the date's on a wheel (above for a negative
    // offset): "May", "17", "1990", "08", "05"; empty for a year outside the bounds.
    [[nodiscard]] std::string rowTitle(Wheel wheel, int offset) const;
    // Points the wheel under the finger is moved by (0 while no wheel is dragged).
    [[nodiscard]] CGFloat dragOffset() const { return dragOffset_; }

    [[nodiscard]] CGSize intrinsicContentSize() const override { return {320, 216}; }
    void draw(const CGRect& rect) override;

    bool beginTracking(const UITouch& touch, const UIEvent* event) override;
    bool continueTracking(const UITouch& touch, const UIEvent* event) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;
    void cancelTracking(const UIEvent* event) override;

private:
    [[nodiscard]] Foundation::Date clamped(Foundation::Date date) const;
    // The wheels the mode shows, left to right (none without wheels).
    [[nodiscard]] std::vector<Wheel> shownWheels() const;
    // The date `rows` rows on from the date's on `wheel` (before bounds are applied).
    [[nodiscard]] Foundation::Date turned(Wheel wheel, int rows) const;
    void drawWheel(Wheel wheel, bool dark) const;

    Foundation::Date date_ = Foundation::Date::now();
    std::optional<Foundation::Date> minimum_;
    std::optional<Foundation::Date> maximum_;
    Mode mode_ = Mode::dateAndTime;
    Style style_ = Style::automatic;
    int minuteInterval_ = 1;
    // The wheel a finger is turning, where the finger went down (y, bounds) and how far it moved.
    std::optional<Wheel> dragged_;
    CGFloat dragStartY_ = 0;
    CGFloat dragOffset_ = 0;
};
