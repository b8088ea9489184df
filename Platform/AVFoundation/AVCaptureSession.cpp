/*
 * Plays the frame source of the first device input to the first video data output, in step with
 * the dispatch clock. startRunning() fixes where the source's time 0 lies on that clock; from
 * there scheduleNext() and deliverNext() alternate, with one timed block per frame and the next
 * queued only after the current frame is handed over. At the end of the source a last block marks
 * it finished. A generation number, raised by stops and by starts that take effect, turns blocks
 * of an earlier run into no-ops.
 */
#include "AVFoundation/AVCaptureSession.hpp"

#include "AVFoundation/AVCaptureDevice.hpp"
#include "AVFoundation/AVCaptureFrameSource.hpp"
#include "AVFoundation/AVCaptureInput.hpp"
#include "AVFoundation/AVCaptureOutput.hpp"
#include "CoreMedia/CMSampleBuffer.hpp"
#include "Foundation/Shared.hpp"

#include <algorithm>
#include <cassert>

namespace {

// Presentation times are media time in nanoseconds.
constexpr CMTimeScale presentationTimescale = 1000000000;

} // namespace

// One run of the session: which source plays to which output, and where the source's time 0 lies
// on the media-time line.
struct AVCaptureSession::Delivery {
    // Weak, so that a queued block does not keep the session alive.
    std::weak_ptr<AVCaptureSession> session;
    std::uint64_t generation = 0;
    std::shared_ptr<AVCaptureFrameSource> source;
    std::shared_ptr<AVCaptureVideoDataOutput> output;
    // Added to a source time to get a dispatch time: with offset 100, the frame at 0.5 is due at
    // 100.5.
    double offset = 0;
};

AVCaptureSession::AVCaptureSession() : fallbackQueue_("avcapturesession.delivery") {}

AVCaptureSession::~AVCaptureSession() = default;

AVCaptureSessionPreset AVCaptureSession::sessionPreset() const {
    std::lock_guard lock(mutex_);
    return preset_;
}

void AVCaptureSession::setSessionPreset(AVCaptureSessionPreset preset) {
    std::lock_guard lock(mutex_);
    preset_ = preset;
}

std::vector<std::shared_ptr<AVCaptureInput>> AVCaptureSession::inputs() const {
    std::lock_guard lock(mutex_);
    return inputs_;
}

std::vector<std::shared_ptr<AVCaptureOutput>> AVCaptureSession::outputs() const {
    std::lock_guard lock(mutex_);
    return outputs_;
}

bool AVCaptureSession::canAddInput(const std::shared_ptr<AVCaptureInput>& input) const {
    if (!input) return false;
    std::lock_guard lock(mutex_);
    if (std::find(inputs_.begin(), inputs_.end(), input) != inputs_.end()) return false;
    const auto deviceInput = std::dynamic_pointer_cast<AVCaptureDeviceInput>(input);
    if (!deviceInput) return true;
    // Two separate input objects for the same device clash too, so a device feeds the session
    // through one input.
    return std::none_of(inputs_.begin(), inputs_.end(), [&](const auto& existing) {
        const auto other = std::dynamic_pointer_cast<AVCaptureDeviceInput>(existing);
        return other && other->device() == deviceInput->device();
    });
}

void AVCaptureSession::addInput(const std::shared_ptr<AVCaptureInput>& input) {
    assert(canAddInput(input) && "addInput needs canAddInput");
    {
        std::lock_guard lock(mutex_);
        inputs_.push_back(input);
    }
    updateConnections();
}

void AVCaptureSession::removeInput(const std::shared_ptr<AVCaptureInput>& input) {
    {
        std::lock_guard lock(mutex_);
        std::erase(inputs_, input);
    }
    updateConnections();
}

bool AVCaptureSession::canAddOutput(const std::shared_ptr<AVCaptureOutput>& output) const {
    // An output that already has a live session is refused, whichever session that is.
    if (!output || output->session()) return false;
    std::lock_guard lock(mutex_);
    return std::find(outputs_.begin(), outputs_.end(), output) == outputs_.end();
}

void AVCaptureSession::addOutput(const std::shared_ptr<AVCaptureOutput>& output) {
    assert(canAddOutput(output) && "addOutput needs canAddOutput");
    output->setSession(shared_from_this());
    {
        std::lock_guard lock(mutex_);
        outputs_.push_back(output);
    }
    updateConnections();
}

void AVCaptureSession::removeOutput(const std::shared_ptr<AVCaptureOutput>& output) {
    {
        std::lock_guard lock(mutex_);
        // Without this check, the calls below would detach an output that belongs to another
        // session.
        if (std::find(outputs_.begin(), outputs_.end(), output) == outputs_.end()) return;
        std::erase(outputs_, output);
    }
    output->setSession(nullptr);
    output->setConnection(nullptr);
}

void AVCaptureSession::updateConnections() {
    std::vector<std::shared_ptr<AVCaptureOutput>> outputs;
    bool hasVideoInput = false;
    {
        std::lock_guard lock(mutex_);
        // Copied so that mutex_ is not held while the outputs lock their own mutexes.
        outputs = outputs_;
        hasVideoInput = std::any_of(inputs_.begin(), inputs_.end(), [](const auto& input) {
            return std::dynamic_pointer_cast<AVCaptureDeviceInput>(input) != nullptr;
        });
    }
    for (const auto& output : outputs) {
        if (!hasVideoInput) {
            output->setConnection(nullptr);
        } else if (!output->connection(AVMediaType::video)) {
            // Only an output without a video connection gets a new one, so existing connections
            // keep their enabled flag when inputs or outputs are added.
            output->setConnection(Foundation::makeShared<AVCaptureConnection>(AVMediaType::video));
        }
    }
}

void AVCaptureSession::beginConfiguration() {
    std::lock_guard lock(mutex_);
    ++configurationDepth_;
}

void AVCaptureSession::commitConfiguration() {
    std::lock_guard lock(mutex_);
    if (configurationDepth_ > 0) --configurationDepth_;
}

bool AVCaptureSession::isConfiguring() const {
    std::lock_guard lock(mutex_);
    return configurationDepth_ > 0;
}

void AVCaptureSession::startRunning() {
    auto delivery = Foundation::makeShared<Delivery>();
    {
        std::lock_guard lock(mutex_);
        ++startRunningCalls_;
        if (running_) return;
        running_ = true;
        delivery->generation = ++generation_;
        for (const auto& input : inputs_) {
            const auto deviceInput = std::dynamic_pointer_cast<AVCaptureDeviceInput>(input);
            if (!deviceInput) continue;
            delivery->source = deviceInput->device()->frameSourceForStart();
            break;
        }
        for (const auto& output : outputs_) {
            delivery->output = std::dynamic_pointer_cast<AVCaptureVideoDataOutput>(output);
            if (delivery->output) break;
        }
    }
    // The session counts as running even when there is nothing to play.
    if (!delivery->source || !delivery->output || delivery->source->isFinished()) return;
    delivery->session = weak_from_this();
    assert(!delivery->session.expired() && "a running session must be held in a shared_ptr");
    const auto first = delivery->source->nextFrameTime();
    // Makes the next frame due at once: if it lies at 2.0 and the clock reads 50.0, the offset is
    // 48.0. A source partly played by an earlier run thus goes on from where it stands. With no
    // frames left, the end time takes the frame's place and the finish is due at once.
    const double sourceNow = first ? *first : delivery->source->endTime();
    delivery->offset = Foundation::DispatchTime::now().uptime - sourceNow;
    scheduleNext(delivery);
}

void AVCaptureSession::stopRunning() {
    std::lock_guard lock(mutex_);
    running_ = false;
    // Queued blocks are not cancelled; the new generation makes them fail isCurrent(), even if the
    // session is started again before they run.
    ++generation_;
}

bool AVCaptureSession::isRunning() const {
    std::lock_guard lock(mutex_);
    return running_;
}

std::size_t AVCaptureSession::startRunningCallCount() const {
    std::lock_guard lock(mutex_);
    return startRunningCalls_;
}

bool AVCaptureSession::isCurrent(const Delivery& delivery) const {
    std::lock_guard lock(mutex_);
    return running_ && generation_ == delivery.generation;
}

void AVCaptureSession::scheduleNext(const std::shared_ptr<Delivery>& delivery) {
    const auto queue = delivery->output->sampleBufferCallbackQueue().value_or(fallbackQueue_);
    const auto frameTime = delivery->source->nextFrameTime();
    if (!frameTime) {
        const double end = delivery->offset + delivery->source->endTime();
        queue.asyncAfter(Foundation::DispatchTime{end}, [delivery] {
            const auto session = delivery->session.lock();
            // A stop before the end time leaves the source unfinished.
            if (session && session->isCurrent(*delivery)) delivery->source->finish();
        });
        return;
    }
    // Counted from the offset and not from the previous delivery, so lateness does not add up:
    // with offset 48.0, frames at 2.0 and 2.5 are due at 50.0 and 50.5, however late the first one
    // ran.
    const double deadline = delivery->offset + *frameTime;
    queue.asyncAfter(Foundation::DispatchTime{deadline}, [delivery, deadline] {
        const auto session = delivery->session.lock();
        if (session) session->deliverNext(delivery, deadline);
    });
}

void AVCaptureSession::deliverNext(const std::shared_ptr<Delivery>& delivery, double deadline) {
    // Has to come before takeFrame(), or a block left from an earlier run would use up a frame of
    // the source.
    if (!isCurrent(*delivery)) return;
    auto frame = delivery->source->takeFrame();
    if (!frame) return;
    // Stamped with the deadline, not the time the block ran, so presentation times keep the
    // source's spacing when delivery is late.
    const CMSampleBuffer sampleBuffer(std::move(frame->pixelBuffer),
                                      CMTimeMakeWithSeconds(deadline, presentationTimescale));
    {
        std::lock_guard lock(mutex_);
        // Stored before the delegate is called, so latestSampleBuffer() already gives this frame
        // inside the callback.
        latest_ = sampleBuffer;
    }
    delivery->output->deliver(sampleBuffer);
    // The delegate may have stopped the session during the call; then nothing more is queued.
    if (isCurrent(*delivery)) scheduleNext(delivery);
}

CMSampleBuffer AVCaptureSession::latestSampleBuffer() const {
    std::lock_guard lock(mutex_);
    return latest_;
}
