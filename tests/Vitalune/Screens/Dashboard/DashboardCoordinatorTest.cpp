// The dashboard coordinator's single-step routes: each opens its child flow with its transition
// and analytics, the heart-risk route by the stored profile, the readiness notification and the
// explainer's dismissal report.

#include "DashboardHostTestSupport.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Coordinators/ModalCoordinator.hpp"
#include "Vitalune/Core/Coordinators/NavigationCoordinator.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Reusable/MediaPlayer/MediaPlayer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ShareViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

using dashboard_host::DashboardApp;
using dashboard_host::DashboardOptions;

namespace dashboard_coordinator_test {

using Launch = screen_host::ScreenHost;

using screen_host::record;

using screen_host::childIds;
using screen_host::newChildren;
using screen_host::shownAs;

// Fires `trigger`, lets `wait` seconds pass, and returns the one new child (none: fails).
std::shared_ptr<BaseCoordinator> openOne(DashboardCoordinator& coordinator,
                                         const std::function<void()>& trigger, double wait = 0) {
    // The children already open are remembered by id, so the new one is found as the difference
    // and not by its position. A wrong count is reported without stopping; with none added the
    // result is null, which is why callers assert it before use.
    const auto before = childIds(coordinator);
    trigger();
    DashboardApp::settle();
    if (wait > 0) Launch::advance(wait);
    const auto added = newChildren(coordinator, before);
    EXPECT_EQ(added.size(), 1U);
    return added.empty() ? nullptr : added.front();
}

// The children are copied first because a dismissal can change the collection being walked, and
// the copies keep each child alive through its own dismissal. Settling and a second on the clock
// then let the closing finish before the next route is tried.
void closeAll(DashboardCoordinator& coordinator) {
    std::vector<std::shared_ptr<BaseCoordinator>> children;
    for (const auto& [id, child] : coordinator.childCoordinators()) children.push_back(child);
    for (const auto& child : children) coordinator.dismissChild(child, false);
    DashboardApp::settle();
    Launch::advance(1);
}

// Whether the screen of `child` is the one on top (alone or as the top of its navigation stack).
bool isOnTop(BaseCoordinator& child) {
    const auto top = DashboardApp::top();
    if (!top) return false;
    const auto& screen = child.controller();
    if (top == screen) return true;
    // A flow's controller may be the navigation controller around the top screen, so that is
    // compared next. The test for null matters: when the flow's screen is no navigation controller
    // the cast gives null, and two nulls would compare as equal.
    const auto navigation = top->navigationController();
    return navigation && navigation == std::dynamic_pointer_cast<UINavigationController>(screen);
}

TEST(DashboardCoordinatorTest, EachSingleStepRouteOpensItsFlowWithItsTransitionAndAnalytics) {
    const DashboardApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    auto& vm = *coordinator->viewModel;
    const auto measurement = record("tapped", 600);
    // Each row sends one event into the view model, as a panel would, and names the flow,
    // transition and analytics event to expect. The closures capture by reference, so the view
    // model and the measurement have to outlive the table.
    const struct Case {
        const char* name;
        std::function<void()> trigger;
        const char* flow;
        const char* shown;
        const char* event; // the analytics event the route sends, or ""
    } cases[] = {
        {"settings", [&] { vm.settingsButtonTappedSubject.onNext({}); }, "SettingsCoordinator",
         "fullScreen", ""},
        {"survey", [&] { vm.openServeyScreen.onNext({}); }, "SurveyCoordinator", "fullScreen", ""},
        {"device interest", [&] { vm.openFakedoorScreen.onNext({}); }, "FakedoorStartCoordinator",
         "slide", "test_device_screen_open"},
        {"readiness", [&] { vm.openReadinessSubject.onNext(false); }, "ReadinessCoordinator",
         "animation(zoomFade)", ""},
        {"report from the share button", [&] { vm.shareMeasurementSubject.onNext({}); },
         "HeartHealthReportCoordinator", "fullScreen", ""},
        {"report tile", [&] { vm.openHeartHealthReportSubject.onNext({}); },
         "HeartHealthReportCoordinator", "fullScreen", ""},
        {"share", [&] { vm.openShareSubject.onNext({measurement, true}); }, "ShareCoordinator",
         "none", ""},
        {"comparison", [&] { vm.comparisonOpenSubject.onNext({}); }, "ComparisonCoordinator",
         "push", ""},
        {"heart-score help", [&] { vm.openHeartScoreHelpScreen.onNext({}); },
         "HeartScoreHelpCoordinator", "fullScreen", ""},
        {"blood pressure", [&] { vm.addBloodPressureSubject.onNext(AddBloodPressureSpot::fromBloodPressure); },
         "AddBloodPressureCoordinator", "fullScreen", "Dashboard_add_blood_pressure_tapped"},
        {"debug measurement", [&] { vm.fakeMeasurementButtonTapped.onNext({}); },
         "MeasureCoordinator", "fullScreen", ""},
        {"last measurement", [&] { vm.openLastMeasurementSubject.onNext(measurement); },
         "HRVResultCoordinator", "", ""},
        {"view-all entry", [&] { vm.openViewAllMeasurementSubject.onNext(measurement); },
         "HRVResultCoordinator", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count before the tap is kept so that only the rise is checked, since rows share one
        // app and earlier events stay counted.
        const int events = std::string(c.event).empty() ? 0 : DashboardApp::events(c.event);
        const auto child = openOne(*coordinator, c.trigger);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->className(), c.flow);
        // This reads the first character, so an empty string skips the check, as it does for the
        // two rows that open a result. The event below is handled in the same way.
        if (*c.shown) {
            EXPECT_EQ(shownAs(child), c.shown);
        }
        if (*c.event) {
            EXPECT_EQ(DashboardApp::events(c.event), events + 1);
        }
        EXPECT_EQ(child->parentCoordinator(), coordinator);
        // The transition needs time on the clock before the question of which screen is on top has
        // a settled answer.
        Launch::advance(1);
        EXPECT_TRUE(isOnTop(*child) || DashboardApp::resultOnTop()) << DashboardApp::top()->className();
        // Only this row leaves a picture behind. Nothing is asserted about it, and its path is
        // printed so that it can be found.
        if (std::string(c.name) == "heart-score help") {
            const auto path = ::testing::TempDir() + "dashboard-heart-score-help.png";
            UIWindow::writeScreenPNG(path);
            std::printf("heart-score help: %s\n", path.c_str());
        }
        closeAll(*coordinator);
        if (std::string(c.name) == "device interest") {
            // Only the Apple answer offers the connect screen, not a close.
            EXPECT_FALSE(std::dynamic_pointer_cast<HealthKitTwoScreenViewController>(DashboardApp::top()));
        }
        // Checked at the end of each pass, so a screen left open is reported under the route that
        // left it and not under the next one.
        EXPECT_TRUE(std::dynamic_pointer_cast<DashboardViewController>(DashboardApp::top()))
            << "back on the dashboard";
    }
}

TEST(DashboardCoordinatorTest, RoutesPassWhatWasTappedToTheFlowTheyOpen) {
    const DashboardApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    auto& vm = *coordinator->viewModel;
    const auto measurement = record("tapped", 600);
    // The same measurement goes through both routes, and both open the same kind of flow, so the
    // spot is what tells them apart.
    const struct {
        const char* name;
        std::function<void()> trigger;
        HRVResultSpot spot;
    } results[] = {{"last measurement", [&] { vm.openLastMeasurementSubject.onNext(measurement); },
                    HRVResultSpot::dashboard},
                   {"view-all entry", [&] { vm.openViewAllMeasurementSubject.onNext(measurement); },
                    HRVResultSpot::statistics}};
    for (const auto& c : results) {
        SCOPED_TRACE(c.name);
        // The cast gives null if another flow opened, and the assert then stops the test before
        // the pointer is used.
        const auto result = std::dynamic_pointer_cast<HRVResultCoordinator>(openOne(*coordinator, c.trigger));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->spot, c.spot);
        closeAll(*coordinator);
    }
    // The event carries the measurement and a flag. Both must arrive: the flag as
    // isFromResultCard, the measurement recognisable by the id it was made with.
    const auto share = std::dynamic_pointer_cast<ShareCoordinator>(
        openOne(*coordinator, [&] { vm.openShareSubject.onNext({measurement, true}); }));
    ASSERT_TRUE(share);
    EXPECT_TRUE(share->viewModel->isFromResultCard);
    ASSERT_TRUE(share->viewModel->healthVariability);
    EXPECT_EQ(share->viewModel->healthVariability->id, "tapped");
    closeAll(*coordinator);
    // Read after closeAll, which moves the clock on by a second; a time taken before it would no
    // longer equal the date of the tap.
    const auto tapTime = Foundation::Date::now();
    const auto entry = std::dynamic_pointer_cast<AddBloodPressureCoordinator>(openOne(
        *coordinator, [&] { vm.addBloodPressureSubject.onNext(AddBloodPressureSpot::fromMain); }));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->viewModel->spot, AddBloodPressureSpot::fromMain);
    EXPECT_EQ(entry->viewModel->date, tapTime) << "the date of the tap (the clock stands until it is advanced)";
    closeAll(*coordinator);
    // The false sent here says that there is something to show. With true the same subject opens
    // no flow at all.
    const auto readiness = std::dynamic_pointer_cast<ReadinessCoordinator>(
        openOne(*coordinator, [&] { vm.openReadinessSubject.onNext(false); }));
    ASSERT_TRUE(readiness);
    EXPECT_FALSE(readiness->viewModel->spot) << "the dashboard gives no result spot";
}

TEST(DashboardCoordinatorTest, ComparisonWithoutANavigationControllerOpensNothing) {
    const DashboardApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    const auto navigation = coordinator->viewController->navigationController();
    ASSERT_TRUE(navigation);
    // Emptying the stack takes the dashboard's controller out of its navigation controller. The
    // assert below confirms that state, without which the test would prove nothing.
    navigation->setViewControllers({}, false);
    DashboardApp::settle();
    ASSERT_FALSE(coordinator->viewController->navigationController());
    const auto before = childIds(*coordinator);
    // The event goes straight into the subject, as the screen is no longer there to be tapped.
    // This route normally pushes, so with no stack to push on it must not leave a child behind
    // either.
    coordinator->viewModel->comparisonOpenSubject.onNext({});
    DashboardApp::settle();
    EXPECT_TRUE(newChildren(*coordinator, before).empty());
}

TEST(DashboardCoordinatorTest, ReadinessWithNothingToShowStartsAMeasurementInstead) {
    const DashboardApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    int measurements = 0;
    Rx::DisposeBag bag;
    // Listens at the router's observer, outside the coordinator, so the count proves that the
    // request has left the dashboard.
    app.router().observers.dashboard.takeMeasurementSubject.asObservable()
        .subscribe([&](const BaseCoordinator::Event&) { ++measurements; })
        .disposed(bag);
    const auto before = childIds(*coordinator);
    // True stands for an empty readiness card. The route then records its own event and asks for a
    // measurement, and the unchanged children show that no readiness flow opened beside it.
    coordinator->viewModel->openReadinessSubject.onNext(true);
    DashboardApp::settle();
    EXPECT_EQ(measurements, 1);
    EXPECT_EQ(DashboardApp::events("readiness_empty_tapped"), 1);
    EXPECT_TRUE(newChildren(*coordinator, before).empty());
    // The second way to the same request: this subject has no condition in front of it, so the
    // count goes from 1 to 2.
    coordinator->viewModel->takeMeasurementSubject.onNext({});
    EXPECT_EQ(measurements, 2) << "the measurement panel's request is forwarded as it is";
}

TEST(DashboardCoordinatorTest, HeartRiskOpensTheTestOnlyForACompleteProfile) {
    // The profile is looked at first: with both age and gender the test opens, even if the
    // permission was never offered. With either missing the stored answer decides. No answer leads
    // to the HealthKit screen, while accepted and declined both lead to the profile form.
    const struct {
        const char* name;
        std::optional<std::int64_t> age;
        std::optional<Gender> gender;
        std::optional<bool> acceptedPermission; // none: never offered
        const char* flow;
        int healthKitShown;
    } cases[] = {
        {"age, no gender, never offered", 40, std::nullopt, std::nullopt,
         "HealthKitOneScreenCoordinator", 1},
        {"age, no gender, declined", 40, std::nullopt, false, "HRVProfileCoordinator", 0},
        {"gender, no age, accepted", std::nullopt, Gender::female, true, "HRVProfileCoordinator", 0},
        {"complete, never offered", 40, Gender::male, std::nullopt, "HeartRiskTestCoordinator", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each row, so neither the profile nor the permission stored for one row is
        // set up on the app of another.
        const DashboardApp app;
        const auto coordinator = app.dashboard();
        ASSERT_TRUE(coordinator);
        auto& dependencies = *app.container;
        VitaluneUser user;
        user.age = c.age;
        user.gender = c.gender;
        // Profile and permission are both stored before the event is sent, because the route
        // chooses its flow from them when it is tapped.
        ASSERT_TRUE(dependencies.userService->save(user));
        screen_host::storeAcceptedPermission(*app.container, c.acceptedPermission);
        const int shown = DashboardApp::events("AH_shown");
        const int started = DashboardApp::events("Risk_test_start");
        const auto child =
            openOne(*coordinator, [&] { coordinator->viewModel->heartRiskTappedSubject.onNext({}); });
        ASSERT_TRUE(child);
        EXPECT_EQ(child->className(), c.flow);
        // The start event is expected in all four rows, even where the profile or HealthKit screen
        // comes up in place of the test.
        EXPECT_EQ(DashboardApp::events("Risk_test_start"), started + 1);
        EXPECT_EQ(DashboardApp::events("AH_shown"), shown + c.healthKitShown);
        // The loop overwrites the line on each match, so the latest one is kept. With no match the
        // text stays empty, the search finds nothing and the check fails.
        std::string start;
        for (const auto& line : Launch::lines())
            if (line.find("Risk_test_start") != std::string::npos) start = line;
        EXPECT_NE(start.find("dashboard"), std::string::npos) << start;
    }
}

TEST(DashboardCoordinatorTest, TheReadinessNotificationOpensReadinessOnlyForOneOfToday) {
    // With the feature off nothing is sent, even for a measurement of one second ago. Otherwise
    // the value says whether readiness is empty: true with nothing stored or only yesterday's
    // measurement, false with one of today.
    const struct {
        const char* name;
        const char* mode;
        std::optional<double> latestSecondsAgo; // the stored measurement, none: nothing stored
        std::optional<bool> opened;             // the value sent to the readiness route, none: nothing
    } cases[] = {
        {"off", "off", 1, std::nullopt},
        {"card, nothing stored", "card", std::nullopt, true},
        {"card, yesterday", "card", 600, true},
        {"full, today", "full", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DashboardOptions options;
        // The mode has to be in the options before the app is built from them.
        options.organic = {{"readiness_feature", c.mode}};
        const DashboardApp app(options);
        const auto coordinator = app.dashboard();
        ASSERT_TRUE(coordinator);
        // The app comes up a few seconds after midnight: 600 s ago is yesterday.
        const auto calendar = Foundation::Calendar::current();
        const auto now = Foundation::Date::now();
        // Guards the row called yesterday. At 5 seconds past midnight, for example, 600 seconds
        // ago is 23:50:05 of the day before; from ten minutes past midnight on it would be today
        // and the row would test something else.
        ASSERT_LT(now.timeIntervalSince(calendar.startOfDay(now)), 600);
        const auto& engine = app.container->healthMonitorService;
        if (c.latestSecondsAgo) {
            EXPECT_TRUE(engine->storageService()->save(record("latest", *c.latestSecondsAgo)));
            DashboardApp::settle();
            // Shows that the saved measurement did reach the engine. The true expected for
            // yesterday's row then comes from its date and not from an empty store.
            if (std::string(c.mode) != "off") {
                ASSERT_FALSE(engine->readinesses().empty());
            }
        }
        // Collects the values in order, so comparing the whole list checks the value and also that
        // it was sent no more than once.
        std::vector<bool> sent;
        Rx::DisposeBag bag;
        coordinator->viewModel->openReadinessSubject.asObservable()
            .subscribe([&](const bool& isEmpty) { sent.push_back(isEmpty); })
            .disposed(bag);
        coordinator->showReadinessFromNotification();
        DashboardApp::settle();
        // The braces make a list with one element holding the value; in parentheses the bool would
        // be taken as a size.
        EXPECT_EQ(sent, c.opened ? std::vector<bool>{*c.opened} : std::vector<bool>{});
    }
}

TEST(DashboardCoordinatorTest, TheExplainerReportsSeenFromEightyPercentAndNothingWithoutPlayback) {
    // No app is built in this test, so the process is started here and ended at the bottom. The
    // console is read through lines(), which does not depend on the echo being on.
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    // The share watched is position divided by duration, and the limit belongs to the upper side:
    // 79 of 100 is closed, 80 of 100 is seen. A missing value, or a duration that is zero,
    // negative or infinite, gives no usable share and sends nothing.
    const struct {
        const char* name;
        std::optional<double> duration;
        std::optional<double> position;
        const char* event; // "" for none
    } cases[] = {
        {"79 %", 100, 79, "Dashboard_explainer_closed"},
        {"80 %", 100, 80, "Dashboard_explainer_seen"},
        {"to the end", 30, 30, "Dashboard_explainer_seen"},
        {"not started", std::nullopt, std::nullopt, ""},
        {"no position", 100, std::nullopt, ""},
        {"zero duration", 0, 0, ""},
        {"zero duration, some position", 0, 5, ""},
        {"negative duration", -10, 5, ""},
        {"infinite duration", std::numeric_limits<double>::infinity(), 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the lines collected below come from this one call.
        Foundation::Console::shared().clear();
        DashboardCoordinator::trackExplainerDismissed(c.duration, c.position);
        std::vector<std::string> tracked;
        // Searching backwards from position 0 can match only at the very start, so this keeps the
        // lines that begin with the prefix.
        for (const auto& line : Foundation::Console::shared().lines())
            if (line.rfind("[TRACK EVENT]: ", 0) == 0) tracked.push_back(line);
        if (!*c.event) {
            EXPECT_TRUE(tracked.empty());
            continue;
        }
        // Exactly one event is allowed, so a run that counts as seen must not be reported as
        // closed too. The assert also guards front().
        ASSERT_EQ(tracked.size(), 1U);
        EXPECT_NE(tracked.front().find(c.event), std::string::npos) << tracked.front();
    }
    Foundation::Process::terminate();
}

// A window let go while it shows the full-screen player takes the player and the system player
// with it: while the system player is still coming up (its presentation waits on the clock) and
// once it is up.
TEST(DashboardCoordinatorTest, APlayerStillShownWhenItsWindowGoesIsReleased) {
    const DashboardApp app;
    struct Case {
        const char* name;
        double wait;
    };
    // With no wait the system player's presentation is still pending when the window goes; after a
    // second it has finished. Each state can have different holders, so both are tried.
    const Case cases[] = {{"while the system player comes up", 0}, {"once it is up", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the block below, so the weak pointers are still there to be asked after
        // the strong ones have gone.
        std::weak_ptr<MediaPlayer> player;
        std::weak_ptr<UIViewController> systemPlayer;
        std::weak_ptr<UIWindow> weakWindow;
        {
            // The window and the player are held by the test only up to the end of this block.
            // Whatever is alive after that is kept by something else, for instance by a cycle
            // between the two or by the pending presentation.
            auto window = Foundation::makeShared<UIWindow>(CGRect{0, 0, 390, 844});
            const auto shown = make<MediaPlayer>(Foundation::URL::fileURL("/tmp/episode.mp3"),
                                                 std::nullopt, UIStatusBarStyle::default_, nullptr);
            shown->present(window);
            DashboardApp::settle();
            Launch::advance(c.wait);
            EXPECT_EQ(window->rootViewController(), shown);
            // Without this the last expiry check could pass for the wrong reason, since a pointer
            // to a system player that never existed also counts as expired.
            ASSERT_TRUE(shown->presentedViewController()) << "the system player is presented";
            player = shown;
            systemPlayer = shown->presentedViewController();
            weakWindow = window;
        }
        // Runs before the checks, so work that was still queued when the block ended gets its turn
        // before the objects are expected to be gone.
        DashboardApp::settle();
        EXPECT_TRUE(weakWindow.expired()) << "the window's owner let it go";
        EXPECT_TRUE(player.expired());
        EXPECT_TRUE(systemPlayer.expired());
    }
}

} // namespace dashboard_coordinator_test
