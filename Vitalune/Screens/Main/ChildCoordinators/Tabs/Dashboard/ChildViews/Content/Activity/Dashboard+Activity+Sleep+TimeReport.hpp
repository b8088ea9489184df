#pragma once
// The two time figures of the sleep part side by side: time in bed and hours of sleep for a night
// without watch stages, hours of sleep and restorative sleep otherwise. As large as its stack;
// rebuilt on every configure call. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"

#include <memory>
#include <string>

class DashboardView::ActivityBlackView::SleepView::TimeReportView : public AppSubView {
public:
    TimeReportView();
    explicit TimeReportView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TimeReportView"; }

    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    void configure(const HKSleepHeartRate& sleep);

protected:
    void setup() override;
};
