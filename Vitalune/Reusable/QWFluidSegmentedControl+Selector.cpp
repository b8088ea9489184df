#include "Vitalune/Reusable/QWFluidSegmentedControl+Selector.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAGradientLayer.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

QWGradientView::QWGradientView()
    : UIView(CGRect::zero(), Foundation::makeShared<CAGradientLayer>()) {}

namespace QWFluidSelector {

double liquidEdgeCurve(double s) {
    // Horner form of 192.862 s^8 - 786.037 s^7 + 1325.23 s^6 - 1182.26 s^5 + 587.962 s^4
    // - 157.531 s^3 + 20.5313 s^2 - 0.760045 s.
    const double coefficients[] = {192.862,  -786.037, 1325.23,   -1182.26, 587.962,
                                   -157.531, 20.5313,  -0.760045, 0};
    double value = 0;
    for (const double c : coefficients)
        value = value * s + c;
    return value;
}

CGPath liquidSelectorPath(double t, CGFloat width, CGFloat height) {
    if (t < 0) t += 1;
    const double w = width, H = height;
    const double r = H / 2, d = H / 4;
    const double A = H * liquidEdgeCurve(t), B = H * liquidEdgeCurve(1 - t);
    const double c = r + (w - H) / 4, o = r + 3 * (w - H) / 4;
    double e1 = (3 * A + B) / 4, e2 = (A + 3 * B) / 4;
    if (t > 0.3 && t < 0.7) {
        const double extra = (0.2 - std::abs(0.5 - t)) * (0.1 * H) / 0.2;
        e1 += extra;
        e2 += extra;
    }
    // Handles of length d along the two slopes; none where a slope has no length.
    const auto handle = [d](double dx, double dy) {
        const double length = std::hypot(dx, dy);
        return length == 0 ? CGPoint{0, 0} : CGPoint{d * dx / length, d * dy / length};
    };
    const auto [ax, ay] = handle(c - r, e1 - A);
    const auto [bx, by] = handle((w - r) - o, B - e2);
    CGMutablePath path;
    path.move({0, r});
    path.addCurve({r, A}, {0, r - d}, {r - ax, A - ay});
    path.addLine({c, e1});
    path.addCurve({o, e2}, {c + ax / 1.2, e1 + ay / 1.2}, {o - bx / 1.2, e2 - by / 1.2});
    path.addLine({w - r, B});
    path.addCurve({w, r}, {w - r + bx, B + by}, {w, r - d});
    path.addCurve({w - r, H - B}, {w, r + d}, {w - r + bx, H - B - by});
    path.addLine({o, H - e2});
    path.addCurve({c, H - e1}, {o - bx / 1.2, H - e2 + by / 1.2},
                  {c + ax / 1.2, H - e1 - ay / 1.2});
    path.addLine({r, H - A});
    path.addCurve({0, r}, {r - ax, H - A + ay}, {0, r + d});
    return path;
}

Gradient gradient(const std::vector<std::vector<UIColor>>& groups) {
    Gradient result;
    const double segments = static_cast<double>(groups.size()) - 2;
    const double span = (segments + 2) + gradientBackVelocity * (segments + 1);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        auto colors = groups[group];
        if (colors.size() == 1) colors.push_back(colors.front());
        for (std::size_t j = 0; j < colors.size(); ++j) {
            const double within = static_cast<double>(j) / static_cast<double>(colors.size() - 1);
            result.colors.push_back(colors[j]);
            result.locations.push_back(
                (static_cast<double>(group) * (1 + gradientBackVelocity) + within) / span);
        }
    }
    return result;
}

double stripWidth(int segments) {
    return (segments + 2) + gradientBackVelocity * (segments + 1);
}

double stripOffset(double position, CGFloat width) {
    return width * position - (1 + position) * (1 + gradientBackVelocity) * width;
}

namespace {
// (x / L) · (n - 1) in 32-bit float, rounded half away from zero.
float roundedSegmentsFromLast(double offset, int segments, double range) {
    return std::round(static_cast<float>(offset / range * (segments - 1)));
}
} // namespace

double offsetForSegment(int segment, int segments, double range) {
    return range * (segments - 1 - segment) / (segments - 1);
}

double positionForOffset(double offset, int segments, double range) {
    return (segments - 1) - (offset / range) * (segments - 1);
}

int segmentForOffset(double offset, int segments, double range) {
    const float fromLast = roundedSegmentsFromLast(offset, segments, range);
    const float clamped = std::clamp(fromLast, 0.0f, static_cast<float>(segments - 1));
    return segments - 1 - static_cast<int>(clamped);
}

double snappedOffset(double offset, int segments, double range) {
    // (R / (n - 1)) · L, written as the offset of segment n - 1 - R so that a snapped offset
    // equals that segment's offset to the last bit.
    const auto fromLast = static_cast<int>(roundedSegmentsFromLast(offset, segments, range));
    return offsetForSegment(segments - 1 - fromLast, segments, range);
}

int segmentForTap(double x, double selectorWidth, int segments) {
    const float index = std::floor(static_cast<float>(x / selectorWidth));
    return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(segments - 1)));
}

double progress(double position) {
    const float p = static_cast<float>(position);
    return static_cast<double>(p - std::floor(p));
}

int nearestSegment(double position, int segments) {
    if (segments < 2) return 0;
    // The offsets run mirrored (the last segment at offset 0), so the rounding is of the
    // distance from the last segment: a half-way selector goes to the lower index.
    const float fromLast = static_cast<float>((segments - 1) - position);
    const int rounded = static_cast<int>(std::round(fromLast));
    return std::clamp(segments - 1 - rounded, 0, segments - 1);
}

} // namespace QWFluidSelector
