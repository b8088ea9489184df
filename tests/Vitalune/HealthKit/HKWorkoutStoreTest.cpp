/*
 * Follows a workout into its stored text form and back, then checks the activity entry that wraps
 * either a night or a workout, and the deletion of what such an entry stands for. Store tests run
 * inside a launched process, and writes are subscribed to without looking at their outcome, so a
 * failed write shows up in the reads that follow. The entry's fallback rules for identity and date
 * are tested without any storage.
 */
#include "Vitalune/Services/HealthKit/HKWorkoutStore.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

namespace {

using Foundation::Date;

class HKWorkoutStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
    }
    void TearDown() override { Foundation::Process::terminate(); }

    // Results and errors are not reported here; each caller must read the store to see whether the
    // write took hold.
    static void run(const Rx::Observable<StorageService::Done>& stream) { (void)stream.subscribe(); }

    HKWorkoutStore store;
};

// Gives each reading a date 60 s after the one before, so rates and dates have equal length.
HKWorkoutItem workout(std::string id, const char* device, std::vector<double> hr) {
    HKWorkoutItem item;
    item.id = std::move(id);
    item.name = "Running";
    item.deviceType = device;
    item.totalEnergyBurned = 312.5;
    item.totalDistance = 5000;
    item.duration = 1800;
    item.startDate = Date::fromTimeIntervalSince1970(1700000000);
    item.endDate = Date::fromTimeIntervalSince1970(1700001800);
    for (std::size_t i = 0; i < hr.size(); ++i)
        item._hrDates.push_back(Date::fromTimeIntervalSince1970(1700000000.5 + 60.0 * i));
    // Moved only after the loop, which needs the size of hr; moving it earlier would leave no
    // dates.
    item._hr = std::move(hr);
    return item;
}

// Workouts from a phone are stored with both heart rate texts empty, whatever the item holds, and
// the match on the device name ignores case. The loss happens on writing, so a phone workout read
// back has no rates.
TEST_F(HKWorkoutStoreTest, StoredFormRoundTripsAndPhoneWorkoutsKeepNoHeartRates) {
    const auto watch = workout("W1", "Watch6,1", {72, 150.5});
    const auto phone = workout("W2", "iPhone14,2", {100});
    const auto object = storedObject(watch);
    EXPECT_EQ(object.heartRates, "72.0,150.5");
    EXPECT_EQ(object.heartRatesDates, "1700000000.5,1700000060.5");
    EXPECT_EQ(storedObject(phone).heartRates, "");
    EXPECT_EQ(storedObject(phone).heartRatesDates, "");
    EXPECT_EQ(storedObject(workout("W3", "IPHONE15,3", {90})).heartRates, "") << "any case";

    // W1 appears twice in one write, and the later copy with the single rate 1 is dropped.
    run(store.writeWorkoutItems({watch, phone, workout("W1", "Watch6,1", {1})}));
    const auto read = store.workouts();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].id, "W1");
    EXPECT_EQ(read[0]._hr, (std::vector<double>{72, 150.5})) << "the first of equal ids is kept";
    EXPECT_EQ(read[0]._hrDates, watch._hrDates);
    EXPECT_EQ(read[0].name, "Running");
    EXPECT_EQ(read[0].totalEnergyBurned, 312.5);
    EXPECT_EQ(read[0].totalDistance, 5000);
    EXPECT_EQ(read[0].duration, 1800);
    EXPECT_EQ(read[0].endDate, watch.endDate);
    EXPECT_TRUE(read[1]._hr.empty());
    EXPECT_TRUE(read[1]._hrDates.empty());
    // W1 is already stored, and W4, given twice, is reported once.
    EXPECT_EQ(store.newIds({watch, workout("W4", "Watch6,1", {}), workout("W4", "Watch6,1", {})}),
              std::vector<std::string>{"W4"});
}

// Unlike the sleep heart rates, which read a bad piece as 0, workout rates skip it, so the list
// may be shorter than the number of pieces. A space before a number makes the piece invalid, while
// exponents and negative values are accepted.
TEST_F(HKWorkoutStoreTest, PiecesThatAreNotNumbersAreLeftOutOnReading) {
    HKWorkoutItemDB object = storedObject(workout("W1", "Watch6,1", {}));
    struct Case {
        const char* text;
        std::vector<double> expected;
    };
    const Case cases[] = {{"", {}},
                          {"72.0,,abc,80.5", {72, 80.5}},
                          {" 72.0,61", {61}},
                          {"1e2,-3", {100, -3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        object.heartRates = c.text;
        EXPECT_EQ(workoutItem(object)._hr, c.expected);
    }
}

TEST(HKActivityItem, IdentityAndDateFallBackInOrder) {
    // The period ends at 1700028800 but the sleep interval inside it ends at 1700020000, so the
    // test can tell which of the two the entry uses as its date.
    HKSleepRange range{{},
                       {Date::fromTimeIntervalSince1970(1700000000),
                        Date::fromTimeIntervalSince1970(1700028800)},
                       {{SampleDeviceType::AppleWatch,
                         {{HKSleepGroupType::Stage::asleepCore,
                           {Date::fromTimeIntervalSince1970(1700003600),
                            Date::fromTimeIntervalSince1970(1700020000)}}}}}};
    const auto night = Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range);
    const HKActivityItem sleepItem(night, std::nullopt);
    EXPECT_EQ(sleepItem.identity(), "1700000000.0_1700028800.0");
    EXPECT_EQ(sleepItem.date(), Date::fromTimeIntervalSince1970(1700020000)) << "end of the sleep interval";

    const auto run = workout("W1", "Watch6,1", {});
    // A workout entry takes its identity from the workout and dates itself by the start, whereas a
    // night uses the end of its sleep.
    const HKActivityItem workoutItem(nullptr, run);
    EXPECT_EQ(workoutItem.identity(), "W1");
    EXPECT_EQ(workoutItem.date(), run.startDate);
    EXPECT_NE(sleepItem, workoutItem);

    // A night without an interval falls through to the workout, then to now.
    HKSleepRange bare{{}, range.range, {}};
    const HKActivityItem both(Foundation::makeShared<HKSleepHeartRate>(std::nullopt, bare), run);
    EXPECT_EQ(both.date(), run.startDate);
    const HKActivityItem nightOnly(Foundation::makeShared<HKSleepHeartRate>(std::nullopt, bare),
                                   std::nullopt);
    EXPECT_EQ(nightOnly.date(), Date::now());
    const HKSleep sample{"S1", 3, "Watch6,1", run.startDate, run.endDate};
    HKSleep moved = sample;
    moved.endDate = run.endDate.addingTimeInterval(60);
    EXPECT_EQ(sample, moved) << "samples compare by id";

    const HKActivityItem empty(nullptr, std::nullopt);
    // With neither a night nor a workout there is no lasting identity, so two calls on the same
    // object differ and the value cannot serve as a key. Its 36 characters are the length of a
    // UUID in text form.
    EXPECT_NE(empty.identity(), empty.identity()) << "a fresh identity on every request";
    EXPECT_EQ(empty.identity().size(), 36u);
}

TEST_F(HKWorkoutStoreTest, DeletingAnActivityEntryRemovesItsNightsSamplesOrItsWorkout) {
    const StorageService storage;
    // Rows are written straight to the sleep store with ids alone, as deletion goes by id and
    // needs no other field.
    std::vector<ObjectStore::Record> sleeps;
    for (const char* id : {"s1", "s2", "s3"}) {
        HKSleepDB sleep;
        sleep.id = id;
        sleeps.push_back(HKSleepDB::objectType().toRecord(sleep));
    }
    (void)StorageService::writeObjects(storage.open(StorageService::Kind::activitySleep), sleeps)
        .subscribe();
    run(store.writeWorkoutItems({workout("W1", "Watch6,1", {}), workout("W2", "Watch6,1", {})}));
    const auto service = HealthMonitor::Private::StorageSystemService::make();
    // The night holds s1 and s3 but not s2, so the sample that stays shows that deletion is
    // limited to the night's own items.
    HKSleepRange range{{{"s1", 3, "Watch6,1", {}, {}}, {"s3", 4, "Watch6,1", {}, {}}}, {}, {}};
    const HKActivityItem night(Foundation::makeShared<HKSleepHeartRate>(std::nullopt, range), std::nullopt);
    const HKActivityItem workoutEntry(nullptr, workout("W2", "Watch6,1", {}));
    // Both calls pass both kinds of id, and an entry fills just the kind it has. The night must
    // leave the two workouts alone, and the workout entry must leave s2.
    EXPECT_TRUE(service->deleteActivity(night.sleepItemIds(), night.workoutId()));
    EXPECT_TRUE(service->deleteActivity(workoutEntry.sleepItemIds(), workoutEntry.workoutId()));
    const auto left = HKSleepDB::objectType().objects(*storage.open(StorageService::Kind::activitySleep));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].id, "s2");
    const auto workouts = store.workouts();
    ASSERT_EQ(workouts.size(), 1u);
    EXPECT_EQ(workouts[0].id, "W1");
}

} // namespace
