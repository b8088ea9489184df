/*
 * Animates a text change by drawing the old and the new text over each other, each with its own
 * opacity, scale and vertical shift. setText() notes the old text and the start time and starts a
 * display link; every step() asks for a redraw, and draw() derives the progress from the clock, so
 * late frames skip ahead instead of slowing the morph. The link's presence is what marks a morph
 * as running.
 */
#include "UIKit/UIMorphingLabel.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "Foundation/RunLoop.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CADisplayLink.hpp"
#include "UIKit/UIGraphics.hpp"

#include <algorithm>
#include <cmath>

namespace {

// How one of the two texts is drawn at a point of the morph.
struct Look {
    CGFloat alpha = 1;
    CGFloat scale = 1;
    CGFloat dy = 0; // points, down is positive
};

// Fast at first, then slowing: halfway through the time, 0.75 of the way is done.
double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

// Falls into place and overshoots a little before it settles.
double settle(double t) {
    constexpr double overshoot = 1.6;
    const double u = t - 1;
    // Runs from 0 at t = 0 to 1 at t = 1, peaking at about 1.09 near t = 0.59.
    return 1 + (overshoot + 1) * u * u * u + overshoot * u * u;
}

Look incoming(UIMorphingLabel::Effect effect, double p, CGFloat height) {
    switch (effect) {
    case UIMorphingLabel::Effect::fade:
        return {static_cast<CGFloat>(p), 1, 0};
    case UIMorphingLabel::Effect::scale:
        return {static_cast<CGFloat>(std::min(1.0, p * 2)), static_cast<CGFloat>(easeOut(p)), 0};
    case UIMorphingLabel::Effect::drop:
        // Starts one full height above its place; at a height of 20 it goes from -20 to about 1.8
        // below, then back to 0.
        return {static_cast<CGFloat>(std::min(1.0, p * 2)), 1,
                static_cast<CGFloat>(-(1 - settle(p)) * height)};
    }
    return {};
}

Look outgoing(UIMorphingLabel::Effect effect, double p, CGFloat height) {
    // Reaches zero at two thirds of the morph, so the old text is gone before the new one settles.
    const auto fading = static_cast<CGFloat>(1 - std::min(1.0, p * 1.5));
    switch (effect) {
    case UIMorphingLabel::Effect::fade:
        return {static_cast<CGFloat>(1 - p), 1, 0};
    case UIMorphingLabel::Effect::scale:
        return {fading, static_cast<CGFloat>(1 - easeOut(p)), 0};
    case UIMorphingLabel::Effect::drop:
        return {fading, 1, static_cast<CGFloat>(easeOut(p) * height)};
    }
    return {};
}

// Runs `drawing` in the bounds' middle with the look applied.
template <class Drawing>
void drawWithLook(CGContext& context, const CGRect& bounds, const Look& look, Drawing drawing) {
    // Nothing would show, and a zero scale would give a transform that cannot be inverted.
    if (look.alpha <= 0 || look.scale <= 0) return;
    context.saveGState();
    context.setAlpha(look.alpha);
    // Moving the middle to the origin and back makes the scaling centre on it. The shift is
    // applied outside the scale, so dy stays in unscaled points.
    context.translateBy(bounds.midX(), bounds.midY() + look.dy);
    context.scaleBy(look.scale, look.scale);
    context.translateBy(-bounds.midX(), -bounds.midY());
    drawing();
    context.restoreGState();
}

} // namespace

UIMorphingLabel::UIMorphingLabel() : UIMorphingLabel(CGRect::zero()) {}

UIMorphingLabel::UIMorphingLabel(const CGRect& frame) : UILabel(frame) {}

UIMorphingLabel::~UIMorphingLabel() {
    if (link_) link_->invalidate();
}

double UIMorphingLabel::morphingProgress() const {
    if (!isMorphing()) return 1;
    if (duration_ <= 0) return 1;
    return std::clamp((CACurrentMediaTime() - start_) / duration_, 0.0, 1.0);
}

void UIMorphingLabel::setText(std::string text) {
    if (text == UILabel::text()) return;
    // A change during a morph takes the text that was coming in as the old one and restarts the
    // clock; the text before it is dropped.
    previous_ = UILabel::text();
    running_ = effect_;
    start_ = CACurrentMediaTime();
    UILabel::setText(std::move(text));
    setNeedsDisplay();
    // Also stops a morph already running when the duration has since been set to zero.
    if (duration_ <= 0) {
        endMorph();
        return;
    }
    // A running link serves the new morph too, as step() reads the updated start time.
    if (link_) return;
    // The label owns the link, so a strong capture would form a cycle. Starting a link needs the
    // label to be owned by a shared_ptr.
    const std::weak_ptr<UIMorphingLabel> weak =
        std::static_pointer_cast<UIMorphingLabel>(shared_from_this());
    link_ = CADisplayLink::make([weak](CADisplayLink&) {
        if (const auto self = weak.lock()) self->step();
    });
    link_->add(Foundation::RunLoop::main());
}

void UIMorphingLabel::step() {
    setNeedsDisplay();
    if (CACurrentMediaTime() - start_ >= duration_) endMorph();
}

void UIMorphingLabel::endMorph() {
    if (link_) link_->invalidate();
    link_.reset();
    previous_.clear();
    setNeedsDisplay();
}

void UIMorphingLabel::draw(const CGRect& rect) {
    const auto context = UIGraphicsGetCurrentContext();
    if (!isMorphing() || !context) {
        UILabel::draw(rect);
        return;
    }
    const double p = morphingProgress();
    const CGRect b = bounds();
    // Empty when the label had no text before, in which case just the new text is drawn.
    if (!previous_.empty()) {
        if (!previousLabel_) previousLabel_ = Foundation::makeShared<UILabel>();
        // Copied again at each draw, so a font or colour changed during the morph shows in both
        // texts.
        previousLabel_->setFrame(b);
        previousLabel_->setFont(font());
        previousLabel_->setTextColor(textColor());
        previousLabel_->setTextAlignment(textAlignment());
        previousLabel_->setNumberOfLines(numberOfLines());
        previousLabel_->UILabel::setText(previous_);
        drawWithLook(*context, b, outgoing(running_, p, b.height()),
                     [this, &rect] { previousLabel_->UILabel::draw(rect); });
    }
    drawWithLook(*context, b, incoming(running_, p, b.height()),
                 [this, &rect] { UILabel::draw(rect); });
}
