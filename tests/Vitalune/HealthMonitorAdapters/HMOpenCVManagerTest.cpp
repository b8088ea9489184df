#include "Vitalune/Services/HealthMonitor/ColorOpenCVHelper.hpp"
#include "Vitalune/Services/HealthMonitor/HMOpenCVManager.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Pixel = std::array<std::uint8_t, 3>;

// A w x h RGBA image of `fill`, with the pixels of `odd` at the given positions.
std::shared_ptr<UIImage> rgbaImage(std::size_t w, std::size_t h, Pixel fill,
                                   std::vector<std::pair<std::size_t, Pixel>> odd = {}) {
    CGImage::Layout layout;
    layout.width = w;
    layout.height = h;
    layout.bytesPerRow = 4 * w;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < w * h; ++i) {
        Pixel p = fill;
        for (const auto& [index, pixel] : odd) {
            if (index == i) p = pixel;
        }
        bytes.insert(bytes.end(), {p[0], p[1], p[2], 255});
    }
    return std::make_shared<UIImage>(std::make_shared<CGImage>(layout, std::move(bytes)));
}

std::shared_ptr<UIImage> greyImage(std::size_t w, std::size_t h, std::uint8_t grey) {
    CGImage::Layout layout;
    layout.width = w;
    layout.height = h;
    layout.bitsPerPixel = 8;
    layout.bytesPerRow = w;
    layout.colorSpaceModel = CGColorSpaceModel::monochrome;
    layout.alphaInfo = CGImageAlphaInfo::none;
    return std::make_shared<UIImage>(
        std::make_shared<CGImage>(layout, std::vector<std::uint8_t>(w * h, grey)));
}

TEST(HMOpenCVManagerTest, MeanColourOfUniformAndMixedFrames) {
    const HMOpenCVManager manager;
    const auto uniform = manager.calculateMeanColor(rgbaImage(64, 48, {230, 30, 20}));
    EXPECT_DOUBLE_EQ(uniform.red(), 230 / 255.0);
    EXPECT_DOUBLE_EQ(uniform.green(), 30 / 255.0);
    EXPECT_DOUBLE_EQ(uniform.blue(), 20 / 255.0);
    EXPECT_DOUBLE_EQ(uniform.alpha(), 1.0);
    const auto mixed = manager.calculateMeanColor(rgbaImage(2, 1, {200, 0, 10}, {{1, {100, 40, 30}}}));
    EXPECT_DOUBLE_EQ(mixed.red(), 150 / 255.0);
    EXPECT_DOUBLE_EQ(mixed.green(), 20 / 255.0);
    EXPECT_DOUBLE_EQ(mixed.blue(), 20 / 255.0);
    const auto grey = manager.calculateMeanColor(greyImage(8, 8, 51));
    EXPECT_DOUBLE_EQ(grey.red(), 0.2);
    EXPECT_DOUBLE_EQ(grey.green(), 0.0);
    EXPECT_DOUBLE_EQ(grey.blue(), 0.0);
}

TEST(HMOpenCVManagerTest, RedTestCases) {
    struct Case { const char* name; std::shared_ptr<UIImage> image; bool red; };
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
    EXPECT_FALSE(manager.isEnoughRedColorFrom(greyImage(4, 4, 0)));
}

TEST(HMOpenCVManagerTest, ByteLevelAverageReadsBlueGreenRed) {
    CGImage::Layout layout;
    layout.width = 3;
    layout.height = 2;
    layout.bytesPerRow = 12;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 6; ++i) bytes.insert(bytes.end(), {10, 20, 30, 255});
    const auto image = std::make_shared<UIImage>(std::make_shared<CGImage>(layout, bytes));
    const auto color = HMOpenCVManager::vtlAverageColorPrecise(image);
    EXPECT_NEAR(color.red(), 30 / 255.0, 1e-6);
    EXPECT_NEAR(color.green(), 20 / 255.0, 1e-6);
    EXPECT_NEAR(color.blue(), 10 / 255.0, 1e-6);
    double r = 0, g = 0, b = 0;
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
    EXPECT_FALSE(helper.matchImage(frame));
    EXPECT_FALSE(helper.calculateMeanColor(std::make_shared<UIImage>(nullptr)));
}

} // namespace
