/*
 * Runs the connect screen inside a navigation stack and closes that stack when it was made just to
 * carry the screen. The controller shows the current permission, asks for access or opens the
 * settings, and hands a granted answer to the view model; the coordinator passes it to the router
 * as a forced heartbeat fetch. A skip and the screen's disappearance both lead to closeFlow(),
 * which acts only on a container like the one from makeContainer(), known by the tag on its root
 * view. The container's end reaches the caller through containerClosedSubject_, which start()
 * merges into its result.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/TwoScreen/HealthKitTwoScreenCoordinator.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/URL.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIApplication.hpp"
#include "UIKit/UIButton.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Screens/Router/Router.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarBackItem.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HealthKit/HealthKitConnect.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/RemoteConfig/SessionConfigs.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"

NavigationBarStyle HealthKitTwoScreenViewController::navigationBarStyle() const {
    return HealthKitConnect::transparentBarStyle();
}

// The back item appears only when the later button is hidden. Before a view model is set there is
// none either, so the bar may be asked for early.
LeftBarItem HealthKitTwoScreenViewController::leftBarItem() const {
    if (!viewModel() || !viewModel()->isLaterButtonHidden) return LeftBarItem::none();
    return LeftBarItem::back(UIColor::make("#1F242B").value_or(UIColor::blackColor()));
}

void HealthKitTwoScreenViewController::bind() {
    const auto view = rootView();
    const auto model = viewModel();
    const auto weak = std::weak_ptr<HealthKitTwoScreenViewController>(
        std::static_pointer_cast<HealthKitTwoScreenViewController>(shared_from_this()));

    HealthKitConnect::tipReplays(*this)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->rootView()->tipAnimationView->play();
        })
        .disposed(disposeBag);

    // Only logs that the user left without connecting; the handler does not move the screen.
    tap(backBarButton()->backButton())
        .subscribe([](const std::monostate&) {
            HealthKitConnect::track(AnalyticsHealthKitEvent::connectTapped(false));
        })
        .disposed(disposeBag);

    // The first value sets the screen's starting look. What follows is left to the next
    // subscription, so configure() is not run again over an answer already shown.
    model->permissionUpdates()
        .take(1)
        .subscribe([weak](const HealthKitPermission& permission) {
            if (const auto self = weak.lock())
                self->rootView()->configure(permission, self->viewModel()->type);
        })
        .disposed(disposeBag);

    // The async scheduler moves the handling to a later turn of the main queue, so the repaint or
    // dismissal does not run inside the service's own emission.
    HealthKitConnect::permissionAnswers(model->permissionUpdates())
        .observeOn(Rx::MainScheduler::asyncInstance())
        .subscribe([weak](const HealthKitPermission& answer) {
            if (const auto self = weak.lock()) self->handlePermissionAnswer(answer);
        })
        .disposed(disposeBag);

    tap(view->connectButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->connectTapped();
        })
        .disposed(disposeBag);
}

// The fetch signal goes out before the dismissal, while the screen and its coordinator are still
// in place. With withConnectedStatus the screen stays and shows the answer; with noConnectedStatus
// it leaves on a refusal as well as on a grant. A denied answer under noConnectedStatus therefore
// skips the update and the fetch and just dismisses.
void HealthKitTwoScreenViewController::handlePermissionAnswer(HealthKitPermission answer) {
    const auto model = viewModel();
    if (model->content == HealthKitTwoScreenContent::withConnectedStatus)
        rootView()->update(answer, model->type);
    if (answer == HealthKitPermission::authorized) model->fetchHeartBeatsSubject.onNext({});
    if (model->content == HealthKitTwoScreenContent::noConnectedStatus) dismiss(true);
}

// HealthKit shows its permission sheet only while the choice is still open, and a request after
// that would bring up nothing. So notDetermined asks for access, and any other state opens
// settingsURL, where the user can change the choice. The two paths are logged as different events.
void HealthKitTwoScreenViewController::connectTapped() {
    const auto model = viewModel();
    if (model->permission.load() == HealthKitPermission::notDetermined) {
        if (model->healthKitService) model->healthKitService->requestAuthorization();
        HealthKitConnect::track(AnalyticsHealthKitEvent::connectTapped(true));
        return;
    }
    if (const auto url = Foundation::URL::make(settingsURL)) UIApplication::shared()->open(*url);
    HealthKitConnect::track(AnalyticsHealthKitEvent::connectOpenSettings());
}

HealthKitTwoScreenCoordinator::HealthKitTwoScreenCoordinator(
    const std::shared_ptr<UINavigationController>& navigationController,
    const std::shared_ptr<Dependencies>& dependencies, HealthKitTwoScreenContent content,
    HealthKitType type, bool isLaterButtonHidden)
    : NavigationCoordinator(navigationController, dependencies, {true, true}),
      viewController(make<HealthKitTwoScreenViewController>()),
      viewModel(Foundation::makeShared<HealthKitTwoScreenViewModel>(
          content, type, isLaterButtonHidden,
          dependencies ? dependencies->healthKitService : nullptr)) {}

// Here too the view model goes in before bind(), which reads it at once. The controller is
// returned bare, since its navigation controller is handed to the constructor.
std::shared_ptr<UIViewController> HealthKitTwoScreenCoordinator::createViewController() {
    viewController->setViewModel(viewModel);
    viewController->bind();
    viewController->setCoordinator(shared_from_this());
    return viewController;
}

// The empty root is only a carrier: overFullScreen keeps the screen beneath in the view hierarchy,
// and the hidden bar leaves nothing of the container to see. The tag on the root's view is what
// closeFlow() later checks, so a container without it would never be closed there.
std::shared_ptr<UINavigationController> HealthKitTwoScreenCoordinator::makeContainer() {
    const auto empty = Foundation::makeShared<UIViewController>();
    empty->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    empty->view()->setTag(containerTag);
    const auto navigation = make<UINavigationController>(empty);
    navigation->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    navigation->setNavigationBarHidden(true, false);
    return navigation;
}

// The flow can end in two ways, by the base class's own event or by the closing of the container,
// and the caller sees both in one stream.
Rx::Observable<BaseCoordinator::Event> HealthKitTwoScreenCoordinator::start() {
    return Rx::Observable<Event>::merge(
        {NavigationCoordinator::start(), containerClosedSubject_.asObservable()});
}

void HealthKitTwoScreenCoordinator::interactions() {
    NavigationCoordinator::interactions();
    const auto weak = weakSelf<HealthKitTwoScreenCoordinator>();
    viewModel->skipButtonTapped.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->closeFlow(true);
        })
        .disposed(disposeBag);
    viewModel->fetchHeartBeatsSubject.asObservable()
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->forceFetchHeartBeats();
        })
        .disposed(disposeBag);
    // Handled at once (the platform calls it on the main queue): a later turn would find a
    // dismissed container already released.
    viewController->viewDidDisappearInvoked()
        .take(1)
        .subscribe([weak](bool) {
            // The screen has already left by now, so no animation is asked for.
            if (const auto self = weak.lock()) self->closeFlow(false);
        })
        .disposed(disposeBag);
}

void HealthKitTwoScreenCoordinator::forceFetchHeartBeats() {
    if (dependencies)
        dependencies->_router().observers.healthKit.forceFetchHeartBeatsSubject.onNext({});
}

// Leaves an ordinary stack alone. An empty one has no root to look at, and one whose root lacks
// containerTag holds screens this flow did not open, which a dismissal would take along.
void HealthKitTwoScreenCoordinator::closeFlow(bool animated) {
    const auto navigation = navigationController();
    if (!navigation || navigation->viewControllers().empty()) return;
    const auto& root = navigation->viewControllers().front();
    if (root->view()->tag() != containerTag) return;
    // The closing step below runs in one of two ways. After a skip the container is still
    // presented, so it is dismissed with animation and the step is its completion. After
    // handlePermissionAnswer() has dismissed the screen, the container is already leaving, so the
    // step is queued for a later turn of the main queue.
    const auto weak = weakSelf<HealthKitTwoScreenCoordinator>();
    // Recorded once the container has gone, so that the next launch step finds the way clear.
    const auto closed = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // The flag is stored before the event is sent, so whoever acts on the event already finds
        // it set. Outside the new onboarding flow nothing is stored, but the event still goes out.
        const auto& container = self->dependencies;
        if (container && container->isNewOnboardingFlow())
            container->sessionService->newOnboardingFlowConfig->userDefaults->set(true,
                                                                                   "passedHealthKit");
        self->containerClosedSubject_.onNext({});
    };
    // A container already on its way out (the screen dismissed itself) is not dismissed again:
    // that would reach the controller below it.
    if (navigation->presentingViewController() && !navigation->isBeingDismissed())
        root->dismiss(animated, closed);
    else
        Foundation::DispatchQueue::main().async(closed);
}
