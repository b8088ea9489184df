#pragma once
// UIView: a rectangle in a tree of views, backed by a CALayer. Geometry (frame, bounds, center,
// transform), alpha, visibility and background map onto the layer; the view adds the subview
// tree, hit-testing, the constraint layout and its passes, drawing through `draw(rect)`, and
// block animations (UIView+Animation.cpp). Views are shared as std::shared_ptr; a superview owns
// its subviews and a subview knows its superview weakly. Main queue only.
//
// Layout passes run in this order: a pass solves the constraints of the whole tree once (views
// without constraints keep the frames code gave them), assigns the solved frames, then calls
// `layoutSubviews()` top-down on every view that needs layout.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"
#include "UIKit/NSLayoutAnchor.hpp"
#include "UIKit/UIAccessibility.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIGeometry.hpp"
#include "UIKit/UIResponder.hpp"
#include "UIKit/UITraitCollection.hpp"
#include "UIKit/UIUserInterfaceStyle.hpp"
#include "UIKit/detail/LayoutItem.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CALayer;
class CGContext;
class ConstraintMaker;
class UIGestureRecognizer;
class UILayoutGuide;
class UIWindow;

namespace detail {
class LayoutEngine;
class ViewLayerDelegate;
struct TouchlessAnimations;
} // namespace detail

// How a view lays out its content when its bounds change.
enum class UIViewContentMode {
    scaleToFill,
    scaleAspectFit,
    scaleAspectFill,
    redraw,
    center,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight
};

// Options of block animations. The curve sits in bits 16-19 (so a keyboard curve shifted by 16
// gives its option) and the transition in bits 20-23.
struct UIViewAnimationOptions {
    std::uint64_t rawValue = 0;

    static constexpr std::uint64_t layoutSubviews = 1u << 0;
    static constexpr std::uint64_t allowUserInteraction = 1u << 1;
    static constexpr std::uint64_t beginFromCurrentState = 1u << 2;
    static constexpr std::uint64_t repeat = 1u << 3;
    static constexpr std::uint64_t autoreverse = 1u << 4;
    static constexpr std::uint64_t curveEaseInOut = 0u << 16;
    static constexpr std::uint64_t curveEaseIn = 1u << 16;
    static constexpr std::uint64_t curveEaseOut = 2u << 16;
    static constexpr std::uint64_t curveLinear = 3u << 16;
    static constexpr std::uint64_t transitionNone = 0u << 20;
    static constexpr std::uint64_t transitionCrossDissolve = 5u << 20;

    constexpr UIViewAnimationOptions() = default;
    constexpr UIViewAnimationOptions(std::uint64_t raw) : rawValue(raw) {}
    [[nodiscard]] constexpr bool contains(std::uint64_t flag) const {
        return (rawValue & flag) == flag;
    }
    // One of the curve constants above.
    [[nodiscard]] constexpr std::uint64_t curve() const { return rawValue & (0xFu << 16); }
    [[nodiscard]] constexpr std::uint64_t transition() const { return rawValue & (0xFu << 20); }
    constexpr bool operator==(const UIViewAnimationOptions&) const = default;
};

// Options of keyframe animations: the calculation mode sits in bits 10-12.
struct UIViewKeyframeAnimationOptions {
    std::uint64_t rawValue = 0;

    static constexpr std::uint64_t calculationModeLinear = 0u << 10;
    static constexpr std::uint64_t calculationModeDiscrete = 1u << 10;
    static constexpr std::uint64_t calculationModePaced = 2u << 10;
    static constexpr std::uint64_t calculationModeCubic = 3u << 10;
    static constexpr std::uint64_t calculationModeCubicPaced = 4u << 10;

    constexpr UIViewKeyframeAnimationOptions() = default;
    constexpr UIViewKeyframeAnimationOptions(std::uint64_t raw) : rawValue(raw) {}
    [[nodiscard]] constexpr std::uint64_t calculationMode() const {
        return rawValue & (0x7u << 10);
    }
    constexpr bool operator==(const UIViewKeyframeAnimationOptions&) const = default;
};

class UIView : public UIResponder, public detail::LayoutItem {
public:
    using Animations = std::function<void()>;
    // Receives whether the animation ran to its end.
    using Completion = std::function<void(bool finished)>;
    // A constraint block of makeConstraints / remakeConstraints / updateConstraints.
    using ConstraintBlock = std::function<void(ConstraintMaker& make)>;

    UIView();
    explicit UIView(const CGRect& frame);
    // Backed by `layer` (a subclass of CALayer for views whose content is a special layer); null
    // makes a plain CALayer.
    UIView(const CGRect& frame, std::shared_ptr<CALayer> layer);
    ~UIView() override;

    // The unqualified class name, for warnings and tree dumps ("UILabel", "TitleDescriptionView").
    [[nodiscard]] virtual std::string className() const;

    // ---- Geometry (points). The frame is derived from center, bounds and transform.
    [[nodiscard]] CGRect frame() const;
    // Sets bounds size and center; with a non-identity transform the result follows the
    // transformed frame as well as it can (like the platform, the frame is then undefined).
    // Overridable: a subclass may keep part of the frame while it moves itself.
    virtual void setFrame(const CGRect& frame);
    [[nodiscard]] CGRect bounds() const;
    void setBounds(const CGRect& bounds);
    [[nodiscard]] CGPoint center() const;
    void setCenter(const CGPoint& center);
    [[nodiscard]] CGAffineTransform transform() const;
    void setTransform(const CGAffineTransform& transform);

    // ---- Appearance.
    [[nodiscard]] CGFloat alpha() const;
    void setAlpha(CGFloat alpha);
    [[nodiscard]] bool isHidden() const;
    void setHidden(bool hidden);
    [[nodiscard]] bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    [[nodiscard]] bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    [[nodiscard]] std::optional<UIColor> backgroundColor() const;
    virtual void setBackgroundColor(std::optional<UIColor> color);
    // The own tint colour, or the nearest ancestor's, or the system blue.
    [[nodiscard]] UIColor tintColor() const;
    // Null returns to inheriting.
    void setTintColor(std::optional<UIColor> color);
    // Called when the effective tint colour changes (also when an ancestor's does).
    virtual void tintColorDidChange() {}
    [[nodiscard]] UIViewContentMode contentMode() const { return contentMode_; }
    virtual void setContentMode(UIViewContentMode mode);
    // A view whose alpha channel masks this one (its layer becomes this layer's mask). It is laid
    // out and drawn in the passes of the view it masks.
    [[nodiscard]] const std::shared_ptr<UIView>& mask() const { return mask_; }
    void setMask(std::shared_ptr<UIView> mask);
    [[nodiscard]] const std::shared_ptr<CALayer>& layer() const;

    // ---- Interaction.
    [[nodiscard]] bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    // Whether a block animation without allowUserInteraction runs on this view now (from the
    // block until its animation of this view stops): hit-testing skips the view and its subviews
    // meanwhile, so a second tap on a button that animates away is not taken.
    [[nodiscard]] bool isAnimatingWithoutTouches() const;
    [[nodiscard]] bool isMultipleTouchEnabled() const { return multipleTouchEnabled_; }
    void setMultipleTouchEnabled(bool enabled) { multipleTouchEnabled_ = enabled; }
    [[nodiscard]] bool isExclusiveTouch() const { return exclusiveTouch_; }
    void setExclusiveTouch(bool exclusive) { exclusiveTouch_ = exclusive; }
    [[nodiscard]] std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    // The name tests and the command-line driver find the view by ("#id"); empty when none.
    [[nodiscard]] const std::string& accessibilityIdentifier() const {
        return accessibilityIdentifier_;
    }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    // The actions the view offers the screen reader (its own list unless a subclass works them
    // out).
    [[nodiscard]] virtual std::vector<UIAccessibilityCustomAction> accessibilityCustomActions();
    void setAccessibilityCustomActions(std::vector<UIAccessibilityCustomAction> actions);

    // ---- Appearance. The toolkit draws one look; the styles are kept for the views that read
    // them. The appearance asked for this view and the views inside it; unspecified follows the
    // superview.
    [[nodiscard]] UIUserInterfaceStyle overrideUserInterfaceStyle() const {
        return interfaceStyle_;
    }
    void setOverrideUserInterfaceStyle(UIUserInterfaceStyle style) { interfaceStyle_ = style; }
    // Light or dark: the nearest override on the way up the superviews, else the system's
    // appearance (the device profile's). Worked out anew on each read.
    [[nodiscard]] UIUserInterfaceStyle effectiveUserInterfaceStyle() const;

    // This view if its tag matches, else the first match in a depth-first search of the subviews.
    [[nodiscard]] std::shared_ptr<UIView> viewWithTag(std::int64_t tag);

    // ---- The view tree.
    [[nodiscard]] std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    // The superview without taking ownership (null when there is none).
    [[nodiscard]] UIView* superviewPointer() const { return superviewRaw_; }
    // Back to front.
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    // Adds `view` on top (moving it from its old superview, or to the top if already here).
    void addSubview(const std::shared_ptr<UIView>& view);
    // `index` is clamped to the number of subviews.
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view,
                            const std::shared_ptr<UIView>& sibling);
    void insertSubviewBelow(const std::shared_ptr<UIView>& view,
                            const std::shared_ptr<UIView>& sibling);
    void bringSubviewToFront(const std::shared_ptr<UIView>& view);
    void sendSubviewToBack(const std::shared_ptr<UIView>& view);
    // Overridable: every removal (a stack view's, a container's, a controller's) comes through
    // here; moving a view into another superview does not.
    virtual void removeFromSuperview();
    // True for this view and every view below it.
    [[nodiscard]] bool isDescendant(const UIView& ancestor) const;
    // The window at the top of this view's tree, if the tree has one.
    [[nodiscard]] std::shared_ptr<UIWindow> window() const;
    // The view a layer backs, if it backs one.
    [[nodiscard]] static UIView* viewForLayer(const CALayer& layer);
    // The superview (view controllers will come in between later).
    [[nodiscard]] std::shared_ptr<UIResponder> next() const override;

    // Hooks around tree changes; the defaults do nothing. `newSuperview` / `newWindow` may be
    // null.
    virtual void willMoveToSuperview(UIView* newSuperview) { (void)newSuperview; }
    virtual void didMoveToSuperview() {}
    virtual void willMoveToWindow(UIWindow* newWindow) { (void)newWindow; }
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(UIView& subview) { (void)subview; }
    virtual void willRemoveSubview(UIView& subview) { (void)subview; }

    // ---- Traits. The traits a view lives under are the main screen's. Called when they changed
    // since the view last saw them: on every view of every window, parents before children, when
    // the device's traits change (a switch between light and dark, another scale), and on a view
    // that joins a window under traits other than those it last saw (`previous` is none on its
    // first window). Never when the traits are equal. The default does nothing.
    virtual void traitCollectionDidChange(const std::optional<UITraitCollection>& previous) {
        (void)previous;
    }
    // The pixels per point its layer's own drawing is made at under a screen of `screenScale`:
    // the screen's. A view hears a new scale before traitCollectionDidChange, and its layer is
    // drawn again at this scale.
    [[nodiscard]] virtual CGFloat contentsScaleForScreen(CGFloat screenScale) const {
        return screenScale;
    }

    // ---- Safe area and margins.
    // The part of the window's safe-area insets that overlaps this view, plus the additional
    // insets of this view and its ancestors.
    [[nodiscard]] UIEdgeInsets safeAreaInsets() const;
    [[nodiscard]] UIEdgeInsets additionalSafeAreaInsets() const { return additionalSafeArea_; }
    void setAdditionalSafeAreaInsets(const UIEdgeInsets& insets);
    virtual void safeAreaInsetsDidChange() {}
    // A guide over the bounds less the safe-area insets.
    [[nodiscard]] const std::shared_ptr<UILayoutGuide>& safeAreaLayoutGuide();
    // 8 points on each side by default; overridable.
    [[nodiscard]] virtual UIEdgeInsets layoutMargins() const { return layoutMargins_; }
    void setLayoutMargins(const UIEdgeInsets& margins);
    virtual void layoutMarginsDidChange() {}
    // A guide over the bounds less the layout margins.
    [[nodiscard]] const std::shared_ptr<UILayoutGuide>& layoutMarginsGuide();
    void addLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    void removeLayoutGuide(const std::shared_ptr<UILayoutGuide>& guide);
    [[nodiscard]] const std::vector<std::shared_ptr<UILayoutGuide>>& layoutGuides() const {
        return guides_;
    }

    // ---- Constraint layout.
    // True (the default) keeps the frame that code sets: constraints may refer to the view but
    // the solver does not move it. The constraint maker turns it off for the views it constrains.
    [[nodiscard]] bool translatesAutoresizingMaskIntoConstraints() const { return autoresizing_; }
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);
    // The active constraints this view holds (those whose first item is the view).
    [[nodiscard]] const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints() const {
        return heldConstraints();
    }

    [[nodiscard]] NSLayoutXAxisAnchor leftAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor rightAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor leadingAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor trailingAnchor();
    [[nodiscard]] NSLayoutXAxisAnchor centerXAnchor();
    [[nodiscard]] NSLayoutYAxisAnchor topAnchor();
    [[nodiscard]] NSLayoutYAxisAnchor bottomAnchor();
    [[nodiscard]] NSLayoutYAxisAnchor centerYAnchor();
    [[nodiscard]] NSLayoutDimension widthAnchor();
    [[nodiscard]] NSLayoutDimension heightAnchor();

    // The constraint maker: `view->makeConstraints([&](ConstraintMaker& make) {
    // make.edges().equalToSuperview().inset(10); })`. make adds; remake first removes every
    // constraint made for this view through the maker; update changes the constant (and
    // priority) of an earlier maker constraint with the same attributes, relation and target,
    // and adds the others; removeConstraints removes the maker's constraints. Each turns off
    // translatesAutoresizingMaskIntoConstraints. The constraints are activated at once.
    void makeConstraints(const ConstraintBlock& block);
    void remakeConstraints(const ConstraintBlock& block);
    void updateConstraints(const ConstraintBlock& block);
    void removeConstraints();
    // The constraints made through the maker for this view, in the order they were made.
    [[nodiscard]] const std::vector<std::shared_ptr<NSLayoutConstraint>>& makerConstraints() const {
        return makerConstraints_;
    }

    // The natural size of the content; UIViewNoIntrinsicMetric on an axis without one.
    [[nodiscard]] virtual CGSize intrinsicContentSize() const;
    // Tells the layout that intrinsicContentSize() changed.
    void invalidateIntrinsicContentSize();
    // The size that best fits `size`; the default is the current bounds size.
    [[nodiscard]] virtual CGSize sizeThatFits(const CGSize& size) const;
    // Resizes the bounds to sizeThatFits(current size), keeping the origin.
    void sizeToFit();
    // The smallest size the view's constraints and its subviews' content allow, close to
    // `target` where the constraints leave freedom (pass {0, 0} for the compressed size).
    [[nodiscard]] CGSize systemLayoutSizeFitting(const CGSize& target);
    // The same with the priorities that hold each dimension at the target's (a table row is
    // measured at the table's width held required).
    [[nodiscard]] CGSize systemLayoutSizeFitting(const CGSize& target, UILayoutPriority horizontal,
                                                 UILayoutPriority vertical);

    [[nodiscard]] UILayoutPriority contentHuggingPriority(UILayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    [[nodiscard]] UILayoutPriority
    contentCompressionResistancePriority(UILayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority,
                                                 UILayoutConstraintAxis axis);

    // Marks the view for the next layout pass (a window schedules one on the main queue).
    void setNeedsLayout();
    // Tells the layout that the set of constraints of this tree (or one of their constants or
    // priorities) changed; the next pass solves again. Also marks the view for layout.
    void setNeedsUpdateConstraints();
    [[nodiscard]] bool needsLayout() const { return needsLayout_; }
    // Runs a layout pass of the tree now if anything in it changed, then lays out this view's
    // subtree. Inside an animation block the frame changes become animations.
    void layoutIfNeeded();
    // Positions subviews; the default does nothing (constraints are applied before it runs).
    virtual void layoutSubviews() {}
    // The constraint layout of the tree this view is the root of, if it has run (for tests).
    [[nodiscard]] const detail::LayoutEngine* layoutEngineForTesting() const {
        return engine_.get();
    }

    // ---- Drawing.
    // Draws the content into the current graphics context (UIGraphics), in bounds coordinates.
    // The display pass calls it once when the view is first shown with a size (in a window's
    // pass or a rendering), then again after setNeedsDisplay(), or after a size change with the
    // redraw content mode or content drawn before; never on every pass. Hidden views are not
    // drawn. The default draws nothing (and is then not called again unless asked).
    virtual void draw(const CGRect& rect);
    // Asks for a draw in the next display pass. A subclass may override it to update what it
    // draws at the call, then call the inherited one; the platform's own redraws on a size change
    // do not go through it.
    virtual void setNeedsDisplay();
    void setNeedsDisplay(const CGRect& rect);
    // Whether the view draws content of its own (draw(rect) is overridden or display was asked
    // for).
    [[nodiscard]] bool drawsContent() const { return drawsContent_; }
    // Runs the display pass of this view's subtree now (see draw(rect)).
    void displayIfNeeded();
    // A new view of this view's size showing what it draws now (after a layout and display pass
    // when `afterScreenUpdates`); none when snapshots are refused or the picture cannot be made.
    [[nodiscard]] std::shared_ptr<UIView> snapshotView(bool afterScreenUpdates);
    // Makes every later snapshotView of this process give none (false: give pictures again), as
    // a device short of memory or with the view off screen would.
    static void setSnapshotsRefused(bool refused);
    // Lays out and displays this view's subtree; when a draw changed the layout (a frame, a
    // constraint), lays out and displays again, a few rounds at most, so that what the draw moved
    // shows in the same pass.
    void layoutAndDisplayIfNeeded();

    // ---- Hit-testing and coordinates.
    // Whether `point` (in bounds coordinates) is inside the bounds.
    [[nodiscard]] virtual bool pointInside(const CGPoint& point, const UIEvent* event) const;
    // The frontmost descendant (or this view) that contains `point` (in bounds coordinates) and
    // takes touches; null when none does. Hidden views, views with alpha below 0.01 and views
    // that do not take touches are skipped with their subviews. A point outside a view's bounds
    // (pointInside) reaches none of its subviews, whether or not the view clips: the part of a
    // subview that sticks out of its superview takes no touches.
    [[nodiscard]] virtual std::shared_ptr<UIView> hitTest(const CGPoint& point,
                                                          const UIEvent* event);
    // A point or rectangle in this view's bounds space expressed in `view`'s (null: the
    // window's, i.e. the top of the tree), and back. Transforms are honoured.
    [[nodiscard]] CGPoint convert(const CGPoint& point, const UIView* to) const;
    [[nodiscard]] CGPoint convertFrom(const CGPoint& point, const UIView* from) const;
    [[nodiscard]] CGRect convert(const CGRect& rect, const UIView* to) const;
    [[nodiscard]] CGRect convertFrom(const CGRect& rect, const UIView* from) const;

    // ---- Gesture recognisers (built by the gesture kit; the view keeps the list).
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    [[nodiscard]] const std::vector<std::shared_ptr<UIGestureRecognizer>>&
    gestureRecognizers() const {
        return gestureRecognizers_;
    }
    // Asked, before the recogniser's delegate, whether a recogniser on this view may begin.
    [[nodiscard]] virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) {
        (void)recognizer;
        return true;
    }
    // Called with the view a recogniser was added to, and with null when it is removed. The
    // gesture kit installs it (any time before the first recogniser is added); without it
    // recognisers are only listed.
    using GestureRecognizerAttachHook = void (*)(UIGestureRecognizer& recognizer, UIView* view);
    static void setGestureRecognizerAttachHook(GestureRecognizerAttachHook hook);

    // ---- Block animations (UIView+Animation.cpp). Setters called inside `animations` record
    // layer animations from the current presentation value to the new value with the block's
    // timing; the model takes the new value at once. A completion runs once, on the main queue,
    // after the delay and duration (in the next turn for a zero duration, which applies the end
    // state without animating); `finished` is false when a later animation of the same property
    // took over first.
    static void animate(Foundation::TimeInterval duration, const Animations& animations,
                        Completion completion = {});
    static void animate(Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                        UIViewAnimationOptions options, const Animations& animations,
                        Completion completion = {});
    // A spring with the damping ratio (1 = no overshoot) and initial velocity (in units of the
    // whole distance per second).
    static void animate(Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                        CGFloat dampingRatio, CGFloat initialVelocity,
                        UIViewAnimationOptions options, const Animations& animations,
                        Completion completion = {});
    // Changes made to `view` in `animations` appear as the option's transition (cross-dissolve:
    // the old look fades into the new one).
    static void transition(const std::shared_ptr<UIView>& view, Foundation::TimeInterval duration,
                           UIViewAnimationOptions options, const Animations& animations,
                           Completion completion = {});
    // `animations` calls addKeyframe() for each part; each keyframe's changes run over its share
    // of the duration (relative start and duration in 0...1).
    static void animateKeyframes(Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                                 UIViewKeyframeAnimationOptions options,
                                 const Animations& animations, Completion completion = {});
    static void addKeyframe(double relativeStartTime, double relativeDuration,
                            const Animations& animations);
    // Runs `actions` with animations turned off, even inside an animation block.
    static void performWithoutAnimation(const Animations& actions);
    [[nodiscard]] static bool areAnimationsEnabled();
    static void setAnimationsEnabled(bool enabled);
    // Whether an animation block is being recorded right now.
    [[nodiscard]] static bool isInAnimationBlock();

protected:
    // The intrinsic size the layout uses once it knows the view's width; views whose height
    // depends on their width (multi-line labels) override it and return true from
    // intrinsicSizeDependsOnWidth().
    [[nodiscard]] virtual CGSize intrinsicContentSize(CGFloat layoutWidth) const;
    [[nodiscard]] virtual bool intrinsicSizeDependsOnWidth() const { return false; }
    // Called before each layout pass of the tree, so a view can bring constraints it makes for
    // itself (a stack view's) up to date. The default does nothing.
    virtual void updateGeneratedConstraints() {}
    // Called after isHidden changed; the default does nothing.
    virtual void hiddenDidChange() {}

private:
    friend class detail::LayoutEngine;
    friend class detail::LayoutItem;
    friend class detail::ViewLayerDelegate;
    friend class UIWindow;

    // detail::LayoutItem
    [[nodiscard]] UIView* layoutContainer() const override { return superviewRaw_; }
    [[nodiscard]] std::weak_ptr<detail::LayoutItem> weakLayoutItem() override;
    [[nodiscard]] std::string layoutClassName() const override { return className(); }
    [[nodiscard]] UIView* layoutOwnerView() const override { return const_cast<UIView*>(this); }

    void insertSubviewAt(const std::shared_ptr<UIView>& view, std::size_t index);
    void detachFromSuperview();
    void placeSublayer(std::size_t index);
    // `traits` are the screen's when the subtree lands in a window, none when it leaves one.
    void propagateWindow(UIWindow* oldWindow, UIWindow* newWindow,
                         const std::optional<UITraitCollection>& traits);
    // Tells this view and then its subviews, each whose last seen traits differ from `traits`.
    void propagateTraits(const UITraitCollection& traits);
    // Tells this view alone, if its last seen traits differ from `traits`.
    void noticeTraits(const UITraitCollection& traits);
    void propagateTintColorChange();
    void propagateSafeAreaChange();
    [[nodiscard]] NSLayoutAnchor anchor(NSLayoutAttribute attribute);
    [[nodiscard]] UIView* treeRoot();
    [[nodiscard]] detail::LayoutEngine& layoutEngine();
    void layoutSubtreeIfNeeded();
    // A constant or priority of a constraint on this view changed: the tree's next pass, or the
    // round of the running one, solves again. Marks the view for layout.
    void setNeedsConstraintSolve();
    void scheduleWindowPass();
    void didChangeBoundsSize();
    // Marks the view for the next display pass (the non-overridable part of setNeedsDisplay()).
    void markNeedsDisplay();
    // Whether a view of this subtree waits for layout, or the tree's constraints changed.
    [[nodiscard]] bool subtreeNeedsLayout();
    [[nodiscard]] CGAffineTransform transformToSuperview() const;

    std::shared_ptr<CALayer> layer_;
    // The layer's delegate: draws through draw(rect) and answers the layer's actions.
    std::shared_ptr<detail::ViewLayerDelegate> layerDelegate_;
    std::weak_ptr<UIView> superview_;
    UIView* superviewRaw_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::vector<std::shared_ptr<UILayoutGuide>> guides_;
    std::shared_ptr<UILayoutGuide> safeAreaGuide_;
    std::shared_ptr<UILayoutGuide> marginsGuide_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> makerConstraints_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
    std::unique_ptr<detail::LayoutEngine> engine_;
    std::shared_ptr<UIView> mask_;

    std::optional<UIColor> tintColor_;
    // The traits the view last heard of; none before its first window.
    std::optional<UITraitCollection> seenTraits_;
    UIEdgeInsets additionalSafeArea_;
    UIEdgeInsets layoutMargins_ = UIEdgeInsets::all(8);
    UIViewContentMode contentMode_ = UIViewContentMode::scaleToFill;
    UILayoutPriority huggingH_ = UILayoutPriorityLevel::defaultLow;
    UILayoutPriority huggingV_ = UILayoutPriorityLevel::defaultLow;
    UILayoutPriority compressionH_ = UILayoutPriorityLevel::defaultHigh;
    UILayoutPriority compressionV_ = UILayoutPriorityLevel::defaultHigh;
    std::int64_t tag_ = 0;
    std::string accessibilityIdentifier_;
    std::vector<UIAccessibilityCustomAction> accessibilityCustomActions_;
    bool opaque_ = true;
    bool userInteractionEnabled_ = true;
    // The layer keys whose running block animation takes touches away (see
    // isAnimatingWithoutTouches); made at the first such animation, whose completion holds it
    // weakly.
    std::shared_ptr<detail::TouchlessAnimations> touchlessAnimations_;
    UIUserInterfaceStyle interfaceStyle_ = UIUserInterfaceStyle::unspecified;
    bool multipleTouchEnabled_ = false;
    bool exclusiveTouch_ = false;
    bool autoresizing_ = true;
    bool needsLayout_ = true;
    bool drawsContent_ = false;
    bool displayedOnce_ = false;
    bool drawIsDefault_ = false;
    bool intrinsicSizeInvalid_ = true;
    bool dying_ = false;
    // The layout engine's mark of the pass that last saw this view in its tree.
    unsigned layoutStamp_ = 0;
};
