/*
 * Styles and lays out the two centred labels that head the device list. The constraints form a
 * chain from the top edge through the title and subtitle to the view's own bottom, so the
 * heading's height follows its text.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/ChildViewControllers/ChildViews/HealthKitDeviceListView+Header.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

void HealthKitDeviceListView::HeaderView::setupViews() {
    titleLabel->setTextColor(UIColor::make("#9BAAB8").value_or(UIColor::grayColor()));
    titleLabel->setFont(UIFont::make("SFProDisplay-Semibold", 14).value_or(UIFont::systemFont(14)));
    titleLabel->setTextAlignment(NSTextAlignment::center);
    // Zero means no line limit, so a long translation wraps and pushes the subtitle down.
    titleLabel->setNumberOfLines(0);
    titleLabel->setText(
        DashboardView::PanelText::uppercased(localized("health_kit_connect_device")));
    subtitleLabel->setTextColor(UIColor::make("#293F53").value_or(UIColor::blackColor()));
    subtitleLabel->setFont(UIFont::make("SFProDisplay-Bold", 28).value_or(UIFont::systemFont(28)));
    subtitleLabel->setTextAlignment(NSTextAlignment::center);
    subtitleLabel->setNumberOfLines(0);
    subtitleLabel->setText(localized("health_kit_which_devices_work"));
    // Both labels must be in the view before the constraints below, which relate them to it and to
    // each other.
    addSubview(titleLabel);
    addSubview(subtitleLabel);

    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
    });
    subtitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(15);
        make.centerX().equalToSuperview();
        // The width is a share of the heading, not a fixed margin: at 375 points it is 337.5,
        // leaving 18.75 on each side.
        make.width()
            .equalTo(std::static_pointer_cast<UIView>(shared_from_this()))
            .multipliedBy(0.9);
    });
    // Gives the heading its height, ending 10 points below the subtitle; without it the stack that
    // holds the heading would have no height to work from.
    makeConstraints([this](ConstraintMaker& make) {
        make.bottom().equalTo(subtitleLabel->bottomAnchor()).offset(10);
    });
}
