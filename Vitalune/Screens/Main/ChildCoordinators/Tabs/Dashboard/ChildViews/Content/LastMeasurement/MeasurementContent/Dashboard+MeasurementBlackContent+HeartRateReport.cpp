#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementBlackContent+HeartRateReport.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Extensions/UIKit/UILabel+TextStyle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

MeasurementBlackContentView::HeartRateReportView::HeartRateReportView()
    : AppSubView(CGRect::zero()) {}

void MeasurementBlackContentView::HeartRateReportView::setup() {
    AppSubView::setup();
    if (const auto image = UIImage::named("Dashboard/LastMeasurement/ico_heart")) {
        iconImageView->setImage(
            image->withRenderingMode(UIImage::RenderingMode::alwaysOriginal)
                ->withTintColor(PanelText::namedColor("secondary_red")));
    }
    rangeLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Medium", 17)) rangeLabel->setFont(*font);
    avgLabel->setTextColor(UIColor::whiteColor());
    if (const auto font = UIFont::make("SFProDisplay-Regular", 14)) avgLabel->setFont(*font);
    addSubview(iconImageView);
    addSubview(rangeLabel);
    addSubview(avgLabel);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(22); });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().centerY().equalToSuperview();
        make.width().equalTo(14);
        make.height().equalTo(12);
    });
    rangeLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(iconImageView->rightAnchor()).offset(10);
        make.centerY().equalToSuperview();
    });
    avgLabel->makeConstraints([](ConstraintMaker& make) {
        make.right().centerY().equalToSuperview();
    });
}

void MeasurementBlackContentView::HeartRateReportView::configure(const HealthVariability& item) {
    const auto unit = localized("bpm_unit");
    rangeLabel->setText(std::to_string(roundedInt(item.bpm.min)) + " \u2014 " +
                        std::to_string(roundedInt(item.bpm.max)) + " " + unit);
    if (const auto font = UIFont::make("SFProDisplay-Medium", 13)) {
        setFont(*rangeLabel, *font, {unit});
    }
    const auto caption = PanelText::uppercased(localized("avg"));
    avgLabel->setText(caption + " " + std::to_string(roundedInt(item.bpm.mean)) + " " + unit);
    setTextColor(*avgLabel, *UIColor::make("6C6C6C"), caption);
}

} // namespace DashboardView
