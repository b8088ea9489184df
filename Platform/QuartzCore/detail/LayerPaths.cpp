/*
 * Builds a rectangle outline with rounding at chosen corners, and cuts a stretch out of a path by
 * length. The cut works in two walks over the same polylines: flatten turns the subpaths into
 * points, a first walk sums their lengths, and a second emits the pieces between the two
 * distances. Nothing is kept between calls, and the input path is left as it is.
 */
#include "QuartzCore/detail/LayerPaths.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace detail {

CGPath roundedRectPath(CGRect rect, CGFloat radius, CACornerMask corners) {
    // Standardizing first keeps width and height from being negative, which would put the clamp's
    // upper bound below its lower one. A 100 by 40 rectangle asked for radius 30 gets 20, so the
    // arcs on each short side just meet.
    const CGRect r = rect.standardized();
    radius = std::clamp(radius, 0.0, std::min(r.width(), r.height()) / 2);
    if (radius <= 0) return CGPath::make(r);
    // A corner left out of the mask gets radius 0: the edges then run right to the corner point
    // and its arc is skipped.
    const auto pick = [&](CACornerMask corner) { return contains(corners, corner) ? radius : 0.0; };
    const CGFloat tl = pick(CACornerMask::layerMinXMinYCorner);
    const CGFloat tr = pick(CACornerMask::layerMaxXMinYCorner);
    const CGFloat bl = pick(CACornerMask::layerMinXMaxYCorner);
    const CGFloat br = pick(CACornerMask::layerMaxXMaxYCorner);
    constexpr CGFloat pi = std::numbers::pi;
    CGMutablePath path;
    path.move({r.minX() + tl, r.minY()});
    path.addLine({r.maxX() - tr, r.minY()});
    if (tr > 0) path.addArc({r.maxX() - tr, r.minY() + tr}, tr, -pi / 2, 0, false);
    path.addLine({r.maxX(), r.maxY() - br});
    if (br > 0) path.addArc({r.maxX() - br, r.maxY() - br}, br, 0, pi / 2, false);
    path.addLine({r.minX() + bl, r.maxY()});
    if (bl > 0) path.addArc({r.minX() + bl, r.maxY() - bl}, bl, pi / 2, pi, false);
    path.addLine({r.minX(), r.minY() + tl});
    if (tl > 0) path.addArc({r.minX() + tl, r.minY() + tl}, tl, pi, 3 * pi / 2, false);
    path.closeSubpath();
    return path;
}

namespace {

CGPoint along(CGPoint a, CGPoint b, CGFloat t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Each subpath as a polyline; curves become short lines.
std::vector<std::vector<CGPoint>> flatten(const CGPath& path) {
    constexpr int steps = 32;
    std::vector<std::vector<CGPoint>> lines;
    CGPoint current;
    CGPoint start;
    for (const auto& e : path.elements()) {
        const auto& p = e.points;
        switch (e.type) {
        case CGPathElementType::moveToPoint:
            lines.push_back({p[0]});
            current = start = p[0];
            break;
        case CGPathElementType::addLineToPoint:
            if (lines.empty()) lines.push_back({current});
            lines.back().push_back(p[0]);
            current = p[0];
            break;
        case CGPathElementType::addQuadCurveToPoint:
            if (lines.empty()) lines.push_back({current});
            // Starts at 1 because the polyline already ends at the curve's first point; the last
            // step, t = 1, lands on its end point.
            for (int i = 1; i <= steps; ++i) {
                const CGFloat t = CGFloat(i) / steps;
                lines.back().push_back(along(along(current, p[0], t), along(p[0], p[1], t), t));
            }
            current = p[1];
            break;
        case CGPathElementType::addCurveToPoint:
            if (lines.empty()) lines.push_back({current});
            for (int i = 1; i <= steps; ++i) {
                const CGFloat t = CGFloat(i) / steps;
                const CGPoint a = along(current, p[0], t), b = along(p[0], p[1], t),
                              c = along(p[1], p[2], t);
                lines.back().push_back(along(along(a, b, t), along(b, c, t), t));
            }
            current = p[2];
            break;
        case CGPathElementType::closeSubpath:
            // The closing edge becomes an ordinary piece, so it counts towards the length and can
            // be trimmed like the others.
            if (!lines.empty()) lines.back().push_back(start);
            current = start;
            break;
        }
    }
    return lines;
}

CGFloat length(CGPoint a, CGPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

CGPath trimmedPath(const CGPath& path, CGFloat start, CGFloat end) {
    if (start <= 0 && end >= 1) return path;
    const auto lines = flatten(path);
    CGFloat total = 0;
    for (const auto& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            total += length(line[i - 1], line[i]);
    CGMutablePath out;
    if (total <= 0 || end <= start) return out;
    const CGFloat from = start * total;
    const CGFloat to = end * total;
    // Runs on across subpaths, so the fractions measure the whole path and not each subpath by
    // itself.
    CGFloat walked = 0;
    for (const auto& line : lines) {
        // Reset for each subpath, so its first visible piece begins with a move and no line
        // bridges the gap.
        bool drawing = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const CGFloat piece = length(line[i - 1], line[i]);
            const CGFloat a = walked, b = walked + piece;
            // Advanced before the skip below, or later pieces would be measured from the wrong
            // distance. Skipping empty pieces also avoids dividing by zero.
            walked = b;
            if (b < from || a > to || piece == 0) continue;
            // Two pieces of length 10 trimmed from 0.25 to 0.75 give from = 5 and to = 15: the
            // first is drawn from its middle to its end, the second from its start to its middle.
            const CGPoint p0 = along(line[i - 1], line[i], std::max(0.0, (from - a) / piece));
            const CGPoint p1 = along(line[i - 1], line[i], std::min(1.0, (to - a) / piece));
            if (!drawing) {
                out.move(p0);
                drawing = true;
            }
            out.addLine(p1);
        }
    }
    return out;
}

} // namespace detail
