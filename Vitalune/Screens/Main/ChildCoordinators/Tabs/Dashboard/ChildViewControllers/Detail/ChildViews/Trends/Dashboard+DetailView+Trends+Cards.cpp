/*
 * Builds the summary card and the one-measure cards, and stacks them with the other cards in a
 * scroll view. TrendsContentView::configure hands the same periods and interpreter to each card;
 * the card makes a new chart, lets showChart decide whether there are enough periods for it, and
 * only then turns the periods into chart items. The one-measure cards share a single class and
 * differ only by the row that valueCard returns for their help type. The panning flag is shared
 * between the scroll tracking and the help taps, so a tap that comes with a pan is dropped.
 */
#include "Foundation/Shared.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsTensionView.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+ScrollGuards.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsHarmonyView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsHeartRateView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+TrendsStressView.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/TrendsBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

#include <algorithm>
#include <cassert>

namespace DashboardView::DetailView {

using HealthMonitor::InterpretationType;
using PanelText::localized;
using PanelText::namedColor;

namespace {

// What a value card shows, by its help topic.
struct ValueCard {
    // An asset name, given out by TrendsValueView::icon() as it stands.
    const char* icon;
    const char* titleKey;
    CGFloat graphHeight;
    InterpretationType type;
    // Reads the measure from one measurement for periodMean. Null means the measure has no numeric
    // field to read here, and makeChartItems then takes the number from the interpretation text.
    double (*value)(const HealthVariability&);
};

// The one place where a value card's look and data source are set, so icon, title, height and
// points cannot disagree. The switch names every help type and has no default, which lets the
// compiler warn when a new type has no case.
ValueCard valueCard(TrendHelpType type) {
    switch (type.value()) {
    case TrendHelpType::energy:
        return {"HRVResult/Tile/ico_energy_new", "energy_title", 144, InterpretationType::energy,
                [](const HealthVariability& m) { return m.bio.energy; }};
    case TrendHelpType::tension:
        return {"HRVResult/Tile/ico_tension_new", "tension_title", 144, InterpretationType::tension,
                [](const HealthVariability& m) { return m.bio.tension; }};
    case TrendHelpType::healthBalance:
        return {"HRVResult/Tile/ico_balance_new", "health_balance_title", 140,
                InterpretationType::healthBalance,
                [](const HealthVariability& m) { return m.bio.balance.health; }};
    case TrendHelpType::hrv:
        return {"HRVResult/Tile/ico_hrv_new", "HRV", 144, InterpretationType::hrv, nullptr};
    case TrendHelpType::heartRate:
    case TrendHelpType::stress:
    case TrendHelpType::harmony:
    case TrendHelpType::summary:
        break;
    }
    // With assertions compiled out the call goes on and returns empty strings, height 144 and no
    // reader.
    assert(false && "the heart-rate, stress, harmony and summary cards have classes of their own");
    return {"", "", 144, InterpretationType::summary, nullptr};
}

// Fills only what the period itself decides; the caller still has to set value for a single point
// or values for a group of bars.
TimelineChartItem periodPoint(const TrendPeriodGroup& group, InterpretationType type) {
    TimelineChartItem item;
    item.type = type;
    item.date = group.date;
    item.chartLabel = group.label;
    return item;
}

} // namespace

std::string TrendsSummaryView::icon() const {
    return "Dashboard/Trends/ico_summary_new";
}

std::string TrendsSummaryView::title() const {
    return PanelText::uppercased(localized("summary_title"));
}

TimelineChartItem TrendsSummaryView::makeChartItem(const TrendPeriodGroup& group) {
    auto item = periodPoint(group, InterpretationType::summary);
    // The floor of 1 applies to the mean, not to the single measurements: means of 0.4, 55 and 70
    // become 1, 55 and 70.
    const auto atLeastOne = [&](double (*value)(const HealthVariability&)) {
        return std::max(1.0, periodMean(group, value));
    };
    // The order stress, tension, energy is part of the data, since the chart gets bare numbers
    // without names.
    item.values =
        std::vector<double>{atLeastOne([](const HealthVariability& m) { return m.bio.stress; }),
                            atLeastOne([](const HealthVariability& m) { return m.bio.tension; }),
                            atLeastOne([](const HealthVariability& m) { return m.bio.energy; })};
    return item;
}

void TrendsSummaryView::configure(const std::vector<TrendPeriodGroup>& groups,
                                  const TrendInterpreter&) {
    const auto chart = Foundation::makeShared<TrendsBarChartView>();
    // One period is enough for this card, because its three bars can be compared with each other;
    // the line cards ask for two.
    if (!showChart(groups.size(), 1, chart)) return;
    std::vector<TimelineChartItem> items;
    for (const auto& group : groups)
        items.push_back(makeChartItem(group));
    chart->drawChart(items);
}

std::string TrendsValueView::icon() const {
    return valueCard(helpType).icon;
}

std::string TrendsValueView::title() const {
    return PanelText::uppercased(localized(valueCard(helpType).titleKey));
}

CGFloat TrendsValueView::graphHeight() const {
    return valueCard(helpType).graphHeight;
}

// Gives at most one point per period, in the order of the groups. With a reader the point is the
// plain mean; without one it is the mean of the HRV numbers that could be read. Texts "40%", "n/a"
// and "50%" give (40 + 50) / 2 = 45, so an unreadable text lowers neither the sum nor the count.
std::vector<TimelineChartItem>
TrendsValueView::makeChartItems(const std::vector<TrendPeriodGroup>& groups,
                                const TrendInterpreter& interpreter) const {
    const auto card = valueCard(helpType);
    std::vector<TimelineChartItem> items;
    for (const auto& group : groups) {
        auto item = periodPoint(group, card.type);
        if (card.value) {
            item.value = periodMean(group, card.value);
        } else {
            double sum = 0;
            int count = 0;
            for (const auto& measurement : group.items) {
                // Without an interpreter there is no text to read, so the count stays 0 and the
                // period is dropped below.
                if (!interpreter) break;
                const auto number =
                    hrvNumber(interpreter(InterpretationType::hrv, measurement).interpretation);
                if (!number) continue;
                sum += *number;
                ++count;
            }
            // Skips the period instead of dividing 0 by 0. The result can therefore be shorter
            // than groups, and a point's position need not be its group's index.
            if (count == 0) continue;
            item.value = sum / count;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void TrendsValueView::configure(const std::vector<TrendPeriodGroup>& groups,
                                const TrendInterpreter& interpreter) {
    // Health balance has a chart class of its own; energy, tension and HRV share the clickable
    // chart. Both take the same items.
    if (helpType == TrendHelpType::healthBalance) {
        const auto chart = make<BalanceChartView>();
        if (showChart(groups.size(), 2, chart))
            chart->configure(makeChartItems(groups, interpreter));
        return;
    }
    const auto chart = make<ClickableResultsChartView>();
    if (showChart(groups.size(), 2, chart)) chart->configure(makeChartItems(groups, interpreter));
}

// The card members are const pointers, so the cards are made here and live as long as the stack;
// later updates change only what is inside them.
TrendsContentView::TrendsContentView()
    : AppSubView(CGRect::zero()), summaryView(make<TrendsSummaryView>()),
      heartRateView(make<TrendsHeartRateView>()), stressView(make<TrendsStressView>()),
      energyView(make<TrendsValueView>(TrendHelpType::energy)),
      tensionView(make<TrendsTensionView>()),
      balanceView(make<TrendsValueView>(TrendHelpType::healthBalance)),
      hrvView(make<TrendsValueView>(TrendHelpType::hrv)), harmonyView(make<TrendsHarmonyView>()) {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    scrollView->setLayoutMargins({0, 0, 0, 0});
    // UIKit adds no safe-area insets of its own, so the content inset set next is the whole margin
    // around the cards.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset({16, 0, Device::hasNotch() ? 115.0 : 100.0, 0});
    // With a top inset of 16 the resting position is -16; at 0 the first card would start flush
    // against the top edge.
    scrollView->setContentOffset({0, -16});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
}

// The order here is the order on screen. Stacking, help taps and configuring all go through this
// list, so a card left out of it would be neither shown nor updated.
std::vector<std::shared_ptr<TrendsCategoryView>> TrendsContentView::cards() const {
    return {summaryView, heartRateView, stressView, energyView,
            tensionView, balanceView,   hrvView,    harmonyView};
}

void TrendsContentView::setupViews() {
    setBackgroundColor(UIColor::make("#ECF1F4"));
    addSubview(scrollView);
    scrollView->addSubview(stackView);
    for (const auto& card : cards())
        stackView->addArrangedSubview(card);
}

void TrendsContentView::setup() {
    AppSubView::setup();
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The stack is pinned at the top and sides but not at the bottom, so its height comes from the
    // cards; layoutSubviews passes that height to the scroll view. The equal width keeps scrolling
    // vertical.
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    // shared_from_this needs an owning shared_ptr, so this cannot move to the constructor. The
    // subscriptions sit in this view's own disposeBag, and a strong capture would keep the view
    // alive through itself.
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<TrendsContentView>(shared_from_this()));
    guardTouchesWhileScrolling(scrollView, stackView, 1, disposeBag);
    // The flag is a shared object, and isPanning() reads the same one that is handed over here.
    trackPanning(scrollView, panning_, disposeBag);
    for (const auto& card : cards()) {
        // The help type is copied into the handler, so the handler needs no reference to the card.
        tap(card->infoButton)
            .subscribe([weak, type = card->helpType](std::monostate) {
                const auto self = weak.lock();
                if (self && !self->isPanning()) self->tapOnHelpButtonSubject.onNext(type);
            })
            .disposed(disposeBag);
    }
}

void TrendsContentView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // Read after the base class layout and on each pass, because the stack's height changes when a
    // card switches between its chart and the no-measurement block.
    scrollView->setContentSize(stackView->frame().size);
}

void TrendsContentView::configure(const std::vector<TrendPeriodGroup>& groups,
                                  const TrendInterpreter& interpreter) {
    for (const auto& card : cards())
        card->configure(groups, interpreter);
    // The separator shows only when there are no periods at all, which is just when the summary
    // card, with its minimum of one, has no chart.
    summaryView->separatorView->setHidden(!groups.empty());
}

} // namespace DashboardView::DetailView
