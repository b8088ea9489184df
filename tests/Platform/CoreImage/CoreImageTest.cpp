/*
 * Checks rendering of pixel buffers and the CIAreaAverage filter by comparing exact bytes. A small
 * patterned frame or a filled one is wrapped in a CIImage, averaged to a single pixel in some
 * tests, then turned into a CGImage whose data provider hands back the bytes. Frames are stored
 * blue first and results come out red first, so expected colours are the stored ones reversed.
 */
#include "CoreGraphics/CGImage.hpp"
#include "CoreImage/CIContext.hpp"
#include "CoreImage/CIFilter.hpp"
#include "CoreImage/CIImage.hpp"
#include "CoreVideo/CVPixelBuffer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

class CoreImageTest : public ::testing::Test {
protected:
    // A launch per test keeps a render failure injected by one test from reaching the next.
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }

    // A 4 x 2 BGRA frame with padded rows: the top row (230, 30, 20), the bottom row (101, 40, 61)
    // (red, green, blue), except the bottom-right pixel, which is (0, 0, 0).
    static std::shared_ptr<CVPixelBuffer> twoRowFrame() {
        // Each row takes 24 bytes: 4 pixels of 4 bytes make 16, and 8 are padding. Code that
        // assumed a tight stride would read that padding as the start of the bottom row.
        auto buffer = Foundation::makeShared<CVPixelBuffer>(4, 2, kCVPixelFormatType_32BGRA, 24);
        auto bytes = buffer->mutableBytes();
        for (std::size_t x = 0; x < 4; ++x) {
            const std::array<std::uint8_t, 4> top{20, 30, 230, 255};
            const std::array<std::uint8_t, 4> bottom =
                x == 3 ? std::array<std::uint8_t, 4>{0, 0, 0, 255}
                       : std::array<std::uint8_t, 4>{61, 40, 101, 255};
            std::copy(top.begin(), top.end(), bytes.begin() + static_cast<long>(x * 4));
            std::copy(bottom.begin(), bottom.end(), bytes.begin() + static_cast<long>(24 + x * 4));
        }
        return buffer;
    }

    static std::vector<std::uint8_t> render(const CIImage& image, const CGRect& rect) {
        const auto cgImage = CIContext().createCGImage(image, rect);
        EXPECT_TRUE(cgImage);
        // EXPECT_TRUE lets the function go on, and ASSERT_TRUE cannot be used where a value is
        // returned, so this return is what prevents a null dereference.
        if (!cgImage) return {};
        return cgImage->dataProvider()->copyData();
    }

    static std::shared_ptr<CIFilter> areaAverage(const CIImage& image, const CGRect& extent) {
        return CIFilter::make("CIAreaAverage",
                              {{kCIInputImageKey, image}, {kCIInputExtentKey, CIVector(extent)}});
    }
};

TEST_F(CoreImageTest, RendersAFrameAsRGBAWithoutChangingColours) {
    const CIImage image(twoRowFrame());
    EXPECT_EQ(image.extent(), CGRect(0, 0, 4, 2));
    const auto cgImage = CIContext().createCGImage(image, image.extent());
    ASSERT_TRUE(cgImage);
    EXPECT_EQ(cgImage->width(), 4u);
    EXPECT_EQ(cgImage->height(), 2u);
    // The source padding is dropped, which puts the bottom row at byte 16 and the bottom-right
    // pixel in the last 4 of 32.
    EXPECT_EQ(cgImage->bytesPerRow(), 16u);
    EXPECT_EQ(cgImage->bitsPerPixel(), 32u);
    const auto bytes = cgImage->dataProvider()->copyData();
    ASSERT_EQ(bytes.size(), 32u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4),
              (std::vector<std::uint8_t>{230, 30, 20, 255}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 16, bytes.begin() + 20),
              (std::vector<std::uint8_t>{101, 40, 61, 255}));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 4, bytes.end()),
              (std::vector<std::uint8_t>{0, 0, 0, 255}));
}

TEST_F(CoreImageTest, AreaAverageIsTheMeanColourOverTheExtent) {
    const CIImage image(twoRowFrame());
    struct Case {
        const char* name;
        CGRect extent;
        std::vector<std::uint8_t> rgba;
    };
    // Core Image's origin is at the bottom left: y = 0 is the bottom row.
    const Case cases[] = {
        // red (4 * 230 + 3 * 101) / 8 = 152.875, green 30, blue 32.875, each rounded.
        {"whole frame", image.extent(), {153, 30, 33, 255}},
        {"top row", {0, 1, 4, 1}, {230, 30, 20, 255}},
        {"bottom row", {0, 0, 4, 1}, {76, 30, 46, 255}},
        {"bottom-right pixel", {3, 0, 1, 1}, {0, 0, 0, 255}},
        {"clipped to the image", {1, -5, 10, 6}, {67, 27, 41, 255}},
    };
    // The bottom row averages three coloured pixels and a black one: red 303 / 4 = 75.75 gives 76.
    // The last case keeps only x = 1 to 3 of the bottom row, so red is 202 / 3 = 67.33, or 67: the
    // divisor is the 3 pixels left, not the 60 requested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto filter = areaAverage(image, c.extent);
        ASSERT_TRUE(filter);
        const auto output = filter->outputImage();
        ASSERT_TRUE(output);
        EXPECT_EQ(output->extent().size, (CGSize{1, 1}));
        EXPECT_EQ(render(*output, output->extent()), c.rgba);
    }
}

TEST_F(CoreImageTest, AreaAverageOfAUniformCameraSizedFrameIsItsColour) {
    // The red sum over 307,200 pixels is 70,656,000, too large for 16 bits and past 2^24, where a
    // float stops holding every whole number. An overflowing or drifting sum would show as a
    // changed colour.
    auto buffer = Foundation::makeShared<CVPixelBuffer>(640, 480);
    buffer->fill(20, 34, 230);
    const CIImage image(buffer);
    const auto output = areaAverage(image, image.extent())->outputImage();
    ASSERT_TRUE(output);
    EXPECT_EQ(render(*output, output->extent()), (std::vector<std::uint8_t>{230, 34, 20, 255}));
}

TEST_F(CoreImageTest, MissingInputsAndUnknownFiltersGiveNothing) {
    EXPECT_EQ(CIFilter::make("CINoSuchFilter"), nullptr);
    const auto filter = CIFilter::make("CIAreaAverage");
    ASSERT_TRUE(filter);
    EXPECT_FALSE(filter->outputImage());
    const CIImage image(twoRowFrame());
    // A rectangle wholly outside the frame leaves no pixels, so neither the filter nor the context
    // gives an image.
    EXPECT_FALSE(areaAverage(image, {10, 10, 2, 2})->outputImage());
    EXPECT_EQ(CIContext().createCGImage(image, {10, 10, 2, 2}), nullptr);
}

TEST_F(CoreImageTest, InjectedRenderFailuresGiveNoImage) {
    const CIImage image(twoRowFrame());
    // The 4-wide frame still renders, while the 1 x 1 average does not. The filter's output image
    // is still made; the failure appears only in createCGImage.
    CIContext::setRenderFailure(
        [](const CIImage& rendered, const CGRect&) { return rendered.extent().width() == 1; });
    EXPECT_TRUE(CIContext().createCGImage(image, image.extent()));
    const auto output = areaAverage(image, image.extent())->outputImage();
    ASSERT_TRUE(output);
    EXPECT_EQ(CIContext().createCGImage(*output, output->extent()), nullptr);

    // The seam belongs to the process: a fresh one renders again.
    Foundation::Process::launch();
    EXPECT_TRUE(CIContext().createCGImage(*output, output->extent()));
}

} // namespace
