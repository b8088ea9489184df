/*
 * Runs a transition from a claimed request to its cleanup, with state_ deciding which calls take
 * effect. start() builds the container, context, processors and animators, animate() starts the
 * animators and picks how to go on, and complete(bool) puts the views back, tells the delegates
 * and UIKit, and calls reset(). Between these, progress arrives either from the caller through
 * update() or from the progress runner, and both go through setProgress(). finish() and cancel()
 * ask the animators how long they still need and let the runner cover that time.
 */
#include "Vitalune/Components/Transitions/ZephTransition.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UITabBar.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewController.hpp"
#include "UIKit/UIWindow.hpp"
#include "Vitalune/Components/Transitions/DefaultAnimationPreprocessor.hpp"
#include "Vitalune/Components/Transitions/UIView+Zeph.hpp"
#include "Vitalune/Components/Transitions/UIViewController+Zeph.hpp"
#include "Vitalune/Components/Transitions/ZephContext.hpp"
#include "Vitalune/Components/Transitions/ZephCoreAnimationViewContext.hpp"
#include "Vitalune/Components/Transitions/ZephDefaultAnimator.hpp"
#include "Vitalune/Components/Transitions/ZephPlugin.hpp"
#include "Vitalune/Components/Transitions/ZephPreprocessors.hpp"
#include "Vitalune/Components/Transitions/ZephViewPropertyViewContext.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// Remaining times up to about 8.3 ms end the transition directly instead of starting the runner:
// 0.005 s completes at once, 0.02 s is run.
constexpr double completionTolerance = 1.0 / 120;

bool isOverFullScreen(const UIViewController& controller) {
    const auto style = controller.modalPresentationStyle();
    return style == UIModalPresentationStyle::overFullScreen ||
           style == UIModalPresentationStyle::overCurrentContext;
}

std::shared_ptr<UIView> viewOf(const std::shared_ptr<UIViewController>& controller) {
    return controller ? controller->view() : nullptr;
}

} // namespace

ZephTransition::~ZephTransition() = default;

ZephProgressRunner& ZephTransition::progressRunner() {
    // Made on first use because shared_from_this() works only once a shared_ptr owns the
    // transition, which is not yet so in its constructor. The weak pointer avoids a cycle between
    // the transition and the runner it owns.
    if (!progressRunner_)
        progressRunner_ = std::make_unique<ZephProgressRunner>(
            std::weak_ptr<ZephProgressRunnerDelegate>(shared_from_this()));
    return *progressRunner_;
}

bool ZephTransition::toOverFullScreen() const {
    // Inside a navigation or tab bar controller the modal style is ignored, so those transitions
    // never take the over-full-screen paths in start() and complete().
    if (inNavigationController_ || inTabBarController_) return false;
    return toViewController_ && isOverFullScreen(*toViewController_);
}

bool ZephTransition::fromOverFullScreen() const {
    if (inNavigationController_ || inTabBarController_) return false;
    return fromViewController_ && isOverFullScreen(*fromViewController_);
}

void ZephTransition::observeForProgressUpdate(std::shared_ptr<ZephProgressUpdateObserver> observer) {
    // reset() drops the whole list, so an observer has to be added again for the next transition.
    if (!progressUpdateObservers_) progressUpdateObservers_.emplace();
    progressUpdateObservers_->push_back(std::move(observer));
}

void ZephTransition::setState(ZephTransitionState state) {
    // Stored before anyone is called, so the callback and the delegate already read the new state.
    state_ = state;
    if (state != ZephTransitionState::notified && state != ZephTransitionState::starting) {
        // The exchange empties the member first, so the callback runs once even if it changes the
        // state again. It gets true when the animation begins, and false when the transition ends
        // first, for example through complete(false) in starting.
        if (auto callback = std::exchange(beginCallback_, nullptr))
            callback(state == ZephTransitionState::animating);
    }
    if (const auto delegate = delegate_.lock()) delegate->transitionDidChangeState(*this, state);
}

// Stores the progress in any state but drives observers, animators and UIKit's context only while
// animating. The delegate is told either way, including the return to 0 in reset().
void ZephTransition::setProgress(double progress) {
    progress_ = progress;
    if (state_ == ZephTransitionState::animating) {
        if (progressUpdateObservers_) {
            // Iterates over a copy, because an observer may add another one or end the transition,
            // and reset() destroys the list.
            const auto observers = *progressUpdateObservers_;
            for (const auto& observer : observers) observer->transitionProgressDidUpdate(progress);
        }
        // Animators seek in seconds: progress 0.25 of a total of 0.4 s is 0.1 s.
        const double timePassed = progress * totalDuration_;
        // While the runner plays, the animators advance on their own and only plugins that ask for
        // each frame are moved. Otherwise every animator is placed by hand, and that includes the
        // plugins, since start() adds them to animators_ too.
        if (progressRunner_ && progressRunner_->isRunning()) {
            for (const auto& plugin : plugins_)
                if (plugin->requirePerFrameCallback()) plugin->seekTo(timePassed);
        } else {
            const auto animators = animators_;
            for (const auto& animator : animators) animator->seekTo(timePassed);
        }
        if (const auto context = transitionContext_.lock())
            context->updateInteractiveTransition(progress);
    }
    if (const auto delegate = delegate_.lock()) delegate->transitionDidChangeProgress(*this, progress);
}

// Calls the action on the controller itself and then on what it contains. A navigation or tab bar
// controller whose top or selected screen is a delegate stops there, so its other screens hear
// nothing. If that screen is not a delegate, the search goes on through the children.
void ZephTransition::visitControllerDelegates(
    const std::shared_ptr<UIViewController>& controller,
    const std::function<void(ZephViewControllerDelegate&)>& action) {
    if (!controller) return;
    if (auto* delegate = dynamic_cast<ZephViewControllerDelegate*>(controller.get())) action(*delegate);
    if (const auto navigation = std::dynamic_pointer_cast<UINavigationController>(controller)) {
        const auto top = navigation->topViewController();
        if (auto* delegate = dynamic_cast<ZephViewControllerDelegate*>(top.get())) {
            action(*delegate);
            return;
        }
    } else if (const auto tabs = std::dynamic_pointer_cast<UITabBarController>(controller)) {
        const auto selected = tabs->selectedViewController();
        if (auto* delegate = dynamic_cast<ZephViewControllerDelegate*>(selected.get())) {
            action(*delegate);
            return;
        }
    }
    for (const auto& child : controller->children())
        if (child->isViewLoaded()) visitControllerDelegates(child, action);
}

void ZephTransition::transition(std::shared_ptr<UIViewController> from,
                                std::shared_ptr<UIViewController> to,
                                std::shared_ptr<UIView> container, Completion completion) {
    // A request made while another transition is under way is dropped, and its completion is not
    // called.
    if (state_ != ZephTransitionState::possible) return;
    setState(ZephTransitionState::notified);
    isPresenting_ = true;
    transitionContainer_ = std::move(container);
    fromViewController_ = std::move(from);
    toViewController_ = std::move(to);
    // The captured self makes the transition own itself until reset() clears the callback. The
    // caller's completion runs while the state is still completing, so a call to transition() from
    // inside it is ignored.
    completionCallback_ = [self = shared_from_this(), completion = std::move(completion)](bool finished) {
        if (completion) completion(finished);
        self->setState(ZephTransitionState::possible);
    };
    start();
}

void ZephTransition::start() {
    // Only a claimed transition starts, so a repeated call does nothing.
    if (state_ != ZephTransitionState::notified) return;
    setState(ZephTransitionState::starting);
    const auto fromView = viewOf(fromViewController_);
    const auto toView = viewOf(toViewController_);
    const auto uikitContext = transitionContext_.lock();

    if (fromView && toView) {
        // UIKit's context knows where the destination ends up; without one, the destination takes
        // the place of the source.
        toView->setFrame(uikitContext && toViewController_
                             ? uikitContext->finalFrame(toViewController_)
                             : fromView->frame());
        toView->setNeedsLayout();
        // Outside a window the layout waits until the view has been added to container_ further
        // down.
        if (toView->window()) toView->layoutIfNeeded();
    }
    if (fromViewController_ && toViewController_) {
        const auto from = fromViewController_;
        const auto to = toViewController_;
        visitControllerDelegates(from, [&](ZephViewControllerDelegate& d) {
            d.zephWillStartTransition();
            d.zephWillStartAnimatingToViewController(to);
        });
        visitControllerDelegates(to, [&](ZephViewControllerDelegate& d) {
            d.zephWillStartTransition();
            d.zephWillStartAnimatingFromViewController(from);
        });
    }

    // A snapshot left by a transition that ended before it animated goes first.
    if (fullScreenSnapshot_) std::exchange(fullScreenSnapshot_, nullptr)->removeFromSuperview();
    // The still picture covers the rearranging of the views below, and animate() removes it once
    // the animators are set. Passing false takes what is on screen now without waiting for pending
    // changes.
    const auto window = transitionContainer_ ? transitionContainer_->window() : nullptr;
    if (window) fullScreenSnapshot_ = window->snapshotView(false);
    if (!fullScreenSnapshot_ && fromView) fullScreenSnapshot_ = fromView->snapshotView(false);
    if (fullScreenSnapshot_) {
        if (window)
            window->addSubview(fullScreenSnapshot_);
        else if (transitionContainer_)
            transitionContainer_->addSubview(fullScreenSnapshot_);
    }

    for (const auto& controller : {fromViewController_, toViewController_}) {
        if (!controller) continue;
        auto& config = zeph(controller).config();
        // This is the container that complete() leaves inside a view after an over-full-screen
        // presentation. It has to go before that view is captured for a new transition.
        if (config.storedSnapshot) std::exchange(config.storedSnapshot, nullptr)->removeFromSuperview();
    }

    plugins_ = ZephPlugin::makeActivePlugins();
    processors_ = {Foundation::makeShared<IgnoreSubviewModifiersPreprocessor>(),
                   Foundation::makeShared<ConditionalPreprocessor>(),
                   Foundation::makeShared<DefaultAnimationPreprocessor>(),
                   Foundation::makeShared<MatchPreprocessor>(),
                   Foundation::makeShared<SourcePreprocessor>(),
                   Foundation::makeShared<CascadePreprocessor>()};
    animators_ = {Foundation::makeShared<ZephDefaultAnimator<ZephCoreAnimationViewContext>>(),
                  Foundation::makeShared<ZephDefaultAnimator<ZephViewPropertyViewContext>>()};
    // Each plugin plays both roles, and coming last in both lists it processes the views after the
    // built-in preprocessors.
    for (const auto& plugin : plugins_) {
        processors_.push_back(plugin);
        animators_.push_back(plugin);
    }

    // Full-screen presentations put their screens straight into the window, which also holds
    // the plugins' panels: the window keeps taking touches, and the container covering it takes
    // them in the screens' place when they may not have them.
    const bool inWindow = std::dynamic_pointer_cast<UIWindow>(transitionContainer_) != nullptr;
    if (transitionContainer_ && !inWindow)
        transitionContainer_->setUserInteractionEnabled(isUserInteractionEnabled_);
    container_ = Foundation::makeShared<UIView>(
        transitionContainer_ ? transitionContainer_->bounds() : CGRect{});
    container_->setUserInteractionEnabled(inWindow && !isUserInteractionEnabled_);
    // With an over-full-screen controller the container stays without a background, because a
    // colour would cover what should remain visible behind the screen.
    if (!toOverFullScreen() && !fromOverFullScreen()) container_->setBackgroundColor(containerColor_);
    if (transitionContainer_) transitionContainer_->addSubview(container_);
    context_ = Foundation::makeShared<ZephContext>(container_);
    // Processors, animators and the queued block below get a weak pointer, so none of them keeps
    // the transition alive through it.
    const std::weak_ptr<ZephTransition> self = shared_from_this();
    for (const auto& processor : processors_) processor->setZeph(self);
    for (const auto& animator : animators_) animator->setZeph(self);

    if (fromView && toView) {
        // Undoes saveAlphasInSubtree() from an earlier complete(), so the views are read with
        // their real alphas.
        context_->restoreStoredAlphasInSubtree(toView);
        context_->restoreStoredAlphasInSubtree(fromView);
        // The destination goes in first, so the source lies above it and the screen looks
        // unchanged.
        container_->addSubview(toView);
        container_->addSubview(fromView);
        toView->setNeedsUpdateConstraints();
        toView->setNeedsLayout();
        toView->layoutIfNeeded();
        // The views are collected only after the layout above, so the destination's subviews
        // already have their frames.
        context_->assignViews(zeph(fromView).transitionViews(), zeph(toView).transitionViews());
    }
    // Decides which side animate() snapshots first. Under auto_, a modal dismissal or a navigation
    // pop gives true, while a tab change gives false in either direction.
    context_->setInsertToViewFirst(
        viewOrderingStrategy_ == ZephViewOrderingStrategy::sourceViewOnTop ||
        (viewOrderingStrategy_ == ZephViewOrderingStrategy::auto_ && !isPresenting_ &&
         !inTabBarController_));

    const auto processors = processors_;
    for (const auto& processor : processors)
        processor->process(context_->fromViews(), context_->toViews());

    // Keeps the views that at least one animator accepts. The others are not hidden or snapshotted
    // one by one in animate().
    animatingFromViews_.clear();
    animatingToViews_.clear();
    for (const auto& view : context_->fromViews())
        if (std::any_of(animators_.begin(), animators_.end(),
                        [&](const auto& a) { return a->canAnimate(view, false); }))
            animatingFromViews_.push_back(view);
    for (const auto& view : context_->toViews())
        if (std::any_of(animators_.begin(), animators_.end(),
                        [&](const auto& a) { return a->canAnimate(view, true); }))
            animatingToViews_.push_back(view);
    // Keeps the destination from showing before the animation begins; animate() takes this back
    // first.
    if (toView) context_->hide(toView);

    if (inNavigationController_) {
        // A navigation transition animates in a later turn of the main queue. If it has been
        // destroyed by then, the lock fails, and if it has been completed, the state check in
        // animate() ends the call.
        Foundation::DispatchQueue::main().async([self] {
            if (const auto transition = self.lock()) transition->animate();
        });
        return;
    }
    animate();
}

void ZephTransition::animate() {
    if (state_ != ZephTransitionState::starting) return;
    setState(ZephTransitionState::animating);
    // The whole destination is shown again before its animated views are hidden singly, so its
    // other views stay visible.
    if (const auto toView = viewOf(toViewController_)) context_->unhide(toView);
    for (const auto& view : animatingFromViews_) context_->hide(view);
    for (const auto& view : animatingToViews_) context_->hide(view);
    const auto snapshotAll = [this](const std::vector<std::shared_ptr<UIView>>& views) {
        for (const auto& view : views) (void)context_->snapshotView(view);
    };
    if (context_->insertToViewFirst()) {
        snapshotAll(animatingToViews_);
        snapshotAll(animatingFromViews_);
    } else {
        snapshotAll(animatingFromViews_);
        snapshotAll(animatingToViews_);
    }
    if (const auto fromView = viewOf(fromViewController_)) fromView->layoutIfNeeded();

    // An infinite duration means that an animator waits for interaction, and it does not count
    // towards the total: 0.3, 0.5 and infinity give a total of 0.5 s and wantsInteractive.
    double maximum = 0;
    bool wantsInteractive = false;
    const auto animators = animators_;
    for (const auto& animator : animators) {
        std::vector<std::shared_ptr<UIView>> from, to;
        for (const auto& view : animatingFromViews_)
            if (animator->canAnimate(view, false)) from.push_back(view);
        for (const auto& view : animatingToViews_)
            if (animator->canAnimate(view, true)) to.push_back(view);
        const double duration = animator->animate(from, to);
        if (std::isinf(duration) && duration > 0)
            wantsInteractive = true;
        else if (duration > maximum)
            maximum = duration;
    }
    totalDuration_ = maximum;
    // The local copy is needed because complete() may reach reset(), which clears the member. The
    // comparison at the end spares a snapshot that a newer transition has stored meanwhile.
    const auto snapshot = fullScreenSnapshot_;
    // An outcome fixed while the state was notified comes first, then a progress set before the
    // animation began. Only without either does an infinite duration hold the transition at 0, and
    // otherwise it plays to its end.
    if (forceFinishing_)
        complete(*forceFinishing_);
    else if (startingProgress_)
        update(*startingProgress_);
    else if (wantsInteractive)
        update(0);
    else
        complete(totalDuration_, true);
    if (snapshot) snapshot->removeFromSuperview();
    if (fullScreenSnapshot_ == snapshot) fullScreenSnapshot_.reset();
}

// Lets the runner play the time that is left, forwards to finish or backwards to cancel.
void ZephTransition::complete(double after, bool finishing) {
    if (state_ != ZephTransitionState::animating && state_ != ZephTransitionState::starting &&
        state_ != ZephTransitionState::notified)
        return;
    if (after <= completionTolerance) {
        complete(finishing);
        return;
    }
    // The runner wants the full length, so the time left is scaled up. At progress 0.25 with 0.3 s
    // to finish, 0.3 / 0.75 gives 0.4 s, entered at 0.1 s. The lower bound of 0.01 avoids a
    // division by zero when nothing remains.
    const double remaining = finishing ? 1 - progress_ : progress_;
    const double totalTime = after / std::max(remaining, 0.01);
    progressRunner().run(totalTime * progress_, totalTime, !finishing);
}

void ZephTransition::complete(bool finished) {
    // Nothing has been built yet, so the outcome is only stored, and animate() completes with it
    // after start().
    if (state_ == ZephTransitionState::notified) {
        forceFinishing_ = finished;
        return;
    }
    if (state_ != ZephTransitionState::starting && state_ != ZephTransitionState::animating) return;
    assert(context_ && container_ && "a transition completes after its start made its context");
    // The callbacks below and reset() may drop the last other reference while this method still
    // runs.
    const auto keepAlive = shared_from_this();
    // Set before any cleanup, so a nested call to complete(), finish() or cancel() returns at its
    // state check.
    setState(ZephTransitionState::completing);
    if (progressRunner_) progressRunner_->stop();
    context_->clean();

    const auto toView = viewOf(toViewController_);
    const auto fromView = viewOf(fromViewController_);
    const auto uikitContext = transitionContext_.lock();
    if (toView && fromView) {
        // After a finished over-full-screen presentation the source stays visible behind the new
        // screen. Its snapshots are therefore kept: container_ moves into fromView and is
        // remembered in the config, and the alphas are saved for the next start() to restore.
        if (finished && isPresenting_ && toOverFullScreen()) {
            context_->unhideSubtree(toView);
            context_->removeSnapshotsInSubtree(toView);
            context_->saveAlphasInSubtree(fromView);
            zeph(fromViewController_).config().storedSnapshot = container_;
            if (const auto superview = container_->superview()) superview->addSubview(fromView);
            fromView->addSubview(container_);
        } else if (!finished && !isPresenting_ && fromOverFullScreen()) {
            context_->unhideSubtree(fromView);
            context_->removeSnapshotsInSubtree(fromView);
            context_->saveAlphasInSubtree(toView);
            zeph(toViewController_).config().storedSnapshot = container_;
            if (const auto superview = container_->superview()) superview->addSubview(toView);
            toView->addSubview(container_);
        } else {
            context_->unhideAllViews();
            context_->removeAllSnapshotViews();
        }
        if (transitionContainer_) {
            // The view that remains on screen is added last and so lies on top. The other one is
            // kept beneath it only for over-full-screen styles.
            if ((toOverFullScreen() && finished) || (fromOverFullScreen() && !finished))
                transitionContainer_->addSubview(finished ? fromView : toView);
            transitionContainer_->addSubview(finished ? toView : fromView);
        }
        // True for a cancelled presentation and a finished dismissal, when the presenting screen
        // has to return to the window. This must come before container_ is removed, since
        // afterwards it has no window to ask.
        if (isPresenting_ != finished && !inNavigationController_ && !inTabBarController_ &&
            uikitContext) {
            if (const auto window = container_->window())
                window->addSubview(isPresenting_ ? fromView : toView);
        }
    }
    // In the two over-full-screen cases container_ now sits inside a screen's view, so the
    // comparison fails and it stays there.
    if (container_->superview() == transitionContainer_) container_->removeFromSuperview();
    const auto animators = animators_;
    for (const auto& animator : animators) animator->clean();
    if (transitionContainer_) transitionContainer_->setUserInteractionEnabled(true);
    // Calls a copy, so the function object survives even if the member is cleared during the call.
    if (auto callback = completionCallback_) callback(finished);

    const auto from = fromViewController_;
    const auto to = toViewController_;
    const auto tabBarLayerOf = [](const std::shared_ptr<UIViewController>& controller) {
        const auto tabs = controller ? controller->tabBarController() : nullptr;
        // Checking for a loaded view first avoids creating the tab bar controller's view just to
        // clear its animations.
        if (tabs && tabs->isViewLoaded()) tabs->tabBar()->layer()->removeAllAnimations();
    };
    if (finished) {
        tabBarLayerOf(to);
        if (from && to) {
            visitControllerDelegates(from, [&](ZephViewControllerDelegate& d) {
                d.zephDidEndAnimatingToViewController(to);
                d.zephDidEndTransition();
            });
            visitControllerDelegates(to, [&](ZephViewControllerDelegate& d) {
                d.zephDidEndAnimatingFromViewController(from);
                d.zephDidEndTransition();
            });
        }
        if (uikitContext) uikitContext->finishInteractiveTransition();
    } else {
        tabBarLayerOf(from);
        if (from && to) {
            visitControllerDelegates(from, [&](ZephViewControllerDelegate& d) {
                d.zephDidCancelAnimatingToViewController(to);
                d.zephDidCancelTransition();
            });
            visitControllerDelegates(to, [&](ZephViewControllerDelegate& d) {
                d.zephDidCancelAnimatingFromViewController(from);
                d.zephDidCancelTransition();
            });
        }
        if (uikitContext) uikitContext->cancelInteractiveTransition();
    }
    // UIKit keeps the transition open until this call, and it expects the interactive part to be
    // finished or cancelled before it.
    if (uikitContext) uikitContext->completeTransition(finished);
    reset();
}

void ZephTransition::reset() {
    transitionContext_.reset();
    fromViewController_.reset();
    toViewController_.reset();
    inNavigationController_ = false;
    inTabBarController_ = false;
    forceNotInteractive_ = false;
    animatingToViews_.clear();
    animatingFromViews_.clear();
    progressUpdateObservers_.reset();
    transitionContainer_.reset();
    completionCallback_ = nullptr;
    forceFinishing_.reset();
    container_.reset();
    startingProgress_.reset();
    processors_.clear();
    animators_.clear();
    plugins_.clear();
    context_.reset();
    // A snapshot over the window must not outlive the transition that laid it.
    if (fullScreenSnapshot_) std::exchange(fullScreenSnapshot_, nullptr)->removeFromSuperview();
    // The state is not animating here, so this moves no animator and only reports 0 to the
    // delegate.
    setProgress(0);
    totalDuration_ = 0;
    // Comes last, so a delegate that hears of this change finds the fields above already cleared.
    setState(ZephTransitionState::possible);
}

// Goes to setProgress() and not to update(), because update() would stop the runner that is making
// this call.
void ZephTransition::runnerDidAdvance(double progress) { setProgress(progress); }

void ZephTransition::update(double progress) {
    if (state_ != ZephTransitionState::animating) {
        // Before the animation the value is stored unclamped, and animate() passes it back here.
        // An early 1.4 is thus kept as it is and becomes 1.0 when applied.
        startingProgress_ = progress;
        return;
    }
    // A new position from the caller takes over from a completion that is still playing.
    if (progressRunner_) progressRunner_->stop();
    setProgress(std::clamp(progress, 0.0, 1.0));
}

void ZephTransition::finish(bool animate) {
    if (state_ != ZephTransitionState::notified && state_ != ZephTransitionState::starting &&
        state_ != ZephTransitionState::animating)
        return;
    if (!animate) {
        complete(true);
        return;
    }
    double maxTime = 0;
    const auto animators = animators_;
    // The slowest animator sets the time left. In notified the list is still empty, so maxTime
    // stays 0 and complete() just records the outcome.
    for (const auto& animator : animators)
        maxTime = std::max(maxTime, animator->resume(progress_ * totalDuration_, false));
    complete(maxTime, true);
}

void ZephTransition::cancel(bool animate) {
    if (state_ != ZephTransitionState::notified && state_ != ZephTransitionState::starting &&
        state_ != ZephTransitionState::animating)
        return;
    if (!animate) {
        complete(false);
        return;
    }
    double maxTime = 0;
    const auto animators = animators_;
    for (const auto& animator : animators)
        maxTime = std::max(maxTime, animator->resume(progress_ * totalDuration_, true));
    complete(maxTime, false);
}

void ZephTransition::apply(const ZephModifiers& modifiers, const std::shared_ptr<UIView>& view) {
    if (state_ != ZephTransitionState::animating) return;
    const ZephTargetState state(modifiers);
    // The counterpart on the other screen gets the same state, so both halves of a match change
    // together. The view must not be null, since it is dereferenced here.
    if (const auto paired = context_->pairedView(*view))
        for (const auto& animator : animators_) animator->apply(state, paired);
    for (const auto& animator : animators_) animator->apply(state, view);
}

void ZephTransition::changeTarget(const ZephModifiers& modifiers, bool isDestination,
                                  const std::shared_ptr<UIView>& view) {
    if (state_ != ZephTransitionState::animating) return;
    const ZephTargetState state(modifiers);
    if (const auto paired = context_->pairedView(*view))
        for (const auto& animator : animators_) animator->changeTarget(state, !isDestination, paired);
    for (const auto& animator : animators_) animator->changeTarget(state, isDestination, view);
}

namespace {

// Kept through the Process object, so each process has its own holder instead of a global
// variable.
struct SharedTransition {
    std::shared_ptr<ZephTransition> transition;
};

} // namespace

std::shared_ptr<ZephTransition> Zeph::shared() {
    const auto holder = Foundation::Process::current().shared<SharedTransition>();
    // Made on first request, and again after setShared() has been given a null pointer.
    if (!holder->transition) holder->transition = Foundation::makeShared<ZephTransition>();
    return holder->transition;
}

void Zeph::setShared(std::shared_ptr<ZephTransition> transition) {
    // Code that already holds the earlier transition keeps using it; only later calls to shared()
    // see the new one.
    Foundation::Process::current().shared<SharedTransition>()->transition = std::move(transition);
}
