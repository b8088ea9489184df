/*
 * Makes and styles the labels of the indicator columns, with the unit label built on the shared
 * caption style.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/Shared/Dashboard+IndicatorLabels.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ChildViews/HRVResult+BlockSupport.hpp"

// At the 0.5 factor the text can shrink from 24 to 12 pt, or from 20 to 10 pt on a small device.
std::shared_ptr<UILabel> makeIndicatorValueLabel() {
    auto label = Foundation::makeShared<UILabel>();
    label->setTextColor(UIColor::whiteColor());
    label->setFont(HRVResult::font("SFProDisplay-Medium", HRVResult::isSmallDevice() ? 20 : 24));
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.5);
    return label;
}

void styleIndicatorCaption(UILabel& label, const char* key) {
    label.setTextColor(HRVResult::hexColor("6C6C6C"));
    label.setFont(HRVResult::font("SFProDisplay-Medium", 13));
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(0.5);
    label.setText(HRVResult::localized(key));
}

std::shared_ptr<UILabel> makeIndicatorUnitLabel() {
    auto label = Foundation::makeShared<UILabel>();
    styleIndicatorCaption(*label, "hrv_title");
    // The styling call has already set the localised text, which is read back here and replaced by
    // its upper-case form, so this must come second.
    label->setText(HRVResult::uppercased(label->text()));
    return label;
}
