#include "AVFoundation/AVAudioSession.hpp"

#include "Foundation/Process.hpp"

#include <gtest/gtest.h>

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

    session->setCategoryFailure("busy");
    EXPECT_THROW(session->setCategory(AVAudioSessionCategory::record,
                                      AVAudioSessionMode::voiceChat,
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

} // namespace
