#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService.hpp"

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+AutoRegressive.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+BeatService.hpp"
#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+PARS.hpp"

namespace HMHealthMonitor::Private {

std::optional<AnalyzerService::SpectralService::Result>
AnalyzerService::SpectralService::analyze(std::span<const double> rrIntervals) const {
    BeatService beatService(rrIntervals);
    const auto removed = beatService.readAndRemoveArtifacts();
    const auto resampled = beatService.resampledIntervals();
    if (!resampled) return std::nullopt;
    const auto spectrum = AutoRegressive::process(*resampled);
    if (!spectrum) return std::nullopt;

    Result result;
    result.pars = PARS::calculate(*resampled);
    result.total = spectrum->total();
    result.hf = spectrum->hf();
    result.lf = spectrum->lf();
    result.vlf = spectrum->vlf();
    result.uniformity =
        100 - (static_cast<double>(removed) / static_cast<double>(rrIntervals.size())) * 100;
    return result;
}

} // namespace HMHealthMonitor::Private
