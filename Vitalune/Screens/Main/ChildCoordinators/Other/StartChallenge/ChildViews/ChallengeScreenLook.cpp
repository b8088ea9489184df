/*
 * Gives the challenge pages their common backdrop, close cross, size rule and title font, with
 * fallbacks for a missing colour or font.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StartChallenge/ChildViews/ChallengeScreenLook.hpp"

#include "UIKit/UIColor.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UIScreen.hpp"

void styleChallengeBackdrop(GradientView& gradient, UIButton& closeButton) {
    const auto teal = UIColor::make("#55C7C3").value_or(UIColor::grayColor());
    // Fading to the same teal at alpha 0 keeps the hue along the whole band.
    gradient.setColors({teal, teal.withAlphaComponent(0)});
    gradient.updateGradient();
    closeButton.setContentEdgeInsets({14, 14, 14, 14});
    // Template rendering is what lets the tint below colour the cross.
    if (const auto cross = UIImage::named("NavigationItem/ico_close"))
        closeButton.setImage(cross->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    closeButton.imageView()->setTintColor(UIColor::named("primary_medium_black"));
}

// The limit is exclusive: 667 counts as small, 812 does not.
bool isChallengeDeviceSmall() { return UIScreen::mainScreen()->bounds().height() < 812; }

UIFont challengeTitleFont() {
    return UIFont::make("SFProDisplay-Bold", 28).value_or(UIFont::boldSystemFont(28));
}
