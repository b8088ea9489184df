#pragma once
// Runs a container controller's change (a push, a pop, a tab switch) through a delegate's
// animator: a transition context over the container view, started interactively when the
// interaction controller asks for it, kept until the animator completes it; `finish` hears the
// outcome. Main queue only.

#include <functional>
#include <memory>

class UIView;
class UIViewController;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;

namespace detail {

// Whether a transition through `animator` starts driven by `interaction` (a finger), which then
// lets touches through while it runs.
[[nodiscard]] bool startsInteractively(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
    const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction);

void runControllerTransition(
    const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
    const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction,
    std::shared_ptr<UIView> container, std::shared_ptr<UIViewController> from,
    std::shared_ptr<UIViewController> to, std::function<void(bool didComplete)> finish);

} // namespace detail
