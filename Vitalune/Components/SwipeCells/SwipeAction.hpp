#pragma once
// The value model of the swipe component: the action a swiped cell shows behind its content, the
// options a screen gives for one side, the expansion style that lets a long swipe run the side's
// first action by itself, and the small enumerations the component shares. Plain data made and
// read on the main queue; actions are shared between the screen, the controller and the view.

#include "CoreGraphics/CGGeometry.hpp"
#include "UIKit/IndexPath.hpp"
#include "UIKit/UIBlurEffect.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIFont.hpp"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class UIButton;
class UIImage;
class UIPanGestureRecognizer;
class UIView;
class Swipeable;

enum class SwipeActionStyle { defaultStyle = 0, destructive = 1 };
[[nodiscard]] std::optional<SwipeActionStyle> swipeActionStyle(int rawValue);

// How an action that filled the cell is finished: `deletion` removes the row or item, `reset`
// slides the cell back closed.
enum class ExpansionFulfillmentStyle { deletion, reset };

// `left`: the actions on the cell's left edge, uncovered by a swipe to the right (a positive
// offset); `right`: those on the right edge (a negative offset).
enum class SwipeActionsOrientation { left = -1, right = 1 };
[[nodiscard]] std::optional<SwipeActionsOrientation> swipeActionsOrientation(CGFloat rawValue);
// −1 for `left`, +1 for `right`.
[[nodiscard]] constexpr CGFloat scale(SwipeActionsOrientation orientation) {
    return orientation == SwipeActionsOrientation::left ? -1 : 1;
}

enum class SwipeTransitionStyle { border, drag, reveal };
enum class SwipeVerticalAlignment { centerFirstBaseline, center };

// center: closed; left/right: open on that side; dragging: moved by the finger, an actions view
// installed; animatingToCenter: the closing animation runs.
enum class SwipeState { center = 0, left = 1, right = 2, dragging = 3, animatingToCenter = 4 };
[[nodiscard]] std::optional<SwipeState> swipeState(int rawValue);
[[nodiscard]] constexpr bool isActive(SwipeState state) { return state != SwipeState::center; }

// The greatest finite CGFloat: an offset or target that is never reached.
inline constexpr CGFloat greatestFiniteMagnitude = std::numeric_limits<CGFloat>::max();

class SwipeActionTransitioning;

class SwipeAction {
public:
    using Handler = std::function<void(SwipeAction& action, const IndexPath& indexPath)>;

    SwipeAction(SwipeActionStyle style, std::optional<std::string> title, Handler handler)
        : title(std::move(title)), style(style), handler(std::move(handler)) {}

    // Tells the transition delegate which action moved.
    std::optional<std::string> identifier;
    std::optional<std::string> title;
    SwipeActionStyle style;
    std::optional<UIFont> font;
    std::optional<UIColor> textColor;
    std::optional<UIColor> highlightedTextColor;
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIImage> highlightedImage;
    Handler handler;
    std::optional<UIColor> backgroundColor;
    std::optional<UIColor> highlightedBackgroundColor;
    std::optional<UIBlurEffect> backgroundEffect;
    // Choosing the action closes the swipe before the handler runs.
    bool hidesWhenSelected = false;
    std::optional<std::string> accessibilityLabel;
    // Told, a main-queue turn after each move of the strip, how much of the button shows.
    std::shared_ptr<SwipeActionTransitioning> transitionDelegate;

    // Installed by the controller while the action fills the cell; fulfill() runs and clears it.
    std::function<void(ExpansionFulfillmentStyle)> completionHandler;

    void fulfill(ExpansionFulfillmentStyle style);
    // True unless the background colour is the clear colour or a background effect is set (an
    // absent colour counts as not clear).
    [[nodiscard]] bool usesBackgroundColor() const;
};

struct SwipeExpansionStyle {
    // A fraction of the swipeable view's width, or a distance (points) from its far edge.
    struct Target {
        enum class Kind { percentage, edgeInset };
        Kind kind;
        CGFloat value;
        [[nodiscard]] static Target percentage(CGFloat p) { return {Kind::percentage, p}; }
        [[nodiscard]] static Target edgeInset(CGFloat i) { return {Kind::edgeInset, i}; }
        bool operator==(const Target&) const = default;
    };
    // touchThreshold: the touch passes this fraction of the reference width; overscroll: the
    // content lies this many points beyond the actions' natural width.
    struct Trigger {
        enum class Kind { touchThreshold, overscroll };
        Kind kind;
        CGFloat value;
        [[nodiscard]] static Trigger touchThreshold(CGFloat r) { return {Kind::touchThreshold, r}; }
        [[nodiscard]] static Trigger overscroll(CGFloat o) { return {Kind::overscroll, o}; }
        bool operator==(const Trigger&) const = default;
    };
    struct FillOptions {
        enum class HandlerInvocationTiming { with, after };
        std::optional<ExpansionFulfillmentStyle> autoFulFillmentStyle;
        HandlerInvocationTiming timing = HandlerInvocationTiming::with;
        [[nodiscard]] static FillOptions manual(HandlerInvocationTiming timing) {
            return {std::nullopt, timing};
        }
        [[nodiscard]] static FillOptions automatic(ExpansionFulfillmentStyle style,
                                                   HandlerInvocationTiming timing) {
            return {style, timing};
        }
    };
    // `fill` carries its options; two animations are equal when of the same case.
    struct CompletionAnimation {
        std::optional<FillOptions> fill;
        [[nodiscard]] static CompletionAnimation bounce() { return {}; }
        [[nodiscard]] static CompletionAnimation filling(FillOptions options) { return {options}; }
        [[nodiscard]] bool isBounce() const { return !fill; }
        bool operator==(const CompletionAnimation& other) const {
            return fill.has_value() == other.fill.has_value();
        }
    };

    SwipeExpansionStyle(Target target, std::vector<Trigger> additionalTriggers,
                        bool elasticOverscroll, CompletionAnimation completionAnimation)
        : target(target), additionalTriggers(std::move(additionalTriggers)),
          elasticOverscroll(elasticOverscroll), completionAnimation(completionAnimation) {}

    Target target;
    std::vector<Trigger> additionalTriggers;
    bool elasticOverscroll;
    CompletionAnimation completionAnimation;
    CGFloat minimumTargetOverscroll = 20;
    // Ratio at which the content follows the finger beyond the target offset.
    CGFloat targetOverscrollElasticity = 0.2;
    // Points the pan must have moved sideways before anything expands.
    CGFloat minimumExpansionTranslation = 8;

    [[nodiscard]] static SwipeExpansionStyle selection();
    [[nodiscard]] static SwipeExpansionStyle destructive();
    [[nodiscard]] static SwipeExpansionStyle
    destructive(bool automaticallyDelete, FillOptions::HandlerInvocationTiming timing);
    [[nodiscard]] static SwipeExpansionStyle destructiveAfterFill();
    [[nodiscard]] static SwipeExpansionStyle fillStyle();

    // The swipe distance (points) at which the expandable action expands; the greatest finite
    // value while the view shows no actions.
    [[nodiscard]] CGFloat expansionTargetOffset(const Swipeable& swipeable) const;
    // Whether a pan over an open cell expands its action. `frame` is the moving container's
    // frame when that is not the swipeable view itself.
    [[nodiscard]] bool expansionTriggered(const Swipeable& swipeable,
                                          const UIPanGestureRecognizer& gesture,
                                          const UIView& superview,
                                          std::optional<CGRect> frame) const;
};

struct SwipeExpansionAnimationTimingParameters {
    double duration = 0.6; // s
    double delay = 0;      // s
    [[nodiscard]] static SwipeExpansionAnimationTimingParameters defaultParameters() { return {}; }
};

// Animates the other buttons while the expandable one expands or collapses.
class SwipeExpanding {
public:
    virtual ~SwipeExpanding() = default;
    [[nodiscard]] virtual SwipeExpansionAnimationTimingParameters
    animationTimingParameters(const std::vector<std::shared_ptr<UIButton>>& buttons,
                              bool expanding) const = 0;
    virtual void actionButton(const std::shared_ptr<UIButton>& button, bool didChange,
                              const std::vector<std::shared_ptr<UIButton>>& otherActionButtons)
        const = 0;
};

// Fades the other buttons out and shrinks them, one after another.
class ScaleAndAlphaExpansion : public SwipeExpanding {
public:
    ScaleAndAlphaExpansion(double duration, CGFloat scale, double interButtonDelay)
        : duration(duration), scale(scale), interButtonDelay(interButtonDelay) {}
    [[nodiscard]] static ScaleAndAlphaExpansion defaultExpansion() { return {0.15, 0.8, 0.1}; }

    const double duration; // s
    const CGFloat scale;
    const double interButtonDelay; // s

    [[nodiscard]] SwipeExpansionAnimationTimingParameters
    animationTimingParameters(const std::vector<std::shared_ptr<UIButton>>& buttons,
                              bool expanding) const override;
    void actionButton(const std::shared_ptr<UIButton>& button, bool expanding,
                      const std::vector<std::shared_ptr<UIButton>>& otherActionButtons)
        const override;
};

struct SwipeOptions {
    SwipeTransitionStyle transitionStyle = SwipeTransitionStyle::border;
    std::optional<SwipeExpansionStyle> expansionStyle;
    std::shared_ptr<const SwipeExpanding> expansionDelegate;
    std::optional<UIColor> backgroundColor;
    std::optional<CGFloat> maximumButtonWidth;
    std::optional<CGFloat> minimumButtonWidth;
    SwipeVerticalAlignment buttonVerticalAlignment = SwipeVerticalAlignment::centerFirstBaseline;
    std::optional<CGFloat> buttonPadding;
    std::optional<CGFloat> buttonSpacing;
};
