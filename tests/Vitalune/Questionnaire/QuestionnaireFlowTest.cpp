// The questionnaire as a person meets it after a first result: answering, the calculating
// interstitial, the result and what continue leads to (the challenge's start pages or the daily
// reminders, and the start pages leaving with the questionnaire), closing part-way, and all of it
// under a German interface. Each test launches the whole app, so they run in a program of their
// own labelled slow.

#include "../Main/HRVResultHarness.hpp"

#include "Vitalune/Extensions/UIKit/BounceBottomButton.hpp"
#include "Vitalune/Reusable/CountingLabel.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/ImageLabelView.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireView+QuestionPageView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaire/OnboardingQuestionnaireViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireCalculating/OnboardingQuestionnaireCalculatingViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderView+Pages.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/OnboardingQuestionnaireDailyReminderViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireDailyReminder/TimePickerView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultView+Blocks.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/OnboardingQuestionnaireResult/OnboardingQuestionnaireResultViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeViewController.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/ReminderInfo.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"

#include "Foundation/Calendar.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIDatePicker.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UserNotifications/UNUserNotificationCenter.hpp"

#include <filesystem>
#include <fstream>

namespace questionnaire_flow_test {

namespace {

using namespace result_harness;
using main_harness::MainApp;

// The pending measurement reminders (the result also plans notifications of its own).
std::vector<std::string> pending() {
    // The identifiers are copied into a list of their own, so callers can compare one state with a
    // later one.
    std::vector<std::string> reminders;
    // rfind with start position 0 matches only at the beginning, which makes it a test for the
    // prefix.
    for (const auto& id : UNUserNotificationCenter::current()->pendingIdentifiers())
        if (id.rfind("measurementReminder", 0) == 0) reminders.push_back(id);
    // Sorting makes the result independent of the order the notification center returns. The time
    // is written with four digits, so text order is also time order: 0800 comes before 1330.
    std::sort(reminders.begin(), reminders.end());
    return reminders;
}

// Drives one launched app through the questionnaire. The constructor prepares settings and
// permission, open() brings the questionnaire up over a result, and answerAll() goes through its
// pages to the end. The tests then look at the navigation stack through top() and questionnaire(),
// and at the number of times the result's closing was signalled.
class QuestionnaireApp {
public:
    // Callers pass only the settings their test is about; the one that turns the questionnaire on
    // is added by with().
    explicit QuestionnaireApp(nlohmann::json organic = nlohmann::json::object(),
                              std::string locale = "en_US")
        : app(with(std::move(organic)), std::move(locale)) {
        // The install date, three hours (10,800 seconds) back, and the notification permission are
        // set here so that both are in place before open() shows a result.
        app.dependencies().sessionService->userDefaults->set(
            Foundation::Date::now().addingTimeInterval(-3 * 3600), "installDate");
        UNUserNotificationCenter::current()->setAuthorizationStatus(UNAuthorizationStatus::authorized);
        // The callback captures this and writes to a member, so the object must stay where it was
        // built and not be copied or moved.
        app.router().observers.result.disappearedSubject.asObservable()
            .subscribe([this](const BaseCoordinator::Event&) { ++resultDisappeared; })
            .disposed(bag);
    }

    // The questionnaire pushed over a fresh result, its first options in place.
    std::shared_ptr<OnboardingQuestionnaireViewController> open() {
        // Closing a measurement result opened from the dashboard is what leads to the
        // questionnaire, so the tests take that way and don't build the screen directly.
        app.open(measurement("questionnaire"), HRVResultSpot::dashboard);
        // Kept as a strong reference, so the stack can still be examined after it is dismissed. A
        // test that checks whether screens are released has to reset it first.
        navigation = ResultApp::screen()->navigationController();
        ResultApp::screen()->closeStep();
        // Two seconds let the transition end before the screen is looked up.
        Launch::advance(2);
        MainApp::settle();
        return questionnaire();
    }
    // Searches the whole stack, so the questionnaire is also found while its result lies on top of
    // it. Before open(), or when it isn't in the stack, the answer is null.
    [[nodiscard]] std::shared_ptr<OnboardingQuestionnaireViewController> questionnaire() const {
        if (!navigation) return nullptr;
        for (const auto& screen : navigation->viewControllers())
            if (auto found = std::dynamic_pointer_cast<OnboardingQuestionnaireViewController>(screen))
                return found;
        return nullptr;
    }
    // Looks only at the pushed screens. A presented sheet, such as the daily reminders, isn't part
    // of this stack and is read through MainApp::top().
    [[nodiscard]] std::shared_ptr<UIViewController> top() const {
        return navigation && !navigation->viewControllers().empty() ? navigation->viewControllers().back()
                                                                    : nullptr;
    }
    // The clock moves on by 1.2 s after each tap. The checks of the calculating screen count from
    // there, so another delay here would shift their times too.
    static void tap(const std::shared_ptr<UIView>& view) {
        UIInput::tap(view);
        Launch::advance(1.2);
        MainApp::settle();
    }
    // The questionnaire opened and answered with row `row`, then its result once it is in.
    std::shared_ptr<OnboardingQuestionnaireResultViewController> answeredResult(std::size_t row = 0) {
        // The screen returned by open() isn't needed, as answerAll() finds it again through the
        // navigation stack.
        open();
        answerAll(row);
        // Together with the 1.2 s of the last tap this makes 4.2 s, enough for the calculating
        // screen, gone by 2.05 s in the German test, and for the 0.9 s in which the blocks appear.
        Launch::advance(3);
        // The cast gives null when another screen is on top, so callers assert on it before they
        // go on.
        return std::dynamic_pointer_cast<OnboardingQuestionnaireResultViewController>(top());
    }
    // Row `row` on every question page (none on the goal page) and next, to the finish.
    void answerAll(std::size_t row = 0) {
        // The view is held for the whole loop, because the last tap on next puts the result on top
        // of the questionnaire.
        const auto view = questionnaire()->rootView();
        for (std::size_t page = 0; page < view->pages.size(); ++page) {
            // A page without a title is the goal page, which has no options to tap. The shortest
            // question pages have three options, so row can be 0 to 2; at() throws for a larger
            // one on those pages.
            if (view->pages[page].title()) tap(view->questionPageView()->optionViews.at(row));
            // On the last page the same button finishes the questionnaire and opens its result.
            tap(view->nextButton);
        }
    }

    ResultApp app;
    std::shared_ptr<UINavigationController> navigation;
    int resultDisappeared = 0;
    // Declared last and so destroyed first: the subscription ends before the counter it writes to
    // and the app it listens to are gone.
    Rx::DisposeBag bag;

private:
    // Static because it runs in the initializer list, before any member exists. The
    // questionnaire's own setting is written last and replaces a value the caller may have given
    // for it.
    static nlohmann::json with(nlohmann::json organic) {
        organic["onboarding_questionnaire"] = "after_results_long";
        return organic;
    }
};

// The app's resources with German texts in front: every English text, the questionnaire's own
// ones in German, and the English table beside them for analytics.
std::filesystem::path germanResources() {
    // The bundle still points at the original resources here, so this function has to run before
    // setResourcePath() takes its result.
    const std::filesystem::path original = Foundation::Bundle::main()->resourcePath();
    // The folder lies in the sandbox of the running process, so the app has to be launched first.
    // A second call in the same sandbox would throw, because the links already exist.
    const auto root = Foundation::Process::current().sandboxRoot() / "GermanResources";
    std::filesystem::create_directories(root);
    // Entries are linked, not copied, so the originals stay untouched and the folder is quick to
    // build.
    for (const auto& entry : std::filesystem::directory_iterator(original))
        std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directories(root / "en.lproj");
    // Analytics texts are expected in English under a German interface, so the English table has
    // to be reachable beside the German one.
    std::filesystem::create_symlink(original / "Localization.json", root / "en.lproj" / "Localization.json");
    std::ifstream in(original / "Localization.json");
    auto table = nlohmann::json::parse(in);
    // These are the texts that the answers with the first row and the result show, plus a few
    // buttons. Keys that aren't listed keep their English text.
    const nlohmann::json german = {
        {"onboarding_questionnaire_maintain_health", "Gesund bleiben"},
        {"onboarding_questionnaire_yes", "Ja"},
        {"onboarding_questionnaire_high_arrhythmias", "Unregelmäßiger Herzschlag"},
        {"onboarding_questionnaire_below_120", "Unter 120"},
        {"onboarding_questionnaire_no_im_fine", "Nein, passt"},
        {"onboarding_questionnaire_how_active_no_option", "Kaum Bewegung"},
        {"onboarding_questionnaire_sleep_enough_great_option", "Ja, erholt"},
        {"onboarding_questionnaire_rate_diet_healthy_option", "Meist gesund"},
        {"onboarding_questionnaire_habits_smoking_option", "Rauchen"},
        {"onboarding_questionnaire_habits_none_option", "Keine davon"},
        {"common_words_normal", "Normal"},
        {"onboarding_questionnaire_needs_work", "Ausbaufähig"},
        {"energy_good", "Gut"},
        {"statistics_blood_pressure", "Blutdruck"},
        {"onboarding_questionnaire_activity", "Aktivität"},
        {"onboarding_questionnaire_sleep", "Schlaf"},
        {"onboarding_questionnaire_diet", "Ernährung"},
        {"onboarding_questionnaire_habits", "Gewohnheiten"},
        {"tutorial_common_next", "Weiter"},
        {"common_words_continue", "Fortfahren"},
    };
    // update() replaces the listed keys and leaves the others as they are, so no key loses its
    // text.
    table.update(german);
    std::filesystem::create_directories(root / "de.lproj");
    // The stream is a temporary and closes at the end of the statement, so the table is fully
    // written before the path is returned.
    std::ofstream(root / "de.lproj" / "Localization.json") << table.dump();
    return root;
}

TEST(QuestionnaireFlowTest, UnderAGermanInterfaceFromTheAnswersToTwoDailyReminders) {
    QuestionnaireApp flow(nlohmann::json::object(), "de_DE");
    // The app has to be running for its bundle and sandbox to exist, and the path has to change
    // before open(), so that the screens read their texts from the German table.
    Foundation::Bundle::main()->setResourcePath(germanResources());
    const auto questionnaire = flow.open();
    ASSERT_NE(questionnaire, nullptr);
    EXPECT_EQ(events("questionnaire_shown"), 1);
    // Shows that the German table is in use; without this, the English analytics checks below
    // would prove nothing.
    EXPECT_EQ(questionnaire->rootView()->questionPageView()->optionViews[0]->optionView->titleLabel->text(),
              "Gesund bleiben");
    // answerAll() is used here and not answeredResult(), whose extra three seconds would skip the
    // calculating screen that is examined below.
    flow.answerAll();

    // The answers go to analytics in English.
    for (const auto& [event, english] :
         {std::pair{"questionnaire_goal_tapped", "Stay healthy and keep it that way"},
          std::pair{"questionnaire_habits_tapped", "Smoking"},
          std::pair{"questionnaire_bloodpressure_entered", "Below 120"}}) {
        // Each answer is logged once, with the English text of the option that was shown in
        // German.
        SCOPED_TRACE(event);
        EXPECT_EQ(events(event), 1);
        EXPECT_TRUE(logged(english));
    }
    // The German wording of the first answer must not reach analytics at all.
    EXPECT_FALSE(logged("Gesund bleiben"));
    EXPECT_EQ(events("questionnaire_summary_shown"), 1);

    const auto result = std::dynamic_pointer_cast<OnboardingQuestionnaireResultViewController>(flow.top());
    ASSERT_NE(result, nullptr);
    const auto view = result->rootView();
    // The calculating screen covered the result from its creation; by now (1.2 s) it has counted
    // to 100 % and holds.
    ASSERT_EQ(result->children().size(), 1u);
    // The calculating screen is a child of the result and not a screen of the navigation stack, so
    // it's looked up among the children.
    const auto calculating =
        std::dynamic_pointer_cast<OnboardingQuestionnaireCalculatingViewController>(result->children()[0]);
    ASSERT_NE(calculating, nullptr);
    EXPECT_EQ(calculating->rootView()->percentLabel->text(), "100%");
    EXPECT_DOUBLE_EQ(calculating->rootView()->darkBackgroundView->alpha(), 1);
    EXPECT_EQ(view->goalView->alpha(), 0) << "the result waits under it";
    // Now 1.75 s after the tap on next. The layer as presented is read because a view's own alpha
    // jumps to its final value when an animation starts, while the presentation layer shows the
    // value on the way.
    Launch::advance(0.55);
    EXPECT_LT(calculating->rootView()->layer()->presentationOrSelf()->opacity(), 1) << "fading out";
    EXPECT_EQ(view->goalView->alpha(), 0);
    // At 2.05 s the child has been removed, and only then does the result show its blocks.
    Launch::advance(0.3);
    EXPECT_TRUE(result->children().empty()) << "closed after its fade";
    EXPECT_EQ(view->goalView->alpha(), 1);
    // goalView already reports its final alpha of 1, while the gradient at the bottom is still
    // seen part-way through its animation.
    EXPECT_LT(view->bottomGradientView->layer()->presentationOrSelf()->opacity(), 1)
        << "the blocks come in over 0.9 s";
    // One more second is longer than the 0.9 s of the animation, so the presented value must have
    // reached 1.
    Launch::advance(1);
    EXPECT_EQ(view->bottomGradientView->layer()->presentationOrSelf()->opacity(), 1);

    EXPECT_EQ(view->goalView->goalView->titleLabel->text(), "Gesund bleiben");
    const auto rows = view->influencingFactorsView->factorsStackView->arrangedSubviews();
    // The rows follow the category order, with the levels of each page's first option: below 120
    // is normal and green, hardly any activity needs work and is red, good sleep and a healthy
    // diet are green, and smoking needs work.
    const struct {
        const char* title;
        const char* level;
        const char* color;
    } expected[] = {{"Blutdruck", "Normal", "secondary_green"},
                    {"Aktivität", "Ausbaufähig", "secondary_red"},
                    {"Schlaf", "Gut", "secondary_green"},
                    {"Ernährung", "Gut", "secondary_green"},
                    {"Gewohnheiten", "Ausbaufähig", "secondary_red"}};
    // Asserted first, because the loop indexes the expected rows by the number of shown ones.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        const auto row = std::dynamic_pointer_cast<TitleDescriptionView>(rows[i]);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->titleLabel->text(), expected[i].title);
        EXPECT_EQ(row->descriptionLabel->text(), expected[i].level);
        EXPECT_EQ(row->descriptionLabel->textColor(), *UIColor::named(expected[i].color));
    }

    // Continue: no challenge is offered, so the daily reminders come up.
    QuestionnaireApp::tap(view->continueButton);
    // The reminders are presented as a sheet over the questionnaire, so they are found through the
    // app's topmost screen and not through flow.top().
    const auto reminder = std::dynamic_pointer_cast<OnboardingQuestionnaireDailyReminderViewController>(MainApp::top());
    ASSERT_NE(reminder, nullptr);
    EXPECT_EQ(reminder->modalPresentationStyle(), UIModalPresentationStyle::pageSheet);
    const auto sheet = reminder->rootView();
    // The second option stands for two reminders a day, which is why the next page has two rows.
    QuestionnaireApp::tap(sheet->howOftenPageView->optionViews[1]);
    QuestionnaireApp::tap(sheet->nextButton);
    const auto& page = sheet->setRemindersPageView;
    ASSERT_EQ(page->reminderViews.size(), 2u);
    // The second row starts at 12:00 and is the one changed below; the first stays as it is and
    // ends up as the 08:00 reminder.
    EXPECT_EQ(page->reminderViews[1]->titleLabel->text(), "12:00");
    QuestionnaireApp::tap(page->reminderViews[1]);
    const auto wheels = sheet->pickerView->pickerView;
    // The new time is set on the day the wheels already show, so only hour and minute change.
    wheels->pick(*Foundation::Calendar::current().date(13, 30, 0, wheels->date()));
    QuestionnaireApp::tap(sheet->pickerView->doneButton);
    // The row shows the new time only after the picker's done button has been tapped.
    EXPECT_EQ(page->reminderViews[1]->titleLabel->text(), "13:30");
    // On the reminders page the sheet's next button saves and closes, and the two seconds after it
    // cover the dismissal of the sheet and of what lies below.
    QuestionnaireApp::tap(sheet->nextButton);
    Launch::advance(2);
    MainApp::settle();

    EXPECT_EQ(pending(), (std::vector<std::string>{"measurementReminder0800", "measurementReminder1330"}))
        << "14:00 of the defaults removed";
    // The stored record has to name the same two identifiers as the pending notifications; one
    // without the other would leave settings and schedule apart.
    EXPECT_EQ(storedReminderInfo(*Foundation::UserDefaults::standard()),
              (ReminderInfo{true, {"measurementReminder0800", "measurementReminder1330"}}));
    EXPECT_EQ(events("onboarding_set_reminders"), 1);
    EXPECT_TRUE(logged("reminder_slots"));
    // Readable after closing only because flow.navigation still holds the controller.
    EXPECT_EQ(flow.navigation->presentingViewController(), nullptr) << "the questionnaire has closed";
    EXPECT_EQ(ResultApp::screen(), nullptr) << "with the result screen it was shown over";
    EXPECT_EQ(flow.resultDisappeared, 1);
    // Finishing through the reminders must not be logged as a tap on close; the test of closing
    // part-way expects 1 for the same event.
    EXPECT_EQ(events("questionnaire_start_closed"), 0) << "nobody tapped close";
}

TEST(QuestionnaireFlowTest, ContinueOffersTheChallengeOnlyWhenBothSwitchesAreOnAndNoneStarted) {
    // The three states of the challenge record: nothing stored, bytes that can't be parsed, and a
    // saved plan.
    enum class Days { none, unreadable, started };
    struct Case {
        const char* name;
        bool challenge;
        bool questionnaireChallenge;
        Days days;
        bool opensChallenge;
    };
    // An unreadable record counts as no challenge, so the offer is still made. The third row has
    // the same switches as the first, so the stored plan alone makes the difference there.
    const Case cases[] = {
        {"both on, none started", true, true, Days::none, true},
        {"both on, an unreadable record", true, true, Days::unreadable, true},
        {"both on, a started challenge", true, true, Days::started, false},
        {"the questionnaire's switch off", true, false, Days::none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets an app of its own, so no stored record or logged event carries over to the
        // next one.
        QuestionnaireApp flow(nlohmann::json{{"is_challenge_enabled", c.challenge},
                                             {"is_questionnaire_challenge_enabled", c.questionnaireChallenge}});
        const auto defaults = Foundation::UserDefaults::standard();
        // The bytes spell "not json", so data is present under the key but parsing it fails.
        if (c.days == Days::unreadable)
            defaults->set(Foundation::Data{'n', 'o', 't', ' ', 'j', 's', 'o', 'n'}, "challengeDaysStates");
        // A saved plan is enough to count as started; no start date is written here.
        if (c.days == Days::started)
            ChallengeConfig(defaults).saveDaysStates(ChallengeConfig::defaultPlan());
        // The record is written before the questionnaire opens, so it's in place when continue
        // decides where to go.
        const auto result = flow.answeredResult();
        ASSERT_NE(result, nullptr);
        QuestionnaireApp::tap(result->rootView()->continueButton);
        EXPECT_EQ(events("challenge_welcome_opened"), c.opensChallenge ? 1 : 0);
        // The start pages are pushed and the reminders presented, so the two are looked for in
        // different places. Exactly one of them must come up.
        EXPECT_EQ(std::dynamic_pointer_cast<StartChallengeViewController>(flow.top()) != nullptr, c.opensChallenge);
        EXPECT_EQ(std::dynamic_pointer_cast<OnboardingQuestionnaireDailyReminderViewController>(MainApp::top()) != nullptr,
                  !c.opensChallenge)
            << "otherwise the daily reminders";
    }
}

// The start pages after the questionnaire join its navigation controller; closing them or
// sliding to start dismisses that controller as a whole (questionnaire, result and start pages),
// and only then the result's closing is signalled, once. Only the slide starts the challenge.
TEST(QuestionnaireFlowTest, TheStartPagesJoinTheQuestionnaireAndLeaveWithItAsAWhole) {
    // Both ways out run through the same checks; they differ in the event and the start date that
    // only the slide leaves behind.
    for (const bool slide : {false, true}) {
        SCOPED_TRACE(slide ? "slid to start" : "closed");
        QuestionnaireApp flow(nlohmann::json{{"is_challenge_enabled", true},
                                             {"is_questionnaire_challenge_enabled", true}});
        const auto result = flow.answeredResult();
        ASSERT_NE(result, nullptr);
        QuestionnaireApp::tap(result->rootView()->continueButton);
        // Held weakly so that the test itself doesn't keep the start pages alive, which the last
        // check depends on.
        std::weak_ptr<StartChallengeViewController> start =
            std::dynamic_pointer_cast<StartChallengeViewController>(flow.top());
        ASSERT_FALSE(start.expired()) << "pushed on the questionnaire's navigation controller";
        // A second strong reference to the controller, used inside the callback below. Both
        // references must be dropped before the release of the screens can be checked.
        auto navigation = flow.navigation;
        EXPECT_EQ(navigation->viewControllers().size(), 4u)
            << "the measurement's result, the questionnaire, its result, the start pages";
        // The controller must be presented at this point, or the later check that it has been
        // dismissed would pass without meaning anything.
        ASSERT_NE(navigation->presentingViewController(), nullptr);
        // One entry is added per signal, telling whether the controller was still presented. A
        // single false therefore proves both the number of signals and their place after the
        // dismissal.
        std::vector<bool> presentedAtSignal;
        Rx::DisposeBag bag;
        flow.app.router().observers.result.disappearedSubject.asObservable()
            .subscribe([&](const BaseCoordinator::Event&) {
                presentedAtSignal.push_back(navigation->presentingViewController() != nullptr);
            })
            .disposed(bag);
        // Only the difference is checked, so signals from before the start pages were closed don't
        // count.
        const int before = flow.resultDisappeared;
        if (slide) {
            // The view is held only inside this block, so it doesn't keep the start pages alive
            // later.
            const auto view = start.lock()->rootView();
            QuestionnaireApp::tap(view->startPageView->continueButton);
            Launch::advance(5);
            // The slide is reported through the subject of the slider button, without moving a
            // finger across it.
            view->chartPageView->sliderButtonView->startButtonIsSlidedSubject.onNext({});
        } else {
            QuestionnaireApp::tap(start.lock()->rootView()->closeButton);
        }
        Launch::advance(2);
        MainApp::settle();
        EXPECT_EQ(presentedAtSignal, std::vector<bool>{false}) << "one signal, after the dismissal";
        EXPECT_EQ(flow.resultDisappeared - before, 1);
        EXPECT_EQ(navigation->presentingViewController(), nullptr) << "dismissed as a whole";
        EXPECT_FALSE(std::dynamic_pointer_cast<StartChallengeViewController>(MainApp::top()));
        EXPECT_FALSE(std::dynamic_pointer_cast<OnboardingQuestionnaireViewController>(MainApp::top()));
        EXPECT_EQ(events("challenge_started"), slide ? 1 : 0);
        // The start date is stored only by the slide; closing leaves it unset.
        EXPECT_EQ(Foundation::UserDefaults::standard()->optionalDate("challengeStartDate").has_value(), slide);
        // The subscription has to end first, because its callback dereferences navigation, which
        // is reset two lines below.
        bag = Rx::DisposeBag();
        flow.navigation.reset();
        navigation.reset();
        // A further second lets work that is still scheduled finish and drop its references.
        Launch::advance(1);
        EXPECT_TRUE(start.expired()) << "the start pages are let go";
    }
}

TEST(QuestionnaireFlowTest, BackFromTheResultKeepsTheAnswersAndEachFinishStartsAnotherResult) {
    QuestionnaireApp flow;
    // The second row is chosen because a kept answer of 1 can't be mistaken for a preselected
    // first option.
    auto result = flow.answeredResult(1);
    ASSERT_NE(result, nullptr);
    QuestionnaireApp::tap(result->rootView()->backButton);
    const auto questionnaire = flow.questionnaire();
    ASSERT_EQ(flow.top(), questionnaire);
    // Index 9 is the last of the ten pages, so going back returns to where the questionnaire was
    // finished and not to its start.
    EXPECT_EQ(questionnaire->rootView()->currentPageIndex, 9u);
    EXPECT_EQ(questionnaire->rootView()->questionPageView()->selectedOptionIndexes,
              (std::vector<std::size_t>{1}));
    // No option is tapped again: the kept answer is enough for next to finish once more.
    QuestionnaireApp::tap(questionnaire->rootView()->nextButton);
    EXPECT_NE(std::dynamic_pointer_cast<OnboardingQuestionnaireResultViewController>(flow.top()), nullptr);
    // The first finish and the second each log a shown summary, so the count is 2.
    EXPECT_EQ(events("questionnaire_summary_shown"), 2);
}

TEST(QuestionnaireFlowTest, ClosedPartWayItStoresAndSchedulesNothing) {
    QuestionnaireApp flow;
    // Not const, because the test has to let go of its own reference before it checks the release.
    auto questionnaire = flow.open();
    ASSERT_NE(questionnaire, nullptr);
    // Reminders may already be planned at this point, so the list is compared with the later one
    // and isn't expected to be empty.
    const auto before = pending();
    // Three steps cover the goal question, the goal page without options and the heart disease
    // question, which leaves the questionnaire open on its fourth page.
    for (int page = 0; page < 3; ++page) {
        const auto view = questionnaire->rootView();
        // The title again tells question pages from the goal page, where there is nothing to tap.
        if (view->pages[view->currentPageIndex].title())
            QuestionnaireApp::tap(view->questionPageView()->optionViews.at(0));
        QuestionnaireApp::tap(view->nextButton);
    }
    const std::weak_ptr<OnboardingQuestionnaireViewController> weak = questionnaire;
    QuestionnaireApp::tap(questionnaire->rootView()->closeButton);
    Launch::advance(2);
    // Tapping close is logged once, and the result below still signals its closing exactly once,
    // although no summary was reached.
    EXPECT_EQ(events("questionnaire_start_closed"), 1);
    EXPECT_EQ(flow.resultDisappeared, 1);
    EXPECT_EQ(events("questionnaire_summary_shown"), 0);
    EXPECT_EQ(pending(), before);
    // The record must be missing altogether, not merely switched off or empty.
    EXPECT_FALSE(Foundation::UserDefaults::standard()->object(ReminderInfo::userDefaultsKey).has_value());
    // The navigation controller holds the questionnaire in its stack, so this reference and the
    // local one both have to go before the weak pointer can expire.
    flow.navigation.reset();
    questionnaire.reset();
    Launch::advance(1);
    EXPECT_TRUE(weak.expired()) << "the questionnaire is let go";
}

} // namespace

} // namespace questionnaire_flow_test
