/*
 * Simulates cameras and keeps the process's list of them. Lookups copy the list under its own
 * mutex and examine the devices after releasing it, while a device's changing state is guarded by
 * that device's mutex_. That mutex is not recursive, so a method that builds on another locking
 * method calls it with mutex_ released. Changes of active format, frame durations and torch mode
 * belong between lockForConfiguration and unlockForConfiguration. A starting session gets its
 * frames through frameSourceForStart, which may advance a sequence shared by several devices.
 */
#include "AVFoundation/AVCaptureDevice.hpp"

#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "AVFoundation/AVFoundationError.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <ostream>

namespace {

// The process's device list; made on first use.
struct DeviceList {
    std::mutex mutex; // guards devices
    // No value means the list was never asked for; an empty vector means a phone without cameras,
    // which must not be filled with the standard ones.
    std::optional<std::vector<std::shared_ptr<AVCaptureDevice>>> devices;
};

std::shared_ptr<DeviceList> deviceList() {
    return Foundation::Process::current().shared<DeviceList>();
}

CMTime durationOf(double frameRate) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(frameRate > 0) || !std::isfinite(frameRate)) return kCMTimeInvalid;
    // A whole rate becomes an exact fraction, 30 giving 1/30 s, where microseconds would have to
    // round it. The bound keeps the cast within a 32-bit time scale. A rate such as 29.97 takes
    // the path below and becomes about 0.033367 s.
    if (frameRate == std::floor(frameRate) && frameRate <= 1e9) {
        return CMTimeMake(1, static_cast<CMTimeScale>(frameRate));
    }
    return CMTimeMakeWithSeconds(1.0 / frameRate, 1000000);
}

std::shared_ptr<AVCaptureDevice> makeCamera(std::string id, std::string name,
                                            AVCaptureDeviceType type,
                                            AVCaptureDevicePosition position, bool torch) {
    AVCaptureDevice::Configuration configuration;
    configuration.uniqueID = std::move(id);
    configuration.localizedName = std::move(name);
    configuration.deviceType = type;
    configuration.position = position;
    configuration.formats = AVCaptureDevice::standardFormats();
    configuration.hasTorch = torch;
    return Foundation::makeShared<AVCaptureDevice>(std::move(configuration));
}

} // namespace

// The highest rate gives the shortest frame: a range of 1 to 30 fps has a minimum duration of 1/30
// s and a maximum of 1 s.
CMTime AVFrameRateRange::minFrameDuration() const {
    return durationOf(maxFrameRate);
}
CMTime AVFrameRateRange::maxFrameDuration() const {
    return durationOf(minFrameRate);
}

AVCaptureDevice::Format::Format(CMFormatDescription formatDescription,
                                std::vector<AVFrameRateRange> videoSupportedFrameRateRanges)
    : description_(formatDescription), ranges_(std::move(videoSupportedFrameRateRanges)) {}

AVCaptureDevice::FormatRef
AVCaptureDevice::Format::make(std::int32_t width, std::int32_t height,
                              std::vector<AVFrameRateRange> frameRateRanges,
                              FourCharCode mediaSubType) {
    return Foundation::makeShared<const Format>(CMFormatDescription{mediaSubType, {width, height}},
                                                std::move(frameRateRanges));
}

AVCaptureDevice::AVCaptureDevice(Configuration configuration)
    : uniqueID_(std::move(configuration.uniqueID)),
      localizedName_(std::move(configuration.localizedName)), deviceType_(configuration.deviceType),
      position_(configuration.position), formats_(std::move(configuration.formats)),
      hasTorch_(configuration.hasTorch) {
    if (!formats_.empty()) activeFormat_ = formats_.front();
}

AVCaptureDevice::~AVCaptureDevice() = default;

std::shared_ptr<AVCaptureDevice> AVCaptureDevice::defaultDevice(AVCaptureDeviceType deviceType,
                                                                AVMediaType mediaType,
                                                                AVCaptureDevicePosition position) {
    // List order decides between several matches. The loop runs over a copy, so a setDevices call
    // on another thread does not disturb it.
    for (const auto& device : devices()) {
        if (device->deviceType() == deviceType && device->hasMediaType(mediaType) &&
            (position == AVCaptureDevicePosition::unspecified || device->position() == position)) {
            return device;
        }
    }
    return nullptr;
}

std::shared_ptr<AVCaptureDevice> AVCaptureDevice::defaultDevice(AVMediaType mediaType) {
    if (auto wide = defaultDevice(AVCaptureDeviceType::builtInWideAngleCamera, mediaType,
                                  AVCaptureDevicePosition::back)) {
        return wide;
    }
    // Reached without a back wide-angle camera: a list holding just the front camera yields that
    // one. For audio both searches find nothing, since hasMediaType accepts video alone.
    for (const auto& device : devices()) {
        if (device->hasMediaType(mediaType)) return device;
    }
    return nullptr;
}

std::vector<std::shared_ptr<AVCaptureDevice>> AVCaptureDevice::devices() {
    const auto list = deviceList();
    std::lock_guard lock(list->mutex);
    // Made while the mutex is held, so two threads asking first at the same time get the same
    // device objects.
    if (!list->devices) list->devices = makeStandardDevices();
    return *list->devices;
}

void AVCaptureDevice::setDevices(std::vector<std::shared_ptr<AVCaptureDevice>> devices) {
    const auto list = deviceList();
    std::lock_guard lock(list->mutex);
    list->devices = std::move(devices);
}

std::vector<std::shared_ptr<AVCaptureDevice>> AVCaptureDevice::makeStandardDevices() {
    using Type = AVCaptureDeviceType;
    using Position = AVCaptureDevicePosition;
    return {
        makeCamera("back-wide", "Back Camera", Type::builtInWideAngleCamera, Position::back, true),
        makeCamera("back-ultrawide", "Back Ultra Wide Camera", Type::builtInUltraWideCamera,
                   Position::back, true),
        makeCamera("back-telephoto", "Back Telephoto Camera", Type::builtInTelephotoCamera,
                   Position::back, true),
        makeCamera("front-wide", "Front Camera", Type::builtInWideAngleCamera, Position::front,
                   false),
    };
}

// Builds new Format objects on each call, so every camera has its own set. As formats are compared
// by pointer, one camera's 640x480 is not among another's formats. The first entry, 192x144, is
// the one a new camera starts with.
std::vector<AVCaptureDevice::FormatRef> AVCaptureDevice::standardFormats() {
    return {Format::make(192, 144, {{1, 30}}), Format::make(352, 288, {{1, 30}}),
            Format::make(640, 480, {{1, 30}}), Format::make(1280, 720, {{1, 60}}),
            Format::make(1920, 1080, {{1, 60}})};
}

void AVCaptureDevice::setFrameSourceForDevices(const std::shared_ptr<AVCaptureFrameSource>& source,
                                               AVCaptureDevicePosition position) {
    for (const auto& device : devices()) {
        // An exact comparison: unlike in defaultDevice, `unspecified` does not stand for every
        // position here.
        if (device->position() == position) device->setFrameSource(source);
    }
}

struct AVCaptureDevice::SourceSequence {
    std::mutex mutex; // guards next
    // Filled before any device gets the sequence and not changed afterwards, so it is read without
    // the mutex.
    std::vector<FrameSourceFactory> factories;
    std::size_t next = 0;
};

void AVCaptureDevice::setFrameSourceSequenceForDevices(std::vector<FrameSourceFactory> factories,
                                                       AVCaptureDevicePosition position) {
    // One object for all matching devices, so starts are counted together: if the wide camera
    // starts first and the telephoto second, they play the sources of the first and second
    // factory. A new call begins again at the first.
    auto sequence = Foundation::makeShared<SourceSequence>();
    sequence->factories = std::move(factories);
    for (const auto& device : devices()) {
        if (device->position() != position) continue;
        std::lock_guard lock(device->mutex_);
        device->sourceSequence_ = sequence;
    }
}

std::shared_ptr<AVCaptureFrameSource> AVCaptureDevice::frameSourceForStart() {
    std::shared_ptr<SourceSequence> sequence;
    {
        std::lock_guard lock(mutex_);
        sequence = sourceSequence_;
    }
    // An empty list of factories acts like no sequence, so setting one returns the devices to
    // their plain frame source.
    if (!sequence || sequence->factories.empty()) return frameSource();
    FrameSourceFactory factory;
    {
        std::lock_guard lock(sequence->mutex);
        // The index stops at the last factory while `next` goes on counting: with two factories,
        // starts one to four use indexes 0, 1, 1, 1.
        factory = sequence->factories[std::min(sequence->next, sequence->factories.size() - 1)];
        ++sequence->next;
    }
    // The factory runs with no mutex held, so it may use the device itself. An empty factory gives
    // a null source, which also clears the one stored before.
    auto source = factory ? factory() : nullptr;
    setFrameSource(source);
    return source;
}

// Counts holders and does not block or exclude anyone: a second caller succeeds at once, and the
// device stays configurable until both have unlocked. A refusal throws before the count changes,
// so it must not be paired with an unlock.
void AVCaptureDevice::lockForConfiguration() {
    std::lock_guard lock(mutex_);
    if (failsToLock_) {
        throw AVCaptureDeviceError(AVCaptureDeviceError::Code::lockFailed, uniqueID_,
                                   "the device cannot be locked for configuration");
    }
    ++lockCount_;
}

void AVCaptureDevice::unlockForConfiguration() {
    std::lock_guard lock(mutex_);
    // An unlock without a matching lock is ignored, as a negative count would make the next lock
    // appear not to be held.
    if (lockCount_ > 0) --lockCount_;
}

bool AVCaptureDevice::isLockedForConfiguration() const {
    std::lock_guard lock(mutex_);
    return lockCount_ > 0;
}

std::vector<AVCaptureDevice::FormatRef> AVCaptureDevice::formats() const {
    std::lock_guard lock(mutex_);
    return formats_;
}

// Unlike setActiveFormat, this needs no configuration lock.
void AVCaptureDevice::setFormats(std::vector<FormatRef> formats) {
    std::lock_guard lock(mutex_);
    formats_ = std::move(formats);
    activeFormat_ = formats_.empty() ? nullptr : formats_.front();
    minFrameDuration_ = kCMTimeInvalid;
    maxFrameDuration_ = kCMTimeInvalid;
}

AVCaptureDevice::FormatRef AVCaptureDevice::activeFormat() const {
    std::lock_guard lock(mutex_);
    return activeFormat_;
}

void AVCaptureDevice::setActiveFormat(const FormatRef& format) {
    std::lock_guard lock(mutex_);
    assert(lockCount_ > 0 && "the active format changes only under the configuration lock");
    // Compares pointers, so an equal format built elsewhere does not pass; take one from
    // formats().
    assert(std::find(formats_.begin(), formats_.end(), format) != formats_.end() &&
           "the active format must be one of the device's formats");
    activeFormat_ = format;
    // Durations chosen for the earlier format do not carry over, so callers set the format first
    // and the durations after it.
    minFrameDuration_ = kCMTimeInvalid;
    maxFrameDuration_ = kCMTimeInvalid;
}

CMTime AVCaptureDevice::activeVideoMinFrameDuration() const {
    std::lock_guard lock(mutex_);
    return minFrameDuration_;
}

CMTime AVCaptureDevice::activeVideoMaxFrameDuration() const {
    std::lock_guard lock(mutex_);
    return maxFrameDuration_;
}

void AVCaptureDevice::setActiveVideoMinFrameDuration(CMTime duration) {
    std::lock_guard lock(mutex_);
    assert(lockCount_ > 0 && "frame durations change only under the configuration lock");
    minFrameDuration_ = duration;
}

void AVCaptureDevice::setActiveVideoMaxFrameDuration(CMTime duration) {
    std::lock_guard lock(mutex_);
    assert(lockCount_ > 0 && "frame durations change only under the configuration lock");
    maxFrameDuration_ = duration;
}

bool AVCaptureDevice::hasTorch() const {
    std::lock_guard lock(mutex_);
    return hasTorch_;
}

bool AVCaptureDevice::isTorchAvailable() const {
    std::lock_guard lock(mutex_);
    return hasTorch_ && torchAvailable_;
}

AVCaptureTorchMode AVCaptureDevice::torchMode() const {
    std::lock_guard lock(mutex_);
    return torchMode_;
}

float AVCaptureDevice::torchLevel() const {
    std::lock_guard lock(mutex_);
    return torchLevel_;
}

bool AVCaptureDevice::isTorchActive() const {
    std::lock_guard lock(mutex_);
    // In auto_ mode the level is 0, so the torch counts as active only after it was switched on.
    return torchMode_ == AVCaptureTorchMode::on && torchLevel_ > 0;
}

bool AVCaptureDevice::isTorchModeSupported(AVCaptureTorchMode mode) const {
    std::lock_guard lock(mutex_);
    return mode == AVCaptureTorchMode::off || hasTorch_;
}

float AVCaptureDevice::maxAvailableTorchLevel() const {
    std::lock_guard lock(mutex_);
    return maxAvailableTorchLevel_;
}

// Checks run from availability to level to failure, and each throws before anything is written, so
// a refused call leaves mode, level and activation count as they were.
void AVCaptureDevice::setTorchModeOn(float level) {
    std::lock_guard lock(mutex_);
    assert(lockCount_ > 0 && "the torch changes only under the configuration lock");
    if (!hasTorch_ || !torchAvailable_) {
        throw AVCaptureDeviceError(AVCaptureDeviceError::Code::torchUnavailable, uniqueID_,
                                   "the torch is not available");
    }
    // The constant is the largest float, far outside (0, 1], so it has to be recognised before the
    // range check.
    const bool brightest = level == AVCaptureMaxAvailableTorchLevel;
    // The negated range test refuses NaN as well.
    if (!brightest && !(level > 0.0f && level <= 1.0f)) {
        throw AVCaptureDeviceError(AVCaptureDeviceError::Code::torchLevelInvalid, uniqueID_,
                                   "torch level " + std::to_string(level) + " is outside (0, 1]");
    }
    // With the maximum lowered to 0.5, a request for 0.8 is a valid level but fails here, while a
    // request for the brightest level succeeds and gets 0.5.
    if (torchFails_ || (!brightest && level > maxAvailableTorchLevel_)) {
        throw AVCaptureDeviceError(AVCaptureDeviceError::Code::torchFailed, uniqueID_,
                                   "the torch cannot be switched on");
    }
    torchMode_ = AVCaptureTorchMode::on;
    // Stores the level actually reached, so torchLevel() does not return the constant.
    torchLevel_ = brightest ? maxAvailableTorchLevel_ : level;
    ++torchActivations_;
}

void AVCaptureDevice::setTorchMode(AVCaptureTorchMode mode) {
    if (mode == AVCaptureTorchMode::on) {
        // Called before mutex_ is taken, because setTorchModeOn locks it itself and a second lock
        // on the same thread would deadlock.
        setTorchModeOn(AVCaptureMaxAvailableTorchLevel);
        return;
    }
    std::lock_guard lock(mutex_);
    assert(lockCount_ > 0 && "the torch changes only under the configuration lock");
    // Switching off is accepted without a torch, so clean-up code need not ask first.
    if (!hasTorch_ && mode != AVCaptureTorchMode::off) {
        throw AVCaptureDeviceError(AVCaptureDeviceError::Code::torchUnavailable, uniqueID_,
                                   "the device has no torch");
    }
    torchMode_ = mode;
    torchLevel_ = 0;
}

std::size_t AVCaptureDevice::torchActivationCount() const {
    std::lock_guard lock(mutex_);
    return torchActivations_;
}

void AVCaptureDevice::setHasTorch(bool hasTorch) {
    std::lock_guard lock(mutex_);
    hasTorch_ = hasTorch;
    // A device without a torch must not report one as lit. Giving the torch back later leaves it
    // off until it is switched on again.
    if (!hasTorch_) {
        torchMode_ = AVCaptureTorchMode::off;
        torchLevel_ = 0;
    }
}

void AVCaptureDevice::setTorchAvailable(bool available) {
    std::lock_guard lock(mutex_);
    torchAvailable_ = available;
}

// Bounds later setTorchModeOn calls; a torch that is already on keeps its level.
void AVCaptureDevice::setMaxAvailableTorchLevel(float level) {
    std::lock_guard lock(mutex_);
    maxAvailableTorchLevel_ = level;
}

void AVCaptureDevice::setFailsToLockForConfiguration(bool fails) {
    std::lock_guard lock(mutex_);
    failsToLock_ = fails;
}

void AVCaptureDevice::setTorchFails(bool fails) {
    std::lock_guard lock(mutex_);
    torchFails_ = fails;
}

void AVCaptureDevice::setFailsToOpen(bool fails) {
    std::lock_guard lock(mutex_);
    failsToOpen_ = fails;
}

bool AVCaptureDevice::failsToOpen() const {
    std::lock_guard lock(mutex_);
    return failsToOpen_;
}

std::shared_ptr<AVCaptureFrameSource> AVCaptureDevice::frameSource() const {
    std::lock_guard lock(mutex_);
    return frameSource_;
}

void AVCaptureDevice::setFrameSource(std::shared_ptr<AVCaptureFrameSource> source) {
    std::lock_guard lock(mutex_);
    frameSource_ = std::move(source);
}

std::ostream& operator<<(std::ostream& out, AVCaptureDeviceType type) {
    switch (type) {
    case AVCaptureDeviceType::builtInWideAngleCamera:
        return out << "builtInWideAngleCamera";
    case AVCaptureDeviceType::builtInUltraWideCamera:
        return out << "builtInUltraWideCamera";
    case AVCaptureDeviceType::builtInTelephotoCamera:
        return out << "builtInTelephotoCamera";
    }
    // Reached only by a value that is none of the enumerators, for example one made by a cast.
    return out << "AVCaptureDeviceType(?)";
}
