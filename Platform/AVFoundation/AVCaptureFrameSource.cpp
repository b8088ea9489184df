/*
 * Keeps one frame of lookahead over readFrame(), so that the next frame's time can be asked for
 * before the frame is taken. Both calls go through readAhead() under frameMutex_, and takeFrame()
 * records the times from which endTime() works out the end.
 */
#include "AVFoundation/AVCaptureFrameSource.hpp"

AVCaptureFrameSource::~AVCaptureFrameSource() = default;

void AVCaptureFrameSource::setFinishedHandler(std::function<void()> handler) {
    std::lock_guard lock(handlerMutex_);
    finishedHandler_ = std::move(handler);
}

void AVCaptureFrameSource::readAhead() {
    // Once readFrame() has returned none, it is not called again.
    if (pending_ || ended_) return;
    pending_ = readFrame();
    if (!pending_) ended_ = true;
}

std::optional<Foundation::TimeInterval> AVCaptureFrameSource::nextFrameTime() {
    std::lock_guard lock(frameMutex_);
    readAhead();
    if (!pending_) return std::nullopt;
    return pending_->time;
}

std::optional<AVCaptureFrame> AVCaptureFrameSource::takeFrame() {
    std::lock_guard lock(frameMutex_);
    readAhead();
    if (!pending_) return std::nullopt;
    AVCaptureFrame frame = std::move(*pending_);
    pending_.reset();
    if (lastTime_) lastSpacing_ = frame.time - *lastTime_;
    lastTime_ = frame.time;
    ++delivered_;
    return frame;
}

Foundation::TimeInterval AVCaptureFrameSource::endTime() const {
    std::lock_guard lock(frameMutex_);
    if (!lastTime_) return 0;
    // Without a nominal duration, frames at 0 and 0.04 end at 0.08; after a single frame the end
    // is that frame's own time.
    const auto duration = nominalFrameDuration();
    return *lastTime_ + (duration ? *duration : lastSpacing_.value_or(0.0));
}

void AVCaptureFrameSource::finish() {
    if (finished_.exchange(true)) return;
    std::function<void()> handler;
    {
        // Copied out so that the handler runs unlocked and may itself call setFinishedHandler().
        std::lock_guard lock(handlerMutex_);
        handler = finishedHandler_;
    }
    if (handler) handler();
}

AVCaptureGeneratorSource::AVCaptureGeneratorSource(
    Generator generate, std::optional<Foundation::TimeInterval> frameDuration)
    : generate_(std::move(generate)), frameDuration_(frameDuration) {}

std::optional<AVCaptureFrame> AVCaptureGeneratorSource::readFrame() {
    if (!generate_) return std::nullopt;
    auto frame = generate_(nextIndex_);
    if (frame) ++nextIndex_;
    return frame;
}
