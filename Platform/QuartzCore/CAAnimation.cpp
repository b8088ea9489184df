/*
 * Works out what an animation does to a layer at a given time. The apply method turns the parent's
 * time into a time within one cycle and, if the animation has an effect then, passes it to the
 * applyAt of the concrete class. Property animations turn that time into a fraction, then into a
 * value written at their key path; a transition stores its progress on the layer, and a group
 * applies its children with its own time as their parent time. Nothing here keeps state between
 * calls, so a layer can be evaluated at any time in any order.
 */
#include "QuartzCore/CAAnimation.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A copy through the protected copy constructor, keeping the dynamic type's behaviour.
template <class T> std::shared_ptr<CAAnimation> copyOf(const T& animation) {
    struct Copy : T {
        explicit Copy(const T& other) : T(other) {}
    };
    return Foundation::makeShared<Copy>(animation);
}

} // namespace

// Overridden in each class below because copyOf copies the static type it is given; a subclass
// without its own override would be cut down to its base.
std::shared_ptr<CAAnimation> CAAnimation::copy() const {
    return copyOf(*this);
}

CFTimeInterval CAAnimation::effectiveDuration() const {
    return duration_ > 0 ? duration_ : defaultDuration;
}

CFTimeInterval CAAnimation::activeDuration() const {
    const CFTimeInterval cycle = effectiveDuration() * (autoreverses_ ? 2 : 1);
    const CGFloat repeats = repeatCount_ > 0 ? repeatCount_ : 1;
    // Returned early so that endless repeats give an endless active time, which no finite time
    // reaches in cycleTime.
    if (std::isinf(repeats)) return std::numeric_limits<CFTimeInterval>::infinity();
    return cycle * repeats;
}

// Gives the time within one forward run, from 0 to the duration, or nothing when the animation has
// no effect. With begin time 10, speed 2, duration 1.5 and autoreverse, parent time 11 gives t =
// 2, which is 0.5 into the way back and so folds to 1.
std::optional<CFTimeInterval> CAAnimation::cycleTime(CFTimeInterval parentTime) const {
    const CFTimeInterval t = (parentTime - beginTime_) * speed_ + timeOffset_;
    const CFTimeInterval d = effectiveDuration();
    const CFTimeInterval cycle = autoreverses_ ? 2 * d : d;
    const CFTimeInterval active = activeDuration();
    const auto within = [&](CFTimeInterval c) { return c <= d ? c : 2 * d - c; };
    if (t < 0) {
        if (fillMode_ == CAMediaTimingFillMode::backwards ||
            fillMode_ == CAMediaTimingFillMode::both)
            return 0.0;
        return std::nullopt;
    }
    if (t >= active) {
        if (fillMode_ != CAMediaTimingFillMode::forwards &&
            fillMode_ != CAMediaTimingFillMode::both)
            return std::nullopt;
        // Past the end, the held time is where the last cycle stopped: duration 2 repeated 2.5
        // times without autoreverse leaves half a cycle, so 1.
        const CFTimeInterval cycles = active / cycle;
        const CFTimeInterval part = cycles - std::floor(cycles);
        // A whole number of cycles would give 0, the start. Without autoreverse the end to hold is
        // the full duration; with it, the run did finish back at 0.
        if (part < 1e-12) return autoreverses_ ? 0.0 : d;
        return within(part * cycle);
    }
    return within(std::fmod(t, cycle));
}

CGFloat CAAnimation::curvedFraction(CFTimeInterval time) const {
    // The clamp covers callers whose time lies outside the duration, so the timing function gets
    // an input from 0 to 1.
    const CGFloat x = std::clamp(time / effectiveDuration(), 0.0, 1.0);
    return timingFunction_ ? timingFunction_->evaluate(x) : x;
}

void CAAnimation::apply(CALayer& layer, CFTimeInterval parentTime) const {
    if (const auto time = cycleTime(parentTime)) applyAt(layer, *time);
}

void CAAnimation::applyAt(CALayer&, CFTimeInterval) const {}

void CAAnimation::write(CALayer& layer, const std::string& keyPath, const CAValue& value) {
    layer.applyValue(keyPath, value);
}

std::optional<CAValue> CAAnimation::read(const CALayer& layer, const std::string& keyPath) {
    return layer.value(keyPath);
}

std::shared_ptr<CAAnimation> CAPropertyAnimation::copy() const {
    return copyOf(*this);
}

std::shared_ptr<CAAnimation> CABasicAnimation::copy() const {
    return copyOf(*this);
}

// Derives start and end from whichever values are set, taking the layer's value for a missing one.
// From 10 by 5 runs 10 to 15; by 5 to 20 runs 15 to 20. With all three set, the by value is
// ignored.
std::pair<CAValue, CAValue> CABasicAnimation::ends(const CAValue& underlying) const {
    using namespace CAValueMath;
    if (fromValue_ && toValue_) return {*fromValue_, *toValue_};
    if (fromValue_ && byValue_) return {*fromValue_, add(*fromValue_, *byValue_)};
    if (byValue_ && toValue_) return {subtract(*toValue_, *byValue_), *toValue_};
    if (fromValue_) return {*fromValue_, underlying};
    if (toValue_) return {underlying, *toValue_};
    if (byValue_) return {underlying, add(underlying, *byValue_)};
    return {underlying, underlying};
}

CGFloat CABasicAnimation::progress(CFTimeInterval time) const {
    return curvedFraction(time);
}

void CABasicAnimation::applyAt(CALayer& layer, CFTimeInterval time) const {
    const auto underlying = read(layer, keyPath());
    // A key path the layer has no value for is left alone, even when both ends are set.
    if (!underlying) return;
    const auto [from, to] = ends(*underlying);
    write(layer, keyPath(), CAValueMath::interpolate(from, to, progress(time)));
}

std::shared_ptr<CAAnimation> CASpringAnimation::copy() const {
    return copyOf(*this);
}

// Solves the damped spring in closed form, so any time can be asked for directly. Mass 1,
// stiffness 100 and damping 10 give w0 = 10 and zeta = 0.5, a spring that overshoots; the result
// can therefore exceed 1.
CGFloat CASpringAnimation::springProgress(CFTimeInterval t) const {
    if (t <= 0) return 0;
    const CGFloat m = mass_ > 0 ? mass_ : 1;
    // The floor keeps the division in zeta from being by zero.
    const CGFloat k = std::max(stiffness_, 1e-9);
    const CGFloat w0 = std::sqrt(k / m);
    const CGFloat zeta = std::max(damping_, 0.0) / (2 * std::sqrt(k * m));
    const CGFloat v0 = initialVelocity_;
    // x is the part of the distance still to go: x(0) = 1, x'(0) = −v0.
    CGFloat x = 0;
    if (zeta < 1) {
        const CGFloat wd = w0 * std::sqrt(1 - zeta * zeta);
        // Chosen so that the slope at 0, b * wd - zeta * w0, equals −v0.
        const CGFloat b = (zeta * w0 - v0) / wd;
        x = std::exp(-zeta * w0 * t) * (std::cos(wd * t) + b * std::sin(wd * t));
    } else if (zeta == 1) {
        // Critical damping needs its own form: wd and root would both be 0 here, and the other two
        // branches divide by them.
        x = (1 + (w0 - v0) * t) * std::exp(-w0 * t);
    } else {
        const CGFloat root = w0 * std::sqrt(zeta * zeta - 1);
        const CGFloat r1 = -zeta * w0 + root;
        const CGFloat r2 = -zeta * w0 - root;
        // Follows from c1 + c2 = 1 and c1 * r1 + c2 * r2 = −v0, the two starting conditions.
        const CGFloat c2 = (-v0 - r1) / (r2 - r1);
        const CGFloat c1 = 1 - c2;
        x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
    }
    return 1 - x;
}

CFTimeInterval CASpringAnimation::settlingDuration() const {
    constexpr CGFloat tolerance = 0.001;
    constexpr CFTimeInterval step = 0.001;
    constexpr CFTimeInterval longest = 600;
    // Find a time past which the spring stays settled: double until a whole second after it is
    // inside the tolerance, then walk back to the last moment outside it.
    const auto outside = [&](CFTimeInterval t) {
        return std::abs(1 - springProgress(t)) > tolerance;
    };
    // A spring without a restoring force or without friction never comes to rest.
    const bool finite = std::isfinite(mass_) && std::isfinite(stiffness_) &&
                        std::isfinite(damping_) && std::isfinite(initialVelocity_);
    // Must come before the search: a NaN position compares false in outside and would pass for
    // settled.
    if (!finite || mass_ <= 0 || stiffness_ <= 0 || damping_ <= 0)
        return std::numeric_limits<CFTimeInterval>::infinity();
    CFTimeInterval end = 1;
    while (end < longest) {
        bool settled = true;
        // Samples a whole second, since an oscillating spring crosses the target and is briefly
        // inside the tolerance long before it rests.
        for (CFTimeInterval t = end; t < end + 1; t += 0.01) {
            if (outside(t)) {
                settled = false;
                break;
            }
        }
        if (settled) break;
        end *= 2;
    }
    // The doubling tries 1, 2, 4 and so on to 512; a spring still moving then counts as never
    // settling.
    if (end >= longest) return std::numeric_limits<CFTimeInterval>::infinity();
    for (CFTimeInterval t = end; t > 0; t -= step)
        if (outside(t)) return t + step;
    return 0;
}

CGFloat CASpringAnimation::progress(CFTimeInterval time) const {
    // With a timing function, the curved fraction is scaled back to seconds before the spring is
    // evaluated; without one the spring runs on plain time.
    const CFTimeInterval t = timingFunction() ? curvedFraction(time) * effectiveDuration() : time;
    return springProgress(t);
}

std::shared_ptr<CAAnimation> CAKeyframeAnimation::copy() const {
    return copyOf(*this);
}

std::vector<CGFloat> CAKeyframeAnimation::effectiveKeyTimes() const {
    const std::size_t n = values_.size();
    const bool discrete = calculationMode_ == CAAnimationCalculationMode::discrete;
    if (calculationMode_ == CAAnimationCalculationMode::paced && n > 1) {
        std::vector<CGFloat> times(n, 0);
        CGFloat total = 0;
        for (std::size_t i = 1; i < n; ++i) {
            // Times follow the distance covered, for constant speed: values 0, 10 and 40 lie 10
            // and 30 apart and get times 0, 0.25 and 1.
            total += CAValueMath::distance(values_[i - 1], values_[i]);
            times[i] = total;
        }
        // All values equal: spread evenly, as dividing by the total would fail.
        if (total <= 0) {
            for (std::size_t i = 0; i < n; ++i)
                times[i] = CGFloat(i) / CGFloat(n - 1);
            return times;
        }
        for (auto& t : times)
            t /= total;
        return times;
    }
    // Given key times count only when their number fits; otherwise even spacing replaces them.
    if (keyTimes_.size() == n || (discrete && keyTimes_.size() == n + 1)) return keyTimes_;
    std::vector<CGFloat> times(n);
    // Discrete values each hold for a span, so four start at 0, 0.25, 0.5 and 0.75. Other modes
    // put the last value at 1: 0, 1/3, 2/3, 1.
    const CGFloat spans = discrete ? CGFloat(n) : CGFloat(std::max<std::size_t>(n - 1, 1));
    for (std::size_t i = 0; i < n; ++i)
        times[i] = CGFloat(i) / spans;
    return times;
}

std::optional<CAValue> CAKeyframeAnimation::valueAt(CGFloat f) const {
    const std::size_t n = values_.size();
    if (n == 0) return std::nullopt;
    if (n == 1) return values_[0];
    const auto times = effectiveKeyTimes();
    if (calculationMode_ == CAAnimationCalculationMode::discrete) {
        std::size_t index = 0;
        // Picks the last value whose time has come; before the first time it stays at value 0. An
        // extra closing key time is not consulted.
        for (std::size_t i = 0; i < n; ++i)
            if (f >= times[i]) index = i;
        return values_[index];
    }
    if (f <= times.front()) return values_.front();
    if (f >= times[n - 1]) return values_.back();
    std::size_t i = 0;
    // Stops at the last segment so that i + 1 stays a valid index. A fraction exactly on a key
    // time belongs to the segment starting there.
    while (i + 2 < n && f >= times[i + 1])
        ++i;
    const CGFloat span = times[i + 1] - times[i];
    // Two keys at the same time make a jump, taken as already done.
    CGFloat local = span > 0 ? (f - times[i]) / span : 1;
    // Segments beyond the list of timing functions run linearly.
    if (calculationMode_ != CAAnimationCalculationMode::paced && i < timingFunctions_.size())
        local = timingFunctions_[i].evaluate(local);
    using CAValueMath::interpolate;
    if (calculationMode_ != CAAnimationCalculationMode::cubic)
        return interpolate(values_[i], values_[i + 1], local);
    // Catmull-Rom through the neighbours (Barry and Goldman's pyramid of interpolations), with
    // the end values doubled at the ends.
    const CAValue& p0 = values_[i == 0 ? 0 : i - 1];
    const CAValue& p1 = values_[i];
    const CAValue& p2 = values_[i + 1];
    const CAValue& p3 = values_[std::min(i + 2, n - 1)];
    const CGFloat t = local;
    // The parameters t + 1 and t - 1 lie outside 0 to 1, so this relies on interpolate
    // extrapolating. At t = 0 the pyramid gives p1 and at t = 1 it gives p2, so the curve passes
    // through the keys.
    const CAValue a1 = interpolate(p0, p1, t + 1);
    const CAValue a2 = interpolate(p1, p2, t);
    const CAValue a3 = interpolate(p2, p3, t - 1);
    const CAValue b1 = interpolate(a1, a2, (t + 1) / 2);
    const CAValue b2 = interpolate(a2, a3, t / 2);
    return interpolate(b1, b2, t);
}

void CAKeyframeAnimation::applyAt(CALayer& layer, CFTimeInterval time) const {
    const auto value = valueAt(curvedFraction(time));
    if (!value) return;
    if (!isAdditive()) {
        write(layer, keyPath(), *value);
        return;
    }
    if (const auto underlying = read(layer, keyPath()))
        write(layer, keyPath(), CAValueMath::add(*underlying, *value));
}

std::shared_ptr<CAAnimation> CATransition::copy() const {
    return copyOf(*this);
}

void CATransition::applyAt(CALayer& layer, CFTimeInterval time) const {
    // Writes no key path: the layer receives the progress along with the snapshot and the
    // transition's kind.
    layer.transition_ = CALayer::Transition{curvedFraction(time), snapshot_, type_, subtype_};
}

std::shared_ptr<CAAnimation> CAAnimationGroup::copy() const {
    return copyOf(*this);
}

// A child's begin time counts from the start of the group's cycle: at group time 0.8, a child
// beginning at 0.5 with speed 1 and no offset is 0.3 in. Children run in list order, and null
// entries are skipped.
void CAAnimationGroup::applyAt(CALayer& layer, CFTimeInterval time) const {
    for (const auto& animation : animations_)
        if (animation) animation->apply(layer, time);
}
