/*
 * Draws two concentric stroked circles and uses the upper one's running stroke animation as the
 * clock of the countdown. animate() notes the duration and starts a display link, and each frame
 * turns the fraction on screen into seconds for _progressSubject. The animation's end stops the
 * link and sends a closing 0. Because the seconds come from the arc itself, freezing the layer's
 * time freezes the reports with it.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Exercise/ReusableViews/StressTest+ExerciseView+CircularProgress.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"

#include "Foundation/RunLoop.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CADisplayLink.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UIBezierPath.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* strokeEndKey = "strokeEnd";

void styleRingLayer(CAShapeLayer& layer, const UIColor& color, CGFloat lineWidth) {
    layer.setStrokeColor(color.cgColor());
    layer.setLineWidth(lineWidth);
    // A shape layer fills its path with black by default; clear leaves just the stroke.
    layer.setFillColor(UIColor::clearColor().cgColor());
    layer.setLineCap(CAShapeLayerLineCap::round);
}

} // namespace

StressTestCircularProgressView::StressTestCircularProgressView(UIColor trackColor,
                                                               UIColor progressColor,
                                                               CGFloat lineWidth)
    : UIView(CGRect::zero()), progressLayer(Foundation::makeShared<CAShapeLayer>()),
      bgLayer(Foundation::makeShared<CAShapeLayer>()) {
    styleRingLayer(*bgLayer, trackColor, lineWidth);
    // The track goes in first so that the arc is drawn above it.
    layer()->addSublayer(bgLayer);
    styleRingLayer(*progressLayer, progressColor, lineWidth);
    layer()->addSublayer(progressLayer);
}

StressTestCircularProgressView::~StressTestCircularProgressView() { stopTimer(); }

void StressTestCircularProgressView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto size = frame().size;
    // A stroke is centred on its path, so half its width lies outside. In a 64 pt view with an 8
    // pt line the radius is 28 and the outer edge 28 + 4 = 32, exactly the view's half. A view
    // still of size zero would give -4, which the clamp below turns into 0.
    const CGFloat radius = (std::min(size.width, size.height) - progressLayer->lineWidth()) / 2;
    const auto path = UIBezierPath::make({size.width / 2, size.height / 2}, std::max<CGFloat>(radius, 0),
                                         -M_PI / 2, 3 * M_PI / 2, true);
    bgLayer->setPath(path->cgPath());
    progressLayer->setPath(path->cgPath());
}

// While an animation runs, the model layer keeps its old stroke end and just the presentation
// layer has the moving one. With no presentation layer yet, the arc counts as empty.
double StressTestCircularProgressView::shownStrokeEnd() const {
    const auto shown = progressLayer->presentation();
    return shown ? std::static_pointer_cast<CAShapeLayer>(shown)->strokeEnd() : 0;
}

void StressTestCircularProgressView::animate(double to, double seconds) {
    // Read what is shown before the running animation goes: without it the layer shows its
    // model value.
    const double from = shownStrokeEnd();
    progressLayer->removeAnimation(strokeEndKey);
    const auto animation = Foundation::makeShared<CABasicAnimation>(strokeEndKey);
    if (seconds > 0) duration = seconds;
    progressLayer->setStrokeEnd(from);
    animation->setFromValue(CAValue(CGFloat(from)));
    animation->setToValue(CAValue(CGFloat(to)));
    animation->setDuration(seconds);
    animation->setTimingFunction(CAMediaTimingFunction(CAMediaTimingFunctionName::linear));
    // Filling forwards and staying attached keep the arc at the target after the end; otherwise it
    // would drop back to the model value, which is the start.
    animation->setFillMode(CAMediaTimingFillMode::forwards);
    animation->setRemovedOnCompletion(false);
    // A jump gets no delegate and no display link, so it reports nothing.
    if (seconds <= 0) {
        progressLayer->add(animation, strokeEndKey);
        return;
    }
    animation->setDelegate(weakRing());
    progressLayer->add(animation, strokeEndKey);
    startTimer();
}

std::weak_ptr<StressTestCircularProgressView> StressTestCircularProgressView::weakRing() {
    return std::static_pointer_cast<StressTestCircularProgressView>(shared_from_this());
}

void StressTestCircularProgressView::startTimer() {
    // A restarted animation reuses the running link, so there are never two reporting at once.
    if (displayLink_) return;
    const std::weak_ptr<StressTestCircularProgressView> weak = weakRing();
    // The ring owns the link, so the link's block holds the ring weakly.
    displayLink_ = CADisplayLink::make([weak](CADisplayLink&) {
        if (const auto self = weak.lock()) self->didUpdateAnimation();
    });
    displayLink_->setPreferredFramesPerSecond(1);
    displayLink_->add(Foundation::RunLoop::main());
}

void StressTestCircularProgressView::stopTimer() {
    if (!displayLink_) return;
    displayLink_->invalidate();
    displayLink_.reset();
}

void StressTestCircularProgressView::didUpdateAnimation() {
    // With a 30-second duration, a shown stroke end of 0.4 reports 12.
    const auto seconds = roundedInt(shownStrokeEnd() * duration);
    _progressSubject.onNext(std::max<std::int64_t>(seconds, 0));
}

// An animation that was removed or replaced arrives here unfinished: the link keeps running and no
// 0 is sent, since listeners read 0 as the end.
void StressTestCircularProgressView::animationDidStop(CAAnimation&, bool finished) {
    progressLayer->setStrokeEnd(shownStrokeEnd());
    if (!finished) return;
    stopTimer();
    _progressSubject.onNext(0);
}

// Sublayers follow this layer's clock, so speed 0 stops the arc, and the time offset holds it at
// the current moment instead of jumping back.
void StressTestCircularProgressView::pause() {
    if (displayLink_) displayLink_->setPaused(true);
    const auto now = layer()->convertTime(CACurrentMediaTime(), nullptr);
    layer()->setSpeed(0);
    layer()->setTimeOffset(now);
}

// Needs a pause() before it, whose moment is read from the time offset. The begin time is cleared
// before the conversion so that an earlier pause does not count twice. Paused at 100 and resumed
// at 107, the layer begins 7 later, and its clock goes on from 100.
void StressTestCircularProgressView::resume() {
    if (displayLink_) displayLink_->setPaused(false);
    const auto paused = layer()->timeOffset();
    layer()->setSpeed(1);
    layer()->setTimeOffset(0);
    layer()->setBeginTime(0);
    layer()->setBeginTime(layer()->convertTime(CACurrentMediaTime(), nullptr) - paused);
}

void StressTestCircularProgressView::didMoveToWindow() {
    UIView::didMoveToWindow();
    if (!window()) stopTimer();
}
