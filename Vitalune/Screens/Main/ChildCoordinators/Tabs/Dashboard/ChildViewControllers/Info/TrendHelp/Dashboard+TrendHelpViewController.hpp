#pragma once
// The trend help sheet for one topic: on loading it analyses a fixed reference series (for the
// heart rate's normal range), fills its view and lets the close button dismiss it. Without the
// engine service it keeps its view's initial contents and its close button does nothing. Made with
// make<TrendHelpViewController>(type, interpreter, service) and presented; main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelpView.hpp"

#include <memory>
#include <vector>

namespace DashboardView {

class TrendHelpViewController : public AppViewController<TrendHelpView, AppViewModel> {
public:
    TrendHelpViewController(TrendHelpType type, TrendHelpView::Interpreter interpreter,
                            std::shared_ptr<HealthMonitor::Service> healthMonitorService);

    const TrendHelpType type;
    const TrendHelpView::Interpreter interpreter;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;

    // The reference measurement's series and heart rate.
    static const std::vector<double>& referenceRRIntervals();
    static const std::vector<double>& referenceRRBpmIntervals();
    static constexpr double referenceBpm = 103.11285824494969;

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    [[nodiscard]] bool isNavigationBarInteractionEnabled() const override { return false; }

    void viewDidLoad() override;
};

} // namespace DashboardView
