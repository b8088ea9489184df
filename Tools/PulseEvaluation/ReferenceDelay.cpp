/*
 * Turns beat times into a rate per second and finds the whole-second shift at which a reference
 * series fits it best. The rates from beatRate go into a RateSeries, fittedDelay scores each shift
 * through delayMatch, and heldBackDelay combines the fitted results of the subjects. NaN marks a
 * second without a rate and -1 a subject without a delay; both are skipped further on, not
 * averaged in.
 */
#include "PulseEvaluation/ReferenceDelay.hpp"

#include "PulseEvaluation/PulseEvaluation.hpp"

#include <algorithm>
#include <cmath>

namespace PulseEvaluation {

std::vector<double> beatRate(const std::vector<double>& beats, std::size_t seconds, double span) {
    std::vector<double> rate(seconds, NAN);
    std::vector<double> intervals;
    // It only moves forwards, since `from` grows with s; this relies on the beats rising.
    std::size_t first = 1; // the first interval whose middle may still lie in the span
    for (std::size_t s = 0; s < seconds; ++s) {
        // With a span of 10, second 0 covers -4.5 to 5.5, so seconds near either end draw on fewer
        // intervals.
        const double from = static_cast<double>(s) + 0.5 - span / 2;
        const double to = from + span;
        while (first < beats.size() && (beats[first - 1] + beats[first]) / 2 < from) ++first;
        intervals.clear();
        // Scans on from `first` without moving it, as the next second's span may overlap this one.
        for (std::size_t i = first; i < beats.size() && (beats[i - 1] + beats[i]) / 2 <= to; ++i)
            intervals.push_back(beats[i] - beats[i - 1]);
        if (intervals.size() >= 3) rate[s] = 60 / median(intervals);
    }
    return rate;
}

DelayMatch delayMatch(const std::vector<RateSeries>& series, int delay) {
    double sum = 0;
    std::size_t agreeing = 0;
    DelayMatch match;
    const auto d = static_cast<std::size_t>(std::max(delay, 0));
    for (const auto& one : series) {
        // A longer delay compares fewer seconds, so both figures are taken per second compared.
        for (std::size_t s = 0; s < one.rate.size() && s + d < one.reference.size(); ++s) {
            const double reference = one.reference[s + d];
            // The negated test also drops a NaN reference.
            if (!(reference > 0) || std::isnan(one.rate[s])) continue;
            const double difference = std::abs(reference - one.rate[s]);
            // A difference of 25 adds 10 here and does not count as agreeing.
            sum += std::min(difference, misreadBeyond);
            if (difference <= misreadBeyond) ++agreeing;
            ++match.seconds;
        }
    }
    // Leaves the mismatch NaN and avoids dividing by zero.
    if (match.seconds == 0) return match;
    match.mismatch = sum / static_cast<double>(match.seconds);
    match.agreeing = static_cast<double>(agreeing) / static_cast<double>(match.seconds);
    return match;
}

int fittedDelay(const std::vector<RateSeries>& series) {
    int best = -1;
    DelayMatch bestMatch;
    for (int d = 0; d <= longestDelay; ++d) {
        const auto match = delayMatch(series, d);
        // The first usable delay needs `best < 0`, as no comparison with the initial NaN mismatch
        // holds; the strict `<` then keeps the shorter of equals.
        if (match.seconds > 0 && (best < 0 || match.mismatch < bestMatch.mismatch)) {
            best = d;
            bestMatch = match;
        }
    }
    return best >= 0 && bestMatch.agreeing >= 0.5 ? best : -1;
}

int heldBackDelay(const std::map<std::string, int>& fitted, const std::string& held) {
    std::vector<double> others;
    for (const auto& [subject, delay] : fitted)
        if (subject != held && delay >= 0) others.push_back(delay);
    if (others.empty()) return -1;
    // Delays of 5 and 6 have the median 5.5, which gives 6.
    return static_cast<int>(std::floor(median(others) + 0.5));
}

} // namespace PulseEvaluation
