/*
 * Steps a clock by hand and compares what layers show with values worked out beforehand. Most
 * tests build an animation, add it to a layer, advance the clock and read the presentation layer,
 * while the model layer keeps the value it was given. The curve, interpolation, spring and
 * keyframe maths is also called directly, with no layer involved. Completions and delegate calls
 * arrive through the run loop, so a test has to let it run before it looks for them. Tests on the
 * shared fixture rely on it for their process, whereas the plain ones near the end launch and
 * terminate their own.
 */
#include "QuartzCore/CAAnimation.hpp"

#include "Foundation/Process.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "LayerTestSupport.hpp"
#include "QuartzCore/CAAnimationCapture.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

using Name = CAMediaTimingFunctionName;

// Reads one scalar from the presentation layer, that is, the value as animated at the current
// clock time. The key path must exist and hold a CGFloat: std::get throws for any other
// alternative, so points and transforms have to be read another way.
CGFloat number(const CALayer& layer, const char* keyPath) {
    return std::get<CGFloat>(*layer.presentation()->value(keyPath));
}

// Builds an animation with both ends given, so the value underneath plays no part in it. Further
// settings must be made before the result is added to a layer, because the layer stores a copy.
std::shared_ptr<CABasicAnimation> basic(const char* keyPath, CAValue from, CAValue to,
                                        double duration) {
    auto animation = Foundation::makeShared<CABasicAnimation>(keyPath);
    animation->setFromValue(std::move(from));
    animation->setToValue(std::move(to));
    animation->setDuration(duration);
    return animation;
}

// Records what the animation delegate hears, with the clock time of each call.
struct RecordingDelegate : CAAnimationDelegate {
    // Starts and stops share one list, so their relative order can be checked as well as their
    // number.
    std::vector<std::pair<std::string, double>> events;
    void animationDidStart(CAAnimation&) override {
        events.emplace_back("start", CACurrentMediaTime());
    }
    void animationDidStop(CAAnimation&, bool finished) override {
        events.emplace_back(finished ? "stop finished" : "stop cancelled", CACurrentMediaTime());
    }
};

// The numbers inside a value, for comparisons with a tolerance.
std::vector<double> components(const CAValue& value) {
    // The alternatives are tried in turn and the first match returns. A value of a type not
    // handled here, such as a bool or a path, reaches the failure at the end and yields an empty
    // list.
    if (const auto* x = std::get_if<CGFloat>(&value)) return {*x};
    if (const auto* p = std::get_if<CGPoint>(&value)) return {p->x, p->y};
    if (const auto* s = std::get_if<CGSize>(&value)) return {s->width, s->height};
    // The optional is read without a check, so a colour passed here must be present.
    if (const auto* c = std::get_if<std::optional<CGColor>>(&value))
        return {(*c)->red, (*c)->green, (*c)->blue, (*c)->alpha};
    if (const auto* list = std::get_if<std::vector<CGFloat>>(&value)) return *list;
    // These entries cover scales, turns about the z axis and moves within the plane; the other
    // entries of the matrix take no part in the comparison.
    if (const auto* t = std::get_if<CATransform3D>(&value))
        return {t->m11, t->m12, t->m21, t->m22, t->m33, t->m41, t->m42};
    ADD_FAILURE() << "no components for " << value;
    return {};
}

void expectNear(const CAValue& got, const CAValue& expected) {
    const auto a = components(got), b = components(expected);
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], b[i], 1e-9) << got;
}

class CAAnimationTest : public LayerTest {};

TEST_F(CAAnimationTest, TimingCurvesMapElapsedToProgress) {
    struct Case {
        const char* name;
        CAMediaTimingFunction function;
        CGFloat atHalf;
    };
    // The easeIn and easeOut figures add up to 1 because the two curves mirror each other, and a
    // curve symmetric about its centre gives 0.5 half way.
    const Case cases[] = {
        {"linear", CAMediaTimingFunction(Name::linear), 0.5},
        {"easeIn", CAMediaTimingFunction(Name::easeIn), 0.3153568},
        {"easeOut", CAMediaTimingFunction(Name::easeOut), 0.6846432},
        {"easeInEaseOut", CAMediaTimingFunction(Name::easeInEaseOut), 0.5},
        {"default", CAMediaTimingFunction(Name::default_), 0.8024034},
        {"control points", CAMediaTimingFunction(0.42, 0, 0.58, 1), 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly: an animation must begin and land on its given values with
        // no rounding left over.
        EXPECT_EQ(c.function.evaluate(0), 0);
        EXPECT_EQ(c.function.evaluate(1), 1);
        EXPECT_NEAR(c.function.evaluate(0.5), c.atHalf, 1e-6);
        // Guards against a curve that gets its middle right but runs backwards or stays flat
        // around it.
        EXPECT_LT(c.function.evaluate(0.25), c.function.evaluate(0.75));
    }
    // Points count from 0 at the curve's start, so index 2 is the second of the two inner control
    // points.
    EXPECT_EQ(CAMediaTimingFunction(Name::easeOut).controlPoint(2), (CGPoint{0.58, 1}));
}

TEST_F(CAAnimationTest, SampledAtStartMiddleAndEndGivesStartCurveMiddleAndEnd) {
    struct Case {
        const char* name;
        const char* keyPath;
        CAValue from;
        CAValue to;
    };
    // One case for each kind of value that is blended in its own way: number, point, size, colour
    // and transform.
    const Case cases[] = {
        {"opacity", "opacity", CGFloat(0), CGFloat(1)},
        {"position", "position", CGPoint{0, 0}, CGPoint{100, 50}},
        {"bounds size", "bounds.size", CGSize{10, 10}, CGSize{30, 50}},
        {"colour", "backgroundColor", std::optional<CGColor>(CGColor{1, 0, 0, 1}),
         std::optional<CGColor>(CGColor{0, 0, 1, 1})},
        {"scale", "transform", CATransform3DMakeScale(1, 1, 1),
         CATransform3DMakeScale(0.5, 0.5, 1)},
    };
    // The curves' progress half way, from an independent bisection of each Bézier.
    const std::tuple<const char*, CAMediaTimingFunction, CGFloat> curves[] = {
        {"linear", CAMediaTimingFunction(Name::linear), 0.5},
        {"easeIn", CAMediaTimingFunction(Name::easeIn), 0.3153568125725393},
        {"easeInEaseOut", CAMediaTimingFunction(Name::easeInEaseOut), 0.5},
        {"default", CAMediaTimingFunction(Name::default_), 0.802403387584857},
    };
    // Pairs each value kind with each curve, 5 by 4, so a fault in one pairing is named by the
    // trace.
    for (const auto& c : cases) {
        for (const auto& [curveName, curve, atHalf] : curves) {
            SCOPED_TRACE(std::string(c.name) + " / " + curveName);
            // A new process for each pairing keeps the animations of the previous one out of this
            // run.
            Foundation::Process::launch();
            const auto layer = Foundation::makeShared<CAGradientLayer>();
            // The model gets the end value first. Once the animation is removed the presentation
            // falls back to the model, so the final check would fail if the model still held its
            // old value.
            ASSERT_TRUE(layer->setValue(c.to, c.keyPath));
            auto animation = basic(c.keyPath, c.from, c.to, 2.0);
            animation->setTimingFunction(curve);
            layer->add(animation, "a");
            // Read before the clock moves, so progress is 0 and the from value must already cover
            // the model value.
            expectNear(*layer->presentation()->value(c.keyPath), c.from);
            // Half of the 2 s duration, so the curve is sampled at 0.5.
            advance(1.0);
            const auto from = components(c.from), to = components(c.to);
            const auto middle = components(*layer->presentation()->value(c.keyPath));
            ASSERT_EQ(middle.size(), from.size());
            // Each component moves by the same share of its own distance. With easeIn, a position
            // going from 0 to 100 in x stands at about 31.5, and y, going from 0 to 50, at about
            // 15.8.
            for (std::size_t i = 0; i < from.size(); ++i)
                EXPECT_NEAR(middle[i], from[i] + (to[i] - from[i]) * atHalf, 1e-6) << i;
            advance(1.0);
            expectNear(*layer->presentation()->value(c.keyPath), c.to);
            // Removal on completion is the default, so reaching the end also empties the key list.
            EXPECT_TRUE(layer->animationKeys().empty());
        }
    }
}

TEST_F(CAAnimationTest, AnAdditiveKeyframeAnimationAddsItsValuesToTheLayersOwn) {
    struct Case {
        const char* name;
        bool additive;
        CGFloat modelScale;
        CGFloat atPeak, atEnd;
    };
    // The peak keyframe is 0.05. Additive gives 1 + 0.05 = 1.05 or 2 + 0.05 = 2.05, while
    // replacing shows the bare 0.05. At the end the keyframe is 0, so the additive cases return to
    // the model scale and the replacing one shows 0.
    const Case cases[] = {{"additive over 1", true, 1, 1.05, 1},
                          {"additive over 2", true, 2, 2.05, 2},
                          {"replacing", false, 1, 0.05, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layer = Foundation::makeShared<CALayer>();
        layer->setTransform(CATransform3DMakeScale(c.modelScale, c.modelScale, 1));
        auto pop = Foundation::makeShared<CAKeyframeAnimation>("transform.scale");
        pop->setValues({CGFloat(0), CGFloat(0.05), CGFloat(0)});
        pop->setKeyTimes({0, 0.5, 1});
        pop->setAdditive(c.additive);
        pop->setDuration(0.4);
        // Filling forwards and staying on the layer keep the last keyframe visible at 0.4 s.
        // Without both, the replacing case would show the model scale of 1 there instead of 0.
        pop->setFillMode(CAMediaTimingFillMode::forwards);
        pop->setRemovedOnCompletion(false);
        layer->add(pop, "pop");
        // Reads the flag from the animation the layer holds rather than from the one built here,
        // so it shows that the setting survived the add. The unchecked cast is valid because a
        // keyframe animation was added under this key.
        EXPECT_EQ(std::static_pointer_cast<CAPropertyAnimation>(layer->animation("pop"))->isAdditive(),
                  c.additive);
        // 0.2 s of 0.4 s is fraction 0.5, exactly the key time of the peak.
        advance(0.2);
        EXPECT_NEAR(number(*layer, "transform.scale.x"), c.atPeak, 1e-9);
        EXPECT_NEAR(number(*layer, "transform.scale.y"), c.atPeak, 1e-9);
        advance(0.2);
        EXPECT_NEAR(number(*layer, "transform.scale.x"), c.atEnd, 1e-9);
        // The model keeps its own scale.
        EXPECT_EQ(layer->transform().m11, c.modelScale);
    }
}

TEST_F(CAAnimationTest, CompletionAndDelegateRunOnceAfterTheDuration) {
    const auto layer = Foundation::makeShared<CALayer>();
    const auto delegate = Foundation::makeShared<RecordingDelegate>();
    auto animation = basic("opacity", CGFloat(0), CGFloat(1), 0.5);
    animation->setDelegate(delegate);
    // The completion captures this list by reference, so the list has to outlive every turn of the
    // run loop in which the completion may still fire.
    std::vector<std::pair<bool, double>> completions;
    animation->setCompletion(
        [&](bool finished) { completions.emplace_back(finished, CACurrentMediaTime()); });
    const double start = CACurrentMediaTime();
    layer->add(animation, "fade");
    // Lets the start notice be delivered without reaching the end of the animation.
    runUntilIdle();
    ASSERT_EQ(delegate->events.size(), 1u);
    EXPECT_EQ(delegate->events[0].first, "start");
    // 0.49 s is just short of the 0.5 s duration, and the next step of 0.02 s crosses it.
    advance(0.49);
    EXPECT_TRUE(completions.empty());
    advance(0.02);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_TRUE(completions[0].first);
    // The step ends at 0.51 s, yet the recorded time is 0.5 s: during a callback the clock stands
    // at the moment the callback was due, not at the end of the step.
    EXPECT_NEAR(completions[0].second, start + 0.5, 1e-9);
    // Moves far past the end to show that neither the completion nor the delegate hears a second
    // stop.
    advance(5);
    EXPECT_EQ(completions.size(), 1u);
    ASSERT_EQ(delegate->events.size(), 2u);
    EXPECT_EQ(delegate->events[1].first, "stop finished");
}

TEST_F(CAAnimationTest, RemovedOrReplacedAnimationsStopUnfinishedOnce) {
    const auto layer = Foundation::makeShared<CALayer>();
    std::vector<std::string> stops;
    // Builds a fade whose completion logs its name and outcome. The name is captured as a pointer,
    // which is fine for string literals, and the log by reference.
    const auto track = [&](const char* name, double duration) {
        auto animation = basic("opacity", CGFloat(0), CGFloat(1), duration);
        animation->setCompletion([&stops, name](bool finished) {
            stops.push_back(std::string(name) + (finished ? " finished" : " cancelled"));
        });
        return animation;
    };
    layer->add(track("first", 1), "fade");
    layer->add(track("second", 1), "fade"); // replaces the first
    layer->add(track("other", 1), "move");
    // Replacing under the same key leaves one entry, and keys are listed in the order they were
    // added.
    EXPECT_EQ(layer->animationKeys(), (std::vector<std::string>{"fade", "move"}));
    layer->removeAnimation("move");
    EXPECT_TRUE(stops.empty()) << "stops arrive in a later turn";
    runUntilIdle();
    // Stops arrive in the order the animations ended: the first was replaced before the other was
    // removed. The second is still running and is absent.
    EXPECT_EQ(stops, (std::vector<std::string>{"first cancelled", "other cancelled"}));
    advance(2);
    EXPECT_EQ(stops,
              (std::vector<std::string>{"first cancelled", "other cancelled", "second finished"}));
    // The second animation ended at 1 s and was removed then, so there is nothing left to cancel
    // and the count stays at 3.
    layer->removeAllAnimations();
    runUntilIdle();
    EXPECT_EQ(stops.size(), 3u);
}

// In flight: added and not stopped, over every layer; a finished animation that stays (not
// removed on completion), a removed one, one on a layer that went, and an endless one are not.
TEST_F(CAAnimationTest, AnimationsInFlightAreThoseThatWillStillEnd) {
    // The state spans all layers, so a leftover from elsewhere would spoil the checks below; it
    // has to be clear at the start.
    EXPECT_FALSE(CALayer::hasAnimationInFlight());
    const auto first = Foundation::makeShared<CALayer>();
    const auto second = Foundation::makeShared<CALayer>();
    auto kept = basic("opacity", CGFloat(0), CGFloat(1), 0.3);
    kept->setRemovedOnCompletion(false);
    first->add(kept, "fade");
    second->add(basic("opacity", CGFloat(0), CGFloat(1), 0.6), "fade");
    EXPECT_TRUE(CALayer::hasAnimationInFlight());
    // 0.31 s is past the end of the 0.3 s animation but well before the end of the 0.6 s one.
    advance(0.31);
    EXPECT_TRUE(first->hasAnimations()) << "kept after it finished";
    EXPECT_TRUE(CALayer::hasAnimationInFlight()) << "the second still runs";
    // The total is now 0.61 s, so the second has landed too. The first layer still holds its
    // finished animation, which must not count.
    advance(0.3);
    EXPECT_FALSE(CALayer::hasAnimationInFlight());

    auto endless = basic("opacity", CGFloat(0), CGFloat(1), 1);
    endless->setRepeatCount(std::numeric_limits<CGFloat>::infinity());
    first->add(endless, "spin");
    EXPECT_FALSE(CALayer::hasAnimationInFlight()) << "an endless animation never lands";
    second->add(basic("opacity", CGFloat(0), CGFloat(1), 5), "fade");
    second->removeAnimation("fade");
    EXPECT_FALSE(CALayer::hasAnimationInFlight());
    {
        // The layer is owned only by this block, so leaving the block destroys it while its 5 s
        // animation is still running.
        const auto gone = Foundation::makeShared<CALayer>();
        gone->add(basic("opacity", CGFloat(0), CGFloat(1), 5), "fade");
        EXPECT_TRUE(CALayer::hasAnimationInFlight());
    }
    EXPECT_FALSE(CALayer::hasAnimationInFlight()) << "its layer went with it";
}

// The list of animations in flight names each one's layer, key path (the key for a non-property
// animation, nothing for a private key), active span and id, in the order added; an animation
// added again is a new entry, and an ended or removed one leaves the list.
TEST_F(CAAnimationTest, AnimationsInFlightAreListedWithTheirKeyPathsAndSpans) {
    const auto layer = Foundation::makeShared<CALayer>();
    auto twice = basic("opacity", CGFloat(0), CGFloat(1), 0.5);
    // Two runs of 0.5 s give an active span of 1 s, which is the span the list has to report
    // rather than the single duration.
    twice->setRepeatCount(2);
    layer->add(twice, "blink");
    layer->add(basic("position.x", CGFloat(0), CGFloat(10), 12), "");
    auto fade = Foundation::makeShared<CATransition>();
    fade->setDuration(0.25);
    layer->add(fade, "transition");
    auto listed = CALayer::animationsInFlight();
    ASSERT_EQ(listed.size(), 3u);
    struct Expected {
        const char* keyPath;
        double span;
    };
    const Expected expected[] = {{"opacity", 1.0}, {"position.x", 12}, {"transition", 0.25}};
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listed[i].keyPath, expected[i].keyPath);
        EXPECT_DOUBLE_EQ(listed[i].activeDuration, expected[i].span);
        // The entry refers to its layer weakly and is locked for the comparison, so being listed
        // does not keep a layer alive.
        EXPECT_EQ(listed[i].layer.lock(), layer);
        if (i > 0) {
            // Ids grow with each add, which makes them usable both as identity and as order.
            EXPECT_GT(listed[i].id, listed[i - 1].id);
        }
    }
    // Saved now because the list is fetched again below and the old entries are then gone.
    const auto firstId = listed[0].id;
    layer->add(basic("opacity", CGFloat(1), CGFloat(0), 0.5), "blink");
    // 0.3 s ends the 0.25 s transition, while the new blink still has 0.2 s to run.
    advance(0.3);
    listed = CALayer::animationsInFlight();
    ASSERT_EQ(listed.size(), 2u) << "the replaced blink and the ended transition left";
    // The blink was added again after the position animation, so it now comes second although its
    // key was used first.
    EXPECT_EQ(listed[0].keyPath, "position.x");
    EXPECT_EQ(listed[1].keyPath, "opacity");
    EXPECT_NE(listed[1].id, firstId) << "added again, a new entry";
    layer->removeAllAnimations();
    EXPECT_TRUE(CALayer::animationsInFlight().empty());
}

// A layer that outlives the process it animated in (kept by a leak, say) holds up no later
// process, and its animation still lands once, on the process it was added in.
TEST_F(CAAnimationTest, AnAnimationCountsInTheProcessItWasAddedIn) {
    const auto survivor = Foundation::makeShared<CALayer>();
    survivor->add(basic("opacity", CGFloat(0), CGFloat(1), 5), "fade");
    EXPECT_TRUE(CALayer::hasAnimationInFlight());
    // Starts a second process while the layer from the first is still held with an animation
    // running on it.
    Foundation::Process::launch();
    EXPECT_FALSE(CALayer::hasAnimationInFlight()) << "the new process runs no animation";
    const auto fresh = Foundation::makeShared<CALayer>();
    fresh->add(basic("opacity", CGFloat(0), CGFloat(1), 1), "fade");
    // Ending the old animation must not be deducted from the new process, which has one running of
    // its own.
    survivor->removeAllAnimations();
    EXPECT_TRUE(CALayer::hasAnimationInFlight()) << "the old layer's landing leaves the new count";
    advance(1.01);
    EXPECT_FALSE(CALayer::hasAnimationInFlight());
}

TEST_F(CAAnimationTest, AddStoresACopy) {
    const auto layer = Foundation::makeShared<CALayer>();
    auto animation = basic("opacity", CGFloat(0), CGFloat(1), 1);
    layer->add(animation, "fade");
    // Changing the caller's object after the add must have no effect. If it were shared, the
    // opacity half way would be 0.1 instead of 0.5.
    animation->setToValue(CGFloat(0.2));
    advance(0.5);
    EXPECT_NEAR(number(*layer, "opacity"), 0.5, 1e-9);
    EXPECT_NE(layer->animation("fade"), animation);
}

TEST_F(CAAnimationTest, FillModesDecideWhatShowsOutsideTheActiveTime) {
    struct Case {
        const char* name;
        CAMediaTimingFillMode fill;
        CGFloat before; // the model value is 1
        CGFloat after;
    };
    // The before and after columns show the model value of 1 where the mode does not fill, and the
    // nearer end of the animation, 0.2 or 0.8, where it does.
    const Case cases[] = {
        {"removed", CAMediaTimingFillMode::removed, 1, 1},
        {"forwards", CAMediaTimingFillMode::forwards, 1, 0.8},
        {"backwards", CAMediaTimingFillMode::backwards, 0.2, 1},
        {"both", CAMediaTimingFillMode::both, 0.2, 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layer = Foundation::makeShared<CALayer>();
        auto animation = basic("opacity", CGFloat(0.2), CGFloat(0.8), 1);
        // Begins 1 s from now, which creates a time before the active span in which the backwards
        // fill can show.
        animation->setBeginTime(CACurrentMediaTime() + 1);
        animation->setFillMode(c.fill);
        // Without this the animation would be dropped at its end and no mode could show a filled
        // value afterwards.
        animation->setRemovedOnCompletion(false);
        layer->add(animation, "a");
        EXPECT_NEAR(number(*layer, "opacity"), c.before, 1e-9);
        // 1.5 s after the add is 0.5 s into the active second: 0.2 + 0.6 * 0.5 = 0.5, whatever the
        // fill mode.
        advance(1.5);
        EXPECT_NEAR(number(*layer, "opacity"), 0.5, 1e-9);
        // 2.5 s after the add is 0.5 s past the end, so only the fill mode decides what shows.
        advance(1);
        EXPECT_NEAR(number(*layer, "opacity"), c.after, 1e-9);
        EXPECT_EQ(layer->animationKeys().size(), 1u) << "not removed on completion";
    }
}

TEST_F(CAAnimationTest, RemovalOnCompletionDropsTheFilledValue) {
    const auto layer = Foundation::makeShared<CALayer>();
    auto animation = basic("opacity", CGFloat(0.2), CGFloat(0.8), 1);
    animation->setFillMode(CAMediaTimingFillMode::forwards);
    layer->add(animation, "a");
    advance(1.5);
    // The model opacity was never set and is 1. It shows again despite the forwards fill, because
    // the animation that would supply 0.8 has been removed.
    EXPECT_EQ(number(*layer, "opacity"), 1);
    EXPECT_TRUE(layer->animationKeys().empty());
}

TEST_F(CAAnimationTest, PausedLayerIsScrubbedByTimeOffset) {
    const auto layer = Foundation::makeShared<CALayer>();
    // With speed 0 the layer's own time no longer follows the clock and depends on the time offset
    // alone.
    layer->setSpeed(0);
    auto animation = basic("position.x", CGFloat(0), CGFloat(100), 2);
    animation->setFillMode(CAMediaTimingFillMode::both);
    animation->setRemovedOnCompletion(false);
    bool stopped = false;
    animation->setCompletion([&](bool) { stopped = true; });
    layer->add(animation, "scrub");
    // Offsets go forwards and then back, since the position must depend only on the offset. The
    // path covers 100 in 2 s, so 0.5 gives 25, 1.5 gives 75 and 0.25 gives 12.5.
    for (const double offset : {0.5, 1.5, 0.25}) {
        layer->setTimeOffset(offset);
        // Longer than the whole animation, to show that passing clock time neither moves nor ends
        // it.
        advance(3);
        EXPECT_NEAR(number(*layer, "position.x"), offset * 50, 1e-9);
    }
    EXPECT_FALSE(stopped) << "a paused animation never ends";
    // Resuming from the paused point: the pattern that keeps the value where it stands.
    const double paused = layer->timeOffset();
    // The offset had to be saved before it is cleared here. Begin time is set to 0 before the
    // conversion so that the layer time equals the clock time T; setting it to T - 0.25 then makes
    // the layer time 0.25, the point where it was paused.
    layer->setSpeed(1);
    layer->setTimeOffset(0);
    layer->setBeginTime(0);
    layer->setBeginTime(layer->convertTime(CACurrentMediaTime(), nullptr) - paused);
    EXPECT_NEAR(number(*layer, "position.x"), 12.5, 1e-6);
    // Layer time goes from 0.25 to 1.25, giving 62.5; the next second takes it to 2.25, past the 2
    // s end, and the completion fires at last.
    advance(1);
    EXPECT_NEAR(number(*layer, "position.x"), 62.5, 1e-6);
    advance(1);
    EXPECT_TRUE(stopped);
}

TEST_F(CAAnimationTest, LayerSpeedStretchesTimeAndMovesTheCompletion) {
    const auto parent = Foundation::makeShared<CALayer>();
    const auto layer = Foundation::makeShared<CALayer>();
    parent->addSublayer(layer);
    parent->setSpeed(2);
    auto animation = basic("opacity", CGFloat(0), CGFloat(1), 1);
    // Speeds multiply down the tree: 2 from the parent, 1 from the layer and 0.5 here make 1, so
    // 0.25 s of clock time is 0.25 of the animation.
    animation->setSpeed(0.5);
    double stoppedAt = 0;
    animation->setCompletion([&](bool) { stoppedAt = CACurrentMediaTime(); });
    const double start = CACurrentMediaTime();
    layer->add(animation, "a");
    advance(0.25);
    EXPECT_NEAR(number(*layer, "opacity"), 0.25, 1e-9);
    // Doubling the speed and keeping the layer's time where it stands ends it sooner.
    const double here = layer->localTime();
    layer->setSpeed(2);
    // Raising the speed alone would make the layer's time jump. The offset takes up that jump, and
    // the check below confirms the time has not moved.
    layer->setTimeOffset(here - 2 * layer->convertTime(CACurrentMediaTime(), parent.get()));
    EXPECT_NEAR(layer->localTime(), here, 1e-6);
    advance(1);
    // The animation now runs at 2 * 2 * 0.5 = 2 times the clock. The remaining 0.75 s therefore
    // takes 0.375 s, and the stop that was already due has to move forward to match.
    EXPECT_NEAR(stoppedAt, start + 0.25 + 0.375, 1e-6);
}

TEST_F(CAAnimationTest, RepeatsAndAutoreverses) {
    const auto layer = Foundation::makeShared<CALayer>();
    auto animation = basic("opacity", CGFloat(0), CGFloat(1), 1);
    animation->setAutoreverses(true);
    animation->setRepeatCount(1.5);
    bool done = false;
    animation->setCompletion([&](bool) { done = true; });
    layer->add(animation, "a");
    // Each pair is a step and the value after it. The steps add up to 0.25, 1.25, 2.25 and 2.75 s:
    // forwards, on the way back, forwards in the second cycle, and on the way back would only
    // begin at 3 s.
    const std::pair<double, CGFloat> samples[] = {
        {0.25, 0.25}, {1.0, 0.75}, {1.0, 0.25}, {0.5, 0.75}};
    for (const auto& [step, expected] : samples) {
        advance(step);
        EXPECT_NEAR(number(*layer, "opacity"), expected, 1e-9);
    }
    EXPECT_FALSE(done);
    advance(0.25);
    EXPECT_TRUE(done) << "1.5 reversing cycles of 2 s end at 3 s";

    auto endless = basic("opacity", CGFloat(0), CGFloat(1), 1);
    endless->setRepeatCount(std::numeric_limits<CGFloat>::infinity());
    layer->add(endless, "b");
    // Half way through the 101st cycle, which shows that an endless animation neither stops nor
    // drifts.
    advance(100.5);
    EXPECT_NEAR(number(*layer, "opacity"), 0.5, 1e-6);
}

TEST_F(CAAnimationTest, ByValueAndMissingEndsUseTheValueUnderneath) {
    const auto layer = Foundation::makeShared<CALayer>();
    layer->setPosition({10, 10});
    // With only a by value, the start is the model position and the end is start plus by: (10, 10)
    // to (30, 0), so half way is (20, 5).
    auto by = Foundation::makeShared<CABasicAnimation>("position");
    by->setByValue(CGPoint{20, -10});
    by->setDuration(1);
    layer->add(by, "by");
    advance(0.5);
    EXPECT_EQ(*layer->presentation()->value("position"), CAValue(CGPoint{20, 5}));
    layer->removeAllAnimations();

    // With only a to value, the start is the opacity underneath, which is 1. A quarter of the way
    // to 0 that leaves 0.75.
    auto toOnly = Foundation::makeShared<CABasicAnimation>("opacity");
    toOnly->setToValue(CGFloat(0));
    toOnly->setDuration(1);
    layer->add(toOnly, "to");
    advance(0.25);
    EXPECT_NEAR(number(*layer, "opacity"), 0.75, 1e-9);
}

TEST_F(CAAnimationTest, TransformKeyPathsAnimateOneComponent) {
    const auto layer = Foundation::makeShared<CALayer>();
    layer->setTransform(CATransform3DMakeTranslation(10, 0, 0));
    // Both animations work on parts of the same transform, so the second has to build on the
    // result of the first and keep the model's translation.
    layer->add(basic("transform.scale", CGFloat(1), CGFloat(0.5), 1), "s");
    layer->add(basic("transform.rotation.z", CGFloat(0), CGFloat(std::numbers::pi), 1), "r");
    advance(0.5);
    const auto t = std::get<CATransform3D>(*layer->presentation()->value("transform"));
    // Half way the scale is 0.75 and the angle a quarter turn. The translation comes last; if it
    // came first, it would be turned and scaled as well, and m41 would no longer be 10.
    const auto expected = CATransform3DMakeRotation(std::numbers::pi / 2, 0, 0, 1)
                              .concatenating(CATransform3DMakeScale(0.75, 0.75, 0.75))
                              .concatenating(CATransform3DMakeTranslation(10, 0, 0));
    EXPECT_NEAR(t.m11, expected.m11, 1e-9);
    EXPECT_NEAR(t.m12, expected.m12, 1e-9);
    EXPECT_NEAR(t.m21, expected.m21, 1e-9);
    EXPECT_NEAR(t.m22, expected.m22, 1e-9);
    EXPECT_NEAR(t.m41, 10, 1e-9);
    EXPECT_EQ(layer->transform(), CATransform3DMakeTranslation(10, 0, 0)) << "model untouched";
}

TEST_F(CAAnimationTest, RotationInterpolatesThroughTheAngleNotTheMatrix) {
    const CAValue from = CATransform3DIdentity;
    const CAValue to = CATransform3DMakeRotation(std::numbers::pi / 2, 0, 0, 1);
    // Blending the matrices entry by entry would give m11 = 0.5 and shrink the layer on its way.
    // Blending the angle gives cos 45° = 0.7071 and keeps its size.
    const auto mid = std::get<CATransform3D>(CAValueMath::interpolate(from, to, 0.5));
    EXPECT_NEAR(mid.m11, std::cos(std::numbers::pi / 4), 1e-12);
    EXPECT_NEAR(mid.m12, std::sin(std::numbers::pi / 4), 1e-12);
}

TEST_F(CAAnimationTest, InterpolatesMissingColoursPathsAndMismatchedValues) {
    using CAValueMath::interpolate;
    const CGColor red{1, 0, 0, 1};
    EXPECT_EQ(interpolate(std::optional<CGColor>(), red, 0.5),
              CAValue(std::optional<CGColor>(red.copy(0.5))))
        << "a missing colour is the other one, transparent";
    // Fading out mirrors fading in: the red stays and only its alpha falls, from 1 to 0.75 after a
    // quarter.
    EXPECT_EQ(interpolate(red, std::optional<CGColor>(), 0.25),
              CAValue(std::optional<CGColor>(red.copy(0.75))));

    // Two rectangles have the same path structure, so they blend point by point: width 10 to 30
    // gives 20 and height 10 to 20 gives 15.
    const CAValue small = std::optional<CGPath>(CGPath::make({0, 0, 10, 10}));
    const CAValue large = std::optional<CGPath>(CGPath::make({0, 0, 30, 20}));
    EXPECT_EQ(interpolate(small, large, 0.5),
              CAValue(std::optional<CGPath>(CGPath::make({0, 0, 20, 15}))));
    const CAValue circle = std::optional<CGPath>(CGPath::makeEllipse({0, 0, 10, 10}));
    EXPECT_EQ(interpolate(small, circle, 0.4), small) << "different shapes switch half way";
    EXPECT_EQ(interpolate(small, circle, 0.6), circle);
    // Values that have no in-between, such as flags, mixed types and lists of different lengths,
    // give the first value before the middle and the second after it.
    EXPECT_EQ(interpolate(true, false, 0.49), CAValue(true));
    EXPECT_EQ(interpolate(CGFloat(1), CGPoint{}, 0.7), CAValue(CGPoint{}));
    EXPECT_EQ(interpolate(std::vector<CGFloat>{0, 1}, std::vector<CGFloat>{1, 1, 1}, 0.2),
              CAValue(std::vector<CGFloat>{0, 1}));
}

TEST_F(CAAnimationTest, SpringStartsAtRestOvershootsAndSettles) {
    // Stiffness 100 and mass 1 give a natural frequency of 10, and damping 10 gives a ratio of 10
    // / (2 * 10) = 0.5.
    CASpringAnimation spring("position.y");
    spring.setDamping(10);
    spring.setStiffness(100);
    spring.setMass(1);
    EXPECT_EQ(spring.springProgress(0), 0);
    // Underdamped (ratio 0.5): the first peak is at π / ωd with overshoot exp(−ζπ / √(1 − ζ²)).
    const double wd = 10 * std::sqrt(0.75);
    EXPECT_NEAR(spring.springProgress(std::numbers::pi / wd),
                1 + std::exp(-0.5 * std::numbers::pi / std::sqrt(0.75)), 1e-9);
    const double settle = spring.settlingDuration();
    EXPECT_GT(settle, 1.0);
    EXPECT_LT(settle, 1.6);
    // From the settling time on, the spring has to stay within 0.001 of its target and not merely
    // cross it. ASSERT stops at the first miss instead of reporting up to 300.
    for (double t = settle; t < settle + 3; t += 0.01)
        ASSERT_NEAR(spring.springProgress(t), 1, 0.001) << t;
    // Slightly earlier it is still visibly off, so the settling time is not longer than needed.
    EXPECT_GT(std::abs(spring.springProgress(settle - 0.05) - 1), 0.0005);

    CASpringAnimation critical;
    critical.setDamping(20); // ratio 1
    CASpringAnimation heavy;
    heavy.setDamping(40); // ratio 2
    // At ratio 1 the spring never passes its target, and at ratio 2 it is never ahead of the
    // first. The tiny margin allows for rounding.
    for (double t = 0.01; t < 3; t += 0.01) {
        ASSERT_LE(critical.springProgress(t), 1 + 1e-12);
        ASSERT_LE(heavy.springProgress(t), critical.springProgress(t) + 1e-12);
    }
    CASpringAnimation thrown;
    thrown.setDamping(20);
    // A positive initial velocity points towards the target, so this spring is ahead early on.
    thrown.setInitialVelocity(30);
    EXPECT_GT(thrown.springProgress(0.1), critical.springProgress(0.1));
}

TEST_F(CAAnimationTest, SpringOnALayerEndsAtTheModelValue) {
    const auto layer = Foundation::makeShared<CALayer>();
    layer->setPosition({0, 100});
    auto spring = Foundation::makeShared<CASpringAnimation>("position.y");
    spring->setFromValue(CGFloat(0));
    spring->setToValue(CGFloat(100));
    // The duration does not follow from the spring's settings by itself here; it is set so that
    // the motion has settled when the animation ends.
    spring->setDuration(spring->settlingDuration());
    bool finished = false;
    spring->setCompletion([&](bool f) { finished = f; });
    layer->add(spring, "spring");
    // Close to the first peak of the default spring, where it is beyond its target.
    advance(0.36);
    EXPECT_GT(number(*layer, "position.y"), 100) << "overshoot";
    advance(spring->duration());
    EXPECT_TRUE(finished);
    // An exact match is possible because the animation has been removed and the model's 100 shows,
    // not the spring's last value.
    EXPECT_EQ(number(*layer, "position.y"), 100);
}

TEST_F(CAAnimationTest, KeyframesHitTheirValuesAtTheirKeyTimes) {
    CAKeyframeAnimation linear("position.x");
    linear.setValues({CGFloat(0), CGFloat(10), CGFloat(40)});
    // The segments are uneven: the first covers 0 to 0.2 and the second 0.2 to 1. Fraction 0.6 is
    // half way through the second, so the value is 10 + 30 * 0.5 = 25.
    linear.setKeyTimes({0, 0.2, 1});
    const std::pair<CGFloat, CGFloat> linearSamples[] = {
        {0, 0}, {0.1, 5}, {0.2, 10}, {0.6, 25}, {1, 40}};
    for (const auto& [f, v] : linearSamples)
        EXPECT_NEAR(std::get<CGFloat>(*linear.valueAt(f)), v, 1e-9) << f;

    // The function bends time within its own segment. Fraction 0.1 is half way through the first
    // one, so the value is 10 times easeIn's progress at 0.5.
    linear.setTimingFunctions({CAMediaTimingFunction(Name::easeIn)});
    EXPECT_NEAR(std::get<CGFloat>(*linear.valueAt(0.1)), 10 * 0.3153568, 1e-6);

    // With no key times, three discrete values each hold for a third, so the switches fall at 1/3
    // and 2/3. The last value gets a full share instead of showing only at the very end.
    CAKeyframeAnimation discrete("opacity");
    discrete.setValues({CGFloat(1), CGFloat(0.5), CGFloat(0)});
    discrete.setCalculationMode(CAAnimationCalculationMode::discrete);
    const std::pair<CGFloat, CGFloat> discreteSamples[] = {{0, 1},      {0.3, 1},  {0.34, 0.5},
                                                           {0.66, 0.5}, {0.67, 0}, {1, 0}};
    for (const auto& [f, v] : discreteSamples)
        EXPECT_EQ(std::get<CGFloat>(*discrete.valueAt(f)), v) << f;

    // Paced mode shares time by distance: 10 then 30, 40 in all. The corner is therefore reached
    // at 0.25, and 0.625 is 25 along the way, 15 into the second leg.
    CAKeyframeAnimation paced("position");
    paced.setValues({CGPoint{0, 0}, CGPoint{10, 0}, CGPoint{10, 30}});
    paced.setCalculationMode(CAAnimationCalculationMode::paced);
    EXPECT_EQ(std::get<CGPoint>(*paced.valueAt(0.25)), (CGPoint{10, 0}));
    EXPECT_EQ(std::get<CGPoint>(*paced.valueAt(0.625)), (CGPoint{10, 15}));

    // Four values lie at thirds, and the curve must pass through each of them. The two equal
    // middle values still bulge above 10 between them, because the neighbours shape the tangents.
    CAKeyframeAnimation cubic("position.x");
    cubic.setValues({CGFloat(0), CGFloat(10), CGFloat(10), CGFloat(0)});
    cubic.setCalculationMode(CAAnimationCalculationMode::cubic);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(std::get<CGFloat>(*cubic.valueAt(i / 3.0)),
                    std::get<CGFloat>(cubic.values()[i]), 1e-9);
    EXPECT_GT(std::get<CGFloat>(*cubic.valueAt(0.5)), 10) << "a curve, not a flat line";
}

TEST_F(CAAnimationTest, KeyframeAnimationOnALayer) {
    const auto layer = Foundation::makeShared<CALayer>();
    auto shake = Foundation::makeShared<CAKeyframeAnimation>("transform.translation.x");
    // With no key times, the four values are spread evenly over 0.6 s, one every 0.2 s, and the
    // steps below land on them.
    shake->setValues({CGFloat(0), CGFloat(-20), CGFloat(17), CGFloat(0)});
    shake->setDuration(0.6);
    layer->add(shake, "shake");
    advance(0.2);
    EXPECT_NEAR(layer->presentation()->transform().m41, -20, 1e-9);
    advance(0.2);
    EXPECT_NEAR(layer->presentation()->transform().m41, 17, 1e-9);
    // 0.7 s in total, past the end, so the untouched model transform shows.
    advance(0.3);
    EXPECT_TRUE(layer->presentation()->transform().isIdentity());
}

TEST_F(CAAnimationTest, GroupRunsChildrenInItsTimeAndCutsThemOff) {
    const auto layer = Foundation::makeShared<CAShapeLayer>();
    auto fade = basic("opacity", CGFloat(0), CGFloat(1), 1);
    auto stroke = basic("strokeEnd", CGFloat(0), CGFloat(1), 4);
    // Counted in the group's time, not the layer's: the stroke starts 0.5 s into each cycle.
    stroke->setBeginTime(0.5);
    auto group = Foundation::makeShared<CAAnimationGroup>();
    group->setAnimations({fade, stroke});
    // The group's 2 s rule: the stroke, which would need until 4.5 s, is cut off at the end of
    // each cycle.
    group->setDuration(2);
    group->setRepeatCount(std::numeric_limits<CGFloat>::infinity());
    layer->add(group, "pulse");
    advance(0.5);
    EXPECT_NEAR(number(*layer, "opacity"), 0.5, 1e-9);
    EXPECT_NEAR(number(*layer, "strokeEnd"), 0, 1e-9);
    // 1.5 s into the group the stroke has run for 1 s of its 4 s, which is 0.25.
    advance(1);
    EXPECT_NEAR(number(*layer, "opacity"), 1, 1e-9) << "the fade ended; the model value shows";
    EXPECT_NEAR(number(*layer, "strokeEnd"), 0.25, 1e-9);
    advance(0.75); // 0.25 s into the second cycle
    EXPECT_NEAR(number(*layer, "opacity"), 0.25, 1e-9);
}

} // namespace

namespace {

TEST(CAAnimationCaptureTest, RecordsKeyedAddsWhileItLivesAsTheyWillRun) {
    Foundation::Process::launch();
    const auto layer = Foundation::makeShared<CALayer>();
    // Set to something other than the default so that the start value filled in later can be
    // traced to this layer.
    layer->setOpacity(0.25);
    layer->add(basic("zPosition", CGFloat(0), CGFloat(1), 1), "before");
    std::vector<CAAnimationCapture::Captured> captured;
    {
        CAAnimationCapture capture;
        auto open = Foundation::makeShared<CABasicAnimation>("opacity");
        open->setToValue(CGFloat(1));
        open->setDuration(0.5);
        bool completed = false;
        open->setCompletion([&](bool) { completed = true; });
        layer->add(open, "fade");
        layer->add(basic("position", CGPoint{0, 0}, CGPoint{10, 0}, 1), "");
        // Taking hands over what was recorded and empties the capture, so a second take finds
        // nothing.
        captured = capture.take();
        EXPECT_TRUE(capture.take().empty());
        EXPECT_FALSE(completed);
    }
    layer->add(basic("opacity", CGFloat(0), CGFloat(1), 1), "after");
    // The adds made before the capture began and after it ended are absent.
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].layer, layer);
    EXPECT_EQ(captured[0].key, "fade");
    // The record keeps its concrete type behind a base pointer, so the cast must succeed before
    // the from value can be read.
    const auto* recorded = dynamic_cast<const CABasicAnimation*>(captured[0].animation.get());
    ASSERT_NE(recorded, nullptr);
    // The start value is the one the layer showed when the animation was added.
    EXPECT_EQ(recorded->fromValue(), CAValue(CGFloat(0.25)));
    // The record leaves out the completion, so holding on to it keeps no callback of the caller.
    EXPECT_FALSE(recorded->completion());
    // The animation itself was added as usual.
    EXPECT_NE(layer->animation("fade"), nullptr);
    // A new capture may start once the last one has ended.
    { CAAnimationCapture again; EXPECT_TRUE(again.take().empty()); }
    Foundation::Process::terminate();
}

} // namespace

namespace {

TEST(CALayerSublayerTransformTest, IsStoredReadAndAnimatedByKeyPath) {
    Foundation::Process::launch();
    const auto layer = Foundation::makeShared<CALayer>();
    const auto turned = CATransform3DTranslate(CATransform3DIdentity, 100, 0, 0);
    layer->add(basic("sublayerTransform", CATransform3DIdentity, turned, 1), "turn");
    // The model takes the end value while the animation runs, so the model reads as the full 100
    // at once and only the presentation moves.
    layer->setSublayerTransform(turned);
    EXPECT_EQ(layer->value("sublayerTransform"), CAValue(turned));
    // There is no fixture here to step the clock, so the main run loop is advanced directly.
    Foundation::RunLoop::main().advance(0.5);
    const auto shown = std::get<CATransform3D>(*layer->presentation()->value("sublayerTransform"));
    // Only the range is checked: the value must be in between, which shows that the key path is
    // interpolated and not switched.
    EXPECT_GT(shown.m41, 0);
    EXPECT_LT(shown.m41, 100);
    Foundation::Process::terminate();
}

} // namespace
