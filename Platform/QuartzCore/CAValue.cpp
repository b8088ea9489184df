/*
 * Does arithmetic on animatable values whose type is known only at run time: blending, adding,
 * subtracting and measuring. Each public function first compares the variants' indexes, then tries
 * the types one by one with get_if; equal indexes are what make the matching std::get on the other
 * operand valid. Pairs that cannot be blended switch from one value to the other at the midpoint,
 * and pairs that cannot be added or subtracted give back one operand. The lerp overloads build on
 * each other, from numbers up to rectangles and colours.
 */
#include "QuartzCore/CAValue.hpp"

#include "QuartzCore/detail/AffineParts.hpp"

#include <cmath>
#include <numbers>
#include <ostream>

namespace {

// t is not clamped, so values outside 0..1 overshoot: from 10 to 20, 0.25 gives 12.5 and 1.2 gives
// 22.
CGFloat lerp(CGFloat a, CGFloat b, CGFloat t) {
    return a + (b - a) * t;
}
CGPoint lerp(CGPoint a, CGPoint b, CGFloat t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
CGSize lerp(CGSize a, CGSize b, CGFloat t) {
    return {lerp(a.width, b.width, t), lerp(a.height, b.height, t)};
}
CGRect lerp(const CGRect& a, const CGRect& b, CGFloat t) {
    return {lerp(a.origin, b.origin, t), lerp(a.size, b.size, t)};
}
CGColor lerp(const CGColor& a, const CGColor& b, CGFloat t) {
    return {lerp(a.red, b.red, t), lerp(a.green, b.green, t), lerp(a.blue, b.blue, t),
            lerp(a.alpha, b.alpha, t)};
}

// Affine pairs are blended by their parts, because blending matrix entries distorts rotations:
// halfway from 0 to 180 degrees, m11 would be (1 - 1) / 2 = 0 and the layer would collapse. Pairs
// with depth or perspective are still blended entry by entry.
CATransform3D lerpTransform(const CATransform3D& a, const CATransform3D& b, CGFloat t) {
    if (a.isAffine() && b.isAffine()) {
        const auto da = detail::decompose(a.affineTransform());
        const auto db = detail::decompose(b.affineTransform());
        CGFloat turn = db.angle - da.angle;
        // Takes the shorter way round. From 170 to -170 degrees the difference is -340, corrected
        // to 20, so the midpoint is 180 and not 0. One correction is enough as long as both angles
        // lie within -π..π.
        if (turn > std::numbers::pi) turn -= 2 * std::numbers::pi;
        if (turn < -std::numbers::pi) turn += 2 * std::numbers::pi;
        const detail::AffineParts mid{lerp(da.sx, db.sx, t),       lerp(da.sy, db.sy, t),
                                      lerp(da.shear, db.shear, t), da.angle + turn * t,
                                      lerp(da.tx, db.tx, t),       lerp(da.ty, db.ty, t)};
        return CATransform3D::makeAffineTransform(detail::recompose(mid));
    }
    return {
        lerp(a.m11, b.m11, t), lerp(a.m12, b.m12, t), lerp(a.m13, b.m13, t), lerp(a.m14, b.m14, t),
        lerp(a.m21, b.m21, t), lerp(a.m22, b.m22, t), lerp(a.m23, b.m23, t), lerp(a.m24, b.m24, t),
        lerp(a.m31, b.m31, t), lerp(a.m32, b.m32, t), lerp(a.m33, b.m33, t), lerp(a.m34, b.m34, t),
        lerp(a.m41, b.m41, t), lerp(a.m42, b.m42, t), lerp(a.m43, b.m43, t), lerp(a.m44, b.m44, t)};
}

// Compares the kinds and order of elements, not their points; lerpPath relies on this, since it
// indexes b by a's elements and reads the same points from both.
bool sameShape(const CGPath& a, const CGPath& b) {
    if (a.elements().size() != b.elements().size()) return false;
    for (std::size_t i = 0; i < a.elements().size(); ++i)
        if (a.elements()[i].type != b.elements()[i].type) return false;
    return true;
}

CGPath lerpPath(const CGPath& a, const CGPath& b, CGFloat t) {
    CGMutablePath path;
    for (std::size_t i = 0; i < a.elements().size(); ++i) {
        const auto& ea = a.elements()[i];
        const auto& eb = b.elements()[i];
        // Evaluated only for the indexes a case asks for, so points that an element kind does not
        // use are never read.
        const auto p = [&](int k) { return lerp(ea.points[k], eb.points[k], t); };
        switch (ea.type) {
        case CGPathElementType::moveToPoint:
            path.move(p(0));
            break;
        case CGPathElementType::addLineToPoint:
            path.addLine(p(0));
            break;
        case CGPathElementType::addQuadCurveToPoint:
            // Elements store control points before the end point, while the add calls take the end
            // point first; hence index 1 before 0 here, and 2, 0, 1 for cubic curves.
            path.addQuadCurve(p(1), p(0));
            break;
        case CGPathElementType::addCurveToPoint:
            path.addCurve(p(2), p(0), p(1));
            break;
        case CGPathElementType::closeSubpath:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

template <class T>
std::vector<T> lerpList(const std::vector<T>& a, const std::vector<T>& b, CGFloat t) {
    std::vector<T> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        out[i] = lerp(a[i], b[i], t);
    return out;
}

CAValue halfway(const CAValue& from, const CAValue& to, CGFloat t) {
    return t < 0.5 ? from : to;
}

// Components are not clamped, so a difference may be negative and a sum may exceed 1. Clamping
// here would keep add from restoring what subtract took away.
CGColor plus(const CGColor& a, const CGColor& b, CGFloat sign) {
    return {a.red + sign * b.red, a.green + sign * b.green, a.blue + sign * b.blue,
            a.alpha + sign * b.alpha};
}

// Serves both add (sign 1) and subtract (sign -1). Where no arithmetic is possible, adding yields
// b and subtracting yields a, so the result is still a usable value of one operand's type.
CAValue combine(const CAValue& a, const CAValue& b, CGFloat sign) {
    if (a.index() != b.index()) return sign > 0 ? b : a;
    if (const auto* x = std::get_if<CGFloat>(&a)) return *x + sign * std::get<CGFloat>(b);
    if (const auto* p = std::get_if<CGPoint>(&a)) {
        const auto q = std::get<CGPoint>(b);
        return CGPoint{p->x + sign * q.x, p->y + sign * q.y};
    }
    if (const auto* s = std::get_if<CGSize>(&a)) {
        const auto q = std::get<CGSize>(b);
        return CGSize{s->width + sign * q.width, s->height + sign * q.height};
    }
    if (const auto* r = std::get_if<CGRect>(&a)) {
        const auto q = std::get<CGRect>(b);
        return CGRect{r->origin.x + sign * q.origin.x, r->origin.y + sign * q.origin.y,
                      r->size.width + sign * q.size.width, r->size.height + sign * q.size.height};
    }
    if (const auto* m = std::get_if<CATransform3D>(&a)) {
        const auto& n = std::get<CATransform3D>(b);
        // Transforms are combined by multiplication, not entry by entry: adding applies a and then
        // b, subtracting applies a and then b's inverse. Translations by 30 and 10 subtract to 20,
        // and adding b to that difference leads back to a when b is invertible. The order matters
        // for anything beyond pure translations.
        return m->concatenating(sign > 0 ? n : n.inverted());
    }
    if (const auto* c = std::get_if<std::optional<CGColor>>(&a)) {
        const auto& d = std::get<std::optional<CGColor>>(b);
        // A missing colour has no components to add, so this falls back as mismatched types do.
        if (!c->has_value() || !d.has_value()) return sign > 0 ? b : a;
        return std::optional<CGColor>(plus(**c, *d, sign));
    }
    if (const auto* l = std::get_if<std::vector<CGFloat>>(&a)) {
        const auto& k = std::get<std::vector<CGFloat>>(b);
        // Lists of different lengths have no element pairing, so they are not combined in part.
        if (l->size() != k.size()) return sign > 0 ? b : a;
        std::vector<CGFloat> out(l->size());
        for (std::size_t i = 0; i < l->size(); ++i)
            out[i] = (*l)[i] + sign * k[i];
        return out;
    }
    // Reached by the types without a branch above, such as booleans, paths and colour lists.
    return sign > 0 ? b : a;
}

} // namespace

namespace CAValueMath {

CAValue interpolate(const CAValue& from, const CAValue& to, CGFloat t) {
    if (from.index() != to.index()) return halfway(from, to, t);
    if (const auto* a = std::get_if<CGFloat>(&from)) return lerp(*a, std::get<CGFloat>(to), t);
    if (const auto* a = std::get_if<CGPoint>(&from)) return lerp(*a, std::get<CGPoint>(to), t);
    if (const auto* a = std::get_if<CGSize>(&from)) return lerp(*a, std::get<CGSize>(to), t);
    if (const auto* a = std::get_if<CGRect>(&from)) return lerp(*a, std::get<CGRect>(to), t);
    if (const auto* a = std::get_if<CATransform3D>(&from))
        return lerpTransform(*a, std::get<CATransform3D>(to), t);
    if (const auto* a = std::get_if<std::optional<CGColor>>(&from)) {
        const auto& b = std::get<std::optional<CGColor>>(to);
        if (!a->has_value() && !b.has_value()) return std::optional<CGColor>();
        const CGColor start = a->value_or(b->copy(0));
        const CGColor end = b.value_or((*a)->copy(0));
        return std::optional<CGColor>(lerp(start, end, t));
    }
    if (const auto* a = std::get_if<std::optional<CGPath>>(&from)) {
        const auto& b = std::get<std::optional<CGPath>>(to);
        // Both paths must exist and have matching elements; otherwise the path jumps at the
        // midpoint.
        if (a->has_value() && b.has_value() && sameShape(**a, *b))
            return std::optional<CGPath>(lerpPath(**a, *b, t));
        return halfway(from, to, t);
    }
    if (const auto* a = std::get_if<std::vector<CGFloat>>(&from)) {
        const auto& b = std::get<std::vector<CGFloat>>(to);
        // Number lists blend only at equal length; a dash pattern going from two entries to four
        // switches at the midpoint instead.
        if (a->size() == b.size()) return lerpList(*a, b, t);
        return halfway(from, to, t);
    }
    if (const auto* a = std::get_if<std::vector<CGColor>>(&from)) {
        const auto& b = std::get<std::vector<CGColor>>(to);
        if (a->size() == b.size()) return lerpList(*a, b, t);
        return halfway(from, to, t);
    }
    // Booleans end up here, so they flip at 0.5.
    return halfway(from, to, t);
}

CAValue add(const CAValue& a, const CAValue& b) {
    return combine(a, b, 1);
}

CAValue subtract(const CAValue& a, const CAValue& b) {
    return combine(a, b, -1);
}

// Numbers, points, sizes and rectangles give a length in their own units. Other types, and
// mismatched pairs, give a constant 1 even when the two values are equal, so a result of 1 does
// not prove a difference.
CGFloat distance(const CAValue& a, const CAValue& b) {
    if (a.index() != b.index()) return 1;
    if (const auto* x = std::get_if<CGFloat>(&a)) return std::abs(*x - std::get<CGFloat>(b));
    if (const auto* p = std::get_if<CGPoint>(&a)) {
        const auto q = std::get<CGPoint>(b);
        return std::hypot(p->x - q.x, p->y - q.y);
    }
    if (const auto* s = std::get_if<CGSize>(&a)) {
        const auto q = std::get<CGSize>(b);
        return std::hypot(s->width - q.width, s->height - q.height);
    }
    if (const auto* r = std::get_if<CGRect>(&a)) {
        const auto q = std::get<CGRect>(b);
        // Nesting hypot gives the root of all four squared differences: an origin moved by (3, 4)
        // and a height changed by 12 give hypot(5, 12) = 13.
        return std::hypot(std::hypot(r->origin.x - q.origin.x, r->origin.y - q.origin.y),
                          std::hypot(r->size.width - q.size.width, r->size.height - q.size.height));
    }
    return 1;
}

} // namespace CAValueMath

std::ostream& operator<<(std::ostream& out, const CAValue& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::optional<CGColor>> ||
                          std::is_same_v<T, std::optional<CGPath>>) {
                if (v)
                    out << *v;
                else
                    out << "nil";
            } else if constexpr (std::is_same_v<T, std::vector<CGFloat>> ||
                                 std::is_same_v<T, std::vector<CGColor>>) {
                out << '[';
                // The separator goes before each element but the first, so an empty list prints as
                // [].
                for (std::size_t i = 0; i < v.size(); ++i)
                    out << (i ? ", " : "") << v[i];
                out << ']';
            } else if constexpr (std::is_same_v<T, bool>) {
                // Handled separately because a stream would print 1 or 0 by default.
                out << (v ? "true" : "false");
            } else {
                // Whatever type gets here needs its own stream operator, including any alternative
                // added to the variant later.
                out << v;
            }
        },
        value);
    return out;
}
