#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Trend.hpp"

#include "Foundation/DateFormatter.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using PanelText::localized;
using PanelText::namedColor;
using TrendView = HeartScoreView::TrendView;

UIColor TrendView::ChartView::pointColor(int heartScore) {
    if (heartScore < 0 || heartScore > 100) return namedColor("primary_gray");
    if (heartScore <= 40) return namedColor("secondary_red");
    if (heartScore <= 60) return namedColor("secondary_orange");
    if (heartScore <= 80) return UIColor::make("#94BD3B").value_or(UIColor::clearColor());
    return namedColor("secondary_green");
}

void TrendView::ChartView::configure(const std::vector<HeartAgePoint>& points) {
    Foundation::DateFormatter formatter;
    formatter.setDateFormat("dd MMM");
    std::vector<TimelineChartItem> items;
    for (const auto& point : points) {
        TimelineChartItem item;
        item.value = point.heartScore;
        item.type = HealthMonitor::InterpretationType::bpm;
        item.date = point.date;
        item.chartLabel = PanelText::capitalized(formatter.string(point.date));
        item.index = point.index;
        item.pointColor = pointColor(point.heartScore);
        items.push_back(std::move(item));
    }
    ClickableResultsChartView::configure(items);
}

TrendView::TrendView() : TrendView(CGRect::zero()) {}

TrendView::TrendView(const CGRect& frame)
    : AppSubView(frame), noMeasurementView(make<TitleDescriptionView>()),
      progressView(make<DashboardView::HeartScoreView::ProgressView>()) {}

void TrendView::setupViews() {
    iconImageView->setImage(UIImage::named("Dashboard/Trends/ico_point_trends"));
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    titleLabel->setTextColor(namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel, PanelText::uppercased(localized("heart_score_trend")),
                             TextStyle::semibold14);
    separateLine->setBackgroundColor(namedColor("secondary_light_gray"));
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(10);
    chartInfoStackView->setAxis(UILayoutConstraintAxis::vertical);
    chartInfoStackView->setSpacing(16);

    auto& empty = *noMeasurementView;
    empty.layer()->setCornerRadius(6);
    empty.setClipsToBounds(true);
    empty.setBackgroundColor(namedColor("secondary_light_orange").withAlphaComponent(0.75));
    empty.setContentInsets({26, 16, 24, 16});
    empty.setTitleLocation(TitleDescriptionView::TitleLocation::top);
    empty.setStackAlignment(UIStackView::Alignment::center);
    empty.stackView->setSpacing(6);
    empty.titleLabel->setText("\U00100175");
    empty.titleLabel->setTextColor(namedColor("secondary_orange"));
    empty.titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 20).value_or(UIFont::boldSystemFont(20)));
    empty.titleLabel->setTextAlignment(NSTextAlignment::center);
    empty.descriptionLabel->setTextColor(namedColor("primary_medium_black"));
    empty.descriptionLabel->setNumberOfLines(0);
    empty.descriptionLabel->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*empty.descriptionLabel, localized("heart_score_chart_empty_state"),
                             TextStyle::medium13);

    addSubview(contentView);
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{iconImageView, titleLabel,
                                                                 separateLine, chartInfoStackView})
        contentView->addSubview(view);
    chartInfoStackView->addArrangedSubview(noMeasurementView);
    chartInfoStackView->addArrangedSubview(graphView);
    chartInfoStackView->addArrangedSubview(progressView);
}

void TrendView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.top().left().equalToSuperview().offset(16);
        make.height().equalTo(24);
        make.width().equalTo(24);
    });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalTo(iconImageView);
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
    });
    separateLine->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(iconImageView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
        make.height().equalTo(1);
    });
    chartInfoStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateLine->bottomAnchor()).offset(16);
        make.left().right().bottom().equalToSuperview().inset(16);
    });
    graphView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(122); });
    progressView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(48); });
    graphView->setHidden(true);
    progressView->setHidden(true);
}

void TrendView::configure(const std::vector<HeartAgePoint>& points) {
    if (points.size() < 2) {
        noMeasurementView->setHidden(false);
        graphView->setHidden(true);
        progressView->setHidden(true);
        return;
    }
    noMeasurementView->setHidden(true);
    graphView->setHidden(false);
    progressView->setHidden(false);
    progressView->configure(points.back().heartScore - points[points.size() - 2].heartScore);
    auto chart = make<ChartView>();
    if (!graphView->subviews().empty()) graphView->subviews().back()->removeFromSuperview();
    graphView->addSubview(chart);
    chart->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    chart->configure(points);
}

} // namespace DashboardView::DetailView
