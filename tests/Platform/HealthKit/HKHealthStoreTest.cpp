/*
 * Exercises the health store against its backing database: authorisation, sample, series, observer
 * and anchored queries, and what stays on disk across launches. The fixture gives a test its own
 * temporary directory and a launched process, and takes both away afterwards. Requests and queries
 * answer later, so a test starts one, drains the main run loop and only then looks at what its
 * callback recorded. Tests reach the database through a store or through the current instance to
 * plant samples, arm failures and read counters. Since callbacks capture locals by reference,
 * draining has to come before those locals go out of scope.
 */
#include "HealthKit/HKHealthStore.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "HealthKit/HKFeed.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using Foundation::Date;
using Foundation::DispatchQueue;
using Foundation::Process;
using Foundation::RunLoop;

// Offsets from one fixed base keep the tests independent of the clock, and equal arguments give
// equal dates, which the tie and boundary checks rely on.
Date at(double seconds) { return Date{700000000.0 + seconds}; }

// The type lookup is dereferenced unchecked, so the identifier has to be a known one. Leave the
// uuid out where a test never identifies the sample by it.
HKSample quantity(const char* type, const HKUnit& unit, double value, Date start, Date end,
                  std::string uuid = {}) {
    HKSample sample;
    sample.uuidString = std::move(uuid);
    sample.sampleType = *HKObjectType::known(type);
    sample.startDate = start;
    sample.endDate = end;
    sample.quantity = HKQuantity(unit, value);
    sample.sourceRevision.source = {"Health", "com.example.health"};
    return sample;
}

// Beat times are seconds from the start of the series, not absolute dates: a series from at(2) to
// at(3) still has its beats at 0 and 1.
HKSample series(std::string uuid, Date start, Date end, std::vector<HKHeartbeat> beats) {
    HKSample sample;
    sample.uuidString = std::move(uuid);
    sample.sampleType = *HKObjectType::known(HKTypeIdentifier::heartbeatSeries);
    sample.startDate = start;
    sample.endDate = end;
    sample.beats = std::move(beats);
    sample.sourceRevision.source = {"Watch", "com.apple.health.1"};
    return sample;
}

// Each lookup is dereferenced unchecked, so don't call this after making one of these types
// unavailable: the lookup then comes back empty. Plain heart rate is not in the set, so a test
// that needs it has to ask for it itself.
std::vector<HKObjectType> readSet() {
    return {*HKObjectType::heartbeatSeriesType(), *HKObjectType::quantityType(HKTypeIdentifier::height),
            *HKObjectType::quantityType(HKTypeIdentifier::bodyMass),
            *HKObjectType::characteristicType(HKTypeIdentifier::dateOfBirth),
            *HKObjectType::quantityType(HKTypeIdentifier::heartRateVariabilitySDNN)};
}

class HKHealthStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's files.
        root = std::filesystem::temp_directory_path() /
               ("hk-test-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same id and name may have left, so the test starts
        // without old samples or statuses.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // The sandbox is a subdirectory of the root, which lets a test delete it alone, as a
        // reinstall would, while files beside it survive.
        Process::launch({.sandboxRoot = root / "sandbox"});
    }
    void TearDown() override {
        // The process ends before its directory is deleted, so the files don't vanish under a
        // running one.
        Process::terminate();
        std::filesystem::remove_all(root);
    }

    // Requests access and waits for the answer.
    void authorize(HKHealthStore& store) {
        bool answered = false;
        store.requestAuthorization({}, readSet(), [&](bool, const std::optional<HKError>&) { answered = true; });
        RunLoop::main().runUntilIdle();
        // A fatal assertion leaves only this helper, not the calling test, which would carry on
        // without access.
        ASSERT_TRUE(answered);
    }

    // Returns an empty vector both when nothing matches and when no samples are delivered at all.
    // A test that has to tell an error from no data must pass its own handler, as the held-sheet
    // test does.
    std::vector<HKSample> query(HKHealthStore& store, const char* type, std::optional<HKQueryPredicate> predicate,
                                std::vector<HKSortDescriptor> sorts, int limit) {
        std::optional<std::vector<HKSample>> result;
        store.execute(Foundation::makeShared<HKSampleQuery>(
            *HKObjectType::known(type), predicate, limit, sorts,
            [&](const auto& samples, const auto&) { result = samples; }));
        RunLoop::main().runUntilIdle();
        return result.value_or(std::vector<HKSample>{});
    }

    std::filesystem::path root;
};

TEST_F(HKHealthStoreTest, OneSheetThenNoneCompletionsLaterOnTheHealthKitQueue) {
    HKHealthStore store;
    const auto database = store.database();
    const auto heartRate = *HKObjectType::quantityType(HKTypeIdentifier::heartRate);
    // Read before any request, so the later change of status can only come from the sheet.
    EXPECT_EQ(store.authorizationStatus(heartRate), HKAuthorizationStatus::notDetermined);

    std::vector<std::pair<bool, bool>> answers; // (success, on the HealthKit queue)
    const auto record = [&](bool success, const std::optional<HKError>& error) {
        EXPECT_FALSE(error);
        answers.emplace_back(success, database->queue().isCurrent());
    };
    store.requestAuthorization({}, {heartRate}, record);
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    RunLoop::main().runUntilIdle();
    // The type was already decided by the first request, so this one succeeds without a second
    // sheet, yet its completion still runs.
    store.requestAuthorization({}, {heartRate}, record);
    RunLoop::main().runUntilIdle();

    EXPECT_EQ(answers, (std::vector<std::pair<bool, bool>>{{true, true}, {true, true}}));
    EXPECT_EQ(database->sheetsShown(), 1);
    // Only reading was requested. The status speaks of sharing alone, so it turns to denied even
    // though the request succeeded.
    EXPECT_EQ(store.authorizationStatus(heartRate), HKAuthorizationStatus::sharingDenied);
    database->setStatus(HKTypeIdentifier::heartRate, HKAuthorizationStatus::sharingAuthorized);
    // Pins the numeric value as well as the name, for code that passes the status on as an
    // integer.
    EXPECT_EQ(static_cast<int>(store.authorizationStatus(heartRate)), 2);
}

TEST_F(HKHealthStoreTest, HeldSheetFailuresAndRefusedReads) {
    HKHealthStore store;
    const auto database = store.database();
    // With a height stored, the empty result at the end of the test can only come from the
    // refusal, not from missing data.
    database->add({quantity(HKTypeIdentifier::height, HKUnit::meter(), 1.8, at(0), at(0))});

    // Not yet asked: an error, no samples.
    std::optional<HKError> error;
    store.execute(Foundation::makeShared<HKSampleQuery>(
        *HKObjectType::known(HKTypeIdentifier::height), std::nullopt, 0,
        std::vector<HKSortDescriptor>{}, [&](const auto&, const auto& e) { error = e; }));
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(error);

    database->failNextAuthorization(std::string("The sheet could not be shown."));
    std::vector<std::pair<bool, std::string>> answers;
    const auto record = [&](bool success, const std::optional<HKError>& e) {
        answers.emplace_back(success, e ? e->localizedDescription() : "");
    };
    store.requestAuthorization({}, readSet(), record);
    // Armed before the loop has run for the first request. The answers still differ, so each
    // request keeps its own failure. No message here means failure without an error object, which
    // the recorder turns into an empty string.
    database->failNextAuthorization(std::nullopt);
    store.requestAuthorization({}, readSet(), record);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, "The sheet could not be shown."}, {false, ""}}));
    // A failed request shows no sheet and decides nothing, which is why the next request can still
    // bring one up.
    EXPECT_EQ(database->sheetsShown(), 0);

    answers.clear();
    // A held sheet keeps the request pending: even a drained loop delivers no completion until the
    // sheet is answered.
    database->setSheetAnswer(HKSheetAnswer::hold);
    store.requestAuthorization({}, readSet(), record);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(database->hasHeldSheet());
    database->answerHeldSheet(false);
    RunLoop::main().runUntilIdle();
    // Success is true although access was refused: it reports that the sheet was answered, not
    // what the answer was.
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{true, ""}}));
    // Refused: like no data.
    EXPECT_TRUE(query(store, HKTypeIdentifier::height, std::nullopt, {}, 0).empty());
    // The characteristic read throws on refusal, unlike the sample query above, which just comes
    // back empty.
    EXPECT_THROW((void)store.dateOfBirthComponents(), HKError);
}

TEST_F(HKHealthStoreTest, WindowSortAndLimit) {
    HKHealthStore store;
    const auto database = store.database();
    const auto ms = HKUnit::secondUnitWithMetricPrefixMilli();
    // Window 100 ... 200, strict end date: an end inside counts, a start before the window does not matter.
    struct Case {
        const char* uuid;
        double start, end;
    };
    const std::vector<Case> cases{
        {"00000000-0000-4000-8000-000000000001", 50, 99},   // ends before the window
        {"00000000-0000-4000-8000-000000000002", 50, 150},  // starts before, ends inside
        {"00000000-0000-4000-8000-000000000003", 120, 150}, // inside
        {"00000000-0000-4000-8000-000000000004", 120, 160}, // inside, same start as 3
        {"00000000-0000-4000-8000-000000000005", 150, 201}, // ends after the window
        {"00000000-0000-4000-8000-000000000006", 110, 200}, // ends on the window's end
    };
    std::vector<HKSample> batch;
    for (const auto& c : cases)
        batch.push_back(quantity(HKTypeIdentifier::heartRateVariabilitySDNN, ms, 40, at(c.start), at(c.end), c.uuid));
    // Added as one batch, so insertion order is the order of the table; the tie between 3 and 4 is
    // settled by it.
    database->add(batch);
    authorize(store);

    const auto uuids = [](const std::vector<HKSample>& samples) {
        std::vector<std::string> result;
        // A uuid has 36 characters, so index 35 leaves just the last digit. A string shorter than
        // 35 would throw.
        for (const auto& s : samples) result.push_back(s.uuidString.substr(35));
        return result;
    };
    const auto window = HKQuery::predicateForSamples(at(100), at(200), HKQueryOptionStrictEndDate);
    const std::vector<HKSortDescriptor> newestStart{{HKSampleSortIdentifierStartDate, false}};
    // Ends 150, 150, 160 and 200 pass, while 99 and 201 fall out, so the window's end is inclusive
    // here. The starts of 3, 4, 6 and 2 are 120, 120, 110 and 50, newest first. A limit of 0 means
    // no limit.
    EXPECT_EQ(uuids(query(store, HKTypeIdentifier::heartRateVariabilitySDNN, window, newestStart, 0)),
              (std::vector<std::string>{"3", "4", "6", "2"})) << "ties keep insertion order";
    // The limit is applied after sorting: cutting first would have left 2, the earliest match
    // added.
    EXPECT_EQ(uuids(query(store, HKTypeIdentifier::heartRateVariabilitySDNN, window, newestStart, 1)),
              (std::vector<std::string>{"3"}));
    // No options: overlap, a start must lie before the window's end.
    EXPECT_EQ(uuids(query(store, HKTypeIdentifier::heartRateVariabilitySDNN,
                          HKQuery::predicateForSamples(at(100), at(150)), {}, 0)),
              (std::vector<std::string>{"2", "6", "3", "4"}));
    // Strict start date, by end date newest first.
    EXPECT_EQ(uuids(query(store, HKTypeIdentifier::heartRateVariabilitySDNN,
                          HKQuery::predicateForSamples(at(110), at(150), HKQueryOptionStrictStartDate),
                          {{HKSampleSortIdentifierEndDate, false}}, 0)),
              (std::vector<std::string>{"6", "4", "3"}));
}

// Needs no launched process, hence no fixture. The comparisons are exact, so a change to a factor
// or to the order of the arithmetic that moves the last digit fails here.
TEST(HKUnitTest, ConversionsOfTheUnitTable) {
    EXPECT_EQ(HKQuantity(HKUnit::meter(), 1.8).doubleValue(HKUnit::footUnit()), 5.905511811023622);
    EXPECT_EQ(HKQuantity(HKUnit::gramUnitWithMetricPrefixKilo(), 70).doubleValue(HKUnit::poundUnit()), 154.3235835294143);
    EXPECT_EQ(HKQuantity(HKUnit::secondUnit(), 0.0425).doubleValue(HKUnit::secondUnitWithMetricPrefixMilli()), 42.5);
    EXPECT_EQ(HKQuantity(HKUnit::countPerMinute(), 75).doubleValue(HKUnit::countPerMinute()), 75);
    // Length and mass don't convert into each other; the mismatch throws instead of yielding a
    // number.
    EXPECT_THROW((void)HKQuantity(HKUnit::meter(), 1).doubleValue(HKUnit::poundUnit()), std::logic_error);
    EXPECT_FALSE(HKUnit::fromString("furlong"));
}

TEST_F(HKHealthStoreTest, SeriesBeatByBeatAndAFailedReadEndsOnce) {
    HKHealthStore store;
    const auto database = store.database();
    const auto one = series("9B1C3E5A-7D2F-4C11-8E0B-2A6F1D3C4B5E", at(0), at(5), {{0, false}, {0.75, false}, {5, true}});
    database->add({one});
    authorize(store);
    struct Call {
        double t;
        bool gap, done, error;
        // The vector comparisons below need equality on the element type.
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;
    const auto handler = [&](double t, bool gap, bool done, const std::optional<HKError>& error) {
        calls.push_back({t, gap, done, error.has_value()});
    };
    store.execute(Foundation::makeShared<HKHeartbeatSeriesQuery>(one, handler));
    RunLoop::main().runUntilIdle();
    // The done flag comes with the last beat itself, so three beats make three calls, with no
    // extra closing one.
    EXPECT_EQ(calls, (std::vector<Call>{{0, false, false, false}, {0.75, false, false, false}, {5, true, true, false}}));

    calls.clear();
    database->failNextSeriesRead();
    store.execute(Foundation::makeShared<HKHeartbeatSeriesQuery>(one, handler));
    RunLoop::main().runUntilIdle();
    // A failed read gives a single call with time 0, done and error both set, so a handler that
    // waits for done also ends on failure.
    EXPECT_EQ(calls, (std::vector<Call>{{0, false, true, true}}));
}

TEST_F(HKHealthStoreTest, ObserverFirstCallThenOnePerBatchAndAnchoredQuery) {
    HKHealthStore store;
    const auto database = store.database();
    authorize(store);
    const auto observer = Foundation::makeShared<HKObserverQuery>(
        *HKObjectType::heartbeatSeriesType(), std::nullopt,
        [](const std::function<void()>& completion, const std::optional<HKError>&) {
            // Reports the update as handled; this is what the completed count below follows.
            completion();
        });
    store.execute(observer);
    RunLoop::main().runUntilIdle();
    // The first call comes from executing the query, before any series has been stored.
    EXPECT_EQ(observer->calls(), 1);
    // Two series in one batch make one call, the height batch makes none and the last series makes
    // one more: 1 + 1 + 1 = 3. The batches are added before the loop runs, and their calls are
    // still not merged.
    database->add({series("", at(0), at(1), {{0, false}, {1, false}}), series("", at(2), at(3), {{0, false}, {1, false}})});
    database->add({quantity(HKTypeIdentifier::height, HKUnit::meter(), 1.8, at(0), at(0))});
    database->add({series("", at(4), at(5), {{0, false}, {1, false}})});
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(observer->calls(), 3) << "one per batch of its type";
    EXPECT_EQ(observer->completedCalls(), 3);

    // Anchored: in order of addition, limited, with the anchor to go on from.
    std::vector<std::optional<HKQueryAnchor>> anchors{std::nullopt};
    std::vector<std::size_t> counts;
    for (int i = 0; i < 3; ++i) {
        store.execute(Foundation::makeShared<HKAnchoredObjectQuery>(
            *HKObjectType::heartbeatSeriesType(), std::nullopt, anchors.back(), 2,
            [&](const auto& samples, const auto& anchor, const auto&) {
                counts.push_back(samples->size());
                anchors.push_back(anchor);
            }));
        // Has to drain on each pass, because the next query starts from the anchor this one's
        // handler appends.
        RunLoop::main().runUntilIdle();
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 1, 0}));
    // Index 0 holds the empty starting anchor, so 2 and 3 come from the second and third passes.
    // The third found nothing, and its anchor stays where it was.
    EXPECT_EQ(anchors[2], anchors[3]);
}

TEST_F(HKHealthStoreTest, TwoStoresOneDatabaseKeptOverARelaunchAuthorisationPerInstall) {
    {
        HKHealthStore first;
        HKHealthStore second;
        first.database()->add({quantity(HKTypeIdentifier::height, HKUnit::meter(), 1.8, at(0), at(0))});
        EXPECT_EQ(second.database()->sampleCount(), 1u);
        authorize(first);
        // Access was requested through the first store, but the status is kept in the shared
        // database, so the second sees it too.
        EXPECT_EQ(second.authorizationStatus(*HKObjectType::heartbeatSeriesType()), HKAuthorizationStatus::sharingDenied);
    }
    Process::relaunch();
    {
        HKHealthStore store;
        EXPECT_EQ(store.database()->sampleCount(), 1u);
        EXPECT_EQ(store.authorizationStatus(*HKObjectType::heartbeatSeriesType()), HKAuthorizationStatus::sharingDenied);
        // Reads without asking again, as the earlier answer outlived the relaunch. The checked
        // access throws if the result is empty.
        EXPECT_EQ(query(store, HKTypeIdentifier::height, std::nullopt, {}, 0).at(0).quantity->doubleValue(HKUnit::meter()), 1.8);
    }
    // A fresh install: the phone's data stays, the app's authorisation starts over.
    Process::terminate();
    // Removed between terminate and launch, so the new process starts without the old
    // authorisation. The samples lie outside this directory and remain.
    std::filesystem::remove_all(root / "sandbox");
    Process::launch({.sandboxRoot = root / "sandbox"});
    HKHealthStore store;
    EXPECT_EQ(store.database()->sampleCount(), 1u);
    EXPECT_EQ(store.authorizationStatus(*HKObjectType::heartbeatSeriesType()), HKAuthorizationStatus::notDetermined);
}

TEST_F(HKHealthStoreTest, UnformableTypesAndAvailability) {
    const auto database = HKHealthDatabase::current();
    EXPECT_TRUE(HKHealthStore::isHealthDataAvailable());
    database->setTypeUnavailable(HKTypeIdentifier::heartRateVariabilitySDNN);
    EXPECT_FALSE(HKObjectType::quantityType(HKTypeIdentifier::heartRateVariabilitySDNN));
    EXPECT_TRUE(HKObjectType::quantityType(HKTypeIdentifier::heartRate));
    // The identifier is a real one, but the lookup also checks its kind.
    EXPECT_FALSE(HKObjectType::quantityType(HKTypeIdentifier::sleepAnalysis)) << "a category is not a quantity";
    database->setHealthDataAvailable(false);
    EXPECT_FALSE(HKHealthStore::isHealthDataAvailable());
    // A pad's profile has none by default.
    Process::launch({.sandboxRoot = {}, .machineIdentifier = "iPad13,1"});
    EXPECT_FALSE(HKHealthStore::isHealthDataAvailable());
}

TEST_F(HKHealthStoreTest, StatusesAndBackgroundDeliveryReadBackFromTheAuthorizationFile) {
    const auto data = root / "phone.health.json";
    const auto authorization = root / "Authorization.json";
    {
        // Built directly on two paths, apart from the process's own database. The inner scope
        // destroys it first, so the second instance can know the values only from the files.
        HKHealthDatabase database(data, authorization);
        database.setStatus(HKTypeIdentifier::heartRate, HKAuthorizationStatus::sharingAuthorized);
        database.setStatus(HKTypeIdentifier::workout, HKAuthorizationStatus::sharingDenied);
        database.enableBackgroundDelivery(HKTypeIdentifier::sleepAnalysis, 1);
        database.enableBackgroundDelivery(HKTypeIdentifier::workout, 3);
    }
    HKHealthDatabase reloaded(data, authorization);
    EXPECT_EQ(reloaded.status(HKTypeIdentifier::heartRate), HKAuthorizationStatus::sharingAuthorized);
    EXPECT_EQ(reloaded.status(HKTypeIdentifier::workout), HKAuthorizationStatus::sharingDenied);
    // Background delivery was enabled for this type without setting a status, and the one must not
    // imply the other. Workout has both, and both come back.
    EXPECT_EQ(reloaded.status(HKTypeIdentifier::sleepAnalysis), HKAuthorizationStatus::notDetermined);
    EXPECT_EQ(reloaded.backgroundDelivery(),
              (std::map<std::string, int>{{HKTypeIdentifier::sleepAnalysis, 1}, {HKTypeIdentifier::workout, 3}}));
}

TEST_F(HKHealthStoreTest, SamplesOfAWorkoutAreFoundByThatWorkoutWhateverTheirDates) {
    HKHealthStore store;
    HKSample run;
    // Set by hand because the heart rate samples refer to it before anything is stored.
    run.uuidString = "00000000-0000-4000-8000-0000000000C1";
    run.sampleType = *HKObjectType::workoutType();
    run.startDate = at(0);
    run.endDate = at(600);
    run.duration = 600;
    auto during = quantity(HKTypeIdentifier::heartRate, HKUnit::countPerMinute(), 150, at(100), at(100));
    during.workoutUUID = run.uuidString;
    // Starts long after the run's end at 600, yet belongs to it through the link. The next sample
    // lies inside the run at 200 but has no link, so a match by dates would get both wrong.
    auto late = quantity(HKTypeIdentifier::heartRate, HKUnit::countPerMinute(), 120, at(5000), at(5000));
    late.workoutUUID = run.uuidString;
    const auto other = quantity(HKTypeIdentifier::heartRate, HKUnit::countPerMinute(), 90, at(200), at(200));
    store.database()->add({run, during, late, other});
    const auto predicate = HKQuery::predicateForObjects(run);
    EXPECT_TRUE(predicate.matches(during));
    EXPECT_TRUE(predicate.matches(late));
    EXPECT_FALSE(predicate.matches(other));
    // Kept in the data file over a relaunch.
    Process::relaunch();
    std::size_t ofRun = 0;
    // Reads the stored entries directly instead of through a query, so no authorisation is needed,
    // and takes the current database instead of the one the store had before the relaunch.
    for (const auto& entry : HKHealthDatabase::current()->stored(HKTypeIdentifier::heartRate))
        if (entry.sample.workoutUUID == run.uuidString) ++ofRun;
    EXPECT_EQ(ofRun, 2u);
}

} // namespace
