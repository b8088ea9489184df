#pragma once
// The process's audio session: the category, mode and options the app asks for before it plays
// sound. Nothing is routed anywhere; the session records what was asked. A test can make the next
// requests fail, as a session busy with another app's audio would. The shared instance belongs to
// the Process. Main queue only.

#include "AVFoundation/AVFoundationError.hpp"

#include <memory>
#include <optional>
#include <string>

enum class AVAudioSessionCategory { ambient, soloAmbient, playback, record, playAndRecord };
enum class AVAudioSessionMode { default_, moviePlayback, spokenAudio, voiceChat };

// Option bits of setCategory.
struct AVAudioSessionCategoryOptions {
    static constexpr unsigned mixWithOthers = 1u << 0;
    static constexpr unsigned duckOthers = 1u << 1;
    static constexpr unsigned allowBluetooth = 1u << 2;
    static constexpr unsigned defaultToSpeaker = 1u << 3;
};

class AVAudioSessionError : public AVFoundationError {
public:
    using AVFoundationError::AVFoundationError;
};

class AVAudioSession {
public:
    AVAudioSession() = default;
    AVAudioSession(const AVAudioSession&) = delete;
    AVAudioSession& operator=(const AVAudioSession&) = delete;

    [[nodiscard]] static std::shared_ptr<AVAudioSession> sharedInstance();

    // Throws AVAudioSessionError (and keeps the earlier settings) while a failure is set.
    void setCategory(AVAudioSessionCategory category, AVAudioSessionMode mode, unsigned options);

    [[nodiscard]] AVAudioSessionCategory category() const { return category_; }
    [[nodiscard]] AVAudioSessionMode mode() const { return mode_; }
    [[nodiscard]] unsigned categoryOptions() const { return options_; }

    // Makes every later setCategory fail with `reason` (none: succeed again).
    void setCategoryFailure(std::optional<std::string> reason) {
        failure_ = std::move(reason);
    }

private:
    AVAudioSessionCategory category_ = AVAudioSessionCategory::soloAmbient;
    AVAudioSessionMode mode_ = AVAudioSessionMode::default_;
    unsigned options_ = 0;
    std::optional<std::string> failure_;
};
