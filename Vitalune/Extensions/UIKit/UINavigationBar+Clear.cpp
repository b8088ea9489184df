/*
 * Builds a navigation bar with nothing drawn behind its items, and pins such a bar and a separator
 * line to the bottom of a header. The clear look is set twice, through appearance objects and
 * through the bar's older direct properties, and both must agree. The layout works on plain views
 * and does not depend on how the bar was made.
 */
#include "Vitalune/Extensions/UIKit/UINavigationBar+Clear.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationBarAppearance.hpp"
#include "UIKit/UINavigationItem.hpp"

namespace {

UINavigationBarAppearance clearAppearance() {
    UINavigationBarAppearance appearance;
    appearance.configureWithTransparentBackground();
    appearance.backgroundColor = UIColor::clearColor();
    appearance.backgroundEffect.reset();
    // An image without a bitmap draws nothing, whereas no image at all would stand for the default
    // shadow.
    appearance.shadowImage = Foundation::makeShared<UIImage>(nullptr);
    appearance.shadowColor = UIColor::clearColor();
    appearance.titleTextAttributes = {
        {NSAttributedString::Key::foregroundColor, UIColor::clearColor()}};
    appearance.largeTitleTextAttributes = appearance.titleTextAttributes;
    return appearance;
}

} // namespace

std::shared_ptr<UINavigationBar>
makeClearNavigationBar(std::shared_ptr<UIView> titleView,
                       std::vector<std::shared_ptr<UIBarButtonItem>> rightItems,
                       const UIColor& tintColor) {
    const auto bar = Foundation::makeShared<UINavigationBar>(CGRect::zero());
    bar->setBackgroundColor(UIColor::clearColor());
    const auto item = Foundation::makeShared<UINavigationItem>();
    item->setTitleView(std::move(titleView));
    if (!rightItems.empty()) item->setRightBarButtonItems(std::move(rightItems), false);
    bar->setItems({item}, false);
    const auto appearance = clearAppearance();
    // Each bar state has its own appearance; one left out could bring back a default background
    // when the bar is compact or content reaches its edge.
    bar->setStandardAppearance(appearance);
    bar->setCompactAppearance(appearance);
    bar->setScrollEdgeAppearance(appearance);
    bar->setTintColor(tintColor);
    bar->setBarTintColor(UIColor::clearColor());
    bar->setTitleTextAttributes(appearance.titleTextAttributes);
    bar->setLargeTitleTextAttributes(appearance.largeTitleTextAttributes);
    bar->setTranslucent(true);
    // UIKit honours a custom shadow image only together with a custom background image, so these
    // two lines belong together.
    bar->setBackgroundImage(Foundation::makeShared<UIImage>(nullptr), UIBarMetrics::default_);
    bar->setShadowImage(Foundation::makeShared<UIImage>(nullptr));
    return bar;
}

// The 44-point bar leaves 46 points free above it in a 90-point header and 20 in a 64-point one.
// The bar and separator must already have a superview, since their constraints refer to it.
void layoutHeaderBar(UIView& header, UIView& navBar, UIView& separator) {
    header.makeConstraints(
        [](ConstraintMaker& make) { make.height().equalTo(Device::hasNotch() ? 90 : 64); });
    separator.makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
    navBar.makeConstraints([](ConstraintMaker& make) {
        make.left().right().bottom().equalToSuperview();
        make.height().equalTo(44);
    });
}
