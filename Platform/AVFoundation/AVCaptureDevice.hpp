#pragma once
// A capture device (camera) and the process's list of them. Each device has a settable list of
// formats, the active format and frame durations (changed only while locked for configuration), a
// torch whose state is recorded, and a frame source that feeds a running capture session. Failure
// modes (refused lock, refused torch, a device that cannot be opened) are settable for tests.
//
// The device list and the camera permission are shared instances of the current Process; by default
// the list is a phone's: wide-angle, ultra-wide and telephoto cameras at the back (with a torch)
// and a wide-angle camera at the front, none with a frame source. State is guarded by a mutex per
// device, so configuration and the torch may be touched from any queue.

#include "AVFoundation/AVMediaType.hpp"
#include "CoreMedia/CMFormatDescription.hpp"
#include "CoreMedia/CMTime.hpp"
#include "Foundation/TimeInterval.hpp"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AVCaptureFrameSource;

enum class AVCaptureDeviceType {
    builtInWideAngleCamera,
    builtInUltraWideCamera,
    builtInTelephotoCamera
};

enum class AVCaptureDevicePosition { unspecified = 0, back = 1, front = 2 };

enum class AVCaptureTorchMode { off = 0, on = 1, auto_ = 2 };

// Asks setTorchModeOn for the brightest level the torch allows at the moment.
inline constexpr float AVCaptureMaxAvailableTorchLevel = std::numeric_limits<float>::max();

struct AVFrameRateRange {
    double minFrameRate = 0;
    double maxFrameRate = 0;

    // 1 / maxFrameRate and 1 / minFrameRate, as times (exact for whole frame rates, otherwise to
    // the microsecond).
    [[nodiscard]] CMTime minFrameDuration() const;
    [[nodiscard]] CMTime maxFrameDuration() const;

    bool operator==(const AVFrameRateRange&) const = default;
};

class AVCaptureDevice {
public:
    // One way the device can capture: pixel format, size and frame-rate ranges. Immutable; formats
    // are compared by identity, as the device hands out the same objects each time.
    class Format {
    public:
        Format(CMFormatDescription formatDescription,
               std::vector<AVFrameRateRange> videoSupportedFrameRateRanges);
        [[nodiscard]] static std::shared_ptr<const Format>
        make(std::int32_t width, std::int32_t height, std::vector<AVFrameRateRange> frameRateRanges,
             FourCharCode mediaSubType = kCVPixelFormatType_420YpCbCr8BiPlanarVideoRange);
        Format(const Format&) = delete;
        Format& operator=(const Format&) = delete;

        [[nodiscard]] const CMFormatDescription& formatDescription() const { return description_; }
        [[nodiscard]] FourCharCode mediaSubType() const { return description_.mediaSubType; }
        [[nodiscard]] const std::vector<AVFrameRateRange>& videoSupportedFrameRateRanges() const {
            return ranges_;
        }

    private:
        const CMFormatDescription description_;
        const std::vector<AVFrameRateRange> ranges_;
    };
    using FormatRef = std::shared_ptr<const Format>;

    struct Configuration {
        std::string uniqueID;
        std::string localizedName;
        AVCaptureDeviceType deviceType = AVCaptureDeviceType::builtInWideAngleCamera;
        AVCaptureDevicePosition position = AVCaptureDevicePosition::back;
        // The first one is the active format at first.
        std::vector<FormatRef> formats;
        bool hasTorch = false;
    };

    explicit AVCaptureDevice(Configuration configuration);
    AVCaptureDevice(const AVCaptureDevice&) = delete;
    AVCaptureDevice& operator=(const AVCaptureDevice&) = delete;
    ~AVCaptureDevice();

    // --- Discovery (the current process's device list) ---
    // The first device of that type at that position that captures `mediaType`, or null.
    [[nodiscard]] static std::shared_ptr<AVCaptureDevice>
    defaultDevice(AVCaptureDeviceType deviceType, AVMediaType mediaType,
                  AVCaptureDevicePosition position);
    // The system's default device for `mediaType`: the back wide-angle camera when there is one,
    // else the first video device; null when there is none.
    [[nodiscard]] static std::shared_ptr<AVCaptureDevice> defaultDevice(AVMediaType mediaType);
    [[nodiscard]] static std::vector<std::shared_ptr<AVCaptureDevice>> devices();
    // Replaces the device list (an empty list: a phone without cameras).
    static void setDevices(std::vector<std::shared_ptr<AVCaptureDevice>> devices);
    // A new phone-like device list (see the file comment), formats from standardFormats().
    [[nodiscard]] static std::vector<std::shared_ptr<AVCaptureDevice>> makeStandardDevices();
    // 192x144, 352x288 and 640x480 at 1..30 fps; 1280x720 and 1920x1080 at 1..60 fps.
    [[nodiscard]] static std::vector<FormatRef> standardFormats();
    // Gives every listed device at `position` the same frame source (only one runs at a time).
    static void
    setFrameSourceForDevices(const std::shared_ptr<AVCaptureFrameSource>& source,
                             AVCaptureDevicePosition position = AVCaptureDevicePosition::back);
    // Makes the frame source of one camera start.
    using FrameSourceFactory = std::function<std::shared_ptr<AVCaptureFrameSource>()>;
    // Gives every listed device at `position` one shared sequence: the n-th session start on any
    // of them plays a source made by the n-th factory, the last factory making the source of
    // every later start.
    static void
    setFrameSourceSequenceForDevices(std::vector<FrameSourceFactory> factories,
                                     AVCaptureDevicePosition position = AVCaptureDevicePosition::back);

    // --- Permission (the device keeps the answers in the sandbox across launches) ---
    [[nodiscard]] static AVAuthorizationStatus authorizationStatus(AVMediaType mediaType);
    // Asks the user when the status is notDetermined (one system prompt, however many requests
    // wait for it), records the answer and calls every waiting handler with it. Otherwise no prompt
    // is shown and the handler gets whether the status is authorized. Handlers run later on a
    // global queue, never inside this call.
    static void requestAccess(AVMediaType mediaType,
                              std::function<void(bool granted)> completionHandler);
    // What the simulated user does when prompted.
    struct AccessPrompt {
        bool grants = true;
        // Seconds between the prompt and the answer.
        Foundation::TimeInterval answerDelay = 0;
        // The prompt stays on screen until answerAccessPrompt (a driver's script answers it).
        bool waitsForAnswer = false;
    };
    static void setAuthorizationStatus(AVMediaType mediaType, AVAuthorizationStatus status);
    static void setAccessPrompt(AccessPrompt prompt);
    // System prompts shown so far in this process.
    [[nodiscard]] static std::size_t accessPromptCount();
    // Whether a prompt for `mediaType` is on screen, waiting for its answer.
    [[nodiscard]] static bool isAccessPromptShowing(AVMediaType mediaType);
    // The user answers the prompt on screen for `mediaType`; false when none is showing.
    static bool answerAccessPrompt(AVMediaType mediaType, bool granted);

    // --- Identity ---
    [[nodiscard]] const std::string& uniqueID() const { return uniqueID_; }
    [[nodiscard]] const std::string& localizedName() const { return localizedName_; }
    [[nodiscard]] AVCaptureDeviceType deviceType() const { return deviceType_; }
    [[nodiscard]] AVCaptureDevicePosition position() const { return position_; }
    [[nodiscard]] bool hasMediaType(AVMediaType mediaType) const {
        return mediaType == AVMediaType::video;
    }

    // --- Configuration ---
    // Throws AVCaptureDeviceError(lockFailed) when the device refuses (see
    // setFailsToLockForConfiguration).
    void lockForConfiguration();
    void unlockForConfiguration();
    [[nodiscard]] bool isLockedForConfiguration() const;

    [[nodiscard]] std::vector<FormatRef> formats() const;
    // Setting the list makes its first format active (or none when it is empty), durations invalid.
    void setFormats(std::vector<FormatRef> formats);
    // Null only when the device has no formats.
    [[nodiscard]] FormatRef activeFormat() const;
    // Needs the configuration lock; `format` must be one of formats() (both asserted). Resets both
    // frame durations to invalid, which stands for the format's own default.
    void setActiveFormat(const FormatRef& format);
    [[nodiscard]] CMTime activeVideoMinFrameDuration() const;
    [[nodiscard]] CMTime activeVideoMaxFrameDuration() const;
    // Need the configuration lock (asserted).
    void setActiveVideoMinFrameDuration(CMTime duration);
    void setActiveVideoMaxFrameDuration(CMTime duration);

    // --- Torch ---
    [[nodiscard]] bool hasTorch() const;
    [[nodiscard]] bool isTorchAvailable() const;
    [[nodiscard]] AVCaptureTorchMode torchMode() const;
    // The level last set (0 while off).
    [[nodiscard]] float torchLevel() const;
    [[nodiscard]] bool isTorchActive() const;
    [[nodiscard]] bool isTorchModeSupported(AVCaptureTorchMode mode) const;
    // The brightest level allowed now (1 unless set lower, e.g. when the phone is hot).
    [[nodiscard]] float maxAvailableTorchLevel() const;
    // Needs the configuration lock (asserted). Switches the torch on at `level` in (0, 1], or at
    // the brightest available level for AVCaptureMaxAvailableTorchLevel. Throws
    // AVCaptureDeviceError: torchUnavailable (no torch or not available), torchLevelInvalid,
    // torchFailed (set by tests).
    void setTorchModeOn(float level);
    // Needs the configuration lock (asserted). `on` means the brightest available level. Throws as
    // setTorchModeOn for a device without an available torch.
    void setTorchMode(AVCaptureTorchMode mode);
    // Successful setTorchModeOn and setTorchMode(on) calls so far.
    [[nodiscard]] std::size_t torchActivationCount() const;

    // --- Stand-in settings (tests, the command-line tool) ---
    void setHasTorch(bool hasTorch);
    void setTorchAvailable(bool available);
    void setMaxAvailableTorchLevel(float level);
    void setFailsToLockForConfiguration(bool fails);
    void setTorchFails(bool fails);
    // A device that cannot be opened: AVCaptureDeviceInput refuses it.
    void setFailsToOpen(bool fails);
    [[nodiscard]] bool failsToOpen() const;
    [[nodiscard]] std::shared_ptr<AVCaptureFrameSource> frameSource() const;
    void setFrameSource(std::shared_ptr<AVCaptureFrameSource> source);
    // What a starting session plays: with a sequence, its next source (which also becomes
    // frameSource()); otherwise frameSource().
    [[nodiscard]] std::shared_ptr<AVCaptureFrameSource> frameSourceForStart();

private:
    const std::string uniqueID_;
    const std::string localizedName_;
    const AVCaptureDeviceType deviceType_;
    const AVCaptureDevicePosition position_;

    mutable std::mutex mutex_; // guards everything below
    std::vector<FormatRef> formats_;
    FormatRef activeFormat_;
    CMTime minFrameDuration_ = kCMTimeInvalid;
    CMTime maxFrameDuration_ = kCMTimeInvalid;
    int lockCount_ = 0;
    bool hasTorch_ = false;
    bool torchAvailable_ = true;
    float maxAvailableTorchLevel_ = 1.0f;
    AVCaptureTorchMode torchMode_ = AVCaptureTorchMode::off;
    float torchLevel_ = 0;
    std::size_t torchActivations_ = 0;
    bool failsToLock_ = false;
    bool torchFails_ = false;
    bool failsToOpen_ = false;
    std::shared_ptr<AVCaptureFrameSource> frameSource_;
    struct SourceSequence;
    std::shared_ptr<SourceSequence> sourceSequence_;
};

std::ostream& operator<<(std::ostream& out, AVCaptureDeviceType type);
