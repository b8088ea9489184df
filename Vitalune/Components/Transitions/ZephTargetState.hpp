#pragma once
// How one view looks, is timed and is treated during a transition: a plain value built by applying
// a view's modifiers in order, then added to and combined by the preprocessors, and animated by the
// animators between the view's own appearance and this state. Every optional field absent means
// "not set": consumers leave the corresponding property alone. Main queue only.

#include "Vitalune/Components/Transitions/CascadeDirection.hpp"
#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "QuartzCore/CATransform3D.hpp"

#include <any>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class UIView;
class UIViewController;
class ZephModifier;
class ZephTransition;

enum class ZephSnapshotType { optimized, normal, layerRender, noSnapshot };

// `global` places a view's snapshot straight in the transition container, `local` inside the
// snapshot (or the container) of its nearest snapshotted ancestor.
enum class ZephCoordinateSpace { global, local };

// What the condition of a conditional modifier sees. Read while the transition is being prepared;
// once the transition, its context or the view is gone, a yes/no question answers false and a
// view or controller question answers nothing.
class ZephConditionalContext {
public:
    ZephConditionalContext(std::weak_ptr<ZephTransition> zeph, std::weak_ptr<UIView> view,
                           bool isAppearing)
        : zeph_(std::move(zeph)), view_(std::move(view)), isAppearing_(isAppearing) {}

    [[nodiscard]] std::shared_ptr<UIView> view() const { return view_.lock(); }
    void setView(std::weak_ptr<UIView> view) { view_ = std::move(view); }
    [[nodiscard]] bool isAppearing() const { return isAppearing_; }

    [[nodiscard]] bool isPresenting() const;
    [[nodiscard]] bool isInTabbarController() const;
    [[nodiscard]] bool isInNavbarController() const;
    [[nodiscard]] std::shared_ptr<UIView> matchedView() const;
    [[nodiscard]] bool isMatched() const { return matchedView() != nullptr; }
    // The first ancestor (from the superview up, stopping at the container) that has a pair,
    // with that pair.
    [[nodiscard]] std::optional<std::pair<std::shared_ptr<UIView>, std::shared_ptr<UIView>>>
    matchedAncestorView() const;
    [[nodiscard]] bool isAncestorViewMatched() const { return matchedAncestorView().has_value(); }
    [[nodiscard]] std::shared_ptr<UIViewController> fromViewController() const;
    [[nodiscard]] std::shared_ptr<UIViewController> toViewController() const;
    [[nodiscard]] std::shared_ptr<UIViewController> currentViewController() const {
        return isAppearing_ ? toViewController() : fromViewController();
    }
    [[nodiscard]] std::shared_ptr<UIViewController> otherViewController() const {
        return isAppearing_ ? fromViewController() : toViewController();
    }

private:
    std::weak_ptr<ZephTransition> zeph_;
    std::weak_ptr<UIView> view_;
    bool isAppearing_;
};

using ZephModifiers = std::vector<std::shared_ptr<ZephModifier>>;
using ZephCondition = std::function<bool(const ZephConditionalContext&)>;

struct ZephOverlay {
    CGColor color;
    CGFloat opacity = 0;
    bool operator==(const ZephOverlay&) const = default;
};

struct ZephSpring {
    CGFloat stiffness = 0;
    CGFloat damping = 0;
    bool operator==(const ZephSpring&) const = default;
};

struct ZephCascade {
    double delta = 0; // seconds
    CascadeDirection direction;
    bool delayMatchedViews = false;
};

struct ZephTargetState {
    std::optional<ZephModifiers> beginState;
    std::optional<std::vector<std::pair<ZephCondition, ZephModifiers>>> conditionalModifiers;
    std::optional<CGPoint> position;
    std::optional<CGSize> size;
    std::optional<CATransform3D> transform;
    std::optional<float> opacity;
    std::optional<CGFloat> cornerRadius;
    std::optional<CGColor> backgroundColor;
    std::optional<CGFloat> zPosition;
    std::optional<CGRect> contentsRect;
    std::optional<CGFloat> contentsScale;
    std::optional<CGFloat> borderWidth;
    std::optional<CGColor> borderColor;
    std::optional<CGColor> shadowColor;
    std::optional<float> shadowOpacity;
    std::optional<CGSize> shadowOffset;
    std::optional<CGFloat> shadowRadius;
    std::optional<CGPath> shadowPath;
    std::optional<bool> masksToBounds;
    bool displayShadow = true;
    std::optional<ZephOverlay> overlay;
    std::optional<ZephSpring> spring;
    double delay = 0; // seconds
    // Seconds; +infinity means as long as the longest animation of the transition.
    std::optional<double> duration;
    std::optional<CAMediaTimingFunction> timingFunction;
    std::optional<CGFloat> arc;
    std::optional<std::string> source;
    std::optional<ZephCascade> cascade;
    std::optional<bool> ignoreSubviewModifiers;
    std::optional<ZephCoordinateSpace> coordinateSpace;
    std::optional<bool> useScaleBasedSizeChange;
    std::optional<ZephSnapshotType> snapshotType;
    bool nonFade = false;
    bool forceAnimate = false;
    std::optional<std::map<std::string, std::any>> custom;

    ZephTargetState() = default;
    // The initial state with `modifiers` applied in order.
    explicit ZephTargetState(const ZephModifiers& modifiers);

    void append(const ZephModifier& modifier);
    void append(const std::shared_ptr<ZephModifier>& modifier) { append(*modifier); }
    void append(const ZephModifiers& modifiers);

    // Keyed access to `custom`: nothing when absent or not stored.
    [[nodiscard]] std::optional<std::any> customValue(const std::string& key) const;
    // Makes `custom` present; a value is stored under the key, nothing removes nothing.
    void setCustomValue(const std::string& key, std::optional<std::any> value);
};

std::ostream& operator<<(std::ostream& out, const ZephTargetState& state);
