/*
 * Holds a layer's values, its place in the tree and its running animations, and makes the copies
 * that get drawn. A change of a value raises the content version and may start an animation, which
 * begins from what was shown before the change. An added animation gets its begin time at once or
 * at the transaction's commit, then timers on the main queue follow it until its end is reported
 * once. Presentations are copies with the animations applied, and a snapshot does the same for a
 * whole tree, so that the live layers can go on changing.
 */
#include "QuartzCore/CALayer.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAAnimationCapture.hpp"
#include "QuartzCore/CATransaction.hpp"
#include "QuartzCore/detail/AffineParts.hpp"
#include "QuartzCore/detail/LayerRenderer.hpp"
#include "QuartzCore/detail/Transactions.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"
#include "CoreGraphics/detail/CairoImage.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <map>
#include <mutex>
#include <typeinfo>

namespace {
// Animations added and not stopped yet that end some time, over every layer of one process. Each
// animation takes itself off the count of the process it was added in, so layers an ended process
// left behind do not hold up the next one.
struct AnimationsInFlight {
    // Lets hasAnimationInFlight answer without the mutex. It goes down just after the entry is
    // erased, so for a moment it can be one above the number of entries.
    std::atomic<long> count{0};
    // The same animations, by id (ids grow, so the map keeps the order of adding).
    std::mutex mutex;
    std::map<std::uint64_t, CALayer::AnimationInFlight> entries; // guarded by mutex
};

// The callers share ownership, so an entry that holds the result can still take itself off after
// its process has ended.
std::shared_ptr<AnimationsInFlight> processAnimationsInFlight() {
    return Foundation::Process::current().shared<AnimationsInFlight>();
}
} // namespace

// One added animation and its bookkeeping. It cannot be copied, because two copies would take the
// same animation off the count twice. An entry destroyed without being stopped still leaves the
// count through its destructor.
struct CALayer::AnimationEntry {
    AnimationEntry() = default;
    AnimationEntry(const AnimationEntry&) = delete;
    AnimationEntry& operator=(const AnimationEntry&) = delete;
    ~AnimationEntry() { land(); }
    // Takes the entry off the count of animations in flight; once.
    void land() {
        // Null after the first call and for an animation that never ends, so calling again does
        // nothing.
        if (!counted) return;
        {
            const std::lock_guard lock(counted->mutex);
            counted->entries.erase(id);
        }
        --counted->count;
        counted.reset();
    }

    // Timers and commit blocks carry this number instead of a pointer, since the entry may be gone
    // when they run.
    std::uint64_t id = 0;
    // The count of the process the entry was added in, while it is in flight (animations that
    // never end are not counted).
    std::shared_ptr<AnimationsInFlight> counted;
    std::string key;
    // Set when the animation was added without a key. The key is then a generated one, and
    // lookups, listings and removal by key pass the entry over.
    bool privateKey = false;
    // The layer's own copy of what was added, so that its begin time and start value can be filled
    // in without changing the caller's object.
    std::shared_ptr<CAAnimation> animation;
    // Waiting for the outermost transaction's commit to fix the begin time.
    bool pendingBegin = false;
    // Set once the start is reported. From then on scheduleCheck waits for the end of the active
    // duration instead of for time 0.
    bool started = false;
    // Set by the first notifyStop. An animation that is kept after its end stays in the list with
    // this set: it still applies to copies but gets no more timers.
    bool stopped = false;
    // Raised by every scheduleCheck, so a timer set earlier finds another number and does nothing.
    std::uint64_t generation = 0;
    // Each group is told once when the animation ends; notifyStop moves them out of the entry.
    std::vector<std::shared_ptr<detail::TransactionGroup>> groups;
};

namespace {

// Ids of animation entries, unique within the program's run.
std::atomic<std::uint64_t> nextAnimationId{1};

// The count behind every layer's content version.
std::atomic<std::uint64_t> lastContentVersion{0};

// Slack in seconds for a timer that fires a hair before its target through rounding. Within it the
// target counts as reached, and no further timer is set for the tiny rest.
constexpr CFTimeInterval timeTolerance = 1e-7;

template <class T> const T* get(const CAValue& value) {
    return std::get_if<T>(&value);
}

// Reads and writes of the transform's parts by key path suffix ("scale", "rotation.z", ...).
std::optional<CAValue> transformPart(const CATransform3D& t, std::string_view part) {
    // Scale and rotation have no matrix entries of their own, so they come from taking the affine
    // part to pieces. Translation and the z parts are read straight from the matrix.
    const auto parts = detail::decompose(t.affineTransform());
    // The mean of both axes: factors 2 and 4 read as 3.
    if (part == "scale") return CGFloat((parts.sx + parts.sy) / 2);
    if (part == "scale.x") return parts.sx;
    if (part == "scale.y") return parts.sy;
    if (part == "scale.z") return t.m33;
    if (part == "rotation" || part == "rotation.z") return parts.angle;
    if (part == "translation") return CGSize{t.m41, t.m42};
    if (part == "translation.x") return t.m41;
    if (part == "translation.y") return t.m42;
    if (part == "translation.z") return t.m43;
    return std::nullopt;
}

// Writes one part and keeps the others. Returns false with the transform untouched when the value
// has another type or the part is unknown.
bool setTransformPart(CATransform3D& t, std::string_view part, const CAValue& value) {
    if (part == "translation") {
        const auto* size = get<CGSize>(value);
        if (!size) return false;
        t.m41 = size->width;
        t.m42 = size->height;
        return true;
    }
    const auto* number = get<CGFloat>(value);
    if (!number) return false;
    // The comma does the assignment first and then returns true, whatever the number is.
    if (part == "translation.x") return t.m41 = *number, true;
    if (part == "translation.y") return t.m42 = *number, true;
    if (part == "translation.z") return t.m43 = *number, true;
    if (part == "scale.z") return t.m33 = *number, true;
    // The remaining parts are mixed together in the matrix, so it is taken to pieces, one part is
    // replaced, and it is put together again.
    auto parts = detail::decompose(t.affineTransform());
    // A uniform scale sets the z axis too: 2 gives sx, sy and m33 all 2, although reading "scale"
    // looks at x and y only.
    if (part == "scale")
        parts.sx = parts.sy = *number, t.m33 = *number;
    else if (part == "scale.x")
        parts.sx = *number;
    else if (part == "scale.y")
        parts.sy = *number;
    else if (part == "rotation" || part == "rotation.z")
        parts.angle = *number;
    else
        return false;
    const CGAffineTransform a = detail::recompose(parts);
    t.m11 = a.a;
    t.m12 = a.b;
    t.m21 = a.c;
    t.m22 = a.d;
    t.m41 = a.tx;
    t.m42 = a.ty;
    return true;
}

} // namespace

CALayer::CALayer() {
    // A new layer starts with a version no other layer has had, as the counter behind it is shared
    // by all layers.
    contentChanged();
}

CALayer::~CALayer() {
    // Running animations go with the layer; those that someone listens to still report it.
    for (auto& entry : animations_) {
        // The callbacks are posted, not called, so none runs while the layer is being destroyed.
        // An entry without listeners is simply dropped, and its destructor takes it off the count.
        const auto& a = *entry->animation;
        if (!entry->groups.empty() || a.completion() || a.delegate())
            notifyStop(*entry, false, true);
    }
    // Sublayers and a mask that someone else holds live on without this layer.
    for (auto& sublayer : sublayers_)
        sublayer->superlayer_.reset();
    if (mask_) mask_->maskOwner_.reset();
}

// MARK: Geometry and look

void CALayer::setBounds(CGRect bounds) {
    // Read before the write, because didChange uses it as the start value of an animation.
    const auto old = valueBeforeChange("bounds");
    // Layout and redrawing depend on the size alone. Scrolling the origin from (0, 0) to (0, 40)
    // asks for neither, but still counts as a change below.
    const bool resized = bounds.size != state_.bounds.size;
    const bool changed = bounds != state_.bounds;
    state_.bounds = bounds;
    if (resized) {
        needsLayout_ = true;
        if (state_.needsDisplayOnBoundsChange) needsDisplay_ = true;
    }
    didChange("bounds", old, changed);
}

void CALayer::setPosition(CGPoint position) {
    changeValue("position", state_.position, position);
}

void CALayer::setAnchorPoint(CGPoint anchorPoint) {
    changeValue("anchorPoint", state_.anchorPoint, anchorPoint);
}

CGRect CALayer::frame() const {
    // With a rotation this is the box around the turned layer: 100 x 50 turned by 90 degrees gives
    // a frame of 50 x 100.
    return state_.bounds.applying(transformToSuperlayer());
}

void CALayer::setFrame(CGRect frame) {
    // Works back from the frame to the anchor's place. A frame of (10, 20, 100, 50) with an anchor
    // of (0.5, 0.5) gives the position (60, 45). The origin of the bounds stays, so a scrolled
    // layer keeps its scroll.
    const CGRect f = frame.standardized();
    setPosition({f.minX() + state_.anchorPoint.x * f.width(),
                 f.minY() + state_.anchorPoint.y * f.height()});
    setBounds({state_.bounds.origin, f.size});
}

void CALayer::setZPosition(CGFloat zPosition) {
    changeValue("zPosition", state_.zPosition, zPosition);
}

void CALayer::setTransform(const CATransform3D& transform) {
    changeValue("transform", state_.transform, transform);
}

void CALayer::setSublayerTransform(const CATransform3D& transform) {
    changeValue("sublayerTransform", state_.sublayerTransform, transform);
}

CGAffineTransform CALayer::affineTransform() const {
    return state_.transform.affineTransform();
}

void CALayer::setAffineTransform(const CGAffineTransform& transform) {
    setTransform(CATransform3D::makeAffineTransform(transform));
}

void CALayer::setOpacity(CGFloat opacity) {
    changeValue("opacity", state_.opacity, opacity);
}

void CALayer::setHidden(bool hidden) {
    changeValue("hidden", state_.hidden, hidden);
}

void CALayer::setBackgroundColor(std::optional<CGColor> color) {
    changeValue("backgroundColor", state_.backgroundColor, color);
}

void CALayer::setCornerRadius(CGFloat radius) {
    changeValue("cornerRadius", state_.cornerRadius, radius);
}

void CALayer::setMaskedCorners(CACornerMask corners) {
    // The corners have no key path, so they are set without looking for an action.
    state_.maskedCorners = corners;
    contentChanged();
}

void CALayer::setBorderWidth(CGFloat width) {
    changeValue("borderWidth", state_.borderWidth, width);
}

void CALayer::setBorderColor(std::optional<CGColor> color) {
    changeValue("borderColor", state_.borderColor, color);
}

void CALayer::setShadowColor(std::optional<CGColor> color) {
    changeValue("shadowColor", state_.shadowColor, color);
}

void CALayer::setShadowOpacity(CGFloat opacity) {
    changeValue("shadowOpacity", state_.shadowOpacity, opacity);
}

void CALayer::setShadowOffset(CGSize offset) {
    changeValue("shadowOffset", state_.shadowOffset, offset);
}

void CALayer::setShadowRadius(CGFloat radius) {
    changeValue("shadowRadius", state_.shadowRadius, radius);
}

void CALayer::setShadowPath(std::optional<CGPath> path) {
    changeValue("shadowPath", state_.shadowPath, std::move(path));
}

void CALayer::setMasksToBounds(bool masks) {
    changeValue("masksToBounds", state_.masksToBounds, masks);
}

void CALayer::setBackdropBlurRadius(CGFloat radius) {
    // Negative, infinite and NaN radii become 0. This also keeps NaN out of the comparison below,
    // where it would differ from itself and count as a change each time.
    radius = std::isfinite(radius) ? std::max<CGFloat>(0, radius) : 0;
    if (state_.backdropBlurRadius == radius) return;
    state_.backdropBlurRadius = radius;
    // The blur works on what lies behind the layer, so the layer's own drawing stays valid.
    appearanceChanged();
}

void CALayer::setMask(std::shared_ptr<CALayer> mask) {
    assert(mask.get() != this && "a layer cannot mask itself");
    if (mask_ == mask) return;
    if (mask_) mask_->maskOwner_.reset();
    if (mask) {
        // A layer has one place at a time, so the mask first leaves its superlayer and then the
        // layer it masked before.
        mask->removeFromSuperlayer();
        if (const auto owner = mask->maskOwner_.lock()) owner->mask_.reset();
        mask->maskOwner_ = weak_from_this();
    }
    mask_ = std::move(mask);
    appearanceChanged();
    // A mask takes its time from its owner, so timers worked out under the old parent no longer
    // fit.
    if (mask_) mask_->rescheduleAnimationTimers();
}

void CALayer::setContents(std::shared_ptr<CGImage> image) {
    state_.contents = std::move(image);
    contentChanged();
}

void CALayer::setContentsGravity(std::string gravity) {
    state_.contentsGravity = std::move(gravity);
    contentChanged();
}

void CALayer::setContentsRect(CGRect rect) {
    changeValue("contentsRect", state_.contentsRect, rect);
}

void CALayer::setContentsScale(CGFloat scale) {
    changeValue("contentsScale", state_.contentsScale, scale);
}

// MARK: The tree

void CALayer::attach(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    assert(layer && "adding a null sublayer");
    // A layer placed under itself would close a ring of owning pointers, and the walks up and down
    // the tree would not end. The check runs only in builds with asserts.
    for (const CALayer* ancestor = this; ancestor; ancestor = ancestor->superlayer_.lock().get())
        assert(ancestor != layer.get() && "a layer cannot be its own descendant");
    const auto keep = layer; // it may be held only by a sublayer list it leaves
    // Moving within the same superlayer: taking the layer out shifts the later ones down, so an
    // index past its old place goes down too. In [a, b, c], moving a to index 2 removes it at 0
    // and inserts it at 1, which gives [b, a, c].
    if (keep->superlayer_.lock().get() == this) {
        const auto at = std::find(sublayers_.begin(), sublayers_.end(), keep);
        const auto oldIndex = static_cast<std::size_t>(at - sublayers_.begin());
        sublayers_.erase(at);
        if (oldIndex < index) --index;
    } else {
        // A layer is either a sublayer or a mask, in one place, so it leaves its old superlayer or
        // the layer it masks before it is inserted.
        keep->removeFromSuperlayer();
        if (const auto owner = keep->maskOwner_.lock()) {
            owner->mask_.reset();
            keep->maskOwner_.reset();
        }
    }
    // An index past the end puts the layer on top.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = weak_from_this();
    needsLayout_ = true;
    appearanceChanged();
    // The new superlayer's speed and offsets now shape the local time, so the timers of the whole
    // subtree are set again.
    keep->rescheduleAnimationTimers();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
    attach(layer, sublayers_.size());
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    attach(layer, index);
}

// When `below` is not a sublayer here, the search stops at the end and the layer goes on top.
void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, const CALayer* below) {
    const auto at = std::find_if(sublayers_.begin(), sublayers_.end(),
                                 [below](const auto& s) { return s.get() == below; });
    attach(layer, static_cast<std::size_t>(at - sublayers_.begin()));
}

void CALayer::insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const CALayer* above) {
    const auto at = std::find_if(sublayers_.begin(), sublayers_.end(),
                                 [above](const auto& s) { return s.get() == above; });
    const auto index = static_cast<std::size_t>(at - sublayers_.begin());
    // A missing sibling already gives the end of the list, so one is added only when it was found.
    attach(layer, at == sublayers_.end() ? index : index + 1);
}

void CALayer::removeFromSuperlayer() {
    const auto parent = superlayer_.lock();
    if (!parent) return;
    // The superlayer's list may hold the last owning pointer. Without this one, the erase below
    // could destroy the layer in the middle of its own method.
    const auto keep = shared_from_this();
    auto& list = parent->sublayers_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    superlayer_.reset();
    parent->needsLayout_ = true;
    parent->appearanceChanged();
    // The layer's time no longer passes through the old superlayer, so its timers are worked out
    // again.
    rescheduleAnimationTimers();
}

// MARK: Display and layout

void CALayer::displayIfNeeded() {
    // An empty layer keeps its flag, so it is drawn by the first display pass that finds it with a
    // size.
    if (needsDisplay_ && !state_.bounds.isEmpty()) display();
}

void CALayer::display() {
    // Cleared before drawing, so a request made from within draw stays for the next pass.
    needsDisplay_ = false;
    // The old picture goes first, so a layer that is now empty, or whose draw leaves no visible
    // pixel, shows none.
    drawn_.reset();
    contentChanged();
    const CGRect b = state_.bounds;
    if (b.isEmpty()) return;
    const CGFloat scale = state_.contentsScale > 0 ? state_.contentsScale : 1;
    // Rounded up so that the last part of a pixel has room: 10.2 points at scale 2 are 20.4 pixels
    // and take 21.
    const auto width = static_cast<std::size_t>(std::ceil(b.width() * scale));
    const auto height = static_cast<std::size_t>(std::ceil(b.height() * scale));
    // A layer whose draw draws nothing (most views) costs no bitmap.
    const auto context = CGContext::makeBitmapOnFirstUse(width, height);
    // Lets draw work in the layer's own coordinates. With a bounds origin of x = 5 and scale 2,
    // the point x = 5 lands on pixel 0 and x = 15 on pixel 20.
    context->scaleBy(scale, scale);
    context->translateBy(-b.minX(), -b.minY());
    draw(*context);
    // Text drawn straight through cairo leaves no recorded call, so look at the pixels.
    const bool drewSomething = detail::hasVisiblePixels(*context);
    // Drawn from the bitmap's own pixels: it is not drawn into again.
    if (drewSomething) drawn_ = detail::imageKeepingSurface(*context);
}

void CALayer::draw(CGContext& context) {
    if (const auto d = delegate()) d->draw(*this, context);
}

void CALayer::layoutIfNeeded() {
    // A layer is laid out before its sublayers: sizes it hands out here raise their flags, and the
    // loop below takes them in the same pass. The flag is cleared first, so a request from inside
    // layoutSublayers is not lost.
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSublayers();
    }
    // A copy: layout may add or remove sublayers.
    const auto sublayers = sublayers_;
    for (const auto& sublayer : sublayers)
        sublayer->layoutIfNeeded();
}

void CALayer::layoutSublayers() {
    if (const auto d = delegate()) d->layoutSublayers(*this);
}

// MARK: Coordinates

CGAffineTransform CALayer::transformToSuperlayer() const {
    // Brings the anchor to the origin, transforms around it, then puts it at the position. With
    // bounds (0, 0, 100, 50), anchor (0.5, 0.5), position (200, 100) and no transform, the corner
    // (0, 0) goes to (-50, -25) and then to (150, 75).
    const CGRect b = state_.bounds;
    const auto toAnchor =
        CGAffineTransform::translation(-b.minX() - state_.anchorPoint.x * b.width(),
                                       -b.minY() - state_.anchorPoint.y * b.height());
    return toAnchor.concatenating(state_.transform.affineTransform())
        .concatenating(CGAffineTransform::translation(state_.position.x, state_.position.y));
}

namespace {

// From a layer's coordinates to its root's superlayer space.
CGAffineTransform toRootSpace(const CALayer* layer) {
    CGAffineTransform t;
    // Each step is appended on the way up, so the layer's own transform acts first and the root's
    // last.
    for (auto l = layer; l;) {
        t = t.concatenating(l->transformToSuperlayer());
        const auto parent = l->superlayer();
        l = parent.get();
    }
    return t;
}

} // namespace

CGPoint CALayer::convert(CGPoint point, const CALayer* to) const {
    // The point goes up to the root's space and down again into the other layer. A null layer
    // stands for the root's space itself, so the way down is left out.
    const auto there = to ? toRootSpace(to).inverted() : CGAffineTransform{};
    return point.applying(toRootSpace(this).concatenating(there));
}

CGPoint CALayer::convertFrom(CGPoint point, const CALayer* from) const {
    const auto here = from ? toRootSpace(from) : CGAffineTransform{};
    return point.applying(here.concatenating(toRootSpace(this).inverted()));
}

CGRect CALayer::convert(CGRect rect, const CALayer* to) const {
    const auto there = to ? toRootSpace(to).inverted() : CGAffineTransform{};
    return rect.applying(toRootSpace(this).concatenating(there));
}

CGRect CALayer::convertFrom(CGRect rect, const CALayer* from) const {
    const auto here = from ? toRootSpace(from) : CGAffineTransform{};
    return rect.applying(here.concatenating(toRootSpace(this).inverted()));
}

// MARK: Time

std::shared_ptr<CALayer> CALayer::timeParent() const {
    // A mask has no superlayer, so its time comes from the layer it masks.
    if (auto parent = superlayer_.lock()) return parent;
    return maskOwner_.lock();
}

std::pair<double, double> CALayer::timeMapFromMedia() const {
    std::vector<const CALayer*> chain;
    // Parents are reached through weak pointers; these hold them alive while chain points at them.
    std::vector<std::shared_ptr<CALayer>> keep;
    chain.push_back(this);
    for (auto parent = timeParent(); parent; parent = parent->timeParent()) {
        chain.push_back(parent.get());
        keep.push_back(parent);
    }
    // Local time is slope * media time + intercept, built from the root down because each layer
    // counts in its parent's time. Under a parent of speed 2, a child with begin time 3, speed 0.5
    // and offset 1 gets slope 1 and intercept (0 - 3) * 0.5 + 1 = -0.5. At media time 10 the
    // parent is at 20 and the child at 9.5.
    double slope = 1;
    double intercept = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const State& s = (*it)->state_;
        slope *= s.speed;
        intercept = (intercept - s.beginTime) * s.speed + s.timeOffset;
    }
    return {slope, intercept};
}

CFTimeInterval CALayer::localTime() const {
    const auto [slope, intercept] = timeMapFromMedia();
    return slope * CACurrentMediaTime() + intercept;
}

CFTimeInterval CALayer::convertTime(CFTimeInterval time, const CALayer* from) const {
    CFTimeInterval media = time;
    if (from) {
        const auto [slope, intercept] = from->timeMapFromMedia();
        // A paused layer shows the same local time at every media time, so there is no way back
        // from it, and the present moment is used.
        media = slope != 0 ? (time - intercept) / slope : CACurrentMediaTime();
    }
    const auto [slope, intercept] = timeMapFromMedia();
    return slope * media + intercept;
}

CFTimeInterval CALayer::convertTimeTo(CFTimeInterval time, const CALayer* to) const {
    const auto [slope, intercept] = timeMapFromMedia();
    const CFTimeInterval media = slope != 0 ? (time - intercept) / slope : CACurrentMediaTime();
    if (!to) return media;
    const auto [toSlope, toIntercept] = to->timeMapFromMedia();
    return toSlope * media + toIntercept;
}

void CALayer::setSpeed(CGFloat speed) {
    state_.speed = speed;
    // Timers wait for media times worked out with the old speed, here and in the whole subtree.
    rescheduleAnimationTimers();
}

void CALayer::setTimeOffset(CFTimeInterval offset) {
    state_.timeOffset = offset;
    rescheduleAnimationTimers();
}

void CALayer::setBeginTime(CFTimeInterval time) {
    state_.beginTime = time;
    rescheduleAnimationTimers();
}

// MARK: Animations

void CALayer::add(const std::shared_ptr<CAAnimation>& animation, const std::string& key) {
    assert(animation && "adding a null animation");
    assert(Foundation::isMainThread() && "layers are used on the main queue");
    auto entry = std::make_unique<AnimationEntry>();
    entry->id = nextAnimationId++;
    entry->animation = animation->copy();
    // A basic animation without a start value starts from what the layer shows now.
    if (auto* basic = dynamic_cast<CABasicAnimation*>(entry->animation.get());
        basic && !basic->fromValue() && !basic->byValue() && !basic->keyPath().empty())
        basic->setFromValue(presentationOrSelf()->value(basic->keyPath()));
    // Taken now, while the layer still looks as it did when the transition was added.
    if (auto* transition = dynamic_cast<CATransition*>(entry->animation.get()))
        transition->setSnapshot(detail::renderSnapshot(*this));
    // A capture records the animation as it will run, start value included.
    CAAnimationCapture::record(*this, key, *entry->animation);
    entry->privateKey = key.empty();
    // The control character and the id keep a generated key apart from other generated keys and
    // from keys in plain text.
    entry->key = key.empty() ? "\x1f" + std::to_string(entry->id) : key;
    // A key holds one animation, so the earlier one is stopped as unfinished. It leaves the list
    // first and its callbacks are posted, so they cannot change the list while this method works
    // on it.
    if (!key.empty()) {
        const auto old = std::find_if(animations_.begin(), animations_.end(),
                                      [&](const auto& e) { return e->key == key; });
        if (old != animations_.end()) {
            auto replaced = std::move(*old);
            animations_.erase(old);
            notifyStop(*replaced, false, true);
        }
    }
    entry->groups = detail::registerAnimation();
    // An animation without an end is left out, as it would keep hasAnimationInFlight true for as
    // long as it runs.
    if (!std::isinf(entry->animation->activeDuration())) {
        entry->counted = processAnimationsInFlight();
        const auto* property = dynamic_cast<const CAPropertyAnimation*>(entry->animation.get());
        AnimationInFlight listed;
        listed.id = entry->id;
        listed.layer = weak_from_this();
        // A group or a transition has no key path, so it is listed under its key.
        listed.keyPath = property ? property->keyPath() : key;
        listed.activeDuration = entry->animation->activeDuration();
        const std::lock_guard lock(entry->counted->mutex);
        entry->counted->entries[entry->id] = std::move(listed);
        ++entry->counted->count;
    }
    // A begin time of 0 means none was given. Inside a transaction it is fixed at the commit, so
    // the time the rest of the transaction takes is not lost from the animation. The block holds
    // no owning pointer, as the layer or the entry may be gone by then.
    if (entry->animation->beginTime() == 0) {
        if (detail::deferringBegins()) {
            entry->pendingBegin = true;
            detail::transactions().pendingBegins.push_back(
                [weak = weak_from_this(), id = entry->id] {
                    if (const auto self = weak.lock()) self->resolveBegin(id);
                });
        } else {
            // In the layer's local time, which is what checkAnimation measures against.
            entry->animation->setBeginTime(localTime());
        }
    }
    // The pointer moves into the list but the entry stays where it is, so this reference remains
    // valid.
    auto& stored = *entry;
    animations_.push_back(std::move(entry));
    // What is shown now follows the animation too.
    appearanceChanged();
    // Does nothing yet for an entry whose begin is pending; resolveBegin calls it again.
    scheduleCheck(stored);
}

void CALayer::resolveBegin(std::uint64_t id) {
    for (auto& entry : animations_) {
        // An animation removed before the commit is not found, and one already resolved keeps its
        // begin time.
        if (entry->id != id || !entry->pendingBegin) continue;
        entry->pendingBegin = false;
        entry->animation->setBeginTime(localTime());
        scheduleCheck(*entry);
    }
}

std::shared_ptr<CAAnimation> CALayer::animation(const std::string& key) const {
    for (const auto& entry : animations_)
        if (!entry->privateKey && entry->key == key) return entry->animation;
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : animations_)
        if (!entry->privateKey) keys.push_back(entry->key);
    return keys;
}

void CALayer::removeAnimation(const std::string& key) {
    const auto at = std::find_if(animations_.begin(), animations_.end(),
                                 [&](const auto& e) { return !e->privateKey && e->key == key; });
    if (at == animations_.end()) return;
    auto entry = std::move(*at);
    animations_.erase(at);
    appearanceChanged();
    notifyStop(*entry, false, true);
}

void CALayer::removeAllAnimations() {
    auto entries = std::move(animations_);
    // A vector that was moved from has no promised content, so it is emptied outright.
    animations_.clear();
    if (!entries.empty()) appearanceChanged();
    for (auto& entry : entries)
        notifyStop(*entry, false, true);
}

bool CALayer::hasAnimationInFlight() {
    return processAnimationsInFlight()->count.load() > 0;
}

std::vector<CALayer::AnimationInFlight> CALayer::animationsInFlight() {
    const auto inFlight = processAnimationsInFlight();
    // The list is copied under the mutex, so the caller can go through it while animations come
    // and go.
    const std::lock_guard lock(inFlight->mutex);
    std::vector<AnimationInFlight> list;
    list.reserve(inFlight->entries.size());
    for (const auto& [id, entry] : inFlight->entries)
        list.push_back(entry);
    return list;
}

// Ends an entry once: takes it off the count, then tells the delegate, the completion and the
// transaction groups, in that order. `finished` is true only for an animation that ran to its end.
// `later` posts the callbacks to the main queue, for callers that are still at work on the layer;
// checkAnimation calls them in place as its last step.
void CALayer::notifyStop(AnimationEntry& entry, bool finished, bool later) {
    if (entry.stopped) return;
    entry.stopped = true;
    entry.land();
    // The block owns all it uses, because a callback may remove the entry or let the layer go
    // while it runs.
    auto notify = [animation = entry.animation, groups = std::move(entry.groups), finished] {
        if (const auto d = animation->delegate()) d->animationDidStop(*animation, finished);
        if (animation->completion()) animation->completion()(finished);
        for (const auto& group : groups)
            group->animationEnded();
    };
    if (later)
        Foundation::DispatchQueue::main().async(std::move(notify));
    else
        notify();
}

void CALayer::rescheduleAnimationTimers() {
    // A layer's time feeds that of its sublayers and its mask, so a change here reaches the whole
    // subtree.
    for (auto& entry : animations_)
        scheduleCheck(*entry);
    for (auto& sublayer : sublayers_)
        sublayer->rescheduleAnimationTimers();
    if (mask_) mask_->rescheduleAnimationTimers();
}

void CALayer::scheduleCheck(AnimationEntry& entry) {
    // Raised even when no timer follows, so that one set earlier goes stale.
    ++entry.generation;
    if (entry.stopped || entry.pendingBegin) return;
    const CAAnimation& a = *entry.animation;
    // The animation's local time as a line over media time.
    const auto [layerSlope, layerIntercept] = timeMapFromMedia();
    // The layer's line put through the animation's own begin time, speed and offset. On a layer
    // that runs with media time, a begin time of 5 and speed 2 give slope 2 and intercept -10. An
    // active duration of 3 then ends at media time (3 + 10) / 2 = 6.5.
    const double slope = layerSlope * a.speed();
    const double intercept = (layerIntercept - a.beginTime()) * a.speed() + a.timeOffset();
    const double target = entry.started ? a.activeDuration() : 0.0;
    // An endless animation needs no timer once its start was reported.
    if (std::isinf(target)) return;
    const CFTimeInterval now = CACurrentMediaTime();
    const double current = slope * now + intercept;
    CFTimeInterval when = now;
    if (current < target - timeTolerance) {
        // Paused or running backwards. A later change of the layer's speed comes back here through
        // rescheduleAnimationTimers.
        if (slope <= 0) return; // never gets there going forward
        when = (target - intercept) / slope;
    }
    // Posted even when the target has passed, so a delegate hears of the start from the main queue
    // and not from inside add.
    Foundation::DispatchQueue::main().asyncAfter(
        Foundation::DispatchTime{std::max(when, now)},
        [weak = weak_from_this(), id = entry.id, generation = entry.generation] {
            if (const auto self = weak.lock()) self->checkAnimation(id, generation);
        });
}

void CALayer::checkAnimation(std::uint64_t id, std::uint64_t generation) {
    const auto at = std::find_if(animations_.begin(), animations_.end(),
                                 [id](const auto& e) { return e->id == id; });
    if (at == animations_.end()) return;
    AnimationEntry& entry = **at;
    // A timer from before the last scheduleCheck, or one for an animation that has already ended,
    // has nothing to report.
    if (entry.generation != generation || entry.stopped || entry.pendingBegin) return;
    const CAAnimation& a = *entry.animation;
    const CFTimeInterval t = (localTime() - a.beginTime()) * a.speed() + a.timeOffset();
    // Keeps the animation alive through the delegate call, which may remove the entry.
    const auto animation = entry.animation;
    if (!entry.started && t >= -timeTolerance) {
        entry.started = true;
        if (const auto d = animation->delegate()) d->animationDidStart(*animation);
    }
    // The delegate may have removed the animation.
    const auto still = std::find_if(animations_.begin(), animations_.end(),
                                    [id](const auto& e) { return e->id == id; });
    if (still == animations_.end()) return;
    // One check can report both the start and the end, as for a duration of 0 or a timer that
    // fires late.
    if (entry.started && t >= a.activeDuration() - timeTolerance) {
        if (a.isRemovedOnCompletion()) {
            // Out of the list before the callbacks run, so a completion that adds an animation
            // under the same key does not find the finished one.
            auto finished = std::move(*still);
            animations_.erase(still);
            appearanceChanged();
            notifyStop(*finished, true, false);
        } else {
            // The entry stays, so its last values go on showing in the presentation.
            notifyStop(entry, true, false);
        }
        return;
    }
    // Waits for the end after a start, or for the rest of the time when the timer came early.
    scheduleCheck(entry);
}

// MARK: Presentation

std::shared_ptr<CALayer> CALayer::makeCopy() const {
    // A layer kind with values of its own overrides this, as CAGradientLayer does.
    // copyTreeForSnapshot asserts that the copy has the same type.
    auto copy = Foundation::makeShared<CALayer>();
    copy->copyStateFrom(*this);
    return copy;
}

void CALayer::applyAnimations(CALayer& copy) const {
    copy.transition_.reset();
    if (animations_.empty()) return;
    const CFTimeInterval time = localTime();
    // In the order of adding, so a later animation works on the values the earlier ones left.
    for (const auto& entry : animations_) {
        const CAAnimation& a = *entry->animation;
        // A pending animation still has begin time 0, so passing that time shows its first moment.
        // Measured against the running clock it would look long finished.
        a.apply(copy, entry->pendingBegin ? a.beginTime() : time);
    }
}

std::shared_ptr<CALayer> CALayer::presentation() const {
    auto copy = makeCopy();
    applyAnimations(*copy);
    return copy;
}

std::shared_ptr<const CALayer> CALayer::presentationOrSelf() const {
    // Without animations the layer already shows its own values, so no copy is made.
    if (animations_.empty()) return shared_from_this();
    return presentation();
}

std::shared_ptr<CALayer> CALayer::snapshotCopy() const { return presentation(); }

std::shared_ptr<const CALayer> CALayer::snapshotTree() const {
    assert(Foundation::isMainThread() && "layers are used on the main queue");
    return copyTreeForSnapshot();
}

std::shared_ptr<CALayer> CALayer::copyTreeForSnapshot() const {
    auto copy = snapshotCopy();
    [[maybe_unused]] const CALayer& made = *copy;
    assert(typeid(made) == typeid(*this) && "a layer kind copies itself (makeCopy)");
    // The plain pointer names the live layer, and the weak one can tell it from a later layer at
    // the same address. Whether it animates is noted here because the copy is given no animations
    // of its own.
    copy->source_ = SnapshotSource{this, weak_from_this(), hasAnimations()};
    // display puts a new image in place and does not draw into the old one, so the snapshot's
    // picture stays as it is.
    copy->drawn_ = drawn_;
    // The copy's constructor took a fresh version. With the source's versions put back, an
    // unchanged layer carries the same numbers in two snapshots.
    copy->contentVersion_ = contentVersion_;
    copy->drawingVersion_ = drawingVersion_;
    // Nothing of a hidden layer's tree is drawn.
    if (copy->isHidden()) return copy;
    copy->sublayers_.reserve(sublayers_.size());
    for (const auto& sublayer : sublayers_) {
        auto copied = sublayer->copyTreeForSnapshot();
        // The links inside the snapshot lead to copies, so walking it never reaches the live tree.
        copied->superlayer_ = copy;
        copy->sublayers_.push_back(std::move(copied));
    }
    if (mask_) {
        copy->mask_ = mask_->copyTreeForSnapshot();
        copy->mask_->maskOwner_ = copy;
    }
    return copy;
}

// MARK: Key paths

std::optional<CAValue> CALayer::value(std::string_view keyPath) const {
    return ownValue(keyPath);
}

bool CALayer::setValue(const CAValue& value, std::string_view keyPath) {
    // Refuses an unknown key path and a value of another type before anything changes. A plain
    // number for "bounds" returns false, for example.
    const auto current = ownValue(keyPath);
    if (!current || current->index() != value.index()) return false;
    const std::string key(keyPath);
    const auto old = valueBeforeChange(key.c_str());
    if (!applyValue(keyPath, value)) return false;
    if (keyPath.starts_with("bounds")) needsLayout_ = true;
    didChange(key.c_str(), old);
    return true;
}

// Subclasses answer for their own keys first and then come here. No value means that the key path
// is unknown, which makes setValue refuse it.
std::optional<CAValue> CALayer::ownValue(std::string_view k) const {
    const State& s = state_;
    if (k == "bounds") return s.bounds;
    if (k == "bounds.size") return s.bounds.size;
    if (k == "bounds.size.width") return s.bounds.size.width;
    if (k == "bounds.size.height") return s.bounds.size.height;
    if (k == "bounds.origin") return s.bounds.origin;
    if (k == "bounds.origin.x") return s.bounds.origin.x;
    if (k == "bounds.origin.y") return s.bounds.origin.y;
    if (k == "position") return s.position;
    if (k == "position.x") return s.position.x;
    if (k == "position.y") return s.position.y;
    if (k == "anchorPoint") return s.anchorPoint;
    if (k == "zPosition") return s.zPosition;
    if (k == "transform") return s.transform;
    if (k == "sublayerTransform") return s.sublayerTransform;
    // Drops the ten characters of "transform.", so "transform.scale.x" asks for the part
    // "scale.x".
    if (k.starts_with("transform.")) return transformPart(s.transform, k.substr(10));
    if (k == "opacity") return s.opacity;
    if (k == "hidden") return s.hidden;
    if (k == "backgroundColor") return s.backgroundColor;
    if (k == "cornerRadius") return s.cornerRadius;
    if (k == "borderWidth") return s.borderWidth;
    if (k == "borderColor") return s.borderColor;
    if (k == "shadowColor") return s.shadowColor;
    if (k == "shadowOpacity") return s.shadowOpacity;
    if (k == "shadowOffset") return s.shadowOffset;
    if (k == "shadowRadius") return s.shadowRadius;
    if (k == "shadowPath") return s.shadowPath;
    if (k == "masksToBounds") return s.masksToBounds;
    if (k == "contentsRect") return s.contentsRect;
    if (k == "contentsScale") return s.contentsScale;
    return std::nullopt;
}

// Only writes the value; versions and actions are left to setValue. The keys are the same as in
// ownValue, and a new one belongs in both, because setValue reads a key before it writes it.
bool CALayer::applyValue(std::string_view k, const CAValue& v) {
    State& s = state_;
    if (k == "bounds") return assignIfHolds(s.bounds, v);
    if (k == "bounds.size") return assignIfHolds(s.bounds.size, v);
    if (k == "bounds.size.width") return assignIfHolds(s.bounds.size.width, v);
    if (k == "bounds.size.height") return assignIfHolds(s.bounds.size.height, v);
    if (k == "bounds.origin") return assignIfHolds(s.bounds.origin, v);
    if (k == "bounds.origin.x") return assignIfHolds(s.bounds.origin.x, v);
    if (k == "bounds.origin.y") return assignIfHolds(s.bounds.origin.y, v);
    if (k == "position") return assignIfHolds(s.position, v);
    if (k == "position.x") return assignIfHolds(s.position.x, v);
    if (k == "position.y") return assignIfHolds(s.position.y, v);
    if (k == "anchorPoint") return assignIfHolds(s.anchorPoint, v);
    if (k == "zPosition") return assignIfHolds(s.zPosition, v);
    if (k == "transform") return assignIfHolds(s.transform, v);
    if (k == "sublayerTransform") return assignIfHolds(s.sublayerTransform, v);
    if (k.starts_with("transform.")) return setTransformPart(s.transform, k.substr(10), v);
    if (k == "opacity") return assignIfHolds(s.opacity, v);
    if (k == "hidden") return assignIfHolds(s.hidden, v);
    if (k == "backgroundColor") return assignIfHolds(s.backgroundColor, v);
    if (k == "cornerRadius") return assignIfHolds(s.cornerRadius, v);
    if (k == "borderWidth") return assignIfHolds(s.borderWidth, v);
    if (k == "borderColor") return assignIfHolds(s.borderColor, v);
    if (k == "shadowColor") return assignIfHolds(s.shadowColor, v);
    if (k == "shadowOpacity") return assignIfHolds(s.shadowOpacity, v);
    if (k == "shadowOffset") return assignIfHolds(s.shadowOffset, v);
    if (k == "shadowRadius") return assignIfHolds(s.shadowRadius, v);
    if (k == "shadowPath") return assignIfHolds(s.shadowPath, v);
    if (k == "masksToBounds") return assignIfHolds(s.masksToBounds, v);
    if (k == "contentsRect") return assignIfHolds(s.contentsRect, v);
    if (k == "contentsScale") return assignIfHolds(s.contentsScale, v);
    return false;
}

// MARK: Actions

void CALayer::setImplicitAnimationsEnabled(bool enabled) {
    detail::transactions().implicitAnimations = enabled;
}

bool CALayer::implicitAnimationsEnabled() {
    return detail::transactions().implicitAnimations;
}

std::optional<CAValue> CALayer::valueBeforeChange(const char* key) const {
    // No value tells didChange to look for no action. With neither a delegate nor implicit
    // animations there is none to find, and the work of a presentation copy is saved.
    if (delegate_.expired() && !implicitAnimationsEnabled()) return std::nullopt;
    if (CATransaction::disableActions()) return std::nullopt;
    if (animations_.empty()) return ownValue(key);
    // What is shown now and not the value last set. If a position is halfway from 0 to 100 when it
    // is set to 200, the new animation starts at 50.
    return presentation()->ownValue(key);
}

std::uint64_t CALayer::latestContentVersion() { return lastContentVersion.load(); }

void CALayer::contentChanged() {
    // One counter serves all layers, so no two changes share a number.
    contentVersion_ = ++lastContentVersion;
    drawingVersion_ = contentVersion_;
}

void CALayer::appearanceChanged() {
    // The drawing version stays, so the layer's own content still counts as unchanged while its
    // place or look in the picture does not.
    contentVersion_ = ++lastContentVersion;
}

namespace {

// The values that place or composite a layer without changing what it draws itself.
bool placesOrComposites(const char* key) {
    // A key that is not listed counts as new content. "cornerRadius" is one, since CAGradientLayer
    // clips its ramp by it.
    static constexpr std::string_view keys[] = {
        "position",     "anchorPoint",   "zPosition",    "transform",    "sublayerTransform",
        "opacity",
        "hidden",       "backgroundColor", "borderWidth", "borderColor", "shadowColor",
        "shadowOpacity", "shadowOffset", "shadowRadius", "shadowPath",   "masksToBounds"};
    return std::find(std::begin(keys), std::end(keys), std::string_view(key)) != std::end(keys);
}

} // namespace

void CALayer::didChange(const char* key, const std::optional<CAValue>& old, bool changed) {
    if (changed) {
        if (placesOrComposites(key))
            appearanceChanged();
        else
            contentChanged();
    }
    if (!old) return;
    std::shared_ptr<CAAnimation> action;
    const std::string name(key);
    // Two levels: no answer leaves the choice to the implicit animation, while an answer that
    // holds null means that no animation is to run.
    std::optional<std::shared_ptr<CAAnimation>> answer;
    if (const auto d = delegate()) answer = d->action(*this, name);
    if (answer) {
        action = *answer;
    } else if (implicitAnimationsEnabled()) {
        auto basic = Foundation::makeShared<CABasicAnimation>(name);
        basic->setDuration(CATransaction::animationDuration());
        basic->setTimingFunction(CATransaction::animationTimingFunction());
        action = basic;
    }
    if (!action) return;
    // An animation without a key path gets the name of the changed property. It is copied first,
    // so the delegate's object stays as it was and can be handed out again.
    if (const auto* property = dynamic_cast<const CAPropertyAnimation*>(action.get());
        property && property->keyPath().empty()) {
        auto named = std::static_pointer_cast<CAPropertyAnimation>(property->copy());
        named->setKeyPath(name);
        action = named;
    }
    // The start is filled in here because the new value is already stored, and add would take the
    // start from values that include it.
    if (const auto* basic = dynamic_cast<const CABasicAnimation*>(action.get());
        basic && !basic->fromValue() && !basic->toValue() && !basic->byValue()) {
        auto filled = std::static_pointer_cast<CABasicAnimation>(basic->copy());
        filled->setFromValue(*old);
        action = filled;
    }
    // Added under the property's name, so the next change of the same property replaces the
    // running animation.
    add(action, name);
}

// MARK: Rendering

void CALayer::render(CGContext& context) {
    assert(Foundation::isMainThread() && "layers are used on the main queue");
    detail::renderTree(*this, context);
}
