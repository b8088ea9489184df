#pragma once
// Where the sound of playing players goes: one sink per process, which takes interleaved 32-bit
// float samples at its rate and channel count while the players' time runs on the process
// clock. The default sink only counts what it takes, so playback runs the same with no sound
// device; a desktop window installs one that plays through the desktop's sound. Main queue.

#include <cstdint>
#include <memory>
#include <span>

class AVAudioSink {
public:
    AVAudioSink() = default;
    AVAudioSink(const AVAudioSink&) = delete;
    AVAudioSink& operator=(const AVAudioSink&) = delete;
    virtual ~AVAudioSink() = default;

    // Samples per second and channel.
    [[nodiscard]] virtual int sampleRate() const { return 48000; }
    [[nodiscard]] virtual int channels() const { return 2; }
    // Takes samples.size() / channels() frames, already scaled by the player's volume.
    virtual void write(std::span<const float> samples) = 0;
};

// Takes every sample and keeps only their count.
class AVAudioCountingSink : public AVAudioSink {
public:
    void write(std::span<const float> samples) override {
        framesWritten_ += samples.size() / static_cast<std::size_t>(channels());
    }
    [[nodiscard]] std::uint64_t framesWritten() const { return framesWritten_; }

private:
    std::uint64_t framesWritten_ = 0;
};

class AVAudioOutput {
public:
    // The process's sink: a counting sink until another is set.
    [[nodiscard]] static std::shared_ptr<AVAudioSink> sink();
    // Players that start playing from now on write to `sink` (null: a new counting sink).
    static void setSink(std::shared_ptr<AVAudioSink> sink);
};
