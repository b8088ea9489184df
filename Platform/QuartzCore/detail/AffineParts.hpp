#pragma once
// A 2-D affine map split into x-scale, y-scale, shear, rotation and translation (applied in that
// order), for interpolating transforms and for the "transform.scale" family of key paths.

#include "CoreGraphics/CGAffineTransform.hpp"

namespace detail {

struct AffineParts {
    CGFloat sx = 1, sy = 1, shear = 0, angle = 0, tx = 0, ty = 0;
};

[[nodiscard]] AffineParts decompose(const CGAffineTransform& transform);
[[nodiscard]] CGAffineTransform recompose(const AffineParts& parts);

} // namespace detail
