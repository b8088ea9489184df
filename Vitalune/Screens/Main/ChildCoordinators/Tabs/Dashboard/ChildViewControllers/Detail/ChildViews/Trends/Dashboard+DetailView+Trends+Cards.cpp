#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Cards.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Trends/Dashboard+DetailView+Trends+Tension.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/CustomBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/BarChart/TrendsBarChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/ClickableResultsChart/ClickableResultsChartView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"

#include <algorithm>

namespace DashboardView::DetailView {

using HealthMonitor::InterpretationType;
using PanelText::localized;
using PanelText::namedColor;

namespace {

// What a value card shows, by its help topic.
struct ValueCard {
    const char* icon;
    const char* titleKey;
    CGFloat graphHeight;
    InterpretationType type;
    double (*value)(const HealthVariability&);
};

ValueCard valueCard(TrendHelpType type) {
    switch (type.value()) {
    case TrendHelpType::heartRate:
        return {"Dashboard/Trends/ico_pulse_new", "result_heart_rate", 144, InterpretationType::bpm,
                [](const HealthVariability& m) { return m.bpm.mean; }};
    case TrendHelpType::stress:
        return {"HRVResult/Tile/ico_stress_new", "stress_title", 144, InterpretationType::stress,
                [](const HealthVariability& m) { return m.bio.stress; }};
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
    case TrendHelpType::harmony:
    case TrendHelpType::summary:
        break;
    }
    return {"HRVResult/HalfPie/ico_harmony_new", "harmony_title", 144, InterpretationType::harmony,
            [](const HealthVariability& m) { return m.bio.balance.harmony; }};
}

TimelineChartItem periodPoint(const TrendPeriodGroup& group, InterpretationType type) {
    TimelineChartItem item;
    item.type = type;
    item.date = group.date;
    item.chartLabel = group.label;
    return item;
}

} // namespace

TrendsCategoryView::TrendsCategoryView(TrendHelpType type)
    : AppSubView(CGRect::zero()), helpType(type), noMeasurementView(make<TitleDescriptionView>()) {}

void TrendsCategoryView::setupViews() {
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(12);
    if (const auto image = UIImage::named(icon()))
        iconImageView->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    iconImageView->setTintColor(namedColor("primary_gray"));
    summaryLabel->setTextColor(namedColor("primary_gray"));
    PanelText::setStyledText(*summaryLabel, title(), TextStyle::semibold14);
    infoButton->setImage(UIImage::named("Dashboard/Trends/ico_help"));
    graphContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    graphContentStackView->setSpacing(16);
    separatorView->setBackgroundColor(namedColor("secondary_light_gray"));
    DashboardView::TrendsView::styleBadgeLabel(*noMeasurementView);
    noMeasurementView->setHidden(true);
    addSubview(containerView);
    containerView->addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{iconImageView, summaryLabel,
                                                                 infoButton, graphContentStackView})
        contentView->addSubview(view);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{separatorView, graphView, noMeasurementView})
        graphContentStackView->addArrangedSubview(view);
}

void TrendsCategoryView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.width().height().equalTo(24);
    });
    summaryLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
    });
    infoButton->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.right().equalToSuperview().offset(-16);
        make.width().height().equalTo(24);
    });
    graphContentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    separatorView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(1); });
    const auto height = graphHeight();
    graphView->makeConstraints([height](ConstraintMaker& make) { make.height().equalTo(height); });
}

bool TrendsCategoryView::showChart(std::size_t periods, std::size_t needed,
                                   const std::shared_ptr<UIView>& chart) {
    const bool enough = periods >= needed;
    noMeasurementView->setHidden(enough);
    graphView->setHidden(!enough);
    if (!enough) return false;
    if (!graphView->subviews().empty()) graphView->subviews().front()->removeFromSuperview();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    return true;
}

std::string TrendsSummaryView::icon() const { return "Dashboard/Trends/ico_summary_new"; }

std::string TrendsSummaryView::title() const { return PanelText::uppercased(localized("summary_title")); }

TimelineChartItem TrendsSummaryView::makeChartItem(const TrendPeriodGroup& group) {
    auto item = periodPoint(group, InterpretationType::summary);
    const auto atLeastOne = [&](double (*value)(const HealthVariability&)) {
        return std::max(1.0, periodMean(group, value));
    };
    item.values = std::vector<double>{
        atLeastOne([](const HealthVariability& m) { return m.bio.stress; }),
        atLeastOne([](const HealthVariability& m) { return m.bio.tension; }),
        atLeastOne([](const HealthVariability& m) { return m.bio.energy; })};
    return item;
}

void TrendsSummaryView::configure(const std::vector<TrendPeriodGroup>& groups,
                                  const TrendInterpreter&) {
    const auto chart = std::make_shared<TrendsBarChartView>();
    if (!showChart(groups.size(), 1, chart)) return;
    separatorView->setHidden(true);
    std::vector<TimelineChartItem> items;
    for (const auto& group : groups) items.push_back(makeChartItem(group));
    chart->drawChart(items);
}

std::string TrendsValueView::icon() const { return valueCard(helpType).icon; }

std::string TrendsValueView::title() const {
    return PanelText::uppercased(localized(valueCard(helpType).titleKey));
}

CGFloat TrendsValueView::graphHeight() const { return valueCard(helpType).graphHeight; }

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
                if (!interpreter) break;
                const auto number = hrvNumber(interpreter(InterpretationType::hrv, measurement).interpretation);
                if (!number) continue;
                sum += *number;
                ++count;
            }
            if (count == 0) continue;
            item.value = sum / count;
        }
        items.push_back(std::move(item));
    }
    return items;
}

void TrendsValueView::configure(const std::vector<TrendPeriodGroup>& groups,
                                const TrendInterpreter& interpreter) {
    if (helpType == TrendHelpType::healthBalance) {
        const auto chart = make<BalanceChartView>();
        if (showChart(groups.size(), 2, chart)) chart->configure(makeChartItems(groups, interpreter));
        return;
    }
    const auto chart = make<ClickableResultsChartView>();
    if (showChart(groups.size(), 2, chart)) chart->configure(makeChartItems(groups, interpreter));
}

TrendsContentView::TrendsContentView()
    : AppSubView(CGRect::zero()), summaryView(make<TrendsSummaryView>()),
      heartRateView(make<TrendsValueView>(TrendHelpType::heartRate)),
      stressView(make<TrendsValueView>(TrendHelpType::stress)),
      energyView(make<TrendsValueView>(TrendHelpType::energy)),
      tensionView(make<TrendsTensionView>()),
      balanceView(make<TrendsValueView>(TrendHelpType::healthBalance)),
      hrvView(make<TrendsValueView>(TrendHelpType::hrv)),
      harmonyView(make<TrendsValueView>(TrendHelpType::harmony)) {
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
    scrollView->setContentInset({16, 0, 100, 0});
    scrollView->setContentOffset({0, -16});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
}

std::vector<std::shared_ptr<TrendsCategoryView>> TrendsContentView::cards() const {
    return {summaryView, heartRateView, stressView, energyView,
            tensionView, balanceView,   hrvView,    harmonyView};
}

void TrendsContentView::setupViews() {
    setBackgroundColor(UIColor::make("#ECF1F4"));
    addSubview(scrollView);
    scrollView->addSubview(stackView);
    for (const auto& card : cards()) stackView->addArrangedSubview(card);
}

void TrendsContentView::setup() {
    AppSubView::setup();
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    stackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    const auto weak = std::weak_ptr(std::static_pointer_cast<TrendsContentView>(shared_from_this()));
    for (const auto& card : cards()) {
        tap(card->infoButton)
            .subscribe([weak, type = card->helpType](std::monostate) {
                if (const auto self = weak.lock()) self->tapOnHelpButtonSubject.onNext(type);
            })
            .disposed(disposeBag);
    }
}

void TrendsContentView::layoutSubviews() {
    AppSubView::layoutSubviews();
    scrollView->setContentSize(stackView->frame().size);
}

void TrendsContentView::configure(const std::vector<TrendPeriodGroup>& groups,
                                  const TrendInterpreter& interpreter) {
    for (const auto& card : cards()) card->configure(groups, interpreter);
    if (!groups.empty()) summaryView->separatorView->setHidden(true);
}

} // namespace DashboardView::DetailView
