#pragma once
// How far the reference oximeters' displayed rate runs behind the beats it describes. Such a
// display averages the last several seconds of beats, so what it shows at second t + d describes
// the beats around t; judged as it stands, a window where the rate moves reads the display's
// lag as an error of the reader. The delay d is found by matching the display's series with the
// rate of beats counted in the camera trace itself by a reader independent of the engine (the
// peer), never with the engine's own readings, and it is fitted leaving one subject out: a
// subject's windows are judged at the delay fitted on the others.
//
// The match: per second, the beats' rate is 60 over the median of the intervals whose middle
// lies within a span centred on that second (a median, so that a lost or doubled beat hardly moves it), and
// the mismatch at d is the mean absolute difference between the reference read d seconds later
// and that rate, over every second of every trace of the subject where both exist, each
// difference counted at most `misreadBeyond`. The mean weighs the seconds where the rate moves,
// which are the ones that tell the delays apart (where it holds, every delay matches alike). A
// difference larger than the bound is a misread stretch (beats lost, doubled, or a diastolic
// wave counted as one), not a delay; counted at the bound, it adds the same to every delay and
// leaves the minimum where it is. A subject on whose traces the counted rate lies within the
// bound in fewer than half the seconds has no fitted delay: its beats were not counted.
//
// The span is ten seconds: about ten beats, enough for the median to stand over a misread one,
// and short beside the swings of the rate over tens of seconds, whose timing is what is matched.
// The display's lag is not one number: matched on slower changes (longer spans) it comes out a
// second or two longer, but the minimum flattens until one delay is hardly told from the next.

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace PulseEvaluation {

// The longest delay (s) looked for.
inline constexpr int longestDelay = 15;
// bpm: a larger difference between the counted rate and the reference is a misread beat.
inline constexpr double misreadBeyond = 10;

// Per second of `seconds`, the rate (bpm) of `beats` (times in s, rising): 60 over the median of
// the intervals whose middle lies within `span` s centred on the second's middle; NaN where
// fewer than three do.
[[nodiscard]] std::vector<double> beatRate(const std::vector<double>& beats, std::size_t seconds,
                                           double span = 10);

// One trace's series, second by second from its start.
struct RateSeries {
    std::vector<double> reference; // bpm; 0 or less: no reading
    std::vector<double> rate;      // bpm of the counted beats; NaN: none
};

// How the reference read some seconds later matches the rate.
struct DelayMatch {
    double mismatch = NAN;   // bpm: the mean absolute difference, each at most misreadBeyond
    double agreeing = 0;     // the share of the seconds within misreadBeyond
    std::size_t seconds = 0; // compared: both exist
};

// The match of the reference read `delay` s later with the rate over the seconds of all
// `series` where both exist.
[[nodiscard]] DelayMatch delayMatch(const std::vector<RateSeries>& series, int delay);

// The delay of 0 to longestDelay s with the least mismatch (the shortest of equals); -1 where no
// delay has a second to compare, or where at that delay the rate agrees with the reference in
// fewer than half the seconds.
[[nodiscard]] int fittedDelay(const std::vector<RateSeries>& series);

// The delay for `held`'s windows: the median of the delays fitted on every other subject
// (rounded to a whole second, half up, where their count is even), never its own; -1 where no
// other subject has one.
[[nodiscard]] int heldBackDelay(const std::map<std::string, int>& fitted, const std::string& held);

} // namespace PulseEvaluation
