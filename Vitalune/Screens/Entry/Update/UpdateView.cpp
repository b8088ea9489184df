/*
 * Fills, stacks and constrains the update screen's views in one pass. The title and upper text
 * hang from the top, the animation, phone and logo sit around the centre, and the lower text
 * stands on the bottom edge. Only the two outer groups depend on the notch.
 */
#include "Vitalune/Screens/Entry/Update/UpdateView.hpp"

#include "Vitalune/Core/Device/Device.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

namespace {

// Gives both body texts one look. A missing font falls back to the system font of the same size,
// and zero lines means no limit, so long text wraps instead of being cut.
void styleBody(UILabel& label, const std::string& text) {
    label.setText(text);
    label.setFont(UIFont::make("Poppins-Medium", 14).value_or(UIFont::systemFont(14)));
    label.setTextColor(UIColor::make("#607988").value_or(UIColor::blackColor()));
    label.setTextAlignment(NSTextAlignment::center);
    label.setNumberOfLines(0);
}

} // namespace

void UpdateView::setup() {
    setBackgroundColor(UIColor::whiteColor());
    titleLabel->setText("2.0 version is here");
    titleLabel->setFont(UIFont::make("Poppins-SemiBold", 25).value_or(UIFont::systemFont(25)));
    titleLabel->setTextColor(UIColor::make("#214852").value_or(UIColor::blackColor()));
    styleBody(*topBodyLabel, "Synchronizing data from the old\nversion to the new one");
    loadingView->setLoopMode(VectorAnimation::LoopMode::loop);
    loadingView->setBackgroundBehavior(VectorAnimation::BackgroundBehavior::pauseAndRestore);
    loadingView->setContentMode(UIViewContentMode::scaleAspectFit);
    loadingView->play();
    phoneImageView->setImage(UIImage::named("Update/img_phone"));
    phoneImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    logoImageView->setImage(UIImage::named("Update/img_logo"));
    logoImageView->setContentMode(UIViewContentMode::scaleAspectFit);
    styleBody(*bottomBodyLabel,
              "It may take a few seconds to update\n\nWe made a lot of major improvements to make "
              "Vitalune much better and faster! Please wait until we sync all the data for the "
              "2.0.0 version.");

    // The order sets the stacking: the phone covers the animation and the logo lies on the phone.
    // All are added before any constraint is made, as constraints need a common ancestor.
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{
             titleLabel, topBodyLabel, loadingView, phoneImageView, logoImageView,
             bottomBodyLabel}) {
        addSubview(view);
    }
    const bool notch = Device::hasNotch();
    titleLabel->makeConstraints([notch](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalToSuperview().offset(notch ? 100 : 50);
    });
    // Tied to the title's bottom, so it follows the title when the notch moves it from 50 to 100.
    topBodyLabel->makeConstraints([this](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview();
        make.top().equalTo(titleLabel->bottomAnchor()).offset(30);
    });
    // Centred on the screen itself, 3 points to the right, while the phone sits 25 points higher.
    loadingView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview().offset(3);
        make.centerY().equalToSuperview();
        make.width().equalToSuperview();
    });
    phoneImageView->makeConstraints([](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.centerY().equalToSuperview().offset(-25);
        make.width().equalToSuperview();
    });
    // Centred on the phone rather than the screen, so it shares the phone's 25-point lift and
    // stays on it if that offset changes.
    logoImageView->makeConstraints([this](ConstraintMaker& make) {
        make.center().equalTo(phoneImageView);
        make.width().equalTo(87);
        make.height().equalTo(86);
    });
    // Only the bottom is fixed, so longer text grows upwards. On a 375-point-wide screen the text
    // is 300 wide, with 37.5 left on each side.
    bottomBodyLabel->makeConstraints([notch](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.width().equalToSuperview().multipliedBy(0.8);
        make.bottom().equalToSuperview().offset(notch ? -100 : -30);
    });
}
