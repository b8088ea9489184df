#pragma once
// Strengths order constraints that cannot all hold. A required constraint must hold; the others
// are weighted so that any number of weaker violations never outweighs one stronger one (within
// the 0..1000 range per level). The solver minimises the weighted sum of violations.

#include <algorithm>

namespace Layout::strength {

// A strength from three levels (strong, medium, weak), each 0..1000, scaled by `weight`.
[[nodiscard]] constexpr double create(double strong, double medium, double weak,
                                      double weight = 1.0) {
    double result = 0.0;
    result += std::clamp(strong * weight, 0.0, 1000.0) * 1000000.0;
    result += std::clamp(medium * weight, 0.0, 1000.0) * 1000.0;
    result += std::clamp(weak * weight, 0.0, 1000.0);
    return result;
}

inline constexpr double required = create(1000.0, 1000.0, 1000.0);
inline constexpr double strong = create(1.0, 0.0, 0.0);
inline constexpr double medium = create(0.0, 1.0, 0.0);
inline constexpr double weak = create(0.0, 0.0, 1.0);

// `value` limited to 0..required.
[[nodiscard]] constexpr double clip(double value) {
    return std::clamp(value, 0.0, required);
}

} // namespace Layout::strength
