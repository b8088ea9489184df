#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>
#include <cmath>

QWFluidSegmentedControl::QWFluidSegmentedControl(const CGRect& frame)
    : UIView(frame), segmentsView_(std::make_shared<UIView>()),
      selector_(std::make_shared<UIView>()),
      font_(UIFont::make("SFProDisplay-Medium", 16).value_or(UIFont::systemFont(16))) {
    segmentsView_->setUserInteractionEnabled(false);
    selector_->setUserInteractionEnabled(false);
    selector_->setBackgroundColor(UIColor::clearColor());
    setClipsToBounds(true);
}

void QWFluidSegmentedControl::installSubviews() {
    if (segmentsView_->superview()) return;
    segmentsView_->addSubview(selector_);
    addSubview(segmentsView_);
}

void QWFluidSegmentedControl::setTextColor(UIColor color) {
    textColor_ = color;
    applyColors();
}

void QWFluidSegmentedControl::setSelectedSegmentTextColor(UIColor color) {
    selectedTextColor_ = color;
    applyColors();
}

void QWFluidSegmentedControl::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    layer()->setCornerRadius(radius);
    segmentsView_->layer()->setCornerRadius(radius);
    selector_->layer()->setCornerRadius(radius);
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
    applyColors();
    setNeedsLayout();
}

void QWFluidSegmentedControl::setCurrentSegmentIndex(int index, bool animated) {
    if (index < 0 || index >= numberOfSegments()) return;
    const auto target = segmentFrame(index);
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
        selector_->setFrame(target);
        return;
    }
    if (index == selectorIndex_ && !moving_) return;
    const unsigned move = ++move_;
    moving_ = true;
    selectorIndex_ = index;
    applyColors();
    const std::weak_ptr<UIView> selector = selector_;
    const std::weak_ptr<UIResponder> self = shared_from_this();
    UIView::animate(
        selectorMoveDuration,
        [selector, target] {
            if (const auto view = selector.lock()) view->setFrame(target);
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
    setUserInteractionEnabled(true);
    if (const auto listener = delegate_.lock()) listener->didChangeFromSegmentAtIndex(*this, from, index);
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
    for (int index = 0; index < numberOfSegments(); ++index)
        labels_[static_cast<std::size_t>(index)]->setFrame(segmentFrame(index));
    if (numberOfSegments() > 0) selector_->setFrame(segmentFrame(selectorIndex_));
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
    const auto source = dataSource_.lock();
    if (!source || numberOfSegments() == 0) return;
    const auto colors = source->gradientColorsForSelectedSegmentAtIndex(*this, selectorIndex_);
    selector_->setBackgroundColor(colors.empty() ? UIColor::clearColor() : colors.front());
}
