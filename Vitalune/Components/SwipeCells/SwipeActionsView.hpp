#pragma once
// The strip of action buttons beside a swiped cell's content. The swipe controller makes one
// each time a side opens, pins it to the moving container's outer edge and tells it how much is
// uncovered (visibleWidth); the strip lays one wrapper per action out by its transition layout,
// grows the expandable action over the whole strip when the swipe expands (with a light haptic)
// and reports taps to its delegate. Lives until the controller's reset; main queue only.

#include "Vitalune/Components/SwipeCells/SwipeAction.hpp"
#include "Vitalune/Components/SwipeCells/SwipeController.hpp"

#include "UIKit/UIButton.hpp"
#include "UIKit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIViewPropertyAnimator;

// What a per-action transition callback learns after the strip moved: the share of the button
// that shows now and before (visible width over the button width), with the button and the
// wrapper that paints its colour.
struct SwipeActionTransitioningContext {
    std::optional<std::string> actionIdentifier;
    std::shared_ptr<UIButton> button;
    CGFloat newPercentVisible = 0;
    CGFloat oldPercentVisible = 0;
    std::shared_ptr<UIView> wrapperView;

    void setBackgroundColor(std::optional<UIColor> color) const;
};

class SwipeActionTransitioning {
public:
    virtual ~SwipeActionTransitioning() = default;
    virtual void didTransition(const SwipeActionTransitioningContext& context) = 0;
};

// Grows the button from `initialScale` to full size as it passes `threshold` shown, and shrinks it
// back when it falls below.
class ScaleTransition : public SwipeActionTransitioning {
public:
    ScaleTransition(double duration, CGFloat initialScale, CGFloat threshold)
        : duration(duration), initialScale(initialScale), threshold(threshold) {}
    // 0.15 s, from 0.8, at half shown.
    [[nodiscard]] static std::shared_ptr<ScaleTransition> defaultTransition();

    double duration; // s
    CGFloat initialScale;
    CGFloat threshold;

    void didTransition(const SwipeActionTransitioningContext& context) override;
};

struct ActionsViewLayoutContext {
    int numberOfActions = 0;
    SwipeActionsOrientation orientation = SwipeActionsOrientation::right;
    CGSize contentSize;
    CGFloat visibleWidth = 0;
    CGFloat minimumButtonWidth = 0;
};

// How the wrappers move while the cell is swiped: border, drag or reveal.
class SwipeTransitionLayout {
public:
    virtual ~SwipeTransitionLayout() = default;
    virtual void containerDidChangeVisibleWidth(UIView& view,
                                                const ActionsViewLayoutContext& context) const = 0;
    virtual void placeButton(UIView& view, int index,
                             const ActionsViewLayoutContext& context) const = 0;
    [[nodiscard]] virtual std::vector<CGFloat>
    visibleWidths(const ActionsViewLayoutContext& context) const = 0;
};

class BorderTransitionLayout : public SwipeTransitionLayout {
public:
    void containerDidChangeVisibleWidth(UIView&, const ActionsViewLayoutContext&) const override {}
    void placeButton(UIView& view, int index,
                     const ActionsViewLayoutContext& context) const override;
    [[nodiscard]] std::vector<CGFloat>
    visibleWidths(const ActionsViewLayoutContext& context) const override;
};

class DragTransitionLayout : public SwipeTransitionLayout {
public:
    void containerDidChangeVisibleWidth(UIView& view,
                                        const ActionsViewLayoutContext& context) const override;
    void placeButton(UIView& view, int index,
                     const ActionsViewLayoutContext& context) const override;
    [[nodiscard]] std::vector<CGFloat>
    visibleWidths(const ActionsViewLayoutContext& context) const override;
};

class RevealTransitionLayout : public DragTransitionLayout {
public:
    void containerDidChangeVisibleWidth(UIView& view,
                                        const ActionsViewLayoutContext& context) const override;
    [[nodiscard]] std::vector<CGFloat>
    visibleWidths(const ActionsViewLayoutContext& context) const override;
};

// An action's button: image over title, centred, white on the action's colour.
class SwipeActionButton : public UIButton {
public:
    explicit SwipeActionButton(const SwipeAction& action);
    [[nodiscard]] std::string className() const override { return "SwipeActionButton"; }

    // Gap (points) between image and title.
    CGFloat spacing = 8;
    bool shouldHighlight = true;
    std::optional<UIColor> highlightedBackgroundColor;
    // The height (points) kept for the image: the tallest image of the strip.
    CGFloat maximumImageHeight = 0;
    SwipeVerticalAlignment verticalAlignment = SwipeVerticalAlignment::centerFirstBaseline;

    // `spacing` between a non-empty title and an image when images have a height; else 0.
    [[nodiscard]] CGFloat effectiveSpacing() const;
    // The image's height band, the spacing and the title's height, stacked and centred
    // vertically in the content rect.
    [[nodiscard]] CGRect contentAlignmentRect() const;
    // The title centred horizontally under the image band; the image centred in its band.
    [[nodiscard]] CGRect titleRect(const CGRect& forContentRect) const override;
    [[nodiscard]] CGRect imageRect(const CGRect& forContentRect) const override;
    [[nodiscard]] CGSize intrinsicContentSize() const override;

protected:
    void stateDidChange() override;

private:
    // The title's integral size wrapped within `size`; zero without a title.
    [[nodiscard]] CGSize titleBoundingSize(CGSize size) const;
    [[nodiscard]] CGFloat imageBandHeight() const;
};

// Paints one action's colour behind its button; `contentRect` is the button's frame inside it.
class SwipeActionButtonWrapperView : public UIView {
public:
    SwipeActionButtonWrapperView(const CGRect& frame, const SwipeAction& action,
                                 SwipeActionsOrientation orientation, CGFloat contentWidth);
    [[nodiscard]] std::string className() const override { return "SwipeActionButtonWrapperView"; }

    CGRect contentRect;
    std::optional<UIColor> actionBackgroundColor;

private:
    void applyBackgroundColor(const SwipeAction& action);
};

class SwipeActionsView : public UIView {
public:
    [[nodiscard]] static std::shared_ptr<SwipeActionsView>
    make(const UIEdgeInsets& contentEdgeInsets, const CGSize& maxSize,
         const std::shared_ptr<UIView>& safeAreaInsetView, SwipeOptions options,
         SwipeActionsOrientation orientation, std::vector<std::shared_ptr<SwipeAction>> actions);

    [[nodiscard]] std::string className() const override { return "SwipeActionsView"; }

    std::weak_ptr<SwipeActionsViewDelegate> delegate;

    [[nodiscard]] SwipeActionsOrientation orientation() const { return orientation_; }
    [[nodiscard]] const SwipeOptions& options() const { return options_; }
    // In reverse of the order the delegate gave them.
    [[nodiscard]] const std::vector<std::shared_ptr<SwipeAction>>& actions() const {
        return actions_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<SwipeActionButton>>& buttons() const {
        return buttons_;
    }
    // The width (points) every button shares.
    [[nodiscard]] CGFloat minimumButtonWidth() const { return minimumButtonWidth_; }
    [[nodiscard]] CGFloat visibleWidth() const { return visibleWidth_; }
    // Stores the uncovered width less the safe-area margin and lays the strip out again.
    void setVisibleWidth(CGFloat width);
    [[nodiscard]] bool expanded() const { return expanded_; }
    // Acts (and taps the haptic when asked) only when the value changes.
    void setExpansion(bool expanded, bool haptic);

    [[nodiscard]] CGFloat naturalWidth() const;
    [[nodiscard]] CGSize contentSize() const;
    // The first action the delegate gave, when the options carry an expansion style.
    [[nodiscard]] std::shared_ptr<SwipeAction> expansionAction() const;
    [[nodiscard]] std::shared_ptr<const SwipeExpanding> effectiveExpansionDelegate() const;
    [[nodiscard]] std::shared_ptr<UIView> makeDeletionMask() const;

    void layoutSubviews() override;

private:
    SwipeActionsView(const UIEdgeInsets& contentEdgeInsets,
                     const std::shared_ptr<UIView>& safeAreaInsetView, SwipeOptions options,
                     SwipeActionsOrientation orientation,
                     std::vector<std::shared_ptr<SwipeAction>> actions);

    void makeButtons(const CGSize& maximumSize);
    void addWrapper(std::size_t index);
    void actionTapped(const SwipeActionButton& button);
    void announceExpansion(bool expanded);
    [[nodiscard]] CGFloat safeAreaMargin() const;
    [[nodiscard]] ActionsViewLayoutContext freshContext() const;
    [[nodiscard]] std::vector<std::shared_ptr<UIButton>> reversedButtons() const;
    // Tells each action's transition delegate whose visible width changed.
    void reportWidthChange(const std::vector<CGFloat>& old, const std::vector<CGFloat>& now);

    std::unique_ptr<SwipeTransitionLayout> transitionLayout_;
    ActionsViewLayoutContext layoutContext_;
    SwipeFeedback feedbackGenerator_;
    std::shared_ptr<UIViewPropertyAnimator> expansionAnimator_;
    std::weak_ptr<UIView> safeAreaInsetView_;
    UIEdgeInsets contentEdgeInsets_;
    SwipeActionsOrientation orientation_;
    std::vector<std::shared_ptr<SwipeAction>> actions_;
    SwipeOptions options_;
    std::vector<std::shared_ptr<SwipeActionButton>> buttons_;
    CGFloat minimumButtonWidth_ = 0;
    CGFloat visibleWidth_ = 0;
    bool expanded_ = false;
};
