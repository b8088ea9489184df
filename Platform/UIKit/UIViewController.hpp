#pragma once
// UIViewController: owns one screen's root view, loads it on first use, and takes part in the
// appearance life cycle (will/did appear, will/did disappear), in containment (a parent keeps its
// children; a child knows its parent weakly) and in modal presentation (a presenter keeps what it
// presents; the presented controller knows its presenter weakly). Made with make<T>() so that the
// did-construct hook of the most-derived class runs once construction is over. Main queue only.
//
// Appearance states: disappeared → appearing → appeared → disappearing → disappeared. Each
// will-callback moves to the transitional state and each did-callback ends it; a callback that
// would not change the state is skipped, so no controller hears the same callback twice in a row.
//
// Transitions run on the main queue's clock: `present` and `dismiss` record the change at once
// (so a second `present` on the same presenter is refused) and start the transition on a later
// turn; a non-animated one ends on that turn, an animated one when its animator completes it
// (the default animation lasts defaultTransitionDuration). Over-full-screen, over-current-context
// and page-sheet presentations leave the presenter's view where it is and give the presenter no
// appearance callbacks; full-screen and current-context ones make it disappear and reappear.

#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIGeometry.hpp"
#include "UIKit/UIResponder.hpp"
#include "UIKit/UIStatusBarStyle.hpp"
#include "UIKit/UIViewController+Construction.hpp"

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

class UIView;
class UINavigationController;
class UINavigationItem;
class UIPresentationController;
class UITabBarController;
class UITabBarItem;
class UIViewControllerAnimatedTransitioning;
class UIViewControllerTransitioningDelegate;

// A transition under way, for what should happen alongside it or after it: a size transition (a
// turn of the device, immediate in the stand-in), a navigation controller's push or pop, or a
// present or dismiss.
class UIViewControllerTransitionCoordinator {
public:
    using Work = std::function<void()>;
    // An immediate transition: completions run on the next turn of the main queue.
    UIViewControllerTransitionCoordinator() = default;
    // A running one: `whenEnded` keeps each completion until the transition has ended.
    explicit UIViewControllerTransitionCoordinator(std::function<void(Work)> whenEnded)
        : whenEnded_(std::move(whenEnded)) {}

    [[nodiscard]] Foundation::TimeInterval transitionDuration() const { return 0; }
    // Runs `animation` now and `completion` once the transition has ended; always taken.
    bool animateAlongsideTransition(const Work& animation, Work completion);

private:
    std::function<void(Work)> whenEnded_;
};

enum class UIModalPresentationStyle {
    fullScreen,
    pageSheet,
    formSheet,
    currentContext,
    custom,
    overFullScreen,
    overCurrentContext,
    popover,
    none,
    automatic
};

// How a presented controller comes on screen when the presentation is animated without a
// transitioning delegate's animator: sliding up from the bottom (kept as a plain timed change
// here), flipped, dissolving in over the presenter (alpha 0 to its own in
// defaultTransitionDuration, and back to 0 when dismissed), or curled up.
enum class UIModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };

class UIViewController : public UIResponder {
public:
    using TwoPhaseRoot = UIViewController;
    using Completion = std::function<void()>;

    enum class AppearanceState { disappeared, appearing, appeared, disappearing };

    // What a default (animator-less) animated presentation, dismissal, push or pop lasts, in
    // seconds.
    static constexpr Foundation::TimeInterval defaultTransitionDuration = 0.3;

    UIViewController();
    ~UIViewController() override;

    // The unqualified name of the most-derived class ("UINavigationController", "LoginScreen").
    [[nodiscard]] std::string className() const;

    // ---- The root view.
    // Loads the view (loadView, then viewDidLoad) on first use.
    [[nodiscard]] const std::shared_ptr<UIView>& view();
    [[nodiscard]] const std::shared_ptr<UIView>& viewIfLoaded() const { return view_; }
    [[nodiscard]] bool isViewLoaded() const { return view_ != nullptr; }
    void loadViewIfNeeded();
    // Replaces the root view (for loadView overrides).
    void setView(std::shared_ptr<UIView> view);
    // Insets added to the safe area of the root view (and so of everything in it), loading the
    // view. Set inside a block animation, the layout it changes animates with it.
    [[nodiscard]] UIEdgeInsets additionalSafeAreaInsets();
    void setAdditionalSafeAreaInsets(const UIEdgeInsets& insets);

    [[nodiscard]] const std::optional<std::string>& title() const { return title_; }
    // Also the title of the navigation item and of the tab-bar item.
    void setTitle(std::optional<std::string> title);

    // ---- Life cycle. Overrides call the base first.
    // Makes a plain view with the main screen's bounds.
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { (void)animated; }
    virtual void viewDidAppear(bool animated) { (void)animated; }
    virtual void viewWillDisappear(bool animated) { (void)animated; }
    virtual void viewDidDisappear(bool animated) { (void)animated; }
    // The view is about to take `size`; the base version tells the children.
    virtual void viewWillTransition(
        CGSize size, const std::shared_ptr<UIViewControllerTransitionCoordinator>& coordinator);

    [[nodiscard]] AppearanceState appearanceState() const { return appearance_; }
    // Drive the appearance callbacks of this controller and of the children it forwards them to
    // (containers call these for their children).
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();

    // Each call of viewDidAppear (viewWillAppear, ...), after it ran, with its animated flag.
    [[nodiscard]] Rx::Observable<bool> viewDidAppearInvoked() const {
        return viewDidAppearSubject_;
    }
    [[nodiscard]] Rx::Observable<bool> viewWillAppearInvoked() const {
        return viewWillAppearSubject_;
    }
    [[nodiscard]] Rx::Observable<bool> viewWillDisappearInvoked() const {
        return viewWillDisappearSubject_;
    }
    [[nodiscard]] Rx::Observable<bool> viewDidDisappearInvoked() const {
        return viewDidDisappearSubject_;
    }
    // Each call of didMove(toParent), after the hook ran, with the parent it was given.
    [[nodiscard]] Rx::Observable<std::weak_ptr<UIViewController>> didMoveToParentInvoked() const {
        return didMoveSubject_;
    }

    // ---- Containment.
    [[nodiscard]] std::shared_ptr<UIViewController> parent() const { return parent_.lock(); }
    [[nodiscard]] const std::vector<std::shared_ptr<UIViewController>>& children() const {
        return children_;
    }
    // Moves `child` here (from its old parent, if any) and calls its willMove(toParent: this).
    // The caller adds the child's view and then calls child->didMove(this).
    void addChild(const std::shared_ptr<UIViewController>& child);
    // Leaves the parent (a controller that was on screen disappears first) and calls
    // didMove(toParent: none).
    void removeFromParent();
    void willMove(const std::shared_ptr<UIViewController>& toParent);
    // Runs the hook, then tells didMoveToParentInvoked(). A child whose view was put inside a
    // parent on screen appears on the next turn.
    void didMove(const std::shared_ptr<UIViewController>& toParent);

    // The nearest ancestor that is a navigation (tab-bar) controller.
    [[nodiscard]] std::shared_ptr<UINavigationController> navigationController() const;
    // The transition this controller (or the container it is in) is going through, if any: a
    // present or dismiss of it, or of the controller it presents, included. Completions given to
    // one of a present or dismiss run when it ends, cancelled or not.
    [[nodiscard]] virtual std::shared_ptr<UIViewControllerTransitionCoordinator>
    transitionCoordinator() const;
    [[nodiscard]] std::shared_ptr<UITabBarController> tabBarController() const;
    [[nodiscard]] const std::shared_ptr<UINavigationItem>& navigationItem();
    [[nodiscard]] const std::shared_ptr<UITabBarItem>& tabBarItem();
    void setTabBarItem(std::shared_ptr<UITabBarItem> item);

    [[nodiscard]] bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
    void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }
    [[nodiscard]] bool extendedLayoutIncludesOpaqueBars() const { return extendedLayout_; }
    void setExtendedLayoutIncludesOpaqueBars(bool extends) { extendedLayout_ = extends; }
    [[nodiscard]] virtual UIStatusBarStyle preferredStatusBarStyle() const {
        return UIStatusBarStyle::default_;
    }
    [[nodiscard]] virtual bool prefersStatusBarHidden() const { return false; }
    // The stand-in draws no status bar, so there is nothing to refresh; what a controller
    // prefers is read whenever it is asked. Counted, for tests.
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarAppearanceUpdates_; }
    [[nodiscard]] int statusBarAppearanceUpdates() const { return statusBarAppearanceUpdates_; }

    // ---- Presentation.
    [[nodiscard]] UIModalPresentationStyle modalPresentationStyle() const { return style_; }
    void setModalPresentationStyle(UIModalPresentationStyle style) { style_ = style; }
    [[nodiscard]] UIModalTransitionStyle modalTransitionStyle() const { return transitionStyle_; }
    void setModalTransitionStyle(UIModalTransitionStyle style) { transitionStyle_ = style; }
    [[nodiscard]] bool modalPresentationCapturesStatusBarAppearance() const {
        return capturesStatusBar_;
    }
    void setModalPresentationCapturesStatusBarAppearance(bool captures) {
        capturesStatusBar_ = captures;
    }
    // A page sheet that is modal in presentation refuses the swipe that would dismiss it.
    [[nodiscard]] bool isModalInPresentation() const { return modalInPresentation_; }
    void setModalInPresentation(bool modal) { modalInPresentation_ = modal; }
    // Current-context presentations from inside this controller cover this controller's view.
    [[nodiscard]] bool definesPresentationContext() const { return definesContext_; }
    void setDefinesPresentationContext(bool defines) { definesContext_ = defines; }
    // Held weakly.
    [[nodiscard]] std::shared_ptr<UIViewControllerTransitioningDelegate>
    transitioningDelegate() const {
        return transitioningDelegate_.lock();
    }
    void setTransitioningDelegate(const std::shared_ptr<UIViewControllerTransitioningDelegate>& d) {
        transitioningDelegate_ = d;
    }

    // Presents `controller` from the root of this controller's containment (or, for current-
    // context styles, from the nearest ancestor that defines a presentation context). Refused
    // with a console line, and no completion, when that presenter already presents a controller
    // or `controller` is already presented or contained. `completion` runs once the controller
    // has appeared.
    void present(const std::shared_ptr<UIViewController>& controller, bool animated,
                 Completion completion = {});
    // Dismisses what this controller presents, with everything presented above it; called on a
    // presented controller (or one inside it), dismisses that one. `completion` runs when the
    // dismissed controller has disappeared; with nothing to dismiss, on the next turn. Asked for
    // while that controller is already being dismissed, it starts nothing, and its completion
    // runs at that dismissal's end only if the running one was asked for without a completion:
    // one completion per dismissal.
    void dismiss(bool animated, Completion completion = {});
    // What this controller presents; for a child whose present() an ancestor carried out (a
    // step in a navigation controller), what that ancestor presents for it.
    [[nodiscard]] std::shared_ptr<UIViewController> presentedViewController() const;
    [[nodiscard]] std::shared_ptr<UIViewController> presentingViewController() const {
        return presenting_.lock();
    }
    // Made on first use (so a delegate can be set before presenting) and kept.
    [[nodiscard]] const std::shared_ptr<UIPresentationController>& presentationController();
    [[nodiscard]] bool isBeingPresented() const { return beingPresented_; }
    [[nodiscard]] bool isBeingDismissed() const { return beingDismissed_; }

protected:
    // Runs once, right after construction by make<T>(); overrides call the base first.
    virtual void didConstruct() {}
    // The children that hear this controller's appearance callbacks: by default those whose view
    // lies inside this controller's view.
    [[nodiscard]] virtual std::vector<std::shared_ptr<UIViewController>>
    childrenForAppearance() const;
    virtual void willMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) {
        (void)parent;
    }
    virtual void didMoveToParentViewController(const std::shared_ptr<UIViewController>& parent) {
        (void)parent;
    }

private:
    friend struct TwoPhaseConstruction;
    friend class UIPresentationController;
    friend class UIViewControllerWindowRoot;
    struct Transition;

    [[nodiscard]] std::shared_ptr<UIViewController> selfPointer();
    [[nodiscard]] std::shared_ptr<UIViewController> presentationContext(bool currentContext);
    void runPresentation(bool animated, Completion completion);
    // Starts dismissing this presented controller on the next turn.
    void dismissPresented(bool animated, Completion completion);
    void runDismissal(bool animated, Completion completion);
    // Takes down every controller presented above this one at once, top first.
    void tearDownPresentedChain();
    void finishPresentation(const std::shared_ptr<UIViewController>& presenter, bool covers,
                            bool didComplete, const Completion& completion);
    void finishDismissal(const std::shared_ptr<UIViewController>& presenter, bool covers,
                         const Completion& completion);
    void afterCurrentTransition(std::function<void()> work);
    // Ends a present or dismiss of this controller for those waiting on it: the coordinators'
    // completions, then (unless it was a dismissal cancelled) what waits for the next step.
    void endModalTransition(bool runQueued);
    // Whether a transition with this animation flag and animator dissolves the view.
    [[nodiscard]] bool dissolves(
        bool animated,
        const std::shared_ptr<UIViewControllerAnimatedTransitioning>& animator) const;

    std::shared_ptr<UIView> view_;
    std::optional<std::string> title_;
    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::shared_ptr<UINavigationItem> navigationItem_;
    std::shared_ptr<UITabBarItem> tabBarItem_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    // What this controller asked an ancestor to present.
    std::weak_ptr<UIViewController> presentedForMe_;
    std::shared_ptr<UIPresentationController> presentationController_;
    std::weak_ptr<UIViewControllerTransitioningDelegate> transitioningDelegate_;
    std::vector<std::function<void()>> afterTransition_;
    // What transition coordinators of its present or dismiss keep until that ends.
    std::vector<std::function<void()>> coordinatedCompletions_;
    AppearanceState appearance_ = AppearanceState::disappeared;
    bool appearanceAnimated_ = false;
    UIModalPresentationStyle style_ = UIModalPresentationStyle::automatic;
    UIModalTransitionStyle transitionStyle_ = UIModalTransitionStyle::coverVertical;
    // The alpha the view had before it dissolved out, given back once it is off screen.
    std::optional<double> alphaBeforeDissolve_;
    bool capturesStatusBar_ = false;
    int statusBarAppearanceUpdates_ = 0;
    bool modalInPresentation_ = false;
    bool definesContext_ = false;
    bool hidesBottomBarWhenPushed_ = false;
    bool extendedLayout_ = false;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    // The running dismissal has a completion to run at its end.
    bool dismissalCompletes_ = false;
    bool loadingView_ = false;
    Rx::PublishSubject<bool> viewDidAppearSubject_;
    Rx::PublishSubject<bool> viewWillAppearSubject_;
    Rx::PublishSubject<bool> viewWillDisappearSubject_;
    Rx::PublishSubject<bool> viewDidDisappearSubject_;
    Rx::PublishSubject<std::weak_ptr<UIViewController>> didMoveSubject_;
};

// The unqualified, demangled name of a type ("AppViewController<LoginView, LoginViewModel>"
// gives "AppViewController").
[[nodiscard]] std::string unqualifiedTypeName(const std::type_info& type);
