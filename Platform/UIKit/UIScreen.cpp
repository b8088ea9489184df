/*
 * Answers each question about the screen from the current device's profile, keeping no copy of its
 * own.
 */
#include "UIKit/UIScreen.hpp"

#include "UIKit/UIDevice.hpp"

#include "Foundation/Process.hpp"

std::shared_ptr<UIScreen> UIScreen::mainScreen() {
    return Foundation::Process::current().shared<UIScreen>();
}

CGRect UIScreen::bounds() const {
    const auto size = UIDevice::current()->profile().screenSize;
    return {{0, 0}, size};
}

CGFloat UIScreen::scale() const { return UIDevice::current()->profile().scale; }

CGRect UIScreen::nativeBounds() const {
    const auto& profile = UIDevice::current()->profile();
    // A profile of 390 by 844 points at scale 3 gives 1170 by 2532 pixels.
    return {{0, 0}, {profile.screenSize.width * profile.scale, profile.screenSize.height * profile.scale}};
}

UITraitCollection UIScreen::traitCollection() const {
    return UIDevice::current()->profile().traitCollection();
}
