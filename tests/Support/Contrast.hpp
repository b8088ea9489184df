#pragma once
// How far a text stands out of its ground: the relative luminance of a colour and the contrast
// ratio of two luminances (1 for equal ones, 21 for black on white), as legibility guidelines
// measure them. Test support.

#include <algorithm>
#include <cmath>

namespace Contrast {

// The relative luminance of a colour whose channels are 0..1 (sRGB).
inline double luminance(double red, double green, double blue) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

inline double ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

} // namespace Contrast
