/*
 * Steps a health data service by hand: a test fills the health database, lets the service ask for
 * access, read body data or import heartbeat series, and compares what it reported, logged and
 * stored. Results arrive through the run loop, so checks on them come after a settle call. Imports
 * that are to be stored go through one helper, which chooses between a first import and a
 * follow-up, saves the records and then confirms them. A last test outside the fixture repeats
 * overlapping imports with a live clock and real threads, so it collects its answers under a lock.
 */
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKFeed.hpp"
#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/UserStorageObject.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using Foundation::Date;
using Foundation::RunLoop;
using Records = std::vector<HealthVariability>;

// The directory is a macro that the build must define. A missing file throws with its path, so the
// test fails there and not later on an empty series.
std::string fixture(const char* name) {
    const auto path = std::string(VITALUNE_RR_FIXTURES) + "/" + name;
    std::ifstream input(path);
    if (!input) throw std::runtime_error(path + " cannot be read");
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

// A series of `count` beats with a breathing-like rhythm around 800 ms, ending at `end`.
HKSample generatedSeries(int count, Date end, int seed, std::optional<Date> start = std::nullopt) {
    std::ostringstream rr;
    // The two sines move each interval by at most 75 ms, so values stay between 725 and 875 ms,
    // and 300 beats span about 240 s. The seed only shifts the phases: the same seed repeats a
    // series exactly, another gives different beats.
    for (int i = 0; i < count; ++i) rr << 800 + 60 * std::sin(i * 0.7 + seed) + 15 * std::sin(i * 2.3 + seed * 3) << "\n";
    auto sample = HKFeedFormat::seriesFromRR(rr.str(), end).samples.front();
    // Only the start date is replaced; the beats and the end date stay as generated.
    if (start) sample.startDate = *start;
    return sample;
}

// SetUp leaves the service out on purpose: what it reports at creation depends on stored defaults
// and on the database, so a test prepares those first and then calls makeService.
class HealthKitServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // Echo off only keeps the lines from being printed; the console still records them, and
        // the tests search that record with contains.
        Foundation::Console::shared().setEcho(false);
        database = HKHealthDatabase::current();
        userService = Foundation::makeShared<UserService>();
        userService->loadOrCreateUser();
    }
    // The engine and the service were built on the user service, so they are released before it,
    // and the process ends last.
    void TearDown() override {
        engine.reset();
        service.reset();
        userService.reset();
        Foundation::Process::terminate();
    }

    // Subscribes right after creation, before the loop runs, so that the state reported at launch
    // is recorded as well.
    void makeService() {
        service = HealthKitService::make(userService);
        service->permissionSubject.asObservable()
            .subscribe([this](HealthKitPermission p) { permissions.push_back(p); })
            .disposed(bag);
        // States are kept as words so that a failed comparison is readable; whatever is neither
        // refresh nor sync counts as nothing.
        service->syncSubject.asObservable()
            .subscribe([this](HealthKitBeatsState s) { events.push_back(s == HealthKitBeatsState::refresh ? "refresh" : s == HealthKitBeatsState::sync ? "sync" : "nothing"); })
            .disposed(bag);
    }
    // Runs what is already queued. A check placed before this call sees only what happened
    // synchronously, which some tests use deliberately.
    void settle() { RunLoop::main().runUntilIdle(); }
    std::shared_ptr<Foundation::UserDefaults> defaults() { return Foundation::UserDefaults::standard(); }

    // Runs one import to its end: nothing when the stream completed empty.
    std::optional<Records> run(Rx::Observable<Records> stream) {
        // Only a value sets the result, so nullopt means that no answer came, while an import that
        // kept no record gives an empty list. The callback writes to this local, so the stream has
        // to end within settle, before the return.
        std::optional<Records> result;
        (void)stream.subscribe([&](const Records& records) { result = records; });
        settle();
        return result;
    }
    // One full round as an app would do it: import, save, confirm. Tests that need an import
    // without storing call run directly.
    std::optional<Records> sync() {
        // The engine is made on first use and kept, so its store carries over from one sync to the
        // next within a test.
        if (!engine) engine = HealthMonitor::Service::make(userService, nullptr, nullptr, nullptr);
        const auto analyzer = HealthKitService::analyzer(engine);
        std::optional<Records> result;
        // The stored date decides the path: without it this is a first import over the last three
        // days, with it the service works out itself what to fetch.
        if (!defaults()->optionalDate(HealthKitService::requestedSyncDateKey)) {
            result = run(service->importBeats(analyzer, HealthKitService::HeartbeatPeriodRequest::last3Days(), limit));
        } else {
            // The outer optional tells whether the stream answered, the inner one whether the
            // answer holds records. If either is missing, the caller gets nullopt.
            std::optional<std::optional<Records>> answer;
            (void)service->syncBeatsIfNeeded(analyzer, limit).subscribe([&](const auto& a) { answer = a; });
            settle();
            if (answer && *answer) result = **answer;
        }
        // Saving comes before confirming, so the service hears of a stored import only once the
        // records are in the store. An empty list counts as a result and is confirmed too; nullopt
        // does neither.
        if (result) {
            EXPECT_TRUE(engine->storageService()->save(*result));
            service->confirmImportStored();
        }
        settle();
        return result;
    }
    // A single height from a day ago is enough body data for a request to find something readable.
    void seedBody() {
        HKSample height;
        height.sampleType = *HKObjectType::known(HKTypeIdentifier::height);
        height.startDate = height.endDate = Date::now().addingTimeInterval(-86400);
        height.quantity = HKQuantity(HKUnit::meter(), 1.8);
        database->add({height});
    }

    // The most series one import may take. The default is far above what the tests add; the
    // backlog test lowers it to force several rounds.
    int limit = 100;
    std::shared_ptr<HKHealthDatabase> database;
    std::shared_ptr<UserService> userService;
    std::shared_ptr<HealthKitService> service;
    std::shared_ptr<HealthMonitor::Service> engine;
    // Every report in order of arrival. Comparing the whole vector also catches a report that came
    // twice; back() looks only at the latest.
    std::vector<HealthKitPermission> permissions;
    std::vector<std::string> events;
    Rx::DisposeBag bag;
};

TEST_F(HealthKitServiceTest, PermissionOnFirstLaunchAfterARequestAndWithoutHealthData) {
    seedBody();
    makeService();
    settle();
    // Nothing is stored yet, so the launch state is notDetermined; a stored false leads to denied
    // instead, as a later test shows.
    EXPECT_EQ(permissions, std::vector<HealthKitPermission>{HealthKitPermission::notDetermined});
    EXPECT_EQ(database->sheetsShown(), 0) << "no sheet until requested";
    EXPECT_EQ(service->typesToRead().size(), 10u);

    service->requestAuthorization();
    EXPECT_EQ(permissions.size(), 1u) << "never from the completion itself";
    settle();
    EXPECT_EQ(permissions, (std::vector<HealthKitPermission>{HealthKitPermission::notDetermined, HealthKitPermission::authorized}));
    EXPECT_EQ(database->sheetsShown(), 1);
    EXPECT_EQ(defaults()->optionalBool(HealthKitService::acceptedPermissionKey), true);
    // On an optional this checks only that a date is stored, not which one.
    EXPECT_TRUE(defaults()->optionalDate(HealthKitService::acceptedPermissionDateKey));
    EXPECT_EQ(service->activityService->requestAuthorizationCalls(), 1);
    // The seeded 1.8 m is kept as text in feet: 1.8 / 0.3048 = 5.905511811023622.
    EXPECT_EQ(userService->storedUserObject()->height, "5.905511811023622");

    // A failed request: the parse error, false stored, denied.
    database->failNextAuthorization(std::string("Sheet failed."));
    service->requestAuthorization();
    settle();
    EXPECT_EQ(permissions.back(), HealthKitPermission::denied);
    EXPECT_EQ(defaults()->optionalBool(HealthKitService::acceptedPermissionKey), false);
    EXPECT_TRUE(Foundation::Console::shared().contains("AH_healthkit_parse_error"));
    EXPECT_EQ(service->activityService->requestAuthorizationCalls(), 1) << "started once";
}

TEST_F(HealthKitServiceTest, AllowedAccessThatReadsOnlyActivityIsAConnection) {
    const auto feed = HKFeedFormat::parseJSON(R"({ "samples": [
      { "type": "HKCategoryTypeIdentifierSleepAnalysis", "value": 0, "start": "2026-12-30T22:00:00Z", "end": "2026-12-31T06:00:00Z" },
      { "type": "HKWorkoutTypeIdentifier", "activityType": 37, "start": "2026-12-31T09:00:00Z", "end": "2026-12-31T09:45:00Z" },
      { "type": "HKQuantityTypeIdentifierHeartRate", "value": 64, "unit": "count/min", "start": "2026-12-31T09:10:00Z", "end": "2026-12-31T09:10:00Z" } ] })");
    auto samples = feed.samples;
    // The dates in the JSON only satisfy the parser. All three samples are moved to the span from
    // two hours to one hour ago, so they are recent whatever the clock says.
    for (auto& sample : samples) {
        sample.startDate = Date::now().addingTimeInterval(-7200);
        sample.endDate = Date::now().addingTimeInterval(-3600);
    }
    // Added after the loop so that the series keeps its own dates, which fit its beats.
    samples.push_back(generatedSeries(300, Date::now().addingTimeInterval(-100), 1));
    database->add(samples);
    const char* activity[] = {HKTypeIdentifier::sleepAnalysis, HKTypeIdentifier::workout,
                              HKTypeIdentifier::heartRate, HKTypeIdentifier::heartbeatSeries};
    // No body data is seeded here, so an authorized result can come only from the activity
    // samples.
    makeService();
    service->requestAuthorization();
    settle();
    struct Case {
        const char* name;
        const char* readable; // the one activity type the app may read; none: all refused
        HealthKitPermission expected;
    };
    const Case cases[] = {{"only the nights", HKTypeIdentifier::sleepAnalysis, HealthKitPermission::authorized},
                          {"only the workouts", HKTypeIdentifier::workout, HealthKitPermission::authorized},
                          {"only the heart rates", HKTypeIdentifier::heartRate, HealthKitPermission::authorized},
                          {"only the heartbeat series", HKTypeIdentifier::heartbeatSeries,
                           HealthKitPermission::authorized},
                          {"nothing", nullptr, HealthKitPermission::denied}};
    // Every round sets the refusal of all four types anew, so no case inherits access from the one
    // before. The last case also shows that an authorized state can fall back to denied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The null test has to stand first: comparing a std::string with a null pointer is
        // undefined, and the short circuit avoids it.
        for (const char* type : activity)
            database->setReadRefused(type, c.readable == nullptr || std::string(type) != c.readable);
        // Reading again is enough to update both the permission and the stored flag; no new
        // request is made in this loop.
        service->readBodyData();
        settle();
        EXPECT_EQ(permissions.back(), c.expected);
        EXPECT_EQ(defaults()->optionalBool(HealthKitService::acceptedPermissionKey),
                  c.expected == HealthKitPermission::authorized);
    }
    EXPECT_FALSE(userService->storedUserObject()->height) << "activity fills no profile field";
}

TEST_F(HealthKitServiceTest, StoredFalseIsReadAgainStatusSumsAndSourceDevices) {
    // Two watch sources and another source of heartbeat series and HRV.
    auto watch1 = generatedSeries(300, Date::now().addingTimeInterval(-100), 1);
    // The two watches differ in name and identifier but share the com.apple.health prefix. The log
    // is expected to show them as one entry, without their own names.
    watch1.sourceRevision.source = {"Watch A", "com.apple.health.AAAA"};
    auto watch2 = generatedSeries(300, Date::now().addingTimeInterval(-200), 2);
    watch2.sourceRevision.source = {"Watch B", "com.apple.health.BBBB"};
    // This source has no heartbeat series, only an HRV value, and must still appear among the
    // devices.
    HKSample sdnn;
    sdnn.sampleType = *HKObjectType::known(HKTypeIdentifier::heartRateVariabilitySDNN);
    sdnn.startDate = sdnn.endDate = Date::now().addingTimeInterval(-50);
    sdnn.quantity = HKQuantity(HKUnit::secondUnitWithMetricPrefixMilli(), 40);
    sdnn.sourceRevision.source = {"Strap", "com.example.strap"};
    database->add({watch1, watch2, sdnn});
    // Stored before the service is made, because the launch report depends on it.
    defaults()->set(false, HealthKitService::acceptedPermissionKey);
    makeService();
    settle();
    // Nothing readable yet (never asked): denied, false kept.
    EXPECT_EQ(permissions, std::vector<HealthKitPermission>{HealthKitPermission::denied});
    seedBody();
    service->requestAuthorization();
    settle();
    EXPECT_EQ(permissions.back(), HealthKitPermission::authorized) << "a stored false can become authorised";
    // The name is written with a no-break space, so a search with an ordinary space would not
    // match.
    EXPECT_TRUE(Foundation::Console::shared().contains("healthKitDevice([\"Apple\u00A0Watch\", \"Strap\"])"));
    EXPECT_FALSE(Foundation::Console::shared().contains("Watch A"));

    // An import whose request moves the workout and heart-rate statuses: the connection update and
    // the activity service's start; an equal sum does neither.
    const auto starts = service->activityService->requestAuthorizationCalls();
    // Setting two statuses back makes the next import's own request change them again. The import
    // after that finds them settled, which is the case of the equal sum.
    database->setStatus(HKTypeIdentifier::workout, HKAuthorizationStatus::notDetermined);
    database->setStatus(HKTypeIdentifier::heartRate, HKAuthorizationStatus::notDetermined);
    Foundation::Console::shared().clear();
    // Yields no record for any series, so the imports run to their end and answer with an empty
    // list.
    const HealthKitService::Analyzer none = [](const std::string&, Date, const std::vector<double>&,
                                               const std::vector<double>&, double, std::optional<double>) {
        return Rx::Observable<std::optional<HealthVariability>>::just(std::nullopt);
    };
    // True as soon as the import answered, even though the list is empty.
    EXPECT_TRUE(run(service->importBeats(none, HealthKitService::HeartbeatPeriodRequest::last3Days(), 100)));
    EXPECT_TRUE(Foundation::Console::shared().contains("AH_connection_update"));
    EXPECT_EQ(service->activityService->requestAuthorizationCalls(), starts + 1);
    // Without clearing, the line logged by the first import would make the next check fail.
    Foundation::Console::shared().clear();
    EXPECT_TRUE(run(service->importBeats(none, HealthKitService::HeartbeatPeriodRequest::last3Days(), 100)));
    EXPECT_FALSE(Foundation::Console::shared().contains("AH_connection_update"));
    EXPECT_EQ(service->activityService->requestAuthorizationCalls(), starts + 1);
}

TEST_F(HealthKitServiceTest, WithoutHealthDataDeniedAndNothingAsked) {
    database->setHealthDataAvailable(false);
    makeService();
    service->requestAuthorization();
    settle();
    // Launch and request both ran before the loop did, yet only one denied is reported.
    EXPECT_EQ(permissions, std::vector<HealthKitPermission>{HealthKitPermission::denied});
    EXPECT_EQ(database->sheetsShown(), 0);
    // Tests for presence: a stored false would fail here too, so the flag must not have been
    // written at all.
    EXPECT_FALSE(defaults()->optionalBool(HealthKitService::acceptedPermissionKey));
}

TEST_F(HealthKitServiceTest, BodyDataAgesAndProfileFillIn) {
    const auto calendar = Foundation::Calendar::current();
    // Gives a birth date whose anniversary is today, so the age is exactly the number asked for
    // and the limits can be tested to the year. Only year, month and day are kept.
    const auto yearsAgo = [&](int years) {
        return calendar.dateComponents({Foundation::Calendar::Component::year, Foundation::Calendar::Component::month,
                                        Foundation::Calendar::Component::day},
                                       *calendar.date(Foundation::Calendar::Component::year, -years, Date::now()));
    };
    makeService();
    service->requestAuthorization();
    settle();
    // Both limits from either side: 13 and 125 are accepted, 12 and 126 refused.
    const std::vector<std::pair<int, HealthKitPermission>> ages{{12, HealthKitPermission::denied},
                                                                {13, HealthKitPermission::authorized},
                                                                {125, HealthKitPermission::authorized},
                                                                {126, HealthKitPermission::denied}};
    for (const auto& [age, expected] : ages) {
        database->setDateOfBirth(yearsAgo(age));
        service->readBodyData();
        settle();
        EXPECT_EQ(permissions.back(), expected) << age;
        EXPECT_EQ(defaults()->optionalBool(HealthKitService::acceptedPermissionKey), expected == HealthKitPermission::authorized) << age;
    }
    // The 12 tried first was out of range and filled nothing, so 13 is the first age stored, and
    // the valid 125 after it does not replace it.
    EXPECT_EQ(userService->storedUserObject()->age, 13) << "the first age found fills; later ones keep it";

    // Weight and height only into empty fields.
    HKSample mass;
    mass.sampleType = *HKObjectType::known(HKTypeIdentifier::bodyMass);
    mass.startDate = mass.endDate = Date::now().addingTimeInterval(-60);
    mass.quantity = HKQuantity(HKUnit::gramUnitWithMetricPrefixKilo(), 70);
    database->add({mass});
    seedBody();
    VitaluneUser set;
    // Differs from the seeded height, which is about 5.9 feet, so an overwrite would show. Weight
    // stays empty and is free to be filled.
    set.height = "6.0";
    EXPECT_TRUE(userService->save(set));
    service->readBodyData();
    settle();
    const auto stored = userService->storedUserObject();
    // 70 kg is about 154.3 pounds, stored without the fraction.
    EXPECT_EQ(stored->weight, "154");
    EXPECT_EQ(stored->height, "6.0");
}

// The stages build on one store, whose size goes from 3 to 5 to 16, so changing the series in one
// stage changes the totals in those after it.
TEST_F(HealthKitServiceTest, ImportFromRealAndGeneratedSeries) {
    // Taken once and not renewed: after the clock is advanced below, dates based on it lie in the
    // past, while Date::now() gives the new time.
    const auto now = Date::now();
    // Without a stored acceptance nothing happens.
    makeService();
    // Added before access is granted. The refused sync must leave it untouched, since it is one of
    // the three records the first real import returns.
    database->add({generatedSeries(300, now.addingTimeInterval(-600), 1)});
    EXPECT_FALSE(sync());
    EXPECT_EQ(database->sheetsShown(), 0);

    seedBody();
    service->requestAuthorization();
    settle();
    events.clear();
    std::vector<std::string> order;
    // Tells whether any heartbeat has been logged yet, so that the subscription below can note if
    // refresh came before or after the first beats were read.
    const auto beatsRead = [] { return Foundation::Console::shared().contains("HealthKit heartbeat item:"); };
    service->syncSubject.asObservable()
        .subscribe([&](HealthKitBeatsState s) {
            if (s == HealthKitBeatsState::refresh) order.push_back(beatsRead() ? "refresh after beats" : "refresh");
        })
        .disposed(bag);

    auto real1 = HKFeedFormat::seriesFromRR(fixture("series_1.txt"), now.addingTimeInterval(-7200)).samples.front();
    auto real2 = HKFeedFormat::seriesFromRR(fixture("series_2.txt"), now.addingTimeInterval(-3600)).samples.front();
    database->add({real1, real2, generatedSeries(20, now.addingTimeInterval(-300), 2)}); // 20 beats: too few
    // Leaves only lines of the coming import, on which beatsRead relies.
    Foundation::Console::shared().clear();
    const auto first = sync();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 3u) << "two real series and the first generated one; the short one is dropped";
    for (const auto& record : *first) EXPECT_TRUE(std::isfinite(record.bpm.mean) && std::isfinite(record.statistical.rmssd)) << record.id;
    EXPECT_EQ(order, std::vector<std::string>{"refresh"});
    EXPECT_EQ(events.back(), "sync");
    EXPECT_EQ(defaults()->optionalBool(HealthKitService::anyBeatsOnceReadKey), true);
    EXPECT_EQ(defaults()->optionalBool(HealthKitService::hasNewBeatsKey), true);
    EXPECT_EQ(engine->storageService()->healthVariabilityItems().size(), 3u);

    // A late series (ending before the last import) and a new one: both come, nothing twice.
    RunLoop::main().advance(600);
    // The first series ends between the two real ones already stored, so fetching only what ended
    // after the newest known series would miss it.
    database->add({generatedSeries(300, now.addingTimeInterval(-5000), 3),
                   generatedSeries(300, Date::now().addingTimeInterval(-10), 4)});
    const auto second = sync();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->size(), 2u);
    EXPECT_EQ(engine->storageService()->healthVariabilityItems().size(), 5u);

    // 2L + 3 new series over three syncs, none lost or doubled.
    limit = 4;
    std::vector<HKSample> backlog;
    // With a limit of 4 this makes 11 series. They end 1000 s apart, from 100000 to 90000 s ago:
    // within three days, older than everything stored, and without overlap, as each lasts about
    // 240 s.
    for (int i = 0; i < 2 * limit + 3; ++i)
        backlog.push_back(generatedSeries(300, Date::now().addingTimeInterval(-100000 + i * 1000.0), 10 + i));
    database->add(backlog);
    std::vector<std::size_t> counts;
    // Shared by all three rounds, so an id that comes back in a later sync is caught as well as
    // one doubled within a list.
    std::set<std::string> ids;
    for (int i = 0; i < 3; ++i) {
        const auto records = sync();
        counts.push_back(records ? records->size() : 0);
        if (records) {
            for (const auto& r : *records)
                EXPECT_TRUE(ids.insert(r.id).second) << r.id;
        }
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{4, 4, 3}));
    // The 5 records from before plus the 11 of the backlog.
    EXPECT_EQ(engine->storageService()->healthVariabilityItems().size(), 16u);
    // With nothing left to fetch the sync still answers, with an empty list; nullopt is what it
    // gave before access was granted.
    const auto none = sync();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(HealthKitServiceTest, SDNNOnlyFromAnExactlyEqualEndDateAndEqualDatesKeepTheFirst) {
    seedBody();
    makeService();
    service->requestAuthorization();
    settle();
    // One value is used for both series and the SDNN sample, because the match is on exactly equal
    // end dates and separate readings of the clock might differ.
    const auto end = Date::now().addingTimeInterval(-1000);
    // Two series with the same end date: only the first in query order (the later start) is kept.
    database->add({generatedSeries(300, end, 1, end.addingTimeInterval(-400)), generatedSeries(300, end, 2)});
    HKSample sdnn;
    sdnn.sampleType = *HKObjectType::known(HKTypeIdentifier::heartRateVariabilitySDNN);
    // The start differs from that of both series on purpose; only the end date may link the value
    // to a series.
    sdnn.startDate = end.addingTimeInterval(-60);
    sdnn.endDate = end;
    sdnn.quantity = HKQuantity(HKUnit::secondUnitWithMetricPrefixMilli(), 42.5);
    database->add({sdnn});
    std::vector<std::optional<double>> sdnns;
    std::vector<std::string> ids;
    const HealthKitService::Analyzer analyzer = [&](const std::string& id, Date, const std::vector<double>&,
                                                    const std::vector<double>&, double, std::optional<double> value) {
        ids.push_back(id);
        sdnns.push_back(value);
        return Rx::Observable<std::optional<HealthVariability>>::just(std::nullopt);
    };
    const auto records = run(service->importBeats(analyzer, HealthKitService::HeartbeatPeriodRequest::last3Days(), 100));
    ASSERT_TRUE(records);
    EXPECT_TRUE(records->empty()) << "an engine that gives nothing drops the record";
    // One entry proves two things: just one of the two series was analysed, and it received the
    // 42.5 ms unchanged.
    EXPECT_EQ(sdnns, std::vector<std::optional<double>>{42.5});
    // run does not confirm anything, so this event comes from the import itself.
    EXPECT_EQ(events.back(), "nothing");
}

TEST_F(HealthKitServiceTest, AFailedSeriesReadEndsWithoutAHeartbeatAndTheImportAnswers) {
    seedBody();
    makeService();
    service->requestAuthorization();
    settle();
    database->add({generatedSeries(300, Date::now().addingTimeInterval(-100), 1),
                   generatedSeries(300, Date::now().addingTimeInterval(-200), 2)});
    database->failNextSeriesRead();
    int analysed = 0;
    const HealthKitService::Analyzer analyzer = [&](const std::string&, Date, const std::vector<double>& rr,
                                                    const std::vector<double>&, double, std::optional<double>) {
        ++analysed;
        // A failed read must not reach the analysis as zero or negative intervals.
        for (const double v : rr) EXPECT_GT(v, 0);
        return Rx::Observable<std::optional<HealthVariability>>::just(std::nullopt);
    };
    EXPECT_TRUE(run(service->importBeats(analyzer, HealthKitService::HeartbeatPeriodRequest::last3Days(), 100)));
    // Two series minus the one whose read failed; the failure does not stop the other.
    EXPECT_EQ(analysed, 1);
}

TEST_F(HealthKitServiceTest, TwoOverlappingFirstImportsKeepOneRecordPerSeries) {
    seedBody();
    makeService();
    service->requestAuthorization();
    settle();
    database->add({generatedSeries(300, Date::now().addingTimeInterval(-100), 1)});
    // Made by hand because sync would finish one import before the next could begin.
    engine = HealthMonitor::Service::make(userService, nullptr, nullptr, nullptr);
    const auto analyzer = HealthKitService::analyzer(engine);
    std::vector<Records> answers;
    // Both imports are subscribed before the loop runs, so the second starts while the first is
    // still open.
    for (int i = 0; i < 2; ++i)
        (void)service->importBeats(analyzer, HealthKitService::HeartbeatPeriodRequest::last3Days(), 100)
            .subscribe([&](const Records& r) { answers.push_back(r); });
    settle();
    ASSERT_EQ(answers.size(), 2u);
    // Both first imports read the same series (kept as specified); the store keeps it once.
    EXPECT_EQ(answers[0].size(), 1u);
    EXPECT_EQ(answers[1].size(), 1u);
    EXPECT_TRUE(engine->storageService()->save(answers[0]));
    // Saving the same series again succeeds; it just adds no second record.
    EXPECT_TRUE(engine->storageService()->save(answers[1]));
    settle();
    EXPECT_EQ(engine->storageService()->healthVariabilityItems().size(), 1u);
}

} // namespace

namespace {

// The same overlap on real threads: the HealthKit queue, the utility queue and the engine's
// background work run at once.
TEST(HealthKitServiceLiveTest, TwoOverlappingImportsOnRealThreadsKeepOneRecordPerSeries) {
    // Launches its own process because the fixture starts one without the live clock.
    Foundation::Process::launch({.sandboxRoot = {}, .clockMode = Foundation::ClockMode::live});
    Foundation::Console::shared().setEcho(false);
    {
        // The inner block destroys the service, the engine and the user service before the process
        // is terminated, the order TearDown keeps in the fixture.
        const auto database = HKHealthDatabase::current();
        HKSample height;
        height.sampleType = *HKObjectType::known(HKTypeIdentifier::height);
        height.startDate = height.endDate = Date::now().addingTimeInterval(-60);
        height.quantity = HKQuantity(HKUnit::meter(), 1.8);
        std::vector<HKSample> batch{height};
        // Six different end dates, from 100 to 600 s ago, since series with equal end dates would
        // be reduced to one.
        for (int i = 0; i < 6; ++i) batch.push_back(generatedSeries(300, Date::now().addingTimeInterval(-100.0 * (i + 1)), i));
        database->add(batch);
        auto userService = Foundation::makeShared<UserService>();
        userService->loadOrCreateUser();
        auto engine = HealthMonitor::Service::make(userService, nullptr, nullptr, nullptr);
        auto service = HealthKitService::make(userService);
        service->requestAuthorization();
        RunLoop::main().runUntilIdle();
        // Answers can arrive on another thread while the loop below reads the list, so both sides
        // take this lock.
        std::mutex mutex;
        std::vector<Records> answers;
        const auto analyzer = HealthKitService::analyzer(engine);
        for (int i = 0; i < 2; ++i)
            (void)service->importBeats(analyzer, HealthKitService::HeartbeatPeriodRequest::last3Days(), 100)
                .subscribe([&](const Records& r) {
                    std::lock_guard lock(mutex);
                    answers.push_back(r);
                });
        // The loop can be idle while other threads still work, so it is run again until both
        // answers are there, for at most 200 rounds.
        for (int wait = 0; wait < 200; ++wait) {
            RunLoop::main().runUntilIdle();
            // Taken only after the loop has run: a callback delivered inside runUntilIdle needs
            // the same mutex and would block if it were already held.
            std::lock_guard lock(mutex);
            if (answers.size() == 2) break;
        }
        ASSERT_EQ(answers.size(), 2u);
        EXPECT_EQ(answers[0].size(), 6u);
        EXPECT_EQ(answers[1].size(), 6u);
        EXPECT_TRUE(engine->storageService()->save(answers[0]));
        EXPECT_TRUE(engine->storageService()->save(answers[1]));
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(engine->storageService()->healthVariabilityItems().size(), 6u);
    }
    Foundation::Process::terminate();
}

} // namespace
