#pragma once
// The main screen's coordinator, as far as the launch reaches it: made with the container and
// whether it follows the onboarding, installed as the window's root (children dropped up the
// chain, key and visible, 0.3 s cross-dissolve) and the entry points the notification routes
// call. Main queue only.
// TODO: the tab bar, the tabs' flows, the startup measurement and the prompts come with the main
// screen; until then the screen is the placeholder named "Main" and the entry points are noted.

#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include <memory>
#include <string>
#include <vector>

class UIWindow;

class MainCoordinator : public BaseCoordinator {
public:
    MainCoordinator(std::shared_ptr<Dependencies> dependencies, bool isAfterOnboarding);

    const bool isAfterOnboarding;
    // The feed tab's coordinator; none until the dashboard exists.
    std::shared_ptr<BaseCoordinator> dashboardCoordinator;

    // Root installation, then the main screen's own start.
    void start(const std::shared_ptr<UIWindow>& window);
    // Root installation only.
    void installRoot(const std::shared_ptr<UIWindow>& window);
    void startContinuingChallenge(const std::shared_ptr<UIWindow>& window);
    // The measurement flow, full screen; fires when it has appeared.
    Rx::Observable<Event> openMeasurement(bool isAutorun);
    void openDashboardTrends();
    void openLastSleep();
    void openLastWorkout();
    void openStartChallengeFromInsightCard();

    // The entry points called so far, oldest first ("start", "trends", ...).
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

protected:
    std::shared_ptr<UIViewController> createViewController() override;

private:
    std::vector<std::string> calls_;
};
