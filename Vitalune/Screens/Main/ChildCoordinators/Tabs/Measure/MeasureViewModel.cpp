/*
 * Splits the engine's state stream into separate subscriptions: the ECG trace, finger presence,
 * measuring states with progress, a stall watch that ticks once a second, and the analysis of the
 * finished series. bindTracker sets them all up in trackingDisposeBag, so replacing that bag ends
 * the streams of the current measurement. Both ways to an end, an analysed series and a stall,
 * meet in handleAnalysisResult, which tells the screen. _isTracking is cleared on either way and
 * from then on keeps the stall watch quiet. The engine is reached only through the functions in
 * tracker_, each tested for being empty before its call here.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Notification/NotificationService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/DispatchQueueScheduler.hpp"
#include "Rx/MainScheduler.hpp"

#include <numeric>
#include <ostream>
#include <random>

std::ostream& operator<<(std::ostream& out, const MeasuringEkgState& state) {
    switch (state.kind()) {
    case MeasuringEkgState::Case::peak: return out << "peak(" << state.bpm() << ")";
    case MeasuringEkgState::Case::finished: return out << "finished(" << state.bpm() << ")";
    case MeasuringEkgState::Case::line: return out << "line";
    }
    return out;
}

namespace {

using State = HealthMonitor::MeasureState;
using MeasureStateCase = State::Case;

// A finished series on its way to the analysis.
struct FinishedSeries {
    std::vector<double> rrIntervals;
    std::vector<double> rrBpmIntervals;
    double bpm = 0;
    // True only for a series from makeFakeMeasurement; it decides whether the record is marked as
    // synced after the analysis.
    bool isFake = false;
    // Travels beside the series because analyze does not take it; it is written onto the record
    // afterwards. Empty for a made-up series.
    std::optional<HealthVariability::IntervalCount> intervalCount = std::nullopt;
    // When set, the analysis is skipped and this reason goes on to the retake signal.
    std::optional<HealthMonitor::RetakeReason> retakeReason = std::nullopt;
};

// What the analysis of a finished series gave: a record, or none and maybe the engine's reason.
struct AnalysisOutcome {
    std::optional<HealthVariability> result;
    std::optional<HealthMonitor::RetakeReason> retakeReason;
};

// Both bounds are included, so systemRandom(2) gives 0, 1 or 2. `upper` must not be negative, as
// the distribution needs its lower bound to be no greater than its upper one. Each thread seeds
// its own engine once, so no lock is needed.
int systemRandom(int upper) {
    thread_local std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, upper)(engine);
}

} // namespace

MeasureViewModel::Tracker
MeasureViewModel::engineTracker(const std::shared_ptr<HealthMonitor::Service>& service) {
    // The closures share this weak pointer and look up the service and its facade anew on each
    // call, so a copy of the Tracker never keeps the service alive.
    const std::weak_ptr<HealthMonitor::Service> weak = service;
    return {
        [weak] {
            const auto self = weak.lock();
            // never() neither emits nor completes, so subscribers stay silent instead of seeing an
            // end of the stream.
            if (!self || !self->hmHealthMonitor()) return Rx::Observable<State>::never();
            return self->hmHealthMonitor()->trackerStateSubject().map(
                [](const HMHealthMonitor::MeasureState& engineState) {
                    return State::from(engineState);
                });
        },
        [weak] {
            if (const auto self = weak.lock(); self && self->hmHealthMonitor())
                self->hmHealthMonitor()->trackFinish();
        },
        [weak] {
            if (const auto self = weak.lock(); self && self->hmHealthMonitor())
                self->hmHealthMonitor()->trackCancel();
        },
        [weak](std::shared_ptr<CALayer> layer) {
            using Response = HealthMonitor::TrackerResponse;
            const auto self = weak.lock();
            // The caller still gets one answer here, unlike with the state stream, so a start
            // request does not hang when the engine is gone.
            if (!self || !self->hmHealthMonitor())
                return Rx::Observable<Response>::just(Response::permissionNotDetermined);
            return self->hmHealthMonitor()->trackStart(std::move(layer)).map(
                [](const HMHealthMonitor::TrackerResponse& answer) {
                    return HealthMonitor::trackerResponse(answer);
                });
        },
        [weak] {
            const auto self = weak.lock();
            return self && self->hmHealthMonitor() && self->hmHealthMonitor()->isTracking();
        },
        [weak] {
            const auto self = weak.lock();
            if (!self || !self->hmHealthMonitor())
                return HealthMonitor::TrackerResponse::permissionNotDetermined;
            return HealthMonitor::trackerResponse(self->hmHealthMonitor()->cameraPermission());
        },
        [weak]() -> std::optional<double> {
            const auto self = weak.lock();
            if (!self || !self->hmHealthMonitor()) return std::nullopt;
            return self->hmHealthMonitor()->trackSlowPulse();
        },
    };
}

MeasureViewModel::MeasureViewModel(std::shared_ptr<HealthMonitor::Service> service,
                                   std::shared_ptr<NotificationService> notifications,
                                   std::int64_t duration, bool autorun)
    : hrvRRDuration(duration), isAutorun(autorun), healthMonitorService(std::move(service)),
      notificationService(std::move(notifications)), tracker_(engineTracker(healthMonitorService)),
      random_(systemRandom) {
    // The subject replays its latest value, so a view that subscribes before the first beat
    // already gets 0 of the required count.
    progressPercentSubject.onNext({0, hrvRRDuration});
}

MeasureViewModel::~MeasureViewModel() {
    // An empty std::function throws when called, and setTracker may have left this one empty.
    if (tracker_.cancel) tracker_.cancel();
}

std::int64_t MeasureViewModel::requiredIntervals(std::optional<std::int64_t> setting) {
    // An absent setting, 0 and -5 all give 100, while 1 and 250 are kept. The result is therefore
    // at least 1, and an empty series can never count as complete in handleProgress.
    return setting && *setting >= 1 ? *setting : defaultRRDuration;
}

std::optional<MeasuringEkgState> MeasureViewModel::ekgStateFor(const State& state) {
    switch (state.kind()) {
    case MeasureStateCase::detecting: return MeasuringEkgState::peak(roundedInt(state.detectingPayload()->bpm));
    case MeasureStateCase::progress: return MeasuringEkgState::peak(roundedInt(state.progressPayload()->bpm));
    case MeasureStateCase::finished:
        return MeasuringEkgState::finished(roundedInt(state.progressPayload()->bpm));
    case MeasureStateCase::noFinger:
    case MeasureStateCase::calibrating: return MeasuringEkgState::line();
    // No value means no change: bindTracker publishes nothing, and the trace keeps what it showed
    // before the motion.
    case MeasureStateCase::motion: return std::nullopt;
    }
    return std::nullopt;
}

void MeasureViewModel::reset() {
    // Dropping the subscriptions comes first; otherwise a late engine state or a pending result
    // could overwrite the cleared values below.
    trackingDisposeBag = Rx::DisposeBag();
    state.onNext(State::noFinger());
    progressPercentSubject.onNext({0, hrvRRDuration});
}

void MeasureViewModel::bindTracker() {
    // Replacing the bag also drops a result still waiting out its two-second delay. _isTracking is
    // left as it is, and the stall watch acts only while it is true.
    trackingDisposeBag = Rx::DisposeBag();
    // The bag belongs to this object, so strong captures would form a cycle and the destructor
    // would never run. The object must be owned by a shared_ptr; otherwise this pointer is empty
    // and the callbacks do nothing.
    const std::weak_ptr<MeasureViewModel> weak = weak_from_this();
    const auto main = Rx::MainScheduler::instance();
    const auto states = tracker_.states ? tracker_.states() : Rx::Observable<State>::never();

    // ECG trace.
    states
        .subscribe([weak](const State& value) {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto ekg = ekgStateFor(value)) self->ekgState.onNext(*ekg);
        })
        .disposed(trackingDisposeBag);

    // Finger presence: one change per second at most, shown once it held for 100 ms.
    states
        .filter([](const State& value) {
            // This filter and the one for the measuring states are exact opposites, so each engine
            // state reaches `state` by one route only. Only presence is slowed down; measuring
            // states pass at once.
            return value.kind() == MeasureStateCase::noFinger || value.kind() == MeasureStateCase::calibrating;
        })
        .map([](const State& value) { return value.kind() == MeasureStateCase::noFinger; })
        .throttle(1, main, false)
        .debounce(0.1, main)
        .subscribe([weak](const bool& noFinger) {
            if (const auto self = weak.lock())
                self->state.onNext(noFinger ? State::noFinger() : State::calibrating());
        })
        .disposed(trackingDisposeBag);

    // Measuring states.
    states
        .filter([](const State& value) {
            return value.kind() != MeasureStateCase::noFinger && value.kind() != MeasureStateCase::calibrating;
        })
        .subscribe([weak](const State& value) {
            const auto self = weak.lock();
            if (!self) return;
            // Runs before the state is published, so observers of `state` find the progress and
            // the rate text already updated and, on the last interval, finish already requested.
            self->handleProgress(value);
            self->state.onNext(value);
        })
        .disposed(trackingDisposeBag);

    // A measurement that cannot come to a result says why after a time.
    const auto watch = std::make_shared<StallWatch>();
    states
        .subscribe([watch, main](const State& value) {
            // Works on the raw states, not the throttled presence, so its times are those of the
            // states themselves.
            const double now = main->now();
            watch->lastState = now;
            // Every state but noFinger counts as a finger on the lens, calibrating and motion
            // included. The first one sets the time and later ones keep it, so a single noFinger
            // starts the wait over.
            if (value.kind() == MeasureStateCase::noFinger) watch->fingerSince.reset();
            else if (!watch->fingerSince) watch->fingerSince = now;
            if (value.kind() == MeasureStateCase::progress) watch->progressSeen = true;
            watch->moving = value.kind() == MeasureStateCase::motion;
        })
        .disposed(trackingDisposeBag);
    // The check has to run on a timer, because a silent camera sends no state that could trigger
    // it. With a tick each second, a five-second silence is noticed up to about a second late.
    Rx::Observable<int>::interval(1, main)
        .subscribe([weak, watch, main](const int&) {
            if (const auto self = weak.lock()) self->watchForStall(watch, main->now());
        })
        .disposed(trackingDisposeBag);

    // Analysis of the finished series.
    std::vector<Rx::Observable<FinishedSeries>> finished{
        states.filter([](const State& value) { return value.kind() == MeasureStateCase::finished; })
            .map([](const State& value) {
                const auto& payload = *value.progressPayload();
                return FinishedSeries{payload.rrIntervals, payload.rrBpmIntervals, payload.bpm,
                                      false, payload.intervalCount, payload.retakeReason};
            })};
#ifdef VITALUNE_DEVELOPER_TOOLS
    finished.push_back(fakeStatusSubject.asObservable().map([](const State& value) {
        const auto& payload = *value.progressPayload();
        return FinishedSeries{payload.rrIntervals, payload.rrBpmIntervals, payload.bpm, true};
    }));
#endif
    using Result = std::optional<HealthVariability>;
    // The analysis moves off the main scheduler here and its outcome returns to it before any
    // subject is touched.
    Rx::Observable<FinishedSeries>::merge(finished)
        .observeOn(Foundation::makeShared<Rx::ConcurrentDispatchQueueScheduler>(
            Foundation::QualityOfService::utility))
        .flatMap([weak](const FinishedSeries& series) -> Rx::Observable<AnalysisOutcome> {
            const auto self = weak.lock();
            // Without a service the empty outcome counts as a failed analysis with no reason, so
            // the screen still gets an answer.
            if (!self || !self->healthMonitorService)
                return Rx::Observable<AnalysisOutcome>::just({});
            self->_isTracking = false;
            // A refused measurement has nothing to analyse.
            if (series.retakeReason)
                return Rx::Observable<AnalysisOutcome>::just({std::nullopt, series.retakeReason});
            return self->healthMonitorService
                ->analyze(series.rrIntervals, series.rrBpmIntervals, series.bpm)
                .map([isFake = series.isFake, count = series.intervalCount](Result result) {
                    // A made-up measurement never goes to the server.
                    if (result && isFake) result->isSyncedWithBack = true;
                    if (result) result->intervalCount = count;
                    return AnalysisOutcome{std::move(result), std::nullopt};
                });
        })
        .observeOn(main)
        .doOnNext([weak](const AnalysisOutcome& outcome) {
            if (const auto self = weak.lock())
                self->handleAnalysisResult(outcome.result, outcome.retakeReason);
        })
        .delay(2, main)
        .subscribe([weak](const AnalysisOutcome& outcome) {
            // Only the result screen waits for the delay; handleAnalysisResult has run by then. A
            // failed outcome also gets here but is dropped, as it holds no record.
            const auto self = weak.lock();
            if (self && outcome.result) self->showResultScreenSubject.onNext(*outcome.result);
        })
        .disposed(trackingDisposeBag);
}

void MeasureViewModel::watchForStall(const std::shared_ptr<StallWatch>& watch, double now) {
    // Before the first state the camera may not have started yet (a permission being asked).
    if (!_isTracking || !watch->lastState) return;
    // With the last state at 12.0 s, a tick at 16.9 s passes and one at 17.0 s ends the
    // measurement. The return keeps the slow-pulse check from ending it a second time.
    if (!watch->moving && now - *watch->lastState >= static_cast<double>(cameraSilence)) {
        endWithoutResult(HealthMonitor::RetakeReason::cameraSilent(cameraSilence));
        return;
    }
    // One progress state rules this check out for the rest of the measurement. Otherwise a finger
    // on the lens since 3 s is looked at from 33 s on.
    if (watch->progressSeen || !watch->fingerSince ||
        now - *watch->fingerSince < static_cast<double>(slowPulseAfter) || !tracker_.slowPulse)
        return;
    // Without a rate the measurement goes on, and the question is put again at the next tick.
    if (const auto rate = tracker_.slowPulse())
        endWithoutResult(HealthMonitor::RetakeReason::slow(*rate));
}

void MeasureViewModel::endWithoutResult(const HealthMonitor::RetakeReason& reason) {
    _isTracking = false;
    // The subscriptions go before the cancel, so states the engine may send in answer to it no
    // longer reach the screen.
    trackingDisposeBag = Rx::DisposeBag();
    if (tracker_.cancel) tracker_.cancel();
    handleAnalysisResult(std::nullopt, reason);
}

void MeasureViewModel::handleProgress(const State& value) {
    if (value.kind() == MeasureStateCase::progress) {
        const auto& payload = *value.progressPayload();
        const auto count = static_cast<std::int64_t>(payload.rrBpmIntervals.size());
        progressPercentSubject.onNext({count, hrvRRDuration});
        if (!payload.rrBpmIntervals.empty()) {
            const auto last = payload.rrBpmIntervals.back();
            // Rounding down on even counts and up on odd ones makes a steady rate still change on
            // screen: 71.4 shows as 71 at the 12th interval and 72 at the 13th.
            const auto rate = count % 2 == 0 ? flooredInt(last) : ceiledInt(last);
            intervalSubject.onNext(std::to_string(rate));
        }
        // Completion counts rrIntervals, while the progress shown counts rrBpmIntervals. Clearing
        // _isTracking before finish keeps the stall watch from ending the measurement while the
        // finished series is awaited.
        if (static_cast<std::int64_t>(payload.rrIntervals.size()) >= hrvRRDuration) {
            _isTracking = false;
            if (tracker_.finish) tracker_.finish();
        }
    } else if (value.kind() == MeasureStateCase::detecting) {
        const auto rate = value.detectingPayload()->rrBpmInterval;
        // One draw in three rounds down and the other two round up, so 71.4 shows mostly as 72.
        // Detecting states have no interval count whose parity could be used instead.
        const auto rounded = random_(2) == 0 ? flooredInt(rate) : ceiledInt(rate);
        intervalSubject.onNext(std::to_string(rounded));
    }
}

void MeasureViewModel::handleAnalysisResult(
    const std::optional<HealthVariability>& result,
    const std::optional<HealthMonitor::RetakeReason>& retakeReason) {
    if (!result) {
        // The completion signal precedes the reason, so observers learn that the analysis is over
        // before the retake is offered. The measurement count and the points tag are left alone on
        // this path.
        healthAnalyzeCompletedSubject.onNext(false);
        artifactsSubject.onNext(retakeReason);
        return;
    }
    if (healthMonitorService && healthMonitorService->storageService())
        healthMonitorService->storageService()->incrementDidMeasurementCount();
    if (notificationService) notificationService->sendPointsTag();
    healthAnalyzeCompletedSubject.onNext(true);
    analyzedSubject.onNext(*result);
}

#ifdef VITALUNE_DEVELOPER_TOOLS
// Enters at the analysis step, so progress and ECG do not move. The subject does not replay, so
// without an earlier bindTracker the series is lost.
void MeasureViewModel::makeFakeMeasurement() {
    thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<double> draw(600, 900);
    State::Progress payload;
    for (int i = 0; i < 100; ++i) {
        const auto rr = draw(engine);
        payload.rrIntervals.push_back(rr);
        payload.rrBpmIntervals.push_back(60000 / rr);
    }
    // The rate comes from the mean interval, not from the mean of the rates: 600 and 900 ms
    // average to 750 ms, hence 80 bpm, while their rates of 100 and 66.7 would average to 83.3.
    const auto mean = std::accumulate(payload.rrIntervals.begin(), payload.rrIntervals.end(), 0.0) /
                      static_cast<double>(payload.rrIntervals.size());
    payload.bpm = 60000 / mean;
    fakeStatusSubject.onNext(State::finished(std::move(payload)));
}
#endif
