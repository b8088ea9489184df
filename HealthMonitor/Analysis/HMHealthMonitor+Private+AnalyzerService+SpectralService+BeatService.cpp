#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService+SpectralService+BeatService.hpp"

#include "Foundation/Console.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace HMHealthMonitor::Private {
namespace {

using Beat = AnalyzerService::SpectralService::BeatService::Beat;

constexpr double maxGridPoints = 16777216; // 2^24

bool isUsableInterval(double interval) {
    return std::isfinite(interval) && interval > 0;
}

// The shortest text that reads back to the same double, with a fractional part ("250.0").
std::string decimalText(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

// The value at grid time t between the beats left and right (the same beat at the first grid
// points), linear in time.
double interpolated(double t, const Beat& left, const Beat& right, bool sameBeat) {
    if (sameBeat) return left.interval;
    const double t0 = left.time, t1 = right.time;
    if (t < t0 || t1 < t) {
        Foundation::print("wrong interpolation: time=" + decimalText(t) + ", t0=" + decimalText(t0) +
                          ", t1=" + decimalText(t1));
    }
    return ((t - t0) / (t1 - t0)) * right.interval + ((t1 - t) / (t1 - t0)) * left.interval;
}

} // namespace

AnalyzerService::SpectralService::BeatService::BeatService(std::span<const double> intervals) {
    if (intervals.size() < 2) return;
    for (const double interval : intervals) {
        if (!isUsableInterval(interval)) return;
    }
    beats_.reserve(intervals.size());
    beats_.push_back({0, intervals[0]});
    for (std::size_t k = 1; k < intervals.size(); ++k) {
        beats_.push_back({beats_.back().time + intervals[k], intervals[k]});
    }
    // A span beyond the largest grid the resampler builds (about 48 days) holds no measured series;
    // it would only exhaust memory.
    if (beats_.back().time / Propertirs::resamplingStep >= maxGridPoints) beats_.clear();
}

std::int64_t AnalyzerService::SpectralService::BeatService::readAndRemoveArtifacts() {
    if (!isValid()) return 0;
    const double lowest = 1.0 - Propertirs::artifactTolerance;
    const double highest = Propertirs::artifactTolerance + 1.0;
    std::vector<Beat> kept{beats_.front()};
    std::int64_t removed = 0;
    // Each beat is compared with the beat right before it in the unfiltered list.
    for (std::size_t k = 1; k < beats_.size(); ++k) {
        const double ratio = beats_[k].interval / beats_[k - 1].interval;
        if (ratio >= lowest && ratio <= highest) {
            kept.push_back(beats_[k]);
        } else {
            ++removed;
        }
    }
    beats_ = std::move(kept);
    return removed;
}

std::optional<std::vector<double>>
AnalyzerService::SpectralService::BeatService::resampledIntervals() const {
    if (!isValid()) return std::nullopt;
    const double step = Propertirs::resamplingStep;
    const auto m = static_cast<std::size_t>(std::floor(beats_.back().time / step));
    // Grid point k lies between the first beat in or after its 250 ms slot and the beat before
    // that one. Beat times never decrease, so one walk over the beats finds them all.
    std::vector<double> values;
    values.reserve(m + 1);
    std::size_t next = 0; // the first beat whose slot is not before k
    for (std::size_t k = 0; k <= m; ++k) {
        while (next < beats_.size() &&
               static_cast<std::size_t>(std::floor(beats_[next].time / step)) < k)
            ++next;
        if (next == beats_.size()) {
            Foundation::print(">>> index1 was not set yet");
            values.push_back(0);
            continue;
        }
        const std::size_t previous = next > 1 ? next - 1 : 0;
        values.push_back(interpolated(static_cast<double>(k) * step, beats_[previous], beats_[next],
                                      previous == next));
    }
    return values;
}

} // namespace HMHealthMonitor::Private
