/*
 * Turns shaking ranges into a sparse sample list: one sample per reading inside a range, then one
 * at rest that ends the shaking. Ranges are handled in the order given, without sorting or
 * merging.
 */
#include "RecordingGenerator/MotionSamples.hpp"

#include "RecordingGenerator/GeneratorError.hpp"

#include <cmath>

namespace RecordingGenerator {

std::vector<CMAccelerometerSample> motionSamples(const std::vector<TimeRange>& shaking,
                                                 double interval) {
    // The negated test also refuses NaN, for which `> 0` is false.
    if (!(interval > 0) || !std::isfinite(interval)) {
        throw InvalidOptionError("motion sample interval must be a positive number of seconds");
    }
    std::vector<CMAccelerometerSample> samples;
    for (const auto& range : shaking) {
        if (!(range.end > range.start)) continue;
        // Readings at k * interval that fall inside the range.
        auto k = static_cast<long long>(std::ceil(range.start / interval - 1e-9));
        // With a range of 1.0 to 1.1 at 0.05, k runs from 20 to 22, giving samples at 0.975, 1.025
        // and 1.075; the rest sample follows at 1.125.
        bool high = false;
        for (; static_cast<double>(k) * interval <= range.end + 1e-9; ++k) {
            const double reading = static_cast<double>(k) * interval;
            samples.push_back(
                {std::max(0.0, reading - interval / 2), CMAcceleration{0, 0, high ? -1.3 : -0.8}});
            high = !high;
        }
        samples.push_back({std::max(0.0, static_cast<double>(k) * interval - interval / 2),
                           CMAcceleration{0, 0, -1}});
    }
    return samples;
}

} // namespace RecordingGenerator
