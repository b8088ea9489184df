/*
 * Passes the service's calls on to its tracker, analyser, interpreters and trend service, adding
 * little of its own: guards before a measurement is stopped, one-value observables around finished
 * results, and the assembly of an interpretation. A measurement runs from trackStart, through the
 * states on trackerStateSubject, to trackCancel or trackFinish. Analysis is separate from it: the
 * caller passes the interval series in, and the observable forms run the same code as the plain
 * ones. The readiness timeline calls back into calculateEnergy, so both use one energy scale.
 */
#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"

#include "HealthMonitor/Capture/HMHealthMonitor+Private+Tracker.hpp"

namespace HMHealthMonitor {

Service::Service(std::shared_ptr<HMHealthMonitorColorHelper> colorHelper,
                 std::shared_ptr<HMCameraPermissionService> cameraPermissionService)
    : analyzerService(std::make_unique<Private::AnalyzerService>()) {
    trackerService =
        Private::TrackerService::make(std::move(colorHelper), std::move(cameraPermissionService));
}

Service::~Service() = default;

TrackerResponse Service::cameraPermission() const { return trackerService->permission(); }

Rx::Observable<Private::Empty> Service::cameraNotDeterminedPermissionObserver() const {
    return trackerService->cameraNotDeterminedPermissionObserver();
}

Rx::Observable<MeasureState> Service::trackerStateSubject() const {
    return trackerService->stateSubject();
}

bool Service::isTracking() const { return trackerService->isTracking(); }

Rx::Observable<TrackerResponse> Service::trackStart(std::shared_ptr<CALayer> previewContainer,
                                                   std::optional<CGSize> size) {
    // The tracker's start is called here and now, not on subscription. A later answer to the same
    // request does not reach the subscriber.
    return trackerService->start(std::move(previewContainer), size).take(1);
}

// Both calls do nothing while nothing is tracked: a finished or cancelled measurement gives no
// second `finished`, whoever still holds a handle on the engine.
void Service::trackCancel() {
    if (!trackerService->isTracking()) return;
    trackerService->stop();
}

void Service::trackFinish() {
    // Finishing needs a capture service as well as a running measurement, where cancelling needs
    // only the latter.
    if (!trackerService->cameraCaptureService() || !trackerService->isTracking()) return;
    trackerService->finish();
}

std::optional<double> Service::trackSlowPulse() const {
    // Not guarded by isTracking: the answer is whatever the tracker's collector gives at the
    // moment of the call.
    return trackerService->rrIntervalService()->collector().slowPulseRate();
}

Rx::Observable<std::optional<HMHealthVariability>>
Service::analyze(const Value& value, const HMMediaSourceSettings& settings, Monitor source) const {
    // The argument is evaluated before the observable exists, so the analysis costs its time on
    // the caller's thread even if nobody subscribes. No SDNN is passed on this path; a caller that
    // has one uses analyzeItem.
    return Rx::Observable<std::optional<HMHealthVariability>>::just(
        analyzeItem(value, settings, source, std::nullopt));
}

std::optional<HMHealthVariability> Service::analyzeItem(const Value& value,
                                                        const HMMediaSourceSettings& settings,
                                                        Monitor source,
                                                        std::optional<double> sdnn) const {
    return analyzerService->analyze(value, settings, source, sdnn);
}

Rx::Observable<std::optional<HMLightHealthVariability>>
Service::analyzeLight(const Value& value, const HMMediaSourceSettings& settings,
                      Monitor source) const {
    return Rx::Observable<std::optional<HMLightHealthVariability>>::just(
        analyzeLightItem(value, settings, source, std::nullopt));
}

std::optional<HMLightHealthVariability>
Service::analyzeLightItem(const Value& value, const HMMediaSourceSettings& settings,
                          Monitor source, std::optional<double> sdnn) const {
    return analyzerService->analyzeLight(value, settings, source, sdnn);
}

bool Service::isValidMeasurement(const HMHealthVariability& item,
                                 const HMMediaSourceSettings& settings) const {
    // One comparison covers both edges: a total equal to the limit passes, and NaN compares false.
    // Rewriting it as "not greater than" would let NaN through.
    return item.spectral.frequency.absolute.total <= settings.hrvMaxFrequencyAbsoluteTotal;
}

double Service::calculateEnergy(double totalPower, const HMMediaSourceSettings& settings) const {
    return analyzerService->calculateEnergy(totalPower, settings);
}

double Service::calculateStress(double stressIndex) const {
    return analyzerService->calculateStress(stressIndex);
}

Interpretation Service::interpret(InterpretationType type, const HMHealthVariability& with,
                                  const Profile& profile,
                                  const HMMediaSourceSettings& settings) const {
    const auto& interpreter = interpreterService.interpret(type);
    // Members in order: title, description, unit, standard range, band, interpretation.
    auto title = interpreter.title();
    auto description = interpreter.description();
    auto unit = interpreter.unit();
    auto standard = interpreter.standardRange(profile);
    auto range = interpreter.range(with, profile, settings);
    auto interpretation = interpreter.interpretation(with, profile, settings);
    // Filled by position, and five of the six members are strings, so two swapped entries would
    // still compile.
    return {std::move(title),    std::move(description), std::move(unit),
            std::move(standard), std::move(range),       std::move(interpretation)};
}

std::pair<double, TrendDirection>
Service::findTrend(const std::vector<Private::TrenderService::Point>& points) const {
    return trenderService.findTrend(points);
}

std::vector<TimelineReadiness>
Service::calculateTimelineReadiness(const std::vector<HMHealthVariability>& items,
                                    const HMMediaSourceSettings& settings,
                                    const Foundation::Date& day, std::int64_t hourStep,
                                    double smoothMinutes) const {
    // The qualifier picks the free function; the bare name would find this member first. The
    // lambda holds a bare `this`, so it must not outlive the service. As an example of a point, an
    // energy of 70 and a stress of 40 give (70 + 100 − 40) / 2 = 65.
    return Private::calculateTimelineReadiness(
        items, settings, day, hourStep, smoothMinutes,
        [this](double total, const HMMediaSourceSettings& s) { return calculateEnergy(total, s); });
}

std::vector<HeartScore> Service::calculateHeartScores(const std::vector<HMHealthVariability>& items,
                                                      std::int64_t daysToCalculateHeartScore,
                                                      std::int64_t, const Profile& profile) const {
    // Items go through in the order given, without sorting, so the caller must supply them oldest
    // first.
    return Private::calculateHeartScores(items, daysToCalculateHeartScore, profile);
}

} // namespace HMHealthMonitor
