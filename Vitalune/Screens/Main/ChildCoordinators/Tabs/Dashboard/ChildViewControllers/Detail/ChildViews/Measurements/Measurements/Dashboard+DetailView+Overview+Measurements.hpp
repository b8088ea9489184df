#pragma once
// The measurement side of the history overview: the measurement list, or the empty history view
// ("dashboard_no_measurements", with the take-measurement pill) when there are no measurements.
// Made with make<MeasurementsView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryPage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Measurements/Dashboard+DetailView+Overview+Measurements+Content.hpp"

#include <memory>
#include <vector>

namespace DashboardView::DetailView {

class MeasurementsView : public HistoryPageView {
public:
    using ContentView = MeasurementsContentView;

    MeasurementsView();

    [[nodiscard]] std::string className() const override { return "MeasurementsView"; }

    const std::shared_ptr<ContentView> contentView;

    // A non-empty list goes to the content; an empty one shows the empty view and leaves the
    // hidden content as it was.
    void update(const std::vector<HealthVariability>& items, ContentView::Interpreter interpreter);

private:
    explicit MeasurementsView(std::shared_ptr<ContentView> content);
};

} // namespace DashboardView::DetailView
