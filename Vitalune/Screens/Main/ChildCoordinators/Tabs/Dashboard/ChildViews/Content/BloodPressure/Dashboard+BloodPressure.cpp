/*
 * Builds a titled card that holds two alternative blocks in one vertical stack and switches
 * between them from an optional measurement. A stack view leaves a hidden block out of its layout,
 * so the card takes the height of the block still showing. Neither block is hidden during set-up;
 * configure() makes that choice and hands the numbers down to the columns of the row.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Empty.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Info.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

BloodPressureView::BloodPressureView() : BloodPressureView(CGRect::zero()) {}

// The two blocks are only declared in the class header, so they are made here, where their full
// types are known.
BloodPressureView::BloodPressureView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()), emptyView(make<EmptyView>()),
      infoView(make<InfoView>()) {}

void BloodPressureView::setupViews() {
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(PanelText::namedColor("primary_medium_black"));
    PanelText::setStyledText(*titleLabel, localized("dashboard_more_features"),
                             TextStyle::semibold20);
    PanelText::styleCard(*contentView);
    contentStackView->setAxis(UILayoutConstraintAxis::vertical);

    addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(contentView);
    contentView->addSubview(contentStackView);
    contentStackView->addArrangedSubview(emptyView);
    contentStackView->addArrangedSubview(infoView);
}

// Expects the tree from setupViews() to exist, since constraints to a superview need one. No
// height is fixed: the chain runs 8 points, title, 12 points, card, bottom edge, and the stack's
// content sets the card's height.
void BloodPressureView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    titleLabel->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().equalToSuperview(); });
    contentView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().right().bottom().equalToSuperview();
    });
    contentStackView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void BloodPressureView::configure(const std::optional<BloodPressureMeasurement>& lastMeasurement) {
    emptyView->setHidden(lastMeasurement.has_value());
    infoView->setHidden(!lastMeasurement.has_value());
    if (!lastMeasurement) return;
    const auto& row = *infoView->itemView;
    row.systolicView->configure(lastMeasurement->systolic);
    row.diastolicView->configure(lastMeasurement->diastolic);
    row.statusView->configure(lastMeasurement->systolic, lastMeasurement->diastolic);
    // Called through the pointer and not through `row`: showDate() is not const and `row` is a
    // const reference, while the columns above are reached through pointers to mutable views.
    infoView->itemView->showDate(*lastMeasurement);
}

} // namespace DashboardView
