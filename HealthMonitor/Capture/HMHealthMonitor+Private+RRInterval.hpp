#pragma once
// Turns the camera frames of a measurement into heartbeat outputs. Owned by the tracking session
// for its whole life. Frames come in on the capture queue and pass a 33 ms keep-the-latest throttle
// onto the frame queue (utility priority), where each is checked (fingertip, motion), reduced to
// one value and fed to the beat collector; the collector's results come out on the main queue.
// Outputs are emitted on the thread that produced them.
//
// Frames are only processed between start() and stop(): a frame still held by the throttle when a
// measurement stops is dropped.

#include "HealthMonitor/Capture/HMHealthMonitor+Private+Empty.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Collector.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Motion.hpp"
#include "HealthMonitor/Capture/HMHealthMonitorColorHelper.hpp"

#include "CoreMedia/CMSampleBuffer.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <atomic>
#include <memory>

namespace HMHealthMonitor::Private {

class RRIntervalService : public std::enable_shared_from_this<RRIntervalService> {
public:
    using DetectorService = RRInterval::DetectorService;
    using DetectorBuffer = RRInterval::DetectorBuffer;
    using MotionService = RRInterval::MotionService;
    using Peaks = RRInterval::Collector::Peaks;
    using Detecting = RRInterval::Collector::Detecting;

    struct Propertirs {
        static constexpr double throttleWindow = 0.033; // s: the whole milliseconds of 1000 / 30
        static constexpr double thresholdTorch17Series = 0.4;
        static constexpr double thresholdTorch = 0.5;
        static constexpr double thresholdNoTorch = 0.25;
    };

    [[nodiscard]] static std::shared_ptr<RRIntervalService>
    make(std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
         RRInterval::Collector::RandomInt random = {});

    RRIntervalService(const RRIntervalService&) = delete;
    RRIntervalService& operator=(const RRIntervalService&) = delete;

    // A camera frame, on the capture queue.
    void calculateRRInterval(const CMSampleBuffer& from);
    // Starts the accelerometer and the taking of frames.
    void start();
    // Stops the accelerometer and the taking of frames; empties the lists, clears both detectors.
    void stop();

    // The per-frame step for one frame that passed the throttle (frame queue).
    void processFrame(const CMSampleBuffer& sampleBuffer);

    [[nodiscard]] Rx::Observable<Empty> noFingerSubject() const { return noFingerSubject_; }
    [[nodiscard]] Rx::Observable<Peaks> peaksSubject() const { return peaksSubject_; }
    [[nodiscard]] Rx::Observable<Detecting> detectingSubject() const { return detectingSubject_; }
    [[nodiscard]] Rx::Observable<Empty> motionSubject() const { return motionSubject_; }
    [[nodiscard]] Rx::Observable<Empty> bufferingValidFrameSubject() const {
        return bufferingValidFrameSubject_;
    }
    // The short detector's "no result yet" merged with bufferingValidFrameSubject.
    [[nodiscard]] Rx::Observable<Empty> calibratingSubject() const;

    [[nodiscard]] RRInterval::Collector& collector() { return *collector_; }
    [[nodiscard]] MotionService& motionService() { return *motionService_; }

private:
    struct Passkey {};

public:
    RRIntervalService(Passkey, std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
                      RRInterval::Collector::RandomInt random);

private:
    void bind();
    void noFingerStep();

    Rx::PublishSubject<Empty> noFingerSubject_;
    Rx::PublishSubject<Peaks> peaksSubject_;
    Rx::PublishSubject<Detecting> detectingSubject_;
    Rx::PublishSubject<Empty> motionSubject_;
    Rx::PublishSubject<Empty> bufferingValidFrameSubject_;
    Rx::PublishSubject<Empty> shortProcessingSubject_;
    Rx::PublishSubject<CMSampleBuffer> sampleBufferProcessingSubject_;
    std::shared_ptr<RRInterval::Collector> collector_;
    std::shared_ptr<MotionService> motionService_;
    std::shared_ptr<HMHealthMonitorColorHelper> colorHelper_;
    std::atomic<bool> isTakingFrames_{false};
    Rx::DisposeBag disposeBag;
};

} // namespace HMHealthMonitor::Private
