#pragma once
// UITabBarController: a row of tabs, one child controller per tab, with a tab bar at the bottom.
// It owns its tabs' controllers; only the selected one's view is on screen and only it hears the
// container's appearance callbacks. The bar is made on first use by makeTabBar(), which a
// subclass overrides to use a bar of its own class. A delegate's animator runs a switch between
// tabs on screen until it completes its context; a cancelled switch goes back to the earlier tab.
// Main queue only.

#include "UIKit/UIViewController.hpp"

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

class UITabBar;
class UITabBarController;
class UITabBarItem;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerInteractiveTransitioning;

class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;

    // Asked when the user taps a tab.
    [[nodiscard]] virtual bool shouldSelect(UITabBarController& controller,
                                            const std::shared_ptr<UIViewController>& tab) {
        (void)controller, (void)tab;
        return true;
    }
    // After a tab the user tapped was selected (also when it already was).
    virtual void didSelect(UITabBarController& controller,
                           const std::shared_ptr<UIViewController>& tab) {
        (void)controller, (void)tab;
    }
    // An animator for a switch between two tabs on screen; null switches at once.
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerAnimatedTransitioning>
    animationController(UITabBarController& controller, const std::shared_ptr<UIViewController>& from,
                        const std::shared_ptr<UIViewController>& to) {
        (void)controller, (void)from, (void)to;
        return nullptr;
    }
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerInteractiveTransitioning>
    interactionController(UITabBarController& controller,
                          const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) {
        (void)controller, (void)animator;
        return nullptr;
    }
};

class UITabBarController : public UIViewController {
public:
    static constexpr std::size_t notFound = std::numeric_limits<std::size_t>::max();

    UITabBarController();
    ~UITabBarController() override;

    [[nodiscard]] const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const {
        return tabs_;
    }
    // The selection stays on the same controller when it is still a tab, else moves to the
    // first tab.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                            bool animated = false);
    // notFound when there are no tabs.
    [[nodiscard]] std::size_t selectedIndex() const { return selected_; }
    // Out-of-range indexes are ignored. Selecting in code does not ask the delegate.
    void setSelectedIndex(std::size_t index);
    [[nodiscard]] std::shared_ptr<UIViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    [[nodiscard]] const std::shared_ptr<UITabBar>& tabBar();
    [[nodiscard]] std::shared_ptr<UITabBarControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    // Held weakly.
    void setDelegate(const std::shared_ptr<UITabBarControllerDelegate>& delegate) {
        delegate_ = delegate;
    }

    // The user taps the tab at `index`; true when the tap reached an enabled item.
    bool tapTab(std::size_t index);
    // A tab's controller replaced its tab-bar item.
    void tabBarItemsDidChange();

    void loadView() override;

protected:
    // The bar this controller shows; called once, on first use.
    [[nodiscard]] virtual std::shared_ptr<UITabBar> makeTabBar();
    [[nodiscard]] std::vector<std::shared_ptr<UIViewController>>
    childrenForAppearance() const override;

private:
    void select(std::size_t index);
    void selectAnimated(std::size_t index,
                        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
                        const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction);
    void userTapped(const std::shared_ptr<UITabBarItem>& item);
    void installSelectedView();
    void layoutContent();

    std::vector<std::shared_ptr<UIViewController>> tabs_;
    std::shared_ptr<UITabBar> tabBar_;
    std::weak_ptr<UITabBarControllerDelegate> delegate_;
    std::size_t selected_ = notFound;
    bool transitioning_ = false;
};
