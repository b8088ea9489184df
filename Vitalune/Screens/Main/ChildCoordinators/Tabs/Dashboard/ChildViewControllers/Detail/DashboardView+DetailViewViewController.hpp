#pragma once
// The dashboard's detail screen: one of four pages chosen by its DetailType (overview, trends,
// blood pressure, heart score). It keeps its own copy of the lists inside `type`, removes deleted
// entries from it, and reports every user action on its subjects; the creator does the real work.
// `refreshAllMeasurementsObserver` adds new entries to an open overview (a refresh only adds);
// `forceCloseObserver` replaces the blood-pressure page's readings and pops any other page
// without animation. `closeSubject` fires on every disappearance. The creator sets an
// AppViewModel before the view loads. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/Dashboard+DetailView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/Dashboard+DetailViewModel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailType.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class AppBarButtonItem;
class SessionService;
class UILabel;
class UserService;
namespace HealthMonitor {
class Service;
}

namespace DashboardView {

class DetailViewViewController : public AppViewController<DetailView::RootView, AppViewModel> {
public:
    using Void = std::monostate;
    using Interpreter = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;

    DetailViewViewController(DetailType type, Interpreter interpreter,
                             Rx::Observable<DetailType> refreshAllMeasurementsObserver,
                             Rx::Observable<std::vector<BloodPressureMeasurement>> forceCloseObserver,
                             std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                             std::shared_ptr<UserService> userService,
                             std::shared_ptr<SessionService> sessionService);

    Rx::PublishSubject<Void> closeSubject;
    Rx::PublishSubject<Void> shareButtonTapped;
    Rx::PublishSubject<Void> addBloodPressureButtonTapped;
    Rx::PublishSubject<BloodPressureMeasurement> bloodPressureItemDeletedSubject;
    Rx::PublishSubject<Void> takeMeasurementSubject;
    Rx::PublishSubject<HealthVariability> measurementItemSelectedSubject;
    Rx::PublishSubject<HKActivityItem> activityItemSelectedSubject;
    Rx::PublishSubject<HealthVariability> measurementItemDeletedSubject;
    Rx::PublishSubject<HKActivityItem> activityItemDeletedSubject;
    Rx::PublishSubject<Void> heartScoreHelpTappedSubject;
    const std::shared_ptr<AppBarButtonItem> backNavButton;
    const std::shared_ptr<AppBarButtonItem> shareNavButton;
    const std::shared_ptr<AppBarButtonItem> addNavButton;
    const std::shared_ptr<AppBarButtonItem> infoNavButton;
    const Interpreter interpreter;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<SessionService> sessionService;
    std::shared_ptr<DetailViewModel> heartAgeViewModel;
    // "https://host" of the heart scores' source article; nothing opens while empty.
    std::string sourceArticleHost;

    // What the screen shows now.
    [[nodiscard]] const DetailType& type() const { return type_; }
    // The overview's segment: 0 measurements, 1 activities.
    [[nodiscard]] int selectedTab();
    // Made on first use, with the title of the type.
    [[nodiscard]] const std::shared_ptr<UILabel>& titleLabel();

    [[nodiscard]] NavigationBarStyle navigationBarStyle() const override;
    [[nodiscard]] LeftBarItem leftBarItem() const override;
    [[nodiscard]] std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const override;

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    void refreshHeartScorePage();
    void handleForceClose(const std::vector<BloodPressureMeasurement>& items);
    void handleMeasurementDeleted(const HealthVariability& item);
    void handleActivityDeleted(const HKActivityItem& item);
    void handleRefresh(const DetailType& fresh);
    void handleBloodPressureDeleted(const BloodPressureMeasurement& item);
    void updateShareButton(bool isMeasurementSection);

private:
    [[nodiscard]] std::weak_ptr<DetailViewViewController> weakSelf() {
        return std::static_pointer_cast<DetailViewViewController>(shared_from_this());
    }
    void bindViews();
    void bindPages();
    void presentTrendHelp(TrendHelpType type);
    void openHeartScoreSource();

    DetailType type_;
    Rx::Observable<DetailType> refreshAllMeasurementsObserver_;
    Rx::Observable<std::vector<BloodPressureMeasurement>> forceCloseObserver_;
    mutable std::shared_ptr<UILabel> titleLabel_;
};

} // namespace DashboardView
