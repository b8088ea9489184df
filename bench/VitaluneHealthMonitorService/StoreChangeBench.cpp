// The recomputations the app-side engine service runs on every publication of the stored history,
// over 2,000 stored measurements (about three a day for two years, the newest today): the readiness
// timeline of today and the accuracy record rebuilt from the whole history (the stored record is
// dropped before each run). Reported as time per stored measurement.

#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/UserDefaults.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <random>

namespace {

constexpr int storedCount = 2'000;

std::vector<HealthVariability> makeRecords() {
    std::mt19937 random(11);
    std::normal_distribution<double> interval(820.0, 45.0);
    std::uniform_real_distribution<double> stress(10, 90);
    std::vector<HealthVariability> records;
    const auto now = Foundation::Date::now();
    for (int i = 0; i < storedCount; ++i) {
        std::vector<double> rr(100);
        for (auto& value : rr)
            value = interval(random);
        HealthVariability record;
        record.id = "M-" + std::to_string(i);
        record.date = now.addingTimeInterval(-8.0 * 3600.0 * i - 60);
        record.bpm = HMHealthVariability::Bpm(72.5, HMHealthVariability::Bpm::Uniformity(97.0), rr, rr);
        record.statistical = {820.1, 42.2, 51.9, 17.5, {63.0, 71.5}, 6.3, 14.2};
        record.spectral.frequency.absolute = {3000.5 + i, 900.25, 1200.75, 400.125};
        record.bio.stress = stress(random);
        record.bio.energy = 60;
        records.push_back(std::move(record));
    }
    return records;
}

// The store-change work with `selectedDay` as the readiness day (absent: today).
void runStoreChange(benchmark::State& state, std::optional<Foundation::Date> selectedDay) {
    Foundation::Process::launch();
    Foundation::Console::shared().setEcho(false);
    auto service = HealthMonitor::Service::make(std::make_shared<UserService>(), nullptr,
                                                std::make_shared<SessionService>(), nullptr);
    service->storageService()->save(makeRecords());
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

} // namespace
