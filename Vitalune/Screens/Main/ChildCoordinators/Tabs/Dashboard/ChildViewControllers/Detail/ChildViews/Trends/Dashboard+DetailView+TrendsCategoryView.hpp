#pragma once
// The base of the trend cards: a white rounded card with a template icon in "primary_gray", the
// upper-cased title and a help button in its header, over a graph area that holds one chart
// (`graphHeight` points high) or, with too few periods, the badge that asks for measurements.
// Each configure puts a new chart in place of the old one; with too few periods the old chart
// stays in the hidden graph area. Made with make<...>() of a card; main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Periods.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/TrendHelpType.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+ZoomInOut.hpp"

#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/TitleDescriptionView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace DashboardView::DetailView {

using TrendInterpreter = TimelineChartItem::Interpreter;

class TrendsCategoryView : public AppSubView {
public:
    explicit TrendsCategoryView(TrendHelpType helpType);

    [[nodiscard]] std::string className() const override { return "TrendsCategoryView"; }

    const TrendHelpType helpType;
    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    // White, rounded, never scaled while pressed.
    const std::shared_ptr<DashboardView::ZoomInOutView> contentView;
    const std::shared_ptr<UIImageView> iconImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UILabel> summaryLabel = Foundation::makeShared<UILabel>();
    // Held to 0.6 with a spring of bounciness 10; its image is never dimmed.
    const std::shared_ptr<BouncingButton> infoButton = Foundation::makeShared<BouncingButton>();
    const std::shared_ptr<UIStackView> graphContentStackView =
        Foundation::makeShared<UIStackView>();
    const std::shared_ptr<UIView> separatorView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIView> graphView = Foundation::makeShared<UIView>();
    const std::shared_ptr<TitleDescriptionView> noMeasurementView;

    [[nodiscard]] virtual std::string icon() const = 0;
    // The localised title, upper-cased.
    [[nodiscard]] virtual std::string title() const = 0;
    [[nodiscard]] virtual CGFloat graphHeight() const { return 144; }
    virtual void configure(const std::vector<TrendPeriodGroup>& groups,
                           const TrendInterpreter& interpreter) = 0;

protected:
    void setupViews() override;
    void setup() override;
    // Shows the chart when there are at least `needed` periods (and puts `chart` in place of the
    // old one); the no-measurement block otherwise, the old chart left hidden. True: `chart` is in.
    bool showChart(std::size_t periods, std::size_t needed, const std::shared_ptr<UIView>& chart);
};

} // namespace DashboardView::DetailView
