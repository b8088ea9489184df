// The dashboard coordinator's heart-age, challenge, sleep and workout flows over the dashboard's
// flow in its tab and the dashboard's services, driven through the view model's and the router's
// subjects: which child opens, how it is shown, what is reported and what is stored.

#include "DashboardFlowsTestSupport.hpp"
#include "DashboardHostTestSupport.hpp"

#include "Foundation/Shared.hpp"
#include "HealthKit/HKHealthDatabase.hpp"
#include "UIKit/UIView+Rendering.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ActivitySleepViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ActivityWorkoutViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAge/Tutorial/HeartAgeTutorialViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeCalculatingTimer/HeartAgeCalculatingTimerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartAgeLeftMeasurements/HeartAgeLeftMeasurementsViewController.hpp"
#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutStore.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

namespace dashboard_flows_test {

using Launch = screen_host::ScreenHost;
using dashboard_host::DashboardApp;
using Kind = ModalTransition::Case;
using dashboard_flows::children;
using dashboard_flows::defaults;
using dashboard_flows::emit;
using dashboard_flows::eventLines;
using dashboard_flows::flowChildren;
using dashboard_flows::storeMeasurements;

// The flag fills the one organic entry, "dashboard_new_activity_measurement_style". It defaults to
// true, so a test that calls options() without an argument runs with that style switched on.
dashboard_host::DashboardOptions options(bool newDesign = true) {
    dashboard_host::DashboardOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", newDesign}};
    return options;
}

// The name of the dashboard's child screen on top, "Dashboard" for the dashboard itself, or none.
std::string topTitle() {
    // The controller's dynamic type decides the name. A top screen of a type not listed here gives
    // an empty string, which fails a title comparison instead of stopping the test.
    const auto top = DashboardApp::top();
    if (std::dynamic_pointer_cast<DashboardViewController>(top)) return "Dashboard";
    if (std::dynamic_pointer_cast<HeartAgeCalculatingTimerViewController>(top))
        return "Heart age calculating";
    if (std::dynamic_pointer_cast<HeartAgeLeftMeasurementsViewController>(top))
        return "Heart age measurements left";
    if (std::dynamic_pointer_cast<HeartAgeTutorialViewController>(top)) return "Heart age tutorial";
    if (std::dynamic_pointer_cast<ActivitySleepViewController>(top)) return "Sleep";
    if (std::dynamic_pointer_cast<ActivityWorkoutViewController>(top)) return "Workout";
    return {};
}

// Counts whole lines equal to the text, so a line that merely contains it adds nothing. The cast
// makes the result comparable with plain int literals.
int printed(const std::string& text) {
    const auto lines = Launch::lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// ---- Heart age ------------------------------------------------------------------------------

TEST(DashboardFlowsTest, APanelTapOpensTheScreenOfTheHeartAgeStage) {
    // Each row stores a count, a completed flag and an end date, taps the panel, and then checks
    // both possible children, so opening the wrong screen fails as surely as opening none.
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
        // A new app is built for each row, so children opened by an earlier row are not in the
        // lists checked below.
        const DashboardApp app(options());
        const auto& config = app.container->sessionService->heartAgeConfig;
        // The needed count and the period length are set before the measurements are stored,
        // because storing can itself start a period from these two values.
        config->setHeartAgeMeasurementCount(8);
        config->setHeartAgeCalculationTime(30);
        storeMeasurements(*app.container, c.stored);
        // The store's change may have started a period; the case decides.
        config->setHeartAgeCalculatingEndDate(
            c.end ? std::optional(Foundation::Date::now().addingTimeInterval(*c.end)) : std::nullopt);
        defaults().set(c.completed, "didHeartAgeScreenCompleted");
        // Taken just before the tap, so that a period started by the tap ends 30 minutes after
        // this moment, give or take the second allowed below.
        const auto tapped = Foundation::Date::now();
        emit(app.dashboard()->viewModel->heartAgeTappedSubject);
        const auto left = children<HeartAgeLeftMeasurementsCoordinator>(app);
        const auto timer = children<HeartAgeCalculatingTimerCoordinator>(app);
        // Both lists are checked in every row. A row that opens nothing expects 0 and 0, and the
        // others expect 1 in exactly one of them.
        EXPECT_EQ(left.size(), c.opens == Opens::leftMeasurements ? 1U : 0U);
        EXPECT_EQ(timer.size(), c.opens == Opens::calculating ? 1U : 0U);
        // A loop is used instead of front(), because the list is empty in the rows that open
        // something else and the size check above does not stop the test.
        for (const auto& child : left) {
            EXPECT_EQ(child->modalTransition().kind(), Kind::slide);
        }
        for (const auto& child : timer) {
            EXPECT_EQ(child->modalTransition().kind(), Kind::slide);
        }
        if (c.opens != Opens::nothing) {
            EXPECT_EQ(topTitle(), c.opens == Opens::calculating ? "Heart age calculating"
                                                                : "Heart age measurements left");
        }
        const auto end = config->heartAgeCalculatingEndDate();
        if (c.startsPeriod) {
            // The assertion guards the dereference that follows. When it fails it leaves the whole
            // test, so the remaining rows do not run.
            ASSERT_TRUE(end);
            // 30 minutes times 60 is 1800 seconds after the tap.
            EXPECT_NEAR(end->timeIntervalSince(tapped), 1800, 1);
        } else if (c.end) {
            ASSERT_TRUE(end);
            // The end date was set slightly before the tap, hence the tolerance. With -1 it must
            // still lie about a second in the past; a restarted period would give about 1800
            // instead.
            EXPECT_NEAR(end->timeIntervalSince(tapped), *c.end, 1) << "the end date stays";
        }
    }
}

TEST(DashboardFlowsTest, TheCountdownEndingOpensTheCalculatingScreenWithoutChecks) {
    const DashboardApp app(options());
    // With this flag set, a panel tap opens nothing, as the "completed" row above shows. The
    // countdown's own subject must open the screen all the same, and with no measurements stored
    // by this test.
    defaults().set(true, "didHeartAgeScreenCompleted");
    emit(app.dashboard()->viewModel->openHeartAgeCalculatedScreen);
    ASSERT_EQ(children<HeartAgeCalculatingTimerCoordinator>(app).size(), 1U);
    EXPECT_EQ(topTitle(), "Heart age calculating");
}

// The rows vary the count and the period separately: 7 of 8 fails on the count although the period
// is 0, and 9 of 8 with 60 minutes fails on the running period although the count is reached.
TEST(DashboardFlowsTest, ASavedResultCompletesTheHeartAgeOneSecondLaterCountingEveryMeasurement) {
    struct Case {
        const char* name;
        int stored;
        // No value means that the stored key is removed, while 0 is stored as a real zero. Both
        // must behave as having no waiting time.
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
        const DashboardApp app(options());
        const auto& config = app.container->sessionService->heartAgeConfig;
        config->setHeartAgeMeasurementCount(8);
        // The period has to be in place before the measurements are stored, since reaching the
        // count is what starts it.
        if (c.minutes)
            config->setHeartAgeCalculationTime(*c.minutes);
        else
            defaults().removeObject("heartAgeCalculationTime");
        storeMeasurements(*app.container, c.stored);
        // An empty optional compares unequal to 60, so the row without a period skips this check
        // without a separate test.
        if (c.minutes == 60) {
            EXPECT_TRUE(config->heartAgeCalculatingEndDate()) << "the store started it";
        }
        HealthVariability saved;
        // The number in the id is one below the stored count: 9 stored gives "m8" and 7 stored
        // gives "m6".
        saved.id = "m" + std::to_string(c.stored - 1);
        app.router().observers.result.disappearedAfterSavedSubject.onNext(saved);
        // The two steps lie on either side of the one-second delay: at 0.9 s the flag must still
        // be unset, and at 1.1 s it must have its final value.
        Launch::advance(0.9);
        EXPECT_FALSE(defaults().boolForKey("didHeartAgeScreenCompleted")) << "not before 1 s";
        Launch::advance(0.2);
        EXPECT_EQ(defaults().boolForKey("didHeartAgeScreenCompleted"), c.completed);
        EXPECT_FALSE(defaults().boolForKey("shouldShowHeartAgeTutorialScreenAfterHK"))
            << "only an import makes the tutorial due";
    }
}

TEST(DashboardFlowsTest, AnImportCompletingTheHeartAgeShowsItsTutorialOnceOnTheNextReturn) {
    const DashboardApp app(options());
    const auto& config = app.container->sessionService->heartAgeConfig;
    config->setHeartAgeMeasurementCount(8);
    // Without a calculation time, nine measurements against a needed eight are ready at once, so
    // no period stands between the import and completion.
    defaults().removeObject("heartAgeCalculationTime");
    storeMeasurements(*app.container, 9);
    const auto coordinator = app.dashboard();
    // The counters are declared before the bag. Locals are destroyed in reverse order, so the
    // subscriptions that hold references to them go first.
    int closedDetail = 0;
    int completed = 0;
    Rx::DisposeBag bag;
    coordinator->viewModel->forceCloseDetailScreenSubject.asObservable()
        .subscribe([&closedDetail](const std::monostate&) { ++closedDetail; })
        .disposed(bag);
    app.router().observers.heartAgeAds.completedSubject.asObservable()
        .subscribe([&completed](const std::monostate&) { ++completed; })
        .disposed(bag);

    // Passing true makes both flags appear at once, with no time advanced in between. The route
    // through a saved result takes a second and leaves the tutorial flag unset.
    coordinator->markHeartAgeCompletedIfReady(true);
    EXPECT_TRUE(defaults().boolForKey("didHeartAgeScreenCompleted"));
    EXPECT_TRUE(defaults().boolForKey("shouldShowHeartAgeTutorialScreenAfterHK"));

    // A return before the HealthKit tutorial flow has appeared passes nothing.
    app.router().observers.result.disappearedSubject.onNext({});
    // One and a half seconds is longer than the delay after a return, so a count of 0 means that
    // the request was held back and is not just still waiting.
    Launch::advance(1.5);
    EXPECT_EQ(completed, 0);
    // This is the one condition changed between the two returns, so it accounts for the different
    // outcome. The second return also comes through another subject, the tab bar's.
    defaults().set(true, "didHealthKitTutorialFlowAppeared");
    app.router().observers.tabBar.backToDashboardSubject.onNext({});
    Launch::advance(0.9);
    EXPECT_EQ(completed, 0) << "1 s after the return";
    Launch::advance(0.2);
    // The completed event comes first and the child opens from it, so pending work is run before
    // the children are read.
    DashboardApp::settle();
    // The same return also asks an open detail screen to close, and it does so once.
    EXPECT_EQ(closedDetail, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(defaults().boolForKey("shownOnceHeartAgeTutorialScreenAfterHK"));
    const auto tutorials = children<HeartAgeTutorialCoordinator>(app);
    ASSERT_EQ(tutorials.size(), 1U);
    // The whole transition is compared here, including its fade style, where the slide and
    // full-screen checks in this file look at the kind alone.
    EXPECT_EQ(tutorials.front()->modalTransition(),
              ModalTransition::animation(ModalTransitionStyle::fade));
    EXPECT_EQ(topTitle(), "Heart age tutorial");
    Launch::advance(1); // once it has faded in
    tutorials.front()->viewModel->continueButtonTapped.onNext({});
    Launch::advance(1);
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty()) << "its continue closes it";

    // Never again.
    defaults().set(false, "shownOnceHeartAgeTutorialScreenAfterHK");
    // A third route back to the dashboard. The shown-once flag has just been cleared, so that flag
    // cannot be what keeps the tutorial shut; 2 s is again well past the one-second delay.
    coordinator->viewModel->detailViewCloseSubject.onNext({});
    Launch::advance(2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty());
}

TEST(DashboardFlowsTest, ATutorialDueWhileTheHealthKitTutorialShowsOpensOnceItCloses) {
    const DashboardApp app(options());
    // The age of 44 is a marker: finding it in the tutorial's view model below shows that the
    // profile was read from the user service.
    VitaluneUser profile;
    profile.age = 44;
    EXPECT_TRUE(app.container->userService->save(profile));
    defaults().set(true, "healthKitTutorialShowing");
    // The request is raised directly on the router's subject, so no measurements, calculation time
    // or completed flag are needed here.
    app.router().observers.heartAgeAds.completedSubject.onNext({});
    DashboardApp::settle();
    EXPECT_TRUE(children<HeartAgeTutorialCoordinator>(app).empty()) << "held back";
    // The flag is cleared before the close event is sent, so a coordinator that reads it on that
    // event finds the tutorial gone.
    defaults().set(false, "healthKitTutorialShowing");
    app.router().observers.healthKit.closeTutorialSubject.onNext({});
    DashboardApp::settle();
    const auto tutorials = children<HeartAgeTutorialCoordinator>(app);
    ASSERT_EQ(tutorials.size(), 1U);
    // The profile is optional in the view model, so it is checked before its age is read.
    ASSERT_TRUE(tutorials.front()->viewModel->userProfile);
    EXPECT_EQ(tutorials.front()->viewModel->userProfile->age, std::optional<std::int64_t>(44))
        << "with the stored profile";
    EXPECT_EQ(tutorials.front()->viewModel->healthMonitorService,
              app.container->healthMonitorService);
    // The first tutorial is still open, so a size of 1 means that the second close event added
    // nothing. The held request was used up by the first.
    app.router().observers.healthKit.closeTutorialSubject.onNext({});
    DashboardApp::settle();
    EXPECT_EQ(children<HeartAgeTutorialCoordinator>(app).size(), 1U) << "once for that request";
}

TEST(DashboardFlowsTest, StartingOrEndingTheChallengeOrClosingItsScreenRefreshesTheCards) {
    const DashboardApp app(options());
    // No challenge stored and its welcome not seen.
    defaults().removeObject("challengeDaysStates");
    defaults().removeObject("challengeStartDate");
    defaults().set(false, "isWelcomeMessageSeen");
    // Work set off by clearing the defaults runs out before the counter subscribes, so it does not
    // add to the count.
    Launch::runUntilIdle();
    const auto& model = app.dashboard()->viewModel;
    int refreshes = 0;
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
    // Saves a picture of the start screen at scale 2 for a person to look at; no assertion depends
    // on it. It has to be taken before the slide, which closes the screen.
    UIViewRendering::writePNG(*UIWindow::keyWindow(),
                              std::filesystem::temp_directory_path() / "DashboardStartChallenge.png", 2);
    start.front()->viewModel->startButtonIsSlidedSubject.onNext({});
    Launch::advance(1);
    // Starting the challenge accounts for exactly one refresh, which is the base for the total of
    // 3 below.
    EXPECT_EQ(refreshes, 1);
    const auto date = defaults().optionalDate("challengeStartDate");
    ASSERT_TRUE(date);
    // The two-second tolerance leaves room for the second that was advanced after the slide.
    EXPECT_NEAR(date->timeIntervalSince(Foundation::Date::now()), 0, 2);
    EXPECT_TRUE(children<StartChallengeCoordinator>(app).empty()) << "the screen has gone";
    app.container->sessionService->challengeConfig->finishedChallengeSubject.onNext({});
    app.router().observers.challenge.disappearedSubject.onNext({});
    // One refresh from the start, one from the finished challenge and one from the closed screen
    // make 3. No time is advanced before this check, so the last two must arrive synchronously.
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
    HKSleepRange range;
    // night(14) runs from 13 December 22:00 to 14 December 06:00, eight hours. The date is plain
    // arithmetic on seconds, so day 1 correctly starts on 30 November.
    range.range = {december(day - 1, 22), december(day, 6)};
    // Both devices cover the same hours, and the watch comes first. The reported device text
    // "AppleWatch, iPhone" is checked in this order.
    range.groups = {{SampleDeviceType::AppleWatch, {{Stage::asleepCore, range.range}}},
                    {SampleDeviceType::iPhone, {{Stage::inBed, range.range}}}};
    return Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range);
}

// Every workout has the same name and the same hours, so two of them differ only in id and day,
// and the newest is the one with the highest day.
HKWorkoutItem workout(const std::string& id, int day) {
    HKWorkoutItem item;
    item.id = id;
    item.name = "Running";
    item.startDate = december(day, 18);
    item.endDate = december(day, 19);
    // Kept in step with the dates by hand: 18:00 to 19:00 is 3600 seconds.
    item.duration = 3600;
    return item;
}

// Each row fills both lists, so a sleep subject that opened a workout, or the reverse, would be
// caught by the child counts.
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
        const DashboardApp app(options());
        const auto& activity = app.container->healthKitService->activityService;
        // For sleep rows the "night 14" label just says that something opens. The night itself is
        // recognised further down by its end time.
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
        // With nothing to open, the children and both events are checked for absence, and the row
        // ends here because the checks below read front().
        if (c.opens.empty()) {
            EXPECT_EQ(flowChildren(app), 0);
            EXPECT_TRUE(eventLines("sleep_screen_opened").empty());
            EXPECT_TRUE(eventLines("workout_screen_opened").empty());
            continue;
        }
        // These must be assertions that stop the test, since front() on an empty list is undefined
        // behaviour.
        ASSERT_EQ(sleeps.size(), sleep ? 1U : 0U);
        ASSERT_EQ(workouts.size(), sleep ? 0U : 1U);
        const auto events = eventLines(sleep ? "sleep_screen_opened" : "workout_screen_opened");
        ASSERT_EQ(events.size(), 1U);
        // The closing quote is part of the searched text, so the spot has to match in full and not
        // just begin with the expected word.
        EXPECT_NE(events.front().find("\"spot\": \"" + std::string(c.spot) + "\""), std::string::npos)
            << events.front();
        if (sleep) {
            // The end time tells the two nights apart: night 14 ends on 14 December at 06:00,
            // night 13 a day earlier.
            EXPECT_EQ(sleeps.front()->viewModel->item->sleepRange.range.endTime, december(14, 6));
            EXPECT_EQ(sleeps.front()->modalTransition().kind(), Kind::fullScreen);
            EXPECT_NE(events.front().find("\"device\": \"AppleWatch, iPhone\""), std::string::npos)
                << events.front();
        } else {
            EXPECT_EQ(workouts.front()->viewModel->item.id, c.opens);
            EXPECT_EQ(workouts.front()->modalTransition().kind(), Kind::fullScreen);
        }
        EXPECT_EQ(topTitle(), sleep ? "Sleep" : "Workout");
    }
}

TEST(DashboardFlowsTest, AnEmptyCardOpensTheNewestStoredRecordOnlyInTheCurrentDesign) {
    for (const bool newDesign : {true, false}) {
        SCOPED_TRACE(newDesign ? "current design" : "older design");
        const DashboardApp app(options(newDesign));
        const auto& activity = app.container->healthKitService->activityService;
        // The newest workout, w9, is written between the other two, so taking either the first or
        // the last item written would open the wrong one.
        const auto written =
            HKWorkoutStore().writeWorkoutItems({workout("w3", 3), workout("w9", 9), workout("w5", 5)})
                .subscribe();
        // The workouts must be in the store before a card falls back to it, so the write is
        // allowed to finish first.
        Launch::runUntilIdle();
        activity->sleepService->todaySubject.onNext({{}, false});
        activity->workoutService->todaySubject.onNext({{}, false});
        const auto& model = app.dashboard()->viewModel;
        emit(model->openLastSleepSubject);
        // The expectation is the same in both designs. Workouts alone were written, so even a look
        // into the store finds no night to open.
        EXPECT_EQ(printed("Sleep empty state"), 1) << "no night is stored";
        emit(model->openLastWorkoutSubject);
        const auto workouts = children<ActivityWorkoutCoordinator>(app);
        if (newDesign) {
            ASSERT_EQ(workouts.size(), 1U);
            EXPECT_EQ(workouts.front()->viewModel->item.id, "w9") << "the newest start";
            const auto events = eventLines("workout_screen_opened");
            ASSERT_EQ(events.size(), 1U);
            EXPECT_NE(events.front().find("\"spot\": \"dashboard\""), std::string::npos);
            // Opening the stored workout replaces the empty state, so the two outcomes never occur
            // together.
            EXPECT_EQ(printed("Workout empty state"), 0);
        } else {
            EXPECT_TRUE(workouts.empty());
            EXPECT_EQ(printed("Workout empty state"), 1);
        }
    }
}

// The "both" row fixes the precedence: an entry that carries a workout and a night opens the
// workout, and the night stays closed.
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
        const DashboardApp app(options());
        // A missing night is a null pointer and a missing workout an empty optional, so "neither"
        // builds an item with no record at all.
        const HKActivityItem item(c.sleep ? night(14) : nullptr,
                                  c.workout ? std::optional(workout("w14", 14)) : std::nullopt);
        // The subject is fired directly so that the moment before the scheduled work runs can be
        // observed: no child may exist yet.
        app.dashboard()->viewModel->openActivityItemSubject.onNext(item);
        EXPECT_EQ(flowChildren(app), 0) << "on the main scheduler, later";
        DashboardApp::settle();
        const std::string opens = c.opens;
        EXPECT_EQ(children<ActivityWorkoutCoordinator>(app).size(), opens == "Workout" ? 1U : 0U);
        EXPECT_EQ(children<ActivitySleepCoordinator>(app).size(), opens == "Sleep" ? 1U : 0U);
        // When nothing opens, the workout event is the one looked up and its expected count is 0;
        // the two child counts above cover both kinds of screen.
        const auto events =
            eventLines(opens == "Sleep" ? "sleep_screen_opened" : "workout_screen_opened");
        ASSERT_EQ(events.size(), opens.empty() ? 0U : 1U);
        if (!events.empty()) {
            // This route reports its own spot, "measurements", which differs from the "dashboard"
            // and "push" of the cards and notifications.
            EXPECT_NE(events.front().find("\"spot\": \"measurements\""), std::string::npos);
        }
    }
}

TEST(DashboardFlowsTest, TheConnectCardAsksForAllHealthTypesUntilHealthDataWasOffered) {
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered ? "offered before" : "never offered");
        const DashboardApp app(options());
        const auto& healthKit = app.container->healthKitService;
        // A stored answer of false already counts as offered. Passing no value is the case in
        // which health data was never offered.
        screen_host::storeAcceptedPermission(*app.container, offered ? std::optional<bool>(false) : std::nullopt);
        // The calls and the log are read before the tap, because starting the app may have left
        // entries of its own. What follows is judged by the difference.
        const auto activityCalls = healthKit->activityService->requestAuthorizationCalls();
        const auto requests = [] {
            std::vector<std::string> lines;
            // rfind with position 0 matches only at the start of the line, so it serves as a
            // prefix test.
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
        // The old length is the index of the first new entry: with two requests logged before the
        // tap, after[2] is the one the tap caused. The size assertion above keeps this index in
        // range.
        EXPECT_EQ(after[before.size()], offered ? "request 3 types" : "request 10 types");
        if (offered) {
            // Once health data was offered, the tap goes straight to the activity service, which
            // adds exactly one call to the count taken before.
            EXPECT_EQ(healthKit->activityService->requestAuthorizationCalls(), activityCalls + 1);
        }
    }
}

} // namespace dashboard_flows_test
