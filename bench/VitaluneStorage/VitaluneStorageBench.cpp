// Writing 10,000 finished measurements to the measurement store in one batch, and reading them
// back as records (the work of every history rebuild): converting, storing, loading, parsing the
// interval texts. Each record carries 60 RR and 60 rate intervals, like a one-minute measurement.
// Reported as time per record.

#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"

#include "ObjectStore/Transaction.hpp"

#include "Foundation/Process.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace vitalune_storage_bench {

constexpr int recordCount = 10'000;

// The fixed seed gives the same intervals on every call, so both benchmarks work on equal data.
// Only the id, the date and the intervals differ between records.
std::vector<HealthVariability> makeRecords() {
    std::mt19937 random(7);
    std::normal_distribution<double> interval(820.0, 45.0);
    std::vector<HealthVariability> records;
    records.reserve(recordCount);
    for (int i = 0; i < recordCount; ++i) {
        std::vector<double> rr(60);
        std::vector<double> rrBpm(60);
        for (auto& value : rr)
            value = interval(random);
        for (auto& value : rrBpm)
            value = interval(random);
        HealthVariability record;
        // Ids run from M-0 to M-9999 without repeats, so no two records of a batch share one.
        record.id = "M-" + std::to_string(i);
        // Records lie an hour apart: the first at 700,000,000 seconds, the last 9,999 hours later
        // at 735,996,400.
        record.date = Foundation::Date{700'000'000.0 + i * 3600.0};
        record.bpm = HMHealthVariability::Bpm(72.5, HMHealthVariability::Bpm::Uniformity(97.0),
                                              std::move(rr), std::move(rrBpm));
        record.statistical = {820.1, 42.2, 51.9, 17.5, {63.0, 71.5}, 6.3, 14.2};
        record.spectral.frequency.absolute = {3000.5, 900.25, 1200.75, 400.125};
        records.push_back(std::move(record));
    }
    return records;
}

// Converts each measurement through its database type, keeping count and order. The write
// benchmark calls it inside the timed part, the read benchmark before it.
std::vector<ObjectStore::Record> toRecords(const std::vector<HealthVariability>& records) {
    std::vector<ObjectStore::Record> stored;
    stored.reserve(records.size());
    for (const auto& record : records)
        stored.push_back(HealthVariabilityDB::objectType().toRecord(HealthVariabilityDB(record)));
    return stored;
}

void BM_WriteMeasurements(benchmark::State& state) {
    Foundation::Process::launch();
    const auto records = makeRecords();
    const StorageService storage;
    for (auto _ : state) {
        // Opening the store and emptying it stay out of the timing. Without the removal, the
        // second iteration would add the same 10,000 ids to a store that already holds them.
        state.PauseTiming();
        const auto database = storage.open(StorageService::Kind::hrvHealthVariability);
        database->write([](ObjectStore::Transaction& transaction) {
            transaction.removeAll(HealthVariabilityDB::objectType().schema());
        });
        state.ResumeTiming();
        const auto failure =
            StorageService::performWrite(database, [&](ObjectStore::Transaction& transaction) {
                // Converting inside the transaction makes it part of the measured write.
                transaction.add(toRecords(records));
            });
        benchmark::DoNotOptimize(failure);
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    // A rate, inverted, is time per record, held in seconds: 30,000 records in 0.15 s are 200,000
    // per second, inverted 0.000005, which the console prints as 5u.
    state.counters["us_per_record"] =
        benchmark::Counter(static_cast<double>(state.iterations() * recordCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
    Foundation::Process::terminate();
}

void BM_ReadMeasurementsBack(benchmark::State& state) {
    Foundation::Process::launch();
    const StorageService storage;
    const auto database = storage.open(StorageService::Kind::hrvHealthVariability);
    const auto records = toRecords(makeRecords());
    // The store is filled once before the loop, so only reading is timed.
    database->write([&](ObjectStore::Transaction& transaction) { transaction.add(records); });
    for (auto _ : state) {
        const auto objects = HealthVariabilityDB::objectType().objects(*database);
        std::vector<HealthVariability> read;
        read.reserve(objects.size());
        // Building each measurement from its stored object is where the interval texts are parsed
        // back into numbers.
        for (const auto& object : objects)
            read.emplace_back(object);
        benchmark::DoNotOptimize(read.data());
        // Guards the result: a time for fewer records than were written would look like a faster
        // read. A surplus fails the check too.
        if (read.size() != static_cast<std::size_t>(recordCount))
            state.SkipWithError("lost records");
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
    state.counters["us_per_record"] =
        benchmark::Counter(static_cast<double>(state.iterations() * recordCount),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                           benchmark::Counter::OneK::kIs1000);
    Foundation::Process::terminate();
}

// Three fixed iterations bound the run to 30,000 records written.
BENCHMARK(BM_WriteMeasurements)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadMeasurementsBack)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace vitalune_storage_bench
