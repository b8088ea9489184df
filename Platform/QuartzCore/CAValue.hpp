#pragma once
// The one value type of animatable layer properties, as read and written by key path and carried
// by animations: a number, a point, a size, a rectangle, a 3-D transform, an optional colour, an
// optional path, a list of numbers (gradient locations, dash patterns), a list of colours, or a
// Boolean. Value type, usable on any thread.

#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CATransform3D.hpp"

#include <iosfwd>
#include <optional>
#include <variant>
#include <vector>

using CAValue =
    std::variant<CGFloat, CGPoint, CGSize, CGRect, CATransform3D, std::optional<CGColor>,
                 std::optional<CGPath>, std::vector<CGFloat>, std::vector<CGColor>, bool>;

namespace CAValueMath {

// The value `fraction` of the way from `from` to `to`; fractions outside 0..1 extrapolate (springs
// overshoot). Numbers, points, sizes, rectangles, colours and equal-length lists interpolate by
// component; a missing colour counts as the other colour made transparent; affine transforms
// interpolate their translation, rotation, scale and shear, others by element; paths with the same
// elements interpolate their points. Anything else (Booleans, mismatched kinds or shapes) switches
// from `from` to `to` half way.
[[nodiscard]] CAValue interpolate(const CAValue& from, const CAValue& to, CGFloat fraction);
// a + b (transforms: a then b); `b` when the kinds cannot be added.
[[nodiscard]] CAValue add(const CAValue& a, const CAValue& b);
// a − b (transforms: a then the inverse of b); `a` when the kinds cannot be subtracted.
[[nodiscard]] CAValue subtract(const CAValue& a, const CAValue& b);
// A distance between two values for paced keyframes: numbers, points, sizes and rectangles by
// their components; 1 for anything else.
[[nodiscard]] CGFloat distance(const CAValue& a, const CAValue& b);

} // namespace CAValueMath

// Sets `field` to what `value` holds when it holds a T, and says whether it did; otherwise `field`
// stays as it is.
template <class T> bool assignIfHolds(T& field, const CAValue& value) {
    const auto* held = std::get_if<T>(&value);
    if (!held) return false;
    field = *held;
    return true;
}

std::ostream& operator<<(std::ostream& out, const CAValue& value);
