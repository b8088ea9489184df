// RR interval files, as `vitalune analyze` reads them and as the recording generator reads its
// series, and the analysis and keyed encoding of whatever series they accept.

#include "FuzzSupport.hpp"

#include "Commands/RRIntervals.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+EncodingError.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"
#include "HealthMonitor/Analysis/HMLightHealthVariability.hpp"
#include "RecordingGenerator/GeneratorError.hpp"
#include "RecordingGenerator/RRSeries.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using HMHealthMonitor::Private::AnalyzerService;
using Monitor = HMHealthVariability::Source::Monitor;

// Longer series take the same paths, only slower: the spectral grid grows with the span, up to
// the 2^24 points (48 days) the analysis accepts.
constexpr std::size_t longestAnalysedSeries = 600;
constexpr double longestAnalysedSpan = 2 * 60 * 60 * 1000.0; // ms

// Encodes a record as `vitalune analyze --json` does: the text, or a refusal that names the key
// of a value JSON cannot hold (a short series leaves some measures undefined).
template <class Record> void encode(const Record& record) {
    try {
        nlohmann::ordered_json json;
        to_json(json, record);
        (void)json.dump();
    } catch (const HMHealthMonitor::EncodingError& error) {
        FuzzSupport::check(!error.key().empty(), "a refused record names no key");
    }
}

void analyse(const std::vector<double>& intervals) {
    static const AnalyzerService analyzer(
        {[] { return Foundation::Date{700000000}; }, [] { return std::string("FUZZ"); }});
    double sum = 0;
    for (const double x : intervals)
        sum += x;
    if (intervals.size() > longestAnalysedSeries || sum > longestAnalysedSpan) return;
    const double bpm = 60000 / (sum / static_cast<double>(intervals.size()));
    const AnalyzerService::Value value{intervals, intervals, bpm};
    const HMMediaSourceSettings settings{15000};
    for (const auto source : {Monitor::ppg, Monitor::healthKit}) {
        if (const auto record = analyzer.analyze(value, settings, source, std::nullopt))
            encode(*record);
        if (const auto light = analyzer.analyzeLight(value, settings, source, 50.0)) encode(*light);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::launchQuietProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::istringstream input(text);
        const auto intervals = Tools::readIntervals(input);
        for (const double x : intervals)
            FuzzSupport::check(x >= Tools::minimumInterval && x <= Tools::maximumInterval,
                               "the reader let through a bad interval");
        if (!intervals.empty()) analyse(intervals);
    } catch (const Tools::BadInput&) {
    }

    try {
        const auto path = FuzzSupport::writeScratchFile("series.rr", data, size);
        const auto series = RecordingGenerator::readRRSeries(path);
        FuzzSupport::check(!series.empty(), "the series reader returned no interval");
        for (const double x : series)
            FuzzSupport::check(std::isfinite(x) && x > 0, "the series reader let through a bad interval");
    } catch (const RecordingGenerator::RRSeriesError&) {
    }
    FuzzSupport::forgetLog();
    return 0;
}
