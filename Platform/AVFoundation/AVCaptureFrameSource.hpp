#pragma once
// Where a capture device's frames come from: a recording or a generator. A source is a sequence of
// BGRA frames, each with a time in seconds from the source's start. A running capture session
// plays the frames of its device's source on the simulated clock, each at (session start + frame
// time), and marks the source finished one frame duration after the last frame, so a driver can
// run the loop until isFinished().
//
// Thread-safe: the capture session reads frames on its delivery queue, anybody may read the flags.

#include "CoreVideo/CVPixelBuffer.hpp"
#include "Foundation/TimeInterval.hpp"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct AVCaptureFrame {
    std::shared_ptr<CVPixelBuffer> pixelBuffer;
    // Seconds from the start of the source; increasing from frame to frame.
    Foundation::TimeInterval time = 0;
};

class AVCaptureFrameSource {
public:
    AVCaptureFrameSource() = default;
    AVCaptureFrameSource(const AVCaptureFrameSource&) = delete;
    AVCaptureFrameSource& operator=(const AVCaptureFrameSource&) = delete;
    virtual ~AVCaptureFrameSource();

    // Whether every frame has been played (and the last frame's duration has passed).
    [[nodiscard]] bool isFinished() const { return finished_.load(); }
    // Called once, on the delivery queue, when the source finishes.
    void setFinishedHandler(std::function<void()> handler);
    // Frames handed to the capture session so far.
    [[nodiscard]] std::size_t deliveredFrameCount() const { return delivered_.load(); }

    // For the capture session. The time of the next frame (read ahead and kept until taken), or
    // none at the end.
    [[nodiscard]] std::optional<Foundation::TimeInterval> nextFrameTime();
    // Takes the next frame, or none at the end.
    std::optional<AVCaptureFrame> takeFrame();
    // When the source ends, in its own time: the last frame's time plus one frame duration.
    [[nodiscard]] Foundation::TimeInterval endTime() const;
    // Marks the source finished and calls the finished handler.
    void finish();

protected:
    // The next frame, or none at the end.
    virtual std::optional<AVCaptureFrame> readFrame() = 0;
    // The source's nominal frame duration, when it has one; otherwise the spacing of the last two
    // frames is used.
    [[nodiscard]] virtual std::optional<Foundation::TimeInterval> nominalFrameDuration() const {
        return std::nullopt;
    }

private:
    void readAhead();

    mutable std::mutex frameMutex_; // guards the members up to finished_
    std::optional<AVCaptureFrame> pending_;
    bool ended_ = false;
    std::optional<Foundation::TimeInterval> lastTime_;
    std::optional<Foundation::TimeInterval> lastSpacing_;
    std::atomic<bool> finished_ = false;
    std::atomic<std::size_t> delivered_ = 0;
    std::mutex handlerMutex_; // guards finishedHandler_
    std::function<void()> finishedHandler_;
};

// Frames made on demand by a function of the frame index (0, 1, ...); none ends the source.
class AVCaptureGeneratorSource : public AVCaptureFrameSource {
public:
    using Generator = std::function<std::optional<AVCaptureFrame>(std::size_t index)>;

    explicit AVCaptureGeneratorSource(
        Generator generate, std::optional<Foundation::TimeInterval> frameDuration = std::nullopt);

protected:
    std::optional<AVCaptureFrame> readFrame() override;
    [[nodiscard]] std::optional<Foundation::TimeInterval> nominalFrameDuration() const override {
        return frameDuration_;
    }

private:
    Generator generate_;
    std::optional<Foundation::TimeInterval> frameDuration_;
    std::size_t nextIndex_ = 0;
};
