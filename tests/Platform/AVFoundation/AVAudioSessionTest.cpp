/*
 * Checks the shared audio session: settings survive a refused change, and volume presses reach
 * observers on the pressing thread. Each test launches its own process, and the volume tests count
 * on starting at 0.5.
 */
#include "AVFoundation/AVAudioSession.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

class AVAudioSessionTest : public ::testing::Test {
protected:
    void SetUp() override { Foundation::Process::launch(); }
    void TearDown() override { Foundation::Process::terminate(); }
};

TEST_F(AVAudioSessionTest, KeepsWhatWasAskedAndAFailureKeepsTheEarlierSettings) {
    const auto session = AVAudioSession::sharedInstance();
    EXPECT_EQ(session, AVAudioSession::sharedInstance());
    session->setCategory(AVAudioSessionCategory::playback, AVAudioSessionMode::default_, 0);
    EXPECT_EQ(session->category(), AVAudioSessionCategory::playback);

    // The failure stays set until nullopt clears it. The refused call asks for a new category,
    // mode and options at once, so a partial update would show in one of the three checks.
    session->setCategoryFailure("busy");
    EXPECT_THROW(session->setCategory(AVAudioSessionCategory::record, AVAudioSessionMode::voiceChat,
                                      AVAudioSessionCategoryOptions::allowBluetooth),
                 AVAudioSessionError);
    EXPECT_EQ(session->category(), AVAudioSessionCategory::playback);
    EXPECT_EQ(session->mode(), AVAudioSessionMode::default_);
    EXPECT_EQ(session->categoryOptions(), 0u);

    session->setCategoryFailure(std::nullopt);
    session->setCategory(AVAudioSessionCategory::ambient, AVAudioSessionMode::default_,
                         AVAudioSessionCategoryOptions::mixWithOthers);
    EXPECT_EQ(session->category(), AVAudioSessionCategory::ambient);
}

TEST_F(AVAudioSessionTest, VolumeObserversHearTheInitialValueAndEachPressThatMovesIt) {
    const auto session = AVAudioSession::sharedInstance();
    std::vector<std::optional<float>> heard;
    std::vector<std::optional<float>> heardNewOnly;
    auto token =
        session->observeOutputVolume(true, [&](std::optional<float> v) { heard.push_back(v); });
    const auto newOnly = session->observeOutputVolume(
        false, [&](std::optional<float> v) { heardNewOnly.push_back(v); });
    session->pressVolumeButton(AVAudioSessionVolumeButton::up);
    session->pressVolumeButton(AVAudioSessionVolumeButton::down);
    session->pressVolumeButton(AVAudioSessionVolumeButton::down);
    // The volume starts at 0.5 and moves by 1/16 = 0.0625 a press. These are exact binary
    // fractions, so comparing the floats for equality holds.
    EXPECT_EQ(heard, (std::vector<std::optional<float>>{0.5f, 0.5625f, 0.5f, 0.4375f}));
    EXPECT_EQ(heardNewOnly, (std::vector<std::optional<float>>{0.5625f, 0.5f, 0.4375f}));

    // At the top a press moves nothing and tells no one; a gone token hears nothing more.
    session->setOutputVolume(1.5f);
    EXPECT_EQ(session->outputVolume(), 1.0f);
    // The jump to 1.0 may itself have been heard, so the list is emptied before the press that
    // must stay silent.
    heard.clear();
    session->pressVolumeButton(AVAudioSessionVolumeButton::up);
    EXPECT_TRUE(heard.empty());
    token.invalidate();
    session->pressVolumeButton(AVAudioSessionVolumeButton::down);
    EXPECT_TRUE(heard.empty());
    // The other observer is still registered and hears the press from 1.0 down to 0.9375, so the
    // silence above comes from the invalidated token.
    EXPECT_EQ(heardNewOnly.back(), 0.9375f);
}

TEST_F(AVAudioSessionTest, APressOnABackgroundThreadIsHeardOnThatThread) {
    const auto session = AVAudioSession::sharedInstance();
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    const auto token = session->observeOutputVolume(false, [&](std::optional<float>) {
        const std::lock_guard lock(mutex);
        threads.push_back(std::this_thread::get_id());
    });
    std::thread::id pressing;
    std::thread button([&] {
        pressing = std::this_thread::get_id();
        for (int i = 0; i < 4; ++i)
            session->pressVolumeButton(AVAudioSessionVolumeButton::down);
    });
    // The join must come before the checks: it makes the writes to pressing and threads visible
    // here, and pressing is not guarded by the mutex.
    button.join();
    EXPECT_EQ(threads, std::vector<std::thread::id>(4, pressing));
    // Four presses take 4 * 0.0625 = 0.25 from the initial 0.5.
    EXPECT_EQ(session->outputVolume(), 0.25f);
}

} // namespace
