#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"

#include "Vitalune/Components/Transitions/ZephStringParsing.hpp"
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

ZephViewControllerConfig& ZephExtension<UIViewController>::config() const {
    return base_->settings<ZephViewControllerConfig>();
}

bool ZephExtension<UIViewController>::isEnabled() const {
    return std::dynamic_pointer_cast<ZephTransition>(base_->transitioningDelegate()) != nullptr;
}

void ZephExtension<UIViewController>::setEnabled(bool enabled) const {
    if (enabled == isEnabled()) return;
    base_->setTransitioningDelegate(enabled ? Zeph::shared() : nullptr);
}


void ZephExtension<UIViewController>::setModalAnimationTypeString(
    const std::optional<std::string>& text) const {
    config().modalAnimation =
        (text ? parseLastAnimationType(*text) : std::nullopt).value_or(ZephDefaultAnimationType());
}
