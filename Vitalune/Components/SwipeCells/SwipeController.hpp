#pragma once
// The gesture driver behind a swipe cell: it owns the cell's pan and tap recognisers, asks the
// cell which actions a side shows, installs a SwipeActionsView beside the moving container,
// decides where the content settles when the finger lifts, animates every move and runs the
// chosen action (handler, bounce, or fill followed by delete or reset). One per cell, owned by
// it; its references to the cell, the container, the delegate and the list are weak, and every
// operation reads them again and stops when one it needs is gone. Main queue only.
//
// States of the swipeable: center → dragging (actions installed) → left/right or center at
// release → animatingToCenter (hiding) → center in reset().

#include "Vitalune/Components/SwipeCells/SwipeAction.hpp"

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/UIGeometry.hpp"
#include "UIKit/UIGestureRecognizer.hpp"
#include "UIKit/UITraitCollection.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SwipeActionsView;
class SwipeController;
class UIImpactFeedbackGenerator;
class UIPanGestureRecognizer;
class UIScrollView;
class UITapGestureRecognizer;
class UIView;
class UIViewPropertyAnimator;

// What the controller needs of the view it moves sideways (a swipe cell).
class Swipeable {
public:
    virtual ~Swipeable() = default;

    SwipeState state = SwipeState::center;
    // Set and cleared by the controller.
    std::shared_ptr<SwipeActionsView> actionsView;

    [[nodiscard]] virtual UIView& swipeableView() = 0;
    [[nodiscard]] virtual const UIView& swipeableView() const = 0;
    [[nodiscard]] virtual std::optional<IndexPath> indexPath() const = 0;
    [[nodiscard]] virtual std::shared_ptr<SwipeController> swipeController() const = 0;
};

class SwipeControllerDelegate {
public:
    virtual ~SwipeControllerDelegate() = default;
    [[nodiscard]] virtual bool mayBeginSwipe(SwipeController& controller,
                                             SwipeActionsOrientation orientation) = 0;
    [[nodiscard]] virtual std::optional<std::vector<std::shared_ptr<SwipeAction>>>
    actionsForSwipe(SwipeController& controller, SwipeActionsOrientation orientation) = 0;
    [[nodiscard]] virtual SwipeOptions optionsForSwipe(SwipeController& controller,
                                                       SwipeActionsOrientation orientation) = 0;
    virtual void swipeWillBegin(SwipeController& controller,
                                SwipeActionsOrientation orientation) = 0;
    virtual void swipeDidEnd(SwipeController& controller, SwipeActionsOrientation orientation) = 0;
    virtual void swipeDidDelete(SwipeController& controller, const IndexPath& at) = 0;
    [[nodiscard]] virtual std::optional<CGRect> visibleArea(SwipeController& controller,
                                                            UIScrollView& scrollView) = 0;
};

// An animation that can be started, with completions, and stopped without finishing.
class SwipeAnimator {
public:
    virtual ~SwipeAnimator() = default;
    [[nodiscard]] virtual bool isRunning() const = 0;
    virtual void addAnimations(std::function<void()> animations) = 0;
    virtual void addCompletion(std::function<void(bool finished)> completion) = 0;
    virtual void startAnimation() = 0;
    virtual void startAnimation(double afterDelay) = 0;
    // true: without finishing, so no completion runs.
    virtual void stopAnimation(bool withoutFinishing) = 0;
};

// A property animator behind the animator interface; finished is true when it ended at the end.
class PropertySwipeAnimator : public SwipeAnimator {
public:
    explicit PropertySwipeAnimator(std::shared_ptr<UIViewPropertyAnimator> animator)
        : animator_(std::move(animator)) {}
    [[nodiscard]] bool isRunning() const override;
    void addAnimations(std::function<void()> animations) override;
    void addCompletion(std::function<void(bool)> completion) override;
    void startAnimation() override;
    void startAnimation(double afterDelay) override;
    void stopAnimation(bool withoutFinishing) override;

private:
    std::shared_ptr<UIViewPropertyAnimator> animator_;
};

// A UIView spring animation behind the animator interface. addAnimations and addCompletion
// replace what was there; stopping only marks it stopped, and the running animation's
// completion then does nothing.
class UIViewSpringAnimator : public SwipeAnimator,
                             public std::enable_shared_from_this<UIViewSpringAnimator> {
public:
    UIViewSpringAnimator(double duration, CGFloat damping, CGFloat velocity)
        : duration(duration), damping(damping), velocity(velocity) {}

    double duration; // s
    // Damping ratio (1: no overshoot).
    CGFloat damping;
    // Initial velocity, in whole distances per second.
    CGFloat velocity;

    [[nodiscard]] bool isRunning() const override { return running_; }
    void addAnimations(std::function<void()> animations) override;
    void addCompletion(std::function<void(bool)> completion) override;
    void startAnimation() override { startAnimation(0); }
    void startAnimation(double afterDelay) override;
    void stopAnimation(bool) override { running_ = false; }

private:
    bool running_ = false;
    std::function<void()> animations_;
    std::function<void(bool)> completion_;
};

// The light haptic of an expansion.
class SwipeFeedback {
public:
    explicit SwipeFeedback(std::shared_ptr<UIImpactFeedbackGenerator> generator);
    void impactOccurred();
    void prepare();

private:
    std::shared_ptr<UIImpactFeedbackGenerator> feedbackGenerator_;
};

class SwipeActionsViewDelegate {
public:
    virtual ~SwipeActionsViewDelegate() = default;
    virtual void actionsView(SwipeActionsView& view,
                             const std::shared_ptr<SwipeAction>& didTap) = 0;
};

class SwipeController : public UIGestureRecognizerDelegate,
                        public SwipeActionsViewDelegate,
                        public std::enable_shared_from_this<SwipeController> {
public:
    // Adds the tap and then the pan recogniser to the swipeable view.
    [[nodiscard]] static std::shared_ptr<SwipeController>
    make(const std::shared_ptr<UIView>& swipeable, const std::shared_ptr<UIView>& actionsContainer);

    std::weak_ptr<SwipeControllerDelegate> delegate;
    // The list holding the cell; set by the cell when it finds it.
    std::weak_ptr<UIScrollView> scrollView;

    static constexpr CGFloat elasticScrollRatio = 0.4;

    [[nodiscard]] const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const {
        return pan_;
    }
    [[nodiscard]] const std::shared_ptr<UITapGestureRecognizer>& tapGestureRecognizer() const {
        return tap_;
    }
    // The swipeable's layout margins when actions were last shown.
    [[nodiscard]] UIEdgeInsets originalLayoutMargins() const { return originalLayoutMargins_; }
    [[nodiscard]] const std::shared_ptr<SwipeAnimator>& animator() const { return animator_; }

    void handlePan(UIPanGestureRecognizer& gesture);
    void handleTap();
    // Hides the swipe, animated, when the list's pan begins.
    void handleTablePan(UIGestureRecognizer& gesture);

    // Closes an open swipe; the completion runs only on the animated path.
    void hideSwipe(bool animated, std::function<void(bool)> completion = {});
    // Moves the content to a signed offset (points; positive opens the left side, 0 hides, the
    // greatest finite value opens the side to its natural width).
    void setSwipeOffset(CGFloat offset, bool animated, std::function<void(bool)> completion = {});
    [[nodiscard]] bool revealActions(SwipeActionsOrientation orientation);
    // After a change of traits (`previous` given): an open swipe goes back to its open offset.
    void restoreOffsetAfterTraitChange(const std::optional<UITraitCollection>& previous);
    // Back to closed at once: state center, the actions view removed.
    void reset();
    // Places an installed actions view beside the container (after the cell's layout).
    void pinActionsView();

    bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    void actionsView(SwipeActionsView& view, const std::shared_ptr<SwipeAction>& didTap) override;

    // Where the container's centre settles: open to the natural width, or closed (midX).
    [[nodiscard]] CGFloat settleCenter(bool open) const;
    [[nodiscard]] SwipeState settleState(CGFloat velocity) const;
    void perform(const std::shared_ptr<SwipeAction>& action);

private:
    SwipeController(const std::shared_ptr<UIView>& swipeable,
                    const std::shared_ptr<UIView>& actionsContainer);

    [[nodiscard]] Swipeable* swipeable() const;
    [[nodiscard]] std::vector<Swipeable*> visibleSwipeables() const;
    void hideAllVisibleSwipeables();
    [[nodiscard]] CGFloat midX() const;
    void setContainerCenterX(CGFloat x);
    void refreshVisibleWidth();
    void installActionsView(const std::vector<std::shared_ptr<SwipeAction>>& actions,
                            SwipeActionsOrientation orientation);
    void animate(double duration, CGFloat toOffset, CGFloat initialVelocity = 0,
                 std::function<void(bool)> completion = {});
    [[nodiscard]] std::shared_ptr<SwipeAnimator> makeAnimator(double duration,
                                                              CGFloat initialVelocity) const;
    void stopRunningAnimator();
    void recenterContainer();
    void runHandler(const std::shared_ptr<SwipeAction>& action, bool hideFirst);
    void performFill(const std::shared_ptr<SwipeAction>& action,
                     SwipeExpansionStyle::FillOptions fill);
    // The x of the pan's translation pulled back towards the view's middle beyond `limit`.
    [[nodiscard]] CGFloat elasticX(UIPanGestureRecognizer& gesture, CGFloat limit,
                                   CGFloat ratio) const;

    std::weak_ptr<UIView> swipeableView_;
    std::weak_ptr<UIView> actionsContainerView_;
    std::shared_ptr<SwipeAnimator> animator_;
    CGFloat originalCenter_ = 0;
    CGFloat scrollRatio_ = 1.0;
    UIEdgeInsets originalLayoutMargins_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    std::shared_ptr<UITapGestureRecognizer> tap_;
};
