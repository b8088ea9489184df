/*
 * Lays out the dark card as a fixed-height column: header, indicators, graph, heart-rate line and
 * gauges, over a background colour and a picture. The parts are created in the constructor, styled
 * and constrained in the setup methods, and filled by configure, which stores the record and
 * passes it on to each part. The card does no calculation of its own; apart from the date line,
 * each part takes what it needs from the same record.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/UIKit/UIView+PressScale.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+HeartRateReport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+IndicatorStack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Summary/HRVResult+Summary+ParameterStack.hpp"

namespace DashboardView {

using PanelText::localized;

MeasurementBlackContentView::HeaderView::HeaderView() : AppSubView(CGRect::zero()) {}

// The header has no height of its own: the date, title and rule form a chain from its top to its
// bottom edge, and that chain decides how tall it is.
void MeasurementBlackContentView::HeaderView::setup() {
    AppSubView::setup();
    dateLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 14)) dateLabel->setFont(*font);
    dateLabel->setTextAlignment(NSTextAlignment::left);
    dateLabel->setAlpha(0.5);
    titleLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", 24)) titleLabel->setFont(*font);
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setText(localized("result_heart_rate"));
    iconImageView->setImage(UIImage::named("ActivitySleep/ico_arrow_circle"));
    lineImageView->setBackgroundColor(UIColor::make("#DBE1E9")->withAlphaComponent(0.1));
    addSubview(dateLabel);
    addSubview(titleLabel);
    addSubview(iconImageView);
    addSubview(lineImageView);
    dateLabel->makeConstraints([](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    titleLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.top().equalTo(dateLabel->bottomAnchor()).offset(8);
    });
    iconImageView->makeConstraints([&](ConstraintMaker& make) {
        make.size().equalTo(30);
        make.right().equalToSuperview();
        // Lines the arrow up with the title's bottom edge, so it follows the title and not the
        // header's height.
        make.bottom().equalTo(titleLabel);
    });
    lineImageView->makeConstraints([&](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.height().equalTo(1);
        // The rule is tied both to the title and, on the next line, to the header's bottom edge.
        // Without the second tie the header's height would be undefined, and so would the place of
        // the indicators hung below it.
        make.bottom().equalTo(titleLabel->bottomAnchor()).offset(15);
        make.bottom().equalToSuperview();
    });
}

MeasurementBlackContentView::MeasurementBlackContentView()
    : MeasurementBlackContentView(CGRect::zero()) {}

// Only creates the parts; they join the view tree in setup, which must have run before the card
// can show them.
MeasurementBlackContentView::MeasurementBlackContentView(const CGRect& frame)
    : AppSubView(frame), headerView(make<HeaderView>()),
      indicatorStackView(make<IndicatorStackView>()), graphView(make<GraphView>()),
      heartRateReportView(make<HeartRateReportView>()),
      parameterStackView(make<ParameterStackView>()) {}

void MeasurementBlackContentView::setupViews() {
    // Cuts the pictures to the rounded corners, and also cuts off whatever part of the background
    // picture reaches below the card.
    setClipsToBounds(true);
    setBackgroundColor(UIColor::make("#161616"));
    layer()->setCornerRadius(12);
    layer()->setBorderWidth(1);
    layer()->setBorderColor(UIColor::whiteColor().withAlphaComponent(0.05).cgColor());
    imageView->setImage(UIImage::named("Dashboard/LastMeasurement/img_measurement_bg"));
    imageView->setContentMode(UIViewContentMode::scaleAspectFill);
    bgImageView->setBackgroundColor(UIColor::make("#1A1A1A"));
}

// Subviews are added from back to front: plain colour, picture, then content. Each view is added
// before its constraints are made, because equalToSuperview needs a superview to refer to.
void MeasurementBlackContentView::setup() {
    AppSubView::setup();
    addSubview(bgImageView);
    addSubview(imageView);
    addSubview(contentView);
    // The order of this array is the order on screen from top to bottom; the loop further down
    // hangs each part under the one before it.
    const std::shared_ptr<UIView> parts[] = {headerView, indicatorStackView, graphView,
                                             heartRateReportView, parameterStackView};
    for (const auto& part : parts) contentView->addSubview(part);

    // The height is fixed and does not follow the content. After the insets of 24 at top and
    // bottom, 422 points remain for the five parts and the four gaps of 20, so a taller part or a
    // new row needs a larger number here.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(470); });
    bgImageView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // No bottom or height is set, so the picture's height comes from its own size.
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
    });
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview().inset(24);
        make.left().right().equalToSuperview().inset(16);
    });
    headerView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
    });
    // Starts at 1 because the header, at index 0, has nothing above it and is pinned to the top
    // separately.
    for (std::size_t i = 1; i < std::size(parts); ++i) {
        const auto& above = parts[i - 1];
        parts[i]->makeConstraints([&](ConstraintMaker& make) {
            make.left().right().equalToSuperview();
            make.top().equalTo(above->bottomAnchor()).offset(20);
        });
    }
    // shared_from_this needs the card to be owned by a shared_ptr already, so setup must not run
    // from the constructor. The handler is empty because the card has nothing to do on a press;
    // the dispose bag ends the subscription together with the card.
    addPressScaleAnimation(std::static_pointer_cast<UIView>(shared_from_this()))
        .subscribe([](const std::monostate&) {})
        .disposed(disposeBag);
}

void MeasurementBlackContentView::configure(const HealthVariability& healthVariability) {
    item = healthVariability;
    configureHeader(healthVariability);
}

// Refreshes far more than the header. Calling it directly changes what the card shows while `item`
// keeps the earlier record, so use configure when a tap should open the record on display.
void MeasurementBlackContentView::configureHeader(const HealthVariability& healthVariability) {
    headerView->dateLabel->setText(PanelText::measurementDateLine(healthVariability.date));
    indicatorStackView->heartRateView->configure(healthVariability);
    indicatorStackView->hrvView->configure(healthVariability);
    indicatorStackView->readinessView->configure(healthVariability);
    graphView->configure(healthVariability);
    heartRateReportView->configure(healthVariability);
    parameterStackView->configure(healthVariability);
}

} // namespace DashboardView
