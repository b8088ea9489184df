/*
 * Runs a number from one value to another on a repeating timer and shows each step. The value
 * comes from the clock, not from counting ticks, so late ticks do not stretch the run. timer_
 * doubles as the running flag: it is set while a count runs and empty otherwise.
 */
#include "Vitalune/Reusable/CountingLabel.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"

#include "Foundation/Timer.hpp"
#include "QuartzCore/CABase.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Steps per second of a running count.
constexpr double stepsPerSecond = 30;
} // namespace

CountingLabel::CountingLabel() = default;

CountingLabel::~CountingLabel() {
    if (timer_) timer_->invalidate();
}

// Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875. The clamp keeps a t
// outside 0 to 1 from overshooting.
double CountingLabel::eased(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

double CountingLabel::linear(double t) { return std::clamp(t, 0.0, 1.0); }

void CountingLabel::count(double from, double to, Foundation::TimeInterval duration) {
    // A count still running is dropped without its completion block.
    if (timer_) {
        timer_->invalidate();
        timer_.reset();
    }
    from_ = from;
    to_ = to;
    duration_ = duration;
    start_ = CACurrentMediaTime();
    // Written as a negation so that a NaN duration also jumps straight to the end.
    if (!(duration > 0)) {
        show(to);
        complete();
        return;
    }
    show(from);
    std::weak_ptr<CountingLabel> weak = std::static_pointer_cast<CountingLabel>(shared_from_this());
    timer_ = Foundation::Timer::scheduledTimer(1 / stepsPerSecond, true, [weak](Foundation::Timer&) {
        if (const auto self = weak.lock()) self->step();
    });
}

double CountingLabel::currentValue() const {
    if (!timer_ || !(duration_ > 0)) return to_;
    const double t = (CACurrentMediaTime() - start_) / duration_;
    if (t >= 1) return to_;
    return from_ + (to_ - from_) * curve(t);
}

void CountingLabel::step() {
    const bool done = CACurrentMediaTime() - start_ >= duration_;
    show(done ? to_ : currentValue());
    if (done && timer_) {
        // The timer is cleared before the block runs; done afterwards, this would stop a new count
        // the block had just started.
        timer_->invalidate();
        timer_.reset();
        complete();
    }
}

void CountingLabel::complete() {
    // The block may start another count or release this label.
    if (const auto block = completionBlock) block();
}

void CountingLabel::show(double value) {
    // An update block takes over the display entirely: the text is not touched and formatBlock is
    // not asked.
    if (updateBlock) {
        updateBlock(value);
        return;
    }
    if (formatBlock) {
        setText(formatBlock(value));
        return;
    }
    setText(std::to_string(truncatedInt(value)));
}
