/*
 * Builds small bitmaps in memory and checks the colour measures taken from them: channel means, a
 * yes/no red test and a byte-level average. The red test turns on a band of value and saturation:
 * one pixel inside the band is enough for a false answer. It exists in two forms,
 * isEnoughRedColorFrom and the static matchImage, which are held against each other on hand-picked
 * frames, padded and reordered layouts, and a sweep of colours around the band. The manager keeps
 * no state that a test relies on, so one instance serves many images. The colour helper is checked
 * last, as a thin layer over the same measures.
 */
#include "Vitalune/Services/HealthMonitor/HMOpenCVManager.hpp"
#include "Foundation/Shared.hpp"
#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

using Pixel = std::array<std::uint8_t, 3>;

// A w x h RGBA image of `fill`, with the pixels of `odd` at the given positions.
std::shared_ptr<UIImage> rgbaImage(std::size_t w, std::size_t h, Pixel fill,
                                   std::vector<std::pair<std::size_t, Pixel>> odd = {}) {
    // Bits per pixel and alpha position keep the layout's defaults; the bytes below are written as
    // red, green, blue, 255, four to a pixel and without row padding.
    CGImage::Layout layout;
    layout.width = w;
    layout.height = h;
    layout.bytesPerRow = 4 * w;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < w * h; ++i) {
        Pixel p = fill;
        // Positions count row by row from the top left. If a position is listed twice the later
        // entry wins, and one past the last pixel has no effect.
        for (const auto& [index, pixel] : odd) {
            if (index == i) p = pixel;
        }
        bytes.insert(bytes.end(), {p[0], p[1], p[2], 255});
    }
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::move(bytes)));
}

// One byte per pixel, with no alpha and no padding, so a reader that expects four bytes per pixel
// would run past the end of the data.
std::shared_ptr<UIImage> greyImage(std::size_t w, std::size_t h, std::uint8_t grey) {
    CGImage::Layout layout;
    layout.width = w;
    layout.height = h;
    layout.bitsPerPixel = 8;
    layout.bytesPerRow = w;
    layout.colorSpaceModel = CGColorSpaceModel::monochrome;
    layout.alphaInfo = CGImageAlphaInfo::none;
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::vector<std::uint8_t>(w * h, grey)));
}

TEST(HMOpenCVManagerTest, MeanColourOfUniformAndMixedFrames) {
    const HMOpenCVManager manager;
    const auto uniform = manager.calculateMeanColor(rgbaImage(64, 48, {230, 30, 20}));
    EXPECT_DOUBLE_EQ(uniform.red(), 230 / 255.0);
    EXPECT_DOUBLE_EQ(uniform.green(), 30 / 255.0);
    EXPECT_DOUBLE_EQ(uniform.blue(), 20 / 255.0);
    EXPECT_DOUBLE_EQ(uniform.alpha(), 1.0);
    // Each channel is averaged on its own: (200 + 100) / 2 = 150, (0 + 40) / 2 = 20 and (10 + 30)
    // / 2 = 20.
    const auto mixed = manager.calculateMeanColor(rgbaImage(2, 1, {200, 0, 10}, {{1, {100, 40, 30}}}));
    EXPECT_DOUBLE_EQ(mixed.red(), 150 / 255.0);
    EXPECT_DOUBLE_EQ(mixed.green(), 20 / 255.0);
    EXPECT_DOUBLE_EQ(mixed.blue(), 20 / 255.0);
    // A single channel fills only the first component: 51 / 255 = 0.2 lands in red, while green
    // and blue stay 0 instead of repeating the grey.
    const auto grey = manager.calculateMeanColor(greyImage(8, 8, 51));
    EXPECT_DOUBLE_EQ(grey.red(), 0.2);
    EXPECT_DOUBLE_EQ(grey.green(), 0.0);
    EXPECT_DOUBLE_EQ(grey.blue(), 0.0);
}

TEST(HMOpenCVManagerTest, RedTestCases) {
    struct Case { const char* name; std::shared_ptr<UIImage> image; bool red; };
    // Saturation is (max - min) * 255 / max. {100, 40, 40} gives 60 * 255 / 100 = 153, and {127,
    // 51, 51} and {128, 51, 51} also round to 153, so that pair differs only in value and pins the
    // band's upper edge. A black frame has value 0, lies outside the band and therefore passes.
    const Case cases[] = {
        {"uniform lit fingertip", rgbaImage(32, 24, {230, 30, 20}), true},
        {"black frame", rgbaImage(32, 24, {0, 0, 0}), true},
        {"one pixel of value 100, saturation 153", rgbaImage(32, 24, {230, 30, 20}, {{77, {100, 40, 40}}}), false},
        {"value 127 is inside the band", rgbaImage(4, 4, {230, 30, 20}, {{5, {127, 51, 51}}}), false},
        {"value 128 is outside", rgbaImage(4, 4, {230, 30, 20}, {{5, {128, 51, 51}}}), true},
        {"the hue does not matter", rgbaImage(4, 4, {230, 30, 20}, {{0, {40, 40, 100}}}), false},
        {"a dull uniform frame inside the band", rgbaImage(16, 16, {100, 40, 40}), false},
    };
    const HMOpenCVManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(manager.isEnoughRedColorFrom(c.image), c.red);
        EXPECT_EQ(HMOpenCVManager::matchImage(c.image), c.red);
    }
    // The black RGBA frame above passes, while a one-channel black image does not: here the layout
    // decides, not the colour.
    EXPECT_FALSE(manager.isEnoughRedColorFrom(greyImage(4, 4, 0)));
}

// A bitmap of any layout: `pixel(x, y)` gives red, green, blue; rows padded to `bytesPerRow` with
// bytes of an in-band colour, which no reader may take for pixels.
std::shared_ptr<UIImage> layoutImage(std::size_t w, std::size_t h, std::size_t bitsPerPixel,
                                     CGImageAlphaInfo alpha, std::size_t bytesPerRow,
                                     const std::function<Pixel(std::size_t, std::size_t)>& pixel) {
    // `bytesPerRow` must be at least w times the bytes of a pixel, or the rows would overlap and
    // the last one would be written past the buffer.
    CGImage::Layout layout;
    layout.width = w;
    layout.height = h;
    layout.bitsPerPixel = bitsPerPixel;
    layout.bytesPerRow = bytesPerRow;
    layout.alphaInfo = alpha;
    const bool first = alpha == CGImageAlphaInfo::first ||
                       alpha == CGImageAlphaInfo::premultipliedFirst ||
                       alpha == CGImageAlphaInfo::noneSkipFirst;
    std::vector<std::uint8_t> bytes(bytesPerRow * h);
    // Any three neighbouring bytes hold one 100 and two 40s, so padding misread as a pixel has
    // value 100 and saturation 153 at whatever offset the reading starts. On a lit frame that
    // would turn the answer to false.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i % 3 == 0 ? 100 : 40;
    const std::size_t pixelBytes = bitsPerPixel / 8;
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            auto* out = bytes.data() + y * bytesPerRow + x * pixelBytes;
            const Pixel p = pixel(x, y);
            // Stepping over the leading alpha byte puts the colour in bytes 1 to 3; otherwise it
            // sits in bytes 0 to 2 with alpha in byte 3. Pixels of 24 bits take neither branch and
            // have no alpha byte.
            if (pixelBytes == 4 && first) *out++ = 255;
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
            if (pixelBytes == 4 && !first) out[3] = 255;
        }
    }
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::move(bytes)));
}

// The one-pass red test gives OpenCV's answer (colour conversion, HSV, band mask) on every frame.
TEST(HMOpenCVManagerTest, RedTestAgreesWithTheOpenCVRouteOnATableOfFrames) {
    // A fixed seed gives the same noise on each run, so a disagreement can be reproduced.
    std::mt19937 random(11);
    std::vector<std::uint8_t> noise(64 * 48 * 3);
    for (auto& value : noise)
        value = static_cast<std::uint8_t>(random() % 256);
    const Pixel lit{230, 30, 20};
    struct Case {
        const char* name;
        std::size_t w, h, bits;
        CGImageAlphaInfo alpha;
        std::size_t bytesPerRow;
        std::function<Pixel(std::size_t, std::size_t)> pixel;
    };
    const auto last = CGImageAlphaInfo::premultipliedLast;
    // Widths such as 33, 17 and 15 are odd, and the in-band pixel is placed at the very end or
    // right after padding, where a reader working in blocks or ignoring the stride would go wrong.
    // A padded row of 33 pixels takes 33 * 4 + 20 = 152 bytes.
    const std::vector<Case> cases{
        {"uniform lit", 64, 48, 32, last, 256, [&](auto, auto) { return lit; }},
        {"uniform in band", 64, 48, 32, last, 256, [](auto, auto) { return Pixel{100, 40, 40}; }},
        {"gradient", 256, 4, 32, last, 1024,
         [](std::size_t x, std::size_t y) {
             // With x up to 255 and y up to 3, green peaks at 127 + 3 = 130, so no channel wraps.
             return Pixel{std::uint8_t(x), std::uint8_t(x / 2 + y), std::uint8_t(x / 3)};
         }},
        {"noise", 64, 48, 32, last, 256,
         [&](std::size_t x, std::size_t y) {
             const auto* n = noise.data() + (y * 64 + x) * 3;
             return Pixel{n[0], n[1], n[2]};
         }},
        {"noise kept out of the band's values", 64, 48, 32, last, 256,
         [&](std::size_t x, std::size_t y) {
             const auto* n = noise.data() + (y * 64 + x) * 3;
             // Setting the top bit makes red at least 128 (5 becomes 133), so each pixel's value
             // lies above the band whatever its saturation.
             return Pixel{std::uint8_t(n[0] | 0x80), n[1], n[2]};
         }},
        {"non-red dark", 40, 30, 32, last, 160, [](auto, auto) { return Pixel{20, 20, 20}; }},
        {"in-band pixel last of an odd size", 33, 7, 32, last, 33 * 4,
         [&](std::size_t x, std::size_t y) { return x == 32 && y == 6 ? Pixel{90, 35, 50} : lit; }},
        {"padded rows, lit", 33, 7, 32, last, 33 * 4 + 20, [&](auto, auto) { return lit; }},
        {"padded rows, one in band", 33, 7, 32, last, 33 * 4 + 20,
         [&](std::size_t x, std::size_t y) { return x == 0 && y == 3 ? Pixel{100, 40, 40} : lit; }},
        {"alpha first", 17, 5, 32, CGImageAlphaInfo::noneSkipFirst, 17 * 4 + 4,
         [&](std::size_t x, std::size_t) { return x == 9 ? Pixel{100, 40, 40} : lit; }},
        {"alpha first, lit", 17, 5, 32, CGImageAlphaInfo::premultipliedFirst, 17 * 4,
         [&](auto, auto) { return lit; }},
        {"24 bits, lit", 15, 9, 24, CGImageAlphaInfo::none, 15 * 3 + 3,
         [&](auto, auto) { return lit; }},
        {"24 bits, one in band", 15, 9, 24, CGImageAlphaInfo::none, 15 * 3 + 3,
         [&](std::size_t x, std::size_t y) { return x == 14 && y == 8 ? Pixel{100, 40, 40} : lit; }},
        {"one pixel", 1, 1, 32, last, 4, [](auto, auto) { return Pixel{127, 51, 51}; }},
    };
    const HMOpenCVManager manager;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = layoutImage(c.w, c.h, c.bits, c.alpha, c.bytesPerRow, c.pixel);
        // Only agreement is checked here; which answer is right for fixed colours is settled by
        // the red test cases above.
        EXPECT_EQ(manager.isEnoughRedColorFrom(image), HMOpenCVManager::matchImage(image));
    }
    // Every colour around the band's edges (value 70..135, any saturation, the smallest channel in
    // each place), alone among lit pixels.
    for (int v = 70; v <= 135; ++v) {
        for (int low = 0; low <= v; ++low) {
            for (int place = 0; place < 3; ++place) {
                // Starts grey, then sets the smallest channel and, in the next place, the middle
                // one. Value 100 with low 40 gives {40, 70, 100}, {100, 40, 70} and {70, 100, 40},
                // so three different hues share one value and one saturation.
                Pixel p{std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)};
                p[static_cast<std::size_t>(place)] = static_cast<std::uint8_t>(low);
                p[static_cast<std::size_t>((place + 1) % 3)] = static_cast<std::uint8_t>((v + low) / 2);
                const auto image = layoutImage(3, 1, 32, last, 12, [&](std::size_t x, std::size_t) {
                    return x == 1 ? p : lit;
                });
                // An ASSERT, so the sweep of about twenty thousand images stops at the first
                // mismatch. The casts make the bytes print as numbers and not as characters.
                ASSERT_EQ(manager.isEnoughRedColorFrom(image), HMOpenCVManager::matchImage(image))
                    << int(p[0]) << ',' << int(p[1]) << ',' << int(p[2]);
            }
        }
    }
}

TEST(HMOpenCVManagerTest, ByteLevelAverageReadsBlueGreenRed) {
    CGImage::Layout layout;
    layout.width = 3;
    layout.height = 2;
    layout.bytesPerRow = 12;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 6; ++i) bytes.insert(bytes.end(), {10, 20, 30, 255});
    const auto image =
        Foundation::makeShared<UIImage>(Foundation::makeShared<CGImage>(layout, bytes));
    // The layout has the same defaults as in rgbaImage, where the first byte counts as red. This
    // average takes the first byte as blue, so 10, 20, 30 comes back as red 30 and blue 10.
    const auto color = HMOpenCVManager::vtlAverageColorPrecise(image);
    EXPECT_NEAR(color.red(), 30 / 255.0, 1e-6);
    EXPECT_NEAR(color.green(), 20 / 255.0, 1e-6);
    EXPECT_NEAR(color.blue(), 10 / 255.0, 1e-6);
    double r = 0, g = 0, b = 0;
    // Results come through the pointers on a 0 to 255 scale, not as fractions of 1. The image is
    // uniform, so the average and the dominant colour coincide.
    HMOpenCVManager::getDominantColor(image, &r, &g, &b);
    EXPECT_NEAR(r, 30, 1e-4);
    EXPECT_NEAR(g, 20, 1e-4);
    EXPECT_NEAR(b, 10, 1e-4);
}

TEST(HMOpenCVManagerTest, ColourHelperForwardsAndNeverMatches) {
    ColorOpenCVHelper helper;
    const auto frame = rgbaImage(8, 8, {230, 30, 20});
    const auto mean = helper.calculateMeanColor(frame);
    ASSERT_TRUE(mean);
    EXPECT_DOUBLE_EQ(mean->red(), 230 / 255.0);
    EXPECT_TRUE(helper.isEnoughRedColorFrom(frame));
    // The helper's own matchImage answers false even for a lit frame that its red test accepts, so
    // the two are not interchangeable.
    EXPECT_FALSE(helper.matchImage(frame));
    // An image without a bitmap gives an empty result, not a black colour.
    EXPECT_FALSE(helper.calculateMeanColor(Foundation::makeShared<UIImage>(nullptr)));
}

} // namespace
