#pragma once
// The transition settings of a view controller: the switch that makes the shared transition its
// transitioning delegate, the animations used when it is presented or dismissed (or, for a
// navigation or tab-bar controller, for its pushes and switches), and the container a finished
// presentation over full screen leaves behind. Reached through `zeph(controller)`; the record
// lives as long as the controller. Main queue only.

#include "Vitalune/Components/Transitions/ZephDefaultAnimationType.hpp"
#include "UIKit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UINavigationControllerDelegate;
class UITabBarControllerDelegate;
class UIView;

struct ZephViewControllerConfig {
    ZephDefaultAnimationType modalAnimation;
    ZephDefaultAnimationType navigationAnimation;
    ZephDefaultAnimationType tabBarAnimation;
    // Removed at the next transition involving the controller.
    std::shared_ptr<UIView> storedSnapshot;
    // A navigation controller's delegate from before the engine was switched on.
    std::weak_ptr<UINavigationControllerDelegate> previousNavigationDelegate;
    // The same for a tab-bar controller; kept only to be put back.
    std::weak_ptr<UITabBarControllerDelegate> previousTabBarDelegate;
};

template <class Base> class ZephExtension;

template <> class ZephExtension<UIViewController> {
public:
    explicit ZephExtension(std::shared_ptr<UIViewController> base) : base_(std::move(base)) {}

    [[nodiscard]] const std::shared_ptr<UIViewController>& base() const { return base_; }
    // Made on first use.
    [[nodiscard]] ZephViewControllerConfig& config() const;

    // True when the controller's transitioning delegate is a transition of the engine.
    [[nodiscard]] bool isEnabled() const;
    // On: the shared transition becomes the transitioning delegate (and a navigation
    // controller's delegate, the earlier one kept); off: no transitioning delegate, and the
    // earlier navigation delegate back unless the delegate was changed meanwhile.
    void setEnabled(bool enabled) const;
    [[nodiscard]] const ZephDefaultAnimationType& modalAnimationType() const {
        return config().modalAnimation;
    }
    void setModalAnimationType(ZephDefaultAnimationType animation) const {
        config().modalAnimation = std::move(animation);
    }
    [[nodiscard]] std::string modalAnimationTypeString() const {
        return config().modalAnimation.label();
    }
    // The last animation the text names, or `auto` (printing what could not be read).
    void setModalAnimationTypeString(const std::optional<std::string>& text) const;
    // For a navigation or a tab-bar controller: the animation of its pushes or switches.
    [[nodiscard]] std::string navigationAnimationTypeString() const {
        return config().navigationAnimation.label();
    }
    void setNavigationAnimationTypeString(const std::optional<std::string>& text) const;
    [[nodiscard]] std::string tabBarAnimationTypeString() const {
        return config().tabBarAnimation.label();
    }
    void setTabBarAnimationTypeString(const std::optional<std::string>& text) const;
    // Pops the controller, animated and without calling `completion`, when it is inside a
    // navigation controller and not its first; otherwise dismisses it, animated, with `completion`.
    void dismissViewController(std::function<void()> completion = {}) const;

    // Unwinding: goes back, animated, to the nearest controller that matches, looking first
    // through the navigation stack (from its top down, this controller left out), then at each
    // presenting controller in turn. A target that presents something dismisses what it
    // presents, the shared transition starting from this controller (whose picture is laid over
    // the screens in between); one that presents nothing is popped to. Nothing matching: nothing
    // moves.
    using Predicate = std::function<bool(const std::shared_ptr<UIViewController>&)>;
    void unwindToRootViewController() const;
    void unwindToViewController(const std::shared_ptr<UIViewController>& target) const;
    template <class T> void unwindToViewControllerOfClass() const {
        unwindToViewControllerMatching(
            [](const std::shared_ptr<UIViewController>& c) { return dynamic_cast<T*>(c.get()); });
    }
    void unwindToViewControllerMatching(const Predicate& matches) const;
    // Puts `next` in this controller's place: as the top of its navigation stack (animated), or,
    // outside one, through a transition in its superview after which `next` is presented, without
    // animation, by whoever presented this one. Refused, with a console line, while the
    // transition that would run it is busy.
    void replaceViewController(std::shared_ptr<UIViewController> next,
                               std::function<void()> completion = {}) const;

private:
    std::shared_ptr<UIViewController> base_;
};

[[nodiscard]] inline ZephExtension<UIViewController>
zeph(std::shared_ptr<UIViewController> controller) {
    return ZephExtension<UIViewController>(std::move(controller));
}
