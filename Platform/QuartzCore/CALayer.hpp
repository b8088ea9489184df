#pragma once
// The layer tree: each CALayer holds model values (what was last set), its sublayers, and the
// animations running on it; presentation() gives the values shown at the current clock time.
// A layer owns its sublayers and its mask; the superlayer and the delegate are weak. Layers are
// made with makeShared and touched on the main queue only.
//
// Content: shape, gradient and text layers draw themselves whenever the tree is rendered. Other
// layers show `contents` (an image) or, after a display pass, what their draw(context) drew (by
// default the delegate's drawing), kept as a bitmap at contentsScale. setNeedsDisplay() asks for
// that pass; displayIfNeeded() (called by render for the whole tree) runs it.
//
// Actions: a change of an animatable property asks the delegate for an action; a supplied
// animation is added under the property's key (a basic animation without values runs from the
// value shown before the change). Standalone layers have no implicit animations unless
// setImplicitAnimationsEnabled(true); CATransaction::setDisableActions(true) turns every action
// off.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGColor.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CATransform3D.hpp"
#include "QuartzCore/CAValue.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CAAnimation;
class CALayer;
class CGContext;
class CGImage;

// Which corners cornerRadius rounds; all four by default.
enum class CACornerMask : unsigned {
    layerMinXMinYCorner = 1,
    layerMaxXMinYCorner = 2,
    layerMinXMaxYCorner = 4,
    layerMaxXMaxYCorner = 8,
};
[[nodiscard]] constexpr CACornerMask operator|(CACornerMask a, CACornerMask b) {
    return static_cast<CACornerMask>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
[[nodiscard]] constexpr bool contains(CACornerMask set, CACornerMask corner) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(corner)) != 0;
}
inline constexpr CACornerMask CACornerMaskAll =
    CACornerMask::layerMinXMinYCorner | CACornerMask::layerMaxXMinYCorner |
    CACornerMask::layerMinXMaxYCorner | CACornerMask::layerMaxXMaxYCorner;

class CALayerDelegate {
public:
    virtual ~CALayerDelegate() = default;
    // Draws the layer's content in its bounds' coordinates during a display pass.
    virtual void draw(CALayer& /*layer*/, CGContext& /*context*/) {}
    // Lays out the layer's sublayers (called by the layer's layoutSublayers()).
    virtual void layoutSublayers(CALayer& /*layer*/) {}
    // The action for a change of `key`: nothing to have no opinion (the layer's default applies),
    // a null animation to refuse any action, or the animation to add under the key.
    virtual std::optional<std::shared_ptr<CAAnimation>> action(CALayer& /*layer*/,
                                                               const std::string& /*key*/) {
        return std::nullopt;
    }
};

class CALayer : public std::enable_shared_from_this<CALayer> {
public:
    CALayer();
    virtual ~CALayer();
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    // Geometry, in the superlayer's coordinates except bounds. frame is derived from bounds,
    // position, anchorPoint and transform; setting it sets position and bounds' size.
    [[nodiscard]] CGRect bounds() const { return state_.bounds; }
    void setBounds(CGRect bounds);
    [[nodiscard]] CGPoint position() const { return state_.position; }
    void setPosition(CGPoint position);
    // In unit coordinates of the bounds; (0.5, 0.5) by default.
    [[nodiscard]] CGPoint anchorPoint() const { return state_.anchorPoint; }
    void setAnchorPoint(CGPoint anchorPoint);
    [[nodiscard]] CGRect frame() const;
    void setFrame(CGRect frame);
    [[nodiscard]] CGFloat zPosition() const { return state_.zPosition; }
    void setZPosition(CGFloat zPosition);
    // About the anchor point.
    [[nodiscard]] const CATransform3D& transform() const { return state_.transform; }
    void setTransform(const CATransform3D& transform);
    // Applied to the sublayers about the anchor point, with each sublayer's zPosition as its
    // depth; read and animated under "sublayerTransform". Drawn, but not used by hit-testing.
    [[nodiscard]] const CATransform3D& sublayerTransform() const { return state_.sublayerTransform; }
    void setSublayerTransform(const CATransform3D& transform);
    [[nodiscard]] CGAffineTransform affineTransform() const;
    void setAffineTransform(const CGAffineTransform& transform);

    // Look.
    [[nodiscard]] CGFloat opacity() const { return state_.opacity; }
    void setOpacity(CGFloat opacity);
    [[nodiscard]] bool isHidden() const { return state_.hidden; }
    void setHidden(bool hidden);
    [[nodiscard]] const std::optional<CGColor>& backgroundColor() const {
        return state_.backgroundColor;
    }
    void setBackgroundColor(std::optional<CGColor> color);
    [[nodiscard]] CGFloat cornerRadius() const { return state_.cornerRadius; }
    void setCornerRadius(CGFloat radius);
    [[nodiscard]] CACornerMask maskedCorners() const { return state_.maskedCorners; }
    void setMaskedCorners(CACornerMask corners);
    [[nodiscard]] CGFloat borderWidth() const { return state_.borderWidth; }
    void setBorderWidth(CGFloat width);
    // Opaque black by default.
    [[nodiscard]] const std::optional<CGColor>& borderColor() const { return state_.borderColor; }
    void setBorderColor(std::optional<CGColor> color);
    // Opaque black by default; the shadow shows once shadowOpacity is above 0.
    [[nodiscard]] const std::optional<CGColor>& shadowColor() const { return state_.shadowColor; }
    void setShadowColor(std::optional<CGColor> color);
    [[nodiscard]] CGFloat shadowOpacity() const { return state_.shadowOpacity; }
    void setShadowOpacity(CGFloat opacity);
    // (0, −3) by default.
    [[nodiscard]] CGSize shadowOffset() const { return state_.shadowOffset; }
    void setShadowOffset(CGSize offset);
    // The blur radius in points; 3 by default.
    [[nodiscard]] CGFloat shadowRadius() const { return state_.shadowRadius; }
    void setShadowRadius(CGFloat radius);
    // The shadow's shape in the layer's coordinates; without it, the shape of what the layer draws.
    [[nodiscard]] const std::optional<CGPath>& shadowPath() const { return state_.shadowPath; }
    void setShadowPath(std::optional<CGPath> path);
    // Clips content and sublayers to the (rounded) bounds; hides the shadow.
    [[nodiscard]] bool masksToBounds() const { return state_.masksToBounds; }
    void setMasksToBounds(bool masks);
    // The radius in points of a blur of what lies behind the layer: before the layer draws, the
    // picture under its bounds (rounded by its corner radius, inside its superlayers' clips) is
    // blurred, shown as much as the layer's opacity (a fade mixes the blurred and the plain
    // backdrop). As for a shadow, the blur's standard deviation is half the radius. Inside a
    // layer drawn as a group of its own (below full opacity, masked), the backdrop is what lies
    // under that group with what the group drew before the layer. 0 (no blur) by default; not
    // animated.
    [[nodiscard]] CGFloat backdropBlurRadius() const { return state_.backdropBlurRadius; }
    void setBackdropBlurRadius(CGFloat radius);
    // The layer's alpha keeps this layer's pixels; the mask is drawn in this layer's coordinates
    // and has no superlayer.
    [[nodiscard]] const std::shared_ptr<CALayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask);

    // Contents.
    [[nodiscard]] const std::shared_ptr<CGImage>& contents() const { return state_.contents; }
    void setContents(std::shared_ptr<CGImage> image);
    // "resize" (default), "resizeAspect", "resizeAspectFill", "center", "top", "bottom", "left",
    // "right", "topLeft", "topRight", "bottomLeft", "bottomRight".
    [[nodiscard]] const std::string& contentsGravity() const { return state_.contentsGravity; }
    void setContentsGravity(std::string gravity);
    // The part of the image shown, in unit coordinates; (0, 0, 1, 1) by default.
    [[nodiscard]] CGRect contentsRect() const { return state_.contentsRect; }
    void setContentsRect(CGRect rect);
    // Pixels per point of contents and of the display-pass bitmap; 1 by default.
    [[nodiscard]] CGFloat contentsScale() const { return state_.contentsScale; }
    void setContentsScale(CGFloat scale);
    [[nodiscard]] const std::string& name() const { return state_.name; }
    void setName(std::string name) { state_.name = std::move(name); }

    // The tree.
    [[nodiscard]] const std::vector<std::shared_ptr<CALayer>>& sublayers() const {
        return sublayers_;
    }
    [[nodiscard]] std::shared_ptr<CALayer> superlayer() const { return superlayer_.lock(); }
    // Each moves `layer` from wherever it was; an index past the end appends.
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    // Appends when `sibling` is not a sublayer.
    void insertSublayer(const std::shared_ptr<CALayer>& layer, const CALayer* below);
    void insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const CALayer* above);
    void removeFromSuperlayer();

    // Held weakly.
    [[nodiscard]] std::shared_ptr<CALayerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CALayerDelegate> delegate) { delegate_ = std::move(delegate); }

    // Display and layout passes.
    void setNeedsDisplay() { needsDisplay_ = true; }
    [[nodiscard]] bool needsDisplay() const { return needsDisplay_; }
    // Marks the layer for display whenever its bounds' size changes; off by default.
    [[nodiscard]] bool needsDisplayOnBoundsChange() const {
        return state_.needsDisplayOnBoundsChange;
    }
    void setNeedsDisplayOnBoundsChange(bool needs) { state_.needsDisplayOnBoundsChange = needs; }
    // Runs display() when marked and the bounds are not empty.
    void displayIfNeeded();
    // Draws draw(context) into a fresh bitmap of the bounds at contentsScale and keeps it as the
    // layer's drawn content (none when nothing was drawn); clears the mark.
    virtual void display();
    // Draws the layer's content in its bounds' coordinates: the delegate's drawing by default.
    virtual void draw(CGContext& context);
    void setNeedsLayout() { needsLayout_ = true; }
    [[nodiscard]] bool needsLayout() const { return needsLayout_; }
    // Lays this layer out when marked, then its sublayers, top down.
    void layoutIfNeeded();
    // The delegate's layoutSublayers by default.
    virtual void layoutSublayers();

    // Points and rectangles between this layer's coordinates and another layer's in the same tree
    // (null: the root's superlayer space).
    [[nodiscard]] CGPoint convert(CGPoint point, const CALayer* to) const;
    [[nodiscard]] CGPoint convertFrom(CGPoint point, const CALayer* from) const;
    [[nodiscard]] CGRect convert(CGRect rect, const CALayer* to) const;
    [[nodiscard]] CGRect convertFrom(CGRect rect, const CALayer* from) const;
    // The map from this layer's coordinates to its superlayer's.
    [[nodiscard]] CGAffineTransform transformToSuperlayer() const;

    // Layer time: local = (parent time − beginTime) × speed + timeOffset, down from media time.
    [[nodiscard]] CGFloat speed() const { return state_.speed; }
    void setSpeed(CGFloat speed);
    [[nodiscard]] CFTimeInterval timeOffset() const { return state_.timeOffset; }
    void setTimeOffset(CFTimeInterval offset);
    [[nodiscard]] CFTimeInterval beginTime() const { return state_.beginTime; }
    void setBeginTime(CFTimeInterval time);
    // `time` from `from`'s time (null: media time) into this layer's time, and back.
    [[nodiscard]] CFTimeInterval convertTime(CFTimeInterval time, const CALayer* from) const;
    [[nodiscard]] CFTimeInterval convertTimeTo(CFTimeInterval time, const CALayer* to) const;
    // This layer's local time now.
    [[nodiscard]] CFTimeInterval localTime() const;

    // Animations. add() stores a copy under `key` (an empty key gets a private one), replacing
    // and stopping (not finished) one with the same key; a zero beginTime becomes now in this
    // layer's time, fixed when the outermost open CATransaction commits. Delegates and
    // completions run on the main queue: start when the animation begins, stop once, after its
    // end (finished) or on removal (not finished).
    void add(const std::shared_ptr<CAAnimation>& animation, const std::string& key);
    [[nodiscard]] std::shared_ptr<CAAnimation> animation(const std::string& key) const;
    // Public keys in the order added.
    [[nodiscard]] std::vector<std::string> animationKeys() const;
    void removeAnimation(const std::string& key);
    void removeAllAnimations();
    [[nodiscard]] bool hasAnimations() const { return !animations_.empty(); }
    // Whether any layer of the program has an animation that has been added and has not stopped
    // yet (one waiting for its begin time included). Animations that never end (an infinite
    // repeat count or duration: spinners, loops) are not counted, so a driver that waits until
    // none is in flight is not kept waiting forever by a spinner.
    [[nodiscard]] static bool hasAnimationInFlight();
    // One of the animations hasAnimationInFlight() counts, as a driver sees it to tell a
    // transition from a screen's running content.
    struct AnimationInFlight {
        // Unique within the program's run: an animation added again gets a new one.
        std::uint64_t id = 0;
        std::weak_ptr<const CALayer> layer;
        // A property animation's key path, else the key it was added under (empty for a private
        // key).
        std::string keyPath;
        // Seconds of the layer's time from its begin to its end, repeats included.
        CFTimeInterval activeDuration = 0;
    };
    // Those animations of the current process, in the order they were added.
    [[nodiscard]] static std::vector<AnimationInFlight> animationsInFlight();

    // A copy of this layer (same kind, no sublayers, no animations, no delegate) holding the
    // values shown now: the model values with every animation applied at the current time.
    [[nodiscard]] std::shared_ptr<CALayer> presentation() const;
    // This layer itself when it has no animations, else presentation().
    [[nodiscard]] std::shared_ptr<const CALayer> presentationOrSelf() const;

    // A copy of the tree under this layer as a render would draw it now: every layer's
    // presentation values, display-pass bitmap, content versions and running transition, its
    // sublayers and mask copied alike (a hidden layer's without them). No later change of the
    // tree touches it and drawing it reads nothing of the tree, so a renderer may draw it on
    // another thread while the main queue goes on. Passes are not run. Main queue only; the copy
    // may then be drawn and released on any one thread at a time.
    [[nodiscard]] std::shared_ptr<const CALayer> snapshotTree() const;
    // For a layer of a snapshot: the layer it was copied from (to be compared, never touched
    // off the main queue) and whether that one had animations. Null for other layers.
    struct SnapshotSource {
        const CALayer* layer = nullptr;
        std::weak_ptr<const CALayer> alive;
        bool animates = false;
    };
    [[nodiscard]] const SnapshotSource* snapshotSource() const {
        return source_ ? &*source_ : nullptr;
    }

    // Key-path access to animatable values: "bounds", "bounds.size", "bounds.size.width",
    // "bounds.origin", "position", "position.x", "position.y", "anchorPoint", "zPosition",
    // "transform", "transform.scale", "transform.scale.x|y|z", "transform.rotation",
    // "transform.rotation.z", "transform.translation", "transform.translation.x|y|z",
    // "sublayerTransform", "opacity",
    // "hidden", "backgroundColor", "cornerRadius", "borderWidth", "borderColor", "shadowColor",
    // "shadowOpacity", "shadowOffset", "shadowRadius", "shadowPath", "masksToBounds",
    // "contentsRect", "contentsScale", plus each layer kind's own. Nothing for an unknown path.
    [[nodiscard]] std::optional<CAValue> value(std::string_view keyPath) const;
    // Sets a value as its setter would (actions included); false for an unknown path or a value
    // of the wrong kind.
    bool setValue(const CAValue& value, std::string_view keyPath);

    // Whether layers without a delegate opinion animate property changes implicitly (with the
    // transaction's duration and timing); off by default, for the current process.
    static void setImplicitAnimationsEnabled(bool enabled);
    [[nodiscard]] static bool implicitAnimationsEnabled();

    // Renders this layer (presentation values, in its bounds' coordinates) and its sublayers
    // into `context` at the context's current transform; runs the layout and display passes of
    // the tree first.
    void render(CGContext& context);

    // The transition running now, for the renderer.
    struct Transition {
        CGFloat progress = 0;
        std::shared_ptr<CGImage> snapshot;
        std::string type;
        std::string subtype;
    };
    [[nodiscard]] const std::optional<Transition>& activeTransition() const { return transition_; }
    // What the display pass drew, at contentsScale; null when nothing was drawn.
    [[nodiscard]] const std::shared_ptr<CGImage>& drawnContent() const { return drawn_; }
    // Rises with every change of what this layer draws (its values, contents, the display
    // pass's bitmap, its sublayers and mask), from a count shared by every layer, so a tree's
    // highest version rises whenever anything in it changes. The renderer keeps a tree's pixels
    // while that version stays.
    [[nodiscard]] std::uint64_t contentVersion() const { return contentVersion_; }
    // Rises with every change of what the layer draws itself in its bounds (the values its kind
    // draws from, its contents and their placement, the display pass's bitmap, its bounds and
    // corners), but not with a move, a fade, a change of its background, border, shadow,
    // sublayers or mask, or an animation added or ended. The renderer keeps what the layer drew
    // itself while it stays.
    [[nodiscard]] std::uint64_t drawingVersion() const { return drawingVersion_; }
    // The highest content version any layer of the program has been given: it rises with every
    // change of any layer, so a window that saw the same value last frame has nothing new to
    // show but what animations show.
    [[nodiscard]] static std::uint64_t latestContentVersion();
    // Vector content drawn at render time in the bounds' coordinates (shapes, gradients, text),
    // called on presentation copies.
    virtual void drawOwnContent(CGContext& /*context*/) const {}

protected:
    // Every copied value of a layer.
    struct State {
        CGRect bounds;
        CGPoint position;
        CGPoint anchorPoint{0.5, 0.5};
        CGFloat zPosition = 0;
        CATransform3D transform;
        CATransform3D sublayerTransform;
        CGFloat opacity = 1;
        bool hidden = false;
        std::optional<CGColor> backgroundColor;
        CGFloat cornerRadius = 0;
        CACornerMask maskedCorners = CACornerMaskAll;
        CGFloat borderWidth = 0;
        std::optional<CGColor> borderColor = CGColor::black();
        std::optional<CGColor> shadowColor = CGColor::black();
        CGFloat shadowOpacity = 0;
        CGSize shadowOffset{0, -3};
        CGFloat shadowRadius = 3;
        std::optional<CGPath> shadowPath;
        bool masksToBounds = false;
        CGFloat backdropBlurRadius = 0;
        std::shared_ptr<CGImage> contents;
        std::string contentsGravity = "resize";
        CGRect contentsRect{0, 0, 1, 1};
        CGFloat contentsScale = 1;
        std::string name;
        CGFloat speed = 1;
        CFTimeInterval timeOffset = 0;
        CFTimeInterval beginTime = 0;
        bool needsDisplayOnBoundsChange = false;
    };

    // A new layer of this layer's kind with this layer's values; every other kind overrides it
    // (and copies State through copyStateFrom), as frames are drawn from copies.
    [[nodiscard]] virtual std::shared_ptr<CALayer> makeCopy() const;
    // This layer's copy in a snapshot, without sublayers: presentation() by default. A kind
    // whose drawing reads outside its values (a player's frame, the font registry) captures
    // what it reads in its copy, so that the copy draws without reaching out.
    [[nodiscard]] virtual std::shared_ptr<CALayer> snapshotCopy() const;
    void copyStateFrom(const CALayer& other) { state_ = other.state_; }
    // Raw value access for this kind's own key paths (no actions); kinds extend both and fall
    // back to the base for other paths.
    [[nodiscard]] virtual std::optional<CAValue> ownValue(std::string_view keyPath) const;
    virtual bool applyValue(std::string_view keyPath, const CAValue& value);
    // The value shown now at `key` when a change of it could run an action, else nothing (a
    // cheap check, so setters call it before every change).
    [[nodiscard]] std::optional<CAValue> valueBeforeChange(const char* key) const;
    // Runs the action for a change of `key` away from `old`, as valueBeforeChange gave it; the
    // content version rises unless the value stayed as it was (`changed` false).
    void didChange(const char* key, const std::optional<CAValue>& old, bool changed = true);
    // Raises contentVersion(); every setter of a value the layer draws calls it (those through
    // changeValue and didChange do so there).
    void contentChanged();
    // Raises contentVersion() alone: a change of how the layer is placed or composited that
    // leaves what it draws itself as it was.
    void appearanceChanged();
    // A setter's whole work: store `value` in `field` and run the action for `key`.
    template <class Field, class Value>
    void changeValue(const char* key, Field& field, Value&& value) {
        const auto old = valueBeforeChange(key);
        bool changed = true;
        if constexpr (requires { field == value; }) changed = !(field == value);
        field = std::forward<Value>(value);
        didChange(key, old, changed);
    }

private:
    struct AnimationEntry;
    friend class CAAnimation;
    friend class CATransition;

    void attach(const std::shared_ptr<CALayer>& layer, std::size_t index);
    [[nodiscard]] std::shared_ptr<CALayer> timeParent() const;
    // local time = first × media time + second.
    [[nodiscard]] std::pair<double, double> timeMapFromMedia() const;
    void rescheduleAnimationTimers();
    void scheduleCheck(AnimationEntry& entry);
    void checkAnimation(std::uint64_t id, std::uint64_t generation);
    void resolveBegin(std::uint64_t id);
    // Tells the animation's delegate, completion and transactions that it stopped, at once or
    // in a later main-queue turn; once per entry.
    static void notifyStop(AnimationEntry& entry, bool finished, bool later);
    void applyAnimations(CALayer& copy) const;
    [[nodiscard]] std::shared_ptr<CALayer> copyTreeForSnapshot() const;

    State state_;
    std::weak_ptr<CALayer> superlayer_;
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::shared_ptr<CALayer> mask_;
    // The layer this one masks, whose time this one follows.
    std::weak_ptr<CALayer> maskOwner_;
    std::weak_ptr<CALayerDelegate> delegate_;
    std::vector<std::unique_ptr<AnimationEntry>> animations_;
    std::optional<Transition> transition_;
    std::shared_ptr<CGImage> drawn_;
    std::optional<SnapshotSource> source_;
    std::uint64_t contentVersion_ = 0;
    std::uint64_t drawingVersion_ = 0;
    bool needsDisplay_ = false;
    bool needsLayout_ = false;
};
