/*
 * Splits the engine's single stream of states into five subscriptions, each of which handles one
 * kind of change and feeds the subjects the screen listens to. bind sets them up and may be called
 * again. Pulse states start a one-second timer, tick counts it, and resetProgress is the one way
 * back to zero, used for a missing finger, a movement and the end of the measurement.
 * progressTimerDisposeBag_ doubles as the flag that tells whether the timer runs.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Measure/StressTestMeasureViewModel.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestMeasureData.hpp"

#include "Rx/MainScheduler.hpp"

namespace {

using State = HealthMonitor::MeasureState;
using StressStateCase = State::Case;

bool isPulseState(const State& state) {
    return state.kind() == StressStateCase::detecting || state.kind() == StressStateCase::progress;
}

// The payload read has to match the kind: detecting has its own, while progress and finished share
// progressPayload. No finger, calibrating and motion fall to the default and draw a flat line.
MeasuringEkgState stressEkgState(const State& state) {
    switch (state.kind()) {
    case StressStateCase::detecting: return MeasuringEkgState::peak(roundedInt(state.detectingPayload()->bpm));
    case StressStateCase::progress: return MeasuringEkgState::peak(roundedInt(state.progressPayload()->bpm));
    case StressStateCase::finished:
        return MeasuringEkgState::finished(roundedInt(state.progressPayload()->bpm));
    default: return MeasuringEkgState::line();
    }
}

} // namespace

// tracker_ is built from the member healthMonitorService, not from the parameter, which has been
// moved from by then. This relies on the header declaring healthMonitorService before tracker_.
StressTestMeasureViewModel::StressTestMeasureViewModel(
    MediaSourceSettings settings, std::shared_ptr<HealthMonitor::Service> service,
    std::int64_t seconds)
    : duration(seconds), mediaSourceSettings(std::move(settings)),
      healthMonitorService(std::move(service)),
      tracker_(MeasureViewModel::engineTracker(healthMonitorService)) {
    // The subject replays its last value, so a listener that subscribes later still starts with
    // (0, duration).
    progressPercentSubject.onNext({0, duration});
}

StressTestMeasureViewModel::~StressTestMeasureViewModel() {
    if (tracker_.cancel) tracker_.cancel();
}

// Dropping the bag ends the timer's subscription and lets the next pulse state start a new one.
// The zero is reported even when no count was running.
void StressTestMeasureViewModel::resetProgress() {
    progressTimerDisposeBag_.reset();
    progress = 0;
    progressPercentSubject.onNext({0, duration});
}

void StressTestMeasureViewModel::bind() {
    // Replacing the bag ends the earlier subscriptions, even when the tracker has no states to
    // follow. Without it a second bind would handle each state twice.
    trackingDisposeBag = Rx::DisposeBag();
    if (!tracker_.states) return;
    const std::weak_ptr<StressTestMeasureViewModel> weak = weak_from_this();
    const auto states = tracker_.states();
    const auto async = Rx::MainScheduler::asyncInstance();

    // Gets every state without delay, so the pulse line goes flat before the slower finger check
    // below changes the screen state.
    states.map([](const State& value) { return stressEkgState(value); })
        .subscribe([weak](const MeasuringEkgState& ekg) {
            if (const auto self = weak.lock()) self->ekgState.onNext(ekg);
        })
        .disposed(trackingDisposeBag);

    // Finger presence: the first change of each second, kept once it held for 100 ms.
    states
        .filter([](const State& value) {
            return value.kind() == StressStateCase::noFinger || value.kind() == StressStateCase::calibrating;
        })
        .map([](const State& value) { return value.kind() == StressStateCase::noFinger; })
        .throttle(1, async, false)
        .map([weak](const bool& noFinger) {
            // Set before the debounce, so tick learns of a lifted finger 100 ms ahead of the
            // screen. With no finger at 0 s and calibrating at 0.3 s, the throttle passes the
            // first and drops the second, and the flag stays true until a later calibrating state
            // gets through.
            if (const auto self = weak.lock()) self->_isNoFingerState = noFinger;
            return noFinger;
        })
        .debounce(0.1, async)
        .subscribe([weak](const bool& noFinger) {
            const auto self = weak.lock();
            if (!self) return;
            if (noFinger) self->resetProgress();
            self->state.onNext(noFinger ? State::noFinger() : State::calibrating());
        })
        .disposed(trackingDisposeBag);

    states.filter(isPulseState)
        .subscribe([weak](const State& value) {
            const auto self = weak.lock();
            if (!self) return;
            // Runs for each pulse state, but only the first one after a reset starts a timer.
            self->startProgressTimer();
            self->state.onNext(value);
        })
        .disposed(trackingDisposeBag);

    // A movement counts only after a state that was neither no finger nor a movement.
    states.withPrevious()
        .filter([](const Rx::PreviousAndCurrent<State>& pair) {
            // Detecting followed by motion passes and resets the count; motion after motion or
            // after no finger does not, so one long movement resets it once. A motion that is the
            // very first state passes too.
            if (pair.current.kind() != StressStateCase::motion) return false;
            return !pair.previous || (pair.previous->kind() != StressStateCase::noFinger &&
                                      pair.previous->kind() != StressStateCase::motion);
        })
        .subscribe([weak](const Rx::PreviousAndCurrent<State>& pair) {
            const auto self = weak.lock();
            if (!self) return;
            self->resetProgress();
            self->state.onNext(pair.current);
        })
        .disposed(trackingDisposeBag);

    states.filter([](const State& value) { return value.kind() == StressStateCase::finished; })
        .subscribe([weak](const State& value) {
            const auto self = weak.lock();
            if (!self) return;
            // The timer stops before the result goes out. completedSubject emits ahead of state,
            // so its listeners still find the previous state there.
            self->resetProgress();
            self->completedSubject.onNext(stressTestFinalHeartRate(value.progressPayload()->bpm));
            self->state.onNext(value);
        })
        .disposed(trackingDisposeBag);
}

void StressTestMeasureViewModel::startProgressTimer() {
    if (progressTimerDisposeBag_) return;
    progressTimerDisposeBag_ = std::make_unique<Rx::DisposeBag>();
    const std::weak_ptr<StressTestMeasureViewModel> weak = weak_from_this();
    // The first tick comes after one full second, not at once.
    Rx::Observable<std::int64_t>::interval(1, Rx::MainScheduler::instance())
        .subscribe([weak](const std::int64_t&) {
            if (const auto self = weak.lock()) self->tick();
        })
        .disposed(*progressTimerDisposeBag_);
}

void StressTestMeasureViewModel::tick() {
    // Reports before it adds: with a duration of 15 the first tick reports 0, and the 15th reports
    // 14, brings progress to 15 and goes on to the check below.
    progressPercentSubject.onNext({progress, duration});
    progress += 1;
    if (progress < duration) return;
    // The flag starts as true, so a calibrating state must have passed the throttle in bind before
    // a full count can finish the engine; until then the count starts over.
    if (_isNoFingerState) {
        resetProgress();
        return;
    }
    // The timer is not stopped here; the engine's finished state does that in bind.
    if (tracker_.finish) tracker_.finish();
}
