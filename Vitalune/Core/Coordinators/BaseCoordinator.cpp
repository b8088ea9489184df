/*
 * Puts a coordinator's screen on display, takes it off again and keeps the tree of coordinators in
 * step. A parent owns its children through a map keyed by identifier, while a child refers to its
 * parent weakly. coordinate() registers and starts a child, show() or push() places its screen on
 * the topmost controller, and dismiss() removes the screen and the map entry. dismissSubject
 * carries the news of a dismissal back to the stream that coordinate() watches.
 */
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/Shared.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Core/UI/ModalTransition/Implementations/FadeAnimationController.hpp"
#include "Vitalune/Core/UI/ModalTransition/Implementations/ZoomFadeAnimationController.hpp"
#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

// Null when there is no key window; show() and push() then have nothing to present on.
std::shared_ptr<UIViewController> keyWindowTopMost() {
    const auto window = UIWindow::keyWindow();
    if (!window) return nullptr;
    return topMostViewController(window->rootViewController());
}

} // namespace

// Does not return, which is why start() and createViewController() below need no return statement.
void fatalProgrammingError(const std::string& message) {
    Foundation::print(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

BaseCoordinator::BaseCoordinator(std::shared_ptr<Dependencies> dependencies,
                                 const std::shared_ptr<BaseCoordinator>& parent)
    : dependencies(std::move(dependencies)), parentCoordinator_(parent) {}

// Uses the stored name because typeid in this destructor would name BaseCoordinator, the derived
// part being gone already.
BaseCoordinator::~BaseCoordinator() {
    Foundation::print("deinit BaseCoordinator: " + className_);
}

// Must run after construction: within the constructor typeid would give the base class and
// shared_from_this() would have no owner to share.
void BaseCoordinator::didConstruct() {
    className_ = unqualifiedTypeName(typeid(*this));
    if (auto parent = parentCoordinator_.lock())
        parent->childCoordinators_[identifier_] = shared_from_this();
    interactions();
}

// Static and weak so that UIKit completion blocks can call it without keeping the coordinator
// alive; once it has gone, no event is sent.
void BaseCoordinator::emitDismiss(const std::weak_ptr<BaseCoordinator>& weak) {
    if (auto coordinator = weak.lock()) coordinator->dismissSubject.onNext({});
}

// Gives the order coordinate() counts on: first the appearance, then dismissals. Without take(1),
// a screen that reappears after being covered would send a second event and be taken for
// dismissed.
Rx::Observable<BaseCoordinator::Event>
BaseCoordinator::firstAppearanceAndDismissals(const std::shared_ptr<UIViewController>& screen) {
    const auto appeared = screen->viewDidAppearInvoked()
                              .take(1)
                              .observeOn(Rx::MainScheduler::instance())
                              .map([](bool) { return Event{}; });
    return Rx::Observable<Event>::merge({appeared, dismissSubject.asObservable()});
}

void BaseCoordinator::leaveParent() {
    if (const auto parent = parentCoordinator_.lock()) parent->childCoordinators_.erase(identifier_);
}

// Clearing a parent's map can release the coordinator the walk began with. By then the loop holds
// the parent strongly and no longer touches the starting object.
void BaseCoordinator::removeChildCoordinatorsUpTheChain() {
    for (auto coordinator = shared_from_this(); coordinator;
         coordinator = coordinator->parentCoordinator()) {
        coordinator->childCoordinators_.clear();
    }
}

void BaseCoordinator::installAsRoot(const std::shared_ptr<UIWindow>& window, bool animated) {
    childCoordinators_.clear();
    window->setRootViewController(controller());
    window->makeKeyAndVisible();
    if (animated) {
        UIView::transition(window, 0.3, UIViewAnimationOptions::transitionCrossDissolve, {}, {});
    }
}

const std::shared_ptr<UIViewController>& BaseCoordinator::controller() {
    // Created on first use and then kept, so styling, presenting and dismissing all act on the
    // same screen.
    if (!controller_) controller_ = createViewController();
    return controller_;
}

Rx::Observable<BaseCoordinator::Event> BaseCoordinator::start() {
    fatalProgrammingError("Start method should be implemented.");
}

std::shared_ptr<UIViewController> BaseCoordinator::createViewController() {
    fatalProgrammingError("createViewController() must be implemented by subclasses.");
}

Rx::Observable<BaseCoordinator::Event>
BaseCoordinator::coordinate(const std::shared_ptr<BaseCoordinator>& child) {
    const auto self = shared_from_this();
    child->parentCoordinator_ = self;
    // Registered before start(), so the child already has its parent and an owner while it starts.
    childCoordinators_[child->identifier_] = child;
    const auto stream = child->start();
    std::weak_ptr<BaseCoordinator> weakSelf = self;
    std::weak_ptr<BaseCoordinator> weakChild = child;
    const auto id = child->identifier_;
    // The first event means the child has appeared, the next that it was dismissed. For the events
    // appeared, dismissed, the caller receives the first through take(1), and the second removes
    // the child here.
    stream.skip(1)
        .subscribe([weakSelf, weakChild, id](const Event&) {
            const auto parent = weakSelf.lock();
            // The subscription lives in this coordinator's dispose bag, so a strong capture would
            // keep the child alive after its removal from the map.
            const auto released = weakChild.lock();
            if (!parent || !released) return;
            parent->childCoordinators_.erase(id);
        })
        .disposed(disposeBag);
    return stream.take(1);
}

void BaseCoordinator::applyTransition(const ModalTransition& transition,
                                      std::shared_ptr<ModalAnimator>& animatorSlot) {
    using Case = ModalTransition::Case;
    const auto& screen = controller();
    // A slide keeps whatever presentation style the screen already has; the other kinds set an
    // over-the-content style, which leaves the views beneath in place.
    switch (transition.kind()) {
    case Case::currentContent:
        screen->setModalPresentationStyle(UIModalPresentationStyle::overCurrentContext);
        break;
    case Case::slide:
        break;
    default:
        screen->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
        break;
    }
    screen->setModalPresentationCapturesStatusBarAppearance(true);
    // These two kinds use no custom animation, so the screen gets no transitioning delegate.
    if (transition.kind() == Case::asChild || transition.kind() == Case::none) return;
    screen->setTransitioningDelegate(shared_from_this());
    if (transition.kind() != Case::animation) return;
    // The fades put an animator in the slot. Zoom and left-to-right leave the slot alone and
    // configure the screen's own transition settings instead.
    switch (transition.style()) {
    case ModalTransitionStyle::fade:
        animatorSlot = Foundation::makeShared<FadeAnimationController>();
        break;
    case ModalTransitionStyle::zoomFade:
        animatorSlot = Foundation::makeShared<ZoomFadeAnimationController>();
        break;
    case ModalTransitionStyle::zoom:
        zeph(screen).setEnabled(true);
        zeph(screen).setModalAnimationType(ZephDefaultAnimationType::selectBy(
            ZephDefaultAnimationType::zoom(), ZephDefaultAnimationType::zoomOut()));
        break;
    case ModalTransitionStyle::fromLeftToRight:
        zeph(screen).setEnabled(true);
        zeph(screen).setModalAnimationType(ZephDefaultAnimationType::selectBy(
            ZephDefaultAnimationType::push(ZephDefaultAnimationType::Direction::left),
            ZephDefaultAnimationType::zoomOut()));
        break;
    case ModalTransitionStyle::custom:
        animatorSlot.reset();
        break;
    }
}

void BaseCoordinator::show(const ModalTransition& transition) {
    // Remembered because dismiss() undoes a child embedding differently from a presentation.
    transition_ = transition;
    const auto screen = controller();
    applyTransition(transition, animator_);
    const bool asChild = transition.kind() == ModalTransition::Case::asChild;
    const auto parent = parentCoordinator_.lock();
    // Without a parent the screen is styled but not presented here.
    if (!parent) {
        if (asChild) screen->didMove(nullptr);
        return;
    }
    (void)parent->controller();
    const auto top = keyWindowTopMost();
    if (!asChild) {
        if (top) top->present(screen, transition.kind() != ModalTransition::Case::none);
        return;
    }
    if (top) {
        // UIKit's containment order: the child is added, then its view, and didMove() closes the
        // sequence.
        top->addChild(screen);
        top->view()->addSubview(screen->view());
    }
    screen->didMove(top);
}

void BaseCoordinator::push(bool animated) {
    const auto parent = parentCoordinator_.lock();
    if (!parent) return;
    (void)parent->controller();
    const auto top = keyWindowTopMost();
    if (!top) return;
    // The topmost controller may be a navigation controller itself or sit inside one; with
    // neither, nothing is pushed.
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(top);
    if (!navigation) navigation = top->navigationController();
    if (!navigation) return;
    navigation->pushViewController(controller(), animated);
}

void BaseCoordinator::dismiss(bool animated, Completion completion) {
    using Case = ModalTransition::Case;
    // Holds the coordinator until the end of the call, since the parent's map entry erased on the
    // way may be its last other owner.
    const auto self = shared_from_this();
    std::weak_ptr<BaseCoordinator> weak = self;
    // After show(), the recorded transition decides in place of the argument: false for asChild
    // and none, true for the other kinds.
    bool effective = animated;
    if (transition_)
        effective = transition_->kind() != Case::asChild && transition_->kind() != Case::none;
    const auto screen = controller();

    if (transition_ && transition_->kind() == Case::asChild) {
        screen->view()->removeFromSuperview();
        screen->removeFromParent();
        dismissSubject.onNext({});
    } else if (const auto navigation = screen->navigationController()) {
        // UIKit does not pop a navigation controller's root, so for the root screen the whole
        // navigation controller is dismissed; a screen further up the stack is popped.
        if (!navigation->viewControllers().empty() &&
            navigation->viewControllers().front() == screen) {
            navigation->dismiss(effective, [weak] { emitDismiss(weak); });
        } else {
            navigation->popViewController(animated);
            dismissSubject.onNext({});
        }
    } else {
        screen->dismiss(effective, [weak, completion] {
            if (completion) completion();
            emitDismiss(weak);
        });
    }
    // The event sent above may already have removed the entry through coordinate()'s subscription;
    // erasing an absent identifier does nothing.
    if (auto parent = parentCoordinator_.lock()) parent->childCoordinators_.erase(identifier_);
}

void BaseCoordinator::dismissChild(const std::shared_ptr<BaseCoordinator>& child, bool animated) {
    if (!child) return;
    // Looks among direct children only; a grandchild or an already removed child is ignored.
    const auto found = childCoordinators_.find(child->identifier_);
    if (found == childCoordinators_.end() || !found->second) return;
    // A copy of the pointer, because dismiss() erases this entry and invalidates the iterator.
    const auto registered = found->second;
    registered->dismiss(animated, nullptr);
}

// Works from the top of the presentation chain down. If A presents B and B presents C, the calls
// recurse to C, which is dismissed first, then B, then A, each waiting for the one above to
// finish. The caller's completion runs once, after A.
void BaseCoordinator::dismissAll(std::shared_ptr<UIViewController> from, Completion completion) {
    const auto start = from ? std::move(from) : controller();
    std::weak_ptr<BaseCoordinator> weak = shared_from_this();
    if (const auto presented = start->presentedViewController()) {
        dismissAll(presented, [weak, start, completion] {
            start->dismiss(true, [weak, completion] {
                emitDismiss(weak);
                if (completion) completion();
            });
        });
        return;
    }
    start->dismiss(true, [weak, completion] {
        emitDismiss(weak);
        if (completion) completion();
    });
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
BaseCoordinator::animationController(const std::shared_ptr<UIViewController>& forPresented,
                                     const std::shared_ptr<UIViewController>& presenting,
                                     const std::shared_ptr<UIViewController>& source) {
    (void)forPresented, (void)presenting, (void)source;
    const auto animator = transitionAnimator();
    // The animator serves both directions, so the flag is set at each request. A null result makes
    // UIKit use its standard transition.
    if (animator) animator->isPresenting = true;
    return animator;
}

std::shared_ptr<UIViewControllerAnimatedTransitioning>
BaseCoordinator::animationController(const std::shared_ptr<UIViewController>& forDismissed) {
    (void)forDismissed;
    const auto animator = transitionAnimator();
    if (animator) animator->isPresenting = false;
    return animator;
}
