/*
 * Turns the beat times of one series into heart rates in bpm and back into millisecond intervals.
 * The reader takes beats one at a time, building a running rate list and gap-free runs side by
 * side; finish() adds the last beat itself, then returns the list that scatters less. A reader
 * holds the state of a single series, so each series needs its own.
 */
#include "Vitalune/Services/HealthKit/HealthKitHeartbeat.hpp"

#include "HealthKit/HKFeed.hpp"

#include <cmath>
#include <limits>

std::vector<double> HealthKitHeartbeat::rrIntervals() const {
    std::vector<double> result;
    result.reserve(bpmOrigin.size());
    for (const double bpm : bpmOrigin) result.push_back(60000.0 / bpm);
    return result;
}

double sampleDeviation(const std::vector<double>& values) {
    if (values.size() < 2) return std::numeric_limits<double>::quiet_NaN();
    double mean = 0;
    for (const double v : values) mean += v;
    mean /= static_cast<double>(values.size());
    double sum = 0;
    for (const double v : values) sum += (v - mean) * (v - mean);
    return std::sqrt(sum / static_cast<double>(values.size() - 1));
}

void HealthKitHeartbeatReader::closeRun() {
    if (run_.size() >= 2) {
        closedRuns_.push_back(std::move(run_));
        // A moved-from vector has an unspecified content, so it is emptied before the next run
        // uses it.
        run_.clear();
    }
}

void HealthKitHeartbeatReader::add(double time, bool precededByGap) {
    if (precededByGap) {
        closeRun();
    } else {
        run_.push_back(time);
        runningRates_.push_back(60.0 / (time - previousTime_));
    }
    // The time moves on at a gap too, so the next running rate does not span the gap.
    previousTime_ = time;
}

std::vector<double> HealthKitHeartbeatReader::finish(double time, bool precededByGap) {
    add(time, precededByGap);
    closeRun();
    std::vector<double> perRun;
    for (const auto& run : closedRuns_)
        for (std::size_t i = 0; i + 1 < run.size(); ++i) perRun.push_back(60.0 / (run[i + 1] - run[i]));
    if (closedRuns_.empty()) return perRun;
    // Beats at 0.5, 1.5 and 2.5 s run to 120, 60, 60 but give 60, 60 per run; the latter deviates
    // by 0 and is returned.
    const double running = sampleDeviation(runningRates_);
    const double perRunDeviation = sampleDeviation(perRun);
    if (!std::isnan(running) && !std::isnan(perRunDeviation) && running < perRunDeviation) return runningRates_;
    return perRun;
}

std::vector<double> heartbeatRates(const std::vector<HKHeartbeat>& beats) {
    if (beats.empty()) return {};
    HealthKitHeartbeatReader reader;
    for (std::size_t i = 0; i + 1 < beats.size(); ++i) reader.add(beats[i].timeSinceSeriesStart, beats[i].precededByGap);
    return reader.finish(beats.back().timeSinceSeriesStart, beats.back().precededByGap);
}

// A NaN rate fails the first test; an empty list passes, so callers check the count themselves.
bool areHeartRates(const std::vector<double>& bpm) {
    for (const double rate : bpm)
        if (!(rate > 0) || !HKFeedFormat::isBeatInterval(60000 / rate)) return false;
    return true;
}
