#include "Vitalune/Screens/Main/MainCoordinator.hpp"

#include "Vitalune/Screens/Placeholder/LaunchFlows.hpp"
#include "Vitalune/Screens/Placeholder/PlaceholderViewController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIWindow.hpp"

MainCoordinator::MainCoordinator(std::shared_ptr<Dependencies> dependencies, bool afterOnboarding)
    : BaseCoordinator(std::move(dependencies)), isAfterOnboarding(afterOnboarding) {}

std::shared_ptr<UIViewController> MainCoordinator::createViewController() {
    auto model = std::make_shared<PlaceholderViewModel>();
    model->title = "Main";
    const auto screen = make<PlaceholderViewController>();
    screen->setViewModel(model);
    screen->bind();
    screen->rootView()->continueButton->setHidden(true);
    screen->setCoordinator(shared_from_this());
    return screen;
}

void MainCoordinator::installRoot(const std::shared_ptr<UIWindow>& window) {
    std::vector<Foundation::UUID> children;
    for (const auto& [identifier, child] : childCoordinators()) children.push_back(identifier);
    for (const auto& identifier : children) removeChild(identifier);
    window->setRootViewController(controller());
    window->makeKeyAndVisible();
    UIView::transition(window, 0.3, UIViewAnimationOptions::transitionCrossDissolve, {}, {});
}

void MainCoordinator::start(const std::shared_ptr<UIWindow>& window) {
    installRoot(window);
    calls_.push_back("start");
}

void MainCoordinator::startContinuingChallenge(const std::shared_ptr<UIWindow>& window) {
    installRoot(window);
    calls_.push_back("continueChallenge");
}

Rx::Observable<BaseCoordinator::Event> MainCoordinator::openMeasurement(bool isAutorun) {
    calls_.push_back(isAutorun ? "measurement autorun" : "measurement");
    const auto measure = make<MeasureCoordinator>(dependencies, isAutorun, false, shared_from_this());
    measure->show(ModalTransition::fullScreen());
    return Rx::Observable<Event>::just(Event{});
}

void MainCoordinator::openDashboardTrends() { calls_.push_back("trends"); }
void MainCoordinator::openLastSleep() { calls_.push_back("lastSleep"); }
void MainCoordinator::openLastWorkout() { calls_.push_back("lastWorkout"); }
void MainCoordinator::openStartChallengeFromInsightCard() { calls_.push_back("tryChallenge"); }
