#pragma once
// What the challenge's full-screen pages (start and finish) share: the teal band fading down
// from the top, the close cross, the small-screen rule and the title font. Main queue only.

#include "UIKit/UIButton.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

// The band's colours and the cross's look.
void styleChallengeBackdrop(GradientView& gradient, UIButton& closeButton);
// True when the main screen is less than 812 points high.
[[nodiscard]] bool isChallengeDeviceSmall();
// The pages' title font: the bold face at 28 points.
[[nodiscard]] UIFont challengeTitleFont();
