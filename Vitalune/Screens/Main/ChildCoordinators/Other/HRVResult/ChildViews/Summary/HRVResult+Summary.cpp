/*
 * Assembles the result screen's summary card and passes one measurement to all its blocks. Fixed
 * titles are set once at construction, while configure refreshes the date line and every block
 * below it. The blocks hang from one another from top to bottom, and the card's height follows
 * from the last one, so the owner need not set a height.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+IndicatorStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"

namespace HRVResult {

// The localized titles are read here only, and configure does not renew them; a change of language
// needs a new view.
SummaryView::SummaryView()
    : indicatorStackView(make<IndicatorStackView>()), graphView(make<GraphView>()),
      heartRateReportView(make<HeartRateReportView>()),
      parameterStackView(make<ParameterStackView>()) {
    hrLabel->setText(uppercased(localized("result_heart_rate")));
    hrLabel->setTextColor(hexColor("6C6C6C"));
    hrLabel->setFont(font("SFProDisplay-Semibold", 14));
    dateLabel->setTextAlignment(NSTextAlignment::right);
    dateLabel->setTextColor(hexColor("6C6C6C"));
    dateLabel->setFont(font("SFProDisplay-Regular", 14));
    measurementLabel->setText(localized("measurement"));
    measurementLabel->setTextColor(hexColor("FF244C"));
    measurementLabel->setFont(font("SFProDisplay-Medium", 24));
}

// The corner radius alone rounds just the background; clipping to bounds also cuts the subviews
// off at the rounded corners.
void SummaryView::applyCardLook() {
    layer()->setCornerRadius(12);
    setClipsToBounds(true);
    setBackgroundColor(hexColor("#161616"));
}

void SummaryView::setupViews() {
    applyCardLook();
    addSubview(hrLabel);
    addSubview(dateLabel);
    addSubview(measurementLabel);
    addSubview(indicatorStackView);
    addSubview(graphView);
    addSubview(heartRateReportView);
    addSubview(parameterStackView);
}

// The heading label carries the left margin and the date label the right one, and most rows align
// to these two, so changing a margin there moves the rows with it. All views must already be in
// the card, because constraints between siblings need a common superview.
void SummaryView::setup() {
    AppSubView::setup();
    hrLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.top().equalToSuperview().offset(24);
        make.height().equalTo(16);
    });
    dateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalTo(hrLabel);
    });
    measurementLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(hrLabel->leftAnchor());
        make.top().equalTo(hrLabel->bottomAnchor()).offset(10);
    });
    indicatorStackView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(hrLabel->leftAnchor());
        make.right().equalTo(dateLabel->rightAnchor());
        make.top().equalTo(measurementLabel->bottomAnchor()).offset(20);
    });
    // The graph is tied to the card itself with a margin of 10 rather than 16, which makes it 12
    // points wider than the text rows.
    graphView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.right().equalToSuperview().offset(-10);
        make.top().equalTo(indicatorStackView->bottomAnchor()).offset(20);
    });
    heartRateReportView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(hrLabel->leftAnchor());
        make.right().equalTo(dateLabel->rightAnchor());
        make.top().equalTo(graphView->bottomAnchor()).offset(30);
    });
    // The extra 5 on each side puts the gauges 21 points in from the card's edges: a card 343 wide
    // leaves them 301.
    parameterStackView->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(hrLabel->leftAnchor()).offset(5);
        make.right().equalTo(dateLabel->rightAnchor()).offset(-5);
        make.top().equalTo(heartRateReportView->bottomAnchor()).offset(20);
    });
    // Closes the chain and gives the card its height. The fixed heights and gaps, among them 44
    // for the indicators, 128 for the graph, 22 for the report and 76 for the gauges, add up to
    // 434 points, plus the height of the measurement label, which comes from its font. A row added
    // at the bottom must take over this constraint, or it would be clipped.
    makeConstraints([&](ConstraintMaker& make) {
        make.bottom().equalTo(parameterStackView->bottomAnchor()).offset(24);
    });
}

// Every block reads its own part of the same measurement and none depends on another, so the order
// of these calls is free. A new block has to be added here too, or it would keep its old content
// when the card is refilled.
void SummaryView::configure(const HealthVariability& healthVariability) {
    dateLabel->setText(measurementDateLine(healthVariability.date));
    indicatorStackView->heartRateView->configure(healthVariability);
    indicatorStackView->hrvView->configure(healthVariability);
    indicatorStackView->readinessView->configure(healthVariability);
    graphView->configure(healthVariability);
    heartRateReportView->configure(healthVariability);
    parameterStackView->configure(healthVariability);
}

} // namespace HRVResult
