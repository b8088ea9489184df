/*
 * Builds a bordered share row whose look is fixed by the constructor and whose content comes from
 * set, which may be called again to change the title and image.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Share/ChildViews/ShareView+InfoView+ShareButton.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

ShareView::InfoView::ShareButton::ShareButton() {
    layer()->setBorderWidth(1);
    layer()->setBorderColor(HRVResult::namedColor("secondary_bg_gray").cgColor());
    layer()->setCornerRadius(10);
    setClipsToBounds(true);
    setSpringBounciness(10);
    // Only a starting value, like the radius above: the share sheet sets its own scale and corners
    // for each row.
    setScale(0.95);
    customTitleLabel->setTextColor(HRVResult::namedColor("primary_medium_black"));
    customTitleLabel->setFont(HRVResult::font("SFProDisplay-Semibold", 17));
}

void ShareView::InfoView::ShareButton::set(std::string title, std::shared_ptr<UIImage> image) {
    // The copies are kept before the arguments are moved into the views.
    customTitle = title;
    customImage = image;
    customTitleLabel->setText(std::move(title));
    customImageView->setImage(std::move(image));
    // Later calls stop here, so the subviews' constraints are not installed twice.
    if (installed_) return;
    installed_ = true;
    addSubview(customImageView);
    addSubview(customTitleLabel);
    customImageView->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(16);
        make.centerY().equalToSuperview();
        make.width().height().equalTo(36);
    });
    customTitleLabel->makeConstraints([this](ConstraintMaker& make) {
        make.left().equalTo(customImageView->rightAnchor()).offset(16);
        make.right().equalToSuperview().offset(-16);
        make.centerY().equalToSuperview();
    });
}
