// The player's and the item's load status as observed values, the item's duration before and
// after loading, seeks through the item and with tolerances, failing media and the volume.

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Foundation::Process;
using Foundation::RunLoop;

// Each test runs between Process::launch and Process::terminate and finds a 300 second clip
// registered under /clips/lesson.mp4, so the tests name media by path and write no file.
class AVPlayerStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        AVMediaInfo clip;
        clip.duration = 300;
        AVMediaRegistry::registerMedia("/clips/lesson.mp4", clip);
    }
    void TearDown() override { Process::terminate(); }
};

TEST_F(AVPlayerStatusTest, ItemAndPlayerBecomeReadyOnTheNextTurnAndReportOnlyNewValues) {
    const auto player =
        Foundation::makeShared<AVPlayer>(Foundation::URL::fileURL("/clips/lesson.mp4"));
    const auto item = player->currentItem();
    ASSERT_TRUE(item);
    std::vector<std::string> seen;
    // The callback also reads the item's status at the moment the player's changes, so the
    // recorded string shows which of the two had moved first.
    auto playerToken = player->observeStatus([&](AVPlayerStatus s) {
        seen.push_back("player " + std::to_string(static_cast<int>(s)) + " item " +
                       std::to_string(static_cast<int>(item->status())));
    });
    auto itemToken = item->observeStatus(
        [&](AVPlayerItemStatus s) { seen.push_back("item " + std::to_string(static_cast<int>(s))); });
    // The run loop has not turned yet, so nothing is loaded: the duration is indefinite, which in
    // seconds is NaN. NaN equals nothing, itself included, hence isnan.
    EXPECT_EQ(player->status(), AVPlayerStatus::unknown);
    EXPECT_TRUE(item->duration().isIndefinite());
    EXPECT_TRUE(std::isnan(CMTimeGetSeconds(item->duration())));
    EXPECT_TRUE(seen.empty()) << "the current value is not reported";

    RunLoop::main().runUntilIdle();
    EXPECT_EQ(item->status(), AVPlayerItemStatus::readyToPlay);
    EXPECT_EQ(player->status(), AVPlayerStatus::readyToPlay);
    EXPECT_EQ(seen, (std::vector<std::string>{"player 1 item 1", "item 1"}))
        << "the player turns ready once its item has loaded, so its observer finds the item ready";
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(item->duration()), 300);
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(item->asset()->duration()), 300);

    // Only the item's token goes; the player's stays active, so a second ready report for the new
    // item would make the list longer than 2.
    itemToken.invalidate();
    player->replaceCurrentItem(
        Foundation::makeShared<AVPlayerItem>(Foundation::URL::fileURL("/clips/lesson.mp4")));
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(seen.size(), 2u) << "no report after the token went, nor for a ready player";
}

TEST_F(AVPlayerStatusTest, SeeksThroughThePlayerAndTheItem) {
    const auto player =
        Foundation::makeShared<AVPlayer>(Foundation::URL::fileURL("/clips/lesson.mp4"));
    auto token = player->observeStatus([](AVPlayerStatus) {});
    RunLoop::main().runUntilIdle();
    // Zero tolerance on both sides asks for exactly 95 s, which is why the time can be compared
    // without a margin.
    player->seek(CMTimeMake(95, 1), kCMTimeZero, kCMTimeZero);
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(player->currentTime()), 95);
    std::vector<bool> done;
    // A seek through the item moves the time its player reports: both read 42 right after the
    // call, before the completion has run.
    player->currentItem()->seek(CMTimeMake(42, 1), kCMTimeZero, kCMTimeZero,
                                [&](bool finished) { done.push_back(finished); });
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(player->currentTime()), 42);
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(player->currentItem()->currentTime()), 42);
    EXPECT_TRUE(done.empty()) << "the completion comes on a later turn";
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(done, std::vector<bool>{true});

    // The completion still arrives for an item without a player, but with false: the list grows
    // from {true} to {true, false} and the player stays at 42.
    const auto loose =
        Foundation::makeShared<AVPlayerItem>(Foundation::URL::fileURL("/clips/lesson.mp4"));
    loose->seek(CMTimeMake(5, 1), kCMTimeZero, kCMTimeZero, [&](bool f) { done.push_back(f); });
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(done, (std::vector<bool>{true, false})) << "an item no player plays does not seek";
    EXPECT_DOUBLE_EQ(CMTimeGetSeconds(player->currentTime()), 42);
}

TEST_F(AVPlayerStatusTest, MediaThatCannotBeReadFailsTheItem) {
    struct Case {
        const char* name;
        Foundation::URL url;
    };
    // The second address carries the path of the registered clip behind another scheme, so it has
    // to fail because of the scheme and not for want of media.
    const Case cases[] = {
        {"missing file", Foundation::URL::fileURL("/clips/none.mp4")},
        {"a scheme the decoder must not read", *Foundation::URL::make("concat:/clips/lesson.mp4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto player = Foundation::makeShared<AVPlayer>(c.url);
        std::vector<AVPlayerItemStatus> seen;
        auto token = player->currentItem()->observeStatus(
            [&](AVPlayerItemStatus s) { seen.push_back(s); });
        // Playing is asked for before the load has failed, so the failure must also keep this
        // earlier request from moving the time.
        player->play();
        RunLoop::main().runUntilIdle();
        // Comparing the whole list rules out a ready report before the failure as well as a second
        // failure.
        EXPECT_EQ(seen, std::vector<AVPlayerItemStatus>{AVPlayerItemStatus::failed});
        EXPECT_TRUE(player->currentItem()->duration().isIndefinite());
        RunLoop::main().advance(5);
        EXPECT_EQ(CMTimeGetSeconds(player->currentTime()), 0) << "nothing plays";
    }
}

TEST_F(AVPlayerStatusTest, VolumeStaysWithinZeroAndOne) {
    AVPlayer player;
    EXPECT_EQ(player.volume(), 1);
    // 0.25 has an exact binary form, so the float compares equal; 3 and -1 lie outside the range
    // and end at its nearest bounds, 1 and 0.
    player.setVolume(0.25f);
    EXPECT_EQ(player.volume(), 0.25f);
    player.setVolume(3);
    EXPECT_EQ(player.volume(), 1);
    player.setVolume(-1);
    EXPECT_EQ(player.volume(), 0);
}

} // namespace
