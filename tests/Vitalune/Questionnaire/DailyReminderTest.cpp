// The daily-reminder set-up presented over a screen: its two pages, the time picker, the times
// in several locales, and what setting, switching off and skipping leave in the notification
// centre and the stored record, also across a relaunch.

#include "QuestionnaireTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView+QuestionOptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+Pages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/TimePickerView.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/UserDefaults.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UISwitch.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <algorithm>

namespace daily_reminder_test {

namespace {

using namespace questionnaire_test;
using namespace OnboardingQuestionnaireDailyReminderView;
using Foundation::RunLoop;

// Turns "0800" into "measurementReminder0800" and keeps the order given. As the times are four
// digits, ids listed from morning to evening are also in the sorted order that pending() returns.
std::vector<std::string> ids(std::initializer_list<const char*> times) {
    std::vector<std::string> all;
    for (const char* time : times) all.push_back(std::string("measurementReminder") + time);
    return all;
}

// Runs the reminder sheet over an empty root controller in a simulated process. A test calls open,
// then choose and edit to go through the pages, and reads the result from the notification centre
// and the user defaults. The flow must be open before view() or any helper built on it is used.
class DailyReminderTest : public ::testing::Test {
protected:
    void SetUp() override { launch(false); }
    // The sheet and the window are released before the process they belong to ends.
    void TearDown() override {
        flow.reset();
        window.reset();
        Foundation::Process::terminate();
    }
    // A new process (a relaunch keeps the sandbox) in Berlin on 2 June 2025 at 10:00.
    void launch(bool relaunching, const char* locale = "en_US") {
        // The old screens go before the process changes, on a relaunch as well.
        flow.reset();
        window.reset();
        if (relaunching) {
            Foundation::Process::relaunch();
        } else {
            Foundation::ProcessOptions options;
            // Counted from 1 January 2001 UTC: 8918 days and 8 hours, which is 2 June 2025 at
            // 08:00 UTC and 10:00 in Berlin's summer time. So 08:00 has passed on the first day
            // while 14:00 is still to come.
            options.startReferenceTime = 770544000;
            Foundation::Process::launch(options);
        }
        // Zone, locale and permission are set after both branches, so a relaunched process does
        // not depend on what survived.
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Locale::setCurrent(Foundation::Locale(locale));
        Foundation::Console::shared().setEcho(false);
        UNUserNotificationCenter::current()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
        root = Foundation::makeShared<UIViewController>();
        window->setRootViewController(root);
        // settle lays out the key window, so the window must be made key before the first tap.
        window->makeKeyAndVisible();
    }
    // What the app does at launch, on each return to the foreground and after a permission answer.
    static void scheduleAtLaunch() { LocalNotificationService::shared()->scheduleMeasurementReminders(); }
    // Sorted, so a comparison does not depend on the order in which the reminders were scheduled.
    static std::vector<std::string> pending() {
        auto all = UNUserNotificationCenter::current()->pendingIdentifiers();
        std::sort(all.begin(), all.end());
        return all;
    }

    void open() {
        flow = make<OnboardingQuestionnaireDailyReminderCoordinator>(root, nullptr);
        // Subscribed before start, so no closing can be missed. The count goes up for any flow
        // opened in the test.
        flow->dismissed().subscribe([this](const BaseCoordinator::Event&) { ++closed; }).disposed(bag);
        flow->start().subscribe().disposed(bag);
        settle();
    }
    // Lets one simulated second pass so that animations and queued work can finish, then lays out,
    // so the next tap meets views at their final frames.
    static void settle() {
        RunLoop::main().advance(1);
        UIWindow::keyWindow()->layoutIfNeeded();
    }
    [[nodiscard]] std::shared_ptr<RootView> view() const { return flow->viewController->rootView(); }
    void tap(const std::shared_ptr<UIView>& target) {
        UIInput::tap(target);
        settle();
    }
    // How often (0, 1, 2), then next.
    void choose(std::size_t option) {
        // Options count from 0, reminders from 1: option 0 gives one row, 1 gives two and 2 gives
        // three. A wrong index throws instead of tapping something else.
        tap(view()->howOftenPageView->optionViews.at(option));
        tap(view()->nextButton);
    }
    // Opens the picker on row `row`, turns it to hh:mm and taps done.
    void edit(std::size_t row, int hour, int minute) {
        tap(view()->setRemindersPageView->reminderViews.at(row));
        const auto picker = view()->pickerView->pickerView;
        // The time is built on the day the picker already shows, so only the hour and minute
        // change.
        picker->pick(*Foundation::Calendar::current().date(hour, minute, 0, picker->date()));
        tap(view()->pickerView->doneButton);
    }
    // Texts in row order, top to bottom, which is not sorted by time once a row has been edited.
    [[nodiscard]] std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : view()->setRemindersPageView->reminderViews)
            texts.push_back(row->titleLabel->text());
        return texts;
    }

    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<OnboardingQuestionnaireDailyReminderCoordinator> flow;
    // Goes up on dismissal and is not reset by open or launch.
    int closed = 0;
    // Holds the subscriptions until the fixture is destroyed, so they outlast a single flow.
    Rx::DisposeBag bag;
};

TEST_F(DailyReminderTest, TwoADayWithTheNoonRowMovedSchedulesThemAndRemovesTheOldDefault) {
    // Puts the launch defaults in place first. Their 14:00 is not among the sheet's own times of
    // 8:00 and 12:00, so it can only disappear if setting the reminders removes old ones.
    scheduleAtLaunch();
    ASSERT_EQ(pending(), ids({"0800", "1400"})) << "a fresh install's defaults";
    open();
    EXPECT_TRUE(flow->viewController->isModalInPresentation()) << "no swipe-down";
    EXPECT_FALSE(view()->nextButton->isActive()) << "nothing chosen yet";
    EXPECT_TRUE(view()->backButton->isHidden());
    choose(1);
    EXPECT_EQ(tracked("onboarding_reminder_tapped").size(), 1u);
    // The event carries the number of reminders, 2, and not the option's index, 1.
    EXPECT_NE(tracked("onboarding_reminder_tapped")[0].find("2"), std::string::npos);
    EXPECT_TRUE(view()->skipButton->isHidden()) << "no way out but the button on page 2";
    EXPECT_EQ(view()->nextButton->currentTitle(), text("onboarding_questionnaire_set_reminders_button"));
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"8:00 AM", "12:00 PM"}));
    edit(1, 13, 30);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"8:00 AM", "1:30 PM"}));
    tap(view()->nextButton);
    EXPECT_EQ(pending(), ids({"0800", "1330"})) << "14:00 removed";
    // The stored record must match what is pending, because later launches schedule from it.
    EXPECT_EQ(storedReminderInfo(*Foundation::UserDefaults::standard()),
              (ReminderInfo{true, ids({"0800", "1330"})}));
    const auto set = tracked("onboarding_set_reminders");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_NE(set[0].find("2"), std::string::npos) << set[0];
    EXPECT_EQ(closed, 1) << "the sheet closed";
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(DailyReminderTest, SwitchedOffNothingStaysPendingThroughRelaunchForegroundAndPermission) {
    open();
    choose(0);
    // Moved off the default, so the record checked below shows that the user's own time is kept
    // even with reminders off.
    edit(0, 9, 0);
    const auto& page = view()->setRemindersPageView;
    UIInput::tap(page->allowRemindersSwitch);
    settle();
    EXPECT_FALSE(page->allowRemindersSwitch->isOn());
    EXPECT_EQ(tracked("onboarding_reminder_disabled").size(), 1u);
    EXPECT_FALSE(page->reminderViews[0]->isUserInteractionEnabled()) << "the rows are greyed out";
    tap(view()->nextButton);
    EXPECT_TRUE(pending().empty());
    // Off is stored as a flag next to the kept time, not as an empty list.
    EXPECT_EQ(storedReminderInfo(*Foundation::UserDefaults::standard()), (ReminderInfo{false, ids({"0900"})}));
    // The event counts the reminders that are active, so one row with the switch off reports 0.
    EXPECT_NE(tracked("onboarding_set_reminders")[0].find("0"), std::string::npos);

    // The sandbox survives, so the stored "off" is all that keeps the launch defaults of 08:00 and
    // 14:00 from coming back.
    launch(true);
    for (int i = 0; i < 3; ++i) scheduleAtLaunch(); // launch, foreground, permission answer
    EXPECT_TRUE(pending().empty());
    // Two full days take in both default times twice, so a reminder left behind would show among
    // the deliveries.
    RunLoop::main().advance(2 * 86400);
    EXPECT_TRUE(UNUserNotificationCenter::current()->deliveries().empty());
    EXPECT_EQ(storedReminderInfo(*Foundation::UserDefaults::standard()), (ReminderInfo{false, ids({"0900"})}));
}

TEST_F(DailyReminderTest, SkipClosesAndTouchesNothing) {
    scheduleAtLaunch();
    open();
    tap(view()->skipButton);
    EXPECT_EQ(tracked("onboarding_reminder_skipped").size(), 1u);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(pending(), ids({"0800", "1400"}));
    // Skipping writes no record at all, which differs from a record that says off: the launch
    // defaults stay in force.
    EXPECT_FALSE(Foundation::UserDefaults::standard()->object(ReminderInfo::userDefaultsKey).has_value());
}

TEST_F(DailyReminderTest, RowsKeepTheirTimesInEveryLocale) {
    struct Case {
        const char* locale;
        // Empty leaves the clock to the locale; a value overrides it, as for Chinese, which is put
        // on a 12-hour clock here.
        std::optional<bool> uses24Hours;
        bool partsFormatsReadTheText;
    };
    // A 12-hour clock in Chinese puts the day period first ("上午8:00"), as Korean does.
    const Case cases[] = {{"en_US", std::nullopt, true},
                          {"en_GB", std::nullopt, true},
                          {"ko_KR", std::nullopt, false},
                          {"zh_CN", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // A fresh process for each locale, so no choice or stored time carries over from the case
        // before.
        launch(false, c.locale);
        // Set before the sheet opens, so the row texts are made with this clock.
        Foundation::Locale::setUses24HourClock(c.uses24Hours);
        open();
        choose(2);
        const auto texts = rowTexts();
        ASSERT_EQ(texts.size(), 3u);
        // The texts as a person reads them, and whether "h:mm a" or "H:mm" reads them back.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i], SetRemindersPageView::timeText({SetRemindersPageView::defaultReminderHours[i], 0}));
            // True if either format can parse the text. Korean and the 12-hour Chinese text fit
            // neither, so there the reminder times cannot be recovered by reading the labels back.
            bool readable = false;
            for (const char* format : {"h:mm a", "H:mm"}) {
                Foundation::DateFormatter formatter;
                formatter.setDateFormat(format);
                formatter.setLocale(Foundation::Locale::current());
                readable = readable || formatter.date(texts[i]).has_value();
            }
            EXPECT_EQ(readable, c.partsFormatsReadTheText) << texts[i];
        }
        // Has to give three dates in those locales too; dropping a row whose label cannot be
        // parsed would fail here.
        const auto dates = view()->setRemindersPageView->reminderDates();
        ASSERT_EQ(dates.size(), 3u) << "one date per row";
        std::vector<int> hours;
        for (const auto date : dates)
            hours.push_back(Foundation::Calendar::current().component(Foundation::Calendar::Component::hour, date));
        EXPECT_EQ(hours, (std::vector<int>{8, 12, 18}));

        tap(view()->setRemindersPageView->reminderViews[1]);
        const auto opened = view()->pickerView->pickerView->date();
        EXPECT_EQ(Foundation::Calendar::current().component(Foundation::Calendar::Component::hour, opened), 12)
            << "the picker opens at the row's time";
        tap(view()->pickerView->cancelButton);
        edit(2, 7, 5);
        // Ids follow the rows and not the clock, so 07:05 in the last row stays last. The
        // cancelled picker has left the noon row at 12:00.
        EXPECT_EQ(flow->reminderIds(view()->setRemindersPageView->reminderDates()),
                  ids({"0800", "1200", "0705"}))
            << "the edited time keeps its hour and minute";
        // Ends this case's process by hand, because the next round launches a new one.
        flow.reset();
        Foundation::Process::terminate();
    }
    // The loop ended its last process, so one is started again for TearDown to terminate.
    launch(false);
}

// On a 12-hour clock the picker shows the noon row as 12 PM, with a day-half wheel after the
// minutes; turning that wheel to AM makes the row midnight (12 AM is 00:00). A 24-hour clock has
// no such wheel.
TEST_F(DailyReminderTest, TheTwelveHourPickerTurnsNoonIntoMidnightOnItsDayHalfWheel) {
    using Wheel = UIDatePicker::Wheel;
    open();
    choose(1);
    tap(view()->setRemindersPageView->reminderViews.at(1));
    const auto picker = view()->pickerView->pickerView;
    EXPECT_EQ(picker->textColor(), UIColor::blackColor()) << "black on white in either appearance";
    // The second argument counts rows from the selected one: 0 is the selection and 1 the row
    // below it.
    EXPECT_EQ(picker->rowTitle(Wheel::hour, 0), "12");
    EXPECT_EQ(picker->rowTitle(Wheel::meridiem, 0), "PM");
    const auto half = picker->wheelFrame(Wheel::meridiem);
    ASSERT_GT(half.minX(), picker->wheelFrame(Wheel::minute).minX()) << "after the minutes";
    const CGPoint from{half.midX(), half.midY()};
    // The screen's own back-swipe pan lies around the wheel: the wheel's pan comes first.
    UIInput::pan(picker, from, {from.x, from.y + UIDatePicker::rowHeight}, 0.3);
    EXPECT_EQ(picker->rowTitle(Wheel::meridiem, 0), "AM");
    tap(view()->pickerView->doneButton);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"8:00 AM", "12:00 AM"}));
    // Midnight must become "0000"; keeping the 12 of the label would give the noon id instead.
    EXPECT_EQ(flow->reminderIds(view()->setRemindersPageView->reminderDates()),
              ids({"0800", "0000"}));

    flow.reset();
    Foundation::Process::terminate();
    launch(false, "en_GB");
    open();
    choose(1);
    tap(view()->setRemindersPageView->reminderViews.at(1));
    // An empty frame is how the picker reports a wheel that it does not show.
    EXPECT_EQ(view()->pickerView->pickerView->wheelFrame(Wheel::meridiem), CGRect::zero());
    // On the 24-hour clock noon is also "12", so the row below it is checked too: "13", where a
    // 12-hour wheel would go on with 1.
    EXPECT_EQ(view()->pickerView->pickerView->rowTitle(Wheel::hour, 0), "12");
    EXPECT_EQ(view()->pickerView->pickerView->rowTitle(Wheel::hour, 1), "13");
}

TEST_F(DailyReminderTest, PagesKeepTheChoiceAndANewChoiceStartsFromTheDefaults) {
    open();
    choose(2);
    // An edit that differs from the defaults, so it shows whether the rows were kept or rebuilt.
    edit(0, 6, 45);
    tap(view()->backButton);
    EXPECT_TRUE(view()->setRemindersPageView->isHidden());
    EXPECT_FALSE(view()->skipButton->isHidden());
    EXPECT_TRUE(view()->nextButton->isActive()) << "still active after coming back";
    tap(view()->nextButton);
    EXPECT_EQ(rowTexts().front(), "6:45 AM") << "moving between the pages keeps the rows";
    tap(view()->backButton);
    // A different option rebuilds the rows from the defaults, so 6:45 is lost and the first row is
    // back at 8:00.
    tap(view()->howOftenPageView->optionViews[1]);
    tap(view()->nextButton);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"8:00 AM", "12:00 PM"}));
    // Passes the first row's date twice: reminderIds maps dates to ids one for one and merges no
    // duplicates.
    EXPECT_EQ(flow->reminderIds({view()->setRemindersPageView->reminderDates()[0],
                                 view()->setRemindersPageView->reminderDates()[0]}),
              ids({"0800", "0800"}))
        << "a repeated time gives its id twice";
}

TEST_F(DailyReminderTest, ThePickerReportsOnlyDoneAndClosesOnlyAboveItsToolbar) {
    open();
    choose(0);
    const auto& picker = view()->pickerView;
    std::vector<Foundation::Date> chosen;
    // Records what the picker reports, so taps that must stay silent can be told from done.
    picker->selectedTimeDateSubject.asObservable()
        .subscribe([&chosen](const Foundation::Date& d) { chosen.push_back(d); })
        .disposed(bag);
    // A copy taken before the picker opens, to show that closing without done leaves the selected
    // time alone.
    const auto before = picker->selectedTimeDate;
    tap(view()->setRemindersPageView->reminderViews[0]);
    ASSERT_NE(picker->superview(), nullptr);
    // The height follows the window's width of 390 points: 0.81 * 390 = 315.9.
    EXPECT_NEAR(picker->pickerView->frame().size.height, 0.81 * 390, 1e-9);
    tap(picker->toolbarView);
    tap(picker->pickerView);
    EXPECT_NE(picker->superview(), nullptr) << "toolbar and wheel taps keep it open";
    tap(picker->tapView);
    EXPECT_EQ(picker->superview(), nullptr) << "a tap above the toolbar closes it";
    tap(view()->setRemindersPageView->reminderViews[0]);
    tap(picker->cancelButton);
    EXPECT_EQ(picker->superview(), nullptr);
    // Covers both ways out so far, the tap above the toolbar and the cancel button.
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(picker->selectedTimeDate, before);
    edit(0, 10, 15);
    ASSERT_EQ(chosen.size(), 1u) << "done reports once";
    EXPECT_EQ(chosen[0], picker->selectedTimeDate);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"10:15 AM"}));
}

} // namespace

} // namespace daily_reminder_test
