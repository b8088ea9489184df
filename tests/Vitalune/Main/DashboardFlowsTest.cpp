// The dashboard coordinator's heart-age, challenge, sleep and workout flows on the main screen,
// driven through the view model's and the router's subjects: which child opens, how it is shown,
// what is reported and what is stored.

#include "MainHarness.hpp"

#include "Foundation/Shared.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/UIInput.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/EndChallenge/FinishChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/StartChallengeCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/Progress/ChallengeProgressCoordinator.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutStore.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

namespace dashboard_flows_test {

using main_harness::Launch;
using main_harness::MainApp;
using main_harness::MainOptions;
using Kind = ModalTransition::Case;

// Each case launches the app, writes the state it needs into user defaults and the services, fires
// a subject of the dashboard's view model or the router, and then looks at the result. The result
// is read from the dashboard's running child coordinators, the title on top, the tracked event
// lines and the stored defaults. User defaults and the launch log are the state that helpers and
// tests share, so the order is launch, store, fire, settle, check. Time moves through
// `Launch::advance`, which lets delays be tested just before and just after they end. Most tests
// are tables of cases, with a trace naming the case that failed.
MainOptions options(bool newDesign = true) {
    MainOptions options;
    // Only the design flag varies. The empty-card test passes both values, and the other tests
    // here use the default of true.
    options.organic = {{"startup_measurement", "none"},
                       {"dashboard_new_activity_measurement_style", newDesign}};
    return options;
}

// The dashboard's running children of type T.
template <class T> std::vector<std::shared_ptr<T>> children(const MainApp& app) {
    // The cast gives null for a child of another type, which is how the filter works. A base class
    // as T matches every child derived from it. The returned pointers share ownership, so a child
    // stays alive while the caller holds the vector, even after the dashboard has dropped it.
    std::vector<std::shared_ptr<T>> found;
    for (const auto& [id, child] : app.dashboard()->childCoordinators())
        if (auto typed = std::dynamic_pointer_cast<T>(child)) found.push_back(typed);
    return found;
}

// The number of dashboard children of any of the heart-age, challenge and activity flows.
int flowChildren(const MainApp& app) {
    // Zero means that none of these eight kinds is open as a direct child of the dashboard. A
    // screen opened by one of these children is not counted, and neither is a dashboard child of
    // another kind.
    return static_cast<int>(children<HeartAgeCalculatingTimerCoordinator>(app).size() +
                            children<HeartAgeLeftMeasurementsCoordinator>(app).size() +
                            children<HeartAgeTutorialCoordinator>(app).size() +
                            children<StartChallengeCoordinator>(app).size() +
                            children<ChallengeProgressCoordinator>(app).size() +
                            children<FinishChallengeCoordinator>(app).size() +
                            children<ActivitySleepCoordinator>(app).size() +
                            children<ActivityWorkoutCoordinator>(app).size());
}

// Every "[TRACK EVENT]: " line naming `name`.
std::vector<std::string> eventLines(const std::string& name) {
    // `rfind` with position 0 can match only at the start of the line, so this is a prefix test.
    // The space after the name keeps an event from matching a longer name that begins the same
    // way. Lines keep their order in the log, so `back()` is the latest one.
    std::vector<std::string> found;
    for (const auto& line : Launch::lines())
        if (line.rfind("[TRACK EVENT]: " + name + " ", 0) == 0) found.push_back(line);
    return found;
}

// Counts lines equal to the whole text, unlike the prefix match for events, so a line with
// anything added does not count.
int printed(const std::string& text) {
    const auto lines = Launch::lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Settling after the event lets work that was queued on the main scheduler run before the caller
// checks. A test that wants to look between the event and its effect must call `onNext` itself, as
// the activity list test does.
void emit(Rx::PublishSubject<std::monostate>& subject) {
    subject.onNext({});
    MainApp::settle();
}

// This is the shared standard store, so a value set here is the one the running app reads under
// the same key.
Foundation::UserDefaults& defaults() { return *Foundation::UserDefaults::standard(); }

// Stores `count` measurements one hour apart, all in the past and oldest first. With a count of 9,
// "m0" is nine hours old and "m8" one hour old, so the newest id is always "m" followed by count -
// 1. The saved-result test relies on that.
void storeMeasurements(const MainApp& app, int count) {
    const auto& storage = app.app->dependencies().healthMonitorService->storageService();
    for (int i = 0; i < count; ++i) {
        HealthVariability item;
        item.id = "m" + std::to_string(i);
        item.date = Foundation::Date::now().addingTimeInterval(-3600.0 * (count - i));
        EXPECT_TRUE(storage->save(item));
    }
    // The view model recomputes each history on the store's queue.
    Launch::advance(0.5);
    MainApp::settle();
}

// ---- Heart age ------------------------------------------------------------------------------

TEST(DashboardFlowsTest, APanelTapOpensTheScreenOfTheHeartAgeStage) {
    // The expected outcome of the tap. For `nothing` the title is not compared, only the absence
    // of both screens.
    enum class Opens { nothing, leftMeasurements, calculating };
    struct Case {
        const char* name;
        int stored;
        bool completed;
        // Seconds from now of the stored end date; none: no end date.
        std::optional<double> end;
        Opens opens;
        // Whether the tap stores now + 30 minutes.
        bool startsPeriod;
    };
    // "heartAgeMeasurementCount" 8 and a 30-minute period throughout.
    const Case cases[] = {
        {"seven of eight", 7, false, std::nullopt, Opens::leftMeasurements, false},
        {"nine of eight: the period starts", 9, false, std::nullopt, Opens::calculating, true},
        {"period running", 9, false, 600, Opens::nothing, false},
        {"period passed", 9, false, -1, Opens::calculating, false},
        {"completed", 9, true, -1, Opens::nothing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        const auto& config = app.app->dependencies().sessionService->heartAgeConfig;
        // The threshold and the period length must be in place before measurements are stored,
        // because storing enough of them can itself start a period.
        config->setHeartAgeMeasurementCount(8);
        config->setHeartAgeCalculationTime(30);
        storeMeasurements(app, c.stored);
        // The store's change may have started a period; the case decides.
        config->setHeartAgeCalculatingEndDate(
            c.end ? std::optional(Foundation::Date::now().addingTimeInterval(*c.end)) : std::nullopt);
        // Written after the measurements are stored, so the case has the last word on this flag
        // too.
        defaults().set(c.completed, "didHeartAgeScreenCompleted");
        // Taken just before the tap, so a period started by the tap ends 1800 seconds after this
        // moment, give or take the second that the checks allow.
        const auto tapped = Foundation::Date::now();
        emit(app.dashboard()->viewModel->heartAgeTappedSubject);
        const auto left = children<HeartAgeLeftMeasurementsCoordinator>(app);
        const auto timer = children<HeartAgeCalculatingTimerCoordinator>(app);
        // Both kinds are counted in every case, so a tap that opened the wrong screen, or both
        // screens, fails here.
        EXPECT_EQ(left.size(), c.opens == Opens::leftMeasurements ? 1U : 0U);
        EXPECT_EQ(timer.size(), c.opens == Opens::calculating ? 1U : 0U);
        for (const auto& child : left) {
            EXPECT_EQ(child->modalTransition().kind(), Kind::slide);
        }
        for (const auto& child : timer) {
            EXPECT_EQ(child->modalTransition().kind(), Kind::slide);
        }
        if (c.opens != Opens::nothing) {
            EXPECT_EQ(MainApp::topTitle(), c.opens == Opens::calculating
                                               ? "Heart age calculating"
                                               : "Heart age measurements left");
        }
        const auto end = config->heartAgeCalculatingEndDate();
        // Two rules are checked. With nine measurements and no end date, the tap stores one 30
        // minutes ahead. With an end date already stored, the tap leaves it alone: 600 stays ten
        // minutes ahead, and -1 stays a second in the past although the calculating screen opens.
        if (c.startsPeriod) {
            ASSERT_TRUE(end);
            EXPECT_NEAR(end->timeIntervalSince(tapped), 1800, 1);
        } else if (c.end) {
            ASSERT_TRUE(end);
            EXPECT_NEAR(end->timeIntervalSince(tapped), *c.end, 1) << "the end date stays";
        }
    }
}

// The completed flag is set and no measurements are stored. A panel tap with that flag opens
// nothing, as the last case of the table above shows, so the screen appearing here proves that
// this subject bypasses those conditions.
TEST(DashboardFlowsTest, TheCountdownEndingOpensTheCalculatingScreenWithoutChecks) {
    const MainApp app(options());
    defaults().set(true, "didHeartAgeScreenCompleted");
    emit(app.dashboard()->viewModel->openHeartAgeCalculatedScreen);
    ASSERT_EQ(children<HeartAgeCalculatingTimerCoordinator>(app).size(), 1U);
    EXPECT_EQ(MainApp::topTitle(), "Heart age calculating");
}

TEST(DashboardFlowsTest, ASavedResultCompletesTheHeartAgeOneSecondLaterCountingEveryMeasurement) {
    struct Case {
        const char* name;
        int stored;
        // None removes the stored period length, while 0 stores a length of zero. Both must lead
        // to completion, so a missing value behaves like no waiting time.
        std::optional<int> minutes;
        bool completed;
    };
    // "heartAgeMeasurementCount" 8 throughout.
    const Case cases[] = {
        {"nine of eight, no period", 9, std::nullopt, true},
        {"nine of eight, a period of 0", 9, 0, true},
        {"seven of eight", 7, 0, false},
        {"nine of eight with a 60-minute period running", 9, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        const auto& config = app.app->dependencies().sessionService->heartAgeConfig;
        config->setHeartAgeMeasurementCount(8);
        // The key is removed rather than left alone, so the case does not depend on a value stored
        // earlier.
        if (c.minutes)
            config->setHeartAgeCalculationTime(*c.minutes);
        else
            defaults().removeObject("heartAgeCalculationTime");
        storeMeasurements(app, c.stored);
        // Nine measurements reach the threshold of 8, so storing them starts the 60-minute period.
        // It is still running a second after the result closes, and that is why this case must not
        // complete.
        if (c.minutes == 60) {
            EXPECT_TRUE(config->heartAgeCalculatingEndDate()) << "the store started it";
        }
        // The saved result carries the id of the newest stored measurement, "m8" when nine are
        // stored. It therefore stands for one already in the store and not for a tenth.
        HealthVariability saved;
        saved.id = "m" + std::to_string(c.stored - 1);
        app.router().observers.result.disappearedAfterSavedSubject.onNext(saved);
        // The two steps, 0.9 and then 0.2 seconds, end on either side of the one-second delay. The
        // first check catches a completion that comes too early, the second one that is late or
        // missing.
        Launch::advance(0.9);
        EXPECT_FALSE(defaults().boolForKey("didHeartAgeScreenCompleted")) << "not before 1 s";
        Launch::advance(0.2);
        EXPECT_EQ(defaults().boolForKey("didHeartAgeScreenCompleted"), c.completed);
        EXPECT_FALSE(defaults().boolForKey("shouldShowHeartAgeTutorialScreenAfterHK"))
            << "only an import makes the tutorial due";
    }
}

TEST(DashboardFlowsTest, AnImportCompletingTheHeartAgeShowsItsTutorialOnceOnTheNextReturn) {
    const MainApp app(options());
    const auto& config = app.app->dependencies().sessionService->heartAgeConfig;
    config->setHeartAgeMeasurementCount(8);
    // Without a stored period length nothing has to run out, so nine measurements against a
    // threshold of 8 are enough for completion at once.
    defaults().removeObject("heartAgeCalculationTime");
    storeMeasurements(app, 9);
    const auto coordinator = app.dashboard();
    int closedDetail = 0;
    int completed = 0;
    // Declared after the counters, so it is destroyed before them and the subscriptions end while
    // the integers they capture by reference still exist. Keep this order.
    Rx::DisposeBag bag;
    coordinator->viewModel->forceCloseDetailScreenSubject.asObservable()
        .subscribe([&closedDetail](const std::monostate&) { ++closedDetail; })
        .disposed(bag);
    app.router().observers.heartAgeAds.completedSubject.asObservable()
        .subscribe([&completed](const std::monostate&) { ++completed; })
        .disposed(bag);

    // Called directly, with true marking the completion as coming from an import. It takes effect
    // without the one-second wait of the saved-result path, and it also makes the tutorial due,
    // which that path does not.
    coordinator->markHeartAgeCompletedIfReady(true);
    EXPECT_TRUE(defaults().boolForKey("didHeartAgeScreenCompleted"));
    EXPECT_TRUE(defaults().boolForKey("shouldShowHeartAgeTutorialScreenAfterHK"));

    // A return before the HealthKit tutorial flow has appeared passes nothing.
    app.router().observers.result.disappearedSubject.onNext({});
    // Longer than the one-second delay after a return, so a count of 0 shows that the return was
    // turned away and is not merely still waiting.
    Launch::advance(1.5);
    EXPECT_EQ(completed, 0);
    // With this flag set, the next return is let through. It comes from the tab bar this time,
    // while the refused one came from the result screen.
    defaults().set(true, "didHealthKitTutorialFlowAppeared");
    app.router().observers.tabBar.backToDashboardSubject.onNext({});
    Launch::advance(0.9);
    EXPECT_EQ(completed, 0) << "1 s after the return";
    Launch::advance(0.2);
    MainApp::settle();
    // The subscription began before the first return, so a total of 1 covers both returns: the
    // detail screen was asked to close just once.
    EXPECT_EQ(closedDetail, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(defaults().boolForKey("shownOnceHeartAgeTutorialScreenAfterHK"));
    const auto tutorials = children<HeartAgeTutorialCoordinator>(app);
    ASSERT_EQ(tutorials.size(), 1U);
    EXPECT_EQ(tutorials.front()->modalTransition(),
              ModalTransition::animation(ModalTransitionStyle::fade));
    EXPECT_EQ(MainApp::topTitle(), "Heart age tutorial");
    Launch::advance(1); // once it has faded in
    tutorials.front()->viewModel->continueButtonTapped.onNext({});
    Launch::advance(1);
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty()) << "its continue closes it";

    // Never again.
    defaults().set(false, "shownOnceHeartAgeTutorialScreenAfterHK");
    // A third way of returning, from the detail view. The shown-once flag has just been cleared,
    // yet the tutorial must stay away, so that flag cannot be the only thing preventing a repeat.
    // Two seconds is more than the delay a return needs.
    coordinator->viewModel->detailViewCloseSubject.onNext({});
    Launch::advance(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty());
}

TEST(DashboardFlowsTest, ATutorialDueWhileTheHealthKitTutorialShowsOpensOnceItCloses) {
    const MainApp app(options());
    VitaluneUser profile;
    profile.age = 44;
    EXPECT_TRUE(app.app->dependencies().userService->save(profile));
    // While this flag is set, a completed heart age must not open its tutorial on top of the
    // HealthKit one. The request is kept and not dropped, as the close signal below shows.
    defaults().set(true, "healthKitTutorialShowing");
    app.router().observers.heartAgeAds.completedSubject.onNext({});
    MainApp::settle();
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty()) << "held back";
    // The flag is cleared before the close signal is sent, so the stored state already says that
    // the HealthKit tutorial has gone when the waiting request is taken up.
    defaults().set(false, "healthKitTutorialShowing");
    app.router().observers.healthKit.closeTutorialSubject.onNext({});
    MainApp::settle();
    const auto tutorials = children<HeartAgeTutorialCoordinator>(app);
    ASSERT_EQ(tutorials.size(), 1U);
    // Stops the test if no profile was handed over, because the next check reads through it.
    ASSERT_TRUE(tutorials.front()->viewModel->userProfile);
    EXPECT_EQ(tutorials.front()->viewModel->userProfile->age, std::optional<std::int64_t>(44))
        << "with the stored profile";
    EXPECT_EQ(tutorials.front()->viewModel->healthMonitorService,
              app.app->dependencies().healthMonitorService);
    // The first tutorial is still open, so a count of 1 means that the second close signal found
    // no request left to serve.
    app.router().observers.healthKit.closeTutorialSubject.onNext({});
    MainApp::settle();
    EXPECT_EQ(children<HeartAgeTutorialCoordinator>(app).size(), 1U) << "once for that request";
}

// ---- Challenge ------------------------------------------------------------------------------

void setChallenge(const MainApp& app, bool states, std::optional<int> daysAgo, bool welcomeSeen) {
    // Each of the three keys is either written or removed, so a case starts from exactly the
    // challenge state it names, whatever the launch left behind.
    if (states)
        app.app->dependencies().sessionService->challengeConfig->saveDaysStates(
            ChallengeConfig::defaultPlan());
    else
        defaults().removeObject("challengeDaysStates");
    // Tests whether a number was given, not its value, so 0 stores a start date of now. A value of
    // 4 gives a start four days ago, and -1 gives one a day ahead because the two minus signs
    // cancel.
    if (daysAgo)
        defaults().set(Foundation::Date::now().addingTimeInterval(-86400.0 * *daysAgo),
                       "challengeStartDate");
    else
        defaults().removeObject("challengeStartDate");
    defaults().set(welcomeSeen, "isWelcomeMessageSeen");
    // A stored start date can make the app select the challenge tab. That reaction has to finish
    // first, and the tap then brings the dashboard back; tapping earlier could be undone by the
    // late switch.
    Launch::runUntilIdle();
    app.tap(MainTabBarType::feed);
}

TEST(DashboardFlowsTest, TheInsightCardFollowsTheStoredChallenge) {
    struct Case {
        const char* name;
        bool states;
        std::optional<int> daysAgo;
        const char* top; // the screen on top; "Dashboard" when the tab switched
        bool challengeTab;
        int welcomeEvents;
    };
    // With the five-day plan the challenge runs while fewer than five days have passed since its
    // start, so 4 switches the tab and 5 opens the summary. Stored states with a future or missing
    // start date count as not running and also lead to the summary. Only when no states are stored
    // is the start screen offered.
    const Case cases[] = {
        {"day 0 of five", true, 0, "", true, 0},
        {"day 4 of five", true, 4, "", true, 0},
        {"day 5: over", true, 5, "Challenge summary", false, 0},
        {"a start date tomorrow", true, -1, "Challenge summary", false, 0},
        {"states without a start date", true, std::nullopt, "Challenge summary", false, 0},
        {"no states", false, std::nullopt, "Start challenge", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        setChallenge(app, c.states, c.daysAgo, false);
        // Makes sure the dashboard's tab is selected beforehand, so that a selected challenge tab
        // afterwards is the card's doing.
        ASSERT_EQ(app.selectedTab(), MainTabBarType::feed);
        emit(app.dashboard()->viewModel->openStartChallengeFromInsightCardSubject);
        Launch::advance(1);
        // When the tab switches, no dashboard flow may open as well, and `top` is not compared.
        // Otherwise the tab must stay where it was and `top` names the screen.
        if (c.challengeTab) {
            EXPECT_EQ(app.selectedTab(), MainTabBarType::challenge);
            EXPECT_EQ(flowChildren(app), 0);
        } else {
            EXPECT_EQ(app.selectedTab(), MainTabBarType::feed);
            EXPECT_EQ(MainApp::topTitle(), c.top);
        }
        const auto welcome = eventLines("challenge_welcome_opened");
        ASSERT_EQ(static_cast<int>(welcome.size()), c.welcomeEvents);
        // `back()` needs a line to read, and most cases expect none. The source tells this card's
        // start screen from the banner's, which reports "banner".
        if (!welcome.empty()) {
            EXPECT_NE(welcome.back().find("\"source\": \"recommended\""), std::string::npos);
        }
    }
}

// On day 2 the card would normally select the challenge tab. Without that tab there is no
// fallback: no screen opens and the selection stays.
TEST(DashboardFlowsTest, TheInsightCardDoesNothingDuringTheChallengeWithoutAChallengeTab) {
    const MainApp app(options());
    setChallenge(app, true, 2, true);
    // The bar without its challenge item, as when the challenge tab is switched off.
    for (const auto& item : app.tabBar().items())
        if (item->type == MainTabBarType::challenge) app.tabBar().stackView->removeArrangedSubview(item);
    emit(app.dashboard()->viewModel->openStartChallengeFromInsightCardSubject);
    Launch::advance(1);
    EXPECT_EQ(app.selectedTab(), MainTabBarType::feed);
    EXPECT_EQ(flowChildren(app), 0);
    EXPECT_EQ(MainApp::topTitle(), "Dashboard");
}

TEST(DashboardFlowsTest, TheBannerAndTheProgressCardOpenTheirChallengeScreens) {
    struct Case {
        const char* name;
        bool progressCard; // else the banner
        std::optional<int> daysAgo;
        bool welcomeSeen;
        const char* top;
    };
    // Every case has the plan stored, so the outcome depends on the card, the start date and the
    // welcome flag. Without a start date, the progress card leads to the summary if the welcome
    // was seen and to the start screen if not. On day 5 both values of the flag end at the
    // summary, but by different routes.
    const Case cases[] = {
        {"banner", false, std::nullopt, false, "Start challenge"},
        {"progress after the welcome and five days", true, 5, true, "Challenge summary"},
        {"progress, welcome seen, no start date", true, std::nullopt, true, "Challenge summary"},
        {"progress before the welcome, no start date", true, std::nullopt, false, "Start challenge"},
        {"progress on day 2", true, 2, true, "Challenge progress"},
        // The progress screen opens and, its days being over, opens the summary over itself.
        {"progress on day 5 before the welcome", true, 5, false, "Challenge summary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        setChallenge(app, true, c.daysAgo, c.welcomeSeen);
        const auto& model = app.dashboard()->viewModel;
        // The challenge tab reports its own entry when a start date selects it.
        const auto entered = eventLines("challenge_tab_entered").size();
        emit(c.progressCard ? model->openChallengeProgressSubject : model->openStartChallengeSubject);
        Launch::advance(1);
        EXPECT_EQ(MainApp::topTitle(), c.top);
        // One child is expected even when the summary lies over the progress screen. A summary
        // opened by the dashboard itself would be counted too and make two, so it has to belong to
        // the progress flow.
        EXPECT_EQ(flowChildren(app), 1);
        // Asking for the base class covers all the dashboard's children, including any outside the
        // counted flows. Those without a transition are skipped.
        for (const auto& child : children<BaseCoordinator>(app)) {
            if (child->transition()) {
                EXPECT_EQ(child->transition()->kind(), Kind::fullScreen);
            }
        }
        // Only the difference is compared, because setting up a start date may already have logged
        // an entry. The progress card adds exactly one in each of its cases, whichever screen ends
        // up on top.
        EXPECT_EQ(eventLines("challenge_tab_entered").size() - entered, c.progressCard ? 1U : 0U);
        const auto welcome = eventLines("challenge_welcome_opened");
        // The welcome event belongs to the banner's route. The progress card can also end at the
        // start screen, and then it reports no such event.
        ASSERT_EQ(welcome.size(), c.progressCard ? 0U : 1U);
        if (!welcome.empty()) {
            EXPECT_NE(welcome.back().find("\"source\": \"banner\""), std::string::npos);
        }
    }
}

TEST(DashboardFlowsTest, StartingOrEndingTheChallengeOrClosingItsScreenRefreshesTheCards) {
    const MainApp app(options());
    setChallenge(app, false, std::nullopt, false);
    const auto& model = app.dashboard()->viewModel;
    int refreshes = 0;
    // Destroyed before `refreshes`, which the subscription captures by reference.
    Rx::DisposeBag bag;
    model->refreshChallengeProgressSubject.asObservable()
        .subscribe([&refreshes](const std::monostate&) { ++refreshes; })
        .disposed(bag);
    // The start screen's slider starts the challenge.
    emit(model->openStartChallengeSubject);
    Launch::advance(1);
    const auto start = children<StartChallengeCoordinator>(app);
    ASSERT_EQ(start.size(), 1U);
    EXPECT_EQ(start.front()->spot, StartChallengeCoordinator::OpenSpot::otherCases);
    // Leaves a picture of the start screen in the temporary directory, at scale 2. Nothing is
    // compared with it, so it does not affect the result.
    UIViewRendering::writePNG(*UIWindow::keyWindow(),
                              std::filesystem::temp_directory_path() / "DashboardStartChallenge.png", 2);
    start.front()->viewModel->startButtonIsSlidedSubject.onNext({});
    Launch::advance(1);
    // Starting the challenge and the start screen going away together give a single refresh, not
    // one each.
    EXPECT_EQ(refreshes, 1);
    const auto date = defaults().optionalDate("challengeStartDate");
    ASSERT_TRUE(date);
    // The margin of two seconds is wider than the one-second advance made since the slide.
    EXPECT_NEAR(date->timeIntervalSince(Foundation::Date::now()), 0, 2);
    EXPECT_TRUE(children<StartChallengeCoordinator>(app).empty()) << "the screen has gone";
    app.app->dependencies().sessionService->challengeConfig->finishedChallengeSubject.onNext({});
    app.router().observers.challenge.disappearedSubject.onNext({});
    // One refresh from the start, one from the finished challenge and one from the challenge
    // screen disappearing. Neither of the last two needs settling, as the count is right straight
    // after the events.
    EXPECT_EQ(refreshes, 3);
}

// ---- Sleep and workout ----------------------------------------------------------------------

Foundation::Date december(int day, int hour) {
    // 1 December 2026, 00:00 UTC.
    return Foundation::Date::fromTimeIntervalSince1970(1796083200.0 + 86400.0 * (day - 1) +
                                                       3600.0 * hour);
}

// A night recorded by a watch and then a phone, ending on `day` at 06:00.
std::shared_ptr<HKSleepHeartRate> night(int day) {
    using Stage = HKSleepGroupType::Stage;
    // The night begins at 22:00 on the day before, so `night(14)` runs for eight hours, from the
    // 13th to 06:00 on the 14th. Both devices cover the whole range. The watch comes first, which
    // is the order the reported device text is expected to have.
    HKSleepRange range;
    range.range = {december(day - 1, 22), december(day, 6)};
    range.groups = {{SampleDeviceType::AppleWatch, {{Stage::asleepCore, range.range}}},
                    {SampleDeviceType::iPhone, {{Stage::inBed, range.range}}}};
    return Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range);
}

// An hour from 18:00 to 19:00 on the given day, matching the duration of 3600 seconds. The day
// alone decides which of several workouts is the newest.
HKWorkoutItem workout(const std::string& id, int day) {
    HKWorkoutItem item;
    item.id = id;
    item.name = "Running";
    item.startDate = december(day, 18);
    item.endDate = december(day, 19);
    item.duration = 3600;
    return item;
}

TEST(DashboardFlowsTest, CardsAndNotificationsOpenTheNewestRecordOfTodaysList) {
    enum class Subject { lastSleep, pushSleep, lastWorkout, pushWorkout };
    struct Case {
        const char* name;
        Subject subject;
        bool emptyList;
        // The id of the record that opens ("" for none) and the reported spot.
        std::string opens;
        const char* spot;
    };
    // The card and the notification open the same record and differ only in the reported spot. A
    // notification that finds today's list empty opens nothing and reports nothing.
    const Case cases[] = {
        {"sleep card", Subject::lastSleep, false, "night 14", "dashboard"},
        {"sleep notification", Subject::pushSleep, false, "night 14", "push"},
        {"sleep notification, empty list", Subject::pushSleep, true, "", ""},
        {"workout card", Subject::lastWorkout, false, "w14", "dashboard"},
        {"workout notification", Subject::pushWorkout, false, "w14", "push"},
        {"workout notification, empty list", Subject::pushWorkout, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        const auto& activity = app.app->dependencies().healthKitService->activityService;
        // The older record comes first in both lists, so opening the first entry instead of the
        // newest would fail. Both lists are filled in the non-empty cases, so opening the wrong
        // kind would show as well.
        const auto nights = c.emptyList ? HKActivityService::SleepService::Nights{}
                                        : HKActivityService::SleepService::Nights{night(13), night(14)};
        activity->sleepService->todaySubject.onNext({nights, true});
        activity->workoutService->todaySubject.onNext(
            {c.emptyList ? std::vector<HKWorkoutItem>{}
                         : std::vector<HKWorkoutItem>{workout("w13", 13), workout("w14", 14)},
             true});
        const auto& model = app.dashboard()->viewModel;
        switch (c.subject) {
        case Subject::lastSleep: emit(model->openLastSleepSubject); break;
        case Subject::pushSleep: emit(model->pushLastSleepSubject); break;
        case Subject::lastWorkout: emit(model->openLastWorkoutSubject); break;
        case Subject::pushWorkout: emit(model->pushLastWorkoutSubject); break;
        }
        const auto sleeps = children<ActivitySleepCoordinator>(app);
        const auto workouts = children<ActivityWorkoutCoordinator>(app);
        const bool sleep = c.subject == Subject::lastSleep || c.subject == Subject::pushSleep;
        // These cases end here, since the checks below read the first coordinator and the first
        // event, which do not exist for them.
        if (c.opens.empty()) {
            EXPECT_EQ(flowChildren(app), 0);
            EXPECT_TRUE(eventLines("sleep_screen_opened").empty());
            EXPECT_TRUE(eventLines("workout_screen_opened").empty());
            continue;
        }
        ASSERT_EQ(sleeps.size(), sleep ? 1U : 0U);
        ASSERT_EQ(workouts.size(), sleep ? 0U : 1U);
        const auto events = eventLines(sleep ? "sleep_screen_opened" : "workout_screen_opened");
        ASSERT_EQ(events.size(), 1U);
        EXPECT_NE(events.front().find("\"spot\": \"" + std::string(c.spot) + "\""), std::string::npos)
            << events.front();
        if (sleep) {
            // A night is recognised by its end, 06:00 on the 14th, and not by the text in `opens`;
            // only workouts are compared by id.
            EXPECT_EQ(sleeps.front()->viewModel->item->sleepRange.range.endTime, december(14, 6));
            EXPECT_EQ(sleeps.front()->modalTransition().kind(), Kind::fullScreen);
            EXPECT_NE(events.front().find("\"device\": \"AppleWatch, iPhone\""), std::string::npos)
                << events.front();
        } else {
            EXPECT_EQ(workouts.front()->viewModel->item.id, c.opens);
            EXPECT_EQ(workouts.front()->modalTransition().kind(), Kind::fullScreen);
        }
        EXPECT_EQ(MainApp::topTitle(), sleep ? "Sleep" : "Workout");
    }
}

TEST(DashboardFlowsTest, AnEmptyCardOpensTheNewestStoredRecordOnlyInTheCurrentDesign) {
    for (const bool newDesign : {true, false}) {
        SCOPED_TRACE(newDesign ? "current design" : "older design");
        const MainApp app(options(newDesign));
        const auto& activity = app.app->dependencies().healthKitService->activityService;
        const auto written =
            HKWorkoutStore().writeWorkoutItems({workout("w3", 3), workout("w9", 9), workout("w5", 5)})
                .subscribe();
        // The write has to finish before the cards are opened, or the stored workouts might not be
        // found yet. They were written in the order 3, 9, 5, so "w9" is neither first nor last and
        // can only be picked by its date.
        Launch::runUntilIdle();
        activity->sleepService->todaySubject.onNext({{}, false});
        activity->workoutService->todaySubject.onNext({{}, false});
        const auto& model = app.dashboard()->viewModel;
        // No night was stored, so the sleep card ends in its empty state in both designs. Only the
        // workout card can show the difference between them.
        emit(model->openLastSleepSubject);
        EXPECT_EQ(printed("Sleep empty state"), 1) << "no night is stored";
        emit(model->openLastWorkoutSubject);
        const auto workouts = children<ActivityWorkoutCoordinator>(app);
        if (newDesign) {
            ASSERT_EQ(workouts.size(), 1U);
            EXPECT_EQ(workouts.front()->viewModel->item.id, "w9") << "the newest start";
            const auto events = eventLines("workout_screen_opened");
            ASSERT_EQ(events.size(), 1U);
            EXPECT_NE(events.front().find("\"spot\": \"dashboard\""), std::string::npos);
            EXPECT_EQ(printed("Workout empty state"), 0);
        } else {
            // The same three workouts are stored in this design too, but the card does not fall
            // back to them.
            EXPECT_TRUE(workouts.empty());
            EXPECT_EQ(printed("Workout empty state"), 1);
        }
    }
}

TEST(DashboardFlowsTest, AnActivityListEntryOpensItsWorkoutElseItsNight) {
    struct Case {
        const char* name;
        bool sleep;
        bool workout;
        const char* opens; // "" for nothing
    };
    const Case cases[] = {{"both", true, true, "Workout"},
                          {"a night", true, false, "Sleep"},
                          {"a workout", false, true, "Workout"},
                          {"neither", false, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MainApp app(options());
        // Either half may be missing: a null night or an empty optional. When both are present the
        // workout wins, and with neither the entry opens nothing.
        const HKActivityItem item(c.sleep ? night(14) : nullptr,
                                  c.workout ? std::optional(workout("w14", 14)) : std::nullopt);
        // Sent without the `emit` helper, which would settle at once and hide that the screen
        // opens only on a later turn of the main scheduler.
        app.dashboard()->viewModel->openActivityItemSubject.onNext(item);
        EXPECT_EQ(flowChildren(app), 0) << "on the main scheduler, later";
        MainApp::settle();
        const std::string opens = c.opens;
        EXPECT_EQ(children<ActivityWorkoutCoordinator>(app).size(), opens == "Workout" ? 1U : 0U);
        EXPECT_EQ(children<ActivitySleepCoordinator>(app).size(), opens == "Sleep" ? 1U : 0U);
        const auto events =
            eventLines(opens == "Sleep" ? "sleep_screen_opened" : "workout_screen_opened");
        ASSERT_EQ(events.size(), opens.empty() ? 0U : 1U);
        if (!events.empty()) {
            EXPECT_NE(events.front().find("\"spot\": \"measurements\""), std::string::npos);
        }
    }
}

TEST(DashboardFlowsTest, TheConnectCardAsksForAllHealthTypesUntilHealthDataWasOffered) {
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "offered before" : "never offered");
        const MainApp app(options());
        const auto& healthKit = app.app->dependencies().healthKitService;
        // A stored answer of false still counts as having been offered; only the absence of an
        // answer counts as never offered.
        main_harness::storeAcceptedPermission(app, offered ? std::optional<bool>(false) : std::nullopt);
        const auto activityCalls = healthKit->activityService->requestAuthorizationCalls();
        // Picks the authorization requests out of the health database's log. The log may already
        // hold some from the launch, so the test compares it before and after the tap.
        const auto requests = [] {
            std::vector<std::string> lines;
            for (const auto& line : HKHealthDatabase::current()->logLines())
                if (line.rfind("request ", 0) == 0) lines.push_back(line);
            return lines;
        };
        const auto before = requests();
        emit(app.dashboard()->viewModel->requestPermissionActivitySubject);
        Launch::advance(1);
        EXPECT_EQ(eventLines("AH_connect_dashboard_tapped").size(), 1U);
        const auto after = requests();
        // A granted request for every type goes on to ask for the activity types.
        ASSERT_GT(after.size(), before.size());
        // The old length is the index of the first new entry: with two requests before the tap,
        // this reads `after[2]`. The check above guarantees that it exists. Later requests are not
        // compared, since a granted one is followed by another.
        EXPECT_EQ(after[before.size()], offered ? "request 3 types" : "request 10 types");
        // If health data was offered before, the card goes straight to the activity service, which
        // must be asked exactly once more than before the tap.
        if (offered) {
            EXPECT_EQ(healthKit->activityService->requestAuthorizationCalls(), activityCalls + 1);
        }
    }
}

} // namespace dashboard_flows_test
