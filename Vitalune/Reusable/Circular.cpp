/*
 * Turns a list of percentages into filled ring segments, one shape layer each, and reveals them.
 * The first draw walks the list once: for each segment it builds the layer, starts its reveal and
 * adds its label, while startAngle carries the running position from one share to the next. The
 * fan styles uncover the layers through a temporary stroked mask; the other two animated styles
 * hide each layer and bring it in after a delay. Angles are in degrees until they reach a path or
 * a cosine.
 */
#include "Vitalune/Reusable/Circular.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Shared.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CABase.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAMediaTimingFunction.hpp"
#include "QuartzCore/CATransaction.hpp"
#include "QuartzCore/CATransform3D.hpp"
#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UILabel.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

CGFloat radians(CGFloat degrees) {
    return degrees * std::numbers::pi / 180;
}

// With y growing downwards, rising degrees run clockwise on screen: centre (50, 50), radius 40 and
// -90° give (50, 10), the top.
CGPoint pointAt(CGPoint centre, CGFloat radius, CGFloat degrees) {
    return {centre.x + radius * std::cos(radians(degrees)),
            centre.y + radius * std::sin(radians(degrees))};
}

} // namespace

std::optional<Circular::PercentageStyle> Circular::percentageStyle(int rawValue) {
    if (rawValue < 0 || rawValue > 3) {
        return std::nullopt;
    }
    return static_cast<PercentageStyle>(rawValue);
}

Circular::Circular(std::vector<CGFloat> percentages, std::vector<UIColor> colors,
                   AnimationStyle aimationType, PercentageStyle showPercentageStyle)
    : UIView(CGRect::zero()), percentages(std::move(percentages)), colors(std::move(colors)),
      animationType_(aimationType), showPercentageStyle_(showPercentageStyle) {
    setBackgroundColor(UIColor::clearColor());
    // Outward labels sit beyond the ring's outer edge, and clipping would cut them off.
    setClipsToBounds(false);
}

// Shapes the segments only if set before the first draw, since those already built are not
// rebuilt.
void Circular::setLineWidth(CGFloat width) {
    lineWidth_ = width;
    setNeedsDisplay();
}

void Circular::setAnimationType(AnimationStyle style) {
    animationType_ = style;
    setNeedsDisplay();
}

void Circular::setShowPercentageStyle(PercentageStyle style) {
    showPercentageStyle_ = style;
    setNeedsDisplay();
}

// Uses the shortest text that reads back as the same number, then marks whole values as decimals:
// 25 becomes "25.0" and 33.3 stays "33.3". Text with an exponent, an infinity or a NaN gets no
// suffix.
std::string Circular::percentageText(CGFloat percentage) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, percentage);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (std::isfinite(percentage) && text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return text;
}

void Circular::draw(const CGRect& rect) {
    if (animatedOnce_) {
        return;
    }
    // Set before the empty check, so a first draw without percentages also uses up the single
    // build.
    animatedOnce_ = true;
    if (percentages.empty()) {
        return;
    }
    for (std::size_t i = 0; i < percentages.size(); ++i) {
        const CGFloat s = startAngle;
        // One percent is 3.6°, and the last 4° of a share are its gap. A share of 25 from -90 ends
        // at -90 + 90 - 4 = -4, its label sits at the middle, -47, and the next segment starts at
        // 0.
        const CGFloat e = s + 3.6 * percentages[i] - 4;
        // A segment shorter than its gap (or not a number) draws nothing; the next one still
        // starts where this share ends.
        if (i < colors.size() && std::isfinite(s) && std::isfinite(e) && e > s) {
            const auto segment = addArac(colors[i], rect, s, e);
            showAnimationStyle(i, segment, s, e);
            showPercentages(s + (e - s) / 2, percentages[i]);
        }
        startAngle = e + 4;
    }
}

std::shared_ptr<CAShapeLayer> Circular::addArac(const UIColor& color, const CGRect& rect,
                                                CGFloat s, CGFloat e) {
    const CGFloat size = std::max(rect.size.width, rect.size.height);
    // This is the middle for a rect that starts at the origin, where maxX and maxY equal the width
    // and height.
    const CGPoint centre{rect.maxX() / 2, rect.maxY() / 2};
    const CGFloat outer = size / 2;
    // The band scales with the view, so the line width is not in points. At size 100 and width 10
    // the outer radius is 50, the inner 100 / 2.5 = 40 and the curves' control points lie at about
    // 45.8; at size 200 the same width gives a band 20 thick.
    const CGFloat inner = size / (lineWidth_ / 20 + 2);
    const CGFloat shape = size / (lineWidth_ / 20 / 2.7 + 2);

    auto path = UIBezierPath::make();
    path->move(pointAt(centre, inner, s));
    if (rounded) {
        // The control point lies ahead of s, so the start edge curves into the segment; at the
        // other end it lies past e, so that edge bulges into the gap. At width 10 the offsets are
        // 5° and 6°, and a quadratic curve reaches about half of that.
        path->addQuadCurve(pointAt(centre, outer, s), pointAt(centre, shape, s + 0.5 * lineWidth_));
    } else {
        path->addLine(pointAt(centre, outer, s));
    }
    path->addArc(centre, outer, radians(s), radians(e), true);
    // Starts a second subpath at the point the arc has reached. Filling closes both subpaths along
    // the same line in opposite directions, so together they still fill the whole band.
    path->move(pointAt(centre, outer, e));
    if (rounded) {
        path->addQuadCurve(pointAt(centre, inner, e), pointAt(centre, shape, e + 0.6 * lineWidth_));
    } else {
        path->addLine(pointAt(centre, inner, e));
    }
    path->addArc(centre, inner, radians(e), radians(s), false);

    auto segment = Foundation::makeShared<CAShapeLayer>();
    segment->setFrame(bounds());
    segment->setLineCap(CAShapeLayerLineCap::round);
    segment->setFillColor(color.cgColor());
    segment->setStrokeColor(std::nullopt);
    segment->setPath(path->cgPath());
    layer()->addSublayer(segment);
    segmentLayers_.push_back(segment);
    return segment;
}

void Circular::showAnimationStyle(std::size_t index, const std::shared_ptr<CAShapeLayer>& shapeLayer,
                                  CGFloat s, CGFloat e) {
    // Staggers the fade and scale styles by 0.4 s a segment: index 2 starts after 0.8 s.
    const auto delay = static_cast<double>(index) / 2.5;
    switch (animationType_) {
    case AnimationStyle::animationFanAll:
        // The mask runs on through the 4° gap, so the rounded end that bulges past e is uncovered
        // too.
        maskEachLayerAnimation(s, e + 4, shapeLayer);
        break;
    case AnimationStyle::animationFan:
        // This style has one mask for the whole view, so it is set once, along with the last
        // percentage.
        if (index + 1 == percentages.size()) {
            maskAnimation();
        }
        break;
    case AnimationStyle::animationFadeIn:
    case AnimationStyle::animationthreeD: {
        // Hidden until its delayed block runs; without this the segment would be seen before its
        // own animation.
        shapeLayer->setOpacity(0);
        const bool fades = animationType_ == AnimationStyle::animationFadeIn;
        Foundation::DispatchQueue::main().asyncAfter(delay, [shapeLayer, fades] {
            shapeLayer->setOpacity(1);
            auto animation =
                Foundation::makeShared<CABasicAnimation>(fades ? "opacity" : "transform");
            animation->setDuration(0.1);
            if (fades) {
                animation->setFromValue(CAValue{CGFloat{0}});
                animation->setToValue(CAValue{CGFloat{1}});
            } else {
                animation->setFromValue(CAValue{CATransform3D::makeScale(0, 0, 1)});
                animation->setToValue(CAValue{CATransform3D::identity()});
            }
            shapeLayer->add(animation, fades ? "opacity" : "transform");
        });
        break;
    }
    case AnimationStyle::none:
        break;
    }
}

void Circular::sweep(const std::shared_ptr<CALayer>& layer,
                     const std::shared_ptr<CAShapeLayer>& mask) {
    layer->setMask(mask);
    CATransaction::begin();
    auto animation = Foundation::makeShared<CABasicAnimation>("strokeEnd");
    animation->setFromValue(CAValue{CGFloat{0}});
    animation->setToValue(CAValue{CGFloat{1}});
    animation->setDuration(1.0);
    // Begin times are absolute, hence the current time plus a 0.3 s wait. The mask's own strokeEnd
    // of 0 keeps the layer hidden during that wait.
    animation->setBeginTime(CACurrentMediaTime() + 0.3);
    // The mask's stored strokeEnd stays 0, so the finished animation has to hold its end value;
    // otherwise the layer could vanish before the completion block takes the mask off.
    animation->setFillMode(CAMediaTimingFillMode::forwards);
    animation->setRemovedOnCompletion(false);
    std::weak_ptr<CALayer> weakLayer = layer;
    // Has to precede the add below, because a transaction's completion block waits for the
    // animations added after it.
    CATransaction::setCompletionBlock([weakLayer] {
        if (const auto owner = weakLayer.lock()) {
            owner->setMask(nullptr);
        }
    });
    mask->add(animation, "line");
    CATransaction::commit();
}

void Circular::maskEachLayerAnimation(CGFloat startAngal, CGFloat endAngal,
                                      const std::shared_ptr<CAShapeLayer>& shape) {
    const CGRect rect = bounds();
    const CGFloat size = std::max(rect.size.width, rect.size.height);
    auto mask = Foundation::makeShared<CAShapeLayer>();
    mask->setFrame(rect);
    mask->setFillColor(UIColor::clearColor().cgColor());
    mask->setStrokeColor(UIColor::blackColor().cgColor());
    // The stroke is centred on the ring's outer edge. In a square of 100 it is 20 wide at radius
    // 50 and covers 40 to 60, just reaching the inner edge at line width 10; a wider band shows
    // the rest once the mask is gone.
    mask->setLineWidth(std::max(rect.maxX(), rect.maxY()) / 5);
    mask->setPath(UIBezierPath::make({rect.maxX() / 2, rect.maxY() / 2}, size / 2,
                                     radians(startAngal), radians(endAngal), true)
                      ->cgPath());
    mask->setStrokeEnd(0);
    sweep(shape, mask);
}

void Circular::maskAnimation() {
    const CGRect rect = bounds();
    auto mask = Foundation::makeShared<CAShapeLayer>();
    mask->setFrame(rect);
    mask->setFillColor(UIColor::clearColor().cgColor());
    mask->setStrokeColor(UIColor::blackColor().cgColor());
    // A stroke of half the size covers radii 25 to 75 in a square of 100, enough for a wider band
    // than the mask of a single segment.
    mask->setLineWidth(std::max(rect.maxX(), rect.maxY()) / 2);
    mask->setPath(UIBezierPath::make({rect.maxX() / 2, rect.maxY() / 2},
                                     std::max(rect.maxX() / 2, rect.maxY() / 2),
                                     radians(-89), radians(270), true)
                      ->cgPath());
    mask->setStrokeEnd(0);
    sweep(layer(), mask);
}

// At size 100 and line width 10, where the band spans 40 to 50, inward gives about 23.3, over
// gives 40 and outward gives 65.
std::optional<CGFloat> Circular::getRadiusOfPercentage() const {
    const CGFloat size = std::max(bounds().size.width, bounds().size.height);
    switch (showPercentageStyle_) {
    case PercentageStyle::none:
        return std::nullopt;
    case PercentageStyle::inward:
        return size / 3 - lineWidth_;
    case PercentageStyle::outward:
        return size / 2 + lineWidth_ + 5;
    case PercentageStyle::over:
        return size / 2 - lineWidth_;
    }
    return std::nullopt;
}

void Circular::showPercentages(CGFloat midAngel, CGFloat percentage) {
    const auto radius = getRadiusOfPercentage();
    if (!radius) {
        return;
    }
    const CGRect rect = bounds();
    auto label = Foundation::makeShared<UILabel>();
    label->setText(percentageText(percentage));
    label->setTextColor(UIColor::blackColor());
    label->setFont(UIFont::boldSystemFont(12));
    // Follows the text and font it measures and precedes the centring, which positions the label
    // by its final size.
    label->sizeToFit();
    label->setCenter({std::cos(radians(midAngel)) * *radius + rect.maxX() / 2,
                      std::sin(radians(midAngel)) * *radius + rect.maxY() / 2});
    label->setAlpha(0);
    addSubview(label);
    // The fan sweeps end after 0.3 + 1.0 = 1.3 s, so the labels fade in once the ring is open;
    // without an animation they start at once.
    const double delay = animationType_ == AnimationStyle::none ? 0 : 1.5;
    UIView::animate(0.5, delay, UIViewAnimationOptions::curveEaseOut,
                    [label] { label->setAlpha(1); });
}
