// Building the activity history from a year of imported data: 365 watch nights of 54 stored
// sleep samples each (19,710 samples) with one heart-rate list of 480 values per night, and 365
// stored workouts. `storedSleeps` reads the samples and rebuilds the nights with their heart
// rates; `activityItems` adds the workouts. Reported per night.

#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutStore.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include "ObjectStore/NumberList.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace hk_activity_bench {

constexpr int nights = 365;
// One sample covers the whole night and the other 53 are stages of 530 seconds. They fill 28,090
// of the night's 28,800 seconds; a count above 55 would run past its end.
constexpr int samplesPerNight = 54;
// 1 January 2023, 00:00 UTC.
constexpr double yearStart = 1672531200;

void seedYear() {
    // The fixed seed gives the same data on each run. Stages and heart rates draw from this one
    // generator, so adding or moving a draw changes all values after it.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> stage(2, 5);
    std::normal_distribution<double> bpm(58, 6);
    std::vector<ObjectStore::Record> sleeps;
    std::vector<ObjectStore::Record> hearts;
    std::vector<HKWorkoutItem> workouts;
    for (int night = 0; night < nights; ++night) {
        const double evening = yearStart + night * 86400.0 + 22 * 3600.0;
        for (int i = 0; i < samplesPerNight; ++i) {
            HKSleepDB sample;
            sample.id = "S-" + std::to_string(night) + "-" + std::to_string(i);
            sample.periodType = i == 0 ? 0 : stage(random);
            sample.deviceType = "Watch6,1";
            // Sample 0 runs from 22:00 UTC for eight hours. Samples 1 to 53 follow one another
            // without gaps from the same start, so sample 2 begins 530 seconds after it.
            const double from = i == 0 ? evening : evening + (i - 1) * 530.0;
            sample.startDate = Foundation::Date::fromTimeIntervalSince1970(from);
            sample.endDate = Foundation::Date::fromTimeIntervalSince1970(
                i == 0 ? evening + 8 * 3600.0 : from + 530.0);
            sleeps.push_back(HKSleepDB::objectType().toRecord(sample));
        }
        // Made only for its id, which ties the heart rates to their night. Its bounds run from
        // noon to noon: 22:00 plus 14 hours is 12:00 the next day, and one day less is the start.
        HKSleepRange range{{}, {Foundation::Date::fromTimeIntervalSince1970(evening + 14 * 3600.0 - 86400.0),
                                Foundation::Date::fromTimeIntervalSince1970(evening + 14 * 3600.0)},
                           {}};
        HKHeartRateDB heart;
        heart.id = heart.parentId = range.id();
        ObjectStore::NumberList values(480);
        for (auto& value : values) value = bpm(random);
        heart.heartRates = ObjectStore::numberListText(values);
        hearts.push_back(HKHeartRateDB::objectType().toRecord(heart));
        HKWorkoutItem workout;
        workout.id = "W-" + std::to_string(night);
        workout.name = "Running";
        workout.deviceType = "Watch6,1";
        workout.startDate = Foundation::Date::fromTimeIntervalSince1970(evening - 4 * 3600.0);
        workout.endDate = workout.startDate.addingTimeInterval(1800);
        workout.duration = 1800;
        // The values and their dates are parallel lists, so both grow in the same step. Sixty
        // values 30 seconds apart run from 18:00:00 to 18:29:30, inside the 1,800-second workout.
        for (int i = 0; i < 60; ++i) {
            workout._hr.push_back(140 + i % 20);
            workout._hrDates.push_back(workout.startDate.addingTimeInterval(i * 30.0));
        }
        workouts.push_back(std::move(workout));
    }
    // The writes are subscribed without handlers, so a lost night or workout shows only in the
    // counts that the benchmarks check.
    const StorageService storage;
    (void)StorageService::writeObjects(storage.open(StorageService::Kind::activitySleep), sleeps)
        .subscribe();
    (void)StorageService::writeObjects(storage.open(StorageService::Kind::activitySleepHeartRate),
                                       hearts)
        .subscribe();
    (void)HKWorkoutStore().writeWorkoutItems(workouts).subscribe();
}

class YearOfActivity : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        Foundation::Process::launch();
        // Seeding uses UTC times, so this zone makes the evenings 22:00 local time whatever
        // machine runs it. The service is made last, over a store that is already filled.
        Foundation::TimeZone::setCurrent(*Foundation::TimeZone::make("UTC"));
        seedYear();
        service = HKActivityService::make();
    }
    void TearDown(const benchmark::State&) override {
        // The service is let go while the process still runs, since the fixture's members outlive
        // this method.
        service.reset();
        Foundation::Process::terminate();
    }

    std::shared_ptr<HKActivityService> service;
};

BENCHMARK_DEFINE_F(YearOfActivity, storedSleeps)(benchmark::State& state) {
    for (auto _ : state) {
        auto stored = service->sleepService->storedSleeps();
        // Guards the measurement: the 19,710 samples have to group into exactly 365 nights, or the
        // run reports an error in place of a time.
        if (stored.size() != nights) state.SkipWithError("nights lost");
        benchmark::DoNotOptimize(stored);
    }
    state.SetItemsProcessed(state.iterations() * nights);
}

BENCHMARK_DEFINE_F(YearOfActivity, activityItems)(benchmark::State& state) {
    for (auto _ : state) {
        auto items = service->activityItems();
        // Expects 730 items, one sleep and one workout per night. The rate below still counts 365,
        // so it stays per night and compares directly with storedSleeps.
        if (items.size() != 2 * nights) state.SkipWithError("items lost");
        benchmark::DoNotOptimize(items);
    }
    state.SetItemsProcessed(state.iterations() * nights);
}

BENCHMARK_REGISTER_F(YearOfActivity, storedSleeps)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(YearOfActivity, activityItems)->Unit(benchmark::kMillisecond);

} // namespace hk_activity_bench
