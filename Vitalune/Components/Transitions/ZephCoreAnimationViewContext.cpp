/*
 * Animates one snapshot by turning target states into Core Animation objects on its layers. state_
 * holds a from and a to value per key; beginAnimations fills it, and runAnimations builds and
 * installs an animation for each entry. animations_ records what is installed, so that seekTo can
 * freeze it at a given time and runAnimations can remove it. During an interactive transition
 * apply holds a value in place, changeTarget edits one end of an entry, and resume restarts from
 * what is on screen. The duration must be set before beginAnimations, which passes it on.
 */
#include "Vitalune/Components/Transitions/ZephCoreAnimationViewContext.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAAnimationCapture.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CATransaction.hpp"
#include "UIKit/UIView.hpp"
#include "UIKit/UIVisualEffectView.hpp"
#include "Vitalune/Components/Transitions/CAMediaTimingFunction+Zeph.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Keys with this prefix belong to the overlay's layer, so `overlay.opacity` and `opacity` can
// stand side by side in one map while driving two layers.
constexpr std::string_view overlayPrefix = "overlay.";
// Points along an arc's quadratic curve; the keyframes run through them.
constexpr int arcSamples = 32;

bool hasOverlayPrefix(const std::string& key) { return key.rfind(overlayPrefix, 0) == 0; }

std::string withoutOverlayPrefix(const std::string& key) {
    return hasOverlayPrefix(key) ? key.substr(overlayPrefix.size()) : key;
}

// The quadratic Bézier curve: t = 0 gives p1, t = 1 gives p2, and t = 0.5 weighs p1, control and
// p2 by 0.25, 0.5 and 0.25.
CGPoint quadPoint(CGPoint p1, CGPoint control, CGPoint p2, double t) {
    const double u = 1 - t;
    return {u * u * p1.x + 2 * u * t * control.x + t * t * p2.x,
            u * u * p1.y + 2 * u * t * control.y + t * t * p2.y};
}

// Has a result only for `bounds.size` with a size at both ends; in other cases addKeyAnimation
// treats the key as an ordinary layer property.
std::optional<std::pair<CGSize, CGSize>> bothSizes(const std::string& key,
                                                   const std::optional<CAValue>& from,
                                                   const std::optional<CAValue>& to) {
    if (key != "bounds.size" || !from || !to) return std::nullopt;
    const auto* s1 = std::get_if<CGSize>(&*from);
    const auto* s2 = std::get_if<CGSize>(&*to);
    if (!s1 || !s2) return std::nullopt;
    return std::pair(*s1, *s2);
}

} // namespace

ZephCoreAnimationViewContext::ZephCoreAnimationViewContext(std::weak_ptr<ZephAnimator> animator,
                                                           std::shared_ptr<UIView> snapshot,
                                                           ZephTargetState targetState,
                                                           bool appearing)
    : ZephAnimatorViewContext(std::move(animator), std::move(snapshot), std::move(targetState),
                              appearing),
      timingFunction_(ZephTimingFunctions::standard()) {}

// zPosition, masksToBounds and contentsScale do not count here: layerValues carries them along,
// but a state with nothing else does not make a view animatable.
bool ZephCoreAnimationViewContext::canAnimate(const UIView& /*view*/, const ZephTargetState& s,
                                              bool /*appearing*/) {
    return s.position || s.size || s.transform || s.cornerRadius || s.opacity || s.overlay ||
           s.backgroundColor || s.borderColor || s.borderWidth || s.shadowOpacity ||
           s.shadowRadius || s.shadowOffset || s.shadowColor || s.shadowPath || s.contentsRect ||
           s.forceAnimate;
}

// The picture inside a snapshot usually fills it exactly. Only a first sublayer with equal bounds
// qualifies, as it has to follow the outer layer's corners and contents.
std::shared_ptr<CALayer> ZephCoreAnimationViewContext::matchingSublayer() const {
    const auto& layer = *snapshot()->layer();
    if (layer.sublayers().empty()) return nullptr;
    const auto& first = layer.sublayers().front();
    return first->bounds() == snapshot()->bounds() ? first : nullptr;
}

// Begin times are read in the layer's own time, which differs from the media clock when a layer
// above has its own speed or offset.
double ZephCoreAnimationViewContext::layerTime() const {
    return snapshot()->layer()->convertTime(CACurrentMediaTime(), nullptr);
}

ZephCoreAnimationViewContext::Values
ZephCoreAnimationViewContext::layerValues(const ZephTargetState& s) const {
    Values values;
    auto transform = s.transform;
    if (s.size) {
        // The given state's flag wins over the context's target state; with neither set, the size
        // itself is animated.
        const bool byScale = s.useScaleBasedSizeChange
                                 ? *s.useScaleBasedSizeChange
                                 : targetState().useScaleBasedSizeChange.value_or(false);
        if (byScale) {
            // The size becomes a scale relative to the present bounds: going from 100 x 50 to 200
            // x 50 scales by 2 and 1. It is combined with the state's transform, and `bounds.size`
            // is then left out.
            const auto bounds = snapshot()->bounds();
            transform = CATransform3DScale(transform.value_or(CATransform3DIdentity),
                                           s.size->width / bounds.size.width,
                                           s.size->height / bounds.size.height, 1);
        } else {
            values["bounds.size"] = CAValue(*s.size);
        }
    }
    if (s.position) values["position"] = CAValue(*s.position);
    // An effect view does not render its effect properly at partial opacity, so the key is dropped
    // for it.
    if (s.opacity && !dynamic_cast<const UIVisualEffectView*>(snapshot().get()))
        values["opacity"] = CAValue(CGFloat(*s.opacity));
    if (s.cornerRadius) values["cornerRadius"] = CAValue(*s.cornerRadius);
    if (s.backgroundColor) values["backgroundColor"] = CAValue(std::optional<CGColor>(*s.backgroundColor));
    if (s.zPosition) values["zPosition"] = CAValue(*s.zPosition);
    if (s.borderWidth) values["borderWidth"] = CAValue(*s.borderWidth);
    if (s.borderColor) values["borderColor"] = CAValue(std::optional<CGColor>(*s.borderColor));
    if (s.masksToBounds) values["masksToBounds"] = CAValue(*s.masksToBounds);
    // Without displayShadow the shadow keys are left out altogether, even when the state sets
    // them.
    if (s.displayShadow) {
        if (s.shadowColor) values["shadowColor"] = CAValue(std::optional<CGColor>(*s.shadowColor));
        if (s.shadowRadius) values["shadowRadius"] = CAValue(*s.shadowRadius);
        if (s.shadowOpacity) values["shadowOpacity"] = CAValue(CGFloat(*s.shadowOpacity));
        if (s.shadowPath) values["shadowPath"] = CAValue(std::optional<CGPath>(*s.shadowPath));
        if (s.shadowOffset) values["shadowOffset"] = CAValue(*s.shadowOffset);
    }
    if (s.contentsRect) values["contentsRect"] = CAValue(*s.contentsRect);
    if (s.contentsScale) values["contentsScale"] = CAValue(*s.contentsScale);
    if (transform) values["transform"] = CAValue(*transform);
    if (s.overlay) {
        values["overlay.backgroundColor"] = CAValue(std::optional<CGColor>(s.overlay->color));
        values["overlay.opacity"] = CAValue(s.overlay->opacity);
    }
    return values;
}

// Reads the presentation layer where there is one, so during an animation the result is the value
// on screen, not the model value. An overlay that does not exist yet gives nullopt.
ZephCoreAnimationViewContext::Value
ZephCoreAnimationViewContext::presentedValue(const std::string& key) const {
    if (hasOverlayPrefix(key)) {
        if (!overlayLayer_) return std::nullopt;
        return overlayLayer_->presentationOrSelf()->value(withoutOverlayPrefix(key));
    }
    return snapshot()->layer()->presentationOrSelf()->value(key);
}

// An arc takes precedence over a spring, and a spring over the plain animation. The caller has to
// read the duration from the result, since a spring brings its own.
std::shared_ptr<CAAnimation>
ZephCoreAnimationViewContext::makeAnimation(const std::string& key, double beginTime,
                                            double duration, const Value& from,
                                            const Value& to) const {
    const auto path = withoutOverlayPrefix(key);
    const auto basic = [&] {
        auto made = Foundation::makeShared<CABasicAnimation>(path);
        made->setDuration(duration);
        made->setFromValue(from);
        made->setToValue(to);
        made->setTimingFunction(timingFunction_);
        return made;
    };
    std::shared_ptr<CAAnimation> animation;
    const auto& state = targetState();
    const CGPoint* p1 = from ? std::get_if<CGPoint>(&*from) : nullptr;
    const CGPoint* p2 = to ? std::get_if<CGPoint>(&*to) : nullptr;
    // When either axis moves by less than a point there is no corner to bend towards, and the
    // position is animated like other keys.
    if (path == "position" && state.arc && p1 && p2 && std::abs(p1->x - p2->x) >= 1 &&
        std::abs(p1->y - p2->y) >= 1) {
        const CGPoint middle{(p1->x + p2->x) / 2, (p1->y + p2->y) / 2};
        // The control point lies between the middle of the line and a corner of the box around it;
        // an arc of 0 gives a straight line. From (0, 0) to (100, 100) the corner is (0, 100), so
        // an arc of 1 passes through (25, 75) halfway.
        const CGPoint corner = p2->y < p1->y ? CGPoint{p2->x, p1->y} : CGPoint{p1->x, p2->y};
        const CGPoint control{middle.x + *state.arc * (corner.x - middle.x),
                              middle.y + *state.arc * (corner.y - middle.y)};
        auto keyframes = Foundation::makeShared<CAKeyframeAnimation>(path);
        std::vector<CAValue> values;
        for (int i = 0; i <= arcSamples; ++i)
            values.emplace_back(quadPoint(*p1, control, *p2, double(i) / arcSamples));
        keyframes->setValues(std::move(values));
        keyframes->setDuration(duration);
        keyframes->setTimingFunction(timingFunction_);
        animation = keyframes;
    } else if (path == "cornerRadius" || !state.spring) {
        animation = basic();
    } else {
        auto spring = Foundation::makeShared<CASpringAnimation>(path);
        spring->setStiffness(state.spring->stiffness);
        spring->setDamping(state.spring->damping);
        // Stiffness and damping must be set before this, as the settling time is worked out from
        // them. It replaces the duration that was passed in.
        const auto settling = spring->settlingDuration();
        if (std::isfinite(settling)) {
            spring->setDuration(settling);
            spring->setFromValue(from);
            spring->setToValue(to);
            animation = spring;
        } else {
            // A spring that never settles would keep the transition from ending by time.
            animation = basic();
        }
    }
    // Filling both ways shows the start value during a delay and the end value after the end. With
    // removal on completion, the layer would jump back to its model value.
    animation->setFillMode(CAMediaTimingFillMode::both);
    animation->setRemovedOnCompletion(false);
    animation->setBeginTime(beginTime);
    return animation;
}

// Each animation that seekTo and runAnimations must reach goes through here. Adding under a key
// already in use replaces the earlier animation on that layer.
void ZephCoreAnimationViewContext::install(const std::shared_ptr<CAAnimation>& animation,
                                           const std::string& key,
                                           const std::shared_ptr<CALayer>& layer) {
    const auto installed = "zeph." + key;
    animations_.push_back({layer, installed, animation});
    layer->add(animation, installed);
}

std::shared_ptr<CALayer> ZephCoreAnimationViewContext::ensureOverlayLayer() {
    if (!overlayLayer_) {
        overlayLayer_ = Foundation::makeShared<CALayer>();
        overlayLayer_->setFrame(snapshot()->bounds());
        // Starts invisible, so creating the overlay changes nothing on screen until a begin state
        // or an animation gives it an opacity.
        overlayLayer_->setOpacity(0);
        snapshot()->layer()->addSublayer(overlayLayer_);
    }
    return overlayLayer_;
}

// Sends the key to the right layers and returns the seconds from beginTime to the end. That can
// differ from `duration`, because a spring takes its settling time.
double ZephCoreAnimationViewContext::addKeyAnimation(const std::string& key, double beginTime,
                                                     double duration, const Value& from,
                                                     const Value& to) {
    const auto animation = makeAnimation(key, beginTime, duration, from, to);
    if (hasOverlayPrefix(key)) {
        install(animation, withoutOverlayPrefix(key), ensureOverlayLayer());
    } else if (const auto sizes = bothSizes(key, from, to)) {
        // The subviews follow the size, through the animations UIKit makes for them.
        resizeSubviews(snapshot(), sizes->first);
        // The animation made above is not installed in this case; it only supplies the length.
        // Subviews are set to the start size directly, and the change to the target size is what
        // gets animated.
        captureViewAnimations(animation->duration(), beginTime - layerTime(),
                              [this, target = sizes->second] {
                                  resizeSubviews(snapshot(), target);
                              });
    } else if (key == "cornerRadius" || key == "contentsRect" || key == "contentsScale") {
        install(animation, key, snapshot()->layer());
        // The content and the overlay receive copies, so that their corners and contents stay in
        // step with the outer layer.
        if (const auto sublayer = matchingSublayer()) install(animation->copy(), key, sublayer);
        if (overlayLayer_) install(animation->copy(), key, overlayLayer_);
    } else {
        install(animation, key, snapshot()->layer());
    }
    return animation->duration() + (animation->beginTime() - beginTime);
}

void ZephCoreAnimationViewContext::resizeSubviews(const std::shared_ptr<UIView>& view,
                                                  CGSize size) const {
    const auto resize = [](UIView& v, CGSize n) {
        auto bounds = v.bounds();
        bounds.size = n;
        v.setBounds(bounds);
    };
    // Here the snapshot is the live view, which can arrange its subviews by its own layout.
    if (targetState().snapshotType == ZephSnapshotType::noSnapshot) {
        resize(*view, size);
        view->layoutSubviews();
        return;
    }
    const auto old = view->bounds().size;
    // A side of zero would make the factors below zero or undefined, so the subviews are made to
    // fill the new size instead.
    const bool degenerate = old.width == 0 || old.height == 0 || size.width == 0 || size.height == 0;
    for (const auto& subview : view->subviews()) {
        if (degenerate) {
            subview->setCenter({size.width / 2, size.height / 2});
            resize(*subview, size);
            resizeSubviews(subview, size);
            continue;
        }
        // Keeps each subview's share of the area. Going from 100 x 100 to 200 x 50, fx is 0.5 and
        // fy is 2: a centre of (50, 50) moves to (100, 25), and a 20 x 20 subview becomes 40 x 10.
        const double fx = old.width / size.width;
        const double fy = old.height / size.height;
        const auto center = subview->center();
        subview->setCenter({center.x / fx, center.y / fy});
        const auto own = subview->bounds().size;
        const CGSize resized{own.width / fx, own.height / fy};
        resize(*subview, resized);
        resizeSubviews(subview, resized);
    }
    resize(*view, size);
}

// Runs the changes in a UIKit animation block, collects the layer animations UIKit makes for them,
// and installs those again as the context's own. Only then can seekTo and runAnimations control
// them.
void ZephCoreAnimationViewContext::captureViewAnimations(double duration, double delay,
                                                         const std::function<void()>& changes) {
    std::vector<CAAnimationCapture::Captured> captured;
    const auto& spring = targetState().spring;
    if (!spring) CATransaction::begin();
    {
        CAAnimationCapture capture;
        if (spring) {
            // A UIKit spring is requested so that spring animations are produced; the loop below
            // replaces their stiffness and damping with those of the state.
            UIView::animate(duration, delay, 1, 0, UIViewAnimationOptions(), changes);
        } else {
            // Applies to the animations made inside the transaction opened above, which stays open
            // until they have been installed again.
            CATransaction::setAnimationTimingFunction(timingFunction_);
            UIView::animate(duration, delay, UIViewAnimationOptions(), changes);
        }
        captured = capture.take();
    }
    for (const auto& [layer, key, animation] : captured) {
        // Taken off under UIKit's key first; otherwise the same change would run twice on the
        // layer, once outside the context's control.
        layer->removeAnimation(key);
        if (auto* springAnimation = dynamic_cast<CASpringAnimation*>(animation.get()); spring && springAnimation) {
            springAnimation->setStiffness(spring->stiffness);
            springAnimation->setDamping(spring->damping);
        }
        install(animation, key, layer);
    }
    if (!spring) CATransaction::commit();
}

// Replaces whatever is running with new animations for every entry of state_. The result is the
// longest of them plus the delay: with a duration of 0.3, a spring settling in 0.8 and a delay of
// 0.1 it is 0.9.
double ZephCoreAnimationViewContext::runAnimations(double delay, double duration) {
    for (const auto& installed : animations_) installed.layer->removeAnimation(installed.key);
    if (targetState().timingFunction) timingFunction_ = *targetState().timingFunction;
    animations_.clear();
    double t = duration;
    for (const auto& [key, values] : state_) {
        const double r =
            addKeyAnimation(key, layerTime() + delay, duration, values.first, values.second);
        t = std::max(t, r);
    }
    return t + delay;
}

double ZephCoreAnimationViewContext::beginAnimations() {
    // The begin state is written straight to the layer, not animated. Overlay keys are left out of
    // the loop because they name no property of the snapshot's layer; the overlay gets its values
    // separately.
    if (const auto& begin = targetState().beginState) {
        const ZephTargetState beginState(*begin);
        for (const auto& [key, value] : layerValues(beginState))
            if (value && !hasOverlayPrefix(key)) snapshot()->layer()->setValue(*value, key);
        if (beginState.overlay) {
            const auto overlay = ensureOverlayLayer();
            overlay->setBackgroundColor(beginState.overlay->color);
            overlay->setOpacity(static_cast<float>(beginState.overlay->opacity));
        }
    }
    for (const auto& [key, target] : layerValues(targetState())) {
        const auto current = presentedValue(key);
        // An appearing view runs from the target state to its normal look, a disappearing one the
        // other way. With a target opacity of 0 and a current one of 1, that is 0 to 1 or 1 to 0.
        state_[key] = appearing() ? std::pair(target, current) : std::pair(current, target);
    }
    return runAnimations(targetState().delay, duration());
}

// Holds the given values still by means of an animation that starts and ends at the same value.
void ZephCoreAnimationViewContext::apply(const ZephTargetState& state) {
    for (const auto& [key, value] : layerValues(state)) {
        if (!state_.count(key)) {
            const auto current = presentedValue(key);
            // A key new to the transition is entered with its present value at both ends, so a
            // later resume brings it back there whichever way it runs.
            state_[key] = {current, current};
        }
        // The tracked list is set aside so that the holding animation is not recorded. seekTo
        // therefore keeps working on the real animations, and puts back the one for this key if
        // there is one.
        auto tracked = std::move(animations_);
        animations_.clear();
        addKeyAnimation(key, 0, 100, value, value);
        animations_ = std::move(tracked);
    }
}

// Changes one end of each entry and keeps the other. Nothing running is touched: the new value is
// used when runAnimations next builds from state_.
void ZephCoreAnimationViewContext::changeTarget(const ZephTargetState& state, bool isDestination) {
    for (const auto& [key, value] : layerValues(state)) {
        auto found = state_.find(key);
        std::pair<Value, Value> pair;
        if (found != state_.end()) {
            pair = found->second;
        } else {
            const auto current = presentedValue(key);
            pair = {current, current};
        }
        state_[key] = isDestination ? std::pair(pair.first, value) : std::pair(value, pair.second);
    }
}

double ZephCoreAnimationViewContext::resume(double timePassed, bool reverse) {
    // Has to happen before runAnimations, which removes the animations that produce the values on
    // screen. The goal is the old start when reversing and the old end otherwise.
    for (auto& [key, values] : state_)
        values = {presentedValue(key), reverse ? values.first : values.second};
    const double d = targetState().delay;
    const double D = duration();
    if (!reverse) {
        // With a delay of 0.1 and a duration of 0.5, resuming at 0.05 waits another 0.05 and runs
        // in full; at 0.3 it runs at once for the remaining 0.3; past 0.6 nothing is started and
        // the result is 0.
        if (timePassed <= d) return runAnimations(d - timePassed, D);
        if (timePassed <= d + D) return runAnimations(0, D - (timePassed - d));
        return 0;
    }
    // This view had finished while others were still running, so on the way back it first waits
    // for as long as it had been done: at 0.7 with the same numbers, about 0.1.
    if (timePassed > d + D) return runAnimations(timePassed - (d + D), D);
    if (timePassed > d) return runAnimations(0, D - (timePassed - d));
    return 0;
}

void ZephCoreAnimationViewContext::seekTo(double timePassed) {
    const double offset = timePassed - targetState().delay;
    for (const auto& installed : animations_) {
        // At speed 0 the animation stands still and its time offset alone picks the frame. With a
        // delay of 0.1 and a duration of 0.5, seeking to 0.05 gives 0, 0.3 gives 0.2, and 1 gives
        // 0.499, just inside the end.
        installed.animation->setSpeed(0);
        installed.animation->setTimeOffset(
            offset < 0 ? 0 : std::min(offset, installed.animation->duration() - 0.001));
        // A changed animation takes effect only when it is added again. This goes to the layer
        // directly, because install would append to the list being walked.
        installed.layer->removeAnimation(installed.key);
        installed.layer->add(installed.animation, installed.key);
    }
}

void ZephCoreAnimationViewContext::clean() {
    // The base part drops the link to the animator, so animator() returns null from here on.
    ZephAnimatorViewContext::clean();
    overlayLayer_.reset();
}
