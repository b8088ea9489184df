#pragma once
// The activity side of the history overview: the activity list, or the empty history view ("No
// Activities Yet", without its pill) when nothing was imported. Made with make<ActivitiesView>();
// main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+HistoryPage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Activity/Dashboard+DetailView+Overview+Activities+Content.hpp"

#include <memory>
#include <vector>

namespace DashboardView::DetailView {

class ActivitiesView : public HistoryPageView {
public:
    using ContentView = ActivitiesContentView;

    ActivitiesView();

    [[nodiscard]] std::string className() const override { return "ActivitiesView"; }

    const std::shared_ptr<ContentView> contentView;

    // A non-empty list goes to the content; an empty one shows the empty view.
    void update(const std::vector<HKActivityItem>& items);

private:
    explicit ActivitiesView(std::shared_ptr<ContentView> content);
};

} // namespace DashboardView::DetailView
