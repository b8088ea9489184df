#pragma once
// The spine of a measurement: answers start requests after the camera permission, owns the camera
// capture service (made at the first start request) and the RR interval service (made with the
// session), forwards camera frames, and streams the measurement state on the main thread. The
// engine facade makes one and keeps it for its life. Start requests, stop() and finish() come from
// the facade's caller; frames from the capture queue.
//
// Frames are taken only while a measurement runs (from the camera start to stop() or finish()), so
// a frame racing a stop neither reaches the RR interval service nor marks the session tracking.

#include "HealthMonitor/Capture/HMCameraPermissionService.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+CameraCapture.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval.hpp"
#include "HealthMonitor/Capture/HMHealthMonitorColorHelper.hpp"

#include "CoreGraphics/CGGeometry.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <atomic>
#include <memory>
#include <optional>

class CALayer;

namespace HMHealthMonitor::Private {

class TrackerService : public CameraCaptureDelegate,
                       public std::enable_shared_from_this<TrackerService> {
public:
    [[nodiscard]] static std::shared_ptr<TrackerService>
    make(std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
         std::shared_ptr<HMCameraPermissionService> cameraPermissionService,
         RRInterval::Collector::RandomInt random = {});
    TrackerService(const TrackerService&) = delete;
    TrackerService& operator=(const TrackerService&) = delete;

    // Prepares the camera now; decides the permission and starts when subscribed to.
    [[nodiscard]] Rx::Observable<TrackerResponse>
    start(std::shared_ptr<CALayer> previewContainer, std::optional<CGSize> size);
    void stop();
    void finish();

    [[nodiscard]] TrackerResponse permission() const;
    // One value at once when the permission has not been asked for yet; nothing else.
    [[nodiscard]] Rx::Observable<Empty> cameraNotDeterminedPermissionObserver() const;
    // Every state of every measurement, on the main thread; a motion or finished directly after a
    // state of the same case is dropped.
    [[nodiscard]] Rx::Observable<MeasureState> stateSubject() const;
    [[nodiscard]] bool isTracking() const { return isTracking_.load(); }
    // Whether stateSubject lets `current` through after `previous` (none for the first state).
    [[nodiscard]] static bool passesStateFilter(const std::optional<MeasureState>& previous,
                                                const MeasureState& current);
    // The payload a measurement finishes with from its latest peaks: without a reliable pulse no
    // intervals; otherwise the lists after the interval pass (none when it refused them, with its
    // reason), and the last rate of the last entry kept.
    [[nodiscard]] static MeasureState::Progress finishedProgress(const RRIntervalService::Peaks& p);

    void captureOutput(const CMSampleBuffer& sampleBuffer) override;

    [[nodiscard]] const std::shared_ptr<CameraCaptureService>& cameraCaptureService() const {
        return cameraCaptureService_;
    }
    [[nodiscard]] const std::shared_ptr<RRIntervalService>& rrIntervalService() const {
        return rrIntervalService_;
    }

private:
    struct Passkey {};

public:
    TrackerService(Passkey, std::shared_ptr<HMCameraPermissionService> cameraPermissionService,
                   std::shared_ptr<RRIntervalService> rrIntervalService);

private:
    void bind();
    Rx::Observable<TrackerResponse> respond(AVAuthorizationStatus status);
    void startTracking();

    std::atomic<bool> isTracking_{false};
    std::shared_ptr<CameraCaptureService> cameraCaptureService_;
    std::shared_ptr<HMCameraPermissionService> cameraPermissionService_;
    std::shared_ptr<RRIntervalService> rrIntervalService_;
    Rx::PublishSubject<MeasureState> _stateSubject;
    Rx::PublishSubject<Empty> _finishSubject;
    std::atomic<bool> isMeasuring_{false}; // frames are taken only while true
    Rx::DisposeBag disposeBag;
};

} // namespace HMHealthMonitor::Private
