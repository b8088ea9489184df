#pragma once
// A colour ramp for gradient fills: colours at locations in 0..1. Value type, usable on any thread.

#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <vector>

// Whether a gradient fill goes on past its ends with the end colours.
enum class CGGradientDrawingOptions : unsigned {
    none = 0,
    drawsBeforeStartLocation = 1,
    drawsAfterEndLocation = 2,
};

[[nodiscard]] constexpr CGGradientDrawingOptions operator|(CGGradientDrawingOptions a,
                                                           CGGradientDrawingOptions b) {
    return static_cast<CGGradientDrawingOptions>(static_cast<unsigned>(a) |
                                                 static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool contains(CGGradientDrawingOptions set,
                                      CGGradientDrawingOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

class CGGradient {
public:
    // Without locations, the colours are spread evenly from 0 to 1. With them there must be one
    // location per colour (asserted).
    explicit CGGradient(std::vector<CGColor> colors, std::vector<CGFloat> locations = {});

    [[nodiscard]] const std::vector<CGColor>& colors() const { return colors_; }
    [[nodiscard]] const std::vector<CGFloat>& locations() const { return locations_; }

    bool operator==(const CGGradient&) const = default;

private:
    std::vector<CGColor> colors_;
    std::vector<CGFloat> locations_;
};
