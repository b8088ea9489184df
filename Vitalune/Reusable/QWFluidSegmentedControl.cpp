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
    currentSegment_ = index;
    selectorIndex_ = index;
    applyColors();
    const auto target = segmentFrame(index);
    if (!animated) {
        selector_->setFrame(target);
        return;
    }
    const std::weak_ptr<UIView> selector = selector_;
    UIView::animate(selectorMoveDuration, [selector, target] {
        if (const auto view = selector.lock()) view->setFrame(target);
    });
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
    if (index == currentSegment_) return;
    const int from = currentSegment_;
    setCurrentSegmentIndex(index, true);
    if (const auto listener = delegate_.lock()) listener->didChangeFromSegmentAtIndex(*this, from, index);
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
