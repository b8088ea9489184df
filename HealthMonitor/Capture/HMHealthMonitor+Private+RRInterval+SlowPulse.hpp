#pragma once
// A pulse slower than the slowest the beat detectors measure (40 beats a minute: they take no
// period of 1.625 s or more, and the pulse verdict judges 40 to 200 bpm). Such a pulse gives the
// detectors no result at all below about 37 bpm and a rate outside the judged band above it, so a
// measurement of it would sit calibrating for as long as the finger stays. The watch tells it
// from the trace itself, so that the measurement can say so instead.
//
// The watch keeps the last `window` seconds of the frame values the collector prepared (unwrapped,
// less the first value). Once a second it judges that window: each value less the mean of the
// `highPass` seconds around it, twice over (which leaves a hundredth of the breathing's wander at
// 0.25 Hz and less of the pressure's slower one, a quarter of a 35 bpm pulse's fundamental and
// all of its harmonics), smoothed over `smoothing` frames. The normalised autocorrelation of that
// over lags from `shortestLag` to `longestLag` seconds gives the trace's period: the shortest lag
// at a local peak whose correlation lies within `fundamentalShare` of the highest (a pulse
// correlates about as well at two periods as at one), refined between its neighbours.
// A window whose period correlates at least `minCorrelation` at a rate below `belowBound` (below
// 40 when rounded) is a slow one. The watch reports a slow pulse, at the median of those windows'
// rates, when at least `slowShare` of the windows judged (at least `leastJudgements`, at most the
// last `judgements`) are slow and their rates agree within `agreement` of that median. Frame
// noise and wander correlate poorly at any
// lag; a pulse of 40 bpm or faster has its period below the bound.
//
// The watch's cost is one judgement a second of about 10^4 products; `feed` copies one value.
// It is guarded by a mutex of its own: the collector feeds it on the frame queue, the measurement
// asks it from the main queue.

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace HMHealthMonitor::Private::RRInterval {

struct SlowPulse {
    static constexpr double slowestRate = 40; // bpm, the slowest a measurement takes
    // A measurement's rate is below it when its mean period, rounded to a whole bpm, is.
    static constexpr double belowBound = slowestRate - 0.5;
    static constexpr double window = 16;          // s of trace judged
    static constexpr double shortestLag = 0.3;    // s: 200 bpm
    static constexpr double longestLag = 2.6;     // s: 23 bpm
    static constexpr double minCorrelation = 0.5;
    static constexpr double fundamentalShare = 0.7;
    static constexpr std::size_t leastJudgements = 10; // windows, one a second
    static constexpr std::size_t judgements = 60;      // the most that are kept
    static constexpr double slowShare = 0.7;
    static constexpr double agreement = 0.1;
    static constexpr int smoothing = 5;      // frames
    static constexpr double highPass = 1.0;  // s: the span of the mean taken off each value

    // The rate (bpm) of a list of mean periods (ms), when it is below the slowest measured.
    [[nodiscard]] static std::optional<double> rateBelowSlowest(const std::vector<double>& periods);

    // The period (s) of one window of values taken `frame` seconds apart, with its correlation;
    // absent when the values do not repeat at any lag.
    struct Period {
        double seconds = 0;
        double correlation = 0;
    };
    [[nodiscard]] static std::optional<Period> period(const std::vector<double>& values, double frame);

    class Watch {
    public:
        // A prepared frame value at `time` (s).
        void feed(double value, double time);
        // The frames after a gap (no finger) start a new trace; earlier judgements stay.
        void restart();
        // A new measurement: nothing kept.
        void clear();
        // The rate (bpm) of the slow pulse the trace shows, if it shows one.
        [[nodiscard]] std::optional<double> rate() const;

    private:
        void judgeLocked();

        mutable std::mutex mutex_;
        std::deque<double> values_;
        std::deque<double> times_;
        std::optional<double> lastJudged_;     // time of the last judgement
        std::deque<std::optional<double>> rates_; // one per judgement: a slow window's rate
    };
};

} // namespace HMHealthMonitor::Private::RRInterval
