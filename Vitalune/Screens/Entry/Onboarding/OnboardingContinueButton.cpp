/*
 * Applies its look purely through property setters, adding no subviews or handlers, so styling the
 * same button twice changes nothing more.
 */
#include "Vitalune/Screens/Entry/Onboarding/OnboardingContinueButton.hpp"

#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Screens/Shared/EntryStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UILabel.hpp"

void styleContinueButton(BouncingButton& button) {
    button.setScale(0.95);
    button.setSpringBounciness(10);
    button.setBackgroundColor(EntryStyle::color("secondary_rudedov_pink"));
    button.setTitle("Continue", UIControlState::normal);
    button.setTitleColor(UIColor::whiteColor(), UIControlState::normal);
    button.titleLabel()->setFont(EntryStyle::font("SFProDisplay-Semibold", 20));
    button.layer()->setCornerRadius(12);
    // The corner radius rounds the layer's background; clipping also cuts the button's content to
    // that 12-point curve.
    button.setClipsToBounds(true);
}
