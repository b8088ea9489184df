// Block animations of UIView: the open-block stack, the actions view-backed layers get from it,
// keyframe recording, and the completions.

#include "UIKit/UIView.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Process.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/detail/ViewAnimation.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace detail {

namespace {

// Open blocks, innermost last, and the switch for all animations. Blocks nest, and only the last
// one decides how a change is treated.
struct AnimationState {
    std::vector<AnimationBlock> blocks;
    bool enabled = true;
};

// The state hangs on the current Process rather than on a static here, so the stack and the switch
// belong to that process.
AnimationState& state() {
    return *Foundation::Process::current().shared<AnimationState>();
}

// Properties a view animates; anything else changes at once even inside a block.
bool isAnimatable(const std::string& key) {
    static const std::unordered_set<std::string> keys = {
        "bounds",       "position",     "transform",   "opacity",     "backgroundColor",
        "cornerRadius", "borderWidth",  "borderColor", "shadowColor", "shadowOpacity",
        "shadowOffset", "shadowRadius", "shadowPath",  "zPosition",   "contentsRect",
        "anchorPoint",  "strokeEnd",    "strokeStart", "colors",      "locations",
        "fillColor",    "strokeColor",  "lineWidth",   "path",        "startPoint",
        "endPoint"};
    return keys.count(key) != 0;
}

CAMediaTimingFunction curveOf(std::uint64_t options) {
    switch (UIViewAnimationOptions(options).curve()) {
    case UIViewAnimationOptions::curveEaseIn:
        return CAMediaTimingFunction(CAMediaTimingFunctionName::easeIn);
    case UIViewAnimationOptions::curveEaseOut:
        return CAMediaTimingFunction(CAMediaTimingFunctionName::easeOut);
    case UIViewAnimationOptions::curveLinear:
        return CAMediaTimingFunction(CAMediaTimingFunctionName::linear);
    default:
        return CAMediaTimingFunction(CAMediaTimingFunctionName::easeInEaseOut);
    }
}

// Timing shared by every animation of a block: duration, delay (shown from the start value
// while waiting), repetition.
void applyTiming(CAAnimation& animation, const CALayer& layer, const AnimationBlock& block) {
    animation.setDuration(block.duration);
    // beginTime is read on the layer's own timeline, so the absolute media time is converted
    // first. A bare delay of 0.3 would name a moment near the start of that timeline, not 0.3 s
    // from now.
    animation.setBeginTime(layer.convertTime(CACurrentMediaTime() + block.delay, nullptr));
    animation.setFillMode(CAMediaTimingFillMode::backwards);
    // With a sink the animations hold their end value and stay on the layer after they finish.
    // They go only when something removes them, and the layer and key pushed into the sink tell
    // which ones they are.
    if (block.sink) {
        animation.setFillMode(CAMediaTimingFillMode::both);
        animation.setRemovedOnCompletion(false);
    }
    const UIViewAnimationOptions options(block.options);
    if (options.contains(UIViewAnimationOptions::repeat))
        animation.setRepeatCount(std::numeric_limits<CGFloat>::infinity());
    if (options.contains(UIViewAnimationOptions::autoreverse)) animation.setAutoreverses(true);
}

// A spring that comes to rest (within the spring's settling tolerance) at the block's duration:
// the shape comes from the damping ratio, the speed from the duration.
void shapeSpring(CASpringAnimation& spring, const AnimationBlock& block) {
    // At a ratio of 0 a spring would swing for ever and have no settling time to scale; ratios
    // above 1 are treated as 1, critical damping.
    const double ratio = std::clamp(block.dampingRatio, 0.01, 1.0);
    CASpringAnimation unit;
    unit.setMass(1);
    unit.setStiffness(1);
    unit.setDamping(2 * ratio);
    // With mass and stiffness 1 the natural frequency is 1, and settling time shrinks in
    // proportion as the frequency grows. If the unit spring settles in 8 s and the block lasts 0.5
    // s, omega is 16; at ratio 0.5 that gives stiffness 256 and damping 16.
    const double omega = block.duration > 0 ? unit.settlingDuration() / block.duration : 1;
    spring.setMass(1);
    spring.setStiffness(omega * omega);
    spring.setDamping(2 * ratio * omega);
    spring.setInitialVelocity(block.initialVelocity);
}

} // namespace

// The block is popped by a destructor, so the stack is restored even when body throws. The stack
// owns its own element; callers see what was recorded in it only through the pointers that both
// copies share.
void withAnimationBlock(AnimationBlock block, const std::function<void()>& body) {
    state().blocks.push_back(std::move(block));
    struct Pop {
        ~Pop() { state().blocks.pop_back(); }
    } pop;
    if (body) body();
}

// True only when the innermost block is a curve or spring block without a sink and without
// allowUserInteraction. An outer block is not consulted.
bool currentBlockTakesTouchesAway() {
    const AnimationBlock* block = currentAnimationBlock();
    if (!block || block->sink) return false;
    if (block->kind != AnimationBlock::Kind::curve && block->kind != AnimationBlock::Kind::spring)
        return false;
    return !UIViewAnimationOptions(block->options)
                .contains(UIViewAnimationOptions::allowUserInteraction);
}

// The pointer leads into the vector, so opening another block may move the element and leave the
// pointer dangling. Fetch it again after running caller code, as addKeyframe does.
AnimationBlock* currentAnimationBlock() {
    auto& blocks = state().blocks;
    return blocks.empty() ? nullptr : &blocks.back();
}

// Counts the animation into the block's group and replaces any completion set on it before. With
// three animations pending goes from 3 to 0, and the third one to stop calls the block's
// completion.
void joinGroup(CAAnimation& animation, const AnimationBlock& block) {
    if (!block.group) return;
    const auto group = block.group;
    ++group->pending;
    group->started = true;
    animation.setCompletion([group](bool finished) {
        // A single animation that was cut short makes the result false for the whole block,
        // whatever the others report.
        group->finished = group->finished && finished;
        if (--group->pending > 0 || !group->completion) return;
        // The completion is taken out of the group before it is called, so it runs at most once
        // and what it captured is released afterwards.
        const auto completion = std::move(group->completion);
        group->completion = nullptr;
        completion(group->finished);
    });
}

// Builds the animation for one changed property from the innermost block, or returns nullptr when
// that block does not animate it. Keyframe blocks also get nullptr here: their changes go through
// recordKeyframeChange and become animations after the block has run.
std::shared_ptr<CAAnimation> actionForKey(CALayer& layer, const std::string& key) {
    AnimationBlock* block = currentAnimationBlock();
    if (!block || !state().enabled || block->duration <= 0 || !isAnimatable(key)) return nullptr;
    if (block->kind != AnimationBlock::Kind::curve && block->kind != AnimationBlock::Kind::spring)
        return nullptr;
    std::shared_ptr<CABasicAnimation> animation;
    if (block->kind == AnimationBlock::Kind::spring) {
        auto spring = Foundation::makeShared<CASpringAnimation>(key);
        shapeSpring(*spring, *block);
        animation = spring;
    } else {
        animation = Foundation::makeShared<CABasicAnimation>(key);
        // Explicit control points win over the curve in the options; a spring uses neither, as its
        // motion comes from its physics.
        if (const auto& points = block->controlPoints)
            animation->setTimingFunction(CAMediaTimingFunction(points->first.x, points->first.y,
                                                               points->second.x, points->second.y));
        else
            animation->setTimingFunction(curveOf(block->options));
    }
    applyTiming(*animation, layer, *block);
    joinGroup(*animation, *block);
    if (block->sink)
        block->sink->push_back({std::static_pointer_cast<CALayer>(layer.shared_from_this()), key});
    return animation;
}

// First half of a pair: call it before the layer's value is written, then pass the result to
// recordKeyframeChange. An empty result means that nothing is to be recorded. The presentation
// value is read so that a track starts from what is on screen, even in the middle of another
// animation.
std::optional<CAValue> valueBeforeKeyframeChange(const CALayer& layer, const char* key) {
    const AnimationBlock* block = currentAnimationBlock();
    if (!block || block->kind != AnimationBlock::Kind::keyframes || !state().enabled ||
        block->duration <= 0)
        return std::nullopt;
    return layer.presentationOrSelf()->value(key);
}

void recordKeyframeChange(CALayer& layer, const char* key, const std::optional<CAValue>& before) {
    AnimationBlock* block = currentAnimationBlock();
    if (!block || !block->tracks || !before) return;
    const auto after = layer.value(key);
    if (!after) return;
    auto& tracks = *block->tracks;
    // A layer and key share one track for the whole block. Only the first change sets the track's
    // initial value; later ones just add steps, and their `before` is ignored.
    auto track = std::find_if(tracks.begin(), tracks.end(), [&](const KeyframeTrack& t) {
        return t.layer.lock().get() == &layer && t.key == key;
    });
    if (track == tracks.end()) {
        tracks.push_back(
            {std::static_pointer_cast<CALayer>(layer.shared_from_this()), key, *before, {}});
        track = tracks.end() - 1;
    }
    // Start and duration are the fractions that addKeyframe has put on the block for the keyframe
    // now running.
    track->steps.push_back({block->keyframeStart, block->keyframeDuration, *after});
}

namespace {

CAAnimationCalculationMode calculationModeOf(std::uint64_t options) {
    switch (UIViewKeyframeAnimationOptions(options).calculationMode()) {
    case UIViewKeyframeAnimationOptions::calculationModeDiscrete:
        return CAAnimationCalculationMode::discrete;
    case UIViewKeyframeAnimationOptions::calculationModePaced:
        return CAAnimationCalculationMode::paced;
    case UIViewKeyframeAnimationOptions::calculationModeCubic:
    // There is no separate paced form of cubic here: both options give plain cubic.
    case UIViewKeyframeAnimationOptions::calculationModeCubicPaced:
        return CAAnimationCalculationMode::cubic;
    default:
        return CAAnimationCalculationMode::linear;
    }
}

// One keyframe animation per recorded property: the value before the block at 0, each step's
// value at its end, held between steps and after the last.
void addKeyframeAnimations(const AnimationBlock& block) {
    for (auto& track : *block.tracks) {
        const auto layer = track.layer.lock();
        if (!layer) continue;
        auto steps = track.steps;
        // The sort has to be stable: of two steps with the same start, the one recorded later must
        // stay later, so that its value is the last.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto& a, const auto& b) { return a.start < b.start; });
        std::vector<CAValue> values{track.initial};
        std::vector<CGFloat> times{0};
        // Steps (start 0, duration 0.25, value 1) and (start 0.5, duration 0.25, value 2) from an
        // initial 0 give the times 0, 0.25, 0.5, 0.75, 1 and the values 0, 1, 1, 2, 2.
        for (const auto& step : steps) {
            const double start = std::clamp(step.start, 0.0, 1.0);
            // The start is clamped first because it is the lower bound here, and std::clamp needs
            // a lower bound no greater than the upper. A step at 0.8 lasting 0.5 ends at 1.
            const double end = std::clamp(step.start + step.duration, start, 1.0);
            if (start > times.back()) {
                values.push_back(values.back());
                times.push_back(start);
            }
            values.push_back(step.value);
            // Key times must not go backwards. When a step from 0 to 0.8 is followed by one from
            // 0.2 to 0.4, the second value is placed at 0.8 as well.
            times.push_back(std::max<CGFloat>(end, times.back()));
        }
        if (times.back() < 1) {
            values.push_back(values.back());
            times.push_back(1);
        }
        auto animation = Foundation::makeShared<CAKeyframeAnimation>(track.key);
        animation->setValues(std::move(values));
        animation->setKeyTimes(std::move(times));
        animation->setCalculationMode(calculationModeOf(block.keyframeOptions));
        applyTiming(*animation, *layer, block);
        joinGroup(*animation, block);
        if (block.sink) block.sink->push_back({layer, track.key});
        // The property name is the animation's key, so this replaces an animation already running
        // under the same key on that layer.
        layer->add(animation, track.key);
    }
}

// Calls the block's completion once its animations have stopped, or after its time when it
// started none.
void finishBlock(const AnimationBlock& block) {
    const auto group = block.group;
    // Once an animation has joined the group, the completion is left to the handler set in
    // joinGroup; calling it here too would report the end too early.
    if (!group || group->started || !group->completion) return;
    auto completion = std::move(group->completion);
    group->completion = nullptr;
    const double after = block.delay + block.duration;
    auto run = [completion = std::move(completion)] { completion(true); };
    // Even with no time to wait the completion goes through the queue, so it does not run inside
    // the call that opened the block. A delay of 0.2 and a duration of 0.3 bring it after 0.5 s.
    if (after <= 0)
        Foundation::DispatchQueue::main().async(std::move(run));
    else
        Foundation::DispatchQueue::main().asyncAfter(after, std::move(run));
}

// Negative times become 0, and with a duration of 0 actionForKey gives no animation. The group is
// made even for an empty completion, so joinGroup can count in any case.
AnimationBlock makeBlock(AnimationBlock::Kind kind, Foundation::TimeInterval duration,
                         Foundation::TimeInterval delay, std::uint64_t options,
                         UIView::Completion completion) {
    AnimationBlock block;
    block.kind = kind;
    block.duration = std::max(0.0, duration);
    block.delay = std::max(0.0, delay);
    block.options = options;
    block.group = Foundation::makeShared<AnimationGroup>();
    block.group->completion = std::move(completion);
    return block;
}

// The order matters: the body fills the tracks, the tracks become animations that join the group,
// and only then can finishBlock tell whether any animation was started. The stack works on a copy
// of the block, but group and tracks are shared pointers, so what the copy gathers is seen here.
void run(AnimationBlock block, const UIView::Animations& animations) {
    assert(Foundation::isMainThread() && "view animations run on the main queue");
    // A block that animates nothing still applies its changes (at once).
    withAnimationBlock(block, animations);
    if (block.tracks) addKeyframeAnimations(block);
    finishBlock(block);
}

} // namespace

} // namespace detail

using detail::AnimationBlock;

void UIView::animate(Foundation::TimeInterval duration, const Animations& animations,
                     Completion completion) {
    animate(duration, 0, UIViewAnimationOptions::curveEaseInOut, animations, std::move(completion));
}

void UIView::animate(Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                     UIViewAnimationOptions options, const Animations& animations,
                     Completion completion) {
    detail::run(detail::makeBlock(AnimationBlock::Kind::curve, duration, delay, options.rawValue,
                                  std::move(completion)),
                animations);
}

void UIView::animate(Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                     CGFloat dampingRatio, CGFloat initialVelocity, UIViewAnimationOptions options,
                     const Animations& animations, Completion completion) {
    auto block = detail::makeBlock(AnimationBlock::Kind::spring, duration, delay, options.rawValue,
                                   std::move(completion));
    block.dampingRatio = dampingRatio;
    block.initialVelocity = initialVelocity;
    detail::run(std::move(block), animations);
}

void UIView::transition(const std::shared_ptr<UIView>& view, Foundation::TimeInterval duration,
                        UIViewAnimationOptions options, const Animations& animations,
                        Completion completion) {
    // The disabled kind makes property changes inside the block apply at once, leaving the visible
    // change to the fade alone. Without a fade (no view, no duration, animations off or another
    // transition) the changes still happen and finishBlock delivers the completion.
    auto block = detail::makeBlock(AnimationBlock::Kind::disabled, duration, 0, options.rawValue,
                                   std::move(completion));
    if (view && duration > 0 && areAnimationsEnabled() &&
        options.transition() == UIViewAnimationOptions::transitionCrossDissolve) {
        // The layer keeps its old look as a snapshot and fades to whatever the block makes it.
        auto fade = Foundation::makeShared<CATransition>();
        fade->setType("fade");
        fade->setDuration(duration);
        fade->setTimingFunction(detail::curveOf(options.rawValue));
        // Joining before run() marks the group as started, so the completion waits for the fade to
        // stop and not for finishBlock's timer.
        detail::joinGroup(*fade, block);
        view->layer()->add(fade, "transition");
    }
    detail::run(std::move(block), animations);
}

void UIView::animateKeyframes(Foundation::TimeInterval duration, Foundation::TimeInterval delay,
                              UIViewKeyframeAnimationOptions options, const Animations& animations,
                              Completion completion) {
    auto block = detail::makeBlock(AnimationBlock::Kind::keyframes, duration, delay, 0,
                                   std::move(completion));
    block.keyframeOptions = options.rawValue;
    // Must be set before run() copies the block: recording and the later building of animations
    // meet in this one vector, and a block without it records nothing.
    block.tracks = Foundation::makeShared<std::vector<detail::KeyframeTrack>>();
    detail::run(std::move(block), animations);
}

// Times are fractions of the block's duration: in a 2 s block a start of 0.25 and a duration of
// 0.5 cover 0.5 s to 1.5 s. The changes are written to the layers straight away and only recorded
// for the animation.
void UIView::addKeyframe(double relativeStartTime, double relativeDuration,
                         const Animations& animations) {
    AnimationBlock* block = detail::currentAnimationBlock();
    if (!block || block->kind != AnimationBlock::Kind::keyframes) {
        // Outside a keyframe block the changes simply happen.
        if (animations) animations();
        return;
    }
    // The outer values are kept so that a keyframe added inside another one gives them back to the
    // changes that follow it.
    const double savedStart = block->keyframeStart;
    const double savedDuration = block->keyframeDuration;
    block->keyframeStart = relativeStartTime;
    block->keyframeDuration = relativeDuration;
    if (animations) animations();
    // The stack may have grown while the keyframe ran; the block is still the innermost one.
    block = detail::currentAnimationBlock();
    block->keyframeStart = savedStart;
    block->keyframeDuration = savedDuration;
}

// Covers any outer block for as long as actions runs. An animate() call inside still animates,
// since it puts its own block on top.
void UIView::performWithoutAnimation(const Animations& actions) {
    AnimationBlock block;
    block.kind = AnimationBlock::Kind::disabled;
    detail::withAnimationBlock(std::move(block), actions);
}

bool UIView::areAnimationsEnabled() {
    return detail::state().enabled;
}

// While off, blocks still run and apply their changes; only the actions, the keyframe recording
// and the cross-dissolve are held back. Animations already running are not touched.
void UIView::setAnimationsEnabled(bool enabled) {
    detail::state().enabled = enabled;
}

// Looks only at the kind of the innermost block, so it is true even with a duration of 0 or with
// animations switched off.
bool UIView::isInAnimationBlock() {
    const auto* block = detail::currentAnimationBlock();
    return block && block->kind != AnimationBlock::Kind::disabled;
}
