// The recomputations the app-side engine service runs on every publication of the stored history,
// over 2,000 stored measurements (about three a day for two years, the newest today): the readiness
// timeline of today and the accuracy record rebuilt from the whole history (the stored record is
// dropped before each run). Reported as time per stored measurement.

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "bench/Support/StoredHistory.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"

#include <benchmark/benchmark.h>

#include <optional>

namespace store_change_bench {

constexpr int storedCount = 2'000;

// The store-change work with `selectedDay` as the readiness day (absent: today).
void runStoreChange(benchmark::State& state, std::optional<Foundation::Date> selectedDay) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    auto service = HealthMonitor::Service::make(Foundation::makeShared<UserService>(), nullptr,
                                                Foundation::makeShared<SessionService>(), nullptr);
    bench_support::mustStore(service->storageService()->save(bench_support::storedHistory(storedCount, 11, 60.0)));
    Foundation::RunLoop::main().runUntilIdle();
    const auto defaults = Foundation::UserDefaults::standard();
    for (auto _ : state) {
        defaults->removeObject(HealthMonitor::Service::accuracyInfoKey);
        service->updateReadinesses(selectedDay);
        service->updateAccuracyInfo();
        benchmark::DoNotOptimize(service->readinesses());
    }
    state.SetItemsProcessed(state.iterations() * storedCount);
    service.reset();
    Foundation::Process::terminate();
}

void storeChangeHandler(benchmark::State& state) { runStoreChange(state, std::nullopt); }

// The readiness screen on a day a year back: half of the history lies after it.
void storeChangeHandlerSelectedDay(benchmark::State& state) {
    runStoreChange(state, Foundation::Date::now().addingTimeInterval(-365.0 * 24 * 3600));
}

BENCHMARK(storeChangeHandler)->Unit(benchmark::kMillisecond);
BENCHMARK(storeChangeHandlerSelectedDay)->Unit(benchmark::kMillisecond);

} // namespace store_change_bench
