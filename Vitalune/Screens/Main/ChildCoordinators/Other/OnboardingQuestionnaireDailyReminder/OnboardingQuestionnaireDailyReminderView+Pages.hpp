#pragma once
// The two pages of the daily-reminder set-up. How often: one, two or three reminders a day, a
// single choice that can be changed but not cleared. Set reminders: one row per reminder at the
// default times 8:00, 12:00 and 18:00 (the first one, two or three), each showing its time in
// the locale's short style, and keeping that hour and minute beside the text, so the
// dates read back are the times shown in every locale; and the switch that allows reminders.
// Made with make<T>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "Foundation/Date.hpp"
#include "Rx/PublishSubject.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class ImageLabelView;
class TitleDescriptionView;
class UILabel;
class UIStackView;
class UISwitch;

namespace OnboardingQuestionnaireView {
class QuestionOptionView;
}

namespace OnboardingQuestionnaireDailyReminderView {

class HowOftenPageView : public AppSubView {
public:
    using AppSubView::AppSubView;
    [[nodiscard]] std::string className() const override { return "HowOftenPageView"; }

    // The selection, each time it changes.
    Rx::PublishSubject<std::vector<std::size_t>> optionsWasUpdatedSubject;
    std::vector<std::size_t> selectedOptionIndexes;
    std::vector<std::shared_ptr<OnboardingQuestionnaireView::QuestionOptionView>> optionViews;
    std::shared_ptr<UILabel> oneMoreLabel;
    std::shared_ptr<UIStackView> stackView;
    std::shared_ptr<TitleDescriptionView> questionView;
    std::shared_ptr<UIStackView> optionsStackView;

    void optionTapped(const std::shared_ptr<OnboardingQuestionnaireView::QuestionOptionView>& view);

protected:
    void setupViews() override;
    void setup() override;
};

// An hour and a minute of a day.
struct ReminderTime {
    int hour = 0;
    int minute = 0;
    bool operator==(const ReminderTime&) const = default;
};

class SetRemindersPageView : public AppSubView {
public:
    using AppSubView::AppSubView;
    [[nodiscard]] std::string className() const override { return "SetRemindersPageView"; }

    static constexpr std::array defaultReminderHours{8, 12, 18};

    // The tapped row, once it is `selectedView`.
    Rx::PublishSubject<std::shared_ptr<ImageLabelView>> reminderWasTapped;
    // The last tapped row; never cleared.
    std::shared_ptr<ImageLabelView> selectedView;
    // Rows to show: the first `reminderCount` default times (all three above 3).
    std::size_t reminderCount = 0;
    std::vector<std::shared_ptr<ImageLabelView>> reminderViews;
    std::shared_ptr<TitleDescriptionView> questionView;
    std::shared_ptr<UILabel> allowRemindersLabel;
    std::shared_ptr<UISwitch> allowRemindersSwitch;
    std::shared_ptr<UIView> separatorView;
    std::shared_ptr<UIStackView> remindersStackView;

    // Rebuilds the rows from the default times; edited times are lost.
    void reloadReminders();
    // The kept time of a row; none for a row of another page.
    [[nodiscard]] std::optional<ReminderTime> time(const ImageLabelView& row) const;
    // Shows and keeps a new time on a row of this page.
    void setTime(const std::shared_ptr<ImageLabelView>& row, ReminderTime time);
    // One time-only date per row, in row order, from the kept times.
    [[nodiscard]] std::vector<Foundation::Date> reminderDates() const;
    // The text a row shows for a time: the locale's short time.
    [[nodiscard]] static std::string timeText(ReminderTime time);
    // The time-only date of a time, as a formatter reading "H:mm" gives it.
    [[nodiscard]] static Foundation::Date timeOnlyDate(ReminderTime time);

protected:
    void setupViews() override;
    void setup() override;

private:
    [[nodiscard]] std::shared_ptr<ImageLabelView> makeReminderView(const std::string& title) const;
    void setReminderView(ImageLabelView& row, bool isEnabled);

    // Beside reminderViews, the time each row shows.
    std::vector<ReminderTime> times_;
};

} // namespace OnboardingQuestionnaireDailyReminderView
