#include "CoreGraphics/CGPath.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {


void expectRectNear(CGRect actual, CGRect expected, CGFloat tolerance = 1e-9) {
    SCOPED_TRACE(::testing::PrintToString(actual));
    EXPECT_NEAR(actual.minX(), expected.minX(), tolerance);
    EXPECT_NEAR(actual.minY(), expected.minY(), tolerance);
    EXPECT_NEAR(actual.maxX(), expected.maxX(), tolerance);
    EXPECT_NEAR(actual.maxY(), expected.maxY(), tolerance);
}

CGMutablePath arc(CGPoint center, CGFloat radius, CGFloat from, CGFloat to, bool clockwise) {
    CGMutablePath path;
    path.addArc(center, radius, from, to, clockwise);
    return path;
}

TEST(CGPathTest, BoundingBoxOfPathHugsTheOutline) {
    CGMutablePath curve;
    curve.move({0, 0});
    curve.addCurve({100, 0}, {0, 100}, {100, 100});
    CGMutablePath quad;
    quad.move({0, 0});
    quad.addQuadCurve({100, 0}, {50, 100});
    CGMutablePath twoSubpaths;
    twoSubpaths.addRect({0, 0, 10, 10});
    twoSubpaths.addEllipse({50, 60, 20, 10});
    struct Case {
        const char* name;
        CGPath path;
        CGRect tight;
    };
    const Case cases[] = {
        {"empty", CGPath(), CGRect::zero()},
        {"rect", CGPath::make({10, 20, 30, 40}), {10, 20, 30, 40}},
        {"negative rect", CGPath::make({40, 60, -30, -40}), {10, 20, 30, 40}},
        {"ellipse", CGPath::makeEllipse({0, 0, 200, 100}), {0, 0, 200, 100}},
        {"rounded rect", CGPath::makeRoundedRect({5, 5, 50, 30}, 8, 8), {5, 5, 50, 30}},
        // A cubic from (0,0) to (100,0) with controls at y = 100 peaks at y = 75.
        {"cubic", curve, {0, 0, 100, 75}},
        {"quadratic", quad, {0, 0, 100, 50}},
        // Decreasing angles from the top to the left: the upper-left quarter.
        {"quarter arc", arc({0, 0}, 10, -std::numbers::pi / 2, -std::numbers::pi, true), {-10, -10, 10, 10}},
        {"half arc", arc({0, 0}, 10, 0, std::numbers::pi, false), {-10, 0, 20, 10}},
        {"two subpaths", twoSubpaths, {0, 0, 70, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRectNear(c.path.boundingBoxOfPath(), c.tight, 1e-6);
    }
}

TEST(CGPathTest, BoundingBoxIncludesControlPoints) {
    CGMutablePath curve;
    curve.move({0, 0});
    curve.addCurve({100, 0}, {0, 100}, {100, 100});
    EXPECT_EQ(curve.boundingBox(), CGRect(0, 0, 100, 100));
    EXPECT_EQ(CGPath().boundingBox(), CGRect::zero());
}

TEST(CGPathTest, ContainsFollowsTheFillRule) {
    CGMutablePath ring; // two same-direction squares: winding fills the hole, even-odd does not
    ring.addRect({0, 0, 100, 100});
    ring.addRect({25, 25, 50, 50});
    CGMutablePath triangle; // left open: it fills as if closed
    triangle.move({0, 0});
    triangle.addLine({100, 0});
    triangle.addLine({0, 100});
    struct Case {
        const char* name;
        CGPath path;
        CGPoint point;
        CGPathFillRule rule;
        bool expected;
    };
    const Case cases[] = {
        {"inside rect", CGPath::make({10, 10, 20, 20}), {15, 15}, CGPathFillRule::winding, true},
        {"outside rect", CGPath::make({10, 10, 20, 20}), {35, 15}, CGPathFillRule::winding, false},
        {"ellipse centre",
         CGPath::makeEllipse({0, 0, 100, 50}),
         {50, 25},
         CGPathFillRule::winding,
         true},
        {"ellipse bounding corner",
         CGPath::makeEllipse({0, 0, 100, 50}),
         {3, 3},
         CGPathFillRule::winding,
         false},
        {"rounded corner cut away",
         CGPath::makeRoundedRect({0, 0, 100, 100}, 20, 20),
         {2, 2},
         CGPathFillRule::winding,
         false},
        {"rounded edge kept",
         CGPath::makeRoundedRect({0, 0, 100, 100}, 20, 20),
         {50, 1},
         CGPathFillRule::winding,
         true},
        {"ring hole, winding", ring, {50, 50}, CGPathFillRule::winding, true},
        {"ring hole, even-odd", ring, {50, 50}, CGPathFillRule::evenOdd, false},
        {"ring band, even-odd", ring, {10, 50}, CGPathFillRule::evenOdd, true},
        {"open triangle inside", triangle, {20, 20}, CGPathFillRule::winding, true},
        {"open triangle beyond its hypotenuse", triangle, {60, 60}, CGPathFillRule::winding, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.path.contains(c.point, c.rule), c.expected);
    }
}

TEST(CGPathTest, ContainsAppliesTheGivenTransformToThePath) {
    const CGPath square = CGPath::make({0, 0, 10, 10});
    const auto moved = CGAffineTransform::translation(100, 0);
    EXPECT_TRUE(square.contains({105, 5}, CGPathFillRule::winding, moved));
    EXPECT_FALSE(square.contains({5, 5}, CGPathFillRule::winding, moved));
    EXPECT_TRUE(square.copy(moved).contains({105, 5}));
}

TEST(CGPathTest, ArcsRunInTheAskedDirectionAndJoinTheCurrentPoint) {
    // Counter-clockwise in angle terms (increasing): from 0 to std::numbers::pi/2 passes through +y.
    const auto increasing = arc({0, 0}, 10, 0, std::numbers::pi / 2, false);
    EXPECT_NEAR(increasing.boundingBoxOfPath().maxY(), 10, 1e-9);
    EXPECT_NEAR(increasing.boundingBoxOfPath().minY(), 0, 1e-9);
    // The same angles the other way go three quarters round, through -y.
    const auto decreasing = arc({0, 0}, 10, 0, std::numbers::pi / 2, true);
    expectRectNear(decreasing.boundingBoxOfPath(), {-10, -10, 20, 20}, 1e-6);
    // A full turn or more is one whole circle.
    expectRectNear(arc({0, 0}, 5, 0, 7 * std::numbers::pi, false).boundingBoxOfPath(), {-5, -5, 10, 10}, 1e-6);

    // Angles that are not numbers add nothing.
    EXPECT_TRUE(arc({0, 0}, 5, 0, std::nan(""), false).isEmpty());

    CGMutablePath joined;
    joined.move({-20, 0});
    joined.addArc({0, 0}, 10, std::numbers::pi, 0, false);
    ASSERT_GE(joined.elements().size(), 2u);
    EXPECT_EQ(joined.elements()[1].type, CGPathElementType::addLineToPoint);
    EXPECT_NEAR(joined.currentPoint().x, 10, 1e-9);
    EXPECT_NEAR(joined.currentPoint().y, 0, 1e-9);
}

TEST(CGPathTest, ArcStaysOnItsCircle) {
    const auto path = arc({50, 50}, 40, 0.3, 2.9, false);
    CGPoint current;
    for (const auto& e : path.elements()) {
        if (e.type != CGPathElementType::addCurveToPoint) {
            current = e.points[0];
            continue;
        }
        // The midpoint of each cubic lies on the circle within a small fraction of the radius.
        const CGPoint p0 = current, c1 = e.points[0], c2 = e.points[1], p3 = e.points[2];
        const CGPoint mid{(p0.x + 3 * c1.x + 3 * c2.x + p3.x) / 8,
                          (p0.y + 3 * c1.y + 3 * c2.y + p3.y) / 8};
        EXPECT_NEAR(std::hypot(mid.x - 50, mid.y - 50), 40, 0.02);
        current = p3;
    }
}

TEST(CGPathTest, CloseReturnsToTheSubpathStart) {
    CGMutablePath path;
    path.move({1, 2});
    path.addLine({5, 2});
    path.addLine({5, 9});
    path.closeSubpath();
    EXPECT_EQ(path.currentPoint(), (CGPoint{1, 2}));
    path.closeSubpath(); // a second close adds nothing
    EXPECT_EQ(path.elements().size(), 4u);
    // A line on an empty path starts there.
    CGMutablePath lone;
    lone.addLine({3, 3});
    EXPECT_EQ(lone.elements().front().type, CGPathElementType::moveToPoint);
}

TEST(CGPathTest, RoundedRectCornersAreClampedToHalfTheSides) {
    // Each corner size is clamped on its own axis: 50 high becomes 10 in a 20-point-high rect.
    const CGPath wide = CGPath::makeRoundedRect({0, 0, 100, 20}, 10, 50);
    // The middle of the top edge is on the outline...
    EXPECT_TRUE(wide.contains({50, 0.5}));
    // ...and the corner is cut by a circle of radius 10 around (10, 10).
    EXPECT_FALSE(wide.contains({2, 2}));
    EXPECT_TRUE(wide.contains({10, 1}));
    expectRectNear(wide.boundingBoxOfPath(), {0, 0, 100, 20}, 1e-6);
}

} // namespace
