#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Spectrum.hpp"

#include <algorithm>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

double SpectrumCheck::correlation(std::int64_t lag) const {
    // The mean product of the kept outputs `lag` entries apart, over the whole history (newest
    // pair first), worked out once a check.
    if (lag < 0 || lag >= historyCount_) return 0;
    auto& memo = correlations_[static_cast<std::size_t>(lag)];
    if (!std::isnan(memo)) return memo;
    double sum = 0;
    for (std::int64_t i = lag; i < historyCount_; ++i) {
        sum += historyBack_[static_cast<std::size_t>(i)] *
               historyBack_[static_cast<std::size_t>(i - lag)];
    }
    memo = sum / static_cast<double>(historyCount_ - lag);
    return memo;
}

bool SpectrumCheck::begin() {
    if (historyCount_ < Properties::leastHistory) return false;
    // The history newest first, and no correlation worked out yet.
    const auto size = static_cast<std::int64_t>(history_.size());
    for (std::int64_t back = 0; back < historyCount_; ++back) {
        historyBack_[static_cast<std::size_t>(back)] =
            history_[static_cast<std::size_t>((historyIndex_ - 1 - back + 2 * size) % size)];
    }
    correlations_.fill(NAN);
    return true;
}

double SpectrumCheck::correctedPeriod(double expected, double entry) const {
    const auto lagOf = [&](double period) { return std::llround(period / entry); };
    const double clear = Properties::clearCorrelation * correlation(0);
    // The pulse correlates clearly one period on where it does at the expected lag or a lag
    // either side: a fast pulse's peak is a few lags wide, and an expected period a tenth off
    // (noise) would otherwise miss it and be taken for one learnt from noise.
    const auto peakNear = [&](std::int64_t lag) {
        return std::max({correlation(std::max<std::int64_t>(1, lag - 1)), correlation(lag),
                         correlation(lag + 1)});
    };
    double corrected = 0;
    if (!(expected > 0)) {
        corrected = signalPeriod(entry);
    } else if (const double atHalf = correlation(lagOf(expected / 2)),
               atOne = correlation(lagOf(expected)), nearHalf = peakNear(lagOf(expected / 2)),
               nearOne = peakNear(lagOf(expected));
               expected / 2 > Properties::shortestExpected &&
               ((atHalf > clear && atHalf > atOne) ||
                (nearOne > clear && nearHalf > clear &&
                 nearHalf >= Properties::peakShare * nearOne))) {
        // The signal repeats at half the expected period, better than at the whole or, where both
        // repeat clearly, about as well: the pulse's own period is the half, and every other beat
        // was dropped (a periodic signal correlates at every multiple of its period, a noisy one
        // at each about as much, so the half need not be the higher of the two).
        corrected = expected / 2;
    } else if (const double atTwo = correlation(lagOf(2 * expected));
               (atOne < -clear || peakNear(lagOf(expected)) < Properties::halfCountedShare *
                                                                  peakNear(lagOf(2 * expected))) &&
               2 * expected < Properties::longestCorrected && atTwo > clear) {
        // Compared at their peaks, a lag either side: a period that falls between two lags is
        // sampled lower than twice it, which may fall on one.
        corrected = 2 * expected;
    } else if (!(peakNear(lagOf(expected)) > clear)) {
        // Neither half nor twice: the expected period was learnt from noise.
        corrected = signalPeriod(entry);
    }
    return corrected;
}

double SpectrumCheck::regularityAt(double period, double entry) const {
    const double power = correlation(0);
    const double at = period / entry;
    const auto below = static_cast<std::int64_t>(std::floor(at));
    if (below + 1 >= historyCount_) return NAN;
    const double share = at - static_cast<double>(below);
    return ((1 - share) * correlation(below) + share * correlation(below + 1)) / power;
}

double SpectrumCheck::signalPeriod(double entry) const {
    // The signal's own period: its first clear correlation peak, the shortest lag whose
    // correlation comes near the highest over the pulse's range (0: none clear).
    const auto lagOf = [&](double period) { return std::llround(period / entry); };
    const double clear = Properties::clearCorrelation * correlation(0);
    // From one lag before the shortest period, so that a peak at that one is seen as a peak.
    const auto first = std::max<std::int64_t>(1, lagOf(Properties::shortestExpected) - 1);
    const auto last =
        std::min<std::int64_t>(historyCount_ - 2, lagOf(Properties::longestCorrected));
    double highest = -INFINITY;
    std::vector<double> correlations;
    for (auto lag = first; lag <= last; ++lag) {
        correlations.push_back(correlation(lag));
        highest = std::max(highest, correlations.back());
    }
    if (!(highest > clear)) return 0;
    // Each peak between entries, by a parabola through it and its neighbours: its place and
    // height. A pulse's peak often falls between two entries and is sampled lower than one that
    // falls on an entry (twice the period may), so the heights compared are the parabola's.
    const auto peakAt = [&](std::size_t i) -> Detection::Vertex {
        const double c = correlations[i];
        if (!(c >= correlations[i - 1] && c >= correlations[i + 1])) return {NAN, -INFINITY};
        return Detection::parabolaTop(correlations[i - 1], c, correlations[i + 1]);
    };
    double highestPeak = highest;
    for (std::size_t i = 1; i + 1 < correlations.size(); ++i) {
        highestPeak = std::max(highestPeak, peakAt(i).height);
    }
    for (std::size_t i = 1; i + 1 < correlations.size(); ++i) {
        const auto [offset, height] = peakAt(i);
        if (!(height >= Properties::peakShare * highestPeak)) continue;
        return (static_cast<double>(first + static_cast<std::int64_t>(i)) + offset) * entry;
    }
    return 0;
}

void SpectrumCheck::spectrum(double entry, DetectorRegularity& regularity) {
    // The power of the kept outputs (under a Hann window, so that a strong peak does not leak into
    // the floor) at each whole number of cycles over the history within the pulse's band. A pulse
    // whose rate varies from beat to beat spreads its peak over a few of them but still stands far
    // above the band's median; noise stands a few times above it at its highest.
    const auto n = historyCount_;
    if (n < Properties::leastHistory || !(entry > 0)) return;
    const double span = static_cast<double>(n) * entry;
    // From the whole number of cycles at or below the band's lowest rate to the one at or above
    // its highest, so that a peak at either end is refined between its neighbours.
    const auto lowest = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::floor(Properties::spectrumLowestRate / 60 * span)));
    const auto highest =
        static_cast<std::int64_t>(std::ceil(Properties::spectrumHighestRate / 60 * span));
    constexpr std::size_t most = 64;
    std::array<double, most> power{};
    // The window is worked out again only when the history's length changes (while it fills).
    if (hannLength_ != n) {
        for (std::int64_t i = 0; i < n; ++i) {
            hann_[static_cast<std::size_t>(i)] =
                0.5 -
                0.5 * std::cos(2 * M_PI * (static_cast<double>(i) + 0.5) / static_cast<double>(n));
        }
        hannLength_ = n;
    }
    std::array<double, Properties::historyLength> windowed{};
    for (std::int64_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        windowed[at] = hann_[at] * historyBack_[at];
    }
    std::size_t bins = 0;
    for (auto k = lowest; k <= highest && bins < most; ++k, ++bins) {
        // Goertzel's recurrence at k cycles over the history: one multiplication a value.
        const double angle = 2 * M_PI * static_cast<double>(k) / static_cast<double>(n);
        const double coefficient = 2 * std::cos(angle);
        double s1 = 0, s2 = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            const double s0 = windowed[static_cast<std::size_t>(i)] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        power[bins] = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    }
    if (bins < 3) return;
    std::size_t top = 0;
    for (std::size_t i = 1; i < bins; ++i)
        if (power[i] > power[top]) top = i;
    auto sorted = power;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(bins / 2);
    std::nth_element(sorted.begin(), middle, sorted.begin() + static_cast<std::ptrdiff_t>(bins));
    if (!(*middle > 0)) return;
    regularity.prominence = power[top] / *middle;
    double offset = 0;
    if (top > 0 && top + 1 < bins)
        offset = Detection::parabolaTop(power[top - 1], power[top], power[top + 1]).offset;
    regularity.spectralPeriod =
        span / (static_cast<double>(lowest) + static_cast<double>(top) + offset);
    // The fundamental: where the highest peak is a harmonic (a tall diastolic wave makes the
    // second the highest), a third or a half of its frequency carries a good share of its power.
    const double topCycles = static_cast<double>(lowest) + static_cast<double>(top) + offset;
    double fundamentalCycles = topCycles;
    for (const double harmonic : {3.0, 2.0}) {
        const auto near = std::llround(topCycles / harmonic) - lowest;
        if (near < 0) continue;
        // The bin nearest a third or a half of the peak, or a neighbour where that is higher.
        auto best = static_cast<std::size_t>(near);
        for (const auto i : {near - 1, near + 1}) {
            if (i >= 0 && static_cast<std::size_t>(i) < bins &&
                power[static_cast<std::size_t>(i)] > power[best])
                best = static_cast<std::size_t>(i);
        }
        if (!(power[best] >= Properties::fundamentalShare * power[top])) continue;
        const double at =
            best > 0 && best + 1 < bins
                ? Detection::parabolaTop(power[best - 1], power[best], power[best + 1]).offset
                : 0;
        fundamentalCycles = static_cast<double>(lowest) + static_cast<double>(best) + at;
        break;
    }
    regularity.fundamentalPeriod = span / fundamentalCycles;
    fundamental_ = regularity.fundamentalPeriod;
}

} // namespace HMHealthMonitor::Private::RRInterval
