#pragma once
// The detail screen's root view: the four pages (overview, trends, blood pressure, heart score),
// of which configure(type:interpreter:) shows the one of the type, under a white band for the
// bar and a thin separator at the top of the safe area (hidden on the overview and the trends).
// Made by its screen; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Measurements/Dashboard+DetailView+Overview.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailType.hpp"

#include "UIKit/UIImageView.hpp"

#include <memory>

namespace DashboardView::DetailView {

class RootView : public AppView {
public:
    RootView();
    explicit RootView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "DetailView"; }

    const std::shared_ptr<Overview> overview;
    const std::shared_ptr<TrendsView> trendsView;
    const std::shared_ptr<BloodPressuresView> bloodPressuresView;
    const std::shared_ptr<HeartScoreView> heartScoreView;
    const std::shared_ptr<UIImageView> headerBgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> separateImageView = Foundation::makeShared<UIImageView>();

    void configure(const DetailType& type, const TrendInterpreter& interpreter);
    // The blood-pressure page with `items`: the list, or its empty view when there are none.
    void showBloodPressures(const std::vector<BloodPressureMeasurement>& items);
    void reloadLists();

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
