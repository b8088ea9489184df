#pragma once
// The trend cards and their stack. Every card is a TrendsCategoryView: a white rounded card with
// its icon, title and help button over a graph area that holds one chart, or a no-measurement
// block when there are too few periods; each configure puts a new chart in place of the old one.
// The summary, energy, tension, balance and HRV cards are here; the heart-rate, stress and harmony
// cards have files of their own. The stack (ContentView) scrolls the eight cards (summary, heart
// rate, stress, energy, tension, balance, HRV, harmony); while it scrolls the cards take no
// touches, and it emits the help taps that do not end a pan. Made with make<...>(); main queue
// only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsCategoryView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/TrendHelpType.hpp"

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

class TrendsHeartRateView;
class TrendsStressView;
class TrendsHarmonyView;
class TrendsTensionView;

class TrendsContentView : public AppSubView {
public:
    TrendsContentView();

    [[nodiscard]] std::string className() const override { return "ContentView"; }

    const std::shared_ptr<TrendsSummaryView> summaryView;
    const std::shared_ptr<TrendsHeartRateView> heartRateView;
    const std::shared_ptr<TrendsStressView> stressView;
    const std::shared_ptr<TrendsValueView> energyView;
    const std::shared_ptr<TrendsTensionView> tensionView;
    const std::shared_ptr<TrendsValueView> balanceView, hrvView;
    const std::shared_ptr<TrendsHarmonyView> harmonyView;
    // One topic a help tap that does not end a pan.
    Rx::PublishSubject<TrendHelpType> tapOnHelpButtonSubject;
    const std::shared_ptr<OneTouchScrollView> scrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();

    [[nodiscard]] std::vector<std::shared_ptr<TrendsCategoryView>> cards() const;
    void configure(const std::vector<TrendPeriodGroup>& groups,
                   const TrendInterpreter& interpreter);
    void layoutSubviews() override;
    [[nodiscard]] bool isPanning() const { return *panning_; }

protected:
    void setupViews() override;
    void setup() override;

private:
    std::shared_ptr<bool> panning_ = Foundation::makeShared<bool>(false);
};

} // namespace DashboardView::DetailView
