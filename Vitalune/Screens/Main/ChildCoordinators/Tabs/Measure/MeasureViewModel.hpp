#pragma once
// Drives one measurement from the engine's "track" answer to the analysed result: turns every
// engine state into the streams the measure screen draws (screen state, ECG state, progress, the
// latest beat's rate as text), tells the engine to finish once enough RR intervals are collected,
// analyses the finished series on a background scheduler and signals a failed analysis at once (with
// the reason when the engine refused the measurement) or a result two seconds after a successful
// one, which carries the engine's interval count. One per measure flow.
//
// Threads: engine states arrive on the main thread; finger presence, analysis outcome and the result
// are delivered on the main scheduler; the analysis itself runs on a utility-quality concurrent
// scheduler. `_isTracking` is atomic because it is written from those places.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Measure/MeasuringEkgState.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+MeasureState.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+TrackerResponse.hpp"

#include "Rx/BehaviorSubject.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class CALayer;
class NotificationService;
namespace HealthMonitor {
class Service;
}

class MeasureViewModel : public AppViewModelProtocol,
                         public std::enable_shared_from_this<MeasureViewModel> {
public:
    using Empty = std::monostate;
    // The engine controls the measure screen and its view model use: the engine's states (mapped
    // to the app's), finish, cancel, the start request's answer, whether it is tracking and its
    // camera permission. By default those of the service's engine facade.
    struct Tracker {
        std::function<Rx::Observable<HealthMonitor::MeasureState>()> states;
        std::function<void()> finish;
        std::function<void()> cancel;
        std::function<Rx::Observable<HealthMonitor::TrackerResponse>(std::shared_ptr<CALayer>)> start;
        std::function<bool()> isTracking;
        std::function<HealthMonitor::TrackerResponse()> permission;
        // The rate (bpm) of a pulse slower than the slowest measured that the trace shows.
        std::function<std::optional<double>()> slowPulse;
    };
    // The controls of the engine facade of `service`, held weakly; a gone service or facade
    // streams nothing, ignores finish and cancel and answers "not determined".
    [[nodiscard]] static Tracker
    engineTracker(const std::shared_ptr<HealthMonitor::Service>& service);
    // Draws an integer uniformly from [0, upper]; the system's by default.
    using RandomSource = std::function<int(int upper)>;

    static constexpr std::int64_t defaultRRDuration = 100;
    // A measurement that cannot reach a result ends on the retake screen, saying why: when the
    // camera has sent no frame for `cameraSilence` seconds (a running camera sends a state every
    // frame, at the least once a second, but for a run of motion states, of which only the first
    // comes), or when a fingertip has been on the lens for
    // `slowPulseAfter` seconds without a collected interval and the trace shows a pulse slower
    // than the slowest measured.
    static constexpr std::int64_t cameraSilence = 5;
    static constexpr std::int64_t slowPulseAfter = 30;
    // The number of intervals to collect for the remote "hrv_rr_duration": 100 when it is absent
    // or below 1.
    [[nodiscard]] static std::int64_t requiredIntervals(std::optional<std::int64_t> setting);

    MeasureViewModel(std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                     std::shared_ptr<NotificationService> notificationService,
                     std::int64_t hrvRRDuration, bool isAutorun);
    MeasureViewModel(const MeasureViewModel&) = delete;
    MeasureViewModel& operator=(const MeasureViewModel&) = delete;
    // Cancels the engine's measurement.
    ~MeasureViewModel();

    Rx::ReplaySubject<Empty> startMeasuringSubject{1};
    Rx::PublishSubject<Empty> cameraPermissionDeniedSubject;
    Rx::PublishSubject<Empty> closeSubject;
    Rx::BehaviorSubject<HealthMonitor::MeasureState> state{HealthMonitor::MeasureState::noFinger()};
    Rx::BehaviorSubject<MeasuringEkgState> ekgState{MeasuringEkgState::line()};
    Rx::PublishSubject<std::string> intervalSubject;
    Rx::ReplaySubject<std::pair<std::int64_t, std::int64_t>> progressPercentSubject{1};
    // The analysis gave no result; the screen offers a retake, saying why when the engine refused
    // the measurement.
    Rx::PublishSubject<std::optional<HealthMonitor::RetakeReason>> artifactsSubject;
    Rx::PublishSubject<bool> healthAnalyzeCompletedSubject;
    Rx::PublishSubject<HealthVariability> showResultScreenSubject;
    // Each record whose analysis succeeded, on the main queue as soon as it is known (before the
    // result signal, which follows 2 s later).
    Rx::PublishSubject<HealthVariability> analyzedSubject;

    const std::int64_t hrvRRDuration;
    const bool isAutorun;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<NotificationService> notificationService;
    Rx::DisposeBag trackingDisposeBag;
    std::atomic<bool> _isTracking{true};

    // Follows one measurement; earlier subscriptions of this view model are cancelled first.
    void bindTracker();
    // Cancels the current measurement's subscriptions and shows no finger and no progress.
    void reset();

    [[nodiscard]] static std::optional<MeasuringEkgState>
    ekgStateFor(const HealthMonitor::MeasureState& state);

    void setTracker(Tracker tracker) { tracker_ = std::move(tracker); }
    [[nodiscard]] const Tracker& tracker() const { return tracker_; }
    void setRandomSource(RandomSource source) { random_ = std::move(source); }

#ifdef VITALUNE_DEVELOPER_TOOLS
    // Developer aid: 100 made-up intervals from [600, 900) ms with their rates (60000 / rr) through
    // the analysis as a finished measurement. Its record is marked synchronised so that it never
    // reaches the server.
    void makeFakeMeasurement();
    Rx::PublishSubject<HealthMonitor::MeasureState> fakeStatusSubject;
#endif

private:
    // What the stall watch has seen of the current measurement (main queue).
    struct StallWatch {
        std::optional<double> lastState;   // scheduler time of the latest engine state
        std::optional<double> fingerSince; // since when a fingertip has been on the lens
        bool progressSeen = false;
        // The engine passes on only the first of a run of `motion` states: while the phone
        // moves, silence says nothing about the camera.
        bool moving = false;
    };
    void watchForStall(const std::shared_ptr<StallWatch>& watch, double now);
    void endWithoutResult(const HealthMonitor::RetakeReason& reason);
    void handleProgress(const HealthMonitor::MeasureState& state);
    void handleAnalysisResult(const std::optional<HealthVariability>& result,
                              const std::optional<HealthMonitor::RetakeReason>& retakeReason);

    Tracker tracker_;
    RandomSource random_;
};
