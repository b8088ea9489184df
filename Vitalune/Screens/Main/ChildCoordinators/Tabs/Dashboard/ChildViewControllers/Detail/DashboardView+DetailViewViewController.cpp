#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"

#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"

namespace DashboardView {

std::string DetailType::title() const {
    switch (kind) {
    case Kind::viewAllMeasurements:
        return "Measurements";
    case Kind::viewAllTrends:
        return "Trends";
    case Kind::viewAllBloodPressures:
        return "Blood pressure";
    case Kind::viewAllHeartScore:
        break;
    }
    return "Heart score";
}

DetailViewViewController::DetailViewViewController(
    DetailType type, bool dashChartsClosed, Interpreter interpreter,
    Rx::Observable<DetailType> refreshAllMeasurementsObserver,
    Rx::Observable<std::vector<BloodPressureMeasurement>> forceCloseObserver,
    std::shared_ptr<HealthMonitor::Service> monitor, std::shared_ptr<UserService> users,
    std::shared_ptr<SessionService> session)
    : ClosingPlaceholderViewController(type.title()), isDashChartsClosed(dashChartsClosed),
      healthMonitorService(std::move(monitor)), userService(std::move(users)),
      sessionService(std::move(session)), interpreter_(std::move(interpreter)),
      refreshAllMeasurementsObserver_(std::move(refreshAllMeasurementsObserver)),
      forceCloseObserver_(std::move(forceCloseObserver)) {
    show(type);
}

void DetailViewViewController::show(const DetailType& type) {
    if (type.index) selectedTab_ = *type.index;
    type_ = type;
}

void DetailViewViewController::bind() {
    ClosingPlaceholderViewController::bind();
    const auto weak = std::weak_ptr(
        std::static_pointer_cast<DetailViewViewController>(shared_from_this()));
    onClose = [weak] {
        if (const auto self = weak.lock()) self->closeSubject.onNext({});
    };
    refreshAllMeasurementsObserver_.observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const DetailType& type) {
            const auto self = weak.lock();
            if (self && self->type_.kind == DetailType::Kind::viewAllMeasurements) self->show(type);
        })
        .disposed(disposeBag);
    forceCloseObserver_
        .subscribe([weak](const std::vector<BloodPressureMeasurement>& entries) {
            const auto self = weak.lock();
            if (!self) return;
            if (self->type_.kind == DetailType::Kind::viewAllBloodPressures) {
                self->type_.bloodPressures = entries;
                return;
            }
            const auto navigation = self->navigationController();
            if (navigation && navigation->topViewController() == self)
                navigation->popViewController(false);
        })
        .disposed(disposeBag);
}

} // namespace DashboardView
