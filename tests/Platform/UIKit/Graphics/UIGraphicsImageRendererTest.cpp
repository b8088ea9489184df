/*
 * Checks that an image renderer makes a bitmap of the right pixel size, runs the drawing block
 * with its context current, and returns the result as an image or as PNG bytes. The current
 * context behaves as a stack: a renderer pushes its own before the block and pops it afterwards,
 * also when the block throws or starts another renderer. Blocks draw in points, and the scale is
 * already in the context's transform. Several tests therefore check the current context before,
 * inside and after a block.
 */
#include "UIKit/UIGraphicsImageRenderer.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"

#include "Support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(UIGraphicsImageRendererTest, ImageHasSizeTimesScalePixels) {
    struct Case {
        const char* name;
        CGSize size;
        CGFloat scale;
        std::size_t width, height;
    };
    // Pixels are points times scale, rounded up so that no part of a point is cut off: 10.5 × 3 =
    // 31.5 gives 32, and 0.2 × 3 = 0.6 gives 1.
    const Case cases[] = {
        {"1x", {20, 10}, 1, 20, 10},
        {"3x", {390, 844}, 3, 1170, 2532},
        {"fractional points round up", {10.5, 0.2}, 3, 32, 1},
        {"2x", {7, 3}, 2, 14, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UIGraphicsImageRenderer renderer(c.size, {.scale = c.scale});
        const auto image = renderer.image([](UIGraphicsImageRendererContext&) {});
        ASSERT_TRUE(image->cgImage());
        EXPECT_EQ(image->cgImage()->width(), c.width);
        EXPECT_EQ(image->cgImage()->height(), c.height);
        EXPECT_EQ(image->scale(), c.scale);
    }
}

TEST(UIGraphicsImageRendererTest, ImpossibleSizeIsRefusedWithoutDrawing) {
    bool drew = false;
    const auto draw = [&](UIGraphicsImageRendererContext&) { drew = true; };
    // A width of 3e12 pixels must fail while the bitmap is being made, before the block runs and
    // without leaving a context behind.
    EXPECT_THROW((void)UIGraphicsImageRenderer({1e12, 10}, {.scale = 3}).image(draw),
                 CGContextError);
    EXPECT_FALSE(drew);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
}

TEST(UIGraphicsImageRendererTest, BlockDrawsInPointsOnATransparentBitmap) {
    const UIGraphicsImageRenderer renderer({10, 10}, {.scale = 3});
    const auto image = renderer.image([](UIGraphicsImageRendererContext& context) {
        EXPECT_EQ(context.format().scale, 3);
        // A plain scale, with no flip: y grows downwards, and one point covers 3 × 3 pixels.
        EXPECT_EQ(context.cgContext()->ctm(), CGAffineTransform::scale(3, 3));
        UIColor::yellowColor().setFill();
        context.fill({1, 1, 1, 1}); // pixels 3..5
    });
    const auto& cg = *image->cgImage();
    // The first and last filled pixels and their outer neighbours are read, so an error of one
    // pixel at either edge shows.
    EXPECT_EQ(cg.colorAt(3, 3), (CGColor{1, 1, 0, 1}));
    EXPECT_EQ(cg.colorAt(5, 5), (CGColor{1, 1, 0, 1}));
    EXPECT_EQ(cg.colorAt(2, 3), CGColor::clear());
    EXPECT_EQ(cg.colorAt(6, 5), CGColor::clear());
}

TEST(UIGraphicsImageRendererTest, ContextIsCurrentOnlyInsideTheBlockAndNests) {
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    std::shared_ptr<CGContext> outer;
    const UIGraphicsImageRenderer renderer({4, 4});
    const auto image = renderer.image([&](UIGraphicsImageRendererContext& context) {
        outer = UIGraphicsGetCurrentContext();
        EXPECT_EQ(outer, context.cgContext());
        const auto inner = UIGraphicsImageRenderer({2, 2}).image(
            [&](UIGraphicsImageRendererContext& innerContext) {
                EXPECT_EQ(UIGraphicsGetCurrentContext(), innerContext.cgContext());
            });
        // The inner renderer has to restore the outer context, not clear it, or the rest of this
        // block would have nothing current to draw into.
        EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
        UIColor::redColor().setFill();
        context.fill({0, 0, 4, 4});
        // currentImage gives what has been drawn so far, while the block is still running.
        EXPECT_EQ(context.currentImage()->pixelColor({1, 1}), UIColor::redColor());
    });
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
    // A block that throws still pops its context.
    EXPECT_THROW((void)renderer.image(
                     [](UIGraphicsImageRendererContext&) { throw std::runtime_error("x"); }),
                 std::runtime_error);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), nullptr);
}

// Writes a small composition for people to look at; checks only that it is a PNG of the right size.
TEST(UIGraphicsImageRendererTest, WritesACompositionAsPNG) {
    const UIGraphicsImageRenderer renderer({120, 80}, {.scale = 2});
    const auto png = renderer.pngData([](UIGraphicsImageRendererContext& context) {
        const auto cg = context.cgContext();
        // The clip can only be undone by restoring a saved state, so the gradient is drawn between
        // save and restore.
        cg->saveGState();
        UIBezierPath::make(CGRect(10, 10, 100, 60), 16)->addClip();
        cg->drawLinearGradient(CGGradient({{0.95, 0.3, 0.35, 1}, {0.55, 0.2, 0.8, 1}}), {10, 10},
                               {110, 70},
                               CGGradientDrawingOptions::drawsBeforeStartLocation |
                                   CGGradientDrawingOptions::drawsAfterEndLocation);
        cg->restoreGState();
        UIColor(1, 1, 1, 0.9).setStroke();
        // 6.283 is just short of 2π, so the arc is almost a full circle.
        const auto ring = UIBezierPath::make(CGPoint{60, 40}, 18, 0, 6.283, true);
        ring->setLineWidth(4);
        ring->setLineDash({6, 4}, 0);
        ring->stroke();
    });
    // A PNG starts with an eight-byte signature, so a usable file must be longer than that.
    ASSERT_GT(png.size(), 8u);
    // The bytes hold 240 × 160 pixels; the scale of 2 is passed in to get back to 120 × 80 points.
    const auto image = UIImage::make(png, 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (CGSize{120, 80}));
    std::ofstream(TestPaths::picture("UIGraphicsImageRenderer-composition.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

} // namespace
