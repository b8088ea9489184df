/*
 * Links an output to its session and passes frames on to a delegate. The session sets the back
 * reference and the connection, then calls deliver() with each frame. Base and subclass share one
 * mutex_, which is not recursive, so code holding it must not call another method that locks it.
 */
#include "AVFoundation/AVCaptureOutput.hpp"

#include "AVFoundation/AVCaptureSession.hpp"
#include "CoreVideo/CVPixelBuffer.hpp"

#include <cassert>

AVCaptureOutput::~AVCaptureOutput() = default;

std::shared_ptr<AVCaptureConnection> AVCaptureOutput::connection(AVMediaType mediaType) const {
    std::lock_guard lock(mutex_);
    // One connection is stored, so asking for another media type gives null even while the output
    // is connected.
    if (!connection_ || connection_->mediaType() != mediaType) return nullptr;
    return connection_;
}

void AVCaptureOutput::setConnection(std::shared_ptr<AVCaptureConnection> connection) {
    std::lock_guard lock(mutex_);
    connection_ = std::move(connection);
}

std::shared_ptr<AVCaptureSession> AVCaptureOutput::session() const {
    std::lock_guard lock(mutex_);
    // Null once the session is gone; the session owns its outputs, and a strong reference back
    // would make a cycle.
    return session_.lock();
}

void AVCaptureOutput::setSession(const std::shared_ptr<AVCaptureSession>& session) {
    std::lock_guard lock(mutex_);
    session_ = session;
}

AVCaptureVideoDataOutputSampleBufferDelegate::~AVCaptureVideoDataOutputSampleBufferDelegate() =
    default;

AVVideoSettings AVCaptureVideoDataOutput::videoSettings() const {
    std::lock_guard lock(mutex_);
    return videoSettings_;
}

void AVCaptureVideoDataOutput::setVideoSettings(AVVideoSettings settings) {
    // Settings without the key are accepted; a different format trips the assertion only in builds
    // that keep assertions.
    const auto format = settings.find(kCVPixelBufferPixelFormatTypeKey);
    assert((format == settings.end() || format->second == kCVPixelFormatType_32BGRA) &&
           "video data outputs deliver 32-bit BGRA only");
    (void)format;
    std::lock_guard lock(mutex_);
    videoSettings_ = std::move(settings);
}

bool AVCaptureVideoDataOutput::alwaysDiscardsLateVideoFrames() const {
    std::lock_guard lock(mutex_);
    return alwaysDiscardsLateVideoFrames_;
}

void AVCaptureVideoDataOutput::setAlwaysDiscardsLateVideoFrames(bool discards) {
    std::lock_guard lock(mutex_);
    alwaysDiscardsLateVideoFrames_ = discards;
}

void AVCaptureVideoDataOutput::setSampleBufferDelegate(
    std::weak_ptr<AVCaptureVideoDataOutputSampleBufferDelegate> delegate,
    std::optional<Foundation::DispatchQueue> queue) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
    queue_ = std::move(queue);
}

std::shared_ptr<AVCaptureVideoDataOutputSampleBufferDelegate>
AVCaptureVideoDataOutput::sampleBufferDelegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

std::optional<Foundation::DispatchQueue>
AVCaptureVideoDataOutput::sampleBufferCallbackQueue() const {
    std::lock_guard lock(mutex_);
    return queue_;
}

void AVCaptureVideoDataOutput::deliver(const CMSampleBuffer& sampleBuffer) {
    std::shared_ptr<AVCaptureVideoDataOutputSampleBufferDelegate> delegate;
    std::shared_ptr<AVCaptureConnection> connection;
    {
        std::lock_guard lock(mutex_);
        // The strong reference keeps the delegate alive through the call below, which runs
        // unlocked so that the delegate can use this output's accessors and setters.
        delegate = delegate_.lock();
    }
    if (!delegate) return;
    connection = AVCaptureOutput::connection(AVMediaType::video);
    delegate->captureOutput(shared_from_this(), sampleBuffer, connection);
}
