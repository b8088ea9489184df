#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"

#include "Vitalune/Reusable/QWFluidSegmentedControl+Selector.hpp"

#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cmath>

using Bounce = QWFluidSegmentedControlDataSource::Bounce;

QWFluidSegmentedControl::QWFluidSegmentedControl(const CGRect& frame)
    : UIView(frame), segmentsView_(std::make_shared<UIView>()),
      selector_(std::make_shared<UIView>()), gradient_(std::make_shared<QWGradientView>()),
      shadow_(std::make_shared<UIView>()), font_(UIFont::systemFont(14)) {
    segmentsView_->setUserInteractionEnabled(false);
    selector_->setBackgroundColor(UIColor::clearColor());
    selector_->setClipsToBounds(true);
    selector_->layer()->setMask(std::make_shared<CAShapeLayer>());
    gradient_->setUserInteractionEnabled(false);
    shadow_->setUserInteractionEnabled(false);
    shadow_->setBackgroundColor(UIColor::clearColor());
    shadow_->layer()->setShadowRadius(7);
    shadow_->layer()->setShadowOffset({0, 5});
    shadow_->layer()->setShadowOpacity(0);
    setClipsToBounds(true);
}

void QWFluidSegmentedControl::installSubviews() {
    if (segmentsView_->superview()) return;
    selector_->addSubview(gradient_);
    addSubview(shadow_);
    addSubview(selector_);
    addSubview(segmentsView_);
    const auto pan = std::make_shared<UIPanGestureRecognizer>();
    const std::weak_ptr<UIResponder> self = shared_from_this();
    pan->addTarget([self](UIGestureRecognizer& recognizer) {
        if (const auto view = self.lock())
            static_cast<QWFluidSegmentedControl&>(*view).handlePan(
                static_cast<UIPanGestureRecognizer&>(recognizer));
    });
    selector_->addGestureRecognizer(pan);
}

void QWFluidSegmentedControl::setTextColor(UIColor color) {
    textColor_ = color;
    applyColors();
}

void QWFluidSegmentedControl::setSelectedSegmentTextColor(UIColor color) {
    selectedTextColor_ = color;
    applyColors();
}

void QWFluidSegmentedControl::setTextFont(UIFont font) {
    font_ = std::move(font);
    for (const auto& label : labels_)
        label->setFont(font_);
    setNeedsLayout();
}

void QWFluidSegmentedControl::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    layer()->setCornerRadius(radius);
    segmentsView_->layer()->setCornerRadius(radius);
    placeSelector(position_);
}

void QWFluidSegmentedControl::setShapeStyle(QWFluidSegmentedControlShapeStyle style) {
    shapeStyle_ = style;
    placeSelector(position_);
}

void QWFluidSegmentedControl::setDataSource(
    std::weak_ptr<QWFluidSegmentedControlDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    reloadData();
}

void QWFluidSegmentedControl::reloadData() {
    installSubviews();
    for (const auto& label : labels_)
        label->removeFromSuperview();
    labels_.clear();
    if (const auto source = dataSource_.lock()) {
        const int count = std::max(source->numberOfSegmentsInSegmentedControl(*this), 0);
        for (int index = 0; index < count; ++index) {
            const auto label = std::make_shared<UILabel>();
            label->setText(source->titleForSegmentAtIndex(*this, index).value_or(""));
            label->setTextAlignment(NSTextAlignment::center);
            label->setFont(font_);
            segmentsView_->addSubview(label);
            labels_.push_back(label);
        }
    }
    updateGradientColors();
    applyColors();
    setNeedsLayout();
}

void QWFluidSegmentedControl::updateGradientColors() {
    const auto source = dataSource_.lock();
    const int count = numberOfSegments();
    if (!source || count == 0) return;
    std::vector<std::vector<UIColor>> groups;
    groups.push_back(source->gradientColorsForBounce(*this, Bounce::left));
    for (int index = 0; index < count; ++index)
        groups.push_back(source->gradientColorsForSelectedSegmentAtIndex(*this, index));
    groups.push_back(source->gradientColorsForBounce(*this, Bounce::right));
    const auto strip = QWFluidSelector::gradient(groups);
    auto& layer = static_cast<CAGradientLayer&>(*gradient_->layer());
    layer.setLocations(std::vector<CGFloat>(strip.locations.begin(), strip.locations.end()));
    std::vector<CGColor> colors;
    for (const auto& color : strip.colors)
        colors.push_back(color.cgColor());
    layer.setColors(std::move(colors));
    layer.setStartPoint({0, 0});
    layer.setEndPoint({1, 0});
}

void QWFluidSegmentedControl::placeSelector(double position) {
    position_ = position;
    const int count = numberOfSegments();
    if (count == 0) return;
    const CGFloat width = bounds().width() / count;
    const CGFloat height = bounds().height();
    selector_->setFrame({width * position, 0, width, height});
    // The strip's left edge in the selector's coordinates: its place in the control less the
    // selector's.
    gradient_->setFrame({QWFluidSelector::stripOffset(position, width) - width * position, 0,
                         QWFluidSelector::stripWidth(count) * width, height});
    const double progress = position - std::floor(position);
    auto& mask = static_cast<CAShapeLayer&>(*selector_->layer()->mask());
    mask.setFrame({0, 0, width, height});
    if (shapeStyle_ == QWFluidSegmentedControlShapeStyle::liquid) {
        mask.setPath(QWFluidSelector::liquidSelectorPath(progress, width, height));
        return;
    }
    mask.setPath(CGPath::makeRoundedRect({0, 0, width, height}, cornerRadius_, cornerRadius_));
}

void QWFluidSegmentedControl::updateShadow(int index, bool show) {
    auto& layer = *shadow_->layer();
    if (!show || !shadowsEnabled_) {
        layer.setShadowOpacity(0);
        return;
    }
    const int count = numberOfSegments();
    const auto source = dataSource_.lock();
    if (!source || count == 0) return;
    const auto colors = source->gradientColorsForSelectedSegmentAtIndex(*this, index);
    layer.setShadowColor((colors.empty() ? UIColor::clearColor() : colors.front()).cgColor());
    const CGFloat width = bounds().width() / count;
    const CGFloat height = bounds().height();
    const auto move = CGAffineTransform::translation(width * index, 0);
    layer.setShadowPath(shapeStyle_ == QWFluidSegmentedControlShapeStyle::liquid
                            ? QWFluidSelector::liquidSelectorPath(0, width, height).copy(move)
                            : CGPath::makeRoundedRect({0, 0, width, height}, cornerRadius_,
                                                      cornerRadius_, move));
    layer.setShadowOpacity(shadowOpacityShown);
}

void QWFluidSegmentedControl::setCurrentSegmentIndex(int index, bool animated) {
    if (index < 0 || index >= numberOfSegments()) return;
    if (!animated) {
        ++move_;
        if (moving_) {
            // A move in flight ends here, and with it the pause in touches a tap began.
            moving_ = false;
            setUserInteractionEnabled(true);
        }
        currentSegment_ = index;
        selectorIndex_ = index;
        applyColors();
        placeSelector(index);
        updateShadow(index, true);
        return;
    }
    if (index == selectorIndex_ && !moving_ && position_ == index) return;
    const unsigned move = ++move_;
    moving_ = true;
    selectorIndex_ = index;
    applyColors();
    updateShadow(index, false);
    const std::weak_ptr<UIResponder> self = shared_from_this();
    UIView::animate(
        selectorMoveDuration,
        [self, index] {
            if (const auto view = self.lock())
                static_cast<QWFluidSegmentedControl&>(*view).placeSelector(index);
        },
        [self, move, index](bool) {
            if (const auto view = self.lock())
                static_cast<QWFluidSegmentedControl&>(*view).finishSelection(move, index);
        });
}

void QWFluidSegmentedControl::finishSelection(unsigned move, int index) {
    if (move != move_) return;
    moving_ = false;
    const int from = currentSegment_;
    currentSegment_ = index;
    // The outline of a selector at rest (the animation moved it without deforming).
    placeSelector(index);
    updateShadow(index, true);
    setUserInteractionEnabled(true);
    if (const auto listener = delegate_.lock()) listener->didChangeFromSegmentAtIndex(*this, from, index);
}

void QWFluidSegmentedControl::handlePan(UIPanGestureRecognizer& pan) {
    const int count = numberOfSegments();
    if (count < 2 || bounds().width() <= 0) return;
    const CGFloat width = bounds().width() / count;
    switch (pan.state()) {
    case UIGestureRecognizer::State::began:
        ++move_;
        moving_ = true;
        panStart_ = position_;
        updateShadow(currentSegment_, false);
        break;
    case UIGestureRecognizer::State::changed:
        placeSelector(panStart_ + pan.translation(this).x / width);
        break;
    case UIGestureRecognizer::State::ended:
    case UIGestureRecognizer::State::cancelled: {
        // The drag always ends on a segment; a release past an end bounces back to it.
        moving_ = false;
        const int target = QWFluidSelector::nearestSegment(position_, count);
        if (position_ == target) {
            selectorIndex_ = target;
            finishSelection(++move_, target);
            break;
        }
        setCurrentSegmentIndex(target, true);
        break;
    }
    default:
        break;
    }
}

CGRect QWFluidSegmentedControl::segmentFrame(int index) const {
    const int count = numberOfSegments();
    if (count == 0) return CGRect::zero();
    const CGFloat width = bounds().width() / count;
    return {width * index, 0, width, bounds().height()};
}

void QWFluidSegmentedControl::layoutSubviews() {
    UIView::layoutSubviews();
    installSubviews();
    segmentsView_->setFrame(bounds());
    shadow_->setFrame(bounds());
    for (int index = 0; index < numberOfSegments(); ++index)
        labels_[static_cast<std::size_t>(index)]->setFrame(segmentFrame(index));
    if (numberOfSegments() == 0) return;
    if (!moving_) {
        placeSelector(selectorIndex_);
        updateShadow(selectorIndex_, true);
    }
}

void QWFluidSegmentedControl::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    (void)event;
    const int count = numberOfSegments();
    if (touches.empty() || count == 0 || bounds().width() <= 0) return;
    const auto point = touches.front()->location(this);
    if (!bounds().contains(point)) return;
    const int index = std::clamp(static_cast<int>(std::floor(point.x / (bounds().width() / count))),
                                 0, count - 1);
    if (index == selectorIndex_) return;
    setUserInteractionEnabled(false);
    setCurrentSegmentIndex(index, true);
}

void QWFluidSegmentedControl::applyColors() {
    for (int index = 0; index < numberOfSegments(); ++index)
        labels_[static_cast<std::size_t>(index)]->setTextColor(
            index == selectorIndex_ ? selectedTextColor_ : textColor_);
}
