#pragma once
// The app's mirror of the engine's measurement state, with the status line and the tips that the
// stress test's measuring screen shows for each case. A plain value, safe to pass between threads.

#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+RetakeReason.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace HealthMonitor {

class MeasureState {
public:
    enum class Case { detecting, progress, finished, noFinger, calibrating, motion };

    struct Detecting {
        double rrBpmInterval = 0; // bpm, the rate of the latest beat
        double bpm = 0;
        bool operator==(const Detecting&) const = default;
    };
    struct Progress {
        std::vector<double> rrIntervals;    // ms
        std::vector<double> rrBpmIntervals; // bpm, one per interval
        double bpm = 0;
        // Set on `finished` alone: how many intervals the engine collected and left out (absent
        // when it counted none), and why the measurement is to be taken again (absent when the
        // engine did not refuse it).
        std::optional<HealthVariability::IntervalCount> intervalCount = std::nullopt;
        std::optional<RetakeReason> retakeReason = std::nullopt;
        bool operator==(const Progress&) const = default;
    };

    [[nodiscard]] static MeasureState detecting(double rrBpmInterval, double bpm);
    [[nodiscard]] static MeasureState progress(Progress payload);
    [[nodiscard]] static MeasureState finished(Progress payload);
    [[nodiscard]] static MeasureState noFinger() { return MeasureState(Case::noFinger); }
    [[nodiscard]] static MeasureState calibrating() { return MeasureState(Case::calibrating); }
    [[nodiscard]] static MeasureState motion() { return MeasureState(Case::motion); }

    // The engine's state, case by case, payloads copied unchanged; a finished one also takes its
    // interval count and its retake reason.
    [[nodiscard]] static MeasureState from(const HMHealthMonitor::MeasureState& engineState);

    [[nodiscard]] Case kind() const { return case_; }
    [[nodiscard]] const std::optional<Detecting>& detectingPayload() const { return detecting_; }
    // The payload of `progress` and `finished`.
    [[nodiscard]] const std::optional<Progress>& progressPayload() const { return progress_; }

    // The localised status line and tips of the case.
    [[nodiscard]] std::string title() const;
    [[nodiscard]] std::vector<std::string> tips() const;
    [[nodiscard]] static const char* titleKey(Case kind);
    [[nodiscard]] static std::vector<const char*> tipKeys(Case kind);

    bool operator==(const MeasureState&) const = default;

private:
    explicit MeasureState(Case kind) : case_(kind) {}

    Case case_;
    std::optional<Detecting> detecting_;
    std::optional<Progress> progress_;
};

// The record's count of what the engine's interval pass collected and left out; absent when it
// collected nothing (a measurement that ended before the pass).
[[nodiscard]] std::optional<HealthVariability::IntervalCount>
intervalCount(const HMHealthMonitor::IntervalCleaning& cleaning);

std::ostream& operator<<(std::ostream& out, MeasureState::Case kind);
std::ostream& operator<<(std::ostream& out, const MeasureState& state);

} // namespace HealthMonitor
