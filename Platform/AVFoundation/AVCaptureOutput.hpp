#pragma once
// Outputs of a capture session. The video data output hands every captured frame (a BGRA
// CMSampleBuffer) to its sample-buffer delegate on the queue given with it. The delegate is held
// weakly. Settings are guarded by a mutex; frames are handed out on the delegate's queue.

#include "AVFoundation/AVMediaType.hpp"
#include "CoreMedia/CMSampleBuffer.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class AVCaptureOutput;
class AVCaptureSession;

// The link between a session's input and an output; made by the session when both are present.
class AVCaptureConnection {
public:
    explicit AVCaptureConnection(AVMediaType mediaType) : mediaType_(mediaType) {}
    AVCaptureConnection(const AVCaptureConnection&) = delete;
    AVCaptureConnection& operator=(const AVCaptureConnection&) = delete;

    [[nodiscard]] AVMediaType mediaType() const { return mediaType_; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    const AVMediaType mediaType_;
    bool enabled_ = true;
};

class AVCaptureOutput : public std::enable_shared_from_this<AVCaptureOutput> {
public:
    AVCaptureOutput() = default;
    AVCaptureOutput(const AVCaptureOutput&) = delete;
    AVCaptureOutput& operator=(const AVCaptureOutput&) = delete;
    virtual ~AVCaptureOutput();

    // The output's connection for `mediaType`, or null while it has none.
    [[nodiscard]] std::shared_ptr<AVCaptureConnection> connection(AVMediaType mediaType) const;

    // For the capture session.
    void setConnection(std::shared_ptr<AVCaptureConnection> connection);
    [[nodiscard]] std::shared_ptr<AVCaptureSession> session() const;
    void setSession(const std::shared_ptr<AVCaptureSession>& session);

protected:
    mutable std::mutex mutex_; // guards the members here and those of subclasses

private:
    std::shared_ptr<AVCaptureConnection> connection_;
    std::weak_ptr<AVCaptureSession> session_;
};

// Receives the frames of a video data output, on the output's callback queue.
class AVCaptureVideoDataOutputSampleBufferDelegate {
public:
    virtual ~AVCaptureVideoDataOutputSampleBufferDelegate();
    virtual void captureOutput(const std::shared_ptr<AVCaptureOutput>& output,
                               const CMSampleBuffer& sampleBuffer,
                               const std::shared_ptr<AVCaptureConnection>& connection) = 0;
};

// Output settings by key; the one key here is kCVPixelBufferPixelFormatTypeKey.
using AVVideoSettings = std::map<std::string, std::uint32_t>;

class AVCaptureVideoDataOutput : public AVCaptureOutput {
public:
    AVCaptureVideoDataOutput() = default;

    // Frames are always 32-bit BGRA; settings asking for another pixel format are a programmer's
    // error (asserted).
    [[nodiscard]] AVVideoSettings videoSettings() const;
    void setVideoSettings(AVVideoSettings settings);
    [[nodiscard]] bool alwaysDiscardsLateVideoFrames() const;
    void setAlwaysDiscardsLateVideoFrames(bool discards);

    // The delegate (held weakly) and the queue its calls run on; a null delegate or no queue stops
    // delivery.
    void
    setSampleBufferDelegate(std::weak_ptr<AVCaptureVideoDataOutputSampleBufferDelegate> delegate,
                            std::optional<Foundation::DispatchQueue> queue);
    [[nodiscard]] std::shared_ptr<AVCaptureVideoDataOutputSampleBufferDelegate>
    sampleBufferDelegate() const;
    [[nodiscard]] std::optional<Foundation::DispatchQueue> sampleBufferCallbackQueue() const;

    // For the capture session, on the callback queue: hands one frame to the delegate, if any.
    void deliver(const CMSampleBuffer& sampleBuffer);

private:
    AVVideoSettings videoSettings_;
    bool alwaysDiscardsLateVideoFrames_ = true;
    std::weak_ptr<AVCaptureVideoDataOutputSampleBufferDelegate> delegate_;
    std::optional<Foundation::DispatchQueue> queue_;
};
