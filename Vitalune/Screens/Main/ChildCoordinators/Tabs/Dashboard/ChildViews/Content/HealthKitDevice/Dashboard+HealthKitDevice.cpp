/*
 * Builds a single icon row on a pressable card and switches that card between full and collapsed.
 * setup() gets the card body's constraints by calling setShown(true), so the first layout and
 * later switches share one path.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+IconRow.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

HealthKitDeviceView::HealthKitDeviceView() : HealthKitDeviceView(CGRect::zero()) {}

HealthKitDeviceView::HealthKitDeviceView(const CGRect& frame)
    : AppSubView(frame), contentView(make<ZoomInOutView>()),
      iconReportView(make<ImageLabelView>()) {}

void HealthKitDeviceView::setupViews() {
    PanelText::styleCard(*contentView);
    IconRow::style(*iconReportView, UIColor::make("#EEF5E6"),
                   "Dashboard/HealthKit/ico_healthkit_device_green", std::nullopt, *titleLabel,
                   localized("health_kit_connect_device"), *arrowImageView);
    addSubview(contentView);
    contentView->addSubview(iconReportView);
    contentView->addSubview(titleLabel);
    contentView->addSubview(arrowImageView);
}

void HealthKitDeviceView::setup() {
    AppSubView::setup();
    // Needs contentView in the tree already, since its constraints refer to the superview.
    setShown(true);
    IconRow::layout(iconReportView, titleLabel, arrowImageView);
}

void HealthKitDeviceView::setShown(bool shown) {
    setHidden(!shown);
    // Rebuilding removes the earlier set, so the bottom pin and the zero height are never active
    // together.
    contentView->remakeConstraints([shown](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
        if (shown) {
            make.bottom().equalToSuperview();
            return;
        }
        // Without the bottom pin the body no longer ties this view's height to its own.
        make.height().equalTo(0);
    });
}

} // namespace DashboardView
