// Playback on the process clock: an item given later, play, the end notification with its item,
// seeking back, the layer drawing the frame of the current time (and in kept frames only when
// that frame changes), and the image generator's
// track transform, maximum size and errors.

#include "AVFoundation/AVPlayer.hpp"
#include "AVFoundation/AVAsset.hpp"
#include "AVFoundation/AVAssetImageGenerator.hpp"
#include "AVFoundation/AVPlayerLayer.hpp"
#include "CoreGraphics/CGContext.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAFrameRenderer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Foundation::Process;
using Foundation::RunLoop;

// A w x h image of one colour.
std::shared_ptr<CGImage> solid(std::size_t w, std::size_t h, std::uint8_t r, std::uint8_t g,
                               std::uint8_t b) {
    // Four bytes a pixel with no padding between rows: an 8 x 4 image takes 128 bytes, 32 to a
    // row. The layout below must describe exactly this packing, and alpha 255 makes each pixel
    // opaque.
    std::vector<std::uint8_t> bytes(w * h * 4);
    for (std::size_t i = 0; i < w * h; ++i) {
        bytes[4 * i] = r;
        bytes[4 * i + 1] = g;
        bytes[4 * i + 2] = b;
        bytes[4 * i + 3] = 255;
    }
    CGImage::Layout layout;
    layout.width = w;
    layout.height = h;
    layout.bytesPerRow = 4 * w;
    return Foundation::makeShared<CGImage>(layout, std::move(bytes));
}

// The shared clip lasts 2 s and has two frames of different plain colours, so a single pixel tells
// which half of the clip is showing.
class AVPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        AVMediaInfo clip;
        clip.duration = 2;
        clip.frames = {solid(8, 4, 255, 0, 0), solid(8, 4, 0, 255, 0)}; // red 0-1 s, green 1-2 s
        AVMediaRegistry::registerMedia("/clips/two.mp4", clip);
    }
    void TearDown() override { Process::terminate(); }
    // Makes a new item at each call; a test that compares identity has to keep the pointer it got.
    static std::shared_ptr<AVPlayerItem> item() {
        return Foundation::makeShared<AVPlayerItem>(Foundation::URL::fileURL("/clips/two.mp4"));
    }
};

TEST_F(AVPlayerTest, AnAssetsVideoTrackCoversItsDurationAndAnExactSeekLandsAtItsEnd) {
    const auto asset = item()->asset();
    const auto tracks = asset->tracks(AVMediaType::video);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks.front().timeRange.start, kCMTimeZero);
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(tracks.front().timeRange.duration), 2.0);
    EXPECT_TRUE(asset->tracks(AVMediaType::audio).empty());
    // An asset whose media cannot be found gives an empty track list here and does not throw.
    EXPECT_TRUE(AVAsset(Foundation::URL::fileURL("/clips/none.mp4")).tracks(AVMediaType::video).empty());
    AVPlayer player(item());
    // No turn of the run loop lies between the seek and the checks: the end time is reported at
    // once, and seeking leaves the rate at 0.
    player.seek(tracks.front().timeRange.duration, kCMTimeZero, kCMTimeZero);
    EXPECT_EQ(player.currentTime(), tracks.front().timeRange.duration);
    EXPECT_EQ(player.rate(), 0);
}

TEST_F(AVPlayerTest, PlaysToTheEndAndPostsTheItem) {
    auto player = Foundation::makeShared<AVPlayer>();
    player->play();
    EXPECT_EQ(player->rate(), 0) << "nothing to play without an item";
    const auto first = item();
    player->replaceCurrentItem(first);
    std::vector<std::shared_ptr<void>> ends;
    // The observer takes notifications from every sender, so the test itself compares the object's
    // address with the item that was played.
    auto token = Foundation::NotificationCenter::defaultCenter()->addObserver(
        AVPlayerItemDidPlayToEndTimeNotification, std::nullopt,
        [&](const Foundation::Notification& n) { ends.push_back(n.object); });
    player->play();
    RunLoop::main().advance(1.5);
    EXPECT_NEAR(CMTimeGetSeconds(player->currentTime()), 1.5, 1e-3);
    EXPECT_TRUE(ends.empty());
    // 1.5 s and 0.6 s make 2.1 s, a little past the 2 s end: the notification comes once, and the
    // time stays at 2 and does not run on to 2.1.
    RunLoop::main().advance(0.6);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].get(), first.get());
    EXPECT_EQ(player->rate(), 0);
    EXPECT_NEAR(CMTimeGetSeconds(player->currentTime()), 2, 1e-3) << "stops at the end";

    // Reaching the end set the rate to 0, so going back is not enough and play has to be called
    // again.
    player->seek(kCMTimeZero);
    player->play();
    RunLoop::main().advance(2.1);
    EXPECT_EQ(ends.size(), 2u) << "a rewound item plays to its end again";

    // The player stands at its end again. Play followed directly by pause must leave nothing
    // behind that posts another end during the next 3 s.
    player->play();
    player->pause();
    RunLoop::main().advance(3);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(AVPlayerTest, LayerDrawsTheFrameOfTheCurrentTime) {
    auto player = Foundation::makeShared<AVPlayer>(item());
    auto layer = Foundation::makeShared<AVPlayerLayer>(player);
    layer->setFrame({0, 0, 8, 4});
    // Every call draws into a new bitmap, so no pixel of an earlier drawing can pass for the
    // current frame.
    const auto colourAt = [&] {
        const auto context = CGContext::makeBitmap(8, 4);
        layer->render(*context);
        return context->makeImage()->colorAt(4, 2);
    };
    // The first frame shows at time 0 without play having been called.
    auto colour = colourAt();
    ASSERT_TRUE(colour);
    EXPECT_NEAR(colour->red, 1, 0.01);
    player->play();
    // 1.2 s falls in the second half of the clip, so green replaces red.
    RunLoop::main().advance(1.2);
    colour = colourAt();
    ASSERT_TRUE(colour);
    EXPECT_NEAR(colour->green, 1, 0.01);
    EXPECT_NEAR(colour->red, 0, 0.01);

    // Alpha is checked here because a drawn frame would be opaque, whatever its colour.
    auto empty = Foundation::makeShared<AVPlayerLayer>(Foundation::makeShared<AVPlayer>());
    empty->setFrame({0, 0, 8, 4});
    const auto context = CGContext::makeBitmap(8, 4);
    empty->render(*context);
    EXPECT_NEAR(context->makeImage()->colorAt(4, 2)->alpha, 0, 0.01) << "no item draws nothing";
}

// Kept frames draw the layer again when the video's frame changes (playing on, a seek, a new
// gravity), and draw nothing while the same frame shows (paused, or playing within one frame).
TEST_F(AVPlayerTest, KeptFramesDrawTheLayerOnlyWhenItsVideoFrameChanges) {
    auto player = Foundation::makeShared<AVPlayer>(item());
    auto root = Foundation::makeShared<CALayer>();
    root->setFrame({0, 0, 16, 8});
    auto layer = Foundation::makeShared<AVPlayerLayer>(player);
    // The layer covers x 4 to 12 and y 2 to 6 of the root, so the pixel at (8, 4) read below is
    // its middle.
    layer->setFrame({4, 2, 8, 4});
    root->addSublayer(layer);
    CAFrameRenderer frames(1);
    // render returns the area it drew again, which is empty when the kept picture still holds. The
    // first call has no kept picture and must draw.
    ASSERT_FALSE(frames.render(*root).isEmpty());
    const auto greenAt = [&] {
        const auto colour = frames.makeImage()->colorAt(8, 4);
        // -1 is far from both 0 and 1, so a missing colour fails each comparison below.
        return colour ? colour->green : -1;
    };
    EXPECT_NEAR(greenAt(), 0, 0.01);
    EXPECT_TRUE(frames.render(*root).isEmpty()) << "nothing changed";
    RunLoop::main().advance(0.5);
    EXPECT_TRUE(frames.render(*root).isEmpty()) << "paused: the same frame";

    // The 0.5 s spent paused did not move the player, so playing starts from 0: 0.3 s is still in
    // the first frame, and 0.3 + 0.9 = 1.2 s is in the second.
    player->play();
    RunLoop::main().advance(0.3);
    EXPECT_TRUE(frames.render(*root).isEmpty()) << "playing within the first frame";
    RunLoop::main().advance(0.9);
    // The area is the layer's frame (4, 2, 8, 4) widened by one on each side: 4 - 1, 2 - 1, 8 + 2
    // and 4 + 2.
    EXPECT_EQ(frames.render(*root), CGRect(3, 1, 10, 6)) << "the second frame shows";
    EXPECT_NEAR(greenAt(), 1, 0.01);
    player->pause();

    player->seek(kCMTimeZero);
    EXPECT_FALSE(frames.render(*root).isEmpty()) << "seeking back";
    EXPECT_NEAR(greenAt(), 0, 0.01);
    // The 8 x 4 video has the shape of its 8 x 4 layer, so both gravities place it alike; the
    // redraw below follows from the changed setting, not from different pixels.
    layer->setVideoGravity(AVLayerVideoGravity::resizeAspect);
    EXPECT_TRUE(frames.render(*root).isEmpty()) << "the gravity it already has";
    layer->setVideoGravity(AVLayerVideoGravity::resize);
    EXPECT_FALSE(frames.render(*root).isEmpty()) << "a new gravity";
}

TEST_F(AVPlayerTest, GeneratorTurnsUprightAndFitsTheMaximumSize) {
    // A quarter turn swaps the sides, so the stored 8 x 4 frame becomes 4 x 8 once the generator
    // applies the transform, which it does not do by default.
    AVMediaRegistry::setPreferredTransform("/clips/two.mp4",
                                           CGAffineTransform::rotation(std::numbers::pi / 2));
    AVAssetImageGenerator generator(item()->asset());
    auto image = generator.copyCGImage(kCMTimeZero);
    EXPECT_EQ(image->width(), 8u) << "the stored frame without the transform";
    generator.appliesPreferredTrackTransform = true;
    image = generator.copyCGImage(kCMTimeZero);
    EXPECT_EQ(image->width(), 4u);
    EXPECT_EQ(image->height(), 8u);
    generator.maximumSize = {2, 2};
    // 3 / 2 is 1.5 s, in the green half. The size is an upper bound, so either side may come out
    // smaller than 2.
    image = generator.copyCGImage(CMTimeMake(3, 2));
    EXPECT_LE(image->width(), 2u);
    EXPECT_LE(image->height(), 2u);
    EXPECT_NEAR(image->colorAt(0, 0)->green, 1, 0.01) << "the frame at 1.5 s";

    // 5 s lies beyond the 2 s clip, and the generator throws instead of giving the last frame.
    EXPECT_THROW((void)generator.copyCGImage(CMTimeMake(5, 1)), AVFoundationError);
    // Making a generator for media that cannot be found does not throw; the error comes when an
    // image is asked for.
    AVAssetImageGenerator missing(
        Foundation::makeShared<AVAsset>(Foundation::URL::fileURL("/clips/none.mp4")));
    EXPECT_THROW((void)missing.copyCGImage(kCMTimeZero), AVFoundationError);
}

} // namespace
