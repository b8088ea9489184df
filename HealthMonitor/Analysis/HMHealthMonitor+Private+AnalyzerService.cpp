#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+BioService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+GeometricService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+StatisticalService.hpp"

#include "Foundation/UUID.hpp"

#include <cmath>

namespace HMHealthMonitor::Private {
namespace {

using Monitor = HMHealthVariability::Source::Monitor;
using Statistics = AnalyzerService::StatisticalService::Result;

// Intervals must be positive, finite and within the 64-bit integer range for the stress index's
// classing.
bool hasUsableIntervals(const std::vector<double>& intervals) {
    for (const double interval : intervals) {
        if (!std::isfinite(interval) || interval <= 0 || interval >= 9223372036854775808.0)
            return false;
    }
    return true;
}

// Successive intervals closer than this (ms) count as equal. The capture path's intervals are
// differences of clock readings in seconds, so a steady pulse gives intervals that differ by the
// rounding of the readings (about 1e-10 ms near 1000 s, 1e-7 ms after weeks of uptime) and an
// RMSSD of that size with finite, meaningless scores in place of none.
constexpr double equalIntervalTolerance = 1e-3;

// Whether every interval equals the one before it, to within the clock's rounding. A single
// interval has no successive pair and is not steady.
bool isSteady(const std::vector<double>& intervals) {
    if (intervals.size() < 2) return false;
    for (std::size_t i = 1; i < intervals.size(); ++i) {
        if (std::fabs(intervals[i] - intervals[i - 1]) > equalIntervalTolerance) return false;
    }
    return true;
}

// The entry check of both analyses: usable intervals in both series, and a main series that is
// not steady.
bool isAnalysable(const AnalyzerService::Value& value) {
    return hasUsableIntervals(value.rrIntervals) && hasUsableIntervals(value.rrBpmIntervals) &&
           !isSteady(value.rrIntervals);
}

bool hasFiniteValues(const HMHealthVariability::Statistical& statistical, double stressIndex) {
    const double values[] = {stressIndex,
                             statistical.avrr,
                             statistical.rmssd,
                             statistical.sdnn,
                             statistical.pnn50,
                             statistical.hrvScore.elite,
                             statistical.hrvScore.ithlete,
                             statistical.cv,
                             statistical.respiratoryRate};
    // NaN is not infinite and passes.
    for (const double value : values) {
        if (std::isinf(value)) return false;
    }
    return true;
}

// The smaller of pars and 10, keeping a NaN pars.
double cappedPars(double pars) {
    return 10.0 < pars ? 10.0 : pars;
}

HMHealthVariability::Spectral spectralRecord(const AnalyzerService::SpectralService::Result& s) {
    HMHealthVariability::Spectral spectral;
    spectral.pars = cappedPars(s.pars);
    spectral.frequency.absolute = {s.total, s.hf, s.lf, s.vlf};
    spectral.frequency.relative = {s.hf * 100 / s.total, s.lf * 100 / s.total,
                                   s.vlf * 100 / s.total};
    return spectral;
}

} // namespace

AnalyzerService::AnalyzerService()
    : AnalyzerService(Identity{[] { return Foundation::Date::now(); },
                               [] { return Foundation::UUID().uuidString(); }}) {}

AnalyzerService::AnalyzerService(Identity identity)
    : statisticalService(std::make_shared<StatisticalService>()),
      geometricService(std::make_shared<GeometricService>()),
      spectralService(std::make_shared<SpectralService>()),
      bioService(std::make_shared<BioService>()), identity_(std::move(identity)) {}

AnalyzerService::~AnalyzerService() = default;

std::optional<HMHealthVariability>
AnalyzerService::analyze(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
                         Monitor source, std::optional<double> sdnn) const {
    const auto date = identity_.now();
    if (!isAnalysable(value)) return std::nullopt;
    const auto spectral = spectralService->analyze(value.rrIntervals);
    if (!spectral) return std::nullopt;
    const auto s1 = statisticalService->analyze(value.rrIntervals, source);
    const auto s2 = statisticalService->analyze(value.rrBpmIntervals, source);
    if (!s1 || !s2) return std::nullopt;
    const double stressIndex = geometricService->stressAnalyze(value.rrIntervals);

    const auto spectralPart = spectralRecord(*spectral);
    const auto bio = bioService->calculate(spectralPart, stressIndex, value.rrIntervals, value.bpm,
                                           hmMediaSourceSettings);
    // pNN50 and the respiratory rate come from the companion series; cv keeps S1's own SDNN.
    const HMHealthVariability::Statistical statistical{s1->avrr,
                                                       s1->rmssd,
                                                       sdnn.value_or(s1->sdnn),
                                                       s2->pnn50,
                                                       {s1->hrvEliteScore, s1->hrvIthleteScore},
                                                       s1->cv,
                                                       s2->respiratoryRate};

    HMHealthVariability record;
    record.id = identity_.makeId();
    record.date = date;
    record.bpm = HMHealthVariability::Bpm(
        value.bpm, HMHealthVariability::Bpm::Uniformity(spectral->uniformity), value.rrIntervals,
        value.rrBpmIntervals);
    record.statistical = statistical;
    record.geometric = {stressIndex};
    record.spectral = spectralPart;
    record.bio = bio;
    record.source = {source, 1};
    if (!hasFiniteValues(record.statistical, record.geometric.stressIndex)) return std::nullopt;
    return record;
}

std::optional<HMLightHealthVariability>
AnalyzerService::analyzeLight(const Value& value,
                              const HMMediaSourceSettings& /*hmMediaSourceSettings*/,
                              Monitor source, std::optional<double> sdnn) const {
    const auto date = identity_.now();
    if (!isAnalysable(value)) return std::nullopt;
    const auto s1 = statisticalService->analyze(value.rrIntervals, source);
    const auto s2 = statisticalService->analyze(value.rrBpmIntervals, source);
    if (!s1 || !s2) return std::nullopt;
    const double stressIndex = geometricService->stressAnalyze(value.rrIntervals);

    double rmssd = s1->rmssd, pnn50 = s2->pnn50, adjustedSdnn = s1->sdnn;
    if (sdnn) {
        const double d = *sdnn - s1->sdnn;
        const double k = s1->sdnn / *sdnn;
        if (std::fabs(d) > 5) {
            rmssd = s1->rmssd / k;
            pnn50 = s2->pnn50 / k;
        }
        adjustedSdnn = *sdnn;
    }
    const HMHealthVariability::Statistical statistical{s1->avrr,
                                                       rmssd,
                                                       adjustedSdnn,
                                                       pnn50,
                                                       {s1->hrvEliteScore, s1->hrvIthleteScore},
                                                       s1->cv,
                                                       s2->respiratoryRate};

    double stress = bioService->calculateStress(stressIndex) / 10;
    if (stress < 0.1) stress = 0.3;

    // This path has no spectral uniformity; the uniformity is graded from the heart rate itself.
    HMHealthVariability::Bpm bpm(value.bpm, HMHealthVariability::Bpm::Uniformity(value.bpm),
                                 value.rrIntervals, value.rrBpmIntervals);
    HMLightHealthVariability record(identity_.makeId(), date, std::move(bpm), stress, statistical,
                                    {stress}, {source, 1});
    if (!hasFiniteValues(record.statistical, record.geometric.stressIndex)) return std::nullopt;
    return record;
}

double AnalyzerService::calculateStress(double stressIndex) const {
    return bioService->calculateStress(stressIndex);
}

double AnalyzerService::calculateEnergy(double totalPower,
                                        const HMMediaSourceSettings& hmMediaSourceSettings) const {
    return bioService->calculateEnergy(totalPower, hmMediaSourceSettings);
}

} // namespace HMHealthMonitor::Private
