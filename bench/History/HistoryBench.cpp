// `vitalune history`'s listings over a data folder of 100, 2,000 and 20,000 stored measurements
// (three a day, the newest today) and a stored profile: the table, with the stress and energy
// words of each row, against the JSON listing. Each run reads the stored measurements as the
// command does and writes to /dev/null. Reported as time per listed measurement.

#include "Commands/HistoryListing.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "bench/Support/StoredHistory.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

namespace history_bench {

enum class Listing { table, json };

void runListing(benchmark::State& state, Listing listing) {
    const auto count = static_cast<int>(state.range(0));
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    auto userService = Foundation::makeShared<UserService>();
    userService->loadOrCreateUser();
    auto service = HealthMonitor::Service::make(userService, nullptr,
                                                Foundation::makeShared<SessionService>(), nullptr);
    bench_support::mustStore(service->storageService()->save(bench_support::storedHistory(count, 5)));
    Foundation::RunLoop::main().runUntilIdle();
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::ofstream sinkStream("/dev/null");
    for (auto _ : state) {
        const auto items = service->measurementsUpTo(std::nullopt);
        const Tools::HistoryRows rows = [&](const auto& row) {
            for (const auto& item : items)
                row(item);
        };
        if (listing == Listing::table) {
            Tools::printHistoryTable(sink, service->storedUserProfile(), service->hmMediaSourceSettings(), rows);
        } else {
            Tools::printHistoryJSON(sinkStream, rows);
        }
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::fclose(sink);
    service.reset();
    Foundation::Process::terminate();
}

void historyTable(benchmark::State& state) { runListing(state, Listing::table); }
void historyJSON(benchmark::State& state) { runListing(state, Listing::json); }

BENCHMARK(historyTable)->Arg(100)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(historyJSON)->Arg(100)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace history_bench
