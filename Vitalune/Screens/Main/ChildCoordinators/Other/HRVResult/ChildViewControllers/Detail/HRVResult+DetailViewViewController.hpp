#pragma once
// The detail page of one parameter of one measurement, pushed by the result screen: the header
// with the parameter's title and a close button that pops the page, over the content page of the
// parameter's kind (summary, statistical or regular). A snapshot: built once, in viewDidLoad, from
// the values held since creation. Made with make<DetailViewViewController>(...); main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Core/UI/ViewControllers/AppViewController.hpp"
#include "Vitalune/Models/Storage/HealthVariability+Profile.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/HRVResult+DetailView+Content.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/HRVResult+DetailView.hpp"

#include <memory>
#include <vector>

namespace HRVResult {

class DetailViewViewController : public AppViewController<DetailView, AppViewModel> {
public:
    // Keeps the stored measurements dated strictly before `item` (at most six, newest first).
    DetailViewViewController(HealthVariability item,
                             std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                             HealthMonitor::InterpretationType type,
                             HealthVariability::Profile profile);

    [[nodiscard]] bool isNavigationBarHidden() const override { return true; }
    void viewDidLoad() override;

    // The content page for `type`; a parameter without one is a programming error.
    [[nodiscard]] static std::shared_ptr<DetailView::ContentView>
    makeContent(const HealthVariability& item,
                const std::shared_ptr<HealthMonitor::Service>& healthMonitorService,
                HealthMonitor::InterpretationType type, const HealthVariability::Profile& profile,
                const std::vector<HealthVariability>& prevHealthVariabilityItems,
                const std::optional<DetailBindings>& bindings = std::nullopt);

    const HealthVariability item;
    const HealthMonitor::InterpretationType type;
    const Interpreter interpreter;
    const Trend trend;
    const HealthVariability::Profile profile;
    const std::vector<HealthVariability> prevHealthVariabilityItems;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    // The content page, once the view has loaded.
    std::shared_ptr<DetailView::ContentView> contentView;
};

} // namespace HRVResult
