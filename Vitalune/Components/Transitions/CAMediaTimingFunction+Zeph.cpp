/*
 * Gives four fixed Bézier curves and a lookup that turns a curve's name into a timing function,
 * using system curves for the first four names and the local ones for the rest. Matching is exact
 * and case-sensitive, so "EaseIn" finds nothing and the caller picks the fallback.
 */
#include "Vitalune/Components/Transitions/CAMediaTimingFunction+Zeph.hpp"

CAMediaTimingFunction ZephTimingFunctions::standard() { return {0.4, 0, 0.2, 1}; }
CAMediaTimingFunction ZephTimingFunctions::deceleration() { return {0, 0, 0.2, 1}; }
CAMediaTimingFunction ZephTimingFunctions::acceleration() { return {0.4, 0, 1, 1}; }
CAMediaTimingFunction ZephTimingFunctions::sharp() { return {0.4, 0, 0.6, 1}; }

std::optional<CAMediaTimingFunction> ZephTimingFunctions::from(std::string_view name) {
    using N = CAMediaTimingFunctionName;
    if (name == "linear") return CAMediaTimingFunction(N::linear);
    if (name == "easeIn") return CAMediaTimingFunction(N::easeIn);
    if (name == "easeOut") return CAMediaTimingFunction(N::easeOut);
    // The accepted name is shorter than the system's, so "easeInEaseOut" finds nothing.
    if (name == "easeInOut") return CAMediaTimingFunction(N::easeInEaseOut);
    if (name == "standard") return standard();
    if (name == "deceleration") return deceleration();
    if (name == "acceleration") return acceleration();
    if (name == "sharp") return sharp();
    return std::nullopt;
}
