#pragma once
// A flow that installs its screen as a window's root (with a 0.3 s cross-dissolve) instead of
// presenting it. The window is held weakly. Main queue only.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

class UIWindow;

class RootCoordinator : public BaseCoordinator {
public:
    using BaseCoordinator::BaseCoordinator;

    [[nodiscard]] std::shared_ptr<UIWindow> window() const { return window_.lock(); }
    void setWindow(const std::shared_ptr<UIWindow>& window) { window_ = window; }

    // Installs the screen as the window's root; the stream gives the screen's first appearance
    // and each dismissSubject event.
    Rx::Observable<Event> start() override;

private:
    std::weak_ptr<UIWindow> window_;
};
