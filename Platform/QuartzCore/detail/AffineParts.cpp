#include "QuartzCore/detail/AffineParts.hpp"

#include <cmath>

namespace detail {

AffineParts decompose(const CGAffineTransform& m) {
    AffineParts d;
    d.tx = m.tx;
    d.ty = m.ty;
    CGFloat ax = m.a, ay = m.b, bx = m.c, by = m.d;
    d.sx = std::hypot(ax, ay);
    if (d.sx == 0) {
        // A collapsed x axis: keep the y axis as it is.
        d.sy = std::hypot(bx, by);
        d.angle = d.sy == 0 ? 0 : std::atan2(-bx, by);
        return d;
    }
    ax /= d.sx;
    ay /= d.sx;
    d.shear = ax * bx + ay * by;
    bx -= ax * d.shear;
    by -= ay * d.shear;
    d.sy = std::hypot(bx, by);
    if (d.sy != 0) d.shear /= d.sy;
    if (ax * by - ay * bx < 0) {
        // A mirror: a negative y scale keeps the rest a plain rotation.
        d.sy = -d.sy;
        d.shear = -d.shear;
    }
    d.angle = std::atan2(ay, ax);
    return d;
}

CGAffineTransform recompose(const AffineParts& d) {
    const CGFloat c = std::cos(d.angle), s = std::sin(d.angle);
    return {d.sx * c, d.sx * s, d.sy * (d.shear * c - s), d.sy * (d.shear * s + c), d.tx, d.ty};
}

} // namespace detail
