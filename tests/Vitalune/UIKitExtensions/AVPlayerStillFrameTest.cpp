// Still frames of a player's item: nothing without an item, an upright image no larger than the
// screen for a rotated video, and the background form answering once on the main queue, also
// when the player is gone.

#include "Vitalune/Extensions/UIKit/AVPlayer+StillFrame.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class AVPlayerStillFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Foundation::Process::launch();
        // A portrait recording stored sideways: 2000 x 1000 pixels turned a quarter.
        AVMediaInfo clip;
        // At one second long, the clip has frames for kCMTimeZero but none for CMTimeMake(9, 1),
        // which is nine seconds in and must give no image.
        clip.duration = 1;
        CGImage::Layout layout;
        layout.width = 2000;
        layout.height = 1000;
        // Four bytes a pixel: 2000 pixels take 8000 bytes, so the buffer below needs 8000 * 1000
        // bytes. Change the layout and the buffer together.
        layout.bytesPerRow = 8000;
        clip.frames = {
            Foundation::makeShared<CGImage>(layout, std::vector<std::uint8_t>(8000 * 1000, 200))};
        // A quarter turn swaps the sides, so the 2000 x 1000 frame should be shown as 1000 x 2000
        // before it is scaled to the screen.
        clip.preferredTransform = CGAffineTransform::rotation(std::numbers::pi / 2);
        AVMediaRegistry::registerMedia("/clips/portrait.mp4", clip);
    }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(AVPlayerStillFrameTest, RotatedVideoGivesAnUprightImageWithinTheScreen) {
    AVPlayer empty;
    EXPECT_FALSE(currentFrameImage(empty, kCMTimeZero));

    AVPlayer player(
        Foundation::makeShared<AVPlayerItem>(Foundation::URL::fileURL("/clips/portrait.mp4")));
    const auto image = currentFrameImage(player, kCMTimeZero);
    ASSERT_TRUE(image);
    const auto cg = image->cgImage();
    ASSERT_TRUE(cg);
    // The stored frame is wider than tall, so this holds only if the preferred transform was
    // applied.
    EXPECT_GT(cg->height(), cg->width()) << "upright";
    const auto screen = Device::screenSize();
    EXPECT_LE(static_cast<double>(cg->width()), screen.width);
    EXPECT_LE(static_cast<double>(cg->height()), screen.height);

    EXPECT_FALSE(currentFrameImage(player, CMTimeMake(9, 1))) << "a time outside the video";
}

TEST_F(AVPlayerStillFrameTest, BackgroundFormAnswersOnceOnTheMainQueue) {
    auto player = Foundation::makeShared<AVPlayer>(
        Foundation::makeShared<AVPlayerItem>(Foundation::URL::fileURL("/clips/portrait.mp4")));
    int answers = 0;
    bool gotImage = false;
    // The handler writes to locals by reference, so the run loop has to deliver the answer before
    // the test returns.
    loadCurrentFrameImage(player, kCMTimeZero, [&](std::shared_ptr<UIImage> image) {
        ++answers;
        gotImage = static_cast<bool>(image);
        EXPECT_TRUE(Foundation::isMainThread());
    });
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(gotImage);

    auto gone = Foundation::makeShared<AVPlayer>(
        Foundation::makeShared<AVPlayerItem>(Foundation::URL::fileURL("/clips/portrait.mp4")));
    answers = 0;
    // Starts as true, so the final false can only come from the handler being called with an empty
    // image.
    gotImage = true;
    loadCurrentFrameImage(gone, kCMTimeZero, [&](std::shared_ptr<UIImage> image) {
        ++answers;
        gotImage = static_cast<bool>(image);
    });
    // Drops the test's only reference after the request but before the main run loop turns. The
    // request must still answer, without relying on the caller to keep the player alive.
    gone.reset();
    Foundation::RunLoop::main().runUntilIdle();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(gotImage) << "a released player gives nothing";
}

} // namespace
