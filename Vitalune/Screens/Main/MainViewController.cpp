/*
 * Puts the app's own tab bar inside the system one and runs the two tutorial overlays. bind()
 * joins the bar's taps to the view model, so the view model must be set before it runs. Showing an
 * overlay raises a session flag through the view model; closing it goes through fadeOut, which
 * lowers that flag when the fade ends. The lasting "did…" marks are written through the
 * coordinator's container instead, so they are skipped once the coordinator is gone.
 */
#include "Vitalune/Screens/Main/MainViewController.hpp"

#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Screens/Main/TabBarConfiguration/Appearance/TabBarView.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen1View.hpp"
#include "Vitalune/Screens/Main/ChildViews/HealthKitTutorial/HealthKitTutorialScreen2View.hpp"
#include "Vitalune/Screens/Placeholder/MainFlows.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Foundation/Console.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"

namespace {

constexpr const char* showingKey = "healthKitTutorialShowing";

// The container of the screen's coordinator, while it exists.
std::shared_ptr<Dependencies> containerOf(const std::shared_ptr<BaseCoordinator>& coordinator) {
    return coordinator ? coordinator->serviceContainer() : nullptr;
}

} // namespace

MainViewController::MainViewController()
    : tabBarView(make<TabBarView>()),
      healthKitTutorialScreen1View(make<HealthKitTutorialScreen1View>()),
      healthKitTutorialScreen2View(make<HealthKitTutorialScreen2View>()) {
    Foundation::print("Main tabBar loaded");
}

void MainViewController::viewDidLoad() {
    AppTabBarController::viewDidLoad();
    tabBar()->addSubview(tabBarView);
    tabBarView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void MainViewController::bind() {
    auto& bag = *disposeBag;
    tabBarView->itemTappedSubject.asObservable().bind(viewModel()->tabSelectedSubject).disposed(bag);
    // The subscriptions live in this controller's own bag, so a strong capture would make the
    // controller keep itself alive. shared_from_this also needs the controller to be owned by a
    // shared_ptr already, which rules out calling bind() from the constructor.
    const auto weak = std::weak_ptr(std::static_pointer_cast<MainViewController>(shared_from_this()));
    tap(healthKitTutorialScreen1View->nextButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeHealthKitTutorial1();
        })
        .disposed(bag);
    tap(healthKitTutorialScreen2View->nextButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeHealthKitTutorial2();
        })
        .disposed(bag);
}

void MainViewController::setSessionFlag(const char* key, bool value) const {
    viewModel()->sessionService->userDefaults->set(value, key);
}

void MainViewController::showHealthKitTutorial1() {
    setSessionFlag(showingKey, true);
    AnalyticsService::shared()->track(AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::shownTutorial()));
    if (const auto container = containerOf(coordinator()))
        container->sessionService->userDefaults->set(true, "didHealthKitTutorialFlowAppeared");
    view()->addSubview(healthKitTutorialScreen1View);
    healthKitTutorialScreen1View->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
}

void MainViewController::showHealthKitTutorial2() {
    // Leaves before the flag or the touch state changes, so a refused call has nothing to undo.
    if (viewModel()->isReadinessShown()) return;
    setSessionFlag(showingKey, true);
    // Touches stay off for the 0.2 s fade-in, so the Next button can't be pressed halfway; the
    // completion turns them on again whether or not the animation finished.
    view()->setUserInteractionEnabled(false);
    healthKitTutorialScreen2View->setAlpha(0);
    const auto& service = viewModel()->healthMonitorService;
    healthKitTutorialScreen2View->makeConstraints();
    // The first argument is true only with a service that has at least one recent record; a
    // missing service counts the same as an empty history.
    healthKitTutorialScreen2View->layoutViewAllMarker(
        service && !service->recentHealthVariabilities().empty(),
        viewModel()->isChallengeTopCardHidden());
    // The overlay has to be in the view tree before its edges can be tied to a superview.
    view()->addSubview(healthKitTutorialScreen2View);
    healthKitTutorialScreen2View->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    const auto weak = std::weak_ptr(std::static_pointer_cast<MainViewController>(shared_from_this()));
    const auto overlay = healthKitTutorialScreen2View;
    UIView::animate(
        0.2, [overlay] { overlay->setAlpha(1); },
        [weak](bool) {
            if (const auto self = weak.lock()) self->view()->setUserInteractionEnabled(true);
        });
}

void MainViewController::fadeOut(const std::shared_ptr<UIView>& overlay) {
    const auto weak = std::weak_ptr(std::static_pointer_cast<MainViewController>(shared_from_this()));
    // The overlay is captured strongly, so it is still removed if the controller goes away during
    // the 0.35 s; the controller is captured weakly and is not kept alive by the fade.
    UIView::animate(
        0.35, [overlay] { overlay->setAlpha(0); },
        [weak, overlay](bool) {
            if (const auto self = weak.lock()) self->setSessionFlag(showingKey, false);
            overlay->removeFromSuperview();
        });
}

void MainViewController::closeHealthKitTutorial1() {
    fadeOut(healthKitTutorialScreen1View);
    // Without a container the overlay still fades, but no mark is written and no close event is
    // sent.
    const auto container = containerOf(coordinator());
    if (!container) return;
    const auto& defaults = container->sessionService->userDefaults;
    defaults->set(true, "didHealthKitTutorial1ScreenShown");
    // With readiness shown, showHealthKitTutorial2 returns at once, so the second screen is marked
    // as done here together with the first.
    if (viewModel()->isReadinessShown()) defaults->set(true, "didHealthKitTutorial2ScreenShown");
    // Sent after both marks are stored, so a subscriber that reads them sees the final values. It
    // does not wait for the fade to end.
    container->_router().observers.healthKit.closeTutorialSubject.onNext({});
}

void MainViewController::closeHealthKitTutorial2() {
    fadeOut(healthKitTutorialScreen2View);
    if (const auto container = containerOf(coordinator()))
        container->sessionService->userDefaults->set(true, "didHealthKitTutorial2ScreenShown");
}
