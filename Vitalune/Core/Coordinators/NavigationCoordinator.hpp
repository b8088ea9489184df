#pragma once
// A flow whose screen is pushed on a given navigation stack. The screen is made at start(). The
// flow leaves its parent when the screen leaves the stack (back button, swipe or dismissal);
// a screen merely covered by another pushed screen stays. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <variant>

class UINavigationController;

struct NavigationProperties {
    bool animated = true;
    bool hidesBottomBarWhenPushed = false;

    bool operator==(const NavigationProperties&) const = default;
};

class NavigationCoordinator : public BaseCoordinator {
public:
    NavigationCoordinator(const std::shared_ptr<UINavigationController>& navigationController,
                          std::shared_ptr<Dependencies> dependencies,
                          NavigationProperties properties);

    [[nodiscard]] std::shared_ptr<UINavigationController> navigationController() const {
        return navigationController_.lock();
    }
    [[nodiscard]] const NavigationProperties& properties() const { return properties_; }

    // Pushes the screen; the stream gives its first appearance and its removal from the stack
    // (each removal also emits dismissSubject).
    Rx::Observable<Event> start() override;
    // One event for each didMove(toParent:) of `screen` after which it is gone or has no parent.
    [[nodiscard]] static Rx::Observable<Event>
    removedFromParent(const std::shared_ptr<UIViewController>& screen);

protected:
    // Pops the screen (animated per the properties) at each event of `requests`, for as long as
    // the flow lives; nothing once the navigation controller has gone.
    void popOnEach(const Rx::Observable<std::monostate>& requests);

private:
    std::weak_ptr<UINavigationController> navigationController_;
    NavigationProperties properties_;
};
