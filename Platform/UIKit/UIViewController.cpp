/*
 * Runs a view controller's life: lazy view loading, appearance states passed down to children,
 * containment, and modal presentation and dismissal. Presenting and dismissing set their links and
 * flags at once but leave the visible work to a later main-queue turn, where a transition context
 * is built and run; its finish callback then settles state and runs completions. The presenter
 * owns what it presents, while the link back is weak. Deferred blocks hold controllers weakly and
 * check again when they run, because much can change in between.
 */
#include "UIKit/UIViewController.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"

#include "Foundation/Console.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UIEventDispatcher.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UINavigationItem.hpp"
#include "UIKit/UIPresentationController.hpp"
#include "UIKit/UIScreen.hpp"
#include "UIKit/UITabBarController.hpp"
#include "UIKit/UITabBarItem.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIViewControllerTransitioning.hpp"
#include "UIKit/UIWindow.hpp"
#include "UIKit/detail/ControllerTransition.hpp"
#include "UIKit/detail/SheetPresentation.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <set>
#include <typeinfo>

using Foundation::DispatchQueue;

namespace {

using Style = UIModalPresentationStyle;

// An automatic style behaves as a page sheet throughout: it gets the sheet frame and leaves the
// presenter on screen, so the presenter receives no disappearance calls.
Style effectiveStyle(Style style) {
    return style == Style::automatic ? Style::pageSheet : style;
}

// Both styles look for a context-defining ancestor and go inside its view, but only currentContext
// also makes the presenter disappear.
bool isCurrentContext(Style style) {
    return style == Style::currentContext || style == Style::overCurrentContext;
}

// Styles whose presented view hides the presenter's, which therefore disappears.
bool coversPresenter(Style style) {
    return style == Style::fullScreen || style == Style::currentContext;
}

bool isSheet(Style style) {
    return style == Style::pageSheet || style == Style::formSheet;
}

// Where a presented view goes: the presenter's view for current-context styles, otherwise the
// presenter's window (or, off screen, the presenter's view).
std::shared_ptr<UIView> containerFor(UIViewController& presenter, Style style) {
    const auto& presenterView = presenter.view();
    if (isCurrentContext(style)) return presenterView;
    if (auto window = presenterView->window()) return window;
    return presenterView;
}

// A page sheet leaves a strip of the presenter showing above it.
constexpr CGFloat sheetTopGap = 10;

CGRect presentedFrame(const UIView& container, Style style) {
    const auto bounds = container.bounds();
    if (!isSheet(style)) return bounds;
    // With bounds of 390 by 844 at the origin and a top inset of 47, top is 57 and the sheet is
    // 787 high, ending at the container's bottom edge. A container shorter than top gives height 0
    // instead of a negative one.
    const CGFloat top = container.safeAreaInsets().top + sheetTopGap;
    return {bounds.origin.x, bounds.origin.y + top, bounds.size.width,
            std::max<CGFloat>(0, bounds.size.height - top)};
}

class TransitionContext;

// The transitions whose animators have not completed them yet. When the process ends with one
// still running, its context lets go of its animator and its finish: an animation on a view the
// animator holds keeps the context in its completion, and the two would otherwise keep each other.
struct PendingTransitions {
    PendingTransitions() = default;
    PendingTransitions(const PendingTransitions&) = delete;
    PendingTransitions& operator=(const PendingTransitions&) = delete;
    // Defined below TransitionContext, because abandon() can be called only once that class is
    // complete.
    ~PendingTransitions();
    std::set<std::shared_ptr<TransitionContext>> contexts;
};

// What an animator sees of one transition, and the gate through which it ends. The finish runs at
// most once. Controllers and views are held weakly, so each accessor can return null if its object
// has gone while the transition was running.
class TransitionContext final : public UIViewControllerContextTransitioning {
public:
    using Finish = std::function<void(bool didComplete)>;

    TransitionContext(std::shared_ptr<UIView> container, std::shared_ptr<UIViewController> from,
                      std::shared_ptr<UIViewController> to, std::shared_ptr<UIView> fromView,
                      std::shared_ptr<UIView> toView, bool animated, Finish finish)
        : container_(std::move(container)), from_(std::move(from)), to_(std::move(to)),
          fromView_(std::move(fromView)), toView_(std::move(toView)), animated_(animated),
          finish_(std::move(finish)) {}

    std::shared_ptr<UIView> containerView() const override { return container_.lock(); }
    std::shared_ptr<UIViewController>
    viewController(UITransitionContextViewControllerKey key) const override {
        return key == UITransitionContextViewControllerKey::from ? from_.lock() : to_.lock();
    }
    std::shared_ptr<UIView> view(UITransitionContextViewKey key) const override {
        return key == UITransitionContextViewKey::from ? fromView_.lock() : toView_.lock();
    }
    bool isAnimated() const override { return animated_; }
    bool transitionWasCancelled() const override { return cancelled_; }
    void completeTransition(bool didComplete) override {
        // An empty finish marks a transition that has already completed or was abandoned, so a
        // second call does nothing.
        if (!finish_) return;
        cancelled_ = !didComplete;
        // The finish is taken out before it is called, so a nested completeTransition stops at the
        // guard above. The explicit null matters because a moved-from std::function is not
        // guaranteed to be empty.
        auto finish = std::move(finish_);
        finish_ = nullptr;
        // The process's set may hold the last reference to this context. Keeping the removed
        // pointer in a local lets the rest of this method use its members after the set has
        // dropped it.
        const auto keptAlive = release();
        finish(didComplete);
        if (const auto animator = std::exchange(animator_, nullptr))
            animator->animationEnded(didComplete);
    }
    // The incoming controller gets the frame stored by the code that started the transition, the
    // outgoing one its present frame. An unloaded outgoing view is not loaded just to answer; that
    // case, null and unrelated controllers give an empty rectangle.
    CGRect finalFrame(const std::shared_ptr<UIViewController>& controller) const override {
        if (!controller) return {};
        if (controller == to_.lock()) return finalToFrame_;
        if (controller == from_.lock() && controller->isViewLoaded())
            return controller->view()->frame();
        return {};
    }
    void updateInteractiveTransition(double percentComplete) override {
        percentComplete_ = percentComplete;
    }
    // Only marks the transition as cancelled. The finish still waits for completeTransition, whose
    // argument then overwrites this flag.
    void cancelInteractiveTransition() override { cancelled_ = true; }
    // Never completed: the finish and the animator go without being called.
    void abandon() {
        finish_ = nullptr;
        animator_.reset();
    }

    void setFinalToFrame(CGRect frame) { finalToFrame_ = frame; }
    void setAnimator(std::shared_ptr<UIViewControllerAnimatedTransitioning> animator) {
        animator_ = std::move(animator);
    }
    // An animator may hold the context weakly: it stays until it is completed, or until the
    // process ends (the process holds the pending ones, so none outlives it).
    void keepUntilCompleted(const std::shared_ptr<TransitionContext>& self) {
        Foundation::Process::current().shared<PendingTransitions>()->contexts.insert(self);
    }
    [[nodiscard]] double percentComplete() const { return percentComplete_; }

private:
    // Weak, as the controllers own their views: a transition still running (its finish waits on
    // the clock) must not keep a window that its owner let go, and an animator's completion
    // holds the context from an animation on the moving view's own layer, so a strong view here
    // would keep that view, and everything it holds, for good once the clock stops.
    std::weak_ptr<UIView> container_;
    std::weak_ptr<UIViewController> from_;
    std::weak_ptr<UIViewController> to_;
    std::weak_ptr<UIView> fromView_;
    std::weak_ptr<UIView> toView_;
    bool animated_;
    bool cancelled_ = false;
    Finish finish_;
    CGRect finalToFrame_{};
    double percentComplete_ = 0;
    // Told of the end; dropped then, so the animator and the context do not keep each other.
    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator_;

    // This context, no longer held by the process.
    std::shared_ptr<TransitionContext> release() {
        // Searches by raw address and copies the pointer before erasing, since erasing invalidates
        // the iterator. A context that ran without an animator was never put in the set, so the
        // result is null; its caller or the queued block keeps it alive instead.
        auto& pending = Foundation::Process::current().shared<PendingTransitions>()->contexts;
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->get() == this) {
                auto kept = *it;
                pending.erase(it);
                return kept;
            }
        return nullptr;
    }
};

PendingTransitions::~PendingTransitions() {
    for (const auto& context : contexts)
        context->abandon();
}

// Runs the transition through `animator`, the default timing, or (not animated) now.
void runTransition(const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator,
                   const std::shared_ptr<UIViewControllerInteractiveTransitioning>& interaction,
                   const std::shared_ptr<TransitionContext>& context, bool animated) {
    // Callers ask for an animator only when animated, so this branch is an animated one. The
    // context is registered before the animator starts, because the animator may complete it
    // during the call and release() must find it then.
    if (animator) {
        context->setAnimator(animator);
        context->keepUntilCompleted(context);
        if (detail::startsInteractively(animator, interaction))
            interaction->startInteractiveTransition(context);
        else
            animator->animateTransition(context);
        return;
    }
    if (animated) {
        // The queued block owns the context until the delay has passed, so it needs no entry in
        // the pending set.
        DispatchQueue::main().asyncAfter(UIViewController::defaultTransitionDuration,
                                         [context] { context->completeTransition(true); });
        return;
    }
    // The finish runs inside this call: an unanimated presentation or dismissal is over when
    // runTransition returns.
    context->completeTransition(true);
}

// Takes the list by value, so an item that queues more work on a controller cannot disturb this
// loop.
void runAll(std::vector<std::function<void()>> work) {
    for (const auto& item : work)
        item();
}

} // namespace

// Demangles the name and strips its namespaces; if demangling fails, the mangled name is used. The
// demangler allocates with malloc, hence the free, which accepts null.
std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    std::free(raw);
    // Template arguments are cut off before the last "::" is sought, so qualifiers inside them are
    // not mistaken for the type's own: app::Box<ui::Item> is searched as app::Box and yields
    // Box<ui::Item>.
    const auto head = name.substr(0, name.find('<'));
    const auto colon = head.rfind("::");
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

UIViewController::UIViewController() = default;

UIViewController::~UIViewController() {
    // A presented chain that dies with its presenter takes its views off the screen.
    for (auto presented = presented_; presented; presented = presented->presented_) {
        if (presented->view_) presented->view_->removeFromSuperview();
    }
}

std::string UIViewController::className() const {
    // typeid on a polymorphic object gives its dynamic type, so a subclass is reported under its
    // own name.
    return unqualifiedTypeName(typeid(*this));
}

// Needs a shared_ptr that already owns the controller, so it cannot be used in the constructor or
// destructor. Many methods below hold the result in a local to keep the controller alive while
// hooks and callbacks run.
std::shared_ptr<UIViewController> UIViewController::selfPointer() {
    return std::static_pointer_cast<UIViewController>(shared_from_this());
}

// ---- View -------------------------------------------------------------------------------------

const std::shared_ptr<UIView>& UIViewController::view() {
    loadViewIfNeeded();
    return view_;
}

void UIViewController::loadViewIfNeeded() {
    // loadingView_ stops recursion: a loadView override that calls view() gets the still empty
    // pointer back instead of starting another load.
    if (view_ || loadingView_) return;
    loadingView_ = true;
    loadView();
    // An override of loadView may leave the view unset; a plain screen-sized view then stands in,
    // so view() is not null once loading is done.
    if (!view_) view_ = Foundation::makeShared<UIView>(UIScreen::mainScreen()->bounds());
    // Cleared before viewDidLoad, which can use view() freely because view_ is set by now.
    loadingView_ = false;
    viewDidLoad();
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    view_ = std::move(view);
}

// Reading or setting these insets loads the view if it is not loaded yet, because the view is what
// stores them.
UIEdgeInsets UIViewController::additionalSafeAreaInsets() { return view()->additionalSafeAreaInsets(); }

void UIViewController::setAdditionalSafeAreaInsets(const UIEdgeInsets& insets) {
    view()->setAdditionalSafeAreaInsets(insets);
}

void UIViewController::loadView() {
    view_ = Foundation::makeShared<UIView>(UIScreen::mainScreen()->bounds());
}

// The navigation item is created here if needed, whereas a tab bar item is only updated if it
// exists; one created later copies title_ at that point.
void UIViewController::setTitle(std::optional<std::string> title) {
    title_ = std::move(title);
    navigationItem()->setTitle(title_);
    if (tabBarItem_) tabBarItem_->setTitle(title_);
}

// ---- Appearance -------------------------------------------------------------------------------

void UIViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    // States run from disappeared through appearing, appeared and disappearing back to
    // disappeared. A repeated begin in the same direction is ignored, for the children too, but
    // reversing halfway is allowed: a cancelled presentation goes from appearing straight to
    // disappearing.
    const auto self = selfPointer();
    if (isAppearing) {
        if (appearance_ == AppearanceState::appeared || appearance_ == AppearanceState::appearing)
            return;
        appearance_ = AppearanceState::appearing;
        appearanceAnimated_ = animated;
        // The view must exist before viewWillAppear uses it, and before childrenForAppearance
        // looks for child views inside it.
        loadViewIfNeeded();
        viewWillAppear(animated);
        viewWillAppearSubject_.onNext(animated);
    } else {
        if (appearance_ == AppearanceState::disappeared ||
            appearance_ == AppearanceState::disappearing)
            return;
        appearance_ = AppearanceState::disappearing;
        appearanceAnimated_ = animated;
        viewWillDisappear(animated);
        viewWillDisappearSubject_.onNext(animated);
    }
    for (const auto& child : childrenForAppearance())
        child->beginAppearanceTransition(isAppearing, animated);
}

void UIViewController::endAppearanceTransition() {
    const auto self = selfPointer();
    // Read before the hooks run, since a hook may begin another transition and overwrite the
    // stored value.
    const bool animated = appearanceAnimated_;
    if (appearance_ == AppearanceState::appearing) {
        appearance_ = AppearanceState::appeared;
        viewDidAppear(animated);
        viewDidAppearSubject_.onNext(animated);
    } else if (appearance_ == AppearanceState::disappearing) {
        appearance_ = AppearanceState::disappeared;
        viewDidDisappear(animated);
        viewDidDisappearSubject_.onNext(animated);
    } else {
        // Without a begin there is nothing to end, so an unmatched call fires no hooks and does
        // not reach the children.
        return;
    }
    for (const auto& child : childrenForAppearance())
        child->endAppearanceTransition();
}

// Only children whose loaded view lies inside this controller's view follow its appearance; a
// child kept off the hierarchy stays disappeared. The result is a separate list, so hooks may add
// or remove children while the caller loops over it.
std::vector<std::shared_ptr<UIViewController>> UIViewController::childrenForAppearance() const {
    std::vector<std::shared_ptr<UIViewController>> result;
    if (!view_) return result;
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendant(*view_)) result.push_back(child);
    }
    return result;
}

// ---- Containment ------------------------------------------------------------------------------

void UIViewController::addChild(const std::shared_ptr<UIViewController>& child) {
    assert(child && child.get() != this && "a controller cannot contain itself");
    // Adding a child again to the same parent changes nothing, so it cannot be listed twice. A
    // child of another parent leaves that one first.
    if (child->parent_.lock().get() == this) return;
    if (child->parent()) child->removeFromParent();
    const auto self = selfPointer();
    // didMove is not called from here. The container calls it once the child's view is in place,
    // and that call is what lets the child appear under a parent already on screen.
    child->willMove(self);
    children_.push_back(child);
    child->parent_ = self;
}

void UIViewController::removeFromParent() {
    // The erase below may drop the last other reference to this controller, so self must last
    // until didMove has run.
    const auto self = selfPointer();
    const auto parent = parent_.lock();
    if (!parent) return;
    // A visible child disappears while it still has its parent. Its view is not taken out of the
    // hierarchy here.
    if (appearance_ == AppearanceState::appeared || appearance_ == AppearanceState::appearing) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_.reset();
    didMove(nullptr);
}

void UIViewController::willMove(const std::shared_ptr<UIViewController>& toParent) {
    willMoveToParentViewController(toParent);
}

void UIViewController::didMove(const std::shared_ptr<UIViewController>& toParent) {
    const auto self = selfPointer();
    didMoveToParentViewController(toParent);
    didMoveSubject_.onNext(toParent);
    if (!toParent || toParent->appearance_ == AppearanceState::disappeared ||
        toParent->appearance_ == AppearanceState::disappearing)
        return;
    // A child embedded in a parent on screen appears with its view on the next turn.
    std::weak_ptr<UIViewController> weakChild = self;
    std::weak_ptr<UIViewController> weakParent = toParent;
    DispatchQueue::main().async([weakChild, weakParent] {
        const auto child = weakChild.lock();
        const auto parent = weakParent.lock();
        // All conditions are tested again on the later turn: the child may have changed parents,
        // lost its place in the view tree, or already appeared along with its parent.
        if (!child || !parent || child->parent() != parent) return;
        if (child->appearance_ != AppearanceState::disappeared || !child->view_ || !parent->view_ ||
            !child->view_->isDescendant(*parent->view_))
            return;
        // A parent that is still appearing is accepted. The child then reaches appeared first, and
        // the parent's later end call finds nothing to end in it.
        if (parent->appearance_ != AppearanceState::appeared &&
            parent->appearance_ != AppearanceState::appearing)
            return;
        child->beginAppearanceTransition(true, false);
        child->endAppearanceTransition();
    });
}

// The search starts at the parent, so a navigation controller does not return itself but one that
// encloses it, if there is one. The nearest match wins.
std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto node = parent(); node; node = node->parent()) {
        if (auto navigation = std::dynamic_pointer_cast<UINavigationController>(node))
            return navigation;
    }
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto node = parent(); node; node = node->parent()) {
        if (auto tabs = std::dynamic_pointer_cast<UITabBarController>(node)) return tabs;
    }
    return nullptr;
}

// Created on first use with the current title; later titles arrive through setTitle.
const std::shared_ptr<UINavigationItem>& UIViewController::navigationItem() {
    if (!navigationItem_) {
        navigationItem_ = Foundation::makeShared<UINavigationItem>();
        navigationItem_->setTitle(title_);
    }
    return navigationItem_;
}

const std::shared_ptr<UITabBarItem>& UIViewController::tabBarItem() {
    if (!tabBarItem_) {
        tabBarItem_ = Foundation::makeShared<UITabBarItem>();
        tabBarItem_->setTitle(title_);
    }
    return tabBarItem_;
}

// Passing null drops the item, and the next tabBarItem() call makes a new one from the title. An
// enclosing tab bar controller is told either way.
void UIViewController::setTabBarItem(std::shared_ptr<UITabBarItem> item) {
    tabBarItem_ = std::move(item);
    if (auto tabs = tabBarController()) tabs->tabBarItemsDidChange();
}

// ---- Presentation -----------------------------------------------------------------------------

const std::shared_ptr<UIPresentationController>& UIViewController::presentationController() {
    if (!presentationController_)
        presentationController_ = Foundation::makeShared<UIPresentationController>(selfPointer());
    return presentationController_;
}

// Picks who really presents. Current-context styles stop at the nearest controller, this one
// included, that defines a context; otherwise the walk ends at the topmost parent. A full-screen
// present from a screen in a navigation controller inside a tab bar controller is thus made by the
// tab bar controller.
std::shared_ptr<UIViewController> UIViewController::presentationContext(bool currentContext) {
    auto node = selfPointer();
    while (true) {
        if (currentContext && node->definesContext_) return node;
        auto up = node->parent();
        if (!up) return node;
        node = std::move(up);
    }
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    if (presented_) return presented_;
    // When an ancestor presented on this controller's behalf, only a weak note is kept. It counts
    // only while that ancestor still presents the same controller, so a stale note reads as null.
    const auto forMe = presentedForMe_.lock();
    if (!forMe) return nullptr;
    // Still shown by the ancestor that presented it.
    const auto presenter = forMe->presenting_.lock();
    return presenter && presenter->presented_ == forMe ? forMe : nullptr;
}

void UIViewController::present(const std::shared_ptr<UIViewController>& controller, bool animated,
                               Completion completion) {
    assert(Foundation::isMainThread() && "UIKit is used on the main queue only");
    assert(controller && "present needs a controller");
    const auto style = effectiveStyle(controller->style_);
    const auto presenter = presentationContext(isCurrentContext(style));
    // A presenter shows one controller at a time. A refused request leaves all links untouched and
    // does not run the completion.
    if (presenter->presented_) {
        Foundation::print("Presentation refused: " + presenter->className() + " already presents " +
                          presenter->presented_->className() + ", so " + controller->className() +
                          " is not shown");
        return;
    }
    // Refuses a controller that has a presenter or a parent, and one that is the presenter itself
    // or lies above it. The walk climbs parents first and goes to the presenting controller when
    // there is no parent, so the links cannot form a loop.
    bool alreadyShown = controller->presenting_.lock() || controller->parent();
    for (auto node = presenter; node && !alreadyShown;) {
        alreadyShown = node == controller;
        auto up = node->parent();
        node = up ? up : node->presentingViewController();
    }
    if (alreadyShown) {
        Foundation::print("Presentation refused: " + controller->className() +
                          " is already on screen");
        return;
    }
    // The links are set now, though the view moves on a later turn. A second present in the same
    // turn is therefore refused, and a dismiss called right after this one finds the controller.
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    if (presenter.get() != this) presentedForMe_ = controller;
    controller->beingPresented_ = true;
    (void)controller->presentationController();
    // presented_ is the owning link. If the presenter dies before the block runs and nobody else
    // holds the controller, neither the presentation nor its completion runs.
    std::weak_ptr<UIViewController> weak = controller;
    DispatchQueue::main().async([weak, animated, completion = std::move(completion)] {
        if (auto presented = weak.lock()) presented->runPresentation(animated, completion);
    });
}

void UIViewController::runPresentation(bool animated, Completion completion) {
    const auto self = selfPointer();
    const auto presenter = presenting_.lock();
    // The presenter went away in the meantime. Queued work still runs, so a dismissal asked for
    // during the wait can report its completion.
    if (!presenter) {
        beingPresented_ = false;
        endModalTransition(true);
        return;
    }
    const auto style = effectiveStyle(style_);
    const bool covers = coversPresenter(style);
    const auto container = containerFor(*presenter, style);
    const auto& presentedView = view();
    // The frame is set before the appearance hooks, so viewWillAppear sees the final size. The
    // view joins the container only after both will-hooks have run, the presenter's first.
    presentedView->setFrame(presentedFrame(*container, style));
    if (covers) presenter->beginAppearanceTransition(false, animated);
    beginAppearanceTransition(true, animated);
    container->addSubview(presentedView);
    if (isSheet(style))
        detail::SheetPresentation::willPresent(self, container, presentedView, animated);

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interaction;
    if (animated) {
        // The delegate may decline by returning no animator; the default timing then applies, and
        // no interaction controller is asked for.
        if (auto delegate = transitioningDelegate()) {
            animator = delegate->animationController(self, presenter, presenter);
            if (animator) interaction = delegate->interactionControllerForPresentation(animator);
        }
    }
    std::weak_ptr<UIViewController> weakSelf = self;
    std::weak_ptr<UIViewController> weakPresenter = presenter;
    // No touches until the transition has finished (or its context has gone), unless it is
    // driven interactively.
    const auto block = animated ? UIEventDispatcher::shared()->holdTransition(
                                      detail::startsInteractively(animator, interaction))
                                : nullptr;
    // The presenter's view is passed as the outgoing view only when it is covered; otherwise it
    // stays in place and the animator gets null. The finish never reads block: capturing it is
    // what holds off touches until the finish is destroyed.
    auto context = Foundation::makeShared<TransitionContext>(
        container, presenter, self, covers ? presenter->view_ : nullptr, presentedView, animated,
        [weakSelf, weakPresenter, covers, completion, block](bool didComplete) {
            if (auto presented = weakSelf.lock())
                presented->finishPresentation(weakPresenter.lock(), covers, didComplete,
                                              completion);
        });
    context->setFinalToFrame(presentedView->frame());
    // Fades up to the view's own alpha rather than to 1, so a view set to 0.8 goes from 0 to 0.8.
    // The fade lasts as long as the delay runTransition uses when there is no animator.
    if (dissolves(animated, animator)) {
        const auto alpha = presentedView->alpha();
        presentedView->setAlpha(0);
        UIView::animate(defaultTransitionDuration, [presentedView, alpha] {
            presentedView->setAlpha(alpha);
        });
    }
    runTransition(animator, interaction, context, animated);
}

void UIViewController::finishPresentation(const std::shared_ptr<UIViewController>& presenter,
                                          bool covers, bool didComplete,
                                          const Completion& completion) {
    const auto self = selfPointer();
    beingPresented_ = false;
    // A cancelled presentation is undone without its completion: the presented view leaves and a
    // covered presenter appears again. presenting_ is cleared before the queued work runs, so a
    // waiting dismissal only calls its completion instead of dismissing again.
    if (!didComplete) {
        beginAppearanceTransition(false, false);
        if (view_) detail::SheetPresentation::didEnd(*view_);
        if (view_) view_->removeFromSuperview();
        endAppearanceTransition();
        if (presenter) {
            if (covers) {
                presenter->beginAppearanceTransition(true, false);
                presenter->endAppearanceTransition();
            }
            if (presenter->presented_ == self) presenter->presented_.reset();
        }
        presenting_.reset();
        endModalTransition(true);
        return;
    }
    // The presented controller's did-appear comes before the presenter's did-disappear, and the
    // completion before queued work, so a dismissal requested during the presentation starts after
    // its completion.
    endAppearanceTransition();
    if (covers && presenter) presenter->endAppearanceTransition();
    if (completion) completion();
    endModalTransition(true);
}

// Does not check whether a transition is running: work added while idle waits for the next modal
// transition to end.
void UIViewController::afterCurrentTransition(std::function<void()> work) {
    afterTransition_.push_back(std::move(work));
}

void UIViewController::endModalTransition(bool runQueued) {
    // Each list is emptied before its items run, so work they add goes to a fresh list.
    // Coordinated completions run even after a cancelled dismissal, while queued work is then kept
    // for a later end.
    runAll(std::exchange(coordinatedCompletions_, {}));
    if (runQueued) runAll(std::exchange(afterTransition_, {}));
}

void UIViewController::dismiss(bool animated, Completion completion) {
    assert(Foundation::isMainThread() && "UIKit is used on the main queue only");
    std::shared_ptr<UIViewController> dismissed;
    // Climbs from this controller to the first that presents something or was itself presented,
    // testing the former first. If first presents second and second presents third, dismiss on
    // second removes third, and dismiss on third also removes third.
    for (auto node = selfPointer(); node; node = node->parent()) {
        if (node->presented_) {
            dismissed = node->presented_;
            break;
        }
        if (node->presenting_.lock()) {
            dismissed = node;
            break;
        }
    }
    // With nothing to dismiss, the completion still runs, on a later turn.
    if (!dismissed) {
        if (completion) DispatchQueue::main().async(std::move(completion));
        return;
    }
    // A dismissal asked for while one is under way starts nothing; its completion runs with the
    // running one's end only when that one has none of its own (a sheet swiped away, say).
    if (dismissed->beingDismissed_) {
        if (completion && !dismissed->dismissalCompletes_) {
            dismissed->dismissalCompletes_ = true;
            dismissed->afterCurrentTransition(std::move(completion));
        }
        return;
    }
    dismissed->dismissalCompletes_ = static_cast<bool>(completion);
    // A presentation under way is allowed to finish, and the dismissal is queued behind it.
    // beingDismissed_ is set during the wait so that further dismiss calls do not queue a second
    // one. If the presentation was cancelled, only the completion runs.
    if (dismissed->beingPresented_) {
        std::weak_ptr<UIViewController> weak = dismissed;
        dismissed->afterCurrentTransition([weak, animated, completion] {
            if (auto presented = weak.lock(); presented && presented->presenting_.lock()) {
                presented->beingDismissed_ = false;
                presented->dismissPresented(animated, completion);
            } else if (completion) {
                completion();
            }
        });
        dismissed->beingDismissed_ = true;
        return;
    }
    dismissed->dismissPresented(animated, std::move(completion));
}

void UIViewController::dismissPresented(bool animated, Completion completion) {
    // Set before the deferred block, so another dismiss in the same turn is recognised as a
    // repeat. If the controller is gone when the block runs, the completion is still called.
    beingDismissed_ = true;
    std::weak_ptr<UIViewController> weak = selfPointer();
    DispatchQueue::main().async([weak, animated, completion = std::move(completion)] {
        if (auto dismissed = weak.lock())
            dismissed->runDismissal(animated, completion);
        else if (completion)
            completion();
    });
}

// Removes everything presented above this controller, topmost first and without animation. The
// local top keeps each controller alive past the reset of the link that owned it.
void UIViewController::tearDownPresentedChain() {
    if (!presented_) return;
    const auto top = presented_;
    top->tearDownPresentedChain();
    top->beginAppearanceTransition(false, false);
    if (top->view_) detail::SheetPresentation::didEnd(*top->view_);
    if (top->view_) top->view_->removeFromSuperview();
    top->endAppearanceTransition();
    top->presenting_.reset();
    top->beingPresented_ = false;
    top->beingDismissed_ = false;
    presented_.reset();
}

void UIViewController::runDismissal(bool animated, Completion completion) {
    const auto self = selfPointer();
    const auto presenter = presenting_.lock();
    // Whatever this controller presents goes first and at once, even when its own dismissal is
    // animated.
    tearDownPresentedChain();
    const auto style = effectiveStyle(style_);
    const bool covers = coversPresenter(style) && presenter;
    // Without a presenter there is no controller to return to, so no transition is built and
    // finishDismissal does the whole job.
    if (!presenter) {
        finishDismissal(nullptr, false, completion);
        return;
    }
    if (covers) presenter->beginAppearanceTransition(true, animated);
    beginAppearanceTransition(false, animated);
    if (view_) detail::SheetPresentation::willDismiss(*view_, animated);

    std::shared_ptr<UIViewControllerAnimatedTransitioning> animator;
    std::shared_ptr<UIViewControllerInteractiveTransitioning> interaction;
    if (animated) {
        if (auto delegate = transitioningDelegate()) {
            animator = delegate->animationController(self);
            if (animator) interaction = delegate->interactionControllerForDismissal(animator);
        }
    }
    // The transition takes place in whatever view now holds the dismissed one. A view with no
    // superview serves as its own container, and an unloaded view leaves the container null.
    std::shared_ptr<UIView> container = view_ ? view_->superview() : nullptr;
    if (!container) container = view_;
    std::weak_ptr<UIViewController> weakSelf = self;
    std::weak_ptr<UIViewController> weakPresenter = presenter;
    const auto block = animated ? UIEventDispatcher::shared()->holdTransition(
                                      detail::startsInteractively(animator, interaction))
                                : nullptr;
    // The roles are the reverse of a presentation: this controller is the outgoing side and the
    // presenter the incoming one, whose view is passed only if it had been covered.
    auto context = Foundation::makeShared<TransitionContext>(
        container, self, presenter, view_, covers ? presenter->view_ : nullptr, animated,
        [weakSelf, weakPresenter, covers, completion, block](bool didComplete) {
            const auto dismissed = weakSelf.lock();
            if (!dismissed) return;
            const auto presenter = weakPresenter.lock();
            if (didComplete) {
                dismissed->finishDismissal(presenter, covers, completion);
                return;
            }
            // A cancelled dismissal leaves everything where it was.
            dismissed->beginAppearanceTransition(true, false);
            dismissed->endAppearanceTransition();
            if (covers && presenter) {
                presenter->beginAppearanceTransition(false, false);
                presenter->endAppearanceTransition();
            }
            // Clearing the flag allows a new dismissal later. The completion of the cancelled one
            // is not called.
            dismissed->beingDismissed_ = false;
            dismissed->endModalTransition(false);
        });
    if (view_ && dissolves(animated, animator)) {
        const auto dissolving = view_;
        // Saved so that finishDismissal can restore it; otherwise a controller presented again
        // would come back fully transparent.
        alphaBeforeDissolve_ = dissolving->alpha();
        UIView::animate(defaultTransitionDuration, [dissolving] { dissolving->setAlpha(0); });
    }
    // The presenter's view is not loaded just for this: if it is unloaded, the final frame stays
    // empty.
    if (container && presenter->isViewLoaded()) context->setFinalToFrame(container->bounds());
    runTransition(animator, interaction, context, animated);
}

bool UIViewController::dissolves(
    bool animated, const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) const {
    return animated && !animator && transitionStyle_ == UIModalTransitionStyle::crossDissolve;
}

void UIViewController::finishDismissal(const std::shared_ptr<UIViewController>& presenter,
                                       bool covers, const Completion& completion) {
    const auto self = selfPointer();
    // Without a presenter, runDismissal has begun no disappearance, so it begins here to pair with
    // the end below. If the presenter vanished midway, the state is already disappearing and this
    // call does nothing.
    if (!presenter) beginAppearanceTransition(false, false);
    if (view_) detail::SheetPresentation::didEnd(*view_);
    if (view_) view_->removeFromSuperview();
    // Restored after the view has left the screen and without animation, so the change is not
    // seen. The exchange empties the saved value, so it is applied once.
    if (const auto alpha = std::exchange(alphaBeforeDissolve_, std::nullopt); alpha && view_)
        UIView::performWithoutAnimation([&] { view_->setAlpha(*alpha); });
    endAppearanceTransition();
    if (covers && presenter) presenter->endAppearanceTransition();
    beingDismissed_ = false;
    presenting_.reset();
    // The presenter's link and both modal markers are cleared before the completion runs, so the
    // completion can present again from the same presenter. This local and self keep the dismissed
    // controller alive until the method returns.
    std::shared_ptr<UIViewController> released;
    if (presenter && presenter->presented_ == self) released = std::move(presenter->presented_);
    if (presentationController_) presentationController_->presentedViewDidDismiss();
    if (completion) completion();
    endModalTransition(true);
}

// The animation work runs at once, inside this call. The completion goes to whenEnded_ if there is
// one, otherwise to the main queue.
bool UIViewControllerTransitionCoordinator::animateAlongsideTransition(const Work& animation,
                                                                       Work completion) {
    if (animation) animation();
    if (!completion) return true;
    if (whenEnded_)
        whenEnded_(std::move(completion));
    else
        Foundation::DispatchQueue::main().async(std::move(completion));
    return true;
}

std::shared_ptr<UIViewControllerTransitionCoordinator>
UIViewController::transitionCoordinator() const {
    // Looks for a modal move in this controller, then in the one it presents, then in its parents
    // by recursion. If none is moving, the result is null.
    const auto moves = [](const UIViewController& c) {
        return c.beingPresented_ || c.beingDismissed_;
    };
    std::shared_ptr<UIViewController> moving;
    if (moves(*this))
        moving = std::const_pointer_cast<UIViewController>(
            std::static_pointer_cast<const UIViewController>(shared_from_this()));
    else if (presented_ && moves(*presented_))
        moving = presented_;
    if (!moving) {
        const auto container = parent();
        return container ? container->transitionCoordinator() : nullptr;
    }
    std::weak_ptr<UIViewController> weak = moving;
    return Foundation::makeShared<UIViewControllerTransitionCoordinator>(
        [weak, moves](UIViewControllerTransitionCoordinator::Work work) {
            const auto controller = weak.lock();
            if (!controller) return;
            // Checked when work is registered, not when the coordinator is made. If the transition
            // has ended by then, the work is posted to the main queue instead of waiting for the
            // next transition; if the controller has gone, it is dropped.
            if (moves(*controller))
                controller->coordinatedCompletions_.push_back(std::move(work));
            else
                DispatchQueue::main().async(std::move(work));
        });
}

void UIViewController::viewWillTransition(
    CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator) {
    // Loops over a copy because a child's override may change the containment. Children receive
    // the same size and coordinator as this controller.
    const auto children = children_;
    for (const auto& child : children) child->viewWillTransition(size, coordinator);
}
