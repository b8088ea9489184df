#pragma once
// A colour for drawing: straight (not premultiplied) sRGB components in 0..1. Value type, usable on
// any thread.

#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>

struct CGColor {
    CGFloat red = 0;
    CGFloat green = 0;
    CGFloat blue = 0;
    CGFloat alpha = 1;

    [[nodiscard]] static CGColor black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static CGColor white() { return {1, 1, 1, 1}; }
    [[nodiscard]] static CGColor clear() { return {0, 0, 0, 0}; }
    [[nodiscard]] CGColor copy(CGFloat alpha) const { return {red, green, blue, alpha}; }

    bool operator==(const CGColor&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CGColor& color);
