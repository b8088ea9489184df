/*
 * Runs the health import from end to end against a simulated health database: authorization,
 * fetching, storing, publishing today's lists and announcing new data. Tests fill the database
 * with samples, create the service, request authorization and drain the main run loop, then
 * compare the stores, the published values and the console lines. The clock and the time zone are
 * fixed because a night's id is its local noon-to-noon window. Stores live in a sandbox folder
 * that survives a relaunch within a test and is wiped between tests.
 */
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/TimeZone.hpp"
#include "Foundation/UserDefaults.hpp"
#include "HealthKit/HKHealthDatabase.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <unistd.h>

namespace {

using Foundation::Date;
using Foundation::Process;
using Foundation::RunLoop;

constexpr double hour = 3600;
// Tuesday 14 November 2023, 08:00 in Berlin (07:00 UTC), in seconds since 1970.
constexpr double tuesday8 = 1699945200;
// The noon-to-noon window of the night that ended on Tuesday morning in Berlin.
constexpr const char* tuesdayNightId = "1699873200.0_1699959600.0";
// Starts at the second where the Tuesday window ends, so the windows of consecutive nights meet
// without a gap.
constexpr const char* wednesdayNightId = "1699959600.0_1700046000.0";

Date utc(double seconds) { return Date::fromTimeIntervalSince1970(seconds); }

// Builds one sleep period. The product type tells the import which kind of device recorded it, and
// the tests use it to set watch nights apart from phone nights.
HKSample sleep(std::string uuid, long long value, double from, double to, const char* product) {
    HKSample sample;
    sample.uuidString = std::move(uuid);
    sample.sampleType = *HKObjectType::known(HKTypeIdentifier::sleepAnalysis);
    sample.startDate = utc(from);
    sample.endDate = utc(to);
    // HealthKit's sleep analysis values: 0 in bed, 1 asleep without a stage, 2 awake, 3 core, 4
    // deep, 5 REM.
    sample.value = value;
    sample.sourceRevision.source = {"Health", "com.apple.health"};
    sample.sourceRevision.productType = product;
    return sample;
}

// A reading at a single moment, so start and end are the same. With a workout id it belongs to
// that workout; without one it is a loose reading that a night can pick up by its time.
HKSample heartRate(double bpm, double at, std::optional<std::string> workout = std::nullopt) {
    HKSample sample;
    sample.sampleType = *HKObjectType::known(HKTypeIdentifier::heartRate);
    sample.startDate = sample.endDate = utc(at);
    sample.quantity = HKQuantity(HKUnit::countPerMinute(), bpm);
    sample.sourceRevision.source = {"Watch", "com.apple.health"};
    sample.sourceRevision.productType = "Watch6,1";
    sample.workoutUUID = std::move(workout);
    return sample;
}

HKSample workout(std::string uuid, unsigned type, double from, double to, const char* product) {
    HKSample sample;
    sample.uuidString = std::move(uuid);
    sample.sampleType = *HKObjectType::workoutType();
    sample.startDate = utc(from);
    sample.endDate = utc(to);
    sample.workoutActivityType = type;
    // Derived from the two times, so it agrees with them; the test for a broken duration
    // overwrites it afterwards.
    sample.duration = to - from;
    sample.totalEnergyBurned = HKQuantity(HKUnit::kilocalorie(), 250);
    sample.sourceRevision.source = {"Workout", "com.apple.health"};
    sample.sourceRevision.productType = product;
    return sample;
}

// A watch night from 22:00 to 06:00 Berlin time ending on the day whose 08:00 is `morning`.
std::vector<HKSample> watchNight(const std::string& prefix, double morning) {
    const double evening = morning - 10 * hour; // 22:00 the day before
    // One in-bed period covers 22:00 to 06:00, and the three stages fill 22:30 to 05:30 without a
    // gap: core until 02:00, deep until 03:00, then REM. The prefix has to be eight hex digits to
    // complete the UUID, and must differ between nights so that the ids do too.
    return {sleep(prefix + "-0000-4000-8000-000000000001", 0, evening, evening + 8 * hour, "Watch6,1"),
            sleep(prefix + "-0000-4000-8000-000000000002", 3, evening + 0.5 * hour, evening + 4 * hour, "Watch6,1"),
            sleep(prefix + "-0000-4000-8000-000000000003", 4, evening + 4 * hour, evening + 5 * hour, "Watch6,1"),
            sleep(prefix + "-0000-4000-8000-000000000004", 5, evening + 5 * hour, evening + 7.5 * hour, "Watch6,1")};
}

// Fixed ids, in ascending order, so that the stored workouts can be sorted by id and compared by
// position.
constexpr const char* runId = "00000000-0000-4000-8000-0000000000A1";
constexpr const char* walkId = "00000000-0000-4000-8000-0000000000A2";
constexpr const char* deletedRideId = "00000000-0000-4000-8000-0000000000A3";

class HKActivityServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs that happen at the same time out of each
        // other's folders. Leftovers of an earlier run are removed before the launch, because
        // stored data would change what counts as new.
        root = std::filesystem::temp_directory_path() /
               ("hk-activity-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        launch(tuesday8);
    }
    void TearDown() override {
        // The order matters: recorded values and subscriptions go first, then the service, then
        // the process, and the files last, when nothing uses them any more.
        sleepValues.clear();
        workoutValues.clear();
        bag = Rx::DisposeBag();
        service.reset();
        Process::terminate();
        std::filesystem::remove_all(root);
    }

    void launch(double now) {
        Foundation::ProcessOptions options;
        options.sandboxRoot = root / "sandbox";
        // The clock counts from the 2001 reference date, so the Unix time is shifted by 978307200
        // seconds: 1699945200 becomes 721638000.
        options.startReferenceTime = now - Date::timeIntervalBetween1970AndReferenceDate;
        Process::launch(options);
        pinBerlin();
    }
    // Restarts the app on the same sandbox, so stores and defaults stay. The old service and its
    // subscriptions have to go first, and the caller makes a new service. The recorded values are
    // not cleared.
    void relaunch() {
        bag = Rx::DisposeBag();
        service.reset();
        Process::relaunch();
        pinBerlin();
    }
    // Needed after each launch and relaunch. Noon and midnight in Berlin decide the night ids and
    // what counts as today, so the machine's own zone would change the expected values.
    static void pinBerlin() {
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("Europe/Berlin"));
        Foundation::Console::shared().setEcho(false);
    }
    // Subscribes right after creation, before a test lets the loop run. The callbacks write into
    // the fixture, and the bag cuts them off before the service is released.
    void makeService() {
        service = HKActivityService::make();
        service->sleepService->todaySubject.asObservable()
            .subscribe([this](const auto& value) { sleepValues.push_back(value); })
            .disposed(bag);
        service->workoutService->todaySubject.asObservable()
            .subscribe([this](const auto& value) { workoutValues.push_back(value); })
            .disposed(bag);
    }
    static void settle() { RunLoop::main().runUntilIdle(); }
    static std::shared_ptr<HKHealthDatabase> database() { return HKHealthDatabase::current(); }
    // Counts lines that contain the text, not its occurrences. The search for AH_sleep_synced does
    // not match AH_sleep_init_synced, whereas _synced alone matches each of the four event names.
    static int count(std::string_view text) {
        const auto lines = Foundation::Console::shared().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& line) {
            return line.find(text) != std::string::npos;
        }));
    }
    // Opens the store anew and reads it directly, so the result shows what was saved and not what
    // the service holds in memory.
    template <class T> static std::vector<T> stored(StorageService::Kind kind) {
        return T::objectType().objects(*StorageService().open(kind));
    }
    // Keeps the order of the list, so comparisons also check how the nights are sorted.
    static std::vector<std::string> ids(const HKActivityService::SleepService::Nights& nights) {
        std::vector<std::string> result;
        for (const auto& night : nights) result.push_back(night->sleepRange.id());
        return result;
    }
    static std::vector<std::string> ids(const HKActivityService::WorkoutService::Workouts& items) {
        std::vector<std::string> result;
        for (const auto& item : items) result.push_back(item.id);
        return result;
    }

    // A watch night ending Tuesday morning with heart rates inside and outside its span, the
    // phone's night before it, a watch run this morning with its heart rates, a phone walk
    // yesterday, and a ride the user deleted earlier.
    void seedDatabase() {
        auto samples = watchNight("7A000000", tuesday8);
        const double phoneEvening = tuesday8 - 34 * hour; // Sunday 22:00
        // In bed from 22:00 to 06:00 and asleep from 23:00 to 05:00. These two samples and the
        // watch night's four make the six expected in the store.
        samples.push_back(sleep("7B000000-0000-4000-8000-000000000001", 0, phoneEvening,
                                phoneEvening + 8 * hour, "iPhone14,2"));
        samples.push_back(sleep("7B000000-0000-4000-8000-000000000002", 1, phoneEvening + hour,
                                phoneEvening + 7 * hour, "iPhone14,2"));
        samples.push_back(heartRate(62, tuesday8 - 9 * hour));  // 23:00
        samples.push_back(heartRate(55, tuesday8 - 5.5 * hour)); // 02:30
        samples.push_back(heartRate(58, tuesday8 - 3 * hour));  // 05:00
        // Falls at the very start of the run but carries no workout id. It is expected neither in
        // the night's readings nor in the run's, which are 150 and 160.
        samples.push_back(heartRate(90, tuesday8 - 1.5 * hour)); // 06:30, after the night
        samples.push_back(workout(runId, 37, tuesday8 - 1.5 * hour, tuesday8 - hour, "Watch6,1"));
        samples.push_back(heartRate(150, tuesday8 - 1.4 * hour, runId));
        samples.push_back(heartRate(160, tuesday8 - 1.2 * hour, runId));
        // Monday 15:00 to 16:00. It gets a reading of its own at 15:30, so that the empty heart
        // rates expected later come from the phone as its source and not from missing data.
        samples.push_back(workout(walkId, 52, tuesday8 - 17 * hour, tuesday8 - 16 * hour, "iPhone14,2"));
        samples.push_back(heartRate(100, tuesday8 - 16.5 * hour, walkId));
        samples.push_back(workout(deletedRideId, 13, tuesday8 - 2.5 * hour, tuesday8 - 2 * hour, "Watch6,1"));
        database()->add(std::move(samples));
        // Written straight into the defaults, as a deletion from an earlier session would have
        // left it. It has to be there before the service imports, or the ride would be stored.
        Foundation::UserDefaults::standard()->set(
            Foundation::PropertyListValue::Array{deletedRideId},
            HKActivityService::WorkoutService::deletedIdsKey);
    }

    std::filesystem::path root;
    std::shared_ptr<HKActivityService> service;
    // Values are appended and kept, so tests look at the last one for the current state. In each
    // pair the first part is the list and the second the authorization flag.
    std::vector<HKActivityService::SleepService::TodayValue> sleepValues;
    std::vector<HKActivityService::WorkoutService::TodayValue> workoutValues;
    Rx::DisposeBag bag;
};

TEST_F(HKActivityServiceTest, ImportsStoresPublishesAndAnnouncesOnceAcrossBatchesAndRelaunches) {
    seedDatabase();
    makeService();
    settle();
    // Never asked: false published, no sheet, nothing fetched; today lists empty but present.
    EXPECT_EQ(database()->sheetsShown(), 0);
    ASSERT_FALSE(sleepValues.empty());
    EXPECT_TRUE(sleepValues.back().first.empty());
    EXPECT_FALSE(sleepValues.back().second);

    // Asking is what sets the import off; until here the seeded samples have stayed untouched.
    service->requestAuthorization();
    settle();
    EXPECT_EQ(database()->sheetsShown(), 1);
    EXPECT_TRUE(service->isAuthorized());

    // The stores: six sleep samples, the watch night's heart rates in time order from its own
    // span, the two workouts (the phone's without heart rates), not the deleted ride.
    EXPECT_EQ(stored<HKSleepDB>(StorageService::Kind::activitySleep).size(), 6u);
    const auto heart = stored<HKHeartRateDB>(StorageService::Kind::activitySleepHeartRate);
    ASSERT_EQ(heart.size(), 1u);
    // One record for two nights: the phone's night has no readings in its span and gets none.
    EXPECT_EQ(heart[0].id, tuesdayNightId);
    EXPECT_EQ(heart[0].heartRates, "62.0,55.0,58.0");
    auto workouts = stored<HKWorkoutItemDB>(StorageService::Kind::activityWorkout);
    // The order in the store is not part of what is checked, so the list is sorted before it is
    // compared by position.
    std::sort(workouts.begin(), workouts.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    ASSERT_EQ(workouts.size(), 2u);
    EXPECT_EQ(workouts[0].id, runId);
    EXPECT_EQ(workouts[0].heartRates, "150.0,160.0");
    EXPECT_EQ(workouts[0].name, "Running");
    EXPECT_EQ(workouts[1].id, walkId);
    EXPECT_EQ(workouts[1].heartRates, "");
    EXPECT_EQ(workouts[1].heartRatesDates, "");

    // Today: the night that ended this morning and this morning's run.
    ASSERT_FALSE(sleepValues.empty());
    EXPECT_EQ(ids(sleepValues.back().first), std::vector<std::string>{tuesdayNightId});
    EXPECT_TRUE(sleepValues.back().second);
    ASSERT_FALSE(workoutValues.empty());
    EXPECT_EQ(ids(workoutValues.back().first), std::vector<std::string>{runId});
    EXPECT_TRUE(workoutValues.back().second);

    // Announced once each: one notification per kind, the first-sync events once.
    EXPECT_EQ(count("[Local Notification Sent Success]"), 2);
    EXPECT_EQ(count("AH_sleep_init_synced"), 1);
    EXPECT_EQ(count("AH_workout_init_synced"), 1);
    EXPECT_EQ(count("AH_sleep_synced"), 0);
    EXPECT_EQ(count("AH_workout_synced"), 0);

    // The history: both stored nights, then both workouts.
    const auto items = service->activityItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_TRUE(items[0].sleep && items[1].sleep && items[2].workout && items[3].workout);
    // The nights run from oldest to newest: the phone's night comes first and Tuesday's second.
    EXPECT_EQ(items[1].identity(), tuesdayNightId);

    // A new batch the next morning: a new night, announced and stored once.
    Foundation::Console::shared().clear();
    // Moves the clock to Wednesday 08:00 before the samples arrive, so that the new night ends on
    // the current day.
    Process::current().clock().setReferenceTime(tuesday8 + 24 * hour -
                                                Date::timeIntervalBetween1970AndReferenceDate);
    auto batch = watchNight("7C000000", tuesday8 + 24 * hour);
    batch.push_back(heartRate(57, tuesday8 + 24 * hour - 6 * hour));
    database()->add(std::move(batch));
    settle();
    // Six from before plus the four of the new night; storing the old ones again would give more.
    EXPECT_EQ(stored<HKSleepDB>(StorageService::Kind::activitySleep).size(), 10u);
    EXPECT_EQ(stored<HKHeartRateDB>(StorageService::Kind::activitySleepHeartRate).size(), 2u);
    EXPECT_EQ(count("[Local Notification Sent Success]"), 1);
    EXPECT_EQ(count("AH_sleep_synced"), 1);
    // The first sync is over, so this import is reported with the plain event alone.
    EXPECT_EQ(count("AH_sleep_init_synced"), 0);
    ASSERT_FALSE(sleepValues.empty());
    EXPECT_EQ(ids(sleepValues.back().first),
              (std::vector<std::string>{tuesdayNightId, wednesdayNightId}))
        << "a night stays in today's list after midnight";

    // The user deletes the new night: its samples leave the store and stay out.
    const auto nights = service->sleepService->storedSleeps();
    const auto wednesday = std::find_if(nights.begin(), nights.end(), [](const auto& night) {
        return night->sleepRange.id() == wednesdayNightId;
    });
    ASSERT_NE(wednesday, nights.end());
    {
        // Takes the night's samples out of the store by their ids before the service is told, so
        // that the list it rebuilds no longer finds them.
        const auto store = StorageService().open(StorageService::Kind::activitySleep);
        auto write = StorageService::writeWithoutNotifying(store, [&](ObjectStore::Transaction& t) {
            for (const auto& item : (*wednesday)->sleepRange.items)
                t.remove(HKSleepDB::objectType().schema(), item.id);
        });
        (void)write.subscribe();
    }
    service->sleepService->deleteSleep(**wednesday);
    settle();
    // Tuesday's night is still stored, yet the list is empty: it was carried over from the day
    // before, and a list rebuilt on Wednesday leaves it out.
    EXPECT_EQ(ids(sleepValues.back().first), std::vector<std::string>{}) << "rebuilt from the stores";

    // Relaunch: no sheet, nothing announced again, the deleted night not imported again.
    relaunch();
    makeService();
    settle();
    // Still the one sheet from before the relaunch: the health database keeps its state, and the
    // granted access is recognised without asking.
    EXPECT_EQ(database()->sheetsShown(), 1);
    EXPECT_TRUE(service->isAuthorized());
    EXPECT_EQ(count("[Local Notification Sent Success]"), 0);
    EXPECT_EQ(count("_synced"), 0);
    // Back to the six samples from the first import. The health database was not told of the
    // deletion, so the service itself has to remember which samples to keep out.
    EXPECT_EQ(stored<HKSleepDB>(StorageService::Kind::activitySleep).size(), 6u);
    EXPECT_EQ(ids(service->sleepService->storedSleeps()).back(), tuesdayNightId);
    EXPECT_EQ(stored<HKWorkoutItemDB>(StorageService::Kind::activityWorkout).size(), 2u);
}

// A night recorded without a watch takes its interval from its in-bed and asleep periods,
// whatever device recorded them: a sleep app that names no device is imported like a phone's
// night; a night of awake periods alone from such an app has no interval and is left out.
TEST_F(HKActivityServiceTest, ANightWithoutWatchDataIsKeptWhenItHasTimeInBed) {
    const double evening = tuesday8 - 9 * hour; // 23:00
    auto appSleep = [](std::string uuid, long long value, double from, double to) {
        auto sample = sleep(std::move(uuid), value, from, to, "");
        // Leaves the product type absent, which is not the same as the empty text passed above.
        sample.sourceRevision.productType.reset();
        return sample;
    };
    database()->add({appSleep("7F000000-0000-4000-8000-000000000001", 0, evening, evening + 7.5 * hour),
                     appSleep("7F000000-0000-4000-8000-000000000002", 3, evening, evening + 2 * hour),
                     appSleep("7F000000-0000-4000-8000-000000000003", 4, evening + 2 * hour, evening + 3.5 * hour),
                     appSleep("7F000000-0000-4000-8000-000000000004", 5, evening + 3.5 * hour, evening + 5 * hour),
                     appSleep("7F000000-0000-4000-8000-000000000005", 3, evening + 5 * hour, evening + 7.5 * hour),
                     // Monday night: awake periods alone.
                     appSleep("7F000000-0000-4000-8000-000000000006", 2, evening - 24 * hour, evening - 23 * hour),
                     appSleep("7F000000-0000-4000-8000-000000000007", 2, evening - 22 * hour, evening - 21 * hour)});
    makeService();
    service->requestAuthorization();
    settle();
    // The in-bed period and the four stages are stored; the two awake periods are not.
    EXPECT_EQ(stored<HKSleepDB>(StorageService::Kind::activitySleep).size(), 5u);
    ASSERT_FALSE(sleepValues.empty());
    ASSERT_EQ(ids(sleepValues.back().first), std::vector<std::string>{tuesdayNightId});
    const auto& night = sleepValues.back().first.front()->sleepRange;
    ASSERT_TRUE(night.inBedInterval());
    // The interval runs from 23:00 to 06:30, which both the in-bed period and the stages, taken
    // from first to last, cover.
    EXPECT_EQ(night.inBedInterval()->startTime, utc(evening));
    EXPECT_EQ(night.inBedInterval()->endTime, utc(evening + 7.5 * hour));
    const auto items = service->activityItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].identity(), tuesdayNightId);
}

// Noon has to be read from the local clock. On 26 March 2023, twelve hours after midnight is 13:00
// in Berlin, or 1679828400, whereas the window starts at 1679824800. With the wrong start the
// night would get another id.
TEST_F(HKActivityServiceTest, NightEndingOnADaylightSavingMorningIsStoredOnce) {
    struct Case {
        const char* name;
        double morning; // 08:00 in Berlin
        const char* nightId;
    };
    const Case cases[] = {
        {"ordinary Tuesday", tuesday8, tuesdayNightId},
        {"after the 23-hour day, 27 March 2023", 1679896800, "1679824800.0_1679911200.0"},
        {"after the 25-hour day, 30 October 2023", 1698649200, "1698577200.0_1698663600.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has launched just once, so each case takes the fixture down in the same order as
        // TearDown and starts again in an empty sandbox. Otherwise nights of the case before would
        // add to the counts.
        bag = Rx::DisposeBag();
        service.reset();
        sleepValues.clear();
        Process::terminate();
        std::filesystem::remove_all(root);
        launch(c.morning);
        auto samples = watchNight("7D000000", c.morning);
        samples.push_back(heartRate(60, c.morning - 7 * hour));
        database()->add(std::move(samples));
        makeService();
        service->requestAuthorization();
        settle();
        EXPECT_EQ(stored<HKSleepDB>(StorageService::Kind::activitySleep).size(), 4u);
        const auto heart = stored<HKHeartRateDB>(StorageService::Kind::activitySleepHeartRate);
        ASSERT_EQ(heart.size(), 1u);
        EXPECT_EQ(heart[0].id, c.nightId);
        EXPECT_EQ(ids(service->sleepService->storedSleeps()), std::vector<std::string>{c.nightId});
        ASSERT_FALSE(sleepValues.empty());
        EXPECT_EQ(ids(sleepValues.back().first), std::vector<std::string>{c.nightId});
    }
}

TEST_F(HKActivityServiceTest, AskedBeforeNeedsBothTypesAndASuccessfulRequestIsNotRepeated) {
    // One of the two types is already decided, which must not be enough to count as asked before.
    database()->setStatus(HKTypeIdentifier::workout, HKAuthorizationStatus::sharingAuthorized);
    makeService();
    settle();
    EXPECT_FALSE(service->isAuthoredBefore()) << "sleep analysis still not determined";
    EXPECT_EQ(service->requestAuthorizationCalls(), 0);
    std::vector<bool> asked;
    service->_isAuthoredBeforeSubject.asObservable()
        .subscribe([&](bool value) { asked.push_back(value); })
        .disposed(bag);
    service->requestAuthorization();
    settle();
    // The second request adds neither a sheet nor another value: the subscriber sees the false
    // from before and a single true.
    service->requestAuthorization();
    settle();
    EXPECT_EQ(database()->sheetsShown(), 1) << "no request after a successful one";
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(service->isAuthoredBefore());
    EXPECT_TRUE(service->activityItems().empty());
}

TEST_F(HKActivityServiceTest, AWorkoutWithoutFiniteDurationIsSkippedAndTheFetchStillPublishes) {
    auto broken = workout("00000000-0000-4000-8000-0000000000B1", 37, tuesday8 - 2 * hour,
                          tuesday8 - hour, "Watch6,1");
    // The start and end stay valid, so it is the duration alone that makes this workout unusable.
    broken.duration = std::nan("");
    database()->add({broken, workout(runId, 37, tuesday8 - 1.5 * hour, tuesday8 - 0.5 * hour, "Watch6,1")});
    makeService();
    std::vector<HKActivityService::WorkoutService::Workouts> fetched;
    // Subscribed before the request, so that the first fetch is not missed and a second emission
    // would show up in the list.
    service->workoutService->fetchedTodaySubject.asObservable()
        .subscribe([&](const auto& list) { fetched.push_back(list); })
        .disposed(bag);
    service->requestAuthorization();
    settle();
    ASSERT_EQ(fetched.size(), 1u) << "published once, the skipped workout counted";
    EXPECT_EQ(ids(fetched[0]), std::vector<std::string>{runId});
    EXPECT_EQ(stored<HKWorkoutItemDB>(StorageService::Kind::activityWorkout).size(), 1u);
}

TEST_F(HKActivityServiceTest, WithoutHealthDataFetchesPublishOneEmptyListAndNothingIsSaved) {
    // The database does hold a night, so the empty results come from health data being unavailable
    // and not from a lack of samples.
    database()->add(watchNight("7E000000", tuesday8));
    database()->setHealthDataAvailable(false);
    makeService();
    std::vector<std::size_t> fetched;
    service->sleepService->fetchedTodaySubject.asObservable()
        .subscribe([&](const auto& list) { fetched.push_back(list.size()); })
        .disposed(bag);
    service->requestAuthorization();
    // The one empty list comes from this direct call; a fetch started by the request as well would
    // give two.
    service->sleepService->fetchToday();
    settle();
    EXPECT_EQ(fetched, std::vector<std::size_t>{0});
    EXPECT_EQ(database()->sheetsShown(), 0);
    EXPECT_TRUE(stored<HKSleepDB>(StorageService::Kind::activitySleep).empty());
    ASSERT_FALSE(sleepValues.empty());
    EXPECT_TRUE(sleepValues.back().first.empty());
    EXPECT_FALSE(sleepValues.back().second);
}

// With real threads and the heart-rate answers of a fetch running at the same time, every fetch
// emits once and complete, and two announcing observers of one change announce once.
TEST_F(HKActivityServiceTest, ConcurrentAnswersOnRealThreadsEmitEachFetchOnceAndComplete) {
    // SetUp has already launched with the default options, so that process is taken down first and
    // its sandbox removed.
    bag = Rx::DisposeBag();
    Process::terminate();
    std::filesystem::remove_all(root);
    Foundation::ProcessOptions options;
    options.sandboxRoot = root / "sandbox";
    options.clockMode = Foundation::ClockMode::live;
    Process::launch(options);
    // A live clock moves on by itself. Starting it at Tuesday 08:00 leaves the nights and workouts
    // on their expected days for the short time the test runs.
    Process::current().clock().setReferenceTime(tuesday8 -
                                                Date::timeIntervalBetween1970AndReferenceDate);
    pinBerlin();
    database()->setConcurrentSampleAnswers(true);
    // Eight nights, each with its heart rate, and six workouts with theirs.
    std::vector<HKSample> samples;
    // Nights go back one day at a time from this morning, four samples each. Their five readings
    // fall on the hours from 23:00 to 03:00, inside the night's span of 22:00 to 06:00.
    for (int k = 0; k < 8; ++k) {
        const double morning = tuesday8 - k * 24 * hour;
        for (auto& sample : watchNight("7F00000" + std::to_string(k), morning)) samples.push_back(sample);
        for (int i = 0; i < 5; ++i) samples.push_back(heartRate(50 + i, morning - (9 - i) * hour));
    }
    for (int w = 0; w < 6; ++w) {
        const std::string id = "00000000-0000-4000-8000-0000000000D" + std::to_string(w);
        // The first four end at 07:00 and 02:00 today and at 21:00 and 16:00 yesterday. The last
        // two end 52 and 53 hours before 07:00, at 03:00 and 02:00 on Sunday, which puts them
        // among the last days.
        const double end = tuesday8 - hour - (w < 4 ? w * 5 * hour : (w + 48) * hour);
        samples.push_back(workout(id, 37, end - 1800, end, "Watch6,1"));
        for (int i = 0; i < 4; ++i) samples.push_back(heartRate(140 + i, end - 1700 + i * 300, id));
    }
    database()->add(std::move(samples));

    std::mutex mutex;
    std::vector<std::size_t> sleepToday, sleepLastDays, workoutToday, workoutLastDays;
    // Makes a callback that notes the size of each published list. Answers may arrive on several
    // threads, so the four vectors share one lock.
    const auto record = [&](std::vector<std::size_t>& into) {
        return [&mutex, &into](const auto& list) {
            std::lock_guard lock(mutex);
            into.push_back(list.size());
        };
    };
    makeService();
    service->sleepService->fetchedTodaySubject.asObservable().subscribe(record(sleepToday)).disposed(bag);
    service->sleepService->fetchedLast6Subject.asObservable().subscribe(record(sleepLastDays)).disposed(bag);
    service->workoutService->fetchedTodaySubject.asObservable().subscribe(record(workoutToday)).disposed(bag);
    service->workoutService->fetchedLast6Subject.asObservable().subscribe(record(workoutLastDays)).disposed(bag);
    service->requestAuthorization();
    RunLoop::main().runUntilIdle();
    {
        std::lock_guard lock(mutex);
        // Today: the nights ending this and yesterday morning; the last days: the seven before
        // this one, which also pass through today's stream once.
        std::sort(sleepToday.begin(), sleepToday.end());
        // Monday's night is in both lists, so 2 and 7 add up to nine for eight nights. The store
        // still has to hold each sample once, 8 times 4, which is the 32 checked below.
        EXPECT_EQ(sleepToday, (std::vector<std::size_t>{2, 7}));
        EXPECT_EQ(sleepLastDays, std::vector<std::size_t>{7});
        std::sort(workoutToday.begin(), workoutToday.end());
        // Here the two fetches do not overlap: 4 and 2 make the six stored workouts.
        EXPECT_EQ(workoutToday, (std::vector<std::size_t>{2, 4}));
        EXPECT_EQ(workoutLastDays, std::vector<std::size_t>{2});
    }
    EXPECT_EQ(stored<HKSleepDB>(StorageService::Kind::activitySleep).size(), 32u);
    EXPECT_EQ(stored<HKHeartRateDB>(StorageService::Kind::activitySleepHeartRate).size(), 8u);
    EXPECT_EQ(stored<HKWorkoutItemDB>(StorageService::Kind::activityWorkout).size(), 6u);

    // Two announcing observers of one sleep import: one change reaches both on their own
    // threads, and its latest sample is announced once.
    bag = Rx::DisposeBag();
    service.reset();
    Process::relaunch();
    pinBerlin();
    // Set again because the process is new; the observers below are meant to be answered on
    // separate threads.
    database()->setConcurrentSampleAnswers(true);
    {
        // A sleep service on its own, without the one that combines it with workouts. The inner
        // scope releases it before TearDown ends the process.
        const auto sleepService =
            HKActivityService::SleepService::make(Foundation::makeShared<HKHealthStore>());
        // Called twice on purpose, which gives two observers that both hear of the same change.
        sleepService->observe();
        sleepService->observe();
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(count("[Local Notification Sent Success]"), 0) << "the latest sample was known";
        // A nap from 07:06 to 07:24, later than the samples already known, so it is the new latest
        // one. Two observers that did not share what was announced would give 2 below.
        database()->add({sleep("7F100000-0000-4000-8000-000000000001", 1, tuesday8 - 0.9 * hour,
                               tuesday8 - 0.6 * hour, "Watch6,1")});
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(count("AH_sleep_synced"), 1);
        EXPECT_EQ(count("[Local Notification Sent Success]"), 1);
    }
}

} // namespace
