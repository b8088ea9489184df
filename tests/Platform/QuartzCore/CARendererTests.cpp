/*
 * Renders layer trees with CARenderer::makeImage and checks the pixels. Small builders such as
 * box, makeScene and makeCards describe trees in points, and expectColor turns a point and a scale
 * into a pixel. One group of tests probes colours worked out by hand from the geometry, before,
 * during and after animations moved on with advance. The other compares images byte by byte: a
 * tree that is rendered repeatedly has to match an equal tree that is drawn afresh on every frame.
 */
#include "QuartzCore/CARenderer.hpp"

#include "Foundation/Shared.hpp"
#include "LayerTestSupport.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "QuartzCore/CATextLayer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>

namespace {

const CGColor white{1, 1, 1, 1};
const CGColor black{0, 0, 0, 1};
const CGColor red{1, 0, 0, 1};
const CGColor green{0, 1, 0, 1};
const CGColor blue{0, 0, 1, 1};
const CGColor yellow{1, 1, 0, 1};

// An empty colour gives a layer without a background, used as a group, as a holder for contents or
// as a mask.
std::shared_ptr<CALayer> box(CGRect frame, std::optional<CGColor> color) {
    auto layer = Foundation::makeShared<CALayer>();
    layer->setFrame(frame);
    layer->setBackgroundColor(color);
    return layer;
}

// Eight slots of 100 × 100 points, one feature each.
struct Scene {
    // Besides the root, only the layers that get animations in a test are kept here. The others
    // are held by the root alone.
    std::shared_ptr<CALayer> root;
    std::shared_ptr<CAGradientLayer> gradient;
    std::shared_ptr<CAShapeLayer> shape;
    std::shared_ptr<CALayer> rotated;
};

// The stroke end and the angle are parameters so that one set of probes can serve two scenes: the
// still one at 0.5 and 45°, and the animated one whose model is at 1 and 90° and is looked at half
// way.
Scene makeScene(CGFloat strokeEnd, CGFloat angle) {
    Scene s;
    s.root = box({0, 0, 400, 200}, white);

    s.gradient = Foundation::makeShared<CAGradientLayer>();
    s.gradient->setFrame({10, 10, 80, 80});
    s.gradient->setCornerRadius(20);
    s.gradient->setColors({red, blue});
    // The end points are fractions of the layer, so this gradient runs level from left to right.
    // The probe at x = 12 is 2 points into 80, a share of 0.025, which gives 0.975 red and 0.025
    // blue.
    s.gradient->setStartPoint({0, 0.5});
    s.gradient->setEndPoint({1, 0.5});
    s.root->addSublayer(s.gradient);

    s.shape = Foundation::makeShared<CAShapeLayer>();
    s.shape->setFrame({110, 10, 80, 80});
    CGMutablePath line;
    // In the root the line runs from x = 110 to 190 at y = 50. At a stroke end of 0.5 it stops at
    // 150, and a width of 10 covers y from 45 to 55, so the probes at x = 175 and at y = 57 stay
    // white.
    line.move({0, 40});
    line.addLine({80, 40});
    s.shape->setPath(line);
    s.shape->setFillColor(std::nullopt);
    s.shape->setStrokeColor(green);
    s.shape->setLineWidth(10);
    s.shape->setStrokeEnd(strokeEnd);
    s.root->addSublayer(s.shape);

    const auto bordered = box({210, 10, 80, 80}, std::nullopt);
    // The border lies inside the bounds, from 210 to 216 on the left side. No border colour is
    // set, so the black probe also checks the default.
    bordered->setBorderWidth(6);
    s.root->addSublayer(bordered);

    const auto shadowed = box({310, 10, 40, 40}, yellow);
    shadowed->setShadowOpacity(1);
    shadowed->setShadowOffset({10, 10});
    // A radius of 0 gives a hard edge that can be probed exactly. The shadow is the layer's square
    // moved by 10, from 320 to 360 across and 20 to 60 down: (355, 55) lies in it and (365, 65)
    // just past it.
    shadowed->setShadowRadius(0);
    s.root->addSublayer(shadowed);

    const auto clipping = box({10, 110, 80, 80}, blue);
    clipping->setMasksToBounds(true);
    // The child would reach from 50 to 130 across in the root, but the clip ends at 90. The probe
    // at x = 95 is therefore inside the child and outside the clip.
    clipping->addSublayer(box({40, 40, 80, 80}, red));
    s.root->addSublayer(clipping);

    const auto masked = box({110, 110, 80, 80}, green);
    // Only the mask's coverage counts, not its colour: the black box shows the left 40 points as
    // green and hides the rest.
    masked->setMask(box({0, 0, 40, 80}, black));
    s.root->addSublayer(masked);

    const auto faint = box({210, 110, 80, 80}, black);
    faint->setOpacity(0.5);
    s.root->addSublayer(faint);

    // Turned by 45°, the square about (350, 150) becomes a diamond whose tips are 28.3 points from
    // the middle. (375, 150) is inside it, and (367, 167) is outside, though the square at 0° or
    // 90° would cover it. That tells the two angles apart.
    s.rotated = box({330, 130, 40, 40}, red);
    s.rotated->setAffineTransform(CGAffineTransform::rotation(angle));
    s.root->addSublayer(s.rotated);
    return s;
}

struct Probe {
    const char* what;
    CGPoint at; // points
    CGColor expected;
};

// Expected colours on the white root for a stroke end of 0.5 and an angle of 45°. The names matter
// too: the animated test picks out the gradient probes by name.
const Probe sceneProbes[] = {
    {"gradient middle", {50, 50}, {0.5, 0, 0.5, 1}},
    {"gradient left", {12, 50}, {0.975, 0, 0.025, 1}},
    {"gradient rounded corner", {12, 12}, white},
    {"stroke drawn half", {125, 50}, green},
    {"stroke beyond its end", {175, 50}, white},
    {"stroke width", {125, 57}, white},
    {"border", {212, 50}, black},
    {"inside the border", {250, 50}, white},
    {"shadowed layer", {330, 30}, yellow},
    {"hard shadow", {355, 55}, black},
    {"past the shadow", {365, 65}, white},
    {"clipping layer", {20, 120}, blue},
    {"clipped child", {80, 180}, red},
    {"child outside the clip", {95, 180}, white},
    {"mask shows", {130, 150}, green},
    {"mask hides", {170, 150}, white},
    {"half opacity", {250, 150}, {0.5, 0.5, 0.5, 1}},
    {"rotated centre", {350, 150}, red},
    {"rotated tip", {375, 150}, red},
    {"rotated away corner", {367, 167}, white},
};

void expectColor(const CGImage& image, CGFloat scale, const Probe& p, double tolerance = 0.03) {
    // The cast rounds down, so a point picks the pixel that contains it, for example 49.5 at scale
    // 3 picks pixel 148. A failed assert leaves only this helper; the calling test goes on with
    // its next probe.
    const auto color = image.colorAt(static_cast<std::size_t>(p.at.x * scale),
                                     static_cast<std::size_t>(p.at.y * scale));
    ASSERT_TRUE(color.has_value());
    EXPECT_NEAR(color->red, p.expected.red, tolerance) << p.what;
    EXPECT_NEAR(color->green, p.expected.green, tolerance) << p.what;
    EXPECT_NEAR(color->blue, p.expected.blue, tolerance) << p.what;
    EXPECT_NEAR(color->alpha, p.expected.alpha, tolerance) << p.what;
}

class CARendererTest : public LayerTest {};

TEST_F(CARendererTest, RenderedTreeHasTheExpectedPixels) {
    const auto scene = makeScene(0.5, std::numbers::pi / 4);
    const CGFloat scale = 2;
    const auto image = CARenderer::makeImage(*scene.root, scale);
    ASSERT_EQ(image->width(), 800u);
    ASSERT_EQ(image->height(), 400u);
    for (const auto& probe : sceneProbes)
        expectColor(*image, scale, probe);
}

TEST_F(CARendererTest, TreeMidAnimationRendersThePresentedValues) {
    // The model is the end state; half way through, the animations show the same look as the
    // static scene above.
    const auto scene = makeScene(1, std::numbers::pi / 2);
    // With no end value, each animation runs to the model's value. After half a second the stroke
    // is at 0.5 and the turn at 45°, as in the still scene, and the gradient is half transparent.
    auto draw = Foundation::makeShared<CABasicAnimation>("strokeEnd");
    draw->setFromValue(CGFloat(0));
    draw->setDuration(1);
    scene.shape->add(draw, "draw");
    auto turn = Foundation::makeShared<CABasicAnimation>("transform.rotation.z");
    turn->setFromValue(CGFloat(0));
    turn->setDuration(1);
    scene.rotated->add(turn, "turn");
    auto appear = Foundation::makeShared<CABasicAnimation>("opacity");
    appear->setFromValue(CGFloat(0));
    appear->setDuration(1);
    scene.gradient->add(appear, "appear");
    advance(0.5);
    const auto image = CARenderer::makeImage(*scene.root, 1);
    for (const auto& probe : sceneProbes) {
        const std::string what = probe.what;
        // The gradient is fading in at this moment and cannot have its still colours. Its middle
        // (0.5, 0, 0.5) at half strength over white gives (0.75, 0.5, 0.75), which is checked by
        // itself below.
        if (what == "gradient middle" || what == "gradient left") continue;
        expectColor(*image, 1, probe, 0.05);
    }
    expectColor(*image, 1, {"gradient half faded", {50, 50}, {0.75, 0.5, 0.75, 1}}, 0.05);

    // The total is now 1.1 s, past the end of all three animations, so the model shows: the whole
    // line, and a square turned by 90°, which looks the same as one not turned at all.
    advance(0.6);
    const auto after = CARenderer::makeImage(*scene.root, 1);
    expectColor(*after, 1, {"stroke complete", {175, 50}, green});
    expectColor(*after, 1, {"square back upright", {367, 167}, red});
}

TEST_F(CARendererTest, ShadowRadiusBlursTheEdge) {
    const auto root = box({0, 0, 100, 100}, white);
    const auto layer = box({20, 20, 40, 40}, white);
    layer->setShadowOpacity(1);
    layer->setShadowOffset({0, 0});
    layer->setShadowRadius(8);
    root->addSublayer(layer);
    // The layer ends at x = 60. A pixel 2 points past the edge must be partly shaded, and one 25
    // points past it must be nearly white again. White on white leaves the shadow as the only
    // thing that can darken a pixel.
    const auto image = CARenderer::makeImage(*root, 1);
    const auto near = image->colorAt(62, 40)->red;
    const auto far = image->colorAt(85, 40)->red;
    EXPECT_GT(near, 0.2);
    EXPECT_LT(near, 0.9);
    EXPECT_GT(far, 0.98);
    EXPECT_GT(image->colorAt(40, 40)->red, 0.98) << "the layer covers its own shadow";

    // The path is in the layer's own coordinates, so it covers 20 to 30 across and 70 to 80 down
    // in the root. The shadow next to the layer's right edge must be gone, because the path
    // replaces the layer's shape.
    layer->setShadowPath(CGPath::make({0, 50, 10, 10}));
    layer->setShadowRadius(0);
    const auto pathShadow = CARenderer::makeImage(*root, 1);
    EXPECT_LT(pathShadow->colorAt(25, 75)->red, 0.05) << "the path's shape, not the layer's";
    EXPECT_GT(pathShadow->colorAt(62, 40)->red, 0.98);
}

TEST_F(CARendererTest, WideArcStrokeReachesItsCentre) {
    // A ring whose stroke is wider than its radius covers its own centre: 8 pt radius, 20 pt
    // line, so the stroke spans 0..18 pt from the centre. Half the circle is stroked (the
    // right half, clockwise from the top), with butt caps.
    const auto root = box({0, 0, 60, 60}, white);
    auto ring = Foundation::makeShared<CAShapeLayer>();
    ring->setFrame({10, 10, 40, 40});
    CGMutablePath arc;
    // In the root the arc's centre is (30, 30). The stroke reaches 18 points to the right, so x =
    // 46 is covered and x = 49.5 is not. The inner edge would have a radius of 8 - 10 = -2 and
    // must close at the centre without leaving a hole or spilling to the left.
    arc.addArc({20, 20}, 8, -std::numbers::pi / 2, std::numbers::pi / 2, false);
    ring->setPath(arc);
    ring->setFillColor(std::nullopt);
    ring->setStrokeColor(blue);
    ring->setLineWidth(20);
    root->addSublayer(ring);
    for (const CGFloat scale : {1.0, 3.0}) {
        const auto image = CARenderer::makeImage(*root, scale);
        expectColor(*image, scale, {"just right of the centre", {31, 30}, blue});
        expectColor(*image, scale, {"outer edge of the stroke", {46, 30}, blue});
        expectColor(*image, scale, {"past the outer edge", {49.5, 30}, white});
        expectColor(*image, scale, {"left of the butt caps", {27, 30}, white});
    }
}

// A left-to-right red-to-blue gradient seen through a mirrored mask layer whose shape sublayer
// strokes a half ring (10 pt, round caps) from just above its right end over the top: mirrored,
// the stroke starts on the left. The caps end on the ring's centre line. The mask follows a
// running strokeEnd animation that is kept when it ends.
TEST_F(CARendererTest, GradientShowsThroughAStrokedArcMaskAsTheStrokeGrows) {
    const auto root = box({0, 0, 120, 70}, white);
    const auto holder = box({10, 10, 100, 50}, std::nullopt);
    const auto gradient = Foundation::makeShared<CAGradientLayer>();
    gradient->setFrame({0, 0, 100, 50});
    gradient->setColors({red, blue});
    gradient->setStartPoint({0, 0.5});
    gradient->setEndPoint({1, 0.5});
    holder->addSublayer(gradient);
    const auto mask = box({0, 0, 100, 50}, std::nullopt);
    mask->setAffineTransform(CGAffineTransform::scale(-1, 1));
    const auto arc = Foundation::makeShared<CAShapeLayer>();
    arc->setFrame({0, 0, 100, 50});
    const CGFloat radius = 45;
    // The angle that half the line width takes up on the ring, 5 / 45 of a radian. Starting that
    // much above the centre line makes the round cap, itself 5 points long, end on the line.
    const CGFloat cap = 5 / radius;
    CGMutablePath path;
    // With y pointing down, a negative angle lies above the centre line. The arc starts at the
    // right, goes over the top and ends at the left; the mirrored mask swaps the two sides.
    path.addArc({50, 50}, radius, -cap, std::numbers::pi + cap, true);
    arc->setPath(path);
    arc->setFillColor(std::nullopt);
    arc->setStrokeColor(black);
    arc->setLineWidth(10);
    arc->setLineCap(CAShapeLayerLineCap::round);
    arc->setStrokeEnd(0.5);
    mask->addSublayer(arc);
    // The mask sits on the holder, not on the gradient. The stroke's black is used only as
    // coverage, and the colours seen through it are those of the gradient below.
    holder->setMask(mask);
    root->addSublayer(holder);

    // Points in the root; the ring's centre is (60, 60), the gradient spans x 10…110.
    const auto ramp = [](CGFloat x) {
        // The gradient's colour at a root position: at x = 15 the share is 0.05, so the expected
        // colour is (0.95, 0, 0.05).
        const CGFloat t = (x - 10) / 100;
        return CGColor{1 - t, 0, t, 1};
    };
    // The point on the middle of the stroke at 45°, about (28.2, 28.2). Its partner on the right
    // is mirrored about x = 60, at 120 - 28.2 = 91.8.
    const CGPoint upperLeft{60 - radius * std::cos(std::numbers::pi / 4),
                            60 - radius * std::sin(std::numbers::pi / 4)};
    const CGPoint upperRight{120 - upperLeft.x, upperLeft.y};
    for (const CGFloat scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const auto half = CARenderer::makeImage(*root, scale);
        expectColor(*half, scale,
                    {"the stroke's first half, on the left", upperLeft, ramp(upperLeft.x)});
        expectColor(*half, scale, {"past the stroke's end", upperRight, white});
        // (15, 57) is on the ring, 3 points above the centre line, inside the 5 points of the cap.
        // The point 3 points below the line must stay white.
        expectColor(*half, scale, {"the left cap down to the centre line", {15, 57}, ramp(15)});
        expectColor(*half, scale, {"below the left cap", {15, 63}, white});
        expectColor(*half, scale, {"inside the ring", {60, 45}, white});
    }

    // The model stays at 0; the animation, kept forwards, shows the whole ring after its end.
    arc->setStrokeEnd(0);
    const auto grow = Foundation::makeShared<CABasicAnimation>("strokeEnd");
    grow->setFromValue(CGFloat(0));
    grow->setToValue(CGFloat(1));
    grow->setDuration(1);
    // Both settings are needed: forwards holds the end value once the duration is over, and not
    // removing the animation on completion keeps it on the layer so that it can go on holding it.
    grow->setFillMode(CAMediaTimingFillMode::forwards);
    grow->setRemovedOnCompletion(false);
    arc->add(grow, "strokeEnd");
    // At 0.3 the stroke has covered about 58° of its 193°, which is past the left probe and well
    // short of the upper right one at 135°.
    advance(0.3);
    const auto growing = CARenderer::makeImage(*root, 1);
    expectColor(*growing, 1, {"the stroke's start while it grows", {15, 57}, ramp(15)});
    expectColor(*growing, 1, {"not yet at the top right", upperRight, white});
    advance(1);
    const auto grown = CARenderer::makeImage(*root, 1);
    expectColor(*grown, 1, {"the stroke's second half", upperRight, ramp(upperRight.x)});
    expectColor(*grown, 1, {"the right cap", {105, 57}, ramp(105)});
    expectColor(*grown, 1, {"below the right cap", {105, 63}, white});
}

TEST_F(CARendererTest, RepeatedShadowsMatchAShadowDrawnAlone) {
    // Two alike layers 100 pt apart and a third with rounder corners: each shadow looks as it
    // does when its layer is drawn alone.
    const auto shadowed = [](CGRect frame, CGFloat cornerRadius) {
        // White layers on a white root, so that any darker pixel belongs to a shadow.
        auto layer = box(frame, white);
        layer->setCornerRadius(cornerRadius);
        layer->setShadowOpacity(1);
        layer->setShadowOffset({0, 3});
        layer->setShadowRadius(8);
        return layer;
    };
    // Draws one such layer in a root of the same size and at the same place, so that its pixels
    // can be compared at the same coordinates.
    const auto alone = [&](CGRect frame, CGFloat cornerRadius) {
        const auto root = box({0, 0, 300, 100}, white);
        root->addSublayer(shadowed(frame, cornerRadius));
        return CARenderer::makeImage(*root, 2);
    };
    const auto root = box({0, 0, 300, 100}, white);
    // The first two differ only in place, the third only in place and corner radius. If a shadow
    // drawn once is used again, it must fit the second layer exactly and must not be taken for the
    // third.
    root->addSublayer(shadowed({20, 20, 50, 50}, 4));
    root->addSublayer(shadowed({120, 20, 50, 50}, 4));
    root->addSublayer(shadowed({220, 20, 50, 50}, 20));
    const auto together = CARenderer::makeImage(*root, 2);
    const auto first = alone({20, 20, 50, 50}, 4);
    const auto second = alone({120, 20, 50, 50}, 4);
    const auto round = alone({220, 20, 50, 50}, 20);
    // At 2x each layer owns a band of 200 pixel columns, its shadow included.
    int differences = 0;
    int shaded = 0;
    for (std::size_t y = 0; y < 200; ++y) {
        for (std::size_t x = 0; x < 600; ++x) {
            // Picks the reference for this column: pixels 0 to 199 belong to the first layer, 200
            // to 399 to the second and the rest to the third. Colours are compared exactly,
            // without a tolerance.
            const auto& single = x < 200 ? *first : x < 400 ? *second : *round;
            const auto expected = single.colorAt(x, y);
            if (expected->red < 0.98) ++shaded;
            differences += together->colorAt(x, y) != expected;
        }
    }
    EXPECT_EQ(differences, 0);
    // Without this count the test would also pass if no shadow were drawn at all, since blank
    // pictures are equal too.
    EXPECT_GT(shaded, 6000) << "the shadows show";
    // Both pixels lie at the same place relative to their layers, 200 points apart, just outside
    // the left edge near the bottom corner. They have to differ, or the two corner radii would not
    // be telling the shadows apart.
    EXPECT_NE(first->colorAt(34, 130), round->colorAt(434, 130)) << "corners shade apart";
}

TEST_F(CARendererTest, FadeTransitionCrossFadesOldAndNewLook) {
    // The root has no background, so the alpha that is checked comes from the two looks alone.
    // Half way it must still be 1: laying one half transparent look over another would give only
    // 0.75.
    const auto root = box({0, 0, 20, 20}, std::nullopt);
    const auto layer = box({0, 0, 20, 20}, red);
    root->addSublayer(layer);
    auto fade = Foundation::makeShared<CATransition>();
    fade->setDuration(1);
    // The transition is added while the layer is still red, and the colour changes afterwards. The
    // order decides which look is the old one.
    layer->add(fade, "fade");
    layer->setBackgroundColor(blue);
    advance(0.5);
    expectColor(*CARenderer::makeImage(*root, 1), 1, {"half way", {10, 10}, {0.5, 0, 0.5, 1}},
                0.02);
    advance(0.6);
    expectColor(*CARenderer::makeImage(*root, 1), 1, {"done", {10, 10}, blue});
}

TEST_F(CARendererTest, PushTransitionSlidesTheNewLookInFromTheNamedSide) {
    // A 20-point layer turning from red to blue over 1 s, linear: after t the old look has moved
    // 20 t points towards the far side and the new one fills the 20 t points it left.
    struct Case {
        const char* name;
        const char* subtype;
        CFTimeInterval at;
        CGPoint oldPixel;
        CGPoint newPixel;
    };
    // The probes lie on both sides of the seam. From the right after a quarter, the old look has
    // moved 5 points and ends at x = 15, so 12 is red and 17 is blue. From the left the seam is at
    // x = 5, and from the bottom after half the time at y = 10.
    const Case cases[] = {
        {"from the right, a quarter", CATransition::fromRight, 0.25, {12, 10}, {17, 10}},
        {"from the right, half way", CATransition::fromRight, 0.5, {9, 10}, {11, 10}},
        {"from the left, a quarter", CATransition::fromLeft, 0.25, {7, 10}, {3, 10}},
        {"from the bottom, half way", CATransition::fromBottom, 0.5, {10, 9}, {10, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = box({0, 0, 40, 40}, white);
        const auto layer = box({0, 0, 20, 20}, red);
        root->addSublayer(layer);
        auto push = Foundation::makeShared<CATransition>();
        push->setType(CATransition::push);
        push->setSubtype(c.subtype);
        push->setDuration(1);
        // Linear timing makes the distance follow the time directly. Under an eased curve the seam
        // would be elsewhere and the probes next to it would fail.
        push->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::linear));
        layer->add(push, "pushAnimation");
        layer->setBackgroundColor(blue);
        advance(c.at);
        const auto image = CARenderer::makeImage(*root, 1);
        expectColor(*image, 1, {"old look", c.oldPixel, red});
        expectColor(*image, 1, {"new look", c.newPixel, blue});
        // The old look slides out to the left, right or top, and the new one starts outside the
        // layer. Neither may show beyond the layer's own 20 points.
        expectColor(*image, 1, {"nothing outside the layer", {30, 10}, white});
        advance(1);
        expectColor(*CARenderer::makeImage(*root, 1), 1, {"done", c.oldPixel, blue});
    }
}

TEST_F(CARendererTest, ContentsFollowTheirRectAndGravity) {
    // 20 × 10 pixels: red on the left half, blue on the right.
    const auto source = CGContext::makeBitmap(20, 10);
    source->setFillColor(red);
    source->fill({0, 0, 10, 10});
    source->setFillColor(blue);
    source->fill({10, 0, 10, 10});
    const auto root = box({0, 0, 60, 20}, white);
    const auto picture = box({0, 0, 60, 20}, std::nullopt);
    // The picture is 20 × 10 and the layer 60 × 20. With the default gravity it is stretched to
    // fill the layer, three times as wide and twice as high, so the colours meet at x = 30.
    picture->setContents(source->makeImage());
    root->addSublayer(picture);
    auto image = CARenderer::makeImage(*root, 1);
    expectColor(*image, 1, {"stretched left", {5, 10}, red});
    expectColor(*image, 1, {"stretched right", {55, 10}, blue});

    // The rect is in fractions of the picture. Its right half, which is all blue, now fills the
    // whole layer, and the left side turns blue.
    picture->setContentsRect({0.5, 0, 0.5, 1});
    image = CARenderer::makeImage(*root, 1);
    expectColor(*image, 1, {"right half only", {5, 10}, blue});

    // The full rect is put back first, so that only the gravity differs. The scale is the smaller
    // of 60 / 20 and 20 / 10, which is 2, so the picture is 40 points wide and centred from 10 to
    // 50, with the root showing on both sides.
    picture->setContentsRect({0, 0, 1, 1});
    picture->setContentsGravity("resizeAspect");
    image = CARenderer::makeImage(*root, 1);
    expectColor(*image, 1, {"aspect fit leaves the sides", {5, 10}, white});
    expectColor(*image, 1, {"aspect fit", {15, 10}, red});
    expectColor(*image, 1, {"aspect fit", {45, 10}, blue});
}

TEST_F(CARendererTest, DelegateDrawingShowsAfterTheDisplayPass) {
    // Draws a green block through the context's calls and black text straight through pango,
    // which the context does not record.
    struct Painter : CALayerDelegate {
        int draws = 0;
        bool block = true;
        // Never added to a tree. It is used for its drawing alone, called directly from draw with
        // the context of the delegate's layer.
        std::shared_ptr<CATextLayer> text = Foundation::makeShared<CATextLayer>();
        void draw(CALayer&, CGContext& context) override {
            ++draws;
            if (block) {
                context.setFillColor(green);
                context.fill({0, 0, 10, 20});
            }
            text->drawOwnContent(context);
        }
    };
    const auto painter = Foundation::makeShared<Painter>();
    const auto root = box({0, 0, 20, 20}, white);
    const auto drawn = box({0, 0, 20, 20}, std::nullopt);
    drawn->setDelegate(painter);
    drawn->setContentsScale(2);
    // Marking is enough: makeImage runs the pending display pass itself before it draws the tree.
    drawn->setNeedsDisplay();
    root->addSublayer(drawn);
    auto image = CARenderer::makeImage(*root, 2);
    expectColor(*image, 2, {"drawn", {5, 10}, green});
    expectColor(*image, 2, {"not drawn", {15, 10}, white});
    // The second render must show the content made by the first pass. A second draw would mean
    // that the mark was not cleared or the content was not kept.
    image = CARenderer::makeImage(*root, 2);
    EXPECT_EQ(painter->draws, 1) << "kept until marked again";

    // Text alone still counts as drawn content.
    const auto textOnly = Foundation::makeShared<Painter>();
    // Without the block, the only marks come from the calls the context does not record. Judging
    // by its record, the context would look unused, yet the content must not be thrown away as
    // empty.
    textOnly->block = false;
    textOnly->text->setFrame({0, 0, 20, 20});
    textOnly->text->setString("W");
    textOnly->text->setFontSize(18);
    textOnly->text->setForegroundColor(black);
    const auto label = box({0, 0, 20, 20}, std::nullopt);
    label->setDelegate(textOnly);
    label->setNeedsDisplay();
    label->displayIfNeeded();
    EXPECT_NE(label->drawnContent(), nullptr);
}

TEST_F(CARendererTest, TextLayerDrawsInItsColourAndAlignment) {
    const auto root = box({0, 0, 200, 40}, white);
    const auto text = Foundation::makeShared<CATextLayer>();
    text->setFrame({0, 0, 200, 40});
    text->setString("HHHH");
    text->setFontSize(20);
    text->setForegroundColor(black);
    root->addSublayer(text);
    // Renders again on each call and returns the first and last pixel column with dark text. The
    // starting values 1000 and -1 stay if nothing was drawn, which is why the test first asserts
    // that the last column is at least 0.
    const auto inkRange = [&] {
        const auto image = CARenderer::makeImage(*root, 1);
        int first = 1000, last = -1;
        for (int x = 0; x < 200; ++x)
            for (int y = 0; y < 40; ++y)
                if (image->colorAt(x, y)->red < 0.5) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    const auto left = inkRange();
    ASSERT_GE(left.second, 0) << "some text drawn";
    EXPECT_LT(left.first, 10);
    text->setAlignmentMode(CATextLayerAlignmentMode::center);
    const auto centred = inkRange();
    // The middle of the ink has to be near the middle of the 200-point layer. The 4 points allow
    // for the space that glyphs have on their sides.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 100, 4);
}

TEST_F(CARendererTest, BackgroundShowsWhereItsFirstSublayerDoesNotCoverItWhole) {
    // A red layer under a blue one (directly, or under a plain layer between them) that covers
    // its bounds: red shows wherever the blue one lets any of it through.
    struct Case {
        const char* name;
        CGRect frame;
        CGColor colour;
        CGFloat opacity;
        CGFloat cornerRadius;
        bool throughPlainLayer;
        CGPoint at;
        CGColor expected;
    };
    const CGColor halfBlue{0, 0, 1, 0.5};
    // The first two cases are the ones where red may be left out entirely, since nothing of it can
    // show. Each of the others breaks one condition for that: an opaque colour, full opacity,
    // square corners, edges on whole pixels, the full size. In the half pixel case the left edge
    // is at 0.25 * 2 = 0.5 pixels, so the first column is an even mix of both.
    const Case cases[] = {
        {"covered", {0, 0, 10, 10}, blue, 1, 0, false, {5, 5}, blue},
        {"covered through a plain layer", {0, 0, 10, 10}, blue, 1, 0, true, {0, 0}, blue},
        {"translucent colour", {0, 0, 10, 10}, halfBlue, 1, 0, false, {5, 5}, {0.5, 0, 0.5, 1}},
        {"translucent layer", {0, 0, 10, 10}, blue, 0.5, 0, true, {5, 5}, {0.5, 0, 0.5, 1}},
        {"rounded corner", {0, 0, 10, 10}, blue, 1, 5, false, {0.25, 0.25}, red},
        {"edge on half a pixel", {0.25, 0, 9.75, 10}, blue, 1, 0, false, {0, 5}, {0.5, 0, 0.5, 1}},
        {"short of an edge", {0, 0, 10, 9}, blue, 1, 0, true, {5, 9.5}, red},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = box({0, 0, 10, 10}, red);
        auto top = box(c.frame, c.colour);
        top->setOpacity(c.opacity);
        top->setCornerRadius(c.cornerRadius);
        if (c.throughPlainLayer) {
            // A layer without a background hides nothing itself, so whether red is covered depends
            // on the layer inside it.
            const auto plain = box({0, 0, 10, 10}, std::nullopt);
            plain->addSublayer(top);
            root->addSublayer(plain);
        } else {
            root->addSublayer(top);
        }
        const CGFloat scale = 2;
        const auto image = CARenderer::makeImage(*root, scale);
        expectColor(*image, scale, {c.name, c.at, c.expected}, 0.02);
    }
}

TEST_F(CARendererTest, SublayerGeometryOrderAndVisibility) {
    const auto root = box({0, 0, 200, 100}, white);
    // Drawn later but lower in z: the green one stays on top.
    const auto top = box({10, 10, 40, 40}, green);
    // The boxes overlap from 30 to 50. By list order the red one, added later, would win there;
    // the z position has to come first.
    top->setZPosition(1);
    root->addSublayer(top);
    root->addSublayer(box({30, 30, 40, 40}, red));
    const auto hidden = box({120, 10, 20, 20}, black);
    hidden->setHidden(true);
    root->addSublayer(hidden);
    // Only the top corners rounded.
    const auto tab = box({150, 50, 40, 40}, blue);
    tab->setCornerRadius(15);
    // With y pointing down, the two MinY corners are the top ones. The bottom left probe, 1 point
    // inside both edges, is blue only if that corner stays square.
    tab->setMaskedCorners(CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner);
    root->addSublayer(tab);
    // Turned 60° about the vertical axis in perspective: seen narrower than it is.
    const auto card = box({80, 50, 40, 40}, black);
    CATransform3D perspective = CATransform3DIdentity;
    perspective.m34 = -1.0 / 300;
    // At 60° the card's half width of 20 shrinks to about 10, so it spans roughly 89 to 110
    // instead of 80 to 120. The probe at x = 84 is inside the flat card and outside the turned
    // one.
    card->setTransform(CATransform3DRotate(perspective, std::numbers::pi / 3, 0, 1, 0));
    root->addSublayer(card);
    const auto image = CARenderer::makeImage(*root, 1);
    const Probe probes[] = {
        {"overlap shows the higher z", {45, 45}, green},
        {"lower layer elsewhere", {65, 65}, red},
        {"hidden", {130, 20}, white},
        {"rounded top corner", {151, 51}, white},
        {"square bottom corner", {151, 89}, blue},
        {"perspective centre", {100, 70}, black},
        {"perspective narrows", {84, 70}, white},
    };
    for (const auto& probe : probes)
        expectColor(*image, 1, probe);
}

// A card hinged on its left edge that recedes to the right: x' = 0.866 x / w, y' = y / w with
// w = 1 + 0.001 x (x, y from the hinge's middle). Its far edge (x = 100) lands at 78.7 points
// from the hinge and is 1.1 times shorter; a flat map through three corners would keep the
// bottom edge parallel to the top one.
std::shared_ptr<CALayer> recedingCard() {
    const auto root = box({0, 0, 200, 200}, white);
    const auto card = box({50, 50, 100, 100}, black);
    card->addSublayer(box({50, 0, 50, 100}, red));
    // Anchor and position are changed together, so that the card stays at 50 to 150 while the
    // transform now works from the middle of its left edge.
    card->setAnchorPoint({0, 0.5});
    card->setPosition({50, 100});
    CATransform3D t = CATransform3DIdentity;
    t.m11 = 0.866;
    // This entry alone makes w grow with x, without any rotation or depth. The expected places can
    // therefore be worked out from two numbers.
    t.m14 = 0.001;
    card->setTransform(t);
    root->addSublayer(card);
    return root;
}

TEST_F(CARendererTest, PerspectiveWarpsTheLayerAndItsSublayersThroughTheWholeMap) {
    const auto root = recedingCard();
    // At x = 125, 75 points from the hinge, the card's own x is 94.8 and w is 1.095. Its half
    // height there is 50 / 1.095 = 45.7, so the card reaches from 54.3 to 145.7: 60 is inside,
    // while 52 and 149 are outside. The sublayer begins at 50 + 43.3 / 1.05 = 91.2, between the
    // two probes at y = 100.
    const Probe probes[] = {
        {"hinge keeps its height", {55, 52}, black},
        {"near half", {75, 100}, black},
        {"far half is the sublayer", {100, 100}, red},
        {"far top, inside", {125, 60}, red},
        {"far top, above the shortened edge", {125, 52}, white},
        {"far bottom, below the shortened edge", {125, 149}, white},
        {"past the far edge", {135, 100}, white},
    };
    for (const CGFloat scale : {1.0, 3.0}) {
        const auto image = CARenderer::makeImage(*root, scale);
        for (const auto& probe : probes) {
            SCOPED_TRACE(scale);
            expectColor(*image, scale, probe);
        }
    }
}

// A 200-point scene whose sublayers sit at its middle: a red one flat and a blue one 100 points
// nearer the eye. Turned 30° about the vertical axis with perspective 1 / 500, a point at depth
// z in front of the middle goes to x = z sin 30° / (1 − z cos 30° / 500): the blue one's middle
// to 100 + 50 / 0.827 = 160.5 (150.6 to 170.1 across), while the red one stays about the middle
// (91.4 to 108.8). Scaled 2 about the middle instead, the red one spans 80 to 120.
TEST_F(CARendererTest, SublayersArePlacedThroughTheSublayerTransformAboutTheAnchorPoint) {
    CATransform3D perspective = CATransform3DIdentity;
    // Put into the transform that the parent gives its sublayers, this perspective is shared by
    // all of them, seen from one eye over the parent's anchor point.
    perspective.m34 = -1.0 / 500;
    struct Case {
        const char* name;
        CATransform3D sublayerTransform;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"none: the nearer one covers the other",
         CATransform3DIdentity,
         {{"middle", {100, 100}, blue}, {"beside", {115, 100}, white}}},
        {"scaled about the middle",
         CATransform3DMakeScale(2, 2, 1),
         {{"middle", {100, 100}, blue},
          {"inside the doubled size", {82, 118}, blue},
          {"outside it", {78, 100}, white}}},
        {"turned in depth",
         CATransform3DRotate(perspective, std::numbers::pi / 6, 0, 1, 0),
         {{"the flat one stays in the middle", {100, 100}, red},
          {"its edge", {93, 100}, red},
          {"past its edge", {89, 100}, white},
          {"the nearer one moves out", {160, 100}, blue},
          {"enlarged by its nearness", {160, 88.5}, blue},
          {"in front of it", {147, 100}, white},
          {"behind it", {173, 100}, white}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The root is wider than the scene so that a sublayer moved outwards stays in the picture,
        // and the scene has no background that could hide it.
        const auto root = box({0, 0, 300, 200}, white);
        const auto scene = box({0, 0, 200, 200}, std::nullopt);
        root->addSublayer(scene);
        scene->addSublayer(box({90, 90, 20, 20}, red));
        const auto nearer = box({90, 90, 20, 20}, blue);
        // Without perspective the depth changes only the order, so blue covers red exactly. It
        // moves and enlarges the layer once the scene is turned and divides by depth.
        nearer->setZPosition(100);
        scene->addSublayer(nearer);
        scene->setSublayerTransform(c.sublayerTransform);
        for (const CGFloat scale : {1.0, 2.0}) {
            const auto image = CARenderer::makeImage(*root, scale);
            for (const auto& probe : c.probes)
                expectColor(*image, scale, probe);
        }
    }
}

TEST_F(CARendererTest, AnAnimatedSublayerTransformDrawsItsPresentValue) {
    const auto root = box({0, 0, 200, 200}, white);
    root->addSublayer(box({90, 90, 20, 20}, red));
    auto grow = Foundation::makeShared<CABasicAnimation>("sublayerTransform");
    grow->setFromValue(CATransform3DIdentity);
    grow->setToValue(CATransform3DMakeScale(3, 3, 1));
    grow->setDuration(1);
    // The animation is on the root itself. The layer being rendered has no parent, but its
    // transform still applies to its sublayers and has to be read from the presented values.
    root->add(grow, "grow");
    advance(0.5);
    // Twice the size half way: 80 to 120.
    const auto image = CARenderer::makeImage(*root, 1);
    expectColor(*image, 1, {"inside twice the size", {82, 100}, red});
    expectColor(*image, 1, {"outside it", {77, 100}, white});
}

// A projective map keeps straight lines straight, so a white card turned in perspective over
// black has sloped edges along which the ink of each pixel column (or row) across the edge, summed,
// changes in a straight line with the column: an edge pixel covered a little shows a little.
// Pixels dropped or cut where the edge leaves the card's pixels show as steps off that line.
TEST_F(CARendererTest, SlopedEdgesInPerspectiveFadeEvenlyAlongTheirLength) {
    struct Case {
        const char* name;
        CGFloat x, y;       // the turning axis
        bool acrossColumns; // the ink is summed down each column (else along each row)
        int from, to;       // the columns (rows) along the sloped edge, in points
        int inkFrom, inkTo; // the rows (columns) summed, across that edge only, in points
    };
    // The ranges stay clear of the corners, where two edges would mix. In the first case the card
    // spans about 54 to 222 across, so columns 62 to 212 are used, and the top edge runs between y
    // = 57 and 80, within the summed rows 40 to 100.
    const Case cases[] = {
        {"turned about the vertical axis: the top edge slopes", 0, 1, true, 62, 212, 40, 100},
        {"turned about the horizontal axis: the left edge slopes", 1, 0, false, 96, 218, 20, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = box({0, 0, 300, 300}, black);
        const auto card = box({50, 70, 200, 160}, white);
        CATransform3D perspective = CATransform3DIdentity;
        perspective.m34 = -1.0 / 400;
        card->setTransform(CATransform3DRotate(perspective, 0.6, c.x, c.y, 0));
        root->addSublayer(card);
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(scale);
            const auto image = CARenderer::makeImage(*root, scale);
            std::vector<double> xs, inks;
            for (int at = c.from * scale; at < c.to * scale; ++at) {
                // The card is white on black, so red is the share of a pixel that is covered.
                // Summed across the edge it gives the edge's place in that column in fractions of
                // a pixel.
                double ink = 0;
                for (int across = c.inkFrom * scale; across < c.inkTo * scale; ++across)
                    ink +=
                        (c.acrossColumns ? image->colorAt(at, across) : image->colorAt(across, at))
                            ->red;
                xs.push_back(at);
                inks.push_back(ink);
            }
            // The straight line through the sums (least squares), and how far any sum is off it.
            const double n = double(xs.size());
            double sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (std::size_t i = 0; i < xs.size(); ++i) {
                sx += xs[i];
                sy += inks[i];
                sxx += xs[i] * xs[i];
                sxy += xs[i] * inks[i];
            }
            // Slope and offset of the least squares line, from the sums of x, y, x² and xy. The
            // divisor is not zero, because the columns all differ.
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            const double offset = (sy - slope * sx) / n;
            // If the perspective were lost, the edge would be level and its sums would fit a flat
            // line perfectly. The slope shows that there is something to test.
            ASSERT_GT(std::abs(slope), 0.05) << "the edge slopes";
            double worst = 0;
            for (std::size_t i = 0; i < xs.size(); ++i)
                worst = std::max(worst, std::abs(inks[i] - (offset + slope * xs[i])));
            // The worst column decides, not the average, so a single dropped or cut pixel along
            // the edge is enough to fail.
            EXPECT_LT(worst, 0.15) << "an edge pixel's ink is a step off the line";
        }
    }
}

TEST_F(CARendererTest, AFaceTurnedPastTheEyeDrawsNothing) {
    const auto root = recedingCard();
    // The card is the root's first sublayer. Only the m14 entry is changed, so the hinge and the
    // narrowing stay as they were.
    auto t = root->sublayers().front()->transform();
    t.m14 = -0.02; // w reaches 0 at x = 50: the far half is behind the eye
    root->sublayers().front()->setTransform(t);
    const auto image = CARenderer::makeImage(*root, 1);
    // The probe is on the near part, about 10 points from the hinge, where w is still 0.8 and the
    // map gives a usable place. It is white because the whole face is dropped, not only the half
    // behind the eye.
    expectColor(*image, 1, {"nothing of the card", {60, 100}, white});
}

TEST_F(CARendererTest, WritesAPNGAndReportsAPathItCannotWrite) {
    const auto scene = makeScene(0.5, std::numbers::pi / 4);
    const auto path = Foundation::Process::current().sandboxRoot() / "scene.png";
    CARenderer::writePNG(*scene.root, path, 1);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Reading the file back and decoding it shows that it is a complete PNG. At scale 1 its width
    // is the root's 400 points.
    const auto decoded = CGImage::makeFromPNGData(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 400u);

    // The folders in this path do not exist. Writing must not create them or return quietly, but
    // throw.
    const auto missing = Foundation::Process::current().sandboxRoot() / "no" / "such" / "x.png";
    EXPECT_THROW(CARenderer::writePNG(*scene.root, missing, 1), CARenderError);
    // A new layer has empty bounds, so there is no image size to render at. That is reported as
    // the same kind of error.
    EXPECT_THROW((void)CARenderer::makeImage(*Foundation::makeShared<CALayer>(), 1), CARenderError);
}

} // namespace

TEST_F(CARendererTest, PathWithNonFinitePointsIsSkippedAndTheRestStillDraws) {
    // A shape whose arc has a NaN end (a ring fed a NaN share), above and below two boxes.
    const auto root = box({0, 0, 90, 30}, white);
    root->addSublayer(box({0, 0, 30, 30}, red));
    for (const CGFloat bad : {std::numeric_limits<CGFloat>::quiet_NaN(),
                              std::numeric_limits<CGFloat>::infinity()}) {
        auto shape = Foundation::makeShared<CAShapeLayer>();
        shape->setFrame({0, 0, 90, 30});
        // The first point is finite and the next ones are not, so the fault shows up only part of
        // the way through the path.
        CGMutablePath path;
        path.move({45, 15});
        path.addLine({bad, 15});
        path.addLine({45, bad});
        path.closeSubpath();
        shape->setPath(path);
        shape->setFillColor(black);
        shape->setStrokeColor(black);
        shape->setLineWidth(4);
        root->addSublayer(shape);
    }
    // Added after the bad shapes, so it is drawn after them. It shows that a rejected path leaves
    // the drawing context usable and its error does not carry on into later layers.
    root->addSublayer(box({60, 0, 30, 30}, blue));
    const auto image = CARenderer::makeImage(*root, 1);
    expectColor(*image, 1, {"box under the bad shapes", {15, 15}, red});
    // This is the one finite corner of the path, where a fill or stroke of the usable part would
    // leave a black mark.
    expectColor(*image, 1, {"where the bad shapes would be", {45, 15}, white});
    expectColor(*image, 1, {"box above the bad shapes", {75, 15}, blue});
}

namespace {

// A layer kind of the tests' own, drawing a colour it reads from outside its values.
class OutsideColourLayer : public CALayer {
public:
    // Keeps only the pointer, so the colour must outlive the layer. Writing to the colour goes
    // through no setter, and the layer has no way to notice the change.
    explicit OutsideColourLayer(const CGColor* colour) : colour_(colour) {}
    // Reads the colour anew on each call, so the pixels are right only if the renderer really
    // calls this for every frame.
    void drawOwnContent(CGContext& context) const override {
        context.setFillColor(*colour_);
        context.fill(bounds());
    }

private:
    const CGColor* colour_;
};

// Four cards at fractional places: one with a shadow of its drawn shape and a gradient, ring,
// text, translucent badge and masked block inside; a translucent one and an opaque one with a
// shadow path; one clipping its child.
struct Cards {
    // Handles to the layers that the tests change or animate. Each call of makeCards builds a
    // separate tree, so a change made through one set does not reach another.
    std::shared_ptr<CALayer> root, card, badge, masked, clipping, pathCard;
    std::shared_ptr<CAGradientLayer> gradient;
    std::shared_ptr<CAShapeLayer> ring;
    std::shared_ptr<CATextLayer> title;
};

Cards makeCards() {
    Cards c;
    c.root = box({0, 0, 300, 120}, white);
    // At scale 2 the left edge falls on pixel 21 and the top on 24.5, so the top row is covered by
    // half. Content that is kept and drawn again at a place rounded to whole pixels would differ
    // there.
    c.card = box({10.5, 12.25, 120, 70}, white);
    c.card->setCornerRadius(12);
    c.card->setShadowOpacity(0.3);
    c.card->setShadowRadius(6);
    c.card->setShadowOffset({0, 3});
    c.root->addSublayer(c.card);
    c.gradient = Foundation::makeShared<CAGradientLayer>();
    c.gradient->setFrame({8, 8, 40, 40});
    c.gradient->setCornerRadius(8);
    c.gradient->setColors({red, blue});
    c.card->addSublayer(c.gradient);
    c.ring = Foundation::makeShared<CAShapeLayer>();
    c.ring->setFrame({8, 8, 40, 40});
    CGMutablePath arc;
    // A full circle from the top round to the top again. With a stroke end of 0.6 it covers 216°,
    // so both a longer stroke and another line cap are visible.
    arc.addArc({20, 20}, 14, -std::numbers::pi / 2, 1.5 * std::numbers::pi, false);
    c.ring->setPath(arc);
    c.ring->setFillColor(std::nullopt);
    c.ring->setStrokeColor(white);
    c.ring->setLineWidth(4);
    c.ring->setStrokeEnd(0.6);
    c.card->addSublayer(c.ring);
    c.title = Foundation::makeShared<CATextLayer>();
    c.title->setFrame({54, 10, 60, 20});
    c.title->setString("72 bpm");
    c.title->setFontSize(13);
    c.title->setForegroundColor(black);
    c.card->addSublayer(c.title);
    // In the root its centre is at 10.5 + 100 + 7 = 117.5 across and 12.25 + 44 + 7 = 63.25 down.
    // Red at 0.6 over the white card gives (1, 0.4, 0.4).
    c.badge = box({100, 44, 14, 14}, red);
    c.badge->setCornerRadius(7);
    c.badge->setOpacity(0.6);
    c.card->addSublayer(c.badge);
    c.masked = box({54, 40, 30, 24}, green);
    // The mask covers the left 15 of 30 points. A new mask or a change to this one therefore shows
    // or hides part of the green block.
    c.masked->setMask(box({0, 0, 15, 24}, black));
    c.card->addSublayer(c.masked);

    const auto faint = box({150.75, 14.5, 60, 60}, yellow);
    // The opacity applies to the layer and its shadow together, so this card has to be blended as
    // one piece.
    faint->setOpacity(0.8);
    faint->setShadowOpacity(0.5);
    faint->setShadowRadius(4);
    faint->setShadowPath(CGPath::makeRoundedRect({0, 0, 60, 60}, 10, 10));
    c.root->addSublayer(faint);

    c.clipping = box({230, 20, 50, 50}, blue);
    c.clipping->setMasksToBounds(true);
    c.clipping->setCornerRadius(10);
    // The child reaches 25 points past the clip to the right and below, so its far corner is cut
    // by the rounded shape and not by its own edges.
    c.clipping->addSublayer(box({25, 25, 50, 50}, red));
    c.root->addSublayer(c.clipping);

    c.pathCard = box({150.25, 84.5, 120, 28}, white);
    c.pathCard->setShadowOpacity(0.4);
    c.pathCard->setShadowRadius(5);
    c.pathCard->setShadowPath(CGPath::makeRoundedRect({0, 0, 120, 28}, 6, 6));
    c.pathCard->addSublayer(box({4, 4, 20, 20}, green));
    c.root->addSublayer(c.pathCard);
    return c;
}

// Gives every layer of the tree a hidden sublayer of a kind the renderer cannot keep, so the
// whole tree is drawn afresh on every frame.
void drawAfreshAlways(CALayer& layer, const CGColor* colour) {
    // Goes down the tree before adding anything to this layer, so the added layers are not visited
    // and get no children of their own.
    for (const auto& sublayer : std::vector(layer.sublayers()))
        drawAfreshAlways(*sublayer, colour);
    // A mask is not in the list of sublayers, so it has to be visited separately or its content
    // could still be kept.
    if (layer.mask()) drawAfreshAlways(*layer.mask(), colour);
    auto unkept = Foundation::makeShared<OutsideColourLayer>(colour);
    // Hidden, it adds no pixel of its own. The tree keeps its look and differs only in how it may
    // be drawn.
    unkept->setHidden(true);
    layer.addSublayer(unkept);
}

// How many bytes of two renders of one size differ.
std::size_t differingBytes(const CGImage& a, const CGImage& b) {
    const auto& x = a.dataProvider()->bytes();
    const auto& y = b.dataProvider()->bytes();
    // Images of different sizes count as different in as many bytes as the larger one has, so a
    // wrong size cannot pass as 0 differences.
    if (x.size() != y.size()) return std::max(x.size(), y.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        count += x[i] != y[i];
    return count;
}

} // namespace

TEST_F(CARendererTest, TreeDrawnAgainUnchangedLooksAsDrawnAfresh) {
    // Declared before the trees, because their hidden layers point to it and must not outlive it.
    // Its value does not matter, since those layers are not drawn.
    const CGColor unused = black;
    const auto kept = makeCards();
    const auto fresh = makeCards();
    drawAfreshAlways(*fresh.root, &unused);
    for (const CGFloat scale : {1.0, 2.0, 3.0}) {
        // The same kept tree is rendered at all three scales in turn, twice at each. This also
        // catches content made for one scale and used again at another.
        const auto reference = CARenderer::makeImage(*fresh.root, scale);
        const auto first = CARenderer::makeImage(*kept.root, scale);
        const auto again = CARenderer::makeImage(*kept.root, scale);
        EXPECT_EQ(differingBytes(*first, *reference), 0u) << "first frame at " << scale;
        EXPECT_EQ(differingBytes(*again, *reference), 0u) << "second frame at " << scale;
    }
    // The scene is what it seems: a soft shadow under the card, the badge half through.
    const auto image = CARenderer::makeImage(*kept.root, 2);
    // The card ends at 12.25 + 70 = 82.25, so y = 85 is just below it, inside a shadow moved down
    // by 3. The limits on both sides rule out a missing shadow as well as a hard one.
    const auto shade = image->colorAt(70 * 2, 85 * 2);
    ASSERT_TRUE(shade.has_value());
    EXPECT_LT(shade->red, 0.99) << "shadow below the card";
    EXPECT_GT(shade->red, 0.7) << "a soft one";
    expectColor(*image, 2, {"badge over the white card", {117.5, 63.25}, {1, 0.4, 0.4, 1}});
}

TEST_F(CARendererTest, EveryChangeShowsInTheNextFrame) {
    // Each change, made after a frame was drawn, shows in the next exactly as in a tree that was
    // built with it and drawn afresh.
    const auto picture = [] {
        // The upper half is blue and the lower half stays clear, so as contents it changes the
        // masked block only in part and lets the green show below.
        const auto bitmap = CGContext::makeBitmap(4, 4);
        bitmap->setFillColor(blue);
        bitmap->fill({0, 0, 4, 2});
        return bitmap->makeImage();
    }();
    struct Change {
        const char* what;
        std::function<void(Cards&)> make;
    };
    // Each change runs on two separate trees, so it may use only what it reaches through its Cards
    // argument. The list covers the layer's own values, values of the subclasses, the order and
    // number of sublayers, masks, contents and layers that lie deeper in the tree.
    const Change changes[] = {
        {"card colour", [](Cards& c) { c.card->setBackgroundColor(yellow); }},
        {"card corners", [](Cards& c) { c.card->setCornerRadius(30); }},
        {"rounded corners chosen",
         [](Cards& c) { c.card->setMaskedCorners(CACornerMask::layerMinXMinYCorner); }},
        {"shadow offset",
         [](Cards& c) {
             c.card->setShadowOffset({6, 8});
         }},
        {"shadow radius", [](Cards& c) { c.card->setShadowRadius(2); }},
        {"card moved",
         [](Cards& c) {
             c.card->setPosition({90.25, 50});
         }},
        {"shadow path",
         [](Cards& c) {
             c.pathCard->setShadowPath(CGPath::make({0, 0, 60, 28}));
         }},
        {"path shadow colour", [](Cards& c) { c.pathCard->setShadowColor(blue); }},
        {"path card's child", [](Cards& c) { c.pathCard->sublayers()[0]->setOpacity(0.5); }},
        {"gradient colours",
         [](Cards& c) {
             c.gradient->setColors({green, yellow});
         }},
        {"ring stroke end", [](Cards& c) { c.ring->setStrokeEnd(0.9); }},
        {"ring line cap", [](Cards& c) { c.ring->setLineCap(CAShapeLayerLineCap::round); }},
        {"ring line width", [](Cards& c) { c.ring->setLineWidth(8); }},
        {"title text", [](Cards& c) { c.title->setString("105 bpm"); }},
        {"title alignment",
         [](Cards& c) { c.title->setAlignmentMode(CATextLayerAlignmentMode::right); }},
        {"badge opacity", [](Cards& c) { c.badge->setOpacity(0.2); }},
        {"badge hidden", [](Cards& c) { c.badge->setHidden(true); }},
        {"badge removed", [](Cards& c) { c.badge->removeFromSuperlayer(); }},
        {"ring moved under the gradient",
         [](Cards& c) { c.card->insertSublayer(c.ring, std::size_t{0}); }},
        {"layer added",
         [](Cards& c) {
             c.card->addSublayer(box({60, 30, 20, 10}, blue));
         }},
        {"mask changed",
         [](Cards& c) {
             c.masked->mask()->setBounds({0, 0, 30, 8});
         }},
        {"mask replaced",
         [](Cards& c) {
             c.masked->setMask(box({15, 0, 15, 24}, black));
         }},
        {"contents set", [&picture](Cards& c) { c.masked->setContents(picture); }},
        {"clipped child border",
         [](Cards& c) {
             c.clipping->sublayers()[0]->setBorderWidth(3);
             c.clipping->sublayers()[0]->setBorderColor(green);
         }},
    };
    const CGColor unused = black;
    for (const Change& change : changes) {
        // The render that follows, with its result thrown away, is the point of the test: it gives
        // the renderer a first frame to keep. Without it the changed tree would be drawn for the
        // first time and nothing old could show.
        auto kept = makeCards();
        (void)CARenderer::makeImage(*kept.root, 2);
        change.make(kept);
        // This tree gets the change before its first render and cannot be kept either, so no
        // earlier look can be part of it.
        auto fresh = makeCards();
        change.make(fresh);
        drawAfreshAlways(*fresh.root, &unused);
        const auto before = CARenderer::makeImage(*makeCards().root, 2);
        const auto expected = CARenderer::makeImage(*fresh.root, 2);
        // A change that left the picture as it was would match even if the renderer missed it, so
        // each one must first prove that it is visible.
        ASSERT_GT(differingBytes(*before, *expected), 0u) << change.what << " changes the look";
        EXPECT_EQ(differingBytes(*CARenderer::makeImage(*kept.root, 2), *expected), 0u)
            << change.what;
    }
}

TEST_F(CARendererTest, AnimationsAndOutsideContentAreDrawnEveryFrame) {
    // A card whose badge fades in over a second, and one holding a layer that paints a colour
    // the test changes between frames without telling the layer.
    CGColor outside = red;
    // The card now holds a layer whose pixels can change unseen, next to an animated one. The rest
    // of the tree does not change, which is where old pixels could wrongly be used again.
    auto kept = makeCards();
    auto painted = Foundation::makeShared<OutsideColourLayer>(&outside);
    painted->setFrame({90, 10, 20, 20});
    kept.card->addSublayer(painted);
    auto fade = Foundation::makeShared<CABasicAnimation>("opacity");
    fade->setFromValue(CGFloat(0));
    fade->setDuration(1);
    // The model goes straight to 1 and the animation starts at 0, so the opacity shown equals the
    // time passed until the fade ends.
    kept.badge->setOpacity(1);
    kept.badge->add(fade, "fade");
    // Builds the expected picture without any animation: the badge gets the presented opacity as
    // its model value, and the painted layer reads the same outside colour.
    const auto fresh = [&](CGFloat badgeOpacity) {
        auto c = makeCards();
        c.badge->setOpacity(badgeOpacity);
        auto layer = Foundation::makeShared<OutsideColourLayer>(&outside);
        layer->setFrame({90, 10, 20, 20});
        c.card->addSublayer(layer);
        return CARenderer::makeImage(*c.root, 2);
    };
    advance(0.25);
    EXPECT_EQ(differingBytes(*CARenderer::makeImage(*kept.root, 2), *fresh(0.25)), 0u);
    advance(0.5);
    EXPECT_EQ(differingBytes(*CARenderer::makeImage(*kept.root, 2), *fresh(0.75)), 0u);
    // The total is now 1.25 s. Running until idle lets the finished fade be taken off the layer,
    // which the assert needs before the last comparisons.
    advance(0.5);
    runUntilIdle();
    ASSERT_FALSE(kept.badge->hasAnimations()) << "the fade is over";
    EXPECT_EQ(differingBytes(*CARenderer::makeImage(*kept.root, 2), *fresh(1)), 0u);
    // No animation is left that could cause a redraw and no setter is called, so the new colour
    // shows only if the layer's own drawing runs again.
    outside = blue;
    const auto image = CARenderer::makeImage(*kept.root, 2);
    EXPECT_EQ(differingBytes(*image, *fresh(1)), 0u);
    // The byte comparison would also hold if both trees were wrong in the same way. This probes
    // the middle of the painted layer, at 10.5 + 90 + 10 across and 12.25 + 10 + 10 down.
    expectColor(*image, 2, {"the outside colour as it is now", {110.5, 32.25}, blue});
}
