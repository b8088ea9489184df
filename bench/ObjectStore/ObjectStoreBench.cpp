// Store insert and query on measurement-sized objects (36 fields: 30 doubles, two 60-number
// interval lists, a flag, two integers, an indexed date), in a temporary store file with the
// store's real settings (write-ahead log, full synchronisation): writing 10,000 objects in one
// transaction and one object per transaction, reading 10,000 back, a sorted query, opening a
// handle, and the delay from a commit to its observer on the main queue; and reading back the text
// of a 100-number interval list as a measurement stores it.

#include "ObjectStore/Database.hpp"
#include "ObjectStore/NumberList.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

namespace object_store_bench {

using namespace ObjectStore;

constexpr int objectCount = 10'000;

SchemaPtr measurementSchema() {
    std::vector<Property> properties{{"id", PropertyType::text},
                                     {"date", PropertyType::date, false, true}};
    for (int i = 0; i < 30; ++i)
        properties.emplace_back("value" + std::to_string(i), PropertyType::real);
    properties.emplace_back("rrIntervals", PropertyType::numberList);
    properties.emplace_back("bpmIntervals", PropertyType::numberList);
    properties.emplace_back("isSynced", PropertyType::boolean);
    properties.emplace_back("monitor", PropertyType::integer);
    properties.emplace_back("version", PropertyType::integer);
    return Foundation::makeShared<const ObjectSchema>("Measurement", std::move(properties), "id");
}

std::vector<Record> measurements(const SchemaPtr& schema, int count, const std::string& prefix) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> interval(600, 1100);
    std::vector<Record> records;
    records.reserve(count);
    for (int n = 0; n < count; ++n) {
        std::vector<Value> values;
        values.reserve(schema->properties().size());
        values.emplace_back(prefix + std::to_string(n));
        values.emplace_back(Foundation::Date{757382400.0 + n * 3600.0});
        for (int i = 0; i < 30; ++i)
            values.emplace_back(interval(random) / 7.0);
        NumberList rr(60);
        NumberList bpm(60);
        for (int i = 0; i < 60; ++i) {
            rr[i] = std::round(interval(random) * 10) / 10;
            bpm[i] = 60000.0 / rr[i];
        }
        values.emplace_back(std::move(rr));
        values.emplace_back(std::move(bpm));
        values.emplace_back(false);
        values.emplace_back(0);
        values.emplace_back(3);
        records.emplace_back(schema, std::move(values));
    }
    return records;
}

struct Store {
    Store() {
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        database = Database::open(Configuration{
            "Bench", Foundation::Process::current().sandboxRoot() / "Bench.sqlite", 6, {schema}});
    }
    ~Store() {
        database.reset();
        Foundation::Process::terminate();
    }
    SchemaPtr schema = measurementSchema();
    std::shared_ptr<Database> database;
};

void perObject(benchmark::State& state, int objectsPerIteration) {
    state.SetItemsProcessed(state.iterations() * objectsPerIteration);
    // Shown as seconds per object (with a prefix: "12.3us").
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations() * objectsPerIteration),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WriteObjectsInOneTransaction(benchmark::State& state) {
    Store store;
    const auto records = measurements(store.schema, objectCount, "m");
    for (auto _ : state) {
        state.PauseTiming();
        store.database->write([&](Transaction& t) { (void)t.removeAll(store.schema); });
        state.ResumeTiming();
        store.database->write([&](Transaction& t) { t.add(records); });
    }
    perObject(state, objectCount);
}
BENCHMARK(BM_WriteObjectsInOneTransaction)->Unit(benchmark::kMillisecond);

void BM_WriteOneObjectPerTransaction(benchmark::State& state) {
    Store store;
    const auto records = measurements(store.schema, 100, "single");
    std::size_t next = 0;
    for (auto _ : state) {
        auto record = records[next++ % records.size()];
        record.at(2) = static_cast<double>(next); // a real change each time
        store.database->write([&](Transaction& t) { t.add(record); });
    }
    perObject(state, 1);
}
BENCHMARK(BM_WriteOneObjectPerTransaction)->Unit(benchmark::kMicrosecond);

void BM_ReadAllObjects(benchmark::State& state) {
    Store store;
    const auto records = measurements(store.schema, objectCount, "m");
    store.database->write([&](Transaction& t) { t.add(records); });
    for (auto _ : state) {
        auto read = store.database->objects(store.schema);
        benchmark::DoNotOptimize(read.data());
    }
    perObject(state, objectCount);
}
BENCHMARK(BM_ReadAllObjects)->Unit(benchmark::kMillisecond);

// Intervals as a measurement keeps them: unrounded doubles around 820 ms, 100 to a list.
void BM_ParseIntervalList(benchmark::State& state) {
    std::mt19937_64 random(7);
    std::normal_distribution<double> interval(820.0, 45.0);
    NumberList intervals(100);
    for (auto& value : intervals)
        value = interval(random);
    const auto text = numberListText(intervals);
    for (auto _ : state) {
        auto numbers = parseNumberList(text);
        benchmark::DoNotOptimize(numbers.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 100);
}
BENCHMARK(BM_ParseIntervalList)->Unit(benchmark::kMicrosecond);

void BM_QueryByDateSorted(benchmark::State& state) {
    Store store;
    const auto records = measurements(store.schema, objectCount, "m");
    store.database->write([&](Transaction& t) { t.add(records); });
    const auto query =
        Query(store.schema)
            .where("date", Comparison::less, Foundation::Date{757382400.0 + 5000 * 3600.0})
            .sorted("date", false);
    for (auto _ : state) {
        auto read = store.database->first(query);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_QueryByDateSorted)->Unit(benchmark::kMicrosecond);

// Opening a handle on an existing store and reading one object by key: what a service pays per
// operation, since it opens a handle for each.
void BM_OpenAndReadOneObject(benchmark::State& state) {
    Store store;
    const auto records = measurements(store.schema, 100, "m");
    store.database->write([&](Transaction& t) { t.add(records); });
    const Configuration configuration{"Bench", store.database->path(), 6, {store.schema}};
    for (auto _ : state) {
        const auto database = Database::open(configuration);
        auto found = database->object(store.schema, "m42");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OpenAndReadOneObject)->Unit(benchmark::kMicrosecond);

// From the return of write() to the observer's call, through the main queue.
void BM_CommitToObserverDelay(benchmark::State& state) {
    Store store;
    auto record = measurements(store.schema, 1, "observed")[0];
    std::chrono::steady_clock::time_point called;
    auto token =
        store.database->observe(store.schema, [&] { called = std::chrono::steady_clock::now(); });
    double value = 0;
    for (auto _ : state) {
        record.at(2) = ++value;
        store.database->write([&](Transaction& t) { t.add(record); });
        const auto committed = std::chrono::steady_clock::now();
        Foundation::RunLoop::main().runUntilIdle();
        state.SetIterationTime(std::chrono::duration<double>(called - committed).count());
    }
}
// Manual time counts only the delay, so a fixed number of commits bounds the run (each commit
// waits for the disk).
BENCHMARK(BM_CommitToObserverDelay)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace object_store_bench
