#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Detector+Frames.hpp"

namespace HMHealthMonitor::Private::RRInterval {

std::size_t RecentFrames::fed(double from, double to, Window& x, Window& t) const {
    std::size_t count = 0;
    for (std::int64_t b = count_; b >= 1; --b) {
        const Sample& sample = back(b);
        if (sample.time < from) continue;
        if (sample.time > to) break;
        x[count] = sample.value;
        t[count] = sample.time;
        ++count;
    }
    return count;
}

std::size_t RecentFrames::detrended(double from, double to, Window& x, Window& t,
                                    Trend* trend) const {
    // Less the parabola fitted to the values: finger-pressure drift over a beat is close to a
    // straight line, but the breathing's bends over a slow one, and a bend left in the average
    // beat moves its fundamental's zero with the breathing. The parabola is taken as the mean, the
    // straight line and the square of the time from the mean less its own mean and line (`bend`),
    // each fitted on its own.
    const std::size_t count = fed(from, to, x, t);
    if (count < 3) return count;
    Trend own;
    Trend& fit = trend ? *trend : own;
    const auto n = static_cast<double>(count);
    double sx = 0;
    fit.meanTime = 0;
    for (std::size_t i = 0; i < count; ++i) {
        fit.meanTime += t[i] / n;
        sx += x[i];
    }
    double skew = 0, sdx = 0;
    fit.spreadTime = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = t[i] - fit.meanTime;
        fit.spreadTime += d * d;
        skew += d * d * d;
        sdx += d * x[i];
    }
    if (!(fit.spreadTime > 0)) return count;
    double sbx = 0;
    fit.bendPower = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double d = t[i] - fit.meanTime;
        fit.bend[i] = d * d - fit.spreadTime / n - skew / fit.spreadTime * d;
        fit.bendPower += fit.bend[i] * fit.bend[i];
        sbx += fit.bend[i] * x[i];
    }
    const double bent = fit.bendPower > 0 ? sbx / fit.bendPower : 0;
    for (std::size_t i = 0; i < count; ++i) {
        x[i] -= sx / n + sdx / fit.spreadTime * (t[i] - fit.meanTime) + bent * fit.bend[i];
    }
    return count;
}

} // namespace HMHealthMonitor::Private::RRInterval
