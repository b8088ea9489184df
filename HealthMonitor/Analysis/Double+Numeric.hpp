#pragma once
// Numeric helpers of the engine's analysers and interpretation: a linear rescale and two integer
// conversions of 64-bit floats. Pure functions.

#include <cstdint>

namespace HMHealthMonitor {

// targetScaleMin + (targetScaleMax - targetScaleMin) * (value - scaleMin) / (scaleMax - scaleMin),
// multiplied before divided. Not clamped: values outside the scale extrapolate, and equal scale
// ends give an infinite or NaN result.
[[nodiscard]] double proportionalInScale(double value, double scaleMin, double scaleMax,
                                         double targetScaleMin, double targetScaleMax);

// The nearest whole number, halves away from zero. NaN and infinities give 0; finite values beyond
// the 64-bit range saturate at its ends.
[[nodiscard]] std::int64_t toRoundedInt(double value);
// The largest whole number not above the value. NaN and infinities give 0; finite values beyond the
// 64-bit range saturate at its ends.
[[nodiscard]] std::int64_t toFlooredInt(double value);

} // namespace HMHealthMonitor
