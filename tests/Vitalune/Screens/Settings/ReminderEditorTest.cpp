// The reminder editor pushed on a navigation stack: the rows and switch from the stored record,
// every change handed to the notification service (off removes every reminder and stays off, also
// when the app comes back to the foreground), adding, editing and deleting times, the title that
// shows once the page is scrolled, rows that keep their own time in every locale, and stored
// records that do not read. The page reads no service of the container; the reminders are the
// notification service's, scheduled at start as the app schedules them.

#include "../ScreenHostTestSupport.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+Style.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+Pages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/TimePickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Settings/ChildViewControllers/Reminder/SettingsViewController+ReminderViewController.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UISwitch.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <cstdio>

namespace reminder_editor_test {

using OnboardingQuestionnaireView::color;
using screen_host::ScreenHost;

// An id ends in its time as four digits of a 24-hour clock, so 8:00 AM is 0800 and 2:00 PM is
// 1400.
const std::string r0800 = "measurementReminder0800";
const std::string r1400 = "measurementReminder1400";

// Empty while no record has been written, which is how the tests tell a stored default from none
// at all.
std::optional<ReminderInfo> stored() {
    return storedReminderInfo(*Foundation::UserDefaults::standard());
}

// The record and its pending requests as the notification service leaves them.
void apply(const ReminderInfo& info) { LocalNotificationService::shared()->scheduleReminder(info); }

// The pending measurement reminders, sorted.
std::vector<std::string> pendingReminders() {
    std::vector<std::string> ids;
    // Comparing at position 0 makes this a test of the prefix, so requests of other kinds do not
    // disturb the expected lists.
    for (const auto& id : UNUserNotificationCenter::current()->pendingIdentifiers())
        if (id.rfind("measurementReminder", 0) == 0) ids.push_back(id);
    // The digits are padded with zeros, so sorting the ids also sorts them by time. This list can
    // therefore stand in another order than the stored one: 0930 comes before 1400 here even when
    // it was stored after it.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A host whose notification service has scheduled the stored reminders, as the app does each
// time it comes to the foreground.
class ReminderHost : public ScreenHost {
public:
    // The base class sets up the app first, and only then can the service schedule. A record
    // applied or written by a test comes after this, so it replaces reminders that are already
    // pending.
    explicit ReminderHost(const screen_host::HostOptions& options = {}) : ScreenHost({}, options) {
        LocalNotificationService::shared()->scheduleMeasurementReminders();
        settle();
    }
};

// Drives the page through taps as a person would and reads back what it shows. It holds the
// controller strongly, so a test that checks the page's release must let the editor go first.
class Editor {
public:
    explicit Editor(const ScreenHost& app) : navigation(app.navigation) {
        controller = makeReminderViewController();
        // Pushed without animation, so settling is enough and the clock need not move.
        navigation->pushViewController(controller, false);
        ScreenHost::settle();
    }
    [[nodiscard]] ReminderView& view() const { return *controller->rootView(); }
    // The texts follow the order of the rows on the open page, which can differ from the stored
    // order after an edit.
    [[nodiscard]] std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : view().reminderViews) texts.push_back(row->titleLabel->text());
        return texts;
    }
    // Moves the clock far enough for the picker to come or go and for a deleted row to fade. A
    // test that looks at the state in between taps the button itself and settles without it.
    static void wait(double seconds = 0.5) {
        ScreenHost::advance(seconds);
        ScreenHost::settle();
    }
    void tapSwitch() const {
        UIInput::tap(view().allowRemindersSwitch);
        wait();
    }
    void tapAdd() const {
        UIInput::tap(view().addReminderButton);
        wait();
    }
    // at() throws for a row that is not there, instead of tapping at random.
    void tapRow(std::size_t index) const {
        UIInput::tap(view().reminderViews.at(index));
        wait();
    }
    // The picker view exists for as long as the page does and counts as shown while it is in the
    // view tree.
    [[nodiscard]] bool pickerShown() const { return view().pickerView->superview() != nullptr; }
    // Setting the wheel alone changes nothing on the page; the Done button hands the time over.
    // The ASSERT ends this helper and not the calling test.
    void pick(int hour, int minute) const {
        ASSERT_TRUE(pickerShown());
        view().pickerView->pickerView->setDate(
            OnboardingQuestionnaireDailyReminderView::SetRemindersPageView::timeOnlyDate(
                {hour, minute}));
        UIInput::tap(view().pickerView->doneButton);
        wait();
    }
    // One button with two roles: it cancels when the picker was opened to add a time, and deletes
    // the row when it was opened from one. What this does therefore depends on the tap before it.
    void tapLeftButton() const {
        UIInput::tap(view().pickerView->cancelButton);
        wait();
    }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<ReminderViewController> controller;
};

// The picture is for a person to look at. Nothing is compared with it, and its path is printed so
// that it can be found.
std::string screenshot(const char* name) {
    const auto path = ::testing::TempDir() + name;
    UIWindow::writeScreenPNG(path);
    std::printf("%s: %s\n", name, path.c_str());
    return path;
}

TEST(ReminderEditorTest, OffRemovesEveryReminderAndStaysOffThenAnAddTurnsItOn) {
    const ReminderHost app;
    // Two reminders are pending and yet no record exists: the default times are scheduled without
    // being stored.
    EXPECT_FALSE(stored()) << "a fresh install";
    EXPECT_EQ(pendingReminders(), (std::vector<std::string>{r0800, r1400}));
    {
        Editor editor(app);
        EXPECT_EQ(ScreenHost::top(), editor.controller);
        EXPECT_TRUE(editor.view().allowRemindersSwitch->isOn());
        EXPECT_EQ(editor.rowTexts(), (std::vector<std::string>{"8:00 AM", "2:00 PM"}));
        for (const char* key :
             {"onboarding_questionnaire_set_reminders_title",
              "onboarding_questionnaire_uncover_more_health", "onboarding_questionnaire_add_reminder",
              "common_words_delete", "common_words_cancel", "health_report_done"})
            EXPECT_NE(localized(key), key);
        EXPECT_TRUE(UIImage::named("Settings/Reminder/ico_arrow"));
        EXPECT_TRUE(UIImage::named("OnboardingQuestionnaire/ico_back"));
        screenshot("reminders.png");

        editor.tapSwitch();
        EXPECT_FALSE(editor.view().allowRemindersSwitch->isOn());
        EXPECT_TRUE(pendingReminders().empty());
        // Switching off keeps the times in the record and changes the flag alone, so the rows stay
        // on the page and the times can come back later.
        EXPECT_EQ(stored(), (ReminderInfo{false, {r0800, r1400}}));
        for (const auto& row : editor.view().reminderViews) {
            EXPECT_FALSE(row->isUserInteractionEnabled()) << "grey rows take no taps";
            EXPECT_EQ(row->titleLabel->textColor(), color("primary_medium_gray"));
        }
        screenshot("off.png");
        const auto shot = UIViewRendering::image(*editor.controller->view());
        const auto& first = editor.view().reminderViews[0];
        // A point half a point below the row's top edge, in the middle of its width, falls on the
        // line drawn there. It is converted to the controller's view because the picture was
        // rendered from that view.
        const auto line = first->convert(CGPoint{first->bounds().width() / 2, 0.5},
                                         editor.controller->view().get());
        const auto pixel = shot->pixelColor(line);
        // A point outside the picture gives no pixel, so this is checked before the colours are
        // read.
        ASSERT_TRUE(pixel);
        const auto expected = color("secondary_bg_gray");
        EXPECT_NEAR(pixel->red(), expected.red(), 0.05) << "the row's top line, at " << line;
        EXPECT_NEAR(pixel->blue(), expected.blue(), 0.05);

        // The call the app makes when it comes to the foreground. With the flag stored as off it
        // must not bring the reminders back.
        LocalNotificationService::shared()->scheduleMeasurementReminders();
        EXPECT_TRUE(pendingReminders().empty()) << "a return to the foreground keeps them off";

        editor.tapAdd();
        EXPECT_EQ(editor.view().pickerView->cancelButton->currentTitle(),
                  localized("common_words_cancel"));
        // 20:05 shows as "8:05 PM" and is stored as 2005. The switch goes on for the whole list,
        // so the two older times are pending again together with the new one.
        editor.pick(20, 5);
        EXPECT_FALSE(editor.pickerShown());
        EXPECT_TRUE(editor.view().allowRemindersSwitch->isOn()) << "an add turns the switch on";
        EXPECT_EQ(editor.rowTexts(), (std::vector<std::string>{"8:00 AM", "2:00 PM", "8:05 PM"}));
        EXPECT_EQ(stored(), (ReminderInfo{true, {r0800, r1400, "measurementReminder2005"}}));
        EXPECT_EQ(pendingReminders(),
                  (std::vector<std::string>{r0800, r1400, "measurementReminder2005"}));
        for (const auto& shown : editor.view().reminderViews)
            EXPECT_TRUE(shown->isUserInteractionEnabled());
    }
}

TEST(ReminderEditorTest, SwitchingOnWithoutRowsAsksForATimeAndGivingUpStoresOff) {
    for (const bool backdrop : {false, true}) {
        SCOPED_TRACE(backdrop ? "a tap beside the picker" : "cancel");
        const ReminderHost app;
        // Applied after the host has scheduled the default times, so it also has to clear them:
        // off, with no times at all.
        apply({false, {}});
        Editor editor(app);
        EXPECT_FALSE(editor.view().allowRemindersSwitch->isOn());
        EXPECT_TRUE(editor.rowTexts().empty());
        // With no time to remind at, the switch cannot simply go on. The tap opens the picker, and
        // the choice made there decides.
        editor.tapSwitch();
        ASSERT_TRUE(editor.pickerShown());
        EXPECT_EQ(editor.view().pickerView->cancelButton->currentTitle(),
                  localized("common_words_cancel"));
        if (backdrop) {
            UIInput::tap(editor.view().pickerView->tapView);
            Editor::wait();
        } else {
            editor.tapLeftButton();
        }
        EXPECT_FALSE(editor.pickerShown());
        EXPECT_FALSE(editor.view().allowRemindersSwitch->isOn());
        // The tap on the switch must leave no trace: the flag is off again, not on with an empty
        // list.
        EXPECT_EQ(stored(), (ReminderInfo{false, {}}));
        EXPECT_TRUE(pendingReminders().empty());
    }
}

TEST(ReminderEditorTest, ATimeAlreadyShownAddsNothing) {
    const ReminderHost app;
    Editor editor(app);
    editor.tapAdd();
    // 8:00 is the first default row. The add is dropped before anything is written, so even the
    // default record stays unstored.
    editor.pick(8, 0);
    EXPECT_FALSE(editor.pickerShown());
    EXPECT_EQ(editor.rowTexts(), (std::vector<std::string>{"8:00 AM", "2:00 PM"}));
    EXPECT_FALSE(stored()) << "nothing changed, nothing stored";
}

TEST(ReminderEditorTest, DeletingTheLastRowTurnsOffFirstAndRemovesItsIdAfterTheFade) {
    const ReminderHost app;
    apply({true, {r0800}});
    ASSERT_EQ(pendingReminders(), std::vector<std::string>{r0800});
    Editor editor(app);
    ASSERT_EQ(editor.rowTexts(), std::vector<std::string>{"8:00 AM"});
    editor.tapRow(0);
    EXPECT_EQ(editor.view().pickerView->cancelButton->currentTitle(),
              localized("common_words_delete"));
    EXPECT_EQ(editor.view().pickerView->cancelButton->currentTitleColor(),
              color("secondary_rudedov_pink"));
    // Tapped here directly, because tapLeftButton() would wait half a second and pass over the
    // moment between the tap and the end of the fade.
    UIInput::tap(editor.view().pickerView->cancelButton);
    ScreenHost::settle();
    EXPECT_FALSE(editor.view().allowRemindersSwitch->isOn()) << "off before the row fades";
    // The deletion is stored in two steps. The flag goes off at once while the id is still listed,
    // and the id follows with the row.
    EXPECT_EQ(stored(), (ReminderInfo{false, {r0800}}));
    Editor::wait(0.3);
    EXPECT_EQ(stored(), (ReminderInfo{false, {}})) << "the id goes when the fade ends";
    EXPECT_TRUE(editor.view().remindersStackView->arrangedSubviews().empty());
    EXPECT_TRUE(pendingReminders().empty());
}

TEST(ReminderEditorTest, AnEditedTimeMovesItsIdToTheEndAndShowsLastWhenReopened) {
    const ReminderHost app;
    // Set inside the block and read after it, once the editor has let go of its strong reference.
    std::weak_ptr<ReminderViewController> popped;
    {
        Editor editor(app);
        editor.tapRow(0);
        EXPECT_EQ(editor.view().pickerView->pickerView->date(),
                  OnboardingQuestionnaireDailyReminderView::SetRemindersPageView::timeOnlyDate({8, 0}))
            << "the picker opens at the row's time";
        editor.pick(9, 30);
        EXPECT_EQ(editor.rowTexts(), (std::vector<std::string>{"9:30 AM", "2:00 PM"}))
            << "the row keeps its place while the page is open";
        // An edit takes the old id out and appends the new one: from 0800, 1400 to 1400, 0930. The
        // open page changes the text of the row in place, so the two orders differ until the page
        // is built again.
        EXPECT_EQ(stored(), (ReminderInfo{true, {r1400, "measurementReminder0930"}}));
        EXPECT_EQ(pendingReminders(), (std::vector<std::string>{"measurementReminder0930", r1400}));
        UIInput::tap(editor.controller->backNavButton->button);
        Editor::wait(1);
        EXPECT_NE(ScreenHost::top(), editor.controller) << "the back arrow pops the page";
        popped = editor.controller;
    }
    ScreenHost::settle();
    EXPECT_TRUE(popped.expired()) << "the popped page is released";
    // A new page builds its rows from the record, in the stored order.
    Editor reopened(app);
    EXPECT_EQ(reopened.rowTexts(), (std::vector<std::string>{"2:00 PM", "9:30 AM"}));
}

TEST(ReminderEditorTest, TwoRowsOfOneTimeAreDeletedTogetherFromTheStoredList) {
    const ReminderHost app;
    {
        Editor editor(app);
        editor.tapRow(0);
        editor.pick(14, 0); // an edit makes no duplicate check
        EXPECT_EQ(editor.rowTexts(), (std::vector<std::string>{"2:00 PM", "2:00 PM"}));
        // 0800 was taken out and 1400 appended to a list that already had it, so the same id now
        // stands there twice.
        EXPECT_EQ(stored(), (ReminderInfo{true, {r1400, r1400}}));
        editor.tapRow(1);
        editor.tapLeftButton();
        // The deletion goes by id and not by position, so it takes out both equal entries. The
        // flag stays on, unlike after the deletion of the last row, since a row is still on the
        // page.
        EXPECT_EQ(stored(), (ReminderInfo{true, {}})) << "both ids of that time go";
        EXPECT_EQ(editor.rowTexts(), std::vector<std::string>{"2:00 PM"})
            << "the other row stays while the page is open";
    }
    // That remaining row had no entry behind it any more, so a page built from the record shows
    // none.
    Editor reopened(app);
    EXPECT_TRUE(reopened.rowTexts().empty());
}

TEST(ReminderEditorTest, TheTitleShowsOnAWhiteBarOnceScrolledPastFiftyPoints) {
    const ReminderHost app;
    Editor editor(app);
    const auto& scroll = *editor.view().scrollView;
    const auto& bar = editor.navigation->navigationBar();
    EXPECT_TRUE(editor.controller->titleLabel->isHidden());
    struct Step {
        double y; // adjusted top inset plus offset
        bool shown;
    };
    // The limit itself still hides the title: 50 does not show it and 51 does. The step back to 0
    // checks that the change is undone and not made just once.
    for (const auto& step : {Step{50, false}, Step{51, true}, Step{0, false}}) {
        SCOPED_TRACE(step.y);
        // At rest the offset is minus the top inset, so the inset is taken off here to make y the
        // distance scrolled from the top.
        editor.view().scrollView->setContentOffset({0, step.y - scroll.adjustedContentInset().top});
        ScreenHost::settle();
        EXPECT_EQ(!editor.controller->titleLabel->isHidden(), step.shown);
        // The bar's colour is set in two places, the appearance and the tint, and both have to
        // follow the title.
        EXPECT_EQ(bar->standardAppearance().backgroundColor,
                  step.shown ? color("secondary_white") : UIColor::clearColor());
        EXPECT_EQ(bar->barTintColor(),
                  step.shown ? std::optional(color("secondary_white")) : std::optional(UIColor::clearColor()));
    }
}

// Where the locale's short time reads back with neither "h:mm a" nor "H:mm", a row still edits
// and deletes the time it shows.
TEST(ReminderEditorTest, RowsKeepTheirTimeInLocalesWhoseTextDoesNotReadBack) {
    for (const char* locale : {"fi_FI", "ko_KR"}) {
        SCOPED_TRACE(locale);
        screen_host::HostOptions options;
        options.locale = locale;
        const ReminderHost app(options);
        Editor editor(app);
        ASSERT_EQ(editor.view().reminderViews.size(), 2u);
        // Shows that the locale is in effect. Were the text still the English one, it would read
        // back and the test would prove nothing.
        EXPECT_NE(editor.rowTexts()[0], "8:00 AM");
        editor.tapRow(0);
        editor.pick(9, 30);
        // The edit can take out 0800 only if the row still knows its time. Had it been lost, the
        // old id would stay in the list beside the new one.
        EXPECT_EQ(stored(), (ReminderInfo{true, {r1400, "measurementReminder0930"}}));
        // Row 1 is still the 2:00 PM one, as the edited row kept its place.
        editor.tapRow(1);
        editor.tapLeftButton();
        EXPECT_EQ(stored(), (ReminderInfo{true, {"measurementReminder0930"}}));
        EXPECT_EQ(pendingReminders(), std::vector<std::string>{"measurementReminder0930"})
            << "a deleted reminder no longer fires";
        // The stand-in fonts draw no Hangul, so the Korean rows' texts log missing glyphs.
        if (std::string(locale) == "ko_KR") Foundation::Console::shared().clear();
    }
}

TEST(ReminderEditorTest, StoredRecordsThatDoNotReadLoseNothingTheyCanKeep) {
    {
        const ReminderHost app;
        const std::string garbage = "{not json";
        // Written straight to the defaults, past the notification service, since a ReminderInfo
        // could not produce such bytes. It happens before the editor is built, which reads the
        // record when it opens.
        Foundation::UserDefaults::standard()->set(
            Foundation::Data(garbage.begin(), garbage.end()), ReminderInfo::userDefaultsKey);
        Editor editor(app);
        EXPECT_TRUE(editor.view().allowRemindersSwitch->isOn()) << "read as the default record";
        EXPECT_EQ(editor.rowTexts(), (std::vector<std::string>{"8:00 AM", "2:00 PM"}));
        editor.tapSwitch();
        // The times of the default record are now stored for real, and the unreadable bytes are
        // gone.
        EXPECT_EQ(stored(), (ReminderInfo{false, {r0800, r1400}})) << "overwritten by the change";
    }
    {
        const ReminderHost app;
        // The first id has the prefix but no digits, so no time can be read from it and it gets no
        // row. The page shows one row for two stored ids.
        apply({true, {"measurementReminderXXYY", r1400}});
        Editor editor(app);
        EXPECT_EQ(editor.rowTexts(), std::vector<std::string>{"2:00 PM"});
        editor.tapAdd();
        editor.pick(7, 15);
        // The new id is appended to the stored list, not to a list rebuilt from the rows. A
        // rebuilt one would silently drop the id that has no row.
        EXPECT_EQ(stored(), (ReminderInfo{true, {"measurementReminderXXYY", r1400,
                                                 "measurementReminder0715"}}))
            << "an id without a time stays stored";
    }
}

} // namespace reminder_editor_test
