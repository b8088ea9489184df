/*
 * Builds the two pages and keeps the reminder times that the root view reads back. A tap on the
 * first page changes its selection and emits it; the root view then sets the second page's count
 * and has it rebuild its rows. In the second page a row shows only text, while its hour and minute
 * sit at the same index in a parallel vector, so changes to one vector must be matched in the
 * other. Tapping a row publishes it, and the edited time later returns through setTime. Both pages
 * take a shared pointer to themselves during setup, so they must already be owned by one.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+Pages.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView+QuestionOptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Characters.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwitch.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace OnboardingQuestionnaireDailyReminderView {

using OnboardingQuestionnaireView::color;
using OnboardingQuestionnaireView::QuestionOptionView;
using OnboardingQuestionnaireView::setStyledText;

namespace {

// The order carries meaning: the root view takes the chosen index plus one as the number of
// reminders, so index 0 is one a day and index 2 is three. A further key would need a further
// default hour, since the row count is capped by defaultReminderHours.
constexpr std::array howOftenKeys{"onboarding_questionnaire_how_often_one_option",
                                  "onboarding_questionnaire_how_often_two_option",
                                  "onboarding_questionnaire_how_often_three_option"};

std::shared_ptr<UIStackView> verticalStack(CGFloat spacing) {
    auto stack = Foundation::makeShared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setSpacing(spacing);
    return stack;
}

} // namespace

// ---- How often ---------------------------------------------------------------------------------

void HowOftenPageView::setupViews() {
    oneMoreLabel = Foundation::makeShared<UILabel>();
    oneMoreLabel->setTextColor(color("secondary_rudedov_pink"));
    oneMoreLabel->setNumberOfLines(2);
    setStyledText(*oneMoreLabel, localized("onboarding_questionnaire_how_often_one_more"),
                  TextStyle::semibold20);
    stackView = verticalStack(16);
    questionView = make<TitleDescriptionView>();
    OnboardingQuestionnaireView::styleQuestionView(
        *questionView, localized("onboarding_questionnaire_how_often_title"),
        localized("onboarding_questionnaire_how_often_subtitle"));
    optionsStackView = verticalStack(0);
}

// Relies on the views made in setupViews. The option rows are created and stored first and get
// their tap handlers in a second loop, so optionViews is complete before a handler can pass it on.
void HowOftenPageView::setup() {
    AppSubView::setup();
    addSubview(oneMoreLabel);
    addSubview(stackView);
    stackView->addArrangedSubview(questionView);
    stackView->addArrangedSubview(optionsStackView);
    for (std::size_t i = 0; i < howOftenKeys.size(); ++i) {
        auto row = make<QuestionOptionView>();
        row->configure(localized(howOftenKeys[i]), false);
        row->setAccessibilityIdentifier("reminder.option." + std::to_string(i));
        optionViews.push_back(std::move(row));
    }
    // The handlers hold the page weakly because their subscriptions live in the page's own dispose
    // bag; a strong pointer there would form a cycle and keep the page alive.
    const std::weak_ptr<HowOftenPageView> weak =
        std::static_pointer_cast<HowOftenPageView>(shared_from_this());
    for (const auto& row : optionViews) {
        optionsStackView->addArrangedSubview(row);
        const std::weak_ptr<QuestionOptionView> weakRow = row;
        OnboardingQuestionnaireView::recognizedTaps(row)
            .subscribe([weak, weakRow](const std::monostate&) {
                const auto self = weak.lock();
                const auto tapped = weakRow.lock();
                if (self && tapped) self->optionTapped(tapped);
            })
            .disposed(disposeBag);
    }
    oneMoreLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview();
    });
    // Pinning the stack's bottom to the page lets the content set the page's height.
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(oneMoreLabel->bottomAnchor()).offset(16);
        make.left().bottom().right().equalToSuperview();
    });
}

// A false result from the helper emits nothing. That matters because each event makes the root
// view rebuild the reminder rows, which drops the times edited so far.
void HowOftenPageView::optionTapped(const std::shared_ptr<QuestionOptionView>& view) {
    if (OnboardingQuestionnaireView::selectSingleOption(optionViews, selectedOptionIndexes, view))
        optionsWasUpdatedSubject.onNext(selectedOptionIndexes);
}

// ---- Set reminders -----------------------------------------------------------------------------

void SetRemindersPageView::setupViews() {
    questionView = make<TitleDescriptionView>();
    OnboardingQuestionnaireView::styleQuestionView(
        *questionView, localized("onboarding_questionnaire_set_reminders_title"),
        localized("onboarding_questionnaire_set_reminders_subtitle"));
    allowRemindersLabel = Foundation::makeShared<UILabel>();
    allowRemindersLabel->setTextColor(color("primary_medium_black"));
    setStyledText(*allowRemindersLabel, localized("onboarding_questionnaire_allow_reminders"),
                  TextStyle::semibold20);
    allowRemindersSwitch = Foundation::makeShared<UISwitch>();
    OnboardingQuestionnaireView::styleRemindersSwitch(*allowRemindersSwitch);
    // Turned on here because setup runs the change handler once with this value; a switch that
    // started off would send the reminderDisabled event before the user did anything.
    allowRemindersSwitch->setOn(true);
    allowRemindersSwitch->setAccessibilityIdentifier("reminder.allow");
    separatorView = Foundation::makeShared<UIView>();
    separatorView->setBackgroundColor(color("secondary_bg_gray"));
    remindersStackView = verticalStack(8);
}

void SetRemindersPageView::setup() {
    AppSubView::setup();
    // The element type is spelled out because the pointers have different view types and must
    // convert to UIView for one list.
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{
             questionView, allowRemindersLabel, allowRemindersSwitch, separatorView, remindersStackView})
        addSubview(view);
    questionView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview();
    });
    OnboardingQuestionnaireView::layoutRemindersSwitchRow(*questionView, *allowRemindersLabel,
                                                          allowRemindersSwitch, 38);
    separatorView->makeConstraints([this](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().equalTo(allowRemindersLabel->bottomAnchor()).offset(18);
        make.left().right().equalToSuperview();
    });
    // The bottom pin makes the page grow with the number of rows that reloadReminders adds.
    remindersStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(separatorView->bottomAnchor()).offset(18);
        make.left().bottom().right().equalToSuperview();
    });
    const std::weak_ptr<SetRemindersPageView> weak =
        std::static_pointer_cast<SetRemindersPageView>(shared_from_this());
    // Sends the analytics event for off only, then restyles the rows present at that moment. In
    // the call during setup there are none yet, since rows first appear with reloadReminders.
    const auto switchChanged = [weak](bool isOn) {
        const auto self = weak.lock();
        if (!self) return;
        if (!isOn)
            AnalyticsService::shared()->track(AnalyticsEvent::onboardingQuestionnaire(
                AnalyticsOnboardingQuestionnaireEvent::reminderDisabled()));
        for (const auto& row : self->reminderViews)
            self->setReminderView(*row, isOn);
    };
    // The binding also takes the switch's value once, at set-up, as its own.
    switchChanged(allowRemindersSwitch->isOn());
    const std::weak_ptr<UISwitch> weakSwitch = allowRemindersSwitch;
    controlEvent(allowRemindersSwitch, UIControlEvents::valueChanged)
        .subscribe([weakSwitch, switchChanged](const std::monostate&) {
            if (const auto control = weakSwitch.lock()) switchChanged(control->isOn());
        })
        .disposed(disposeBag);
}

// The result is for display and is not parsed back: {18, 0} may read "6:00 PM" in one locale and
// "18:00" in another, while times_ keeps the numbers.
std::string SetRemindersPageView::timeText(ReminderTime time) {
    Foundation::DateFormatter formatter;
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    formatter.setDateStyle(Foundation::DateFormatter::Style::none);
    formatter.setLocale(Foundation::Locale::current());
    return formatter.string(timeOnlyDate(time));
}

// Goes through text to get a date whose hour and minute match: {8, 5} becomes "8:05" and is parsed
// with the same 24-hour pattern. The fixed POSIX locale keeps the user's region and 12-hour
// setting out of the parse. Callers should rely on the hour and minute, not on the day.
Foundation::Date SetRemindersPageView::timeOnlyDate(ReminderTime time) {
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("H:mm");
    formatter.setLocale(Foundation::Locale("en_US_POSIX"));
    // Room for the longest time of day, "23:59", which takes six bytes with its terminator;
    // snprintf cuts off anything longer.
    char text[8];
    std::snprintf(text, sizeof text, "%d:%02d", time.hour, time.minute);
    // Text that does not parse, such as that of hour 25, falls back to the current moment, so
    // callers get a date in either case.
    return formatter.date(text).value_or(Foundation::Date::now());
}

// Needs reminderCount set beforehand. Rows, times and stack contents are emptied together and
// refilled from the defaults; with a count of 2 the rows are 8:00 and 12:00.
void SetRemindersPageView::reloadReminders() {
    reminderViews.clear();
    // Cleared along with reminderViews, because time and setTime use a row's index in one vector
    // to reach the other.
    times_.clear();
    for (const auto& view : std::vector(remindersStackView->arrangedSubviews()))
        view->removeFromSuperview();
    // The cap keeps the index inside defaultReminderHours: a count of 5 still gives three rows,
    // and 0 gives none.
    const auto count = std::min(reminderCount, defaultReminderHours.size());
    const std::weak_ptr<SetRemindersPageView> weak =
        std::static_pointer_cast<SetRemindersPageView>(shared_from_this());
    for (std::size_t i = 0; i < count; ++i) {
        const ReminderTime time{defaultReminderHours[i], 0};
        const auto text = timeText(time);
        // Skipping before either push keeps the two vectors the same length. The identifier below
        // uses the index of the default hour, so a skip would leave a gap in the numbering.
        if (text.empty()) continue;
        auto row = makeReminderView(text);
        row->setAccessibilityIdentifier("reminder.time." + std::to_string(i));
        remindersStackView->addArrangedSubview(row);
        reminderViews.push_back(row);
        times_.push_back(time);
        const std::weak_ptr<ImageLabelView> weakRow = row;
        OnboardingQuestionnaireView::recognizedTaps(row)
            .subscribe([weak, weakRow](const std::monostate&) {
                const auto self = weak.lock();
                const auto tapped = weakRow.lock();
                if (!self || !tapped) return;
                // Stored before the event goes out, since the root view applies the picked time to
                // selectedView and not to a row of its own.
                self->selectedView = tapped;
                self->reminderWasTapped.onNext(tapped);
            })
            .disposed(disposeBag);
    }
}

std::shared_ptr<ImageLabelView> SetRemindersPageView::makeReminderView(const std::string& title) const {
    auto row = make<ImageLabelView>();
    row->layer()->setCornerRadius(6);
    row->setClipsToBounds(true);
    row->setBackgroundColor(color("secondary_bg_gray"));
    OnboardingQuestionnaireView::styleReminderRow(*row, {16, 16, 16, 16});
    setStyledText(*row->titleLabel, title, TextStyle::semibold20);
    return row;
}

void SetRemindersPageView::setReminderView(ImageLabelView& row, bool isEnabled) {
    OnboardingQuestionnaireView::setReminderRowEnabled(row, isEnabled);
}

// Finds the row by address, so the caller must pass the row object itself; a copy or a row from
// before a rebuild gives no time.
std::optional<ReminderTime> SetRemindersPageView::time(const ImageLabelView& row) const {
    for (std::size_t i = 0; i < reminderViews.size(); ++i)
        if (reminderViews[i].get() == &row) return times_[i];
    return std::nullopt;
}

// A row that is no longer listed is ignored. This covers selectedView, which can still point to a
// row that reloadReminders has replaced.
void SetRemindersPageView::setTime(const std::shared_ptr<ImageLabelView>& row, ReminderTime time) {
    const auto found = std::find(reminderViews.begin(), reminderViews.end(), row);
    if (found == reminderViews.end()) return;
    // The distance from the start is the row's index: the second row gives 1 and overwrites
    // times_[1]. The kept time and the label change together, so the dates read back match the
    // text.
    times_[static_cast<std::size_t>(found - reminderViews.begin())] = time;
    setStyledText(*row->titleLabel, timeText(time), TextStyle::semibold20);
}

// Independent of the allow switch: with the switch off the dates are still returned, and the root
// view sends the switch's state beside them. Two rows set to the same time give two dates.
std::vector<Foundation::Date> SetRemindersPageView::reminderDates() const {
    std::vector<Foundation::Date> dates;
    for (const auto& time : times_)
        dates.push_back(timeOnlyDate(time));
    return dates;
}

} // namespace OnboardingQuestionnaireDailyReminderView
