/*
 * Keeps a stack of child view controllers and moves it from one state to the next. Push, pop and
 * the other stack calls work out a new vector and hand it to changeStack, which updates children
 * and bar items at once, then either settles on the spot or starts a transition. That transition
 * ends in one of two closures, finish or cancel, and both clear transitioning_ and run the work
 * saved in queued_. View placement goes through installTopView and layoutContent, which can be
 * called repeatedly because they check what is already in the container.
 */
#include "UIKit/UINavigationController.hpp"

#include "Foundation/Shared.hpp"
#include "UIKit/UIEventDispatcher.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UINavigationBar.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UIScreenEdgePanGestureRecognizer.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"
#include "UIKit/detail/ControllerTransition.hpp"
#include "UIKit/detail/ControllerContainerView.hpp"

#include <algorithm>
#include <cassert>

using Foundation::DispatchQueue;

namespace {

bool contains(const std::vector<std::shared_ptr<UIViewController>>& list,
              const std::shared_ptr<UIViewController>& controller) {
    // Compares pointers, so two controllers match only when they are the same object.
    return std::find(list.begin(), list.end(), controller) != list.end();
}

} // namespace

namespace {

std::shared_ptr<UIGestureRecognizer> makeEdgeSwipe() {
    auto swipe = Foundation::makeShared<UIScreenEdgePanGestureRecognizer>();
    swipe->setEdges({UIRectEdge::left});
    return swipe;
}

} // namespace

UINavigationController::UINavigationController() : interactivePop_(makeEdgeSwipe()) {}

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> rootViewController)
    : pendingRoot_(std::move(rootViewController)), interactivePop_(makeEdgeSwipe()) {}

UINavigationController::~UINavigationController() = default;

// Does what the constructors cannot: shared_from_this() works only once a shared_ptr owns the
// object, and both the weak capture and changeStack need it. That is why the root waits in
// pendingRoot_ until here.
void UINavigationController::didConstruct() {
    UIViewController::didConstruct();
    // The recognizer is a member, so a strong capture in its target would form a cycle and keep
    // the controller alive for good.
    std::weak_ptr<UINavigationController> weak =
        std::static_pointer_cast<UINavigationController>(shared_from_this());
    interactivePop_->addTarget([weak](UIGestureRecognizer& recognizer) {
        if (const auto navigation = weak.lock()) navigation->edgePanChanged(recognizer);
    });
    if (pendingRoot_) changeStack({std::exchange(pendingRoot_, nullptr)}, false);
}

// Order matters here: installTopView returns early until setView has stored the container, and it
// can slide the top view below the bar only if the bar was added first.
void UINavigationController::loadView() {
    auto container =
        Foundation::makeShared<detail::ControllerContainerView>(UIScreen::mainScreen()->bounds());
    std::weak_ptr<UINavigationController> weak =
        std::static_pointer_cast<UINavigationController>(shared_from_this());
    container->setLayout([weak] {
        if (auto navigation = weak.lock()) navigation->layoutContent();
    });
    // Vetoes the edge swipe alone, when canSwipeBack() says no; any other recognizer is let
    // through, and so is everything once the controller is gone.
    container->setShouldBegin([weak](UIGestureRecognizer& recognizer) {
        const auto navigation = weak.lock();
        return !navigation || &recognizer != navigation->interactivePop_.get() ||
               navigation->canSwipeBack();
    });
    container->addGestureRecognizer(interactivePop_);
    setView(container);
    container->addSubview(navigationBar());
    installTopView();
}

// Builds the bar on first use. bar_ must be assigned before updateBarItems(), which does nothing
// while bar_ is null; this call also picks up stack changes made before the bar existed.
const std::shared_ptr<UINavigationBar>& UINavigationController::navigationBar() {
    if (!bar_) {
        bar_ = Foundation::makeShared<UINavigationBar>();
        std::weak_ptr<UINavigationController> weak =
            std::static_pointer_cast<UINavigationController>(shared_from_this());
        bar_->setBackAction([weak] {
            if (auto navigation = weak.lock()) navigation->popViewController(true);
        });
        updateBarItems();
    }
    return bar_;
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    if (presentedViewController()) return presentedViewController();
    return topViewController();
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::childrenForAppearance() const {
    if (auto top = topViewController()) return {top};
    return {};
}

// One controller anywhere in the stack is enough, not just the top one. With A, B, C where only B
// asks for it, the answer stays true while C is on top and turns false once B leaves.
bool UINavigationController::hidesBottomBar() const {
    return std::any_of(stack_.begin(), stack_.end(), [](const auto& controller) {
        return controller->hidesBottomBarWhenPushed();
    });
}

// Takes effect at the next layout pass, where layoutContent hides the bar and changes the
// children's top inset together. Without a loaded view only the flag is kept, and the first layout
// reads it.
void UINavigationController::setNavigationBarHidden(bool hidden, bool animated) {
    (void)animated;
    if (barHidden_ == hidden) return;
    barHidden_ = hidden;
    if (viewIfLoaded()) viewIfLoaded()->setNeedsLayout();
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller,
                                                bool animated) {
    assert(Foundation::isMainThread() && "UIKit is used on the main queue only");
    assert(controller && "push needs a controller");
    // The cast also catches subclasses of UINavigationController.
    if (std::dynamic_pointer_cast<UINavigationController>(controller)) {
        Foundation::print("Push refused: a navigation controller cannot be pushed");
        return;
    }
    if (controller->parent() || contains(stack_, controller) ||
        controller->presentingViewController()) {
        Foundation::print("Push refused: " + controller->className() + " is already on screen");
        return;
    }
    auto next = stack_;
    next.push_back(controller);
    changeStack(std::move(next), animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewController(bool animated) {
    // The whole pop is deferred, not a precomputed stack, so it removes whichever controller is on
    // top when the running transition ends. The caller gets null although a pop may still follow.
    if (transitioning_) {
        std::weak_ptr<UINavigationController> weak =
            std::static_pointer_cast<UINavigationController>(shared_from_this());
        whenIdle([weak, animated] {
            if (auto navigation = weak.lock()) navigation->popViewController(animated);
        });
        return nullptr;
    }
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    auto next = stack_;
    next.pop_back();
    changeStack(std::move(next), animated);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>>
UINavigationController::popToRootViewController(bool animated) {
    if (stack_.empty()) return {};
    return popToViewController(stack_.front(), animated);
}

// Everything above the target goes in a single change. With A, B, C, D and target B, found + 1
// points at C: C and D are returned in stack order and A, B remain. If the target is already on
// top, the range is empty and nothing changes.
std::vector<std::shared_ptr<UIViewController>>
UINavigationController::popToViewController(const std::shared_ptr<UIViewController>& controller,
                                            bool animated) {
    const auto found = std::find(stack_.begin(), stack_.end(), controller);
    if (found == stack_.end()) return {};
    std::vector<std::shared_ptr<UIViewController>> popped(found + 1, stack_.end());
    if (popped.empty()) return {};
    changeStack({stack_.begin(), found + 1}, animated);
    return popped;
}

void UINavigationController::setViewControllers(
    std::vector<std::shared_ptr<UIViewController>> controllers, bool animated) {
    changeStack(std::move(controllers), animated);
}

// Repeats the gesture's conditions by hand because no recognizer runs here. The delegate is asked
// last, so it hears the question only when a pop is otherwise possible.
bool UINavigationController::swipeBack() {
    if (!interactivePop_->isEnabled() || stack_.size() < 2 || transitioning_) return false;
    if (const auto delegate = interactivePop_->delegate();
        delegate && !delegate->gestureRecognizerShouldBegin(*interactivePop_))
        return false;
    popViewController(true);
    return true;
}

// Only stores the work; the closures that end a transition run it. Callers therefore test
// transitioning_ first, since work added while idle would sit until some later transition ends.
void UINavigationController::whenIdle(std::function<void()> work) {
    queued_.push_back(std::move(work));
}

std::shared_ptr<UIViewControllerTransitionCoordinator>
UINavigationController::transitionCoordinator() const {
    if (!transitioning_) return UIViewController::transitionCoordinator();
    std::weak_ptr<UINavigationController> weak = std::const_pointer_cast<UINavigationController>(
        std::static_pointer_cast<const UINavigationController>(shared_from_this()));
    // The coordinator may outlive the transition it was made for, so the state is tested again
    // when work arrives: queued if a transition is running, otherwise posted to the main queue.
    // Either way the work does not run inside the caller's own call.
    return Foundation::makeShared<UIViewControllerTransitionCoordinator>(
        [weak](UIViewControllerTransitionCoordinator::Work work) {
            const auto navigation = weak.lock();
            if (!navigation) return;
            if (navigation->transitioning_)
                navigation->whenIdle(std::move(work));
            else
                Foundation::DispatchQueue::main().async(std::move(work));
        });
}

// The one route by which the stack is changed, apart from the rollback in cancel. It needs shared
// ownership of this object, so it cannot be called from a constructor.
void UINavigationController::changeStack(std::vector<std::shared_ptr<UIViewController>> next,
                                         bool animated) {
    const auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    if (transitioning_) {
        std::weak_ptr<UINavigationController> weak = self;
        whenIdle([weak, next = std::move(next), animated]() mutable {
            if (auto navigation = weak.lock()) navigation->changeStack(std::move(next), animated);
        });
        return;
    }
    const auto from = topViewController();
    const auto previous = stack_;
    // Sorts controllers by membership, not position. Going from A, B, C to A, D gives removed = B,
    // C and added = D; A is in neither list and keeps its parent untouched.
    std::vector<std::shared_ptr<UIViewController>> removed;
    for (const auto& controller : stack_) {
        if (!contains(next, controller)) removed.push_back(controller);
    }
    std::vector<std::shared_ptr<UIViewController>> added;
    for (const auto& controller : next) {
        if (!contains(stack_, controller)) added.push_back(controller);
    }
    for (const auto& controller : added)
        addChild(controller);
    for (const auto& controller : removed)
        controller->willMove(nullptr);
    // Replaced before any view moves, so topViewController(), the bar and layoutContent already
    // see the new stack during the transition. The old one survives in previous for a rollback.
    stack_ = std::move(next);
    updateBarItems();
    const auto to = topViewController();

    const bool onScreen = isViewLoaded() && (appearanceState() == AppearanceState::appeared ||
                                             appearanceState() == AppearanceState::appearing);
    // No transition is needed when the top stays the same, as when only lower controllers are
    // swapped, or when nobody can see the change.
    if (from == to || !onScreen) {
        if (isViewLoaded()) {
            installTopView();
            if (from && from != to && from->viewIfLoaded() &&
                from->viewIfLoaded()->superviewPointer() == viewIfLoaded().get())
                from->viewIfLoaded()->removeFromSuperview();
        }
        // Null from and to keep finishChange from ending appearance transitions that were not
        // begun on this path. It also means the old top view had to be detached above.
        finishChange(nullptr, nullptr, removed);
        for (const auto& controller : added)
            controller->didMove(self);
        return;
    }

    // Set before the delegate and the appearance callbacks run, so a stack change they ask for is
    // queued instead of nesting inside this one.
    transitioning_ = true;
    const auto delegate = delegate_.lock();
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interaction;
    // The rest of an edge swipe slides the views itself: no animator is asked for.
    const auto motion = animated ? std::exchange(pendingMotion_, nullptr) : Motion{};
    if (animated && delegate && from && to && !motion) {
        // The direction follows from whether the arriving controller was in the old stack: A, B to
        // A is a pop, A to A, B a push. The same test serves setViewControllers.
        const auto operation = contains(previous, to) ? UINavigationControllerOperation::pop
                                                      : UINavigationControllerOperation::push;
        animator = delegate->animationController(*this, operation, from, to);
        if (animator) interaction = delegate->interactionController(*this, animator);
    }
    if (delegate && to) delegate->willShow(*this, to, animated);
    if (from) from->beginAppearanceTransition(false, animated);
    if (to) to->beginAppearanceTransition(true, animated);
    // Adds the arriving view while the leaving one stays in the container, so both can be seen
    // until finishChange removes the latter.
    installTopView();
    std::weak_ptr<UINavigationController> weak = self;
    // No touches while a push or pop animates, unless a finger drives it.
    const auto block = animated ? UIEventDispatcher::shared()->holdTransition(
                                      detail::startsInteractively(animator, interaction))
                                : nullptr;
    // Holds the controller weakly, so a transition that outlives it ends without effect. The
    // captured block stays alive as long as a copy of this closure does.
    auto finish = [weak, from, to, removed, added, animated, block] {
        const auto navigation = weak.lock();
        if (!navigation) return;
        navigation->finishChange(from, to, removed);
        // An animator may have moved the views about in the container: the top one goes back
        // under the bar.
        if (const auto& container = navigation->viewIfLoaded(); container && to && to->viewIfLoaded() &&
                                                                navigation->bar_) {
            // installTopView leaves a view alone when it is already in the container, so the order
            // under the bar has to be restored explicitly.
            if (to->viewIfLoaded()->superviewPointer() == container.get() &&
                navigation->bar_->superviewPointer() == container.get())
                container->insertSubviewBelow(to->viewIfLoaded(), navigation->bar_);
            navigation->installTopView();
        }
        for (const auto& controller : added) {
            // Callbacks during the transition may have given the controller another parent; it is
            // then not told that it has arrived here.
            if (controller->parent() == navigation) controller->didMove(navigation);
        }
        // Cleared before didShow, so a stack change made by the delegate there starts directly.
        navigation->transitioning_ = false;
        if (const auto d = navigation->delegate_.lock(); d && to) d->didShow(*navigation, to, animated);
        // Taken out before running, because queued work can start a new transition. Later stack
        // changes from this batch then find transitioning_ set and append themselves to the fresh
        // queued_, not to the vector being walked.
        auto queued = std::exchange(navigation->queued_, {});
        for (const auto& work : queued)
            work();
    };
    if (animator) {
        // A cancelled push or pop puts the stack, the views and the appearance back.
        auto cancel = [weak, from, to, previous, added] {
            const auto navigation = weak.lock();
            if (!navigation) return;
            navigation->stack_ = previous;
            navigation->updateBarItems();
            // Reverses the appearance begun earlier: the arriving controller is told it
            // disappears, and the leaving one below that it appears again, each begin matched by
            // an end.
            if (to) to->beginAppearanceTransition(false, false);
            if (to && to->viewIfLoaded()) to->viewIfLoaded()->removeFromSuperview();
            navigation->installTopView();
            if (to) to->endAppearanceTransition();
            if (from) {
                from->beginAppearanceTransition(true, false);
                from->endAppearanceTransition();
            }
            // Undoes addChild for the newcomers. Controllers that were to leave are still
            // children, since only finishChange removes them.
            for (const auto& controller : added) {
                controller->willMove(nullptr);
                controller->removeFromParent();
            }
            navigation->transitioning_ = false;
            auto queued = std::exchange(navigation->queued_, {});
            for (const auto& work : queued)
                work();
        };
        detail::runControllerTransition(animator, interaction, viewIfLoaded(), from, to,
                                [finish, cancel](bool didComplete) {
                                    if (didComplete)
                                        finish();
                                    else
                                        cancel();
                                });
        return;
    }
    // Without an animator, finish is run by the swipe's motion, after the default duration, or on
    // a later main queue turn. Even an unanimated change on screen thus leaves isTransitioning()
    // true when the call returns.
    if (motion)
        motion(finish);
    else if (animated)
        DispatchQueue::main().asyncAfter(defaultTransitionDuration, finish);
    else
        DispatchQueue::main().async(finish);
}

void UINavigationController::finishChange(
    const std::shared_ptr<UIViewController>& from, const std::shared_ptr<UIViewController>& to,
    const std::vector<std::shared_ptr<UIViewController>>& removed) {
    // The view goes only if its controller is no longer on top and it still sits directly in this
    // container; one that was moved elsewhere is left there.
    if (from && from != topViewController() && from->viewIfLoaded() &&
        from->viewIfLoaded()->superviewPointer() == viewIfLoaded().get())
        from->viewIfLoaded()->removeFromSuperview();
    if (from) from->endAppearanceTransition();
    if (to) to->endAppearanceTransition();
    for (const auto& controller : removed) {
        // Checked against the current stack, so a controller that is back in it keeps its parent.
        if (!contains(stack_, controller)) controller->removeFromParent();
    }
    // A changed stack can change hidesBottomBar(), so an enclosing tab bar controller is asked to
    // lay out again.
    if (auto tabs = tabBarController(); tabs && tabs->viewIfLoaded())
        tabs->viewIfLoaded()->setNeedsLayout();
}

void UINavigationController::installTopView() {
    const auto& container = viewIfLoaded();
    const auto top = topViewController();
    if (!container || !top) return;
    // Loads the top controller's view if needed. The container, by contrast, is only looked up, so
    // a stack change does not force it to load.
    const auto& topView = top->view();
    if (topView->superviewPointer() != container.get()) {
        if (bar_ && bar_->superviewPointer() == container.get())
            container->insertSubviewBelow(topView, bar_);
        else
            container->addSubview(topView);
    }
    layoutContent();
}

void UINavigationController::layoutContent() {
    const auto& container = viewIfLoaded();
    if (!container) return;
    const auto bounds = container->bounds();
    const auto& bar = navigationBar();
    bar->setHidden(barHidden_);
    // The bar reaches up behind the top safe area. With an inset of 47 and a bar height of 44 its
    // frame is 91 high.
    const CGFloat barHeight = container->safeAreaInsets().top + bar->barHeight();
    bar->setFrame({bounds.origin.x, bounds.origin.y, bounds.size.width, barHeight});
    // Covers each stack view now in the container, so on a push both the old and the new top are
    // sized. A controller being popped has already left stack_, and its view keeps its frame.
    for (const auto& controller : stack_) {
        const auto& childView = controller->viewIfLoaded();
        if (!childView || childView->superviewPointer() != container.get()) continue;
        childView->setFrame(bounds);
        auto insets = childView->additionalSafeAreaInsets();
        // Just the bar's own height is added, as the container's safe area already accounts for
        // the rest. Only the top edge is overwritten; the other additional insets stay as they
        // were.
        insets.top = barHidden_ ? 0 : bar->barHeight();
        childView->setAdditionalSafeAreaInsets(insets);
    }
}

// Items follow stack order, root first. Before the bar exists there is nothing to fill, and
// navigationBar() calls this again when it creates it.
void UINavigationController::updateBarItems() {
    if (!bar_) return;
    std::vector<std::shared_ptr<UINavigationItem>> items;
    items.reserve(stack_.size());
    for (const auto& controller : stack_)
        items.push_back(controller->navigationItem());
    bar_->setItems(std::move(items));
}
