/*
 * Checks the geometry and drawing of bezier paths built from rectangles, ovals, arcs and single
 * segments. The geometry tests ask a path for its bounds and for points inside and outside it. The
 * drawing test fills and strokes inside an image renderer's block, where a context is current, and
 * reads pixels back afterwards. Paths are changed in place by append, apply and the setters, so
 * the order of calls within a test matters.
 */
#include "UIKit/UIBezierPath.hpp"

#include "UIKit/UIGraphicsImageRenderer.hpp"
#include "UIKit/UIImage.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr CGFloat pi = std::numbers::pi;

// Compares edges within 1e-6, as the extremes of curves are computed values. The trace adds the
// whole rectangle to a failing edge.
void expectRectNear(CGRect actual, CGRect expected) {
    SCOPED_TRACE(::testing::PrintToString(actual));
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-6);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-6);
    EXPECT_NEAR(actual.maxX(), expected.maxX(), 1e-6);
    EXPECT_NEAR(actual.maxY(), expected.maxY(), 1e-6);
}

TEST(UIBezierPathTest, ShapesHaveTheirBoundsAndInsides) {
    struct Case {
        const char* name;
        std::shared_ptr<UIBezierPath> path;
        CGRect bounds;
        CGPoint inside;
        CGPoint outside;
    };
    // With radius 10 the corner's centre is (10, 10): (1, 1) is about 12.7 away and so outside,
    // while the capsule's (3, 4) is about 9.2 away and inside. The open arc is tested as if closed
    // by its chord x + y = 10, and (6, 6) lies between chord and arc.
    const Case cases[] = {
        {"rect", UIBezierPath::make(CGRect(10, 10, 20, 10)), {10, 10, 20, 10}, {29, 19}, {31, 15}},
        {"rounded rect",
         UIBezierPath::make(CGRect(0, 0, 40, 40), 10),
         {0, 0, 40, 40},
         {20, 1},
         {1, 1}},
        // A radius past half the shorter side becomes a capsule.
        {"capsule", UIBezierPath::make(CGRect(0, 0, 100, 20), 50), {0, 0, 100, 20}, {3, 4}, {1, 1}},
        {"oval", UIBezierPath::makeOval({0, 0, 60, 30}), {0, 0, 60, 30}, {30, 15}, {4, 4}},
        {"top corners only",
         UIBezierPath::make({0, 0, 40, 40}, UIRectCorner::topLeft | UIRectCorner::topRight,
                            {10, 10}),
         {0, 0, 40, 40},
         {1, 39},
         {1, 1}},
        // Clockwise on screen from the right, a quarter turn reaches the bottom.
        {"clockwise quarter arc",
         UIBezierPath::make(CGPoint{0, 0}, 10, 0, pi / 2, true),
         {0, 0, 10, 10},
         {6, 6},
         {-5, -5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRectNear(c.path->bounds(), c.bounds);
        EXPECT_TRUE(c.path->contains(c.inside));
        EXPECT_FALSE(c.path->contains(c.outside));
    }
}

TEST(UIBezierPathTest, ArcDirectionFollowsTheScreen) {
    // From the right to the left clockwise on screen passes the bottom (y > 0).
    const auto clockwise = UIBezierPath::make(CGPoint{0, 0}, 10, 0, pi, true);
    expectRectNear(clockwise->bounds(), {-10, 0, 20, 10});
    const auto counter = UIBezierPath::make(CGPoint{0, 0}, 10, 0, pi, false);
    expectRectNear(counter->bounds(), {-10, -10, 20, 10});
}

TEST(UIBezierPathTest, BuildsFromLinesAndTransforms) {
    const auto path = UIBezierPath::make();
    EXPECT_TRUE(path->isEmpty());
    path->move({0, 0});
    path->addLine({10, 0});
    // The end point comes first, then the control point. From (10, 0) the curve reaches x = 15
    // halfway, so the bounds are 15 wide, although the control point lies at 20.
    path->addQuadCurve({10, 10}, {20, 5});
    path->close();
    EXPECT_EQ(path->currentPoint(), (CGPoint{0, 0}));
    path->apply(CGAffineTransform::translation(5, 5));
    expectRectNear(path->bounds(), {5, 5, 15, 10});
    EXPECT_NEAR(path->cgPath().boundingBox().maxX(), 25, 1e-9); // the control point
    const auto other = UIBezierPath::make(CGRect(100, 100, 1, 1));
    path->append(*other);
    expectRectNear(path->bounds(), {5, 5, 96, 96});
    path->removeAllPoints();
    EXPECT_TRUE(path->isEmpty());
}

TEST(UIBezierPathTest, FillAndStrokeDrawIntoTheCurrentContext) {
    const UIGraphicsImageRenderer renderer({40, 40}, {.scale = 2});
    const auto image = renderer.image([](UIGraphicsImageRendererContext& context) {
        UIColor::greenColor().setFill();
        UIBezierPath::make(CGRect(0, 0, 40, 40), 10)->fill();
        UIColor::redColor().setStroke();
        const auto line = UIBezierPath::make();
        line->move({0, 20});
        line->addLine({40, 20});
        line->setLineWidth(4);
        line->stroke();
        // The path's line width does not leak into the context.
        EXPECT_EQ(context.cgContext()->lineWidth(), 1);
    });
    const auto at = [&](CGPoint p) { return image->pixelColor(p).value_or(UIColor::clearColor()); };
    EXPECT_EQ(at({0.2, 0.2}), UIColor::clearColor()); // rounded corner
    EXPECT_EQ(at({20, 5}), UIColor::greenColor());
    // The line covers y from 18 to 22, whole pixel rows at scale 2, so 21.5 is pure red and 22.5
    // is still green.
    EXPECT_EQ(at({20, 21.5}), UIColor::redColor());
    EXPECT_EQ(at({20, 22.5}), UIColor::greenColor());
}

TEST(UIBezierPathTest, EvenOddRuleLeavesHoles) {
    const auto ring = UIBezierPath::makeOval({0, 0, 100, 100});
    ring->append(*UIBezierPath::makeOval({25, 25, 50, 50}));
    // Both ovals run the same way, so the centre has winding number 2: inside by the non-zero
    // rule, outside by even-odd.
    EXPECT_TRUE(ring->contains({50, 50}));
    ring->setUsesEvenOddFillRule(true);
    EXPECT_FALSE(ring->contains({50, 50}));
    EXPECT_TRUE(ring->contains({10, 50}));
}

} // namespace
