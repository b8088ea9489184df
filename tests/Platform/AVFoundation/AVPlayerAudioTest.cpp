// Sound of a playing item: written to the process's sink at the clock's pace, resampled to the
// sink's rate, scaled by the volume, stopped by a pause, taken up again where a seek lands, and
// all of it by the end; a file of sound alone is a ready item.

#include "AVFoundation/AVAudioOutput.hpp"
#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "Support/MediaFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

using Foundation::Process;
using Foundation::RunLoop;

// Keeps every sample it takes.
class RecordingSink : public AVAudioSink {
public:
    void write(std::span<const float> samples) override {
        this->samples.insert(this->samples.end(), samples.begin(), samples.end());
    }
    [[nodiscard]] std::size_t frames() const { return samples.size() / 2; }
    // The largest magnitude of the left channel over frames [from, to).
    [[nodiscard]] float peak(std::size_t from, std::size_t to) const {
        float top = 0;
        for (std::size_t k = from; k < std::min(to, frames()); ++k)
            top = std::max(top, std::abs(samples[2 * k]));
        return top;
    }
    // Rising zero crossings of the left channel per second over frames [from, to).
    [[nodiscard]] double frequency(std::size_t from, std::size_t to) const {
        int rises = 0;
        for (std::size_t k = from + 1; k < std::min(to, frames()); ++k)
            if (samples[2 * (k - 1)] < 0 && samples[2 * k] >= 0) ++rises;
        return rises * 48000.0 / static_cast<double>(to - from);
    }
    std::vector<float> samples;
};

class AVPlayerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Process::launch();
        folder = std::filesystem::temp_directory_path() /
                 ("player-audio-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // 440 Hz, stereo at 44.1 kHz: 0.2 loud in the first second, 0.4 in the second, 0.6 in the
        // third.
        tone = writeSineWave(folder / "tone.wav", 3, 44100, 2, 440, 0.2, 0.2);
        AVAudioOutput::setSink(sink);
    }
    void TearDown() override {
        Process::terminate();
        std::filesystem::remove_all(folder);
    }
    [[nodiscard]] std::shared_ptr<AVPlayer> player() const {
        return Foundation::makeShared<AVPlayer>(Foundation::URL::fileURL(tone.string()));
    }

    std::filesystem::path folder;
    std::filesystem::path tone;
    std::shared_ptr<RecordingSink> sink = Foundation::makeShared<RecordingSink>();
};

TEST_F(AVPlayerAudioTest, SoundGoesOutAtTheClocksPaceResampledAndScaled) {
    const auto p = player();
    p->play();
    RunLoop::main().advance(0.5);
    EXPECT_NEAR(static_cast<double>(sink->frames()), 24000, 2400) << "half a second at 48 kHz";
    RunLoop::main().advance(0.5);
    EXPECT_NEAR(static_cast<double>(sink->frames()), 48000, 2400);
    EXPECT_NEAR(sink->frequency(0, 44000), 440, 3) << "the pitch survives the new rate";
    EXPECT_NEAR(sink->peak(1000, 44000), 0.2, 0.01);

    p->pause();
    const auto paused = sink->frames();
    EXPECT_NEAR(static_cast<double>(paused), 48000, 1) << "written up to the pause";
    RunLoop::main().advance(1);
    EXPECT_EQ(sink->frames(), paused) << "nothing while paused";

    p->setVolume(0.5);
    p->play();
    RunLoop::main().advance(0.5);
    EXPECT_NEAR(sink->peak(paused + 1000, paused + 20000), 0.2, 0.01)
        << "the second second (0.4) at half volume";
}

TEST_F(AVPlayerAudioTest, ASeekTakesTheSoundUpWhereItLandsAndTheEndWritesItAll) {
    const auto p = player();
    p->play();
    RunLoop::main().advance(0.5);
    p->seek(CMTimeMake(2, 1));
    const auto landed = sink->frames();
    RunLoop::main().advance(0.5);
    EXPECT_NEAR(sink->peak(landed + 500, sink->frames()), 0.6, 0.01) << "the third second";
    RunLoop::main().advance(1);
    EXPECT_EQ(p->endCount(), 1);
    EXPECT_NEAR(static_cast<double>(sink->frames()), 1.5 * 48000, 100)
        << "half a second, then the last second to the end";
}

TEST_F(AVPlayerAudioTest, AFileOfSoundAloneIsAReadyItemWithItsDuration) {
    const auto p = player();
    auto token = p->observeStatus([](AVPlayerStatus) {});
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(p->currentItem()->status(), AVPlayerItemStatus::readyToPlay);
    EXPECT_NEAR(CMTimeGetSeconds(p->currentItem()->duration()), 3, 0.01);
    EXPECT_FALSE(p->currentItem()->asset()->media()->frame(1)) << "no picture";
}

} // namespace
