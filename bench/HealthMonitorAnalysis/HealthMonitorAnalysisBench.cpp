// The HRV analysis of one measurement: the full analyzer service on 100 and on 5,000 intervals
// (artefact pass, 4 Hz resampling, the autoregressive order search, the spectrum, PARS and the
// indexes; µs per call), the order search alone, the spectrum of one model, and encoding and
// decoding one keyed result record. Inputs are seeded synthetic RR series (833 ms, 40 ms
// respiratory modulation, 15 ms jitter), or, when VITALUNE_BENCH_RR names a file of intervals (ms,
// one a line), the first 100 and the first 5,000 of its intervals (all of them when it holds
// fewer), so another implementation can be timed on the same series.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+AutoRegressive.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+BeatService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include "Foundation/Console.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace health_monitor_analysis_bench {

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

// The intervals of the file VITALUNE_BENCH_RR names; empty when it is not set.
const std::vector<double>& fileIntervals() {
    static const std::vector<double> intervals = [] {
        std::vector<double> values;
        const char* path = std::getenv("VITALUNE_BENCH_RR");
        if (!path || !*path) return values;
        std::ifstream file(path);
        if (!file) throw std::runtime_error(std::string("cannot read VITALUNE_BENCH_RR ") + path);
        double value = 0;
        while (file >> value)
            values.push_back(value);
        if (values.empty()) throw std::runtime_error(std::string("no intervals in ") + path);
        return values;
    }();
    return intervals;
}

AnalyzerService::Value measurement(std::size_t count) {
    if (const auto& file = fileIntervals(); !file.empty()) {
        const std::vector<double> rr(file.begin(),
                                     file.begin() + static_cast<std::ptrdiff_t>(
                                                        std::min(count, file.size())));
        return {rr, rr, 72};
    }
    std::mt19937 random(42);
    std::normal_distribution<double> jitter(0, 15);
    std::vector<double> rr;
    double t = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double interval =
            833 + 40 * std::sin(2 * std::numbers::pi * 0.25 * t) + jitter(random);
        rr.push_back(interval);
        t += interval / 1000;
    }
    return {rr, rr, 72};
}

AnalyzerService::Identity fixedIdentity() {
    return {[] { return Foundation::Date{800000000}; }, [] { return std::string("BENCH"); }};
}

void BM_Analyze(benchmark::State& state) {
    Foundation::Console::shared().setEcho(false);
    const AnalyzerService analyzer(fixedIdentity());
    const auto value = measurement(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto record = analyzer.analyze(value, {15000}, Monitor::ppg, std::nullopt);
        benchmark::DoNotOptimize(record);
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(value.rrIntervals.size()));
    state.counters["intervals"] = static_cast<double>(value.rrIntervals.size());
}
BENCHMARK(BM_Analyze)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_AutoRegressiveOrderSearch(benchmark::State& state) {
    Foundation::Console::shared().setEcho(false);
    const auto value = measurement(static_cast<std::size_t>(state.range(0)));
    AnalyzerService::SpectralService::BeatService beats(value.rrIntervals);
    (void)beats.readAndRemoveArtifacts();
    const auto resampled = *beats.resampledIntervals();
    for (auto _ : state) {
        auto data = AnalyzerService::SpectralService::AutoRegressive::process(resampled);
        benchmark::DoNotOptimize(data);
    }
    state.counters["samples"] = static_cast<double>(resampled.size());
}
BENCHMARK(BM_AutoRegressiveOrderSearch)->Arg(100)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The 2049-point density of one fitted model, by model order.
void BM_PowerSpectrum(benchmark::State& state) {
    const std::vector<double> coefficients(static_cast<std::size_t>(state.range(0)), 0.01);
    for (auto _ : state) {
        auto data = AnalyzerService::SpectralService::AutoRegressive::powerSpectrum(coefficients,
                                                                                    4096, 100);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_PowerSpectrum)->Arg(10)->Arg(49)->Unit(benchmark::kMicrosecond);

HMHealthVariability sampleRecord() {
    const AnalyzerService analyzer(fixedIdentity());
    return *analyzer.analyze(measurement(100), {15000}, Monitor::ppg, std::nullopt);
}

void BM_EncodeRecord(benchmark::State& state) {
    Foundation::Console::shared().setEcho(false);
    const auto record = sampleRecord();
    for (auto _ : state) {
        nlohmann::ordered_json json;
        to_json(json, record);
        auto text = json.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EncodeRecord)->Unit(benchmark::kMicrosecond);

void BM_DecodeRecord(benchmark::State& state) {
    Foundation::Console::shared().setEcho(false);
    nlohmann::ordered_json json;
    to_json(json, sampleRecord());
    const auto text = json.dump();
    for (auto _ : state) {
        HMHealthVariability record;
        from_json(nlohmann::ordered_json::parse(text), record);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_DecodeRecord)->Unit(benchmark::kMicrosecond);

} // namespace health_monitor_analysis_bench
