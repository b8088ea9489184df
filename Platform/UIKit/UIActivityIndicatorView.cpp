/*
 * Runs a spinner by redrawing it about twelve times a second while it animates. Starting records
 * the time and begins a chain of delayed ticks; each asks for a redraw and queues the next.
 * Drawing works out the brightest spoke from the elapsed time, so a late tick skips ahead instead
 * of slowing the turn.
 */
#include "UIKit/UIActivityIndicatorView.hpp"

#include "Foundation/Clock.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "UIKit/UIBezierPath.hpp"

#include <cmath>
#include <numbers>

namespace {
constexpr int spokes = 12;
} // namespace

UIActivityIndicatorView::UIActivityIndicatorView(Style style) : style_(style) {
    setHidden(true);
    const auto size = intrinsicContentSize();
    setFrame({0, 0, size.width, size.height});
}

void UIActivityIndicatorView::setStyle(Style style) {
    style_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UIColor UIActivityIndicatorView::color() const {
    return color_.value_or(UIColor(0.56, 0.56, 0.58, 1));
}

void UIActivityIndicatorView::setColor(std::optional<UIColor> color) {
    color_ = color;
    setNeedsDisplay();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    // A running spinner stays visible; the new choice takes effect when it stops.
    if (!animating_) setHidden(hides);
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return style_ == Style::large ? CGSize{37, 37} : CGSize{20, 20};
}

void UIActivityIndicatorView::startAnimating() {
    if (animating_) return;
    // Set before the first tick, which returns at once when not animating.
    animating_ = true;
    setHidden(false);
    startTime_ = Foundation::currentMediaTime();
    tick(++generation_);
}

void UIActivityIndicatorView::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    // Outdates the tick still queued, so a quick restart doesn't leave two chains running.
    ++generation_;
    if (hidesWhenStopped_) setHidden(true);
}

void UIActivityIndicatorView::tick(std::uint64_t generation) {
    if (!animating_ || generation != generation_) return;
    setNeedsDisplay();
    Foundation::DispatchQueue::main().asyncAfter(
        1.0 / spokes, [weak = weak_from_this(), generation] {
            if (const auto self = std::static_pointer_cast<UIActivityIndicatorView>(weak.lock()))
                self->tick(generation);
        });
}

void UIActivityIndicatorView::draw(const CGRect&) {
    const auto b = bounds();
    const auto radius = std::min(b.width(), b.height()) / 2;
    const auto lead =
        animating_
            ? static_cast<int>((Foundation::currentMediaTime() - startTime_) * spokes) % spokes
            : 0;
    for (int i = 0; i < spokes; ++i) {
        const auto angle = 2 * std::numbers::pi * i / spokes;
        // Steps behind the leading spoke: half a second in, lead is 6, so spoke 5 has age 1 and
        // spoke 7 wraps to 11, drawn at about 0.36 alpha.
        const auto age = (lead - i + spokes) % spokes;
        const auto path = UIBezierPath::make();
        path->move({b.midX() + std::cos(angle) * radius * 0.45,
                    b.midY() + std::sin(angle) * radius * 0.45});
        path->addLine({b.midX() + std::cos(angle) * radius, b.midY() + std::sin(angle) * radius});
        path->setLineWidth(radius * 0.2);
        color().withAlphaComponent(1.0 - 0.7 * age / spokes).setStroke();
        path->stroke();
    }
}
