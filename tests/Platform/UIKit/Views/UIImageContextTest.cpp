/*
 * Draws into image contexts and reads back the pixels, scale and transparency of the resulting
 * images. Beginning a context makes it the current one, the image is taken while it is current,
 * and ending it brings back the one before. Each begin therefore needs its own end, even one whose
 * size is empty. The process is launched first because a scale of 0 stands for that of the main
 * screen.
 */
#include "UIKit/UIImageContext.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/Process.hpp"
#include "UIKit/UIGraphics.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIScreen.hpp"

#include <gtest/gtest.h>

namespace {

class UIImageContextTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(UIImageContextTest, DrawingGoesIntoTheImageAtTheScreensScaleAndNests) {
    UIGraphicsBeginImageContextWithOptions({10, 5}, false, 0);
    const auto outer = UIGraphicsGetCurrentContext();
    ASSERT_TRUE(outer);
    outer->setFillColor(CGColor{1, 0, 0, 1});
    outer->fill(CGRect{0, 0, 5, 5});
    // An empty size makes no context: the outer one stays current and gives no image here.
    UIGraphicsBeginImageContextWithOptions({0, 5}, false, 1);
    EXPECT_EQ(UIGraphicsGetCurrentContext(), outer);
    EXPECT_FALSE(UIGraphicsGetImageFromCurrentImageContext());
    // Ends the empty begin, not the outer context, which must still be current for the image to be
    // taken next.
    UIGraphicsEndImageContext();
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    EXPECT_FALSE(UIGraphicsGetCurrentContext());
    ASSERT_TRUE(image);
    const auto scale = UIScreen::mainScreen()->scale();
    EXPECT_EQ(image->scale(), scale);
    const auto& bitmap = *image->cgImage();
    EXPECT_EQ(bitmap.width(), static_cast<std::size_t>(10 * scale));
    EXPECT_EQ(bitmap.colorAt(1, 1)->red, 1);
    // Only x from 0 to 5 was filled, so at point 8 the context, made as not opaque, is still
    // clear.
    EXPECT_EQ(bitmap.colorAt(static_cast<std::size_t>(8 * scale), 1)->alpha, 0);
    // One end more than there were begins, with no context left to end.
    UIGraphicsEndImageContext();
}

TEST_F(UIImageContextTest, AnOpaqueContextHasNoSeeThroughPixels) {
    UIGraphicsBeginImageContextWithOptions({4, 4}, true, 1);
    const auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    ASSERT_TRUE(image);
    const auto pixel = *image->cgImage()->colorAt(2, 2);
    EXPECT_EQ(pixel.alpha, 1);
    // Nothing was drawn, so this is the starting colour of an opaque context: solid black.
    EXPECT_EQ(pixel.red, 0);
}

} // namespace
