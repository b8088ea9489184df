/*
 * Groups readings into months through the shared monthSections(), supplying only the way to read a
 * reading's date, and shows a month's title in a header whose label is created on demand.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/BloodPressures/Dashboard+DetailView+BloodPressures+Section.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView::DetailView {

using Foundation::Calendar;
using Foundation::Date;

std::vector<BloodPressuresSection>
makeBloodPressureSections(const std::vector<BloodPressureMeasurement>& readings,
                          const Calendar& calendar) {
    return monthSections(
        readings, [](const BloodPressureMeasurement& r) { return r.date; }, calendar);
}

BloodPressuresHeader::BloodPressuresHeader() : BloodPressuresHeader(CGRect::zero()) {}

BloodPressuresHeader::BloodPressuresHeader(const CGRect& frame) : UICollectionReusableView(frame) {}

// The early return ensures that one label is added and constrained however often this is called.
// It must join the header before its constraints are made, because they refer to the superview.
const std::shared_ptr<UILabel>& BloodPressuresHeader::titleLabel() {
    if (titleLabel_) return titleLabel_;
    titleLabel_ = Foundation::makeShared<UILabel>();
    titleLabel_->setTextColor(PanelText::namedColor("primary_gray"));
    PanelText::setStyledText(*titleLabel_, "", TextStyle::semibold14);
    addSubview(titleLabel_);
    titleLabel_->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalToSuperview();
    });
    return titleLabel_;
}

void BloodPressuresHeader::configure(const std::string& title) {
    // Goes through the accessor because the field is null until first use.
    PanelText::setStyledText(*titleLabel(), title, TextStyle::semibold14);
}

} // namespace DashboardView::DetailView
