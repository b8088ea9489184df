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

// One grid point of the resampling: the beats on either side of it and the interpolated value.
struct Sample {
    double time = 0;
    std::int64_t beatIndex0 = -1;
    std::int64_t beatIndex1 = -1;
    double resampledInterval = 0;

    void setBeatIndex1(std::int64_t index) {
        if (!hasBeatIndex1()) beatIndex1 = index;
    }
    [[nodiscard]] bool hasBeatIndex1() const { return beatIndex1 != -1; }

    void updateBeatIndex0() {
        if (!hasBeatIndex1()) {
            Foundation::print(">>> index1 was not set yet");
            return;
        }
        beatIndex0 = beatIndex1 - 1 > 0 ? beatIndex1 - 1 : 0;
    }

    void interpolate(const std::vector<Beat>& beats) {
        if (beatIndex0 < 0 || beatIndex1 < 0) return;
        const auto& left = beats[static_cast<std::size_t>(beatIndex0)];
        const auto& right = beats[static_cast<std::size_t>(beatIndex1)];
        if (beatIndex0 == beatIndex1) {
            resampledInterval = left.interval;
            return;
        }
        const double t = time, t0 = left.time, t1 = right.time;
        if (t < t0 || t1 < t) {
            Foundation::print("wrong interpolation: time=" + decimalText(t) +
                              ", t0=" + decimalText(t0) + ", t1=" + decimalText(t1));
        }
        resampledInterval =
            ((t - t0) / (t1 - t0)) * right.interval + ((t1 - t) / (t1 - t0)) * left.interval;
    }
};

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
    std::vector<Sample> samples(m + 1);
    for (std::size_t k = 0; k <= m; ++k)
        samples[k].time = static_cast<double>(k) * step;

    for (std::size_t j = 0; j < beats_.size(); ++j) {
        const auto bucket = static_cast<std::size_t>(std::floor(beats_[j].time / step));
        if (bucket > m)
            continue; // cannot happen while beat times increase; never write past the grid
        samples[bucket].setBeatIndex1(static_cast<std::int64_t>(j));
    }
    // Fill forward: an empty slot takes the first later filled slot's beat. Walking backwards gives
    // the same indexes in one pass.
    std::int64_t next = -1;
    for (std::size_t k = samples.size(); k-- > 0;) {
        if (samples[k].hasBeatIndex1()) {
            next = samples[k].beatIndex1;
            continue;
        }
        if (next != -1) samples[k].setBeatIndex1(next);
    }

    std::vector<double> values;
    values.reserve(samples.size());
    for (auto& sample : samples) {
        sample.updateBeatIndex0();
        sample.interpolate(beats_);
        values.push_back(sample.resampledInterval);
    }
    return values;
}

} // namespace HMHealthMonitor::Private
