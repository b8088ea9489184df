/*
 * Builds a static icon row on a pressable card that fills this view except for its side margins.
 * setupViews styles the row and nests it in the card; setup pins the card and leaves the row's
 * inner layout to IconRow.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartHealthReport/Dashboard+HeartHealthReport.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+IconRow.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

HeartHealthReportView::HeartHealthReportView() : HeartHealthReportView(CGRect::zero()) {}

HeartHealthReportView::HeartHealthReportView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()), iconReportView(make<ImageLabelView>()) {}

void HeartHealthReportView::setupViews() {
    PanelText::styleCard(*contentView);
    IconRow::style(*iconReportView, PanelText::namedColor("primary_light_button_blue"),
                   "Dashboard/HeartHealthReport/ico_report", std::nullopt, *titleLabel,
                   PanelText::localized("dashboard_export_report"), *arrowImageView);
    addSubview(contentView);
    contentView->addSubview(iconReportView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(arrowImageView);
}

void HeartHealthReportView::setup() {
    AppSubView::setup();
    contentView->makeConstraints([](ConstraintMaker& make) {
        // Pinning both ends ties this view's height to the card's, with no fixed height set here.
        make.top().bottom().equalToSuperview();
        make.left().equalToSuperview().offset(16);
        // Offsets count to the right, so the right edge needs a negative one: a 375-point view
        // gives a 343-point card.
        make.right().equalToSuperview().offset(-16);
    });
    IconRow::layout(iconReportView, titleLabel, arrowImageView);
}

} // namespace DashboardView
