#include "Vitalune/Screens/Main/ChildCoordinators/Other/Comparison/ComparisonCardView.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViewControllers/Detail/ChildViews/Content/Regular/HRVResult+DetailView+Regular+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

#include <algorithm>

namespace PanelText = DashboardView::PanelText;

ComparisonCardView::ComparisonCardView() : ComparisonCardView(CGRect::zero()) {}

ComparisonCardView::ComparisonCardView(const CGRect& frame)
    : AppSubView(frame), percentageView(make<TitleDescriptionView>()),
      noMeasurementView(make<TitleDescriptionView>()),
      graphView(std::make_shared<ComparisonBarChartView>()) {}

std::string ComparisonCardView::ageBandText(std::int64_t lowerAge,
                                            std::optional<std::int64_t> upperAge) {
    if (!upperAge) return std::to_string(lowerAge) + "+";
    return std::to_string(lowerAge) + " - " + std::to_string(*upperAge);
}

std::string ComparisonCardView::sentence(Wording wording, double percentBelow,
                                         const std::string& groupText, std::int64_t lowerAge,
                                         std::optional<std::int64_t> upperAge) {
    const bool above = wording == Wording::lowerThan;
    const auto number = roundedInt(above ? 100 - percentBelow : percentBelow);
    return HRVResult::comparisonPhrase(above, number) + " " + groupText + " " +
           ageBandText(lowerAge, upperAge);
}

void ComparisonCardView::configure(const std::vector<CSVParser::Entry>& bars,
                                   std::int64_t lowerAge, std::optional<std::int64_t> upperAge,
                                   Wording wording, const std::string& groupText, double value) {
    const bool empty = bars.empty();
    noMeasurementView->setHidden(!empty);
    percentageView->setHidden(empty);
    graphView->setHidden(empty);
    if (empty) return;
    // Above every score the user stands at the last bar.
    const auto standing = HRVResult::standing(
        bars, std::min(value, static_cast<double>(bars.back().column)), false);
    percentageView->descriptionLabel->setText(
        sentence(wording, standing.percentBelow, groupText, lowerAge, upperAge));
    std::vector<std::pair<int, int>> chartBars;
    for (const auto& bar : bars)
        chartBars.emplace_back(static_cast<int>(bar.column),
                               static_cast<int>(std::clamp<std::int64_t>(bar.value, 0, INT32_MAX)));
    graphView->configure(chartBars, static_cast<int>(std::min(standing.position, bars.size() - 1)));
}

void ComparisonCardView::setupViews() {
    PanelText::styleCard(*this);
    iconImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    arrowImageView->setHidden(true);

    percentageView->setTitleLocation(TitleDescriptionView::TitleLocation::top);
    percentageView->stackView->setSpacing(4);
    percentageView->titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    if (const auto font = TextStyle(TextStyle::bold28).font()) percentageView->titleLabel->setFont(*font);
    percentageView->descriptionLabel->setTextColor(PanelText::namedColor("primary_gray"));
    if (const auto font = UIFont::make("SFProDisplay-Regular", 15))
        percentageView->descriptionLabel->setFont(*font);
    percentageView->descriptionLabel->setNumberOfLines(0);

    noMeasurementView->setTitleLocation(TitleDescriptionView::TitleLocation::top);
    noMeasurementView->titleLabel->setHidden(true);
    noMeasurementView->descriptionLabel->setText(PanelText::localized("comparison_take_measurement"));
    noMeasurementView->descriptionLabel->setTextColor(PanelText::namedColor("primary_gray"));
    if (const auto font = UIFont::make("SFProDisplay-Regular", 15))
        noMeasurementView->descriptionLabel->setFont(*font);
    noMeasurementView->descriptionLabel->setNumberOfLines(0);
    noMeasurementView->setHidden(true);

    graphContentStackView->setAxis(UILayoutConstraintAxis::vertical);
    graphContentStackView->setSpacing(12);
    graphContentStackView->addArrangedSubview(percentageView);
    graphContentStackView->addArrangedSubview(graphView);
    graphContentStackView->addArrangedSubview(noMeasurementView);

    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(arrowImageView);
    addSubview(separateImageView);
    addSubview(graphContentStackView);
}

void ComparisonCardView::setup() {
    AppSubView::setup();
    PanelText::layoutCardHeader(iconImageView, titleLabel, std::string(),
                                arrowImageView);
    PanelText::layoutCardSeparator(separateImageView, iconImageView);
    graphContentStackView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(separateImageView->bottomAnchor()).offset(16);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
        make.bottom().equalToSuperview().offset(-16);
    });
    graphView->makeConstraints([](ConstraintMaker& make) { make.height().equalTo(97); });
}
