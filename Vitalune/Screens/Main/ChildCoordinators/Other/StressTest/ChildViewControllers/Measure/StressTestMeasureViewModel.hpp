#pragma once
// Drives one measuring step of the stress test: turns the engine's states into the screen state,
// the pulse line's state, a count of seconds of valid signal and the final heart rate. The count
// ticks once a second from the first beat; a lifted finger (held past the throttle and the
// debounce) or a movement starts it again, and at `duration` seconds the engine is told to
// finish. One per measuring step; releasing it cancels the engine's measurement.
//
//   waiting ──detecting/progress──▶ counting ──tick × duration──▶ trackFinish()
//   counting ──noFinger (debounced) / motion after a good state──▶ waiting (count 0)
//   any ──finished──▶ completed (count 0, final rate on completedSubject)
//
// Main queue only: the engine delivers its states on the main thread and the timers tick there.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasureViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"

#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace HealthMonitor {
class Service;
}

class StressTestMeasureViewModel : public AppViewModelProtocol,
                                   public std::enable_shared_from_this<StressTestMeasureViewModel> {
public:
    using Empty = std::monostate;
    using Tracker = MeasureViewModel::Tracker;

    static constexpr std::int64_t defaultDuration = 15;

    // Emits (0, duration) on progressPercentSubject.
    StressTestMeasureViewModel(MediaSourceSettings mediaSourceSettings,
                               std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                               std::int64_t duration);
    StressTestMeasureViewModel(const StressTestMeasureViewModel&) = delete;
    StressTestMeasureViewModel& operator=(const StressTestMeasureViewModel&) = delete;
    // Cancels the engine's measurement (nothing when it is not tracking).
    ~StressTestMeasureViewModel() override;

    Rx::PublishSubject<Empty> cameraPermissionDeniedSubject;
    Rx::PublishSubject<Empty> closeSubject;
    Rx::BehaviorSubject<HealthMonitor::MeasureState> state{HealthMonitor::MeasureState::noFinger()};
    Rx::BehaviorSubject<MeasuringEkgState> ekgState{MeasuringEkgState::line()};
    // (seconds counted, duration).
    Rx::ReplaySubject<std::pair<std::int64_t, std::int64_t>> progressPercentSubject{1};
    // The final heart rate in bpm, rounded; none when the engine's rate was not a finite number.
    Rx::PublishSubject<std::optional<std::int64_t>> completedSubject;

    const std::int64_t duration; // seconds
    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    std::int64_t progress = 0; // seconds counted
    bool _isNoFingerState = true;

    // Follows the engine's states; earlier engine subscriptions of this view model end first.
    void bind();
    // Starts the one-second count unless it runs.
    void startProgressTimer();
    // One second of the count: reports it, and at `duration` finishes the engine, or starts
    // again when no finger is on the lens.
    void tick();

    [[nodiscard]] bool isProgressTimerRunning() const { return progressTimerDisposeBag_ != nullptr; }
    // The engine controls; those of the service's engine facade by default.
    void setTracker(Tracker tracker) { tracker_ = std::move(tracker); }
    [[nodiscard]] const Tracker& tracker() const { return tracker_; }

private:
    // Stops the count and reports (0, duration).
    void resetProgress();

    Tracker tracker_;

public:
    Rx::DisposeBag trackingDisposeBag;

private:
    std::unique_ptr<Rx::DisposeBag> progressTimerDisposeBag_;
};
