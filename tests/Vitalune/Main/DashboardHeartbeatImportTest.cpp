// The dashboard's heartbeat import from a seeded health-store database: when it starts, what it
// stores, shows and reports, that a running import is not started twice, that a failing import
// does not stop the later ones, and the same import on real threads; and the connect prompts.

#include "MainHarness.hpp"

#include "../Storage/StorageTestSupport.hpp"

#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Shared.hpp"
#include "HealthKit/HKFeed.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/HealthKitMeasurementBanner/Dashboard+HealthKitMeasurementBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardCoordinator.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <stdexcept>

using main_harness::MainApp;
using main_harness::MainOptions;

namespace dashboard_heartbeat_import_test {

using Foundation::Date;
using Launch = launch_harness::Launch;
using Void = DashboardViewModel::Void;

// A series of `count` beats with a breathing-like rhythm around 800 ms, ending at `end`.
HKSample series(int count, Date end, int seed) {
    // Each interval is written on its own line as text, the form seriesFromRR takes. A slow wave
    // of 60 ms repeats about every 9 beats and a faster one of 15 ms about every 2.7, so each
    // value lies between 725 and 875 ms. The seed only shifts the phases: with seed 0 the first
    // beat is exactly 800, and other seeds give other series with the same character.
    std::ostringstream rr;
    for (int i = 0; i < count; ++i)
        rr << 800 + 60 * std::sin(i * 0.7 + seed) + 15 * std::sin(i * 2.3 + seed * 3) << "\n";
    // front() needs at least one parsed sample, so count must be positive here.
    return HKFeedFormat::seriesFromRR(rr.str(), end).samples.front();
}

// The health store holds a body height (so access can be decided) and `count` series of the
// last hours; the user accepts access.
void seedHealthStore(const MainApp& app, int count) {
    // The samples go to the current database directly, past the app, as if another source had
    // recorded them. It must therefore run after the app has been launched, and before the step
    // that is meant to import.
    const auto database = HKHealthDatabase::current();
    HKSample height;
    height.sampleType = *HKObjectType::known(HKTypeIdentifier::height);
    // Start and end are the same moment, a day ago: a height is a single reading, not a span like
    // a heartbeat series.
    height.startDate = height.endDate = Date::now().addingTimeInterval(-86400);
    height.quantity = HKQuantity(HKUnit::meter(), 1.8);
    std::vector<HKSample> batch{height};
    // Series i ends i + 1 hours ago and uses i as its seed, so no two share an end time or a
    // rhythm. With a count of 5 the newest ends one hour ago and the oldest five hours ago.
    for (int i = 0; i < count; ++i)
        batch.push_back(series(300, Date::now().addingTimeInterval(-3600.0 * (i + 1)), i));
    // The samples are in place before access is requested, and settling lets the work queued by
    // the request finish before the caller triggers an import.
    database->add(batch);
    app.app->dependencies().healthKitService->requestAuthorization();
    MainApp::settle();
}

// The first import started the first-run health tutorial, which holds the import banner back:
// checks that no banner is up, then closes both tutorial pages as the user does.
void closeHealthKitTutorial(const MainApp& app, const DashboardCoordinator& coordinator) {
    // All designs are checked, not just the one on display, because the banner is a field of each
    // design.
    for (const auto& design : coordinator.viewController->rootView()->designs())
        EXPECT_FALSE(design->healthKitMeasurementBannerView) << "held back by the tutorial";
    // The pages close in the order in which they were shown, with a settle after each, so that
    // whatever the first close queues has run before the second page is closed.
    app.main()->tabBarViewController->closeHealthKitTutorial1();
    MainApp::settle();
    app.main()->tabBarViewController->closeHealthKitTutorial2();
    MainApp::settle();
}

// Counts every stored row, whatever its source. Tests therefore take the number before an import
// and compare the difference, or know that they start from none.
std::size_t stored(const MainApp& app) {
    return app.app->dependencies().healthMonitorService->storageService()->healthVariabilityItems().size();
}

// Only the presence of the date matters, not its value. It tells that an import was asked for, not
// that it succeeded: it is also set when the store refuses the records.
bool importRequested() {
    return Foundation::UserDefaults::standard()
        ->optionalDate(HealthKitService::requestedSyncDateKey)
        .has_value();
}

// Makes the import step `step` count its calls in `calls`, then do what it did.
template <class Step> void countCalls(Step& step, int& calls) {
    // The capture copies the old step before the assignment replaces it, so the wrapper calls the
    // former function and not itself. The counter is held by reference and must live as long as
    // the step can still be called. Wrapping the step again would count on both levels.
    step = [real = step, &calls] {
        ++calls;
        return real();
    };
}

// Counts the indicator's starts and ends and records when the count was sent.
struct ImportRecorder {
    // The subscriptions capture this, so a recorder has to stay where it was built: a copy or a
    // moved object would leave them counting into the old one. Tests build it just before the
    // action they watch, which keeps earlier imports out of the numbers.
    explicit ImportRecorder(DashboardViewModel& vm) {
        vm.startRefreshingHealthKitSubject.asObservable()
            .subscribe([this](const Void&) { ++starts; })
            .disposed(bag);
        vm.endRefreshingHealthKitSubject.asObservable()
            .subscribe([this](const Void&) { ++ends; })
            .disposed(bag);
        vm.healthKitSyncWithCount.asObservable()
            .subscribe([this](const std::int64_t& count) {
                counts.push_back(count);
                // Overwritten by each count, so it holds the time of the latest one. The heart-age
                // delay is measured from here.
                countSentAt = Date::now();
            })
            .disposed(bag);
    }
    // Atomic because the live test handles import answers away from the main thread while the main
    // thread reads these two counters.
    std::atomic<int> starts{0};
    std::atomic<int> ends{0};
    std::vector<std::int64_t> counts;
    Date countSentAt;
    // Declared last, so it is destroyed first: the subscriptions end before the counters they
    // write to are gone.
    Rx::DisposeBag bag;
};

// Follows one first import from the closed measurement screen to the heart-age check, then one
// later import on return to the foreground. The steps share one app and one log, so the expected
// numbers build on each other and their order matters.
TEST(DashboardHeartbeatImportTest, TheFirstMeasurementClosePlusHalfASecondImportsStoresShowsAndReports) {
    MainOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", true}};
    const MainApp app(options);
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 5);
    ImportRecorder recorder(*coordinator->viewModel);
    std::optional<Date> heartAgeCheckAt;
    // This replaces the step that follows an import, so the heart-age work itself does not run
    // here and only its time is noted. The test after this one covers the real step.
    coordinator->heartbeatImports.afterImport = [&] { heartAgeCheckAt = Date::now(); };
    // Without this check a date left from before would make the later expectations on
    // importRequested pass or fail for the wrong reason.
    ASSERT_FALSE(importRequested());
    const auto storedBefore = stored(app);

    app.router().observers.measure.disappearedSubject.onNext({});
    MainApp::settle();
    // The two advances stand on either side of the half second: 0.45 s is still too early, and
    // 0.45 + 0.1 = 0.55 s is past it.
    Launch::advance(0.45);
    EXPECT_FALSE(importRequested()) << "the import waits half a second";
    EXPECT_EQ(recorder.starts, 0);
    Launch::advance(0.1);
    EXPECT_TRUE(importRequested());
    EXPECT_EQ(recorder.starts, 1) << "the first flip imports with the indicator";
    MainApp::settle();

    // Five series give five rows, one count of 5, one end of the indicator and five saved events,
    // but a single synced event: saving is reported per row, syncing per import.
    EXPECT_EQ(stored(app), storedBefore + 5);
    EXPECT_EQ(recorder.counts, std::vector<std::int64_t>{5});
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_FALSE(coordinator->isFetchingNextPageHeartbeats);
    EXPECT_EQ(MainApp::events("HRV_new_result_saved"), 5);
    int fromHealthKit = 0;
    // The event name and the source must appear in the same log line. Counting them apart would
    // also pass if some other line mentioned the source.
    for (const auto& line : Launch::lines())
        if (line.find("HRV_new_result_saved") != std::string::npos &&
            line.find("healthKit") != std::string::npos)
            ++fromHealthKit;
    EXPECT_EQ(fromHealthKit, 5);
    EXPECT_EQ(MainApp::events("AH_measurements_synced"), 1);
    std::string synced;
    for (const auto& line : Launch::lines())
        if (line.find("AH_measurements_synced") != std::string::npos) synced = line;
    EXPECT_NE(synced.find('5'), std::string::npos) << synced;

    // The banner can only be looked for after this, as the tutorial started by the import keeps it
    // away until both pages are closed.
    closeHealthKitTutorial(app, *coordinator);
    const auto banner = coordinator->viewController->rootView()->unblockedBlackView->healthKitMeasurementBannerView;
    ASSERT_TRUE(banner) << "the banner is up";
    // rfind with position 0 is a test for the beginning of the text. The space after the digit
    // matters: it keeps a number such as 50 from passing as 5.
    EXPECT_EQ(banner->titleSubtitleView->descriptionLabel->text().rfind("5 ", 0), 0U)
        << banner->titleSubtitleView->descriptionLabel->text();

    EXPECT_FALSE(heartAgeCheckAt) << "the heart-age check waits a second";
    Launch::advance(1.0);
    ASSERT_TRUE(heartAgeCheckAt);
    // The two times can be compared as exactly one second apart because the clock here moves by
    // the test's own advances. On the live clock this would need a tolerance.
    EXPECT_DOUBLE_EQ(heartAgeCheckAt->timeIntervalSince(recorder.countSentAt), 1.0);

    // Back in the foreground later: a silent later import (no new series, nothing reported).
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didBecomeActiveNotification, nullptr);
    MainApp::settle();
    // 0.6 s again gets past the half-second wait. The later import sends an end without a start,
    // so ends goes from 1 to 2 while starts stays at 1: the two counters are not a matching pair.
    Launch::advance(0.6);
    EXPECT_EQ(recorder.starts, 1) << "a return to the foreground imports without the indicator";
    EXPECT_EQ(recorder.ends, 2);
    EXPECT_EQ(MainApp::events("AH_measurements_synced"), 1);
}

// Five imported records with four stored before reach a required count of eight: a second after
// the import the heart age is completed and its tutorial is due; before, it is not.
TEST(DashboardHeartbeatImportTest, AnImportReachingTheRequiredCountCompletesTheHeartAgeASecondLater) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    // The required count is set before any record is stored, so that no step of this test is
    // judged against another number. The four stored rows stay below eight, and 4 + 5 = 9 passes
    // it.
    app.app->dependencies().sessionService->heartAgeConfig->setHeartAgeMeasurementCount(8);
    const auto defaults = Foundation::UserDefaults::standard();
    // A calculation time left in the shared defaults would be state from outside this test, so it
    // is removed before the first record is saved.
    defaults->removeObject("heartAgeCalculationTime");
    const auto& storage = app.app->dependencies().healthMonitorService->storageService();
    for (int i = 0; i < 4; ++i) {
        HealthVariability item;
        item.id = "stored" + std::to_string(i);
        // The stored rows lie one to four days back, clear of the imported series, which all end
        // within the last five hours.
        item.date = Date::now().addingTimeInterval(-86400.0 * (i + 1));
        EXPECT_TRUE(storage->save(item));
    }
    // Work set off by the four saves is finished here, so whatever changes after the import is due
    // to the import.
    Launch::advance(0.5);
    MainApp::settle();
    seedHealthStore(app, 5);

    app.router().observers.measure.disappearedSubject.onNext({});
    MainApp::settle();
    // The import starts at 0.5 s and its check is due a second later. At 0.6 s the rows are there
    // but the flag is not, and the further second leads to 1.6 s, past the check.
    Launch::advance(0.6);
    MainApp::settle();
    ASSERT_EQ(stored(app), 9u);
    EXPECT_FALSE(defaults->boolForKey("didHeartAgeScreenCompleted")) << "the check waits a second";
    Launch::advance(1.0);
    MainApp::settle();
    EXPECT_TRUE(defaults->boolForKey("didHeartAgeScreenCompleted"));
    // Completing the heart age and owing the user its tutorial are two separate flags, and the
    // import has to set both.
    EXPECT_TRUE(defaults->boolForKey("shouldShowHeartAgeTutorialScreenAfterHK"));
}

// The health store is not seeded here, so access was never requested. The sync must still give an
// answer, or the indicator and the running flag would stay on for good.
TEST(DashboardHeartbeatImportTest, WithoutAcceptedAccessTheSyncButtonEndsTheIndicatorAndImportsNothing) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    ImportRecorder recorder(*coordinator->viewModel);
    coordinator->viewModel->refreshHealthKitSubject.onNext({});
    MainApp::settle();
    EXPECT_EQ(recorder.starts, 0);
    // An end arrives although no start was sent. Code that listens to both has to accept an end on
    // its own.
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_FALSE(importRequested());
    EXPECT_FALSE(coordinator->isFetchingNextPageHeartbeats);
}

TEST(DashboardHeartbeatImportTest, TwoSyncsWhileOneRunsGiveOneImport) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 2);
    // The first import runs to its end before anything is counted, so that the syncs below are
    // later imports and find no new series. Only then are the step wrapped and the recorder
    // attached.
    coordinator->importFirstHeartbeats();
    MainApp::settle();
    ASSERT_TRUE(importRequested());
    ASSERT_FALSE(coordinator->isFetchingNextPageHeartbeats);
    int imports = 0;
    countCalls(coordinator->heartbeatImports.sync, imports);
    ImportRecorder recorder(*coordinator->viewModel);
    // The three requests follow one another with no settling between them, so the first is still
    // waiting for its answer when the other two arrive. Two come through the button's subject and
    // one by a direct call, which shows that the running flag guards both ways in.
    coordinator->viewModel->refreshHealthKitSubject.onNext({});
    coordinator->viewModel->refreshHealthKitSubject.onNext({});
    coordinator->syncHeartbeats(false);
    // Read before settling, while the answer is still outstanding. After the settle below, the
    // flag must be down again, or no sync could ever start.
    EXPECT_TRUE(coordinator->isFetchingNextPageHeartbeats);
    MainApp::settle();
    EXPECT_EQ(imports, 1);
    EXPECT_EQ(recorder.starts, 1);
    EXPECT_EQ(recorder.ends, 1);
    EXPECT_FALSE(coordinator->isFetchingNextPageHeartbeats);
    // The same call that was dropped above now goes through, which separates a guard against
    // overlap from one that allows a single sync only.
    coordinator->syncHeartbeats(false);
    MainApp::settle();
    EXPECT_EQ(imports, 2) << "once the answer came, the next sync runs";
}

TEST(DashboardHeartbeatImportTest, AFailingImportCountsAsAnEmptyAnswerAndTheNextSyncRuns) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 1);
    coordinator->importFirstHeartbeats();
    MainApp::settle();
    ASSERT_TRUE(importRequested());
    const auto storedBefore = stored(app);
    int imports = 0;
    // The real step is copied before it is replaced. Without the copy the second sync would have
    // no way back to the real import.
    const auto realSync = coordinator->heartbeatImports.sync;
    coordinator->heartbeatImports.sync = [&] {
        ++imports;
        // The first call fails inside the observable and does not throw, so the error takes the
        // path a failed store query takes. From the second call on, the real step answers.
        if (imports == 1)
            return Rx::Observable<DashboardCoordinator::ImportedMeasurements>::error(
                std::make_exception_ptr(std::runtime_error("health store query failed")));
        return realSync();
    };
    const auto database = HKHealthDatabase::current();
    // One more series, a minute old and with an unused seed, gives the real sync exactly one new
    // record to find. Without it the second sync could not be told from one that does nothing.
    database->add({series(300, Date::now().addingTimeInterval(-60), 9)});
    ImportRecorder recorder(*coordinator->viewModel);
    coordinator->syncHeartbeats(true);
    MainApp::settle();
    EXPECT_EQ(imports, 1);
    // The flag has to come down on an error as well as on an answer, since it blocks any further
    // sync while it is up.
    EXPECT_FALSE(coordinator->isFetchingNextPageHeartbeats);
    EXPECT_EQ(recorder.ends, 1) << "the indicator ends";
    EXPECT_TRUE(recorder.counts.empty());
    EXPECT_EQ(stored(app), storedBefore);
    coordinator->syncHeartbeats(true);
    MainApp::settle();
    EXPECT_EQ(imports, 2);
    EXPECT_EQ(recorder.counts, std::vector<std::int64_t>{1});
    // The series is stored by the second sync, so the failed one did not move the import past it.
    EXPECT_EQ(stored(app), storedBefore + 1);
}

TEST(DashboardHeartbeatImportTest, AResultTheForcedFetchAndTheHeartRiskTestStartTheFirstImportOnce) {
    // Each row is one way into the first import. The trigger gets the router, because all three
    // are announced by observers of other screens and not by the dashboard.
    const struct {
        const char* name;
        std::function<void(Router&)> trigger;
    } cases[] = {
        {"result appeared", [](Router& r) { r.observers.result.appearedSubject.onNext({}); }},
        {"forced fetch", [](Router& r) { r.observers.healthKit.forceFetchHeartBeatsSubject.onNext({}); }},
        {"heart-risk test closed", [](Router& r) { r.observers.highRiskTest.disappearedSubject.onNext({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new app for each row: the first import happens only once per app state, so a shared
        // app would let only the first row import.
        const MainApp app;
        const auto coordinator = app.dashboard();
        ASSERT_TRUE(coordinator);
        seedHealthStore(app, 2);
        int firstImports = 0;
        // The step is wrapped before the trigger fires. Otherwise the one first import would pass
        // uncounted.
        countCalls(coordinator->heartbeatImports.first, firstImports);
        c.trigger(app.router());
        // Settling alone is enough here, while the close of the measurement screen needs half a
        // second on the clock.
        MainApp::settle();
        EXPECT_EQ(firstImports, 1);
        EXPECT_TRUE(importRequested());
        EXPECT_EQ(MainApp::events("AH_measurements_synced"), 1);
        // The same trigger fires again with the import date now set, and the count stays at 1.
        c.trigger(app.router());
        MainApp::settle();
        EXPECT_EQ(firstImports, 1) << "once an import was requested, the first import is over";
    }
}

TEST(DashboardHeartbeatImportTest, AnImportHoldingStoredRecordsCountsOnlyTheRowsItAdds) {
    MainOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", true}};
    const MainApp app(options);
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 4);
    ImportRecorder recorder(*coordinator->viewModel);
    app.router().observers.measure.disappearedSubject.onNext({});
    MainApp::settle();
    Launch::advance(0.6);
    MainApp::settle();
    const auto storage = app.app->dependencies().healthMonitorService->storageService();
    // These four rows are kept as the store returned them, with their ids, so that the answer
    // built below holds true duplicates and not just similar records.
    const auto earlier = storage->healthVariabilityItems();
    ASSERT_EQ(earlier.size(), 4u);
    const auto savedBefore = MainApp::events("HRV_new_result_saved");

    // 38 older series arrive with the 4 already stored.
    auto answer = earlier;
    // The copies get a new id and an earlier date each: the first lies one day before the
    // original, the last one day and 37 × 600 s, a little over six hours, more. No two share an id
    // or a date, so all 38 count as new rows.
    for (int i = 0; i < 38; ++i) {
        auto older = earlier.front();
        older.id = "older-" + std::to_string(i);
        older.date = older.date.addingTimeInterval(-86400.0 - 600.0 * i);
        answer.push_back(older);
    }
    // The answer is handed to the handler directly, so the mix of 4 known and 38 new rows does not
    // depend on what a health store query would return.
    coordinator->handleImportedMeasurements(answer, 0);
    MainApp::settle();
    // 4 + 38 = 42. Had the 4 known rows been stored again there would be 46, and the banner would
    // have claimed 42.
    EXPECT_EQ(stored(app), 42u);
    EXPECT_EQ(recorder.counts.back(), 38) << "the banner counts the rows added";
    EXPECT_EQ(MainApp::events("HRV_new_result_saved") - savedBefore, 38);

    const auto countsBefore = recorder.counts.size();
    // The same 42 rows once more, all of them known now. The handler then sends no count at all,
    // rather than a count of 0, and that keeps the banner away.
    coordinator->handleImportedMeasurements(answer, 0);
    MainApp::settle();
    EXPECT_EQ(stored(app), 42u);
    EXPECT_EQ(recorder.counts.size(), countsBefore) << "nothing new: no banner";
}

// The store refuses the imported records: nothing is counted, shown or reported as saved, and the
// import's anchor stays before the series, so the next sync reads and stores them.
TEST(DashboardHeartbeatImportTest, AnImportTheStoreRefusesIsNotReportedAndIsReadAgain) {
    const MainApp app;
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 3);
    ImportRecorder recorder(*coordinator->viewModel);
    const auto storedBefore = stored(app);
    const auto savedBefore = MainApp::events("HRV_new_result_saved");
    // The writes are made to fail through a StorageService of the test's own, so the failure has
    // to lie in the database that it shares with the app's service, not in the object.
    const StorageService storage;
    StorageTesting::makeWritesFail(storage, StorageService::Kind::hrvHealthVariability,
                                   "HealthVariabilityDB");
    app.router().observers.measure.disappearedSubject.onNext({});
    MainApp::settle();
    Launch::advance(0.6);
    MainApp::settle();
    // The import was asked for although nothing could be stored. Its records can therefore not
    // come from another first import and must be picked up by a later sync.
    ASSERT_TRUE(importRequested());
    EXPECT_EQ(stored(app), storedBefore);
    EXPECT_TRUE(recorder.counts.empty()) << "no banner counts what was not stored";
    EXPECT_EQ(MainApp::events("HRV_new_result_saved"), savedBefore);
    EXPECT_EQ(MainApp::events("AH_measurements_synced"), 0);

    StorageTesting::allowWrites(storage, StorageService::Kind::hrvHealthVariability,
                                "HealthVariabilityDB");
    // The return to the foreground starts that later sync, after the same half-second wait. No
    // series was added in between, so the three rows below can only be the refused ones.
    Foundation::NotificationCenter::defaultCenter()->post(
        UIApplicationLifecycle::didBecomeActiveNotification, nullptr);
    MainApp::settle();
    Launch::advance(0.6);
    MainApp::settle();
    EXPECT_EQ(stored(app), storedBefore + 3) << "the series were read again";
    // A single entry: the refused attempt sent nothing, not even a zero.
    EXPECT_EQ(recorder.counts, std::vector<std::int64_t>{3});
    EXPECT_EQ(MainApp::events("HRV_new_result_saved") - savedBefore, 3);
}

TEST(DashboardHeartbeatImportTest, GoingToTheBackgroundFirstArmsTheImportAndHidesTheBanner) {
    MainOptions options;
    options.organic = {{"dashboard_new_activity_measurement_style", true}};
    const MainApp app(options);
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 3);
    ImportRecorder recorder(*coordinator->viewModel);
    // Counts the measurement screen's close from outside the dashboard, to show that the
    // background itself brings it about. The test never sends this event on its own.
    int measureClosed = 0;
    Rx::DisposeBag bag;
    app.router().observers.measure.disappearedSubject.asObservable()
        .subscribe([&](const BaseCoordinator::Event&) { ++measureClosed; })
        .disposed(bag);
    const auto center = Foundation::NotificationCenter::defaultCenter();
    center->post(UIApplicationLifecycle::didEnterBackgroundNotification, nullptr);
    MainApp::settle();
    // The subject keeps its last value, so the flag can be read at any time after the background
    // notice. It is what arms the first import.
    EXPECT_TRUE(coordinator->measureDisappearedOnceSubject.value());
    EXPECT_EQ(measureClosed, 1) << "the launch's measurement screen closes in the background too";
    Launch::advance(0.6);
    MainApp::settle();
    EXPECT_EQ(recorder.starts, 1) << "one first import, though the flag was set twice";
    EXPECT_EQ(recorder.counts, std::vector<std::int64_t>{3});
    closeHealthKitTutorial(app, *coordinator);
    // The design is held by reference and its banner field is read anew each time, so the same
    // expression shows the banner first present and then gone.
    const auto& design = *coordinator->viewController->rootView()->unblockedBlackView;
    ASSERT_TRUE(design.healthKitMeasurementBannerView);
    center->post(UIApplicationLifecycle::didEnterBackgroundNotification, nullptr);
    MainApp::settle();
    // The second is there for the banner to go away, and is also long enough for another import to
    // have started, which the check on starts rules out.
    Launch::advance(1);
    EXPECT_FALSE(design.healthKitMeasurementBannerView) << "the next background hides the banner";
    EXPECT_EQ(recorder.starts, 1) << "only the first background flips the flag";
}

TEST(DashboardHeartbeatImportTest, TheFirstAppearanceImportsOnlyInTheNewOnboardingFlow) {
    const struct {
        const char* name;
        bool newFlow;
    } cases[] = {{"older flow", false}, {"new onboarding flow", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainOptions options;
        // No measurement opens at launch, so none can close and start the import in its place. The
        // only thing left that differs between the rows is the flow.
        options.organic = {{"new_onb_after_measurement", c.newFlow}, {"startup_measurement", "none"}};
        const MainApp app(options);
        const auto coordinator = app.dashboard();
        ASSERT_TRUE(coordinator);
        MainApp::settle();
        // Makes sure that the first appearance had its chance. If the view had never loaded, the
        // older flow would pass without having been tested.
        ASSERT_TRUE(coordinator->viewController->isViewLoaded());
        // Access was never decided, so the service answers nothing: a started first import stays
        // marked as running with nothing requested.
        EXPECT_EQ(coordinator->isFetchingNextPageHeartbeats.load(), c.newFlow);
        EXPECT_FALSE(importRequested());
    }
}

// The same first import and a burst of syncs with the background queues on real threads (the
// import's answer is handled on the health store service's scheduler while the main thread
// starts syncs); run under ThreadSanitizer too.
TEST(DashboardHeartbeatImportLiveTest, ImportsAndSyncsOnRealThreads) {
    MainOptions options;
    // On the live clock time cannot be advanced by hand, so this test waits for conditions with a
    // limit of 30 and checks nothing about exact delays.
    options.clockMode = Foundation::ClockMode::live;
    const MainApp app(options);
    const auto coordinator = app.dashboard();
    ASSERT_TRUE(coordinator);
    seedHealthStore(app, 5);
    ImportRecorder recorder(*coordinator->viewModel);
    std::atomic<int> checks{0};
    // The step after the import serves as the signal that the import is complete, since it comes
    // last. It may run beside the main thread, hence the atomic counter.
    coordinator->heartbeatImports.afterImport = [&] { ++checks; };
    const auto storedBefore = stored(app);
    app.router().observers.measure.disappearedSubject.onNext({});
    ASSERT_TRUE(Foundation::RunLoop::main().runUntil([&] { return checks.load() == 1; }, 30));
    EXPECT_EQ(stored(app), storedBefore + 5);
    // Even rounds sync with the indicator and odd ones silently, ten of each. A round that meets a
    // running sync is dropped, so the number of imports is not fixed and is not checked.
    for (int i = 0; i < 20; ++i) {
        coordinator->syncHeartbeats(i % 2 == 0);
        Launch::runUntilIdle();
    }
    // The last sync may still be waiting for its answer, and the final counts mean something only
    // once the flag is down.
    ASSERT_TRUE(Foundation::RunLoop::main().runUntil(
        [&] { return !coordinator->isFetchingNextPageHeartbeats; }, 30));
    Launch::runUntilIdle();
    // No series was added after the first import, so twenty more requests must leave the number of
    // rows as it was.
    EXPECT_EQ(stored(app), storedBefore + 5);
    // Not an equality, because a silent sync sends an end without a start.
    EXPECT_GE(recorder.ends.load(), recorder.starts.load()) << "every started indicator ended";
}

// The connect screen the dashboard put on top: (content, type, later button hidden) and whether
// it sits in the tagged container.
struct ConnectOnTop {
    HealthKitTwoScreenContent content;
    HealthKitType type;
    bool isLaterButtonHidden;
    bool inContainer;
};

// Gives nothing in three cases: no navigation controller, an empty stack, or some other screen on
// top. Callers can therefore pass a null navigation and read the empty result as no connect
// prompt.
std::optional<ConnectOnTop> connectOnTop(const std::shared_ptr<UINavigationController>& navigation) {
    if (!navigation || navigation->viewControllers().empty()) return std::nullopt;
    const auto screen = std::dynamic_pointer_cast<HealthKitTwoScreenViewController>(
        navigation->viewControllers().back());
    if (!screen) return std::nullopt;
    const auto& model = *screen->viewModel();
    // The tag is looked up on the first screen of the stack and the connect screen on the last. In
    // a stack that began as something else, such as the device info sheet, the root has no tag and
    // the result is false.
    const bool tagged = navigation->viewControllers().front()->view()->tag() ==
                        HealthKitTwoScreenCoordinator::containerTag;
    return ConnectOnTop{model.content, model.type, model.isLaterButtonHidden, tagged};
}

// The navigation controller of the screen on top (the dashboard presents over the tab bar).
std::shared_ptr<UINavigationController> presentedNavigation() {
    // Null when nothing is on top or the top screen has no navigation controller, which
    // connectOnTop takes as no connect screen.
    const auto top = MainApp::top();
    return top ? top->navigationController() : nullptr;
}

TEST(DashboardConnectPromptTest, EachPromptOpensTheConnectScreenItsPlaceAsks) {
    using Content = HealthKitTwoScreenContent;
    // Each row pairs a trigger with the screen it must lead to. The rows differ mainly in the type
    // shown, in the container and in whether a tap is reported before the screen.
    const struct {
        const char* name;
        std::function<void(const MainApp&, DashboardCoordinator&)> trigger;
        Content content;
        HealthKitType type;
        bool laterHidden;
        bool inContainer;
        std::vector<const char*> events;
    } cases[] = {
        {"device interest closed",
         [](const MainApp& app, DashboardCoordinator&) {
             app.router().observers.fakedoor.disappearedSubject.onNext({});
         },
         Content::withConnectedStatus,
         HealthKitType::connectWatches,
         true,
         true,
         {"AH_shown"}},
        {"device card",
         [](const MainApp&, DashboardCoordinator& c) {
             c.viewModel->healthKitDeviceTappedSubject.onNext({});
         },
         Content::withConnectedStatus,
         HealthKitType::connectWatches,
         true,
         true,
         {"AH_dashboard_connect_device_tapped", "AH_shown"}},
        {"device info sheet",
         [](const MainApp&, DashboardCoordinator& c) {
             // This prompt needs a sheet that is already up, since the event carries the
             // navigation controller in which the connect screen is to open. Its root is a plain
             // controller, which is why the row expects no container.
             const auto sheet =
                 make<UINavigationController>(Foundation::makeShared<UIViewController>());
             c.viewController->present(sheet, false);
             MainApp::settle();
             c.viewModel->healthKitConnectFromMeasuringDeviceScreenTappedSubject.onNext(sheet);
         },
         Content::withConnectedStatus,
         HealthKitType::connectAppleHealth,
         true,
         false,
         {"AH_dashboard_connect_device_tapped", "AH_shown"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainOptions options;
        options.organic = {{"dashboard_new_activity_measurement_style", true},
                           {"startup_measurement", "none"}};
        const MainApp app(options);
        const auto coordinator = app.dashboard();
        ASSERT_TRUE(coordinator);
        c.trigger(app, *coordinator);
        MainApp::settle();
        // Gives a delayed opening time to happen, so that the top screen is read after the prompt
        // has arrived.
        Launch::advance(1);
        const auto top = connectOnTop(presentedNavigation());
        ASSERT_TRUE(top);
        EXPECT_EQ(top->content, c.content);
        EXPECT_EQ(top->type, c.type);
        EXPECT_EQ(top->isLaterButtonHidden, c.laterHidden);
        EXPECT_EQ(top->inContainer, c.inContainer);
        std::vector<std::string> tracked;
        // The lines are walked in log order and only those beginning with the tracking prefix are
        // taken, so tracked holds the events in the order they were sent. The comparison below
        // then checks order and number at once: the tap comes before the screen.
        for (const auto& line : Launch::lines())
            for (const auto* event : {"AH_dashboard_connect_device_tapped", "AH_shown"})
                if (line.rfind("[TRACK EVENT]: ", 0) == 0 && line.find(event) != std::string::npos)
                    tracked.push_back(event);
        EXPECT_EQ(tracked, std::vector<std::string>(c.events.begin(), c.events.end()));
        EXPECT_EQ(MainApp::events("in_session"), 1) << "shown in session";
        // Compared as a string, since comparing the two pointers would say nothing about the text.
        // The picture is written for this row only and nothing is asserted about it.
        if (std::string(c.name) == "device card") {
            const auto path = ::testing::TempDir() + "dashboard-connect-watches.png";
            UIWindow::writeScreenPNG(path);
            std::printf("connect screen: %s\n", path.c_str());
        }
    }
}

TEST(DashboardConnectPromptTest, AfterTheFirstMeasurementTheConnectScreenOpensOnlyWhileAccessWasNeverAsked) {
    // The rows leave out one condition at a time: only an onboarding shown in this process
    // together with access never asked opens the screen.
    const struct {
        const char* name;
        bool onboardingShown;
        bool askedBefore;
        bool opens;
    } cases[] = {{"never asked", true, false, true},
                 {"asked already", true, true, false},
                 {"no onboarding in this process", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainOptions options;
        options.organic = {{"dashboard_new_activity_measurement_style", true},
                           {"startup_measurement", "none"}};
        const MainApp app(options);
        const auto coordinator = app.dashboard();
        ASSERT_TRUE(coordinator);
        ASSERT_TRUE(coordinator->viewController->rootView()->unblockedBlackView->healthKitDeviceView);
        // Both conditions are set by hand before the close is sent, because the decision is made
        // when the close arrives.
        app.app->dependencies().sessionService->onboardingConfig->onboardingShown = c.onboardingShown;
        const auto& healthKit = *app.app->dependencies().healthKitService;
        // Denied stands for any answer already given. What counts is that access is no longer
        // undetermined.
        healthKit.permissionSubject.onNext(c.askedBefore ? HealthKitPermission::denied
                                                         : HealthKitPermission::notDetermined);
        app.router().observers.measure.disappearedSubject.onNext({});
        MainApp::settle();
        Launch::advance(1);
        const auto top = connectOnTop(presentedNavigation());
        EXPECT_EQ(top.has_value(), c.opens);
        if (top) {
            EXPECT_EQ(top->content, HealthKitTwoScreenContent::noConnectedStatus);
            EXPECT_EQ(top->type, HealthKitType::connectAppleHealth);
            EXPECT_FALSE(top->isLaterButtonHidden);
            EXPECT_TRUE(top->inContainer);
            EXPECT_EQ(MainApp::events("after_onboarding"), 1);
            // The row that opened the screen ends here: with the prompt still on top, a second
            // close could not show whether another one is offered.
            continue;
        }
        // Once the first close that passes has been answered, a later close offers nothing.
        healthKit.permissionSubject.onNext(HealthKitPermission::notDetermined);
        // Access now reads as never asked, so the permission no longer explains a missing prompt.
        // What holds it back is that the earlier close has used up the offer.
        app.router().observers.measure.disappearedSubject.onNext({});
        MainApp::settle();
        Launch::advance(1);
        // Only the row asked already is checked. Without onboarding no close has passed yet, so
        // nothing has been used up there.
        if (c.onboardingShown) {
            EXPECT_FALSE(connectOnTop(presentedNavigation()));
        }
    }
}

} // namespace dashboard_heartbeat_import_test
