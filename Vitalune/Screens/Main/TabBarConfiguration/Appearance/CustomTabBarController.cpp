/*
 * Gives the system tab bar a fixed height and a plain white look, and makes the navigation bar and
 * item titles of each tab invisible. The height comes from a bar subclass that the controller
 * supplies through makeTabBar.
 */
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/CustomTabBarController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "Vitalune/Core/Device/Device.hpp"

namespace {

// An image without pixels: what the bar shows where no background or shadow is wanted.
std::shared_ptr<UIImage> emptyImage() {
    // Handing the bar a null image pointer instead would bring back the system's default
    // background and shadow.
    return Foundation::makeShared<UIImage>(nullptr);
}

} // namespace

// Replaces only the height: a fitted width of 390 gives 390 x 85 with a notch and 390 x 65
// without.
CGSize CustomTabBar::sizeThatFits(const CGSize& size) const {
    const auto fitted = UITabBar::sizeThatFits(size);
    return {fitted.width, Device::hasNotch() ? notchHeight : plainHeight};
}

std::shared_ptr<UITabBar> CustomTabBarController::makeTabBar() {
    return Foundation::makeShared<CustomTabBar>();
}

// Ends the bindings before the coordinator reference and the UIKit base are destroyed; left to
// member order, the bag would go after coordinator_.
AppTabBarControllerBase::~AppTabBarControllerBase() { disposeBag.reset(); }

void AppTabBarControllerBase::viewDidLoad() {
    CustomTabBarController::viewDidLoad();
    const auto& bar = tabBar();
    bar->setTranslucent(false);
    bar->setBackgroundImage(emptyImage());
    // UIKit honours a custom shadow image only along with a custom background image, so the two
    // calls belong together.
    bar->setShadowImage(emptyImage());
    bar->setBackgroundColor(UIColor::whiteColor());
}

void MainTabBarItemNavigationController::setupTabBarItemAppearance() {
    const NSAttributedString::Attributes hidden{
        {NSAttributedString::Key::font, UIFont::systemFont(0)},
        {NSAttributedString::Key::foregroundColor, UIColor::clearColor()},
    };
    // Title attributes are kept per control state, so each state needs its own call.
    tabBarItem()->setTitleTextAttributes(hidden, UIControlState::normal);
    tabBarItem()->setTitleTextAttributes(hidden, UIControlState::selected);
}

void MainTabBarItemNavigationController::setupNavigationBarAppearance() {
    UINavigationBarAppearance appearance;
    appearance.backgroundColor = UIColor::clearColor();
    appearance.backgroundEffect.reset();
    appearance.shadowImage = emptyImage();
    appearance.shadowColor = UIColor::clearColor();
    const auto& bar = navigationBar();
    // The same appearance goes to all three slots, so the bar doesn't change its look when content
    // scrolls under it or its height becomes compact.
    bar->setStandardAppearance(appearance);
    bar->setCompactAppearance(appearance);
    bar->setScrollEdgeAppearance(appearance);
}
