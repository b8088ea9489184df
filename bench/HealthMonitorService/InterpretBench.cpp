// Interpreting one finished measurement: all twenty parameters' six members, as the result screen
// asks for them, against an empty strings table (every text is its key). Also the heart scores of a
// 90-day history of three measurements a day.

#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+Readiness.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/TimeZone.hpp"

#include <benchmark/benchmark.h>

#include <random>

namespace interpret_bench {

// Builds synthetic measurements and times two consumers of them: the interpreter, asked for each
// parameter type of one record, and the heart score calculation over a short and a long history.
// The records come from a generator the caller seeds and passes by reference, so successive calls
// continue one sequence and give different records. Each call makes 17 draws in a fixed order,
// because braced lists are evaluated left to right; adding or reordering a draw changes the data
// of every later record and makes timings incomparable with earlier runs.
HMHealthVariability sampleRecord(std::mt19937& random, Foundation::Date date) {
    std::uniform_real_distribution<double> unit(0, 1);
    HMHealthVariability r;
    r.date = date;
    r.bpm.mean = 55 + 30 * unit(random);
    r.statistical = {750 + 200 * unit(random), 20 + 60 * unit(random), 30 + 50 * unit(random),
                     40 * unit(random), {50, 7}, 6 * unit(random), 12 + 6 * unit(random)};
    r.geometric.stressIndex = 300 * unit(random);
    r.spectral.pars = 10 * unit(random);
    r.spectral.frequency.absolute = {3000 * unit(random), 800 * unit(random), 900 * unit(random),
                                     1200 * unit(random)};
    r.spectral.frequency.relative = {30, 30, 40};
    r.bio.energy = 100 * unit(random);
    r.bio.stress = 100 * unit(random);
    r.bio.balance.health = 100 * unit(random);
    r.bio.balance.lfhfRatio = 3 * unit(random);
    return r;
}

void InterpretAllParameters(benchmark::State& state) {
    Foundation::Process::launch();
    // Needs the launched process, whose sandbox root becomes the main bundle's resource folder.
    Foundation::Bundle::main()->setResourcePath(Foundation::Process::current().sandboxRoot());
    std::mt19937 random(7);
    const auto record = sampleRecord(random, Foundation::Date{800000000});
    const HMHealthMonitor::Profile profile{42, HMHealthMonitor::Profile::Gender::female};
    const HMMediaSourceSettings settings{15000};
    const HMHealthMonitor::Private::InterpreterService service;
    for (auto _ : state) {
        // The cast relies on the enumerators running from 0 to interpretationTypeCount - 1 without
        // gaps.
        for (int t = 0; t < HMHealthMonitor::interpretationTypeCount; ++t) {
            const auto& i = service.interpret(static_cast<HMHealthMonitor::InterpretationType>(t));
            benchmark::DoNotOptimize(i.title());
            benchmark::DoNotOptimize(i.description());
            benchmark::DoNotOptimize(i.unit());
            // The standard range depends on the profile alone, while the two calls after it also
            // take the record and the settings.
            benchmark::DoNotOptimize(i.standardRange(profile));
            benchmark::DoNotOptimize(i.range(record, profile, settings));
            benchmark::DoNotOptimize(i.interpretation(record, profile, settings));
        }
    }
    state.SetItemsProcessed(state.iterations()); // records interpreted
    Foundation::Process::terminate();
}
BENCHMARK(InterpretAllParameters);

void HeartScoresOfNinetyDays(benchmark::State& state) {
    Foundation::Process::launch();
    std::mt19937 random(11);
    std::vector<HMHealthVariability> history;
    for (int day = 0; day < 90; ++day) {
        for (int m = 0; m < 3; ++m) {
            // Dates come out in ascending order: the three of a day are one hour apart, and day 1
            // starts 86,400 s after day 0, giving 270 records.
            history.push_back(sampleRecord(random, Foundation::Date{800000000.0 + day * 86400 + m * 3600}));
        }
    }
    const HMHealthMonitor::Profile profile{42, HMHealthMonitor::Profile::Gender::male};
    for (auto _ : state) {
        benchmark::DoNotOptimize(HMHealthMonitor::Private::calculateHeartScores(history, 7, profile));
    }
    // Counting measurements rather than calls makes the rate per record comparable with the
    // 20,000-record run below.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(history.size()));
    Foundation::Process::terminate();
}
BENCHMARK(HeartScoresOfNinetyDays);

// A long history: 20,000 measurements, three a day, eight hours apart, in a time zone with
// daylight saving.
void HeartScoresOfTwentyThousand(benchmark::State& state) {
    Foundation::Process::launch();
    // The zone is set before the timed loop. If the lookup yields nothing, the benchmark still
    // runs, in whatever zone is already current.
    if (const auto zone = Foundation::TimeZone::make("Europe/Berlin"))
        Foundation::TimeZone::setCurrent(*zone);
    std::mt19937 random(11);
    std::vector<HMHealthVariability> history;
    for (int i = 0; i < 20'000; ++i)
        history.push_back(sampleRecord(random, Foundation::Date{600000000.0 + i * 8 * 3600.0}));
    const HMHealthMonitor::Profile profile{42, HMHealthMonitor::Profile::Gender::male};
    for (auto _ : state) {
        benchmark::DoNotOptimize(HMHealthMonitor::Private::calculateHeartScores(history, 7, profile));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(history.size()));
    Foundation::Process::terminate();
}
BENCHMARK(HeartScoresOfTwentyThousand)->Unit(benchmark::kMillisecond);

} // namespace interpret_bench
