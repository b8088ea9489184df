/*
 * Shows a fixed row of icon tile, text and arrow. The class owns the three views and adds them to
 * itself, while IconRow supplies both their look and their positions.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Empty.hpp"

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+IconRow.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

BloodPressureView::EmptyView::EmptyView() : EmptyView(CGRect::zero()) {}

BloodPressureView::EmptyView::EmptyView(const CGRect& frame)
    : AppSubView(frame), iconReportView(make<ImageLabelView>()) {}

void BloodPressureView::EmptyView::setupViews() {
    IconRow::style(*iconReportView, PanelText::namedColor("secondary_light_red"),
                   "Dashboard/BloodPressure/ico_blood_pressure", PanelText::namedColor("secondary_red"),
                   *titleLabel, localized("dashboard_bp_diary"), *arrowImageView);
    addSubview(iconReportView);
    addSubview(titleLabel);
    addSubview(arrowImageView);
}

// The three views must be subviews by the time IconRow lays them out, since constraints between
// views need a common ancestor.
void BloodPressureView::EmptyView::setup() {
    AppSubView::setup();
    IconRow::layout(iconReportView, titleLabel, arrowImageView);
}

} // namespace DashboardView
