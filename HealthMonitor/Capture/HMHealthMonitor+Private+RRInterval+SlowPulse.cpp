/*
 * Finds pulse rates below a bound, either from the mean of given periods or from how strongly the
 * frame values repeat themselves. For the second way, Watch::feed keeps a sliding window of values
 * and at most once a second has judgeLocked run period() over it. Each judgement, with or without
 * a slow rate, joins a short history, and rate() answers only when enough of that history agrees.
 * The watch's mutex guards the window and the history.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+SlowPulse.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Evidence.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace HMHealthMonitor::Private::RRInterval {

std::optional<double> SlowPulse::rateBelowSlowest(const std::vector<double>& periods) {
    if (periods.empty()) return std::nullopt;
    const double mean =
        std::accumulate(periods.begin(), periods.end(), 0.0) / static_cast<double>(periods.size());
    if (!(mean > 0)) return std::nullopt;
    // Periods are in milliseconds here, unlike period(), which returns seconds: a mean of 1500
    // gives 40 a minute.
    const double rate = 60000 / mean;
    if (rate < belowBound) return rate;
    return std::nullopt;
}

std::optional<SlowPulse::Period> SlowPulse::period(const std::vector<double>& values, double frame) {
    if (!(frame > 0)) return std::nullopt;
    const auto first = static_cast<std::ptrdiff_t>(std::ceil(shortestLag / frame));
    const auto last = static_cast<std::ptrdiff_t>(std::floor(longestLag / frame));
    const auto n = static_cast<std::ptrdiff_t>(values.size());
    // The lags judged need a stretch of filtered values at least as long again beyond the longest.
    if (first < 2 || n < 2 * last + smoothing + 2 * static_cast<std::ptrdiff_t>(highPass / frame) + 2)
        return std::nullopt;

    // Less the centred mean over `highPass` seconds, twice; then smoothed over `smoothing` frames
    // and the mean taken out.
    const auto half = static_cast<std::ptrdiff_t>(std::lround(0.5 * highPass / frame));
    const auto lessLocalMean = [half](const std::vector<double>& x) {
        const auto size = static_cast<std::ptrdiff_t>(x.size());
        // Running sums give each window's total by one subtraction, whatever its width. Every
        // output value moves by the same `half` places, so the lags between values stay as they
        // were.
        std::vector<double> prefix(x.size() + 1, 0.0);
        for (std::size_t i = 0; i < x.size(); ++i) prefix[i + 1] = prefix[i] + x[i];
        std::vector<double> out;
        for (auto i = half; i + half < size; ++i) {
            const double local = (prefix[static_cast<std::size_t>(i + half + 1)] -
                                  prefix[static_cast<std::size_t>(i - half)]) /
                                 static_cast<double>(2 * half + 1);
            out.push_back(x[static_cast<std::size_t>(i)] - local);
        }
        return out;
    };
    const auto passed = lessLocalMean(lessLocalMean(values));
    std::vector<double> d;
    for (std::size_t i = 0; i + smoothing <= passed.size(); ++i)
        d.push_back(std::accumulate(passed.begin() + static_cast<std::ptrdiff_t>(i),
                                    passed.begin() + static_cast<std::ptrdiff_t>(i) + smoothing, 0.0));
    if (d.empty()) return std::nullopt;
    const double mean = std::accumulate(d.begin(), d.end(), 0.0) / static_cast<double>(d.size());
    for (auto& v : d) v -= mean;
    const auto m = static_cast<std::ptrdiff_t>(d.size());

    // Normalised correlation at each lag from one before the shortest to one after the longest.
    const auto correlation = [&](std::ptrdiff_t lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::ptrdiff_t i = 0; i + lag < m; ++i) {
            const double x = d[static_cast<std::size_t>(i)];
            const double y = d[static_cast<std::size_t>(i + lag)];
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        // Dividing by the energy of both overlapping stretches keeps the result within -1 to 1, so
        // long lags, which have fewer pairs, compare fairly with short ones. A flat stretch gives
        // 0 instead of a division by zero.
        return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
    };
    std::vector<double> r;
    for (auto lag = first - 1; lag <= last + 1; ++lag) r.push_back(correlation(lag));
    const auto at = [&](std::ptrdiff_t lag) { return r[static_cast<std::size_t>(lag - first + 1)]; };

    double highest = -1;
    for (auto lag = first; lag <= last; ++lag) highest = std::max(highest, at(lag));
    if (highest < minCorrelation) return std::nullopt;
    for (auto lag = first; lag <= last; ++lag) {
        const double here = at(lag);
        // A signal that repeats every 30 frames also correlates at 60, sometimes slightly better.
        // Taking the first local peak that comes near the highest gives the single period, not its
        // double.
        if (here < fundamentalShare * highest || here < at(lag - 1) || here < at(lag + 1)) continue;
        // The peak between its neighbours (a parabola through the three).
        const double before = at(lag - 1), after = at(lag + 1);
        const double bend = before - 2 * here + after;
        // With 0.8, 0.9 and 0.86 at lags 29, 30 and 31, bend is -0.14 and shift 0.21, so the
        // period is 30.21 frames. As `here` is no lower than its neighbours, the shift stays
        // within half a frame; three equal values give no bend and no shift.
        const double shift = bend < 0 ? 0.5 * (before - after) / bend : 0.0;
        return Period{(static_cast<double>(lag) + shift) * frame, here};
    }
    return std::nullopt;
}

void SlowPulse::Watch::feed(double value, double time) {
    // One NaN would spread through the running sums in period() and spoil every judgement until it
    // left the window.
    if (!std::isfinite(value) || !std::isfinite(time)) return;
    std::lock_guard lock(mutex_);
    values_.push_back(value);
    times_.push_back(time);
    while (!times_.empty() && times_.front() < time - window) {
        times_.pop_front();
        values_.pop_front();
    }
    if (lastJudged_ && time - *lastJudged_ < 1) return;
    // After a restart the window must fill again to nine tenths of its length before anything is
    // judged.
    if (times_.back() - times_.front() < 0.9 * window) return;
    lastJudged_ = time;
    judgeLocked();
}

// Takes no lock itself: feed calls it with mutex_ held and at least one value in the window. The
// mean spacing stands for the frame length, so period() treats the values as evenly spaced.
void SlowPulse::Watch::judgeLocked() {
    const double frame =
        (times_.back() - times_.front()) / static_cast<double>(std::max<std::size_t>(times_.size() - 1, 1));
    const auto found = period({values_.begin(), values_.end()}, frame);
    std::optional<double> slow;
    if (found && found->seconds > 0) {
        const double rate = 60 / found->seconds;
        if (rate < belowBound) slow = rate;
    }
    // A judgement that found no slow rate is stored too, so that it counts against the share
    // rate() asks for.
    rates_.push_back(slow);
    while (rates_.size() > judgements) rates_.pop_front();
}

// Keeps rates_, unlike clear(), so rate() can go on answering from the judgements made before the
// restart.
void SlowPulse::Watch::restart() {
    std::lock_guard lock(mutex_);
    values_.clear();
    times_.clear();
    lastJudged_.reset();
}

void SlowPulse::Watch::clear() {
    std::lock_guard lock(mutex_);
    values_.clear();
    times_.clear();
    lastJudged_.reset();
    rates_.clear();
}

std::optional<double> SlowPulse::Watch::rate() const {
    std::lock_guard lock(mutex_);
    if (rates_.size() < leastJudgements) return std::nullopt;
    std::vector<double> slow;
    for (const auto& r : rates_)
        if (r) slow.push_back(*r);
    // The share is of all judgements, empty ones included, and rounds up: a share of 0.75 of ten
    // would need 8. The same number must then lie close to the median, so scattered slow rates
    // give no answer.
    const auto needed = static_cast<std::size_t>(std::ceil(slowShare * static_cast<double>(rates_.size())));
    if (slow.size() < needed) return std::nullopt;
    const double middle = median(slow);
    const auto agreeing = std::count_if(slow.begin(), slow.end(), [&](double r) {
        return std::abs(r - middle) <= agreement * middle;
    });
    if (static_cast<std::size_t>(agreeing) < needed) return std::nullopt;
    return middle;
}

} // namespace HMHealthMonitor::Private::RRInterval
