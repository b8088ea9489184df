/*
 * Draws into small bitmap contexts and reads back individual pixels to pin down filling, stroking,
 * clipping, state saving, images, gradients and call recording. The usual path is makeBitmap, then
 * state setters, then drawing calls, then makeImage, whose bytes the pixel helper samples. Pixel
 * rows are counted from the top in user space with no flip, so a rect at y = 5 starts in row 5.
 * Samples are mostly taken just inside and just outside an expected edge, which catches shifts of
 * a single pixel.
 */
#include "CoreGraphics/CGContext.hpp"

#include "CoreGraphics/CGImage.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numbers>

namespace {

using RGBA = std::array<int, 4>;

// Premultiplied bytes of one pixel of the context's bitmap.
RGBA pixel(const CGImage& image, std::size_t x, std::size_t y) {
    // Rows are found through bytesPerRow, not width * 4, so padding at the end of a row would not
    // shift the result. The 4-byte step requires a 32-bit image, and x and y must lie inside it.
    const auto* p = image.dataProvider()->bytes().data() + y * image.bytesPerRow() + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// These are compared byte for byte, so samples against them must lie where coverage is full or
// zero, away from antialiased edges.
constexpr RGBA clear{0, 0, 0, 0};
constexpr RGBA red{255, 0, 0, 255};
constexpr RGBA blue{0, 0, 255, 255};
const CGColor redColor{1, 0, 0, 1};
const CGColor blueColor{0, 0, 1, 1};

TEST(CGContextTest, FilledRectCoversItsPixelsAndNothingElse) {
    const auto context = CGContext::makeBitmap(40, 30);
    context->setFillColor(redColor);
    // The rect spans x 10..30 and y 5..15 with its far edges excluded, so (29, 14) is the last
    // painted pixel and column 30 and row 15 stay empty.
    context->fill({10, 5, 20, 10});
    const auto image = context->makeImage();
    ASSERT_EQ(image->width(), 40u);
    ASSERT_EQ(image->height(), 30u);
    EXPECT_EQ(image->alphaInfo(), CGImageAlphaInfo::premultipliedLast);
    EXPECT_EQ(pixel(*image, 10, 5), red);
    EXPECT_EQ(pixel(*image, 29, 14), red);
    EXPECT_EQ(pixel(*image, 9, 5), clear);
    EXPECT_EQ(pixel(*image, 30, 14), clear);
    EXPECT_EQ(pixel(*image, 10, 15), clear);
    EXPECT_EQ(pixel(*image, 10, 4), clear);
}

TEST(CGContextTest, TransformsScaleAndMoveWhatIsDrawn) {
    const auto context = CGContext::makeBitmap(60, 60);
    context->scaleBy(3, 3);
    context->translateBy(2, 2);
    // The later translation happens in the already scaled space, so a move of 2 becomes 6 pixels.
    // Were the two calls applied the other way round, the offset would be 2.
    EXPECT_EQ(context->ctm(), (CGAffineTransform{3, 0, 0, 3, 6, 6}));
    context->setFillColor(blueColor);
    context->fill({0, 0, 4, 4}); // pixels 6..17
    const auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 6, 6), blue);
    EXPECT_EQ(pixel(*image, 17, 17), blue);
    EXPECT_EQ(pixel(*image, 5, 6), clear);
    EXPECT_EQ(pixel(*image, 18, 17), clear);
}

TEST(CGContextTest, RestoreBringsBackColourTransformAndClip) {
    const auto context = CGContext::makeBitmap(20, 20);
    context->setFillColor(redColor);
    // Everything changed from here to the restore must be undone: fill colour, translation, alpha
    // and clip.
    context->saveGState();
    context->setFillColor(blueColor);
    context->translateBy(5, 0);
    context->setAlpha(0.5);
    // The clip is given in the translated space, so x 0..5 lands on pixels 5..9.
    context->clip(CGRect(0, 0, 5, 5));
    context->fill({0, 0, 20, 20}); // clipped to pixels 5..9 × 0..4
    context->restoreGState();
    EXPECT_EQ(context->fillColor(), redColor);
    EXPECT_EQ(context->alpha(), 1);
    EXPECT_TRUE(context->ctm().isIdentity());
    context->fill({0, 10, 20, 10}); // unclipped again
    context->restoreGState();       // an unbalanced restore is ignored
    const auto image = context->makeImage();
    // Blue at alpha 0.5 gives 127.5, stored as 128, and premultiplying brings the blue byte down
    // to the same value as alpha.
    EXPECT_EQ(pixel(*image, 7, 2), (RGBA{0, 0, 128, 128}));
    EXPECT_EQ(pixel(*image, 12, 2), clear);
    EXPECT_EQ(pixel(*image, 0, 10), red);
    EXPECT_EQ(pixel(*image, 19, 19), red);
}

TEST(CGContextTest, RoundedRectLeavesItsCornersBare) {
    const auto context = CGContext::makeBitmap(100, 100);
    context->setFillColor(redColor);
    context->addPath(CGPath::makeRoundedRect({0, 0, 100, 100}, 20, 20));
    context->fillPath();
    // Filling consumes the current path, so the next shape starts from an empty one.
    EXPECT_TRUE(context->isPathEmpty());
    const auto image = context->makeImage();
    // The corner pixel's centre (0.5, 0.5) is about 27.6 from the arc centre (20, 20), well beyond
    // the radius of 20, so not even partial coverage reaches it.
    EXPECT_EQ(pixel(*image, 0, 0), clear);
    EXPECT_EQ(pixel(*image, 99, 99), clear);
    EXPECT_EQ(pixel(*image, 50, 0), red);
    EXPECT_EQ(pixel(*image, 50, 50), red);
}

TEST(CGContextTest, EvenOddFillLeavesTheHoleOpen) {
    const auto context = CGContext::makeBitmap(30, 30);
    context->setFillColor(redColor);
    context->addRect({0, 0, 30, 30});
    context->addRect({10, 10, 10, 10});
    // The pixel at (15, 15) lies inside both rects, an even count, so it stays empty; (5, 5) lies
    // inside one. A winding fill would cover both because the rects run in the same direction.
    context->fillPath(CGPathFillRule::evenOdd);
    const auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 15, 15), clear);
    EXPECT_EQ(pixel(*image, 5, 5), red);
}

TEST(CGContextTest, StrokeCentresTheLineOnThePath) {
    const auto context = CGContext::makeBitmap(20, 20);
    context->setStrokeColor(blueColor);
    // Half the width goes to each side of y = 10, so the line covers y 8..12, which is rows 8 to
    // 11 exactly.
    context->setLineWidth(4);
    context->setLineCap(CGLineCap::butt);
    context->move({0, 10});
    context->addLine({20, 10});
    context->strokePath();
    const auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 5, 8), blue);
    EXPECT_EQ(pixel(*image, 5, 11), blue);
    EXPECT_EQ(pixel(*image, 5, 7), clear);
    EXPECT_EQ(pixel(*image, 5, 12), clear);
}

TEST(CGContextTest, DashedStrokeLeavesGaps) {
    const auto context = CGContext::makeBitmap(20, 4);
    context->setStrokeColor(blueColor);
    context->setLineWidth(4);
    // Starting at phase 0, the line is on for x 0..5, off for 5..10 and on again for 10..15, so
    // columns 2, 7 and 12 sample one dash, one gap and the next dash.
    context->setLineDash(0, {5, 5});
    context->move({0, 2});
    context->addLine({20, 2});
    context->strokePath();
    auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 2, 2), blue);
    EXPECT_EQ(pixel(*image, 7, 2), clear);
    EXPECT_EQ(pixel(*image, 12, 2), blue);
    // A pattern with nothing on draws a solid line rather than breaking the context.
    context->setLineDash(0, {0, 0});
    // The first stroke used up the path, so the line has to be built again.
    context->move({0, 2});
    context->addLine({20, 2});
    context->strokePath();
    image = context->makeImage();
    // The first stroke's dashes are still in the bitmap, so only a column that was a gap before
    // can show that the second line is solid.
    EXPECT_EQ(pixel(*image, 7, 2), blue);
}

TEST(CGContextTest, ClearMakesPixelsTransparent) {
    const auto context = CGContext::makeBitmap(10, 10);
    context->setFillColor(redColor);
    context->fill({0, 0, 10, 10});
    // Clearing erases pixels regardless of the fill colour, where filling with a transparent
    // colour would leave the red in place.
    context->clear({0, 0, 5, 10});
    const auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 2, 2), clear);
    EXPECT_EQ(pixel(*image, 7, 2), red);
}

TEST(CGContextTest, ConveniencesKeepTheCurrentPath) {
    const auto context = CGContext::makeBitmap(10, 10);
    context->setFillColor(redColor);
    context->addRect({0, 0, 5, 5});
    // This rect is painted on its own, without being added to the pending path or consuming it.
    // The later fillPath therefore still paints the first square, and (7, 2), outside both
    // squares, stays empty.
    context->fill({5, 5, 5, 5});
    EXPECT_FALSE(context->isPathEmpty());
    context->fillPath();
    const auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 2, 2), red);
    EXPECT_EQ(pixel(*image, 7, 7), red);
    EXPECT_EQ(pixel(*image, 7, 2), clear);
}

TEST(CGContextTest, DrawnImageIsScaledIntoItsRect) {
    // A 2 × 1 image, red then blue, drawn 10 × 10 at (5, 5).
    CGImage::Layout layout;
    // The fields not set here keep their defaults, and the 8 bytes per row hold two 4-byte pixels.
    layout.width = 2;
    layout.height = 1;
    layout.bytesPerRow = 8;
    const CGImage source(layout, {255, 0, 0, 255, 0, 0, 255, 255});
    const auto context = CGContext::makeBitmap(20, 20);
    // Each source pixel is stretched to 5 columns, red over 5..9 and blue over 10..14. The samples
    // at 6 and 13 keep away from the seam, where smoothing may mix the two colours.
    context->draw(source, {5, 5, 10, 10});
    const auto image = context->makeImage();
    EXPECT_EQ(pixel(*image, 6, 10), red);
    EXPECT_EQ(pixel(*image, 13, 10), blue);
    EXPECT_EQ(pixel(*image, 4, 10), clear);
    EXPECT_EQ(pixel(*image, 15, 10), clear);
}

TEST(CGContextTest, ImagesOfEveryLayoutDrawAlikeEachTime) {
    // One pixel of each layout, drawn 2 × 2 into a fresh bitmap three times (the image's
    // pixels are converted for drawing once and reused): premultiplied bytes every time.
    struct Case {
        const char* name;
        CGImageAlphaInfo alpha;
        std::size_t bitsPerPixel;
        CGColorSpaceModel model;
        std::vector<std::uint8_t> bytes;
        RGBA expected;
    };
    // The four-channel colours with alpha 102 describe the same colour in different byte orders.
    // For the straight layout, 255 * 102 / 255 gives 102 and 128 * 102 / 255 gives 51.2, stored as
    // 51. In the skip layout the fourth byte, 7, is ignored and the pixel counts as opaque.
    const Case cases[] = {
        {"premultiplied last",
         CGImageAlphaInfo::premultipliedLast,
         32,
         CGColorSpaceModel::rgb,
         {102, 0, 51, 102},
         {102, 0, 51, 102}},
        {"premultiplied first",
         CGImageAlphaInfo::premultipliedFirst,
         32,
         CGColorSpaceModel::rgb,
         {102, 102, 0, 51},
         {102, 0, 51, 102}},
        {"straight last",
         CGImageAlphaInfo::last,
         32,
         CGColorSpaceModel::rgb,
         {255, 0, 128, 102},
         {102, 0, 51, 102}},
        {"skip last",
         CGImageAlphaInfo::noneSkipLast,
         32,
         CGColorSpaceModel::rgb,
         {255, 0, 51, 7},
         {255, 0, 51, 255}},
        {"packed rgb",
         CGImageAlphaInfo::none,
         24,
         CGColorSpaceModel::rgb,
         {255, 0, 51},
         {255, 0, 51, 255}},
        {"grey", CGImageAlphaInfo::none, 8, CGColorSpaceModel::monochrome, {51}, {51, 51, 51, 255}},
    };
    for (const Case& c : cases) {
        CGImage::Layout layout;
        layout.width = 1;
        layout.height = 1;
        layout.bitsPerPixel = c.bitsPerPixel;
        layout.bytesPerRow = c.bitsPerPixel / 8;
        layout.colorSpaceModel = c.model;
        layout.alphaInfo = c.alpha;
        // The image is built outside the loop so that the second and third draws meet the same
        // object, and with it any pixels it has kept from the first.
        const CGImage source(layout, c.bytes);
        for (int time = 0; time < 3; ++time) {
            // A fresh bitmap keeps the passes independent: a second draw over the first at alpha
            // 102 would build up to about 163 and hide whether the draws agree.
            const auto context = CGContext::makeBitmap(4, 4);
            context->draw(source, {1, 1, 2, 2});
            const auto image = context->makeImage();
            EXPECT_EQ(pixel(*image, 1, 1), c.expected) << c.name << ", time " << time;
            EXPECT_EQ(pixel(*image, 2, 2), c.expected) << c.name << ", time " << time;
            EXPECT_EQ(pixel(*image, 0, 0), clear) << c.name << ", time " << time;
        }
    }
}

TEST(CGContextTest, LinearGradientRunsFromStartToEndColour) {
    const CGGradient gradient({redColor, blueColor});
    const auto context = CGContext::makeBitmap(100, 10);
    context->drawLinearGradient(gradient, {0, 0}, {100, 0},
                                CGGradientDrawingOptions::drawsBeforeStartLocation |
                                    CGGradientDrawingOptions::drawsAfterEndLocation);
    const auto image = context->makeImage();
    const RGBA first = pixel(*image, 0, 5), middle = pixel(*image, 50, 5),
               last = pixel(*image, 99, 5);
    // Colours are taken near pixel centres, so column 0 sits at 0.5% of the ramp and is not pure
    // red. Column 50 sits at 50.5%, giving about 126 red and 129 blue, hence the tolerances.
    EXPECT_GE(first[0], 250);
    EXPECT_LE(first[2], 5);
    EXPECT_NEAR(middle[0], 127, 4);
    EXPECT_NEAR(middle[2], 127, 4);
    EXPECT_GE(last[2], 250);
    EXPECT_EQ(last[3], 255);
}

TEST(CGContextTest, GradientOptionsDecideWhetherItGoesPastItsEnds) {
    const CGGradient gradient({redColor, blueColor});
    struct Case {
        const char* name;
        CGGradientDrawingOptions options;
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"neither", CGGradientDrawingOptions::none, false, false},
        {"before", CGGradientDrawingOptions::drawsBeforeStartLocation, true, false},
        {"after", CGGradientDrawingOptions::drawsAfterEndLocation, false, true},
        {"both",
         CGGradientDrawingOptions::drawsBeforeStartLocation |
             CGGradientDrawingOptions::drawsAfterEndLocation,
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto context = CGContext::makeBitmap(30, 4);
        context->drawLinearGradient(gradient, {10, 0}, {20, 0}, c.options);
        const auto image = context->makeImage();
        // Columns 2 and 27 lie on either side of the 10..20 ramp, so each is painted just when the
        // matching option extends the end colour. Column 15 is inside the ramp and must be opaque
        // whatever the options are.
        EXPECT_EQ(pixel(*image, 2, 2), c.before ? red : clear);
        EXPECT_EQ(pixel(*image, 27, 2), c.after ? blue : clear);
        EXPECT_EQ(pixel(*image, 15, 2)[3], 255);
    }
}

TEST(CGContextTest, RepeatedGradientsPaintAlikeInsideTheirClips) {
    // The same 10 x 10 ramp, clipped to a circle, painted four times at whole-pixel steps of
    // 12 (at 2x: 24 pixels): a repeat puts down the first one's pixels, in its own place, and a
    // half-transparent repeat blends as a first paint would.
    const CGGradient gradient({redColor, blueColor});
    const auto context = CGContext::makeBitmap(100, 20);
    context->scaleBy(2, 2);
    for (int i = 0; i < 4; ++i) {
        // Saving and restoring on each pass makes the shift count from the origin instead of
        // adding up, and drops the previous clip. Clips intersect, so without the restore the
        // second circle would meet the first in nothing and paint no pixels.
        context->saveGState();
        context->translateBy(12.0 * i, 0);
        if (i == 3) context->setAlpha(0.5);
        context->addPath(CGPath::makeEllipse({0, 0, 10, 10}));
        context->clip();
        context->drawLinearGradient(gradient, {0, 0}, {10, 0},
                                    CGGradientDrawingOptions::drawsBeforeStartLocation |
                                        CGGradientDrawingOptions::drawsAfterEndLocation);
        context->restoreGState();
    }
    const auto image = context->makeImage();
    // The 20 x 20 block is the first circle's whole bounding square in pixels, so the comparison
    // includes the partly covered pixels along its edge.
    for (std::size_t y = 0; y < 20; ++y) {
        for (std::size_t x = 0; x < 20; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << ", " << y);
            const RGBA first = pixel(*image, x, y);
            EXPECT_EQ(pixel(*image, x + 24, y), first);
            EXPECT_EQ(pixel(*image, x + 48, y), first);
            // Alpha halves along with the colours because the bytes are premultiplied; a
            // difference of 1 is left for rounding.
            for (int channel = 0; channel < 4; ++channel)
                EXPECT_NEAR(pixel(*image, x + 72, y)[channel], first[channel] / 2.0, 1);
        }
    }
    EXPECT_EQ(pixel(*image, 0, 0), clear) << "outside the circle";
    EXPECT_EQ(pixel(*image, 22, 10), clear) << "between two circles";
    // Column 34 is column 10 of the second circle, at 10.5 / 20 of the ramp, which gives about 121
    // red and 134 blue.
    const RGBA middle = pixel(*image, 34, 10);
    EXPECT_NEAR(middle[0], 127, 8);
    EXPECT_NEAR(middle[2], 127, 8);
    EXPECT_EQ(middle[3], 255);
}

TEST(CGContextTest, RadialGradientIsStartColourAtTheCentre) {
    const CGGradient gradient({redColor, blueColor}, {0, 1});
    const auto context = CGContext::makeBitmap(41, 41);
    // The centre (20.5, 20.5) is the middle of pixel (20, 20), so that pixel samples the ramp at
    // its very start. Pixel (0, 0) is about 28 away, past the radius of 20.
    context->drawRadialGradient(gradient, {20.5, 20.5}, 0, {20.5, 20.5}, 20,
                                CGGradientDrawingOptions::none);
    const auto image = context->makeImage();
    EXPECT_GE(pixel(*image, 20, 20)[0], 240);
    EXPECT_EQ(pixel(*image, 0, 0), clear); // beyond the end radius
}

TEST(CGContextTest, RecordingKeepsEachCallWithItsPixelBounds) {
    using Kind = CGDrawingCall::Kind;
    const auto context = CGContext::makeBitmap(60, 60);
    context->fill({0, 0, 1, 1}); // not recorded yet
    context->setRecordsCalls(true);
    // Transform and state setters add no entries of their own; they show up in the bounds, colour,
    // line width and alpha of the calls that follow.
    context->scaleBy(2, 2);
    context->saveGState();
    context->setAlpha(0.5);
    context->setFillColor(redColor);
    context->fill({1, 2, 3, 4});
    context->clip(CGRect(0, 0, 10, 10));
    const CGGradient gradient({redColor, blueColor});
    context->drawLinearGradient(gradient, {0, 0}, {10, 0}, CGGradientDrawingOptions::none);
    context->restoreGState();
    context->setStrokeColor(blueColor);
    context->setLineWidth(3);
    context->addPath(CGPath::makeEllipse({5, 5, 10, 10}));
    // One fillStroke call is recorded as two entries, the fill before the stroke.
    context->drawPath(CGPathDrawingMode::fillStroke);
    context->setRecordsCalls(false);
    context->fill({0, 0, 1, 1});

    // Bounds are in pixels after the 2x scale, so {1, 2, 3, 4} becomes {2, 4, 6, 8}, and the
    // gradient's bounds equal the clip area. The stroke's bounds are those of the path without the
    // line's thickness, and its width stays 3, unscaled. Calls without a single colour carry
    // clear. The restore entry already shows the restored alpha of 1.
    const std::vector<CGDrawingCall> expected{
        {Kind::saveGState, {}, CGColor::clear(), {}, 0, 1},
        {Kind::fillPath, {2, 4, 6, 8}, redColor, {}, 0, 0.5},
        {Kind::clip, {0, 0, 20, 20}, CGColor::clear(), {}, 0, 0.5},
        {Kind::drawLinearGradient, {0, 0, 20, 20}, CGColor::clear(), {redColor, blueColor}, 0, 0.5},
        {Kind::restoreGState, {}, CGColor::clear(), {}, 0, 1},
        {Kind::fillPath, {10, 10, 20, 20}, CGColor::black(), {}, 0, 1}, // the fill colour was
                                                                        // restored
        {Kind::strokePath, {10, 10, 20, 20}, blueColor, {}, 3, 1},
    };
    const auto& calls = context->recordedCalls();
    // A size mismatch must stop the test here, since the loop indexes both lists together.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(calls[i]));
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        // Bounds pass through transform and curve arithmetic and get a tolerance, while the
        // remaining fields are stored settings and must match exactly.
        EXPECT_NEAR(calls[i].bounds.minX(), expected[i].bounds.minX(), 1e-6);
        EXPECT_NEAR(calls[i].bounds.minY(), expected[i].bounds.minY(), 1e-6);
        EXPECT_NEAR(calls[i].bounds.width(), expected[i].bounds.width(), 1e-6);
        EXPECT_NEAR(calls[i].bounds.height(), expected[i].bounds.height(), 1e-6);
        EXPECT_EQ(calls[i].color, expected[i].color);
        EXPECT_EQ(calls[i].colors, expected[i].colors);
        EXPECT_EQ(calls[i].lineWidth, expected[i].lineWidth);
        EXPECT_EQ(calls[i].alpha, expected[i].alpha);
    }
    context->clearRecordedCalls();
    EXPECT_TRUE(context->recordedCalls().empty());
}

TEST(CGContextTest, OversizedBitmapIsRefused) {
    // A width of 100000 must fail by throwing, even though the height is small.
    EXPECT_THROW((void)CGContext::makeBitmap(100000, 10), CGContextError);
}

} // namespace
