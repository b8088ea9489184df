/*
 * Builds the card that asks for a Health connection: a picture, a title, a description and a
 * button, one below the other. The content sets the height through a chain of constraints from the
 * picture down to the button. No tap handler is attached here.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Permission.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"

namespace DashboardView {

using Permission = ActivityView::PermissionView;

Permission::PermissionView() : PermissionView(CGRect::zero()) {}

Permission::PermissionView(const CGRect& frame) : AppSubView(frame) {}

void Permission::setupViews() {
    styleCard(*this, *imageView);
    titleLabel->setText("Connect your Apple Health");
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 17)) titleLabel->setFont(*font);
    titleLabel->setTextColor(*UIColor::make("#293F53"));
    descriptionLabel->setText("Connect your wearable device to watch your sleep and workout");
    if (const auto font = UIFont::make("SFProDisplay-Regular", 17)) descriptionLabel->setFont(*font);
    descriptionLabel->setTextColor(*UIColor::make("#597086"));
    // At most two lines; a longer text shrinks to fit, down to half its size, so from 17 pt to 8.5
    // pt at the least.
    descriptionLabel->setNumberOfLines(2);
    descriptionLabel->setTextAlignment(NSTextAlignment::center);
    descriptionLabel->setAdjustsFontSizeToFitWidth(true);
    descriptionLabel->setMinimumScaleFactor(0.5);
    continueButton->setTitle("Connect your device", UIControlState::normal);
    // The button's label may be absent, so both it and the font are checked; otherwise the title
    // keeps its font.
    if (const auto& label = continueButton->titleLabel()) {
        if (const auto font = UIFont::make("SFProDisplay-Semibold", 15)) label->setFont(*font);
    }
    continueButton->layer()->setCornerRadius(6);
    // Read first and written back, so the top and bottom insets keep their values.
    auto insets = continueButton->contentEdgeInsets();
    insets.left = 16;
    insets.right = 16;
    continueButton->setContentEdgeInsets(insets);
    addSubview(imageView);
    addSubview(continueButton);
    addSubview(titleLabel);
    addSubview(descriptionLabel);
}

void Permission::setup() {
    AppSubView::setup();
    layoutPicture(imageView, titleLabel);
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(5);
        make.left().equalToSuperview().offset(25);
        make.right().equalToSuperview().offset(-25);
    });
    // No width is set: it follows from the title plus 16 pt of inset on each side.
    continueButton->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(descriptionLabel->bottomAnchor()).offset(15);
        make.centerX().equalToSuperview();
        make.height().equalTo(40);
    });
    // Closes the chain 15 pt below the button, so the card grows when the description takes a
    // second line.
    makeConstraints([&](ConstraintMaker& make) { make.bottom().equalTo(continueButton->bottomAnchor()).offset(15); });
}

} // namespace DashboardView
