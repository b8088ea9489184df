/*
 * Checks affine transforms by pushing known points, rects and a size through them and comparing
 * with hand-computed results. Composition order is the central rule: concatenating applies the
 * receiver first and its argument second, while translatedBy, scaledBy and rotated put the new
 * step in front of the receiver. Comparisons that involve rotation go through a small tolerance,
 * and whole-number cases on rects use exact equality.
 */
#include "CoreGraphics/CGAffineTransform.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace {


// The tolerance is needed because the cosine of a floating-point quarter turn is a tiny non-zero
// number, so a rotated point misses its exact target slightly.
void expectNear(CGPoint actual, CGPoint expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << actual << " vs " << expected;
}

TEST(CGAffineTransformTest, MapsPointsAsEachTransformSays) {
    struct Case {
        const char* name;
        CGAffineTransform transform;
        CGPoint point;
        CGPoint expected;
    };
    // Swapping the order changes the result: (1, 1) scaled then moved gives (2, 2) then (7, 2),
    // but moved then scaled gives (6, 1) then (12, 2). For rotated, (1, 0) first turns to (0, 1)
    // and then moves to (5, 1).
    const Case cases[] = {
        {"identity", CGAffineTransform::identity(), {3, 4}, {3, 4}},
        {"translation", CGAffineTransform::translation(10, -2), {3, 4}, {13, 2}},
        {"scale", CGAffineTransform::scale(2, 3), {3, 4}, {6, 12}},
        // Positive angles turn x towards y: clockwise on a y-down screen.
        {"quarter turn", CGAffineTransform::rotation(std::numbers::pi / 2), {1, 0}, {0, 1}},
        {"half turn", CGAffineTransform::rotation(std::numbers::pi), {3, 4}, {-3, -4}},
        // Scale first, then translate.
        {"scale then translation",
         CGAffineTransform::scale(2, 2).concatenating(CGAffineTransform::translation(5, 0)),
         {1, 1},
         {7, 2}},
        {"translation then scale",
         CGAffineTransform::translation(5, 0).concatenating(CGAffineTransform::scale(2, 2)),
         {1, 1},
         {12, 2}},
        // The ...By forms act before the receiver.
        {"translatedBy", CGAffineTransform::scale(2, 2).translatedBy(5, 0), {1, 1}, {12, 2}},
        {"scaledBy", CGAffineTransform::translation(5, 0).scaledBy(2, 2), {1, 1}, {7, 2}},
        {"rotated", CGAffineTransform::translation(5, 0).rotated(std::numbers::pi / 2), {1, 0}, {5, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(c.point.applying(c.transform), c.expected);
    }
}

TEST(CGAffineTransformTest, InverseUndoesTheTransform) {
    // Reading the order off the rules above, a point is moved by (11, 4), scaled by (2, -3),
    // rotated by 0.7 and finally moved by (-8, 9). The negative scale adds a reflection.
    const CGAffineTransform t =
        CGAffineTransform::rotation(0.7).scaledBy(2, -3).translatedBy(11, 4).concatenating(
            CGAffineTransform::translation(-8, 9));
    const CGAffineTransform roundTrip = t.concatenating(t.inverted());
    for (const CGPoint p : {CGPoint{0, 0}, CGPoint{5, -7}, CGPoint{120, 33}}) {
        SCOPED_TRACE(::testing::PrintToString(p));
        expectNear(p.applying(roundTrip), p);
        expectNear(p.applying(t).applying(t.inverted()), p);
    }
}

TEST(CGAffineTransformTest, SingularTransformInvertsToItself) {
    // A zero x scale makes the determinant zero, so no inverse exists and the transform comes back
    // unchanged.
    const CGAffineTransform flat = CGAffineTransform::scale(0, 2);
    EXPECT_EQ(flat.inverted(), flat);
}

TEST(CGAffineTransformTest, RectsMapToTheBoundsOfTheirCorners) {
    const CGRect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.applying(CGAffineTransform::translation(5, 5)), CGRect(15, 25, 30, 40));
    // The negative scale sends x 10..40 to -40..-10, so the minimum has to be taken again after
    // mapping for the width to stay positive.
    EXPECT_EQ(rect.applying(CGAffineTransform::scale(-1, 2)), CGRect(-40, 40, 30, 80));
    // A quarter turn maps (x, y) to (-y, x): y 20..60 becomes x -60..-20, and x 10..40 becomes y
    // 10..40, which swaps width and height.
    const CGRect turned = rect.applying(CGAffineTransform::rotation(std::numbers::pi / 2));
    EXPECT_NEAR(turned.minX(), -60, 1e-9);
    EXPECT_NEAR(turned.minY(), 10, 1e-9);
    EXPECT_NEAR(turned.width(), 40, 1e-9);
    EXPECT_NEAR(turned.height(), 30, 1e-9);
    // Sizes take no translation.
    EXPECT_EQ((CGSize{3, 4}).applying(CGAffineTransform::translation(9, 9).scaledBy(2, 2)),
              (CGSize{6, 8}));
}

TEST(CGAffineTransformTest, IdentityIsRecognised) {
    EXPECT_TRUE(CGAffineTransform::identity().isIdentity());
    EXPECT_TRUE(CGAffineTransform::scale(2, 2).scaledBy(0.5, 0.5).isIdentity());
    EXPECT_FALSE(CGAffineTransform::translation(0, 1).isIdentity());
}

} // namespace
