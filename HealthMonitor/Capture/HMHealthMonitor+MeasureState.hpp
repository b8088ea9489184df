#pragma once
// The measurement state that a running measurement streams, the answer to a start request and the
// direction of a trend: the engine's public value types. All are plain values, safe to pass between
// threads.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace HMHealthMonitor {

// How far the beats of a measurement can be trusted, from the beat train the detectors found: how
// far the spectral peak of the filtered signal stands above the pulse band's median
// (`prominence`, the median of one figure a second; hundreds for a clean pulse, a few for frame
// noise), the share of those figures whose fundamental lies at the measured rate
// (`agreement`), the share of the measurement's intervals near their median (`consistency`), the
// share of its reported rates near those reported around them (`steadiness`) and the share of
// beats the detector had to drop (too soon after the one before) or bridge (a missed beat
// between two).
// `quality` (0..1) combines them as the beat collector says; `periodicity` (how regularly the
// signal repeats at the measured period: about 1 for a clean pulse, near 0 for noise) is
// reported, not judged. The trace's own periodicity can also contradict the rate: the spectrum's
// fundamental over the measured rate (`fundamentalRatio`, the median of one figure every other
// second: about 1 where they agree, 2 for a rate counted at half the pulse's) and the share of the
// once-a-second checks whose signal correlates better at half the measured period than at it
// (`halfStronger`), or every second beat counted shaped far more gently than the others, as a
// diastolic wave is (`gentleness`: the median of one figure a second, each beat's rise over its
// fall, every second one's over the others'; about 1 where every beat is a beat, under a half
// where every second one is a diastolic wave; `gentleUpper`: the figure a quarter of the same
// checks lie above); `rateContradicted` says they do. A measurement whose pulse is not reliable
// ends without intervals: a failed measurement, not a rate.
struct PulseQuality {
    double quality = 1;
    double periodicity = 1;
    double droppedShare = 0;
    bool reliable = true;
    double prominence = 0;
    double agreement = 1;
    double consistency = 1;
    double steadiness = 1;
    double fundamentalRatio = 1;
    double halfStronger = 0;
    double gentleness = 1;
    double gentleUpper = 1;
    bool rateContradicted = false;
};
std::ostream& operator<<(std::ostream& out, const PulseQuality& pulse);

// What the interval pass of a finished measurement left out: the entries a finger shift, a lifted
// finger, a lost beat or an interval far from its neighbours spoiled. A measurement with too many
// of them is to be taken again (`refusal` says why) and ends without intervals.
struct IntervalCleaning {
    std::size_t collected = 0; // entries the measurement collected
    std::size_t leftOut = 0;   // of those, the entries left out of the lists
    std::string refusal;       // empty: the rest is a measurement
    bool twoRates = false;     // refused: the beats were counted at two rates, one twice the other
};

// One step of a running measurement. Intervals are milliseconds, rates beats per minute. The type
// has no equality of its own: code that compares two states compares their cases.
class MeasureState {
public:
    enum class Case { noFinger, calibrating, motion, detecting, progress, finished };

    struct Detecting {
        double rrBpmInterval = 0; // ms
        double bpm = 0;
    };
    struct Progress {
        std::vector<double> rrIntervals;    // ms, one per report of the large detector
        std::vector<double> rrBpmIntervals; // ms, the mean recent period at each report
        double bpm = 0;
        PulseQuality pulse{};
        IntervalCleaning cleaning{}; // set on `finished`
        // Set on `finished` instead of the lists: the measurement's rate (bpm), which is slower
        // than the slowest a measurement takes (40 bpm).
        std::optional<double> slowRate = std::nullopt;
    };

    [[nodiscard]] static MeasureState noFinger() { return MeasureState(Case::noFinger); }
    [[nodiscard]] static MeasureState calibrating() { return MeasureState(Case::calibrating); }
    [[nodiscard]] static MeasureState motion() { return MeasureState(Case::motion); }
    [[nodiscard]] static MeasureState detecting(double rrBpmInterval, double bpm) {
        MeasureState state(Case::detecting);
        state.detecting_ = Detecting{rrBpmInterval, bpm};
        return state;
    }
    [[nodiscard]] static MeasureState progress(Progress payload) {
        MeasureState state(Case::progress);
        state.progress_ = std::move(payload);
        return state;
    }
    [[nodiscard]] static MeasureState finished(Progress payload) {
        MeasureState state(Case::finished);
        state.progress_ = std::move(payload);
        return state;
    }

    [[nodiscard]] Case kind() const { return case_; }
    [[nodiscard]] bool sameCase(const MeasureState& other) const { return case_ == other.case_; }
    // The payload of `detecting`; absent for every other case.
    [[nodiscard]] const std::optional<Detecting>& detectingPayload() const { return detecting_; }
    // The payload of `progress` and `finished`; absent for every other case.
    [[nodiscard]] const std::optional<Progress>& progressPayload() const { return progress_; }

private:
    explicit MeasureState(Case kind) : case_(kind) {}

    Case case_;
    std::optional<Detecting> detecting_;
    std::optional<Progress> progress_;
};

std::ostream& operator<<(std::ostream& out, MeasureState::Case kind);
std::ostream& operator<<(std::ostream& out, const MeasureState& state);

// The answer to a start request.
enum class TrackerResponse { permissionDenied, permissionNotDetermined, track };

std::ostream& operator<<(std::ostream& out, TrackerResponse response);

// The direction of a trend, with the raw values stored records use.
enum class TrendDirection : std::int64_t { noChanged = 0, increased = 1, decreased = 2 };

// The direction of a raw value; absent for anything but 0, 1 and 2.
[[nodiscard]] std::optional<TrendDirection> trendDirection(std::int64_t rawValue);

std::ostream& operator<<(std::ostream& out, TrendDirection direction);

} // namespace HMHealthMonitor
