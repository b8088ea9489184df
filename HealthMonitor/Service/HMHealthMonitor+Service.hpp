#pragma once
// The engine's one public service: measurement control through the tracker, analysis of finished
// interval series, interpretation of result parameters, trends, the readiness timeline and the
// heart scores. The app makes one at start-up and keeps it for the life of the process. It keeps no
// state of its own and no lock: every operation runs on the caller's thread (the measurement
// control on the main thread; analysis may run on any).

#include "HealthMonitor/Analysis/HMHealthMonitor+Private+AnalyzerService.hpp"
#include "HealthMonitor/Capture/HMCameraPermissionService.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+MeasureState.hpp"
#include "HealthMonitor/Capture/HMHealthMonitor+Private+Trender.hpp"
#include "HealthMonitor/Capture/HMHealthMonitorColorHelper.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+InterpreterService.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+Private+Readiness.hpp"

#include "CoreGraphics/CGGeometry.hpp"
#include "Rx/Observable.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CALayer;

namespace HMHealthMonitor {

namespace Private {
class TrackerService;
}

// The six answers of one interpreter, in calling order.
struct Interpretation {
    std::string title;
    std::string description;
    std::string unit;
    std::string standard;
    InterpretationRange range;
    std::string interpretation;
};

class Service {
public:
    using Value = Private::AnalyzerService::Value;
    using Monitor = HMHealthVariability::Source::Monitor;

    // Makes the analyser, the interpreter, the trend service and the tracker; starts nothing.
    Service(std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
            std::shared_ptr<HMCameraPermissionService> cameraPermissionService);
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service();

    // Measurement control, forwarded to the tracker.
    [[nodiscard]] TrackerResponse cameraPermission() const;
    [[nodiscard]] Rx::Observable<Private::Empty> cameraNotDeterminedPermissionObserver() const;
    // Every measurement state on the main thread; a repeated motion or finished is dropped.
    [[nodiscard]] Rx::Observable<MeasureState> trackerStateSubject() const;
    [[nodiscard]] bool isTracking() const;
    // The first answer of a start request, then completion.
    [[nodiscard]] Rx::Observable<TrackerResponse>
    trackStart(std::shared_ptr<CALayer> previewContainer = nullptr,
               std::optional<CGSize> size = std::nullopt);
    // Stops the capture without a result; nothing while nothing is tracked.
    void trackCancel();
    // Stops the capture and streams `finished`; nothing while nothing is tracked.
    void trackFinish();
    // The rate (bpm) of a pulse slower than the slowest measured (40 bpm) that the running
    // measurement's trace shows, if it shows one.
    [[nodiscard]] std::optional<double> trackSlowPulse() const;

    // Analysis, run at the call. The observables emit that one value to each subscriber and
    // complete; a failed analysis is an absent value, never an error.
    [[nodiscard]] Rx::Observable<std::optional<HMHealthVariability>>
    analyze(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
            Monitor source) const;
    [[nodiscard]] std::optional<HMHealthVariability>
    analyzeItem(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
                Monitor source, std::optional<double> sdnn) const;
    [[nodiscard]] Rx::Observable<std::optional<HMLightHealthVariability>>
    analyzeLight(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
                 Monitor source) const;
    [[nodiscard]] std::optional<HMLightHealthVariability>
    analyzeLightItem(const Value& value, const HMMediaSourceSettings& hmMediaSourceSettings,
                     Monitor source, std::optional<double> sdnn) const;

    // Whether the absolute total spectral power is at most the remote limit (NaN is invalid).
    [[nodiscard]] bool isValidMeasurement(const HMHealthVariability& item,
                                          const HMMediaSourceSettings& hmMediaSourceSettings) const;
    [[nodiscard]] double calculateEnergy(double totalPower,
                                         const HMMediaSourceSettings& hmMediaSourceSettings) const;
    [[nodiscard]] double calculateStress(double stressIndex) const;

    [[nodiscard]] Interpretation interpret(InterpretationType type, const HMHealthVariability& with,
                                           const Profile& profile,
                                           const HMMediaSourceSettings& hmMediaSourceSettings) const;

    [[nodiscard]] std::pair<double, TrendDirection>
    findTrend(const std::vector<Private::TrenderService::Point>& points) const;

    [[nodiscard]] std::vector<TimelineReadiness>
    calculateTimelineReadiness(const std::vector<HMHealthVariability>& items,
                               const HMMediaSourceSettings& hmMediaSourceSettings,
                               const Foundation::Date& day, std::int64_t hourStep,
                               double smoothMinutes) const;
    // `heartAgeMeasurementCount` is accepted and not used.
    [[nodiscard]] std::vector<HeartScore>
    calculateHeartScores(const std::vector<HMHealthVariability>& items,
                         std::int64_t daysToCalculateHeartScore,
                         std::int64_t heartAgeMeasurementCount, const Profile& profile) const;

private:
    std::shared_ptr<Private::TrackerService> trackerService;
    std::unique_ptr<Private::AnalyzerService> analyzerService;
    Private::InterpreterService interpreterService;
    Private::TrenderService trenderService;
};

} // namespace HMHealthMonitor
