#pragma once
// The frequency-domain analyser: artefact removal and 4 Hz resampling, the autoregressive spectrum
// with its band powers, and the spectral slope. Stateless; its helpers are nested types.

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"

#include <optional>
#include <span>

namespace HMHealthMonitor::Private {

class AnalyzerService::SpectralService {
public:
    class BeatService;
    class AutoRegressive;
    class PARS;

    // Band limits in Hz; a band holds the frequencies f with lowerLimit <= f < upperLimit.
    struct Frequency {
        struct VLF {
            static constexpr double lowerLimit = 0.003;
            static constexpr double upperLimit = 0.04;
        };
        struct LF {
            static constexpr double lowerLimit = 0.04;
            static constexpr double upperLimit = 0.15;
        };
        struct HF {
            static constexpr double lowerLimit = 0.15;
            static constexpr double upperLimit = 0.4;
        };
        struct Total {
            static constexpr double lowerLimit = 0.003;
            static constexpr double upperLimit = 0.4;
        };
    };

    struct Result {
        double uniformity = 0; // percent of the input intervals kept by the artefact pass
        double pars = 0;
        double total = 0; // ms², floored at 0
        double hf = 0;    // ms²
        double lf = 0;    // ms²
        double vlf = 0;   // ms²
    };

    // Nothing when the intervals cannot be resampled (fewer than two, or one that is not positive
    // and finite) or no autoregressive model could be fitted.
    [[nodiscard]] std::optional<Result> analyze(std::span<const double> rrIntervals) const;
};

} // namespace HMHealthMonitor::Private
