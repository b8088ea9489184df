/*
 * Turns the interval service's events into one stream of measurement states and runs the camera
 * and that service through a measurement. bind() maps each event to a state in _stateSubject,
 * which stateSubject() filters and moves to the main thread. Control goes from start() through
 * respond() to startTracking(); frames then come back through captureOutput() until stop() or
 * finish(). The two differ in that finish() also asks for a finished state, built by
 * finishedProgress() from the latest peaks. Frames and control calls come from different threads,
 * so the two flags they share are atomic.
 */
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+Cleaning.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+RRInterval+SlowPulse.hpp"

#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"

namespace HMHealthMonitor::Private {

std::shared_ptr<TrackerService>
TrackerService::make(std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
                     std::shared_ptr<HMCameraPermissionService> cameraPermissionService,
                     RRInterval::Collector::RandomInt random) {
    auto rr = RRIntervalService::make(std::move(colorHelper), std::move(random));
    auto tracker = std::make_shared<TrackerService>(Passkey{}, std::move(cameraPermissionService),
                                                    std::move(rr));
    tracker->bind();
    return tracker;
}

TrackerService::TrackerService(Passkey,
                               std::shared_ptr<HMCameraPermissionService> cameraPermissionService,
                               std::shared_ptr<RRIntervalService> rrIntervalService)
    : cameraPermissionService_(std::move(cameraPermissionService)),
      rrIntervalService_(std::move(rrIntervalService)) {}

void TrackerService::bind() {
    const auto state = _stateSubject;
    const auto& rr = *rrIntervalService_;
    rr.noFingerSubject()
        .subscribe([state](const Empty&) { state.onNext(MeasureState::noFinger()); })
        .disposed(disposeBag);
    rr.calibratingSubject()
        .subscribe([state](const Empty&) { state.onNext(MeasureState::calibrating()); })
        .disposed(disposeBag);
    rr.motionSubject()
        .subscribe([state](const Empty&) { state.onNext(MeasureState::motion()); })
        .disposed(disposeBag);
    rr.detectingSubject()
        .subscribe([state](const RRIntervalService::Detecting& d) {
            state.onNext(MeasureState::detecting(d.rrBpmInterval, d.bpm));
        })
        .disposed(disposeBag);
    rr.peaksSubject()
        .subscribe([state](const RRIntervalService::Peaks& p) {
            state.onNext(MeasureState::progress({p.rrIntervals, p.rrBpmIntervals, p.bpm, p.pulse}));
        })
        .disposed(disposeBag);
    // withLatestFrom() stays silent until peaks have arrived once, so a finish() before any peaks
    // gives no finished state.
    _finishSubject.withLatestFrom(rr.peaksSubject())
        .subscribe([state](const RRIntervalService::Peaks& p) {
            state.onNext(MeasureState::finished(finishedProgress(p)));
        })
        .disposed(disposeBag);
}

// The slow pulse is tested first, so its rate is reported even when the pulse is also unreliable.
// Either case returns empty lists and a rate of 0, and the cleaning is not run.
MeasureState::Progress TrackerService::finishedProgress(const RRIntervalService::Peaks& p) {
    // A pulse slower than the slowest measured is no measurement, however clear it is.
    if (const auto slow = RRInterval::SlowPulse::rateBelowSlowest(p.rrBpmIntervals))
        return {{}, {}, 0, p.pulse, {}, slow};
    // Without a reliable pulse the measurement has no intervals to analyse: it fails.
    if (!p.pulse.reliable) return {{}, {}, 0, p.pulse};
    // The entries the capture or their neighbours show to be spoiled are left out; with too many
    // of them the measurement fails as well, with the reason.
    auto cleaned = RRInterval::IntervalPass::clean(p.rrIntervals, p.rrBpmIntervals, p.evidence);
    // The last rate is the last entry's; when that is left out, the last kept one's.
    double bpm = p.bpm;
    // The empty test has to come first, because back() on an empty vector is undefined. Entries
    // are mean periods in ms: with 800 as the last one kept, the rate is 60000 / 800 = 75 bpm. It
    // is read before the lists are moved out below.
    if (cleaned.rrBpmIntervals.empty()) bpm = 0;
    else if (!cleaned.lastKept) bpm = 60000 / cleaned.rrBpmIntervals.back();
    return {std::move(cleaned.rrIntervals), std::move(cleaned.rrBpmIntervals), bpm, p.pulse,
            std::move(cleaned.cleaning)};
}

bool TrackerService::passesStateFilter(const std::optional<MeasureState>& previous,
                                       const MeasureState& current) {
    using Case = MeasureState::Case;
    if (!previous) return true;
    const auto kind = current.kind();
    if (kind == Case::progress || kind == Case::detecting || kind == Case::calibrating ||
        kind == Case::noFinger) {
        return true;
    }
    // Motion, motion, no finger, motion comes out as motion, no finger, motion: the second repeats
    // its neighbour's case, the last does not.
    return !current.sameCase(*previous);
}

Rx::Observable<MeasureState> TrackerService::stateSubject() const {
    // Pairs are made before the filter, so a state is compared with the one sent just before it,
    // whether that one was let through or not.
    return _stateSubject.withPrevious()
        .filter([](const Rx::PreviousAndCurrent<MeasureState>& pair) {
            return passesStateFilter(pair.previous, pair.current);
        })
        .map([](const Rx::PreviousAndCurrent<MeasureState>& pair) { return pair.current; })
        .observeOn(Rx::MainScheduler::instance());
}

Rx::Observable<Empty> TrackerService::cameraNotDeterminedPermissionObserver() const {
    return cameraPermissionService_->isAuthorizedObservable()
        .withPrevious()
        .filter([](const Rx::PreviousAndCurrent<AVAuthorizationStatus>& pair) {
            return !pair.previous && pair.current == AVAuthorizationStatus::notDetermined;
        })
        .map([](const Rx::PreviousAndCurrent<AVAuthorizationStatus>&) { return Empty{}; });
}

TrackerResponse TrackerService::permission() const { return cameraPermissionService_->permission(); }

Rx::Observable<TrackerResponse> TrackerService::start(std::shared_ptr<CALayer> previewContainer,
                                                      std::optional<CGSize> size) {
    // Made once: the container and size of a later call have no effect.
    if (!cameraCaptureService_) {
        const CameraFormatSpecification specification(30, size.value_or(CGSize{300, 300}));
        cameraCaptureService_ =
            CameraCaptureService::make(specification, std::move(previewContainer));
        cameraCaptureService_->setDelegate(weak_from_this());
    }
    const auto statuses = cameraPermissionService_->isAuthorizedObservable();
    // The first status gets an answer whatever it is; after it only a change from not determined
    // to authorized does. A first status of notDetermined followed by authorized therefore passes
    // through respond() twice, once asking for the permission and once starting.
    const auto lateGrants =
        statuses.withPrevious()
            .filter([](const Rx::PreviousAndCurrent<AVAuthorizationStatus>& pair) {
                return pair.previous && *pair.previous == AVAuthorizationStatus::notDetermined &&
                       pair.current == AVAuthorizationStatus::authorized;
            })
            .map([](const Rx::PreviousAndCurrent<AVAuthorizationStatus>& pair) {
                return pair.current;
            });
    // observeOn() comes before flatMap(), so respond(), and a camera start made directly by it,
    // run on the main thread.
    return Rx::Observable<AVAuthorizationStatus>::merge({statuses.take(1), lateGrants})
        .observeOn(Rx::MainScheduler::instance())
        .flatMap([weak = weak_from_this()](const AVAuthorizationStatus& status) {
            const auto self = weak.lock();
            if (!self) return Rx::Observable<TrackerResponse>::just(TrackerResponse::permissionNotDetermined);
            return self->respond(status);
        });
}

Rx::Observable<TrackerResponse> TrackerService::respond(AVAuthorizationStatus status) {
    if (status == AVAuthorizationStatus::authorized) {
        startTracking();
        return Rx::Observable<TrackerResponse>::just(TrackerResponse::track);
    }
    // Any status but authorized leads here, a denied one included. The request's result carries no
    // verdict, so the permission is read afresh, and tracking starts only if it now allows it.
    return cameraPermissionService_->requestAuthorization().flatMap(
        [weak = weak_from_this()](const Empty&) {
            const auto self = weak.lock();
            if (!self) return Rx::Observable<TrackerResponse>::just(TrackerResponse::permissionNotDetermined);
            const auto permission = self->cameraPermissionService_->permission();
            if (permission == TrackerResponse::track) self->startTracking();
            return Rx::Observable<TrackerResponse>::just(permission);
        });
}

void TrackerService::startTracking() {
    isTracking_.store(true);
    // Set before the camera starts, so captureOutput() does not turn away the first frames.
    isMeasuring_.store(true);
    if (cameraCaptureService_) cameraCaptureService_->start();
    rrIntervalService_->start();
}

void TrackerService::captureOutput(const CMSampleBuffer& sampleBuffer) {
    if (!isMeasuring_.load()) return;
    isTracking_.store(true);
    rrIntervalService_->calculateRRInterval(sampleBuffer);
}

void TrackerService::stop() {
    isTracking_.store(false);
    // Without the permission, stop() only clears the tracking flag.
    if (permission() != TrackerResponse::track) return;
    isMeasuring_.store(false);
    if (cameraCaptureService_) cameraCaptureService_->stop();
    rrIntervalService_->stop();
}

void TrackerService::finish() {
    isTracking_.store(false);
    isMeasuring_.store(false);
    if (cameraCaptureService_) cameraCaptureService_->stop();
    // Sent before the interval service is stopped, and synchronously, so the finished state has
    // reached _stateSubject before the collector is emptied.
    _finishSubject.onNext(Empty{});
    rrIntervalService_->stop();
}

} // namespace HMHealthMonitor::Private
