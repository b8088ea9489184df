#pragma once
// The recording side of block animations, shared by the view's setters, its layer delegate and
// the property animator. A stack of open blocks lives in the process; the innermost decides what
// a change of a view-backed layer's property does: nothing (outside blocks, or with animations
// off), a basic or spring animation handed to the layer as its action, or a keyframe entry
// collected until the keyframe block ends. Main queue only.

#include "CoreGraphics/CGGeometry.hpp"
#include "Foundation/TimeInterval.hpp"
#include "QuartzCore/CAValue.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CAAnimation;
class CALayer;

namespace detail {

// Counts the animations a block started and calls its completion once the last has stopped.
struct AnimationGroup {
    std::function<void(bool finished)> completion;
    int pending = 0;
    bool finished = true;
    bool started = false;
};

// One layer animation a block added, for the property animator.
struct RecordedAnimation {
    std::weak_ptr<CALayer> layer;
    std::string key;
};

// The steps of one property of one layer recorded by a keyframe block.
struct KeyframeStep {
    double start = 0;
    double duration = 0;
    CAValue value;
};
struct KeyframeTrack {
    std::weak_ptr<CALayer> layer;
    std::string key;
    CAValue initial;
    std::vector<KeyframeStep> steps;
};

struct AnimationBlock {
    enum class Kind { curve, spring, keyframes, disabled };
    Kind kind = Kind::curve;
    Foundation::TimeInterval duration = 0;
    Foundation::TimeInterval delay = 0;
    std::uint64_t options = 0;
    // Spring blocks.
    double dampingRatio = 1;
    double initialVelocity = 0;
    // Keyframe blocks: the calculation mode bits and the keyframe being recorded.
    std::uint64_t keyframeOptions = 0;
    double keyframeStart = 0;
    double keyframeDuration = 1;
    std::shared_ptr<std::vector<KeyframeTrack>> tracks;
    // A cubic timing curve's two control points, in place of the options' curve.
    std::optional<std::pair<CGPoint, CGPoint>> controlPoints;
    std::shared_ptr<AnimationGroup> group;
    // Set by the property animator to learn what was added; its animations also stay in place
    // (filling both ways) until it removes them.
    std::vector<RecordedAnimation>* sink = nullptr;
};

// The keys of one view's layer whose current block animation takes touches away, each with the
// number of the animation that set it (a later animation of the key replaces the entry; the
// animation's end takes it off only while it is still its own).
struct TouchlessAnimations {
    std::map<std::string, std::uint64_t> keys;
    std::uint64_t lastNumber = 0;
};

// Whether the animations the innermost open block adds take touches away from their views: those
// of UIView.animate (curve or spring) without allowUserInteraction; a property animator's keep
// them.
[[nodiscard]] bool currentBlockTakesTouchesAway();
// Runs `body` with `block` as the innermost open block.
void withAnimationBlock(AnimationBlock block, const std::function<void()>& body);
// The innermost open block, if any.
[[nodiscard]] AnimationBlock* currentAnimationBlock();

// For a view's setter: the value shown before a change of `key` when a keyframe block records
// it, else nothing.
[[nodiscard]] std::optional<CAValue> valueBeforeKeyframeChange(const CALayer& layer,
                                                               const char* key);
// After the change: records the step from `before` to the layer's new model value.
void recordKeyframeChange(CALayer& layer, const char* key, const std::optional<CAValue>& before);

// The layer's action for `key` under the innermost block: an animation, or null to refuse.
[[nodiscard]] std::shared_ptr<CAAnimation> actionForKey(CALayer& layer, const std::string& key);

// Adds `animation` to the group of `block` (its completion reports to the group).
void joinGroup(CAAnimation& animation, const AnimationBlock& block);

} // namespace detail
