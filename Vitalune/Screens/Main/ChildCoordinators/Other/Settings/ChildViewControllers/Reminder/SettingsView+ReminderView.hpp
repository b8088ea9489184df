#pragma once
// The reminder editor's root view: the switch that turns the daily measurement reminders on or
// off and one row per reminder time, built from the stored "reminderInfo" record (08:00 and
// 14:00, on, while none is stored or it does not decode) when the view is made. Every change is
// handed at once, with the switch and the whole new list of ids, to the notification service,
// which stores it and brings the pending requests in line; the view keeps no copy of the record.
// The rows follow the person's actions while the page is open: an edited row keeps its place
// although its id moves to the end of the stored list.
//
// Each row keeps the hour and minute it was built or edited with: the picker's preset, the id
// removed and the id added are taken from them, never read back from the row's text, so the
// editor stores the chosen times in every locale. Owned by its controller; main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"

#include "Foundation/Date.hpp"

#include <memory>
#include <string>
#include <vector>

class BounceBottomButton;
class GradientView;
class OneTouchScrollView;
class TimePickerView;
class TitleDescriptionView;
class UILabel;
class UIStackView;
class UISwitch;

class ReminderView : public AppView {
public:
    // A reminder time's row: the time as a short text of the current locale, and beside it the
    // hour and minute it stands for.
    class ReminderRow : public ImageLabelView {
    public:
        using ImageLabelView::ImageLabelView;
        [[nodiscard]] std::string className() const override { return "ReminderRow"; }
        int hour = 0;
        int minute = 0;
    };

    ReminderView();
    explicit ReminderView(const CGRect& frame);
    [[nodiscard]] std::string className() const override { return "ReminderView"; }

    // The row being edited; none while a new time is being added.
    std::shared_ptr<ReminderRow> selectedView;
    // The rows, top to bottom.
    std::vector<std::shared_ptr<ReminderRow>> reminderViews;
    std::shared_ptr<OneTouchScrollView> scrollView;
    std::shared_ptr<UIStackView> scrollStackView;
    std::shared_ptr<UIView> scrollContentView;
    std::shared_ptr<TitleDescriptionView> questionView;
    std::shared_ptr<UILabel> allowRemindersLabel;
    std::shared_ptr<UISwitch> allowRemindersSwitch;
    std::shared_ptr<UIStackView> remindersStackView;
    std::shared_ptr<GradientView> bottomGradientView;
    std::shared_ptr<BounceBottomButton> addReminderButton;
    std::shared_ptr<TimePickerView> pickerView;

    // The switch and the rows from the stored record.
    void reloadReminders();
    // Opens the picker for `selectedView`, or for a new time without one.
    void showTimePicker();
    // A new row for a time of day (not yet in the stack).
    [[nodiscard]] std::shared_ptr<ReminderRow> makeReminderRow(int hour, int minute) const;
    // Adds the row at the end and makes its taps edit it.
    void appendReminderRow(const std::shared_ptr<ReminderRow>& row);
    void setReminderRow(ReminderRow& row, bool enabled);

    void switchChanged(bool isOn);
    void addReminderTapped();
    void rowTapped(const std::shared_ptr<ReminderRow>& row);
    void pickerBackgroundTapped();
    void pickerCancelTapped();
    void timeSelected(Foundation::Date time);
    // The stored list without (with, at its end) the id of that time, handed to the service.
    void removeStoredReminder(int hour, int minute);
    void addStoredReminder(int hour, int minute);

    // The short time text of the current locale for a time of day ("8:00 AM" in US English,
    // "08:00" in German).
    [[nodiscard]] static std::string timeText(int hour, int minute);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;

private:
    void bind();
    void makeConstraints();
    // Turns the switch off, animated, and sends its value-changed event.
    void switchOff();
    void setTime(ReminderRow& row, int hour, int minute) const;
};
