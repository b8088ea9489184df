#pragma once
// The process's audio session: the category, mode and options the app asks for before it plays
// sound. Nothing is routed anywhere; the session records what was asked. A test can make the next
// requests fail, as a session busy with another app's audio would. The shared instance belongs to
// the Process. The category is set on the main queue; the output volume, which the phone's side
// buttons change, may be read, observed and changed on any thread (a mutex it owns guards it).

#include "AVFoundation/AVFoundationError.hpp"
#include "Foundation/ObservationToken.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

enum class AVAudioSessionCategory { ambient, soloAmbient, playback, record, playAndRecord };
enum class AVAudioSessionMode { default_, moviePlayback, spokenAudio, voiceChat };

// Option bits of setCategory.
struct AVAudioSessionCategoryOptions {
    static constexpr unsigned mixWithOthers = 1u << 0;
    static constexpr unsigned duckOthers = 1u << 1;
    static constexpr unsigned allowBluetooth = 1u << 2;
    static constexpr unsigned defaultToSpeaker = 1u << 3;
};

enum class AVAudioSessionVolumeButton { up, down };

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
    void setCategoryFailure(std::optional<std::string> reason) { failure_ = std::move(reason); }

    // The system's output volume, 0 to 1; 0.5 until a button or a test changes it.
    [[nodiscard]] float outputVolume() const;
    // Key-value observation of "outputVolume": with `initial` the handler hears the present volume
    // at once, then every change, on the thread that made it, until the token goes. The value is
    // optional as a key-value change carries it.
    [[nodiscard]] Foundation::ObservationToken
    observeOutputVolume(bool initial, std::function<void(std::optional<float>)> handler);
    // A press of a side button: one step of 1/16 up or down, within 0 to 1. A press that cannot
    // move the volume further changes nothing and tells no one. Any thread.
    void pressVolumeButton(AVAudioSessionVolumeButton button);
    // Sets the volume as the system would (clamped to 0 to 1); observers hear a change.
    void setOutputVolume(float volume);

private:
    struct VolumeObserver;
    // Sets the volume to `next` of the present one, clamped, and tells the observers of a change
    // after unlocking.
    void changeVolume(const std::function<float(float)>& next);

    AVAudioSessionCategory category_ = AVAudioSessionCategory::soloAmbient;
    AVAudioSessionMode mode_ = AVAudioSessionMode::default_;
    unsigned options_ = 0;
    std::optional<std::string> failure_;
    mutable std::mutex volumeMutex_; // guards volume_ and volumeObservers_
    float volume_ = 0.5f;
    std::vector<std::shared_ptr<VolumeObserver>> volumeObservers_;
};
