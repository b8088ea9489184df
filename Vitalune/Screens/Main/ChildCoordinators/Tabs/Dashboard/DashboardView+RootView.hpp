#pragma once
// The dashboard screen's root view: both content designs, exactly one shown (the current one when
// `dashboardNewActivityMeasurementStyle` is true), one merged stream per panel event (older design
// first) and one operation per panel update that applies to both designs. It also holds a debug
// button that nothing shows. Made with make<RootView>(frame) by the dashboard's view controller;
// main queue only.

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+Unblock.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockBlack.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include "Rx/Observable.hpp"
#include "Vitalune/Models/Podcast.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BouncingButton;
class HKSleepHeartRate;

namespace DashboardView {

class RootView : public AppSubView {
public:
    using Void = std::monostate;
    using Interpreter = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;

    RootView();
    explicit RootView(const CGRect& frame);
    ~RootView() override;

    [[nodiscard]] std::string className() const override { return "DashboardView"; }

    const std::shared_ptr<UnblockView> unblockedView;
    const std::shared_ptr<UnblockBlackView> unblockedBlackView;
    const std::shared_ptr<BouncingButton> fakeMeasurementButton;
    bool dashboardNewActivityMeasurementStyle = false;

    // The shown design, as the shared content type.
    [[nodiscard]] std::shared_ptr<UnblockContentView> visibleDesign() const;
    // Both designs, older first.
    [[nodiscard]] std::vector<std::shared_ptr<UnblockContentView>> designs() const;
    // Shows the current design when `isNewStyle`, else the older one.
    void setDesign(bool isNewStyle);

    // Merged panel events.
    [[nodiscard]] Rx::Observable<Void> settingsTapped() const;
    [[nodiscard]] Rx::Observable<Void> takeMeasurement() const;
    [[nodiscard]] Rx::Observable<HealthVariability> openLastMeasurement() const;
    [[nodiscard]] Rx::Observable<Void> viewAllMeasurement() const;
    [[nodiscard]] Rx::Observable<Void> openStartChallenge() const;
    [[nodiscard]] Rx::Observable<Void> openVideo() const;
    [[nodiscard]] Rx::Observable<Void> heartRiskTapped() const;
    [[nodiscard]] Rx::Observable<std::optional<CGRect>> openInsights() const;
    [[nodiscard]] Rx::Observable<Void> openHeartHealthReport() const;
    [[nodiscard]] Rx::Observable<Void> openBloodPressure() const;
    [[nodiscard]] Rx::Observable<bool> openReadiness() const;
    [[nodiscard]] Rx::Observable<Void> refreshHealthKit() const;
    [[nodiscard]] Rx::Observable<Foundation::Date> selectedCalendarDateChanged() const;
    [[nodiscard]] Rx::Observable<Void> healthKitDeviceTapped() const;
    [[nodiscard]] Rx::Observable<std::optional<CGRect>> openMeasuringDevice() const;
    [[nodiscard]] Rx::Observable<std::optional<CGRect>> openHowToMeasureWatch() const;
    [[nodiscard]] Rx::Observable<Void> comparisonOpen() const;
    [[nodiscard]] Rx::Observable<Void> viewAllActivity() const;
    [[nodiscard]] Rx::Observable<Void> requestPermissionActivity() const;
    [[nodiscard]] Rx::Observable<Void> openLastSleep() const;
    [[nodiscard]] Rx::Observable<Void> openLastWorkout() const;
    [[nodiscard]] Rx::Observable<Void> trendOpen() const;
    [[nodiscard]] Rx::Observable<Void> heartAgeTapped() const;
    [[nodiscard]] Rx::Observable<Void> fakeMeasurementTapped() const;
    [[nodiscard]] Rx::Observable<PodcastPlaylist> podcastCollectionRelay() const;

    // Forwarding operations (both designs).
    void configureLastMeasurement(const std::optional<HealthVariability>& measurement,
                                  const Interpreter& interpreter, bool scrollToTop);
    void configureSleep(const std::shared_ptr<HKSleepHeartRate>& sleep);
    void configureWorkout(const std::optional<HKWorkoutItem>& workout);
    // The older design's activity panel asks for the permission; the current one is hidden.
    void showActivityPermissionRequest();
    // The device card shows while the permission is not authorised; never without health data.
    void updateHealthKitState(bool notAuthorized);
    void setSyncState(HealthKitBeatsState state);
    // Plays the loading animation over an empty icon on the sync buttons in `sync`.
    void startSyncLoading();
    void setHealthKitMarkersVisible(bool visible);
    // Resumes the readiness videos while the older design is shown.
    void resumeReadinessVideos();
    void hideHealthKitMeasurementBanner();

protected:
    void setupViews() override;
    void setup() override;

private:
    template <class T>
    [[nodiscard]] Rx::Observable<T>
    merged(Rx::PublishSubject<T> UnblockContentView::*subject) const {
        return Rx::Observable<T>::merge({((*unblockedView).*subject).asObservable(),
                                         ((*unblockedBlackView).*subject).asObservable()});
    }
};

} // namespace DashboardView
