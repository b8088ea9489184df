/*
 * Builds the prompt in two steps: the constructor sets colours, text and fonts, then didConstruct
 * assembles the views and their constraints. The icon and the label share one container that fills
 * the panel.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/DoNewMeasurementLaterView.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"

DoNewMeasurementLaterView::DoNewMeasurementLaterView()
    : imageView(Foundation::makeShared<UIImageView>(UIImage::named("HRVResult/Charts/ico_info"))) {
    setBackgroundColor(UIColor::make("#DBDAD8", 0.37));
    layer()->setCornerRadius(10);

    label->setNumberOfLines(4);
    label->setTextAlignment(NSTextAlignment::center);
    label->setText(Foundation::Bundle::main()->localizedString("common_one_measurement", "", "Localization"));
    label->setFont(UIFont::make("SFProDisplay-Medium", 12).value_or(UIFont::systemFont(12)));
    label->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
}

void DoNewMeasurementLaterView::didConstruct() {

    addSubview(containerView);
    containerView->addSubview(imageView);
    containerView->addSubview(label);
    // Constraints come after the addSubview calls because they refer to the superview, and the
    // label's top also needs the icon in the same container.
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    imageView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(20);
        make.size().equalTo(CGSize{22, 22});
    });
    label->makeConstraints([this](ConstraintMaker& make) {
        // The icon's 20-point inset, its height of 22 and this gap of 6 put the text 48 points
        // below the top.
        make.top().equalTo(imageView->bottomAnchor()).offset(6);
        make.centerX().equalToSuperview();
        // The side limits are inequalities, so short text stays centred at its own width and long
        // text wraps at the panel's edges.
        make.left().greaterThanOrEqualToSuperview();
        make.right().lessThanOrEqualToSuperview();
        make.bottom().lessThanOrEqualToSuperview();
    });
}
