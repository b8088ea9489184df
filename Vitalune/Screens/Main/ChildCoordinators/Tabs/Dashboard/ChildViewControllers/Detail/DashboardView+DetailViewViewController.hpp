#pragma once
// The dashboard's detail page, for now in its least form: a plain screen titled by its type with
// the outputs the dashboard wires and the two observers it feeds. An element of
// `refreshAllMeasurementsObserver` (taken on the main scheduler) replaces the history page's
// lists, keeping its tab when the element names none; an element of `forceCloseObserver` replaces
// the blood-pressure page's entries, and pops any other page without animation. "Continue" pops
// the page and sends `closeSubject`. Main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailType.hpp"
#include "Vitalune/Screens/Placeholder/ResultFlows.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <functional>
#include <memory>
#include <variant>
#include <vector>

class SessionService;
class UserService;

namespace DashboardView {

class DetailViewViewController : public ClosingPlaceholderViewController {
public:
    using Void = std::monostate;
    using Interpreter = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;

    DetailViewViewController(DetailType type, bool isDashChartsClosed, Interpreter interpreter,
                             Rx::Observable<DetailType> refreshAllMeasurementsObserver,
                             Rx::Observable<std::vector<BloodPressureMeasurement>> forceCloseObserver,
                             std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                             std::shared_ptr<UserService> userService,
                             std::shared_ptr<SessionService> sessionService);

    // What the page shows now.
    [[nodiscard]] const DetailType& type() const { return type_; }
    // The history page's tab: 0 measurements, 1 activities.
    [[nodiscard]] int selectedTab() const { return selectedTab_; }
    const bool isDashChartsClosed;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<SessionService> sessionService;

    Rx::PublishSubject<Void> closeSubject;
    Rx::PublishSubject<Void> shareButtonTapped;
    Rx::PublishSubject<Void> addBloodPressureButtonTapped;
    Rx::PublishSubject<std::string> bloodPressureItemDeletedSubject;
    Rx::PublishSubject<Void> takeMeasurementSubject;
    Rx::PublishSubject<HealthVariability> measurementItemSelectedSubject;
    Rx::PublishSubject<HKActivityItem> activityItemSelectedSubject;
    Rx::PublishSubject<HealthVariability> measurementItemDeletedSubject;
    Rx::PublishSubject<HKActivityItem> activityItemDeletedSubject;
    Rx::PublishSubject<Void> heartScoreHelpTappedSubject;

    void bind() override;

private:
    void show(const DetailType& type);

    DetailType type_;
    int selectedTab_ = 0;
    Interpreter interpreter_;
    Rx::Observable<DetailType> refreshAllMeasurementsObserver_;
    Rx::Observable<std::vector<BloodPressureMeasurement>> forceCloseObserver_;
};

} // namespace DashboardView
