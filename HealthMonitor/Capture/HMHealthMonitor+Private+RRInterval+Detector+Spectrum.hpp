#pragma once
// The peak detector's check against the signal's own periodicity: every second filter output of
// the last 8.5 s, its correlations with itself (a pulse correlates with itself one period on and
// against itself half a period on), the expected period they correct, and the spectrum over the
// pulse's band with its fundamental. Owned by one detector and touched under the detector's lock
// only; the detector's reset starts it again whole.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Frames.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace HMHealthMonitor::Private::RRInterval {

class SpectrumCheck {
public:
    using Properties = DetectorProperties;

    // Keeps one filter output (the detector hands it every second one).
    void keep(double filtered) {
        history_[static_cast<std::size_t>(historyIndex_)] = filtered;
        historyIndex_ = (historyIndex_ + 1) % static_cast<std::int64_t>(history_.size());
        historyCount_ = std::min<std::int64_t>(historyCount_ + 1, history_.size());
    }
    // Begins a check: the history newest first, and no correlation worked out yet; false (and
    // nothing done) while less than leastHistory is kept.
    bool begin();
    // The mean product of the kept outputs `lag` entries apart (0 outside the history).
    [[nodiscard]] double correlation(std::int64_t lag) const;
    // The period the expected one `expected` (0: none yet) is to take, `entry` s between the
    // outputs kept: half or twice it, or the signal's own; 0: it stands.
    [[nodiscard]] double correctedPeriod(double expected, double entry) const;
    // How regularly the signal repeats at `period`, between the two lags around it, over its
    // power (NaN: beyond the history).
    [[nodiscard]] double regularityAt(double period, double entry) const;
    // The spectrum over the pulse's band: its prominence, the period of its highest point and of
    // its fundamental into `regularity`, the fundamental kept for fundamental().
    void spectrum(double entry, DetectorRegularity& regularity);
    // s, the latest spectrum's fundamental period (0: none yet).
    [[nodiscard]] double fundamental() const { return fundamental_; }

private:
    [[nodiscard]] double signalPeriod(double entry) const;

    std::array<double, Properties::historyLength> history_{}; // every second filter output
    // During a check: the history newest first, and its correlations at each lag (NaN: not yet).
    std::array<double, Properties::historyLength> historyBack_{};
    mutable std::array<double, Properties::historyLength> correlations_{};
    std::int64_t historyIndex_ = 0;
    std::int64_t historyCount_ = 0;
    double fundamental_ = 0;
    // The Hann window over the history the last spectrum used, and that history's length.
    std::array<double, Properties::historyLength> hann_{};
    std::int64_t hannLength_ = 0;
};

} // namespace HMHealthMonitor::Private::RRInterval
