#pragma once
// The dashboard's statistics card: a section title over a white card whose header reads the
// trends label with an arrow, and whose body is a grouped bar chart of the stress, tension and
// energy of recent measurements (oldest on the left), or a call to take measurements when there
// are none. It keeps no data of its own; the owner binds taps on `contentView`. Made with
// make<TrendsView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/TrendsBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include <memory>
#include <vector>

namespace DashboardView {

class TrendsView : public AppSubView {
public:
    class ViewAll;

    TrendsView();
    explicit TrendsView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "TrendsView"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<ZoomInOutView> contentView;
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> summaryLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<UIImageView> arrowImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> graphContentStackView =
        Foundation::makeShared<UIStackView>();
    const std::shared_ptr<TrendsBarChartView> graphView =
        Foundation::makeShared<TrendsBarChartView>();
    const std::shared_ptr<TitleDescriptionView> noMeasurementView;

    // `measurements` newest first. None: the chart hides (keeping what it drew) and the call to
    // measure shows. Otherwise one group per record, oldest on the left, each value at least 1.
    void configure(const std::vector<HealthVariability>& measurements);
    // The chart items for `measurements` (newest first), oldest first.
    [[nodiscard]] static std::vector<TimelineChartItem>
    chartItems(const std::vector<HealthVariability>& measurements);

    // The orange "take measurements" block, also used by the trends detail pages.
    static void styleBadgeLabel(TitleDescriptionView& view);

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
