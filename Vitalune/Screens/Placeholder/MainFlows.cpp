/*
 * Fills the dashboard row with its icon, text and arrow, then pins them in one horizontal line
 * inside a fixed height.
 */
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Bundle.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationController.hpp"

void ViewAllMeasurementsRow::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(12);
    iconImageView->setImage(UIImage::named("Dashboard/HealthKit/ico_healthkit_view_all"));
    titleLabel->setText(
        Foundation::Bundle::main()->localizedString("dashboard_view_all_measurements", "", "Localization"));
    // A colour missing from the catalogue falls back to black, and a missing font to the system
    // font of the same size.
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 17).value_or(UIFont::systemFont(17)));
    arrowImageView->setImage(UIImage::named("Dashboard/ico_view_all_arrow"));
    // The subviews go in before their constraints are made: equalToSuperview() needs a superview,
    // and tying the title to the icon needs a common ancestor.
    addSubview(iconImageView);
    addSubview(titleLabel);
    addSubview(arrowImageView);
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(44); });
    iconImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
        make.size().equalTo(CGSize{20, 20});
    });
    // The title starts 44 points from the row's left: 16 of margin, 20 of icon and 8 of gap.
    titleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(iconImageView->rightAnchor()).offset(8);
        make.centerY().equalToSuperview();
    });
    arrowImageView->makeConstraints([](ConstraintMaker& make) {
        // The offset is negative because a positive one would move the right edge outwards.
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
        make.size().equalTo(CGSize{24, 24});
    });
}
