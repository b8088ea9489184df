#pragma once
// The trend cards and their stack. Every card is a TrendsCategoryView: a white rounded card with
// its icon, title and help button over a graph area that holds one chart, or a no-measurement
// block when there are too few periods. A period's value is the plain mean over its
// measurements. The stack (ContentView) scrolls the eight cards (summary, heart rate, stress,
// energy, tension, balance, HRV, harmony) and emits the help taps. Made with make<...>(); main
// queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Periods.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/TrendHelpType.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"

#include "Rx/PublishSubject.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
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
    const std::shared_ptr<UIView> containerView = std::make_shared<UIView>();
    const std::shared_ptr<UIView> contentView = std::make_shared<UIView>();
    const std::shared_ptr<UIImageView> iconImageView = std::make_shared<UIImageView>();
    const std::shared_ptr<UILabel> summaryLabel = std::make_shared<UILabel>();
    const std::shared_ptr<UIButton> infoButton = std::make_shared<UIButton>(UIButton::ButtonType::custom);
    const std::shared_ptr<UIStackView> graphContentStackView = std::make_shared<UIStackView>();
    const std::shared_ptr<UIView> separatorView = std::make_shared<UIView>();
    const std::shared_ptr<UIView> graphView = std::make_shared<UIView>();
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

// The summary card: one group of three bars (stress, tension, energy; each at least 1) per period.
class TrendsSummaryView : public TrendsCategoryView {
public:
    TrendsSummaryView() : TrendsCategoryView(TrendHelpType::summary) {}
    [[nodiscard]] std::string icon() const override;
    [[nodiscard]] std::string title() const override;
    [[nodiscard]] CGFloat graphHeight() const override { return 190; }
    void configure(const std::vector<TrendPeriodGroup>& groups, const TrendInterpreter&) override;
    [[nodiscard]] static TimelineChartItem makeChartItem(const TrendPeriodGroup& group);
};

// A card of one measure: a point per period at the mean of that measure, from two periods on.
class TrendsValueView : public TrendsCategoryView {
public:
    explicit TrendsValueView(TrendHelpType helpType) : TrendsCategoryView(helpType) {}
    [[nodiscard]] std::string icon() const override;
    [[nodiscard]] std::string title() const override;
    [[nodiscard]] CGFloat graphHeight() const override;
    void configure(const std::vector<TrendPeriodGroup>& groups,
                   const TrendInterpreter& interpreter) override;
    // The points: a period whose measurements give no number (the HRV card reads it from the
    // interpretation) gives no point.
    [[nodiscard]] std::vector<TimelineChartItem>
    makeChartItems(const std::vector<TrendPeriodGroup>& groups,
                   const TrendInterpreter& interpreter) const;
};

class TrendsTensionView;

class TrendsContentView : public AppSubView {
public:
    TrendsContentView();

    [[nodiscard]] std::string className() const override { return "ContentView"; }

    const std::shared_ptr<TrendsSummaryView> summaryView;
    const std::shared_ptr<TrendsValueView> heartRateView, stressView, energyView;
    const std::shared_ptr<TrendsTensionView> tensionView;
    const std::shared_ptr<TrendsValueView> balanceView, hrvView, harmonyView;
    Rx::PublishSubject<TrendHelpType> tapOnHelpButtonSubject;
    const std::shared_ptr<OneTouchScrollView> scrollView = std::make_shared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = std::make_shared<UIStackView>();

    [[nodiscard]] std::vector<std::shared_ptr<TrendsCategoryView>> cards() const;
    void configure(const std::vector<TrendPeriodGroup>& groups, const TrendInterpreter& interpreter);
    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView::DetailView
