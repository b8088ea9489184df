#pragma once
// A capture session: inputs (a camera) feeding outputs (frames for a delegate). While it runs, the
// frames of its first device input's frame source are played to its first video data output: each
// frame is posted to the output's delegate queue at (start time + frame time) on the process clock,
// stamped with that media time, and the source is marked finished one frame after its last frame.
// Stopping drops whatever has not been delivered yet; running again resumes with the next frame of
// the source, delivered at once. The last frame delivered is kept for the session's preview.
//
// Sessions are held in std::shared_ptr (startRunning needs weak_from_this). State is guarded by a
// mutex; start and stop may be called from any queue. Frames are delivered on the delegate's queue
// (or, without one, on a private serial queue, where they are dropped).

#include "CoreMedia/CMSampleBuffer.hpp"
#include "Foundation/DispatchQueue.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class AVCaptureInput;
class AVCaptureOutput;
class AVCaptureDeviceInput;
class AVCaptureVideoDataOutput;

enum class AVCaptureSessionPreset {
    photo,
    high,
    medium,
    low,
    vga640x480,
    hd1280x720,
    hd1920x1080,
    inputPriority
};

class AVCaptureSession : public std::enable_shared_from_this<AVCaptureSession> {
public:
    AVCaptureSession();
    AVCaptureSession(const AVCaptureSession&) = delete;
    AVCaptureSession& operator=(const AVCaptureSession&) = delete;
    ~AVCaptureSession();

    [[nodiscard]] AVCaptureSessionPreset sessionPreset() const;
    void setSessionPreset(AVCaptureSessionPreset preset);
    [[nodiscard]] bool canSetSessionPreset(AVCaptureSessionPreset) const { return true; }

    [[nodiscard]] std::vector<std::shared_ptr<AVCaptureInput>> inputs() const;
    [[nodiscard]] std::vector<std::shared_ptr<AVCaptureOutput>> outputs() const;
    // False for an input already added, or a device input whose device another input of this
    // session already uses.
    [[nodiscard]] bool canAddInput(const std::shared_ptr<AVCaptureInput>& input) const;
    // Needs canAddInput (asserted).
    void addInput(const std::shared_ptr<AVCaptureInput>& input);
    void removeInput(const std::shared_ptr<AVCaptureInput>& input);
    // False for an output already in this or another session.
    [[nodiscard]] bool canAddOutput(const std::shared_ptr<AVCaptureOutput>& output) const;
    // Needs canAddOutput (asserted).
    void addOutput(const std::shared_ptr<AVCaptureOutput>& output);
    void removeOutput(const std::shared_ptr<AVCaptureOutput>& output);

    // Configuration brackets nest; a commit without a begin does nothing.
    void beginConfiguration();
    void commitConfiguration();
    [[nodiscard]] bool isConfiguring() const;

    // Starts frame delivery (see the file comment); nothing when already running.
    void startRunning();
    void stopRunning();
    [[nodiscard]] bool isRunning() const;
    // startRunning calls so far, counting those made while already running.
    [[nodiscard]] std::size_t startRunningCallCount() const;
    // The last frame handed to the output (kept after a stop); an empty sample before the first.
    [[nodiscard]] CMSampleBuffer latestSampleBuffer() const;

private:
    struct Delivery;
    void updateConnections();
    void scheduleNext(const std::shared_ptr<Delivery>& delivery);
    void deliverNext(const std::shared_ptr<Delivery>& delivery, double deadline);
    [[nodiscard]] bool isCurrent(const Delivery& delivery) const;

    const Foundation::DispatchQueue fallbackQueue_;
    mutable std::mutex mutex_; // guards everything below
    AVCaptureSessionPreset preset_ = AVCaptureSessionPreset::high;
    std::vector<std::shared_ptr<AVCaptureInput>> inputs_;
    std::vector<std::shared_ptr<AVCaptureOutput>> outputs_;
    int configurationDepth_ = 0;
    bool running_ = false;
    std::uint64_t generation_ = 0;
    std::size_t startRunningCalls_ = 0;
    CMSampleBuffer latest_;
};
