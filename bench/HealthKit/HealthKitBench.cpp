// Loading a year-long CSV export into a health database (heart rate every 5 minutes, HRV every
// hour: 113,880 rows, checked whole and added as one batch), and one heartbeat import of 100
// series of 300 beats each through the engine, from the access request to the records.

#include "Foundation/Console.hpp"
#include "Foundation/DateFormatter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "HealthKit/HKFeed.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

namespace health_kit_bench {

// Times two paths into the health store, with setup and teardown kept off the clock. The first
// builds CSV text once and then, on each pass, parses it and applies the feed to a fresh database.
// The second fills the current database with heartbeat series and times the import service reading
// them back as analysed records. Each pass launches its own process state and terminates it only
// after the objects made under it are released, so passes don't share a database.
std::string yearLongExport() {
    Foundation::ISO8601DateFormatter formatter;
    std::ostringstream csv;
    csv << "type,start,end,value,unit,sourceName,bundleIdentifier\n";
    const Foundation::Date start{700'000'000.0};
    // Five-minute steps over 365 days give 105,120 heart rate rows; every twelfth step adds an HRV
    // row, another 8,760.
    for (int i = 0; i < 365 * 24 * 12; ++i) {
        const auto date = formatter.string(start.addingTimeInterval(i * 300.0));
        // Start and end are the same instant, and the values cycle through 60 to 99.
        csv << "HKQuantityTypeIdentifierHeartRate," << date << ',' << date << ',' << 60 + i % 40
            << ",count/min,Watch,com.apple.health.1\n";
        if (i % 12 == 0)
            csv << "HKQuantityTypeIdentifierHeartRateVariabilitySDNN," << date << ',' << date << ','
                << 30 + i % 50 << ",ms,Watch,com.apple.health.1\n";
    }
    return csv.str();
}

void loadYearLongCSV(benchmark::State& state) {
    const auto text = yearLongExport();
    std::size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Foundation::Process::launch();
        auto database = Foundation::makeShared<HKHealthDatabase>(std::filesystem::path(),
                                                                 std::filesystem::path());
        state.ResumeTiming();
        auto feed = HKFeedFormat::parseCSV(text);
        // The count has to be read before the feed is moved into the database on the next line.
        rows = feed.samples.size();
        database->apply(std::move(feed));
        benchmark::DoNotOptimize(database->sampleCount());
        state.PauseTiming();
        database.reset();
        Foundation::Process::terminate();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(loadYearLongCSV)->Unit(benchmark::kMillisecond)->Iterations(3);

void importHundredSeries(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Foundation::Process::launch();
        Foundation::Console::shared().setEcho(false);
        const auto database = HKHealthDatabase::current();
        HKSample height;
        height.sampleType = *HKObjectType::known(HKTypeIdentifier::height);
        height.startDate = height.endDate = Foundation::Date::now().addingTimeInterval(-60);
        height.quantity = HKQuantity(HKUnit::meter(), 1.8);
        std::vector<HKSample> batch{height};
        // Series dates step back 600 s each. The intervals stay within 725 to 875 ms, so 300 beats
        // last at most about 262 s and neighbouring series can't overlap. The oldest date is
        // 60,000 s back, under 17 hours, well inside the three-day request.
        for (int s = 0; s < 100; ++s) {
            std::ostringstream rr;
            for (int i = 0; i < 300; ++i) rr << 800 + 60 * std::sin(i * 0.7 + s) + 15 * std::sin(i * 2.3 + s * 3) << '\n';
            batch.push_back(
                HKFeedFormat::seriesFromRR(rr.str(), Foundation::Date::now().addingTimeInterval(-600.0 * (s + 1))).samples.front());
        }
        database->add(batch);
        auto userService = Foundation::makeShared<UserService>();
        auto engine = HealthMonitor::Service::make(userService, nullptr, nullptr, nullptr);
        auto service = HealthKitService::make(userService);
        // Authorization is requested and the run loop drained before the clock starts, so the
        // timed part holds the import alone.
        service->requestAuthorization();
        Foundation::RunLoop::main().runUntilIdle();
        std::size_t count = 0;
        state.ResumeTiming();
        (void)service->importBeats(HealthKitService::analyzer(engine), HealthKitService::HeartbeatPeriodRequest::last3Days(), 100)
            .subscribe([&](const std::vector<HealthVariability>& records) { count = records.size(); });
        // Work the import queues on the main run loop runs here, inside the timed section; count
        // is captured by reference and must outlive it.
        Foundation::RunLoop::main().runUntilIdle();
        state.PauseTiming();
        // Guards against timing an import that dropped series: 99 records would report an error
        // instead of a fast result.
        if (count != 100) state.SkipWithError("not every series gave a record");
        service.reset();
        engine.reset();
        userService.reset();
        Foundation::Process::terminate();
        state.ResumeTiming();
    }
}
BENCHMARK(importHundredSeries)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace health_kit_bench
