/*
 * Lists the daily reminder times, with a switch for all of them and a time picker to add, change
 * or delete one. The same state lives in three places, the record read through
 * storedOrDefaultInfo, the rows in reminderViews and the arranged views of the stack, and a change
 * to the list has to reach all three. selectedView tells the picker's handlers what is going on: a
 * row means that row is being edited, null means a new reminder. Switch changes made by a handler
 * are sent on as value changes, so switchChanged deals with those and a person's taps alike.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Reminder/SettingsView+ReminderView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+Pages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/TimePickerView.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UISwitch.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <algorithm>

using OnboardingQuestionnaireDailyReminderView::SetRemindersPageView;

namespace {

// The stored record, or the default one (on, 08:00 and 14:00) while none is stored or it does
// not decode.
ReminderInfo storedOrDefaultInfo() {
    return storedReminderInfo(*Foundation::UserDefaults::standard())
        .value_or(ReminderInfo{true, ReminderInfo::defaultIds()});
}

// Takes the whole record, not one reminder, so a caller passes the full list of ids along with the
// on or off state.
void schedule(ReminderInfo info) { LocalNotificationService::shared()->scheduleReminder(info); }

Foundation::Date timeOnlyDate(int hour, int minute) {
    return SetRemindersPageView::timeOnlyDate({hour, minute});
}

// The id follows from the time alone, which is how a row, knowing just its hour and minute, finds
// its entry in the record.
std::string reminderId(int hour, int minute) {
    return LocalNotificationService::reminderIdentifier(timeOnlyDate(hour, minute));
}

// The hour and minute of a date in the current calendar.
std::pair<int, int> hourAndMinute(Foundation::Date date) {
    using Component = Foundation::Calendar::Component;
    const auto parts =
        Foundation::Calendar::current().dateComponents({Component::hour, Component::minute}, date);
    return {parts.hour.value_or(0), parts.minute.value_or(0)};
}

void styleLeftButton(UIButton& button, const std::string& key, const UIColor& titleColor,
                     const char* font) {
    button.setTitle(localized(key));
    button.setTitleColor(titleColor);
    if (const auto loaded = UIFont::make(font, 16)) button.titleLabel()->setFont(*loaded);
}

} // namespace

ReminderView::ReminderView() : ReminderView(CGRect::zero()) {}

ReminderView::ReminderView(const CGRect& frame) : AppView(frame) {}

// The text follows the locale: 14:00 reads 2:00 PM in US English and 14:00 where the 24-hour clock
// is usual. timeSelected compares these texts to find duplicates, so new rows must be labelled
// through here.
std::string ReminderView::timeText(int hour, int minute) {
    Foundation::DateFormatter formatter;
    formatter.setTimeStyle(Foundation::DateFormatter::Style::shortStyle);
    formatter.setDateStyle(Foundation::DateFormatter::Style::none);
    formatter.setLocale(Foundation::Locale::current());
    return formatter.string(timeOnlyDate(hour, minute));
}

// Creates and styles the views; setup puts them into the hierarchy and would meet null pointers if
// this had not run first.
void ReminderView::setupViews() {
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    OnboardingQuestionnaireView::styleContentScrollView(*scrollView, 0);
    scrollStackView = Foundation::makeShared<UIStackView>();
    scrollStackView->setAxis(UILayoutConstraintAxis::vertical);
    scrollContentView = Foundation::makeShared<UIView>();
    questionView = make<TitleDescriptionView>();
    questionView->stackView->setAlignment(UIStackView::Alignment::center);
    questionView->stackView->setSpacing(8);
    questionView->titleLabel->setTextColor(OnboardingQuestionnaireView::color("primary_medium_black"));
    questionView->titleLabel->setNumberOfLines(0);
    OnboardingQuestionnaireView::setStyledText(
        *questionView->titleLabel, localized("onboarding_questionnaire_set_reminders_title"),
        TextStyle::bold28);
    questionView->descriptionLabel->setTextColor(OnboardingQuestionnaireView::color("primary_gray"));
    questionView->descriptionLabel->setNumberOfLines(0);
    questionView->descriptionLabel->setTextAlignment(NSTextAlignment::center);
    OnboardingQuestionnaireView::setStyledText(
        *questionView->descriptionLabel, localized("onboarding_questionnaire_uncover_more_health"),
        TextStyle::regular17);
    allowRemindersLabel = Foundation::makeShared<UILabel>();
    allowRemindersLabel->setTextColor(OnboardingQuestionnaireView::color("primary_medium_black"));
    OnboardingQuestionnaireView::setStyledText(
        *allowRemindersLabel, localized("onboarding_questionnaire_set_reminders_title"),
        TextStyle::semibold17);
    allowRemindersSwitch = Foundation::makeShared<UISwitch>();
    OnboardingQuestionnaireView::styleRemindersSwitch(*allowRemindersSwitch);
    allowRemindersSwitch->setAccessibilityIdentifier("settings.reminder.switch");
    remindersStackView = Foundation::makeShared<UIStackView>();
    remindersStackView->setAxis(UILayoutConstraintAxis::vertical);
    bottomGradientView = OnboardingQuestionnaireView::makeBottomGradient("secondary_white");
    addReminderButton = Foundation::makeShared<BounceBottomButton>();
    addReminderButton->setTitle(localized("onboarding_questionnaire_add_reminder"));
    addReminderButton->applyTitleAttributes();
    addReminderButton->setAccessibilityIdentifier("settings.reminder.add");
    pickerView = make<TimePickerView>();
}

void ReminderView::setup() {
    AppView::setup();
    setBackgroundColor(OnboardingQuestionnaireView::color("secondary_white"));
    addSubview(scrollView);
    addSubview(bottomGradientView);
    bottomGradientView->addSubview(addReminderButton);
    scrollView->addSubview(scrollStackView);
    scrollStackView->addArrangedSubview(scrollContentView);
    for (const auto& part : std::vector<std::shared_ptr<UIView>>{
             questionView, allowRemindersLabel, allowRemindersSwitch, remindersStackView})
        scrollContentView->addSubview(part);
    // The rows and the switch are set before bind subscribes, and the views are in place before
    // makeConstraints ties them to one another.
    reloadReminders();
    makeConstraints();
    bind();
}

void ReminderView::makeConstraints() {
    OnboardingQuestionnaireView::layoutPagedContent(*this, topAnchor(), *scrollView,
                                                    scrollStackView, bottomGradientView,
                                                    addReminderButton);
    questionView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(16);
        make.left().right().equalToSuperview();
    });
    OnboardingQuestionnaireView::layoutRemindersSwitchRow(*questionView, *allowRemindersLabel,
                                                          allowRemindersSwitch, 39);
    remindersStackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(allowRemindersLabel->bottomAnchor()).offset(39);
        make.left().bottom().right().equalToSuperview();
        // A stack without rows has no height of its own; the rows outweigh this one.
        make.height().equalTo(0).priority(1);
    });
}

void ReminderView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize(scrollStackView->frame().size);
}

void ReminderView::bind() {
    // Weak, because disposeBag is the view's own and a strong capture would keep both alive.
    const std::weak_ptr<ReminderView> weak =
        std::static_pointer_cast<ReminderView>(shared_from_this());
    const std::weak_ptr<UISwitch> weakSwitch = allowRemindersSwitch;
    // Value changes only: the switch's value at set-up is not one.
    controlEvent(allowRemindersSwitch, UIControlEvents::valueChanged)
        .subscribe([weak, weakSwitch](const std::monostate&) {
            const auto self = weak.lock();
            const auto control = weakSwitch.lock();
            if (self && control) self->switchChanged(control->isOn());
        })
        .disposed(disposeBag);
    tap(addReminderButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->addReminderTapped();
        })
        .disposed(disposeBag);
    // The picker reports back by three routes, each with its own handler: a tap beside it, its
    // left button, and a chosen time.
    pickerView->tapViewTappedSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->pickerBackgroundTapped();
        })
        .disposed(disposeBag);
    tap(pickerView->cancelButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->pickerCancelTapped();
        })
        .disposed(disposeBag);
    pickerView->selectedTimeDateSubject.asObservable()
        .subscribe([weak](const Foundation::Date& time) {
            if (const auto self = weak.lock()) self->timeSelected(time);
        })
        .disposed(disposeBag);
}

void ReminderView::reloadReminders() {
    const auto info = storedOrDefaultInfo();
    // setOn sends no value change, so loading the state does not schedule anything.
    allowRemindersSwitch->setOn(info.isTurnedOn, false);
    reminderViews.clear();
    // Walks a copy, since taking a view out changes the stack's own list during the loop.
    for (const auto& view : std::vector(remindersStackView->arrangedSubviews()))
        view->removeFromSuperview();
    for (const auto& id : info.ids) {
        const auto time = LocalNotificationService::reminderTime(id);
        // An id that gives no time gets no row but stays in the record, since edits erase by
        // matching id.
        if (!time) continue;
        const auto [hour, minute] = hourAndMinute(*time);
        appendReminderRow(makeReminderRow(hour, minute));
    }
    for (const auto& row : reminderViews)
        setReminderRow(*row, info.isTurnedOn);
}

std::shared_ptr<ReminderView::ReminderRow> ReminderView::makeReminderRow(int hour,
                                                                         int minute) const {
    // The row is not in the stack yet; appendReminderRow adds it, after timeSelected has had the
    // chance to hide it for the fade.
    auto row = make<ReminderRow>();
    OnboardingQuestionnaireView::styleReminderRow(*row, {24, 0, 24, 0});
    setTime(*row, hour, minute);
    auto line = Foundation::makeShared<UIView>();
    line->setBackgroundColor(OnboardingQuestionnaireView::color("secondary_bg_gray"));
    row->addSubview(line);
    line->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(1);
        make.top().left().right().equalToSuperview();
    });
    return row;
}

void ReminderView::setTime(ReminderRow& row, int hour, int minute) const {
    // The label and the two numbers must change together: the label is checked for duplicates,
    // while the numbers form the stored id and the picker's preset.
    row.hour = hour;
    row.minute = minute;
    OnboardingQuestionnaireView::setStyledText(*row.titleLabel, timeText(hour, minute),
                                               TextStyle::semibold20);
}

void ReminderView::appendReminderRow(const std::shared_ptr<ReminderRow>& row) {
    remindersStackView->addArrangedSubview(row);
    reminderViews.push_back(row);
    const std::weak_ptr<ReminderView> weak =
        std::static_pointer_cast<ReminderView>(shared_from_this());
    // Held weakly, since this subscription lasts as long as the view and would otherwise keep a
    // deleted row alive.
    const std::weak_ptr<ReminderRow> weakRow = row;
    OnboardingQuestionnaireView::recognizedTaps(row)
        .subscribe([weak, weakRow](const std::monostate&) {
            const auto self = weak.lock();
            const auto tapped = weakRow.lock();
            if (self && tapped) self->rowTapped(tapped);
        })
        .disposed(disposeBag);
}

void ReminderView::setReminderRow(ReminderRow& row, bool enabled) {
    OnboardingQuestionnaireView::setReminderRowEnabled(row, enabled);
}

void ReminderView::switchChanged(bool isOn) {
    // The ids are passed back unchanged, so switching off keeps the times for when it is switched
    // on again.
    schedule({isOn, storedOrDefaultInfo().ids});
    // On with no times would leave nothing to remind of, so the picker opens for a first one.
    // Leaving it without a time turns the switch off again, through pickerBackgroundTapped or
    // pickerCancelTapped.
    if (isOn && reminderViews.empty()) {
        selectedView.reset();
        showTimePicker();
        return;
    }
    for (const auto& row : reminderViews)
        setReminderRow(*row, isOn);
}

void ReminderView::addReminderTapped() {
    // Clears any row left from an earlier tap; otherwise the chosen time would overwrite that row
    // in place of adding one.
    selectedView.reset();
    showTimePicker();
    // The pending requests are only printed. The center may call back off the main thread, so this
    // closure must not touch views.
    LocalNotificationService::shared()->currentCenter()->getPendingNotificationRequests(
        [](const std::vector<UNNotificationRequest>& requests) {
            for (const auto& request : requests)
                Foundation::print(request.identifier);
        });
}

void ReminderView::rowTapped(const std::shared_ptr<ReminderRow>& row) {
    selectedView = row;
    showTimePicker();
}

void ReminderView::showTimePicker() {
    const auto preset = selectedView ? timeOnlyDate(selectedView->hour, selectedView->minute)
                                     : Foundation::Date::now();
    // One button serves both cases: it reads Delete for an existing row and Cancel for a new one,
    // and pickerCancelTapped makes the same distinction from selectedView.
    if (selectedView) {
        styleLeftButton(*pickerView->cancelButton, "common_words_delete",
                        OnboardingQuestionnaireView::color("secondary_rudedov_pink"), "SFProDisplay-Medium");
    } else {
        styleLeftButton(*pickerView->cancelButton, "common_words_cancel",
                        UIColor::make("#A7B0B8").value_or(UIColor::grayColor()),
                        "SFProDisplay-Regular");
    }
    pickerView->show(std::static_pointer_cast<UIView>(shared_from_this()));
    pickerView->pickerView->setDate(preset, false);
}

void ReminderView::switchOff() {
    allowRemindersSwitch->setOn(false, true);
    // setOn alone sends no event. Sending it here runs switchChanged(false), which passes the off
    // state to schedule.
    allowRemindersSwitch->sendActions(UIControlEvents::valueChanged);
}

void ReminderView::pickerBackgroundTapped() {
    // With rows on the page a tap outside changes nothing; without any, the switch must not stay
    // on.
    if (reminderViews.empty()) switchOff();
}

void ReminderView::pickerCancelTapped() {
    // A selected row that is no longer in the list counts as no selection, so a second tap cannot
    // delete it twice.
    const auto found = std::find(reminderViews.begin(), reminderViews.end(), selectedView);
    if (!selectedView || found == reminderViews.end()) {
        if (reminderViews.empty()) switchOff();
        return;
    }
    const auto row = selectedView;
    reminderViews.erase(found);
    // The row has left reminderViews by now, so deleting the last one counts as empty and turns
    // the switch off. The id is still in the record at this point; removeStoredReminder takes it
    // out after the fade and keeps the off state, because it reads the record again.
    if (reminderViews.empty()) switchOff();
    const std::weak_ptr<ReminderView> weak =
        std::static_pointer_cast<ReminderView>(shared_from_this());
    const std::weak_ptr<ReminderRow> weakRow = row;
    UIView::animate(
        0.2,
        [weakRow] {
            if (const auto fading = weakRow.lock()) {
                fading->setAlpha(0);
                // Hiding an arranged view makes the stack close the gap, so the rows below slide
                // up during the fade.
                fading->setHidden(true);
            }
        },
        [weak, weakRow](bool) {
            const auto self = weak.lock();
            const auto removed = weakRow.lock();
            if (!self || !removed) return;
            removed->removeFromSuperview();
            self->removeStoredReminder(removed->hour, removed->minute);
        });
}

void ReminderView::timeSelected(Foundation::Date time) {
    const auto [hour, minute] = hourAndMinute(time);
    if (selectedView) {
        // The old id has to go before setTime replaces the row's hour and minute, from which it is
        // built. Moving 08:00 to 09:30 erases the first id and adds the second at the end of the
        // list, while the row keeps its place.
        removeStoredReminder(selectedView->hour, selectedView->minute);
        setTime(*selectedView, hour, minute);
        addStoredReminder(hour, minute);
        return;
    }
    // A time already listed is ignored: choosing 08:00 twice leaves one row and one id. Comparing
    // the texts works to the minute.
    const auto text = timeText(hour, minute);
    if (std::any_of(reminderViews.begin(), reminderViews.end(),
                    [&](const auto& row) { return row->titleLabel->text() == text; }))
        return;
    const auto row = makeReminderRow(hour, minute);
    // Starts hidden and clear so that the animation below can open the gap and fade it in.
    row->setAlpha(0);
    row->setHidden(true);
    appendReminderRow(row);
    addStoredReminder(hour, minute);
    const std::weak_ptr<ReminderRow> weakRow = row;
    UIView::animate(0.2, [weakRow] {
        if (const auto shown = weakRow.lock()) {
            shown->setHidden(false);
            shown->setAlpha(1);
        }
    });
    // Adding a time turns reminders on. The row and its id are in place by now, so switchChanged
    // finds a list that is not empty, enables the new row with the others and does not open the
    // picker again.
    if (!allowRemindersSwitch->isOn()) {
        allowRemindersSwitch->setOn(true, true);
        allowRemindersSwitch->sendActions(UIControlEvents::valueChanged);
    }
}

void ReminderView::removeStoredReminder(int hour, int minute) {
    auto info = storedOrDefaultInfo();
    const auto target = reminderId(hour, minute);
    std::erase(info.ids, target);
    schedule(info);
}

void ReminderView::addStoredReminder(int hour, int minute) {
    // While nothing is stored this starts from the default record, so the new id joins the default
    // times.
    auto info = storedOrDefaultInfo();
    info.ids.push_back(reminderId(hour, minute));
    schedule(info);
}
