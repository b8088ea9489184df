#pragma once
// The sleep part of the dark activity card: on a dark purple picture, the night's date line and
// title, its two time figures, its chart and its stage rows. Hidden and empty until the dashboard
// fills it with a night; it shrinks while pressed. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"

#include <memory>
#include <string>

class HKSleepHeartRate;

class DashboardView::ActivityBlackView::SleepView : public AppSubView {
public:
    class HeaderView;
    class TimeReportView;
    class ChartView;
    class StagesView;

    SleepView();
    explicit SleepView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "SleepView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<TimeReportView> timeReportView;
    const std::shared_ptr<ChartView> chartView;
    const std::shared_ptr<StagesView> stagesView;
    // True while the part shows no night.
    bool isEmpty = true;

    // Without a night: hidden and empty, the old content kept. With one: shown, the header's
    // date line from the night's end, then the time figures, the chart and the stage rows rebuilt.
    void configure(const std::shared_ptr<HKSleepHeartRate>& sleep);

protected:
    void setupViews() override;
    void setup() override;
};
