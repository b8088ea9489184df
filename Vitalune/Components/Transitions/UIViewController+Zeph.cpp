#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"

#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBarController.hpp"

ZephViewControllerConfig& ZephExtension<UIViewController>::config() const {
    return base_->settings<ZephViewControllerConfig>();
}

bool ZephExtension<UIViewController>::isEnabled() const {
    return std::dynamic_pointer_cast<ZephTransition>(base_->transitioningDelegate()) != nullptr;
}

void ZephExtension<UIViewController>::setEnabled(bool enabled) const {
    if (enabled == isEnabled()) return;
    const auto navigation = std::dynamic_pointer_cast<UINavigationController>(base_);
    const auto tabs = std::dynamic_pointer_cast<UITabBarController>(base_);
    if (enabled) {
        const auto shared = Zeph::shared();
        base_->setTransitioningDelegate(shared);
        if (navigation) {
            config().previousNavigationDelegate = navigation->delegate();
            navigation->setDelegate(shared);
        }
        if (tabs) {
            config().previousTabBarDelegate = tabs->delegate();
            tabs->setDelegate(shared);
        }
        return;
    }
    base_->setTransitioningDelegate(nullptr);
    if (navigation && std::dynamic_pointer_cast<ZephTransition>(navigation->delegate()))
        navigation->setDelegate(config().previousNavigationDelegate.lock());
    if (tabs && std::dynamic_pointer_cast<ZephTransition>(tabs->delegate()))
        tabs->setDelegate(config().previousTabBarDelegate.lock());
}


namespace {

ZephDefaultAnimationType animationNamed(const std::optional<std::string>& text) {
    return (text ? parseLastAnimationType(*text) : std::nullopt).value_or(ZephDefaultAnimationType());
}

} // namespace

void ZephExtension<UIViewController>::setModalAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().modalAnimation = animationNamed(text);
}

void ZephExtension<UIViewController>::setNavigationAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().navigationAnimation = animationNamed(text);
}

void ZephExtension<UIViewController>::setTabBarAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().tabBarAnimation = animationNamed(text);
}

void ZephExtension<UIViewController>::dismissViewController(std::function<void()> completion) const {
    if (const auto navigation = base_->navigationController()) {
        const auto& stack = navigation->viewControllers();
        if (stack.empty() || stack.front() != base_) {
            navigation->popViewController(true);
            return;
        }
    }
    base_->dismiss(true, std::move(completion));
}
