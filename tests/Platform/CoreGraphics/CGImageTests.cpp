/*
 * Checks that images survive PNG encoding and decoding, that undecodable bytes yield no image, and
 * that colorAt turns each tested byte layout into the same kind of straight, 0 to 1 colour. The
 * round trip gets its source pixels from a bitmap context, while the layout cases build one-pixel
 * images directly from bytes.
 */
#include "CoreGraphics/CGImage.hpp"

#include "CoreGraphics/CGContext.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(CGImageTest, PNGRoundTripKeepsPixels) {
    const auto context = CGContext::makeBitmap(8, 6);
    context->setFillColor({1, 0.5, 0, 1});
    context->fill({0, 0, 4, 6});
    context->setFillColor({0, 0, 1, 0.5});
    // With the lower right left unpainted, the image holds opaque, half-transparent and fully
    // clear pixels, so the round trip covers converting alpha in each state.
    context->fill({4, 0, 4, 3});
    const auto original = context->makeImage();
    const auto png = original->pngData();
    // The PNG signature takes 8 bytes, with the letter P as its second, so anything useful must be
    // longer.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    const auto decoded = CGImage::makeFromPNGData(png);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width(), 8u);
    ASSERT_EQ(decoded->height(), 6u);
    // Comparing whole buffers also requires the decoded image to use the same row length and
    // premultiplied byte order as the original.
    EXPECT_EQ(decoded->dataProvider()->bytes(), original->dataProvider()->bytes());
}

TEST(CGImageTest, BytesThatAreNotPNGGiveNoImage) {
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    EXPECT_EQ(CGImage::makeFromPNGData(garbage), nullptr);
    EXPECT_EQ(CGImage::makeFromPNGData({}), nullptr);
}

TEST(CGImageTest, ColorAtReadsEveryLayout) {
    struct Case {
        const char* name;
        CGImageAlphaInfo alpha;
        std::size_t bitsPerPixel;
        CGColorSpaceModel model;
        std::vector<std::uint8_t> bytes;
        CGColor expected;
    };
    // Alpha 102 / 255 is 0.4. Premultiplied colour is divided back by alpha, so 51 / 102 gives
    // 0.5, while a straight 128 / 255 gives 0.502, which is why the checks allow 0.01. The skipped
    // byte 7 must not be read as alpha.
    const Case cases[] = {
        {"premultiplied last",
         CGImageAlphaInfo::premultipliedLast,
         32,
         CGColorSpaceModel::rgb,
         {102, 0, 51, 102},
         {1, 0, 0.5, 0.4}},
        {"straight last",
         CGImageAlphaInfo::last,
         32,
         CGColorSpaceModel::rgb,
         {255, 0, 128, 102},
         {1, 0, 0.5, 0.4}},
        {"straight first",
         CGImageAlphaInfo::first,
         32,
         CGColorSpaceModel::rgb,
         {102, 255, 0, 128},
         {1, 0, 0.5, 0.4}},
        {"skip first",
         CGImageAlphaInfo::noneSkipFirst,
         32,
         CGColorSpaceModel::rgb,
         {7, 255, 0, 51},
         {1, 0, 0.2, 1}},
        {"packed rgb",
         CGImageAlphaInfo::none,
         24,
         CGColorSpaceModel::rgb,
         {255, 0, 51},
         {1, 0, 0.2, 1}},
        {"grey",
         CGImageAlphaInfo::none,
         8,
         CGColorSpaceModel::monochrome,
         {51},
         {0.2, 0.2, 0.2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGImage::Layout layout;
        layout.width = 1;
        layout.height = 1;
        layout.bitsPerPixel = c.bitsPerPixel;
        // A single pixel fills the row, so the row length is just the number of bytes given.
        layout.bytesPerRow = c.bytes.size();
        layout.colorSpaceModel = c.model;
        layout.alphaInfo = c.alpha;
        const CGImage image(layout, c.bytes);
        const auto color = image.colorAt(0, 0);
        // The result may be empty, so this must stop the test before the values are read.
        ASSERT_TRUE(color);
        EXPECT_NEAR(color->red, c.expected.red, 0.01);
        EXPECT_NEAR(color->green, c.expected.green, 0.01);
        EXPECT_NEAR(color->blue, c.expected.blue, 0.01);
        EXPECT_NEAR(color->alpha, c.expected.alpha, 0.01);
        // In an image one pixel wide, x = 1 is already outside and gives no colour.
        EXPECT_FALSE(image.colorAt(1, 0));
    }
}

} // namespace
