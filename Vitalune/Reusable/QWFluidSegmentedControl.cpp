#include "Vitalune/Reusable/QWFluidSegmentedControl.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/QWFluidSegmentedControl+Selector.hpp"

#include "Foundation/Console.hpp"
#include "QuartzCore/CAAnimation.hpp"
#include "QuartzCore/CAGradientLayer.hpp"
#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CAShapeLayer.hpp"
#include "UIKit/NSAttributedString.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <algorithm>
#include <cmath>

using Bounce = QWFluidSegmentedControlBounce;
using TransitionStyle = QWFluidSegmentedControlTransitionStyle;
using ShapeStyle = QWFluidSegmentedControlShapeStyle;

std::optional<QWFluidSegmentedControlBounce> makeQWFluidSegmentedControlBounce(int raw) {
    if (raw < 0 || raw > 1) return std::nullopt;
    return static_cast<Bounce>(raw);
}

std::optional<QWFluidSegmentedControlTransitionStyle>
makeQWFluidSegmentedControlTransitionStyle(int raw) {
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<TransitionStyle>(raw);
}

std::optional<QWFluidSegmentedControlShapeStyle> makeQWFluidSegmentedControlShapeStyle(int raw) {
    if (raw < 0 || raw > 1) return std::nullopt;
    return static_cast<ShapeStyle>(raw);
}

// MARK: Defaults of the data source and the delegate

std::optional<std::vector<UIColor>>
QWFluidSegmentedControlDataSource::gradientColorsForSelectedSegmentAtIndex(QWFluidSegmentedControl&,
                                                                           int) {
    return std::nullopt;
}
std::optional<std::vector<UIColor>>
QWFluidSegmentedControlDataSource::gradientColorsForBounce(QWFluidSegmentedControl&, Bounce) {
    return std::nullopt;
}
std::optional<std::string>
QWFluidSegmentedControlDataSource::titleForSegmentAtIndex(QWFluidSegmentedControl&, int) {
    return std::nullopt;
}
std::shared_ptr<NSAttributedString>
QWFluidSegmentedControlDataSource::attributedTitleForSegmentAtIndex(QWFluidSegmentedControl&, int) {
    return nullptr;
}
std::optional<std::string>
QWFluidSegmentedControlDataSource::titleForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) {
    return std::nullopt;
}
std::shared_ptr<NSAttributedString>
QWFluidSegmentedControlDataSource::attributedTitleForSelectedSegmentAtIndex(
    QWFluidSegmentedControl&, int) {
    return nullptr;
}
std::optional<std::optional<UIColor>>
QWFluidSegmentedControlDataSource::titleColorForSelectedSegmentAtIndex(QWFluidSegmentedControl&,
                                                                       int) {
    return std::nullopt;
}
std::shared_ptr<UIView>
QWFluidSegmentedControlDataSource::viewForSegmentAtIndex(QWFluidSegmentedControl&, int) {
    return nullptr;
}
std::shared_ptr<UIView>
QWFluidSegmentedControlDataSource::viewForSelectedSegmentAtIndex(QWFluidSegmentedControl&, int) {
    return nullptr;
}

void QWFluidSegmentedControlDelegate::didChangeFromSegmentAtIndex(QWFluidSegmentedControl&, int,
                                                                  int) {}
void QWFluidSegmentedControlDelegate::willChangeFromSegment(QWFluidSegmentedControl&, int) {}
void QWFluidSegmentedControlDelegate::didScrollWithXOffset(QWFluidSegmentedControl&, double) {}
void QWFluidSegmentedControlDelegate::setupSegmentAtIndex(QWFluidSegmentedControl&, int, UIView&,
                                                          UIView&, double) {}
void QWFluidSegmentedControlDelegate::resetSegmentAtIndex(QWFluidSegmentedControl&, int, UIView&,
                                                          UIView&) {}

// MARK: Construction

QWFluidSegmentedControl::QWFluidSegmentedControl(const CGRect& frame)
    : UIView(frame), font_(UIFont::systemFont(14)),
      scrollView_(Foundation::makeShared<UIScrollView>()),
      leftSpacer_(Foundation::makeShared<UIView>()), rightSpacer_(Foundation::makeShared<UIView>()),
      selector_(Foundation::makeShared<UIView>()), leftLimiter_(Foundation::makeShared<UIView>()),
      rightLimiter_(Foundation::makeShared<UIView>()), shadow_(Foundation::makeShared<UIView>()),
      gradient_(Foundation::makeShared<QWGradientView>()),
      gradientContainer_(Foundation::makeShared<UIView>()) {
    layer()->setMasksToBounds(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->layer()->setMasksToBounds(true);
    selector_->setClipsToBounds(true);
    selector_->layer()->setMask(Foundation::makeShared<CAShapeLayer>());
    selector_->setBackgroundColor(selectorColor_);
    gradientContainer_->setClipsToBounds(true);
    gradient_->setUserInteractionEnabled(false);
    shadow_->layer()->setMasksToBounds(false);
    shadow_->setBackgroundColor(UIColor::clearColor());
    shadow_->setUserInteractionEnabled(false);
    shadow_->layer()->setShadowOpacity(0);
}

void QWFluidSegmentedControl::commonInit() {
    if (installed_) return;
    installed_ = true;
    const auto self = std::static_pointer_cast<QWFluidSegmentedControl>(shared_from_this());
    scrollView_->setDelegate(
        std::weak_ptr<UIScrollViewDelegate>(std::static_pointer_cast<UIScrollViewDelegate>(self)));
    addSubview(scrollView_);
    bringSubviewToFront(scrollView_);
    scrollView_->addSubview(leftSpacer_);
    scrollView_->addSubview(selector_);
    scrollView_->addSubview(rightSpacer_);
    insertSubviewAbove(leftLimiter_, scrollView_);
    insertSubviewAbove(rightLimiter_, scrollView_);
    insertSubview(gradientContainer_, 0);
    gradientContainer_->addSubview(gradient_);
    addSubview(shadow_);
    const std::weak_ptr<QWFluidSegmentedControl> weak = self;
    for (const auto& limiter : {leftLimiter_, rightLimiter_}) {
        const auto tap = Foundation::makeShared<UITapGestureRecognizer>();
        tap->addTarget([weak](UIGestureRecognizer& recognizer) {
            if (recognizer.state() != UIGestureRecognizer::State::ended) return;
            if (const auto control = weak.lock())
                control->tapWasRecognized(static_cast<UITapGestureRecognizer&>(recognizer));
        });
        limiter->addGestureRecognizer(tap);
    }
}

// MARK: Fields

void QWFluidSegmentedControl::setDataSource(
    std::weak_ptr<QWFluidSegmentedControlDataSource> dataSource) {
    dataSource_ = std::move(dataSource);
    if (dataSource_.lock()) reloadData();
}

void QWFluidSegmentedControl::setCurrentSegment(int index) {
    if (index == currentSegment_) return;
    setCurrentSegmentIndex(index, false);
}

void QWFluidSegmentedControl::setTransitionStyle(TransitionStyle style) {
    transitionStyle_ = style;
    if (segmentsCount_ > 0) resetAllSegments();
}

void QWFluidSegmentedControl::setCornerRadius(CGFloat radius) {
    cornerRadius_ = radius;
    layer()->setCornerRadius(radius);
    layer()->setMasksToBounds(true);
    scrollView_->layer()->setCornerRadius(radius);
    gradientContainer_->layer()->setCornerRadius(radius);
    selector_->layer()->setCornerRadius(applyRadiusToSelector_ ? radius : 0);
}

void QWFluidSegmentedControl::setTextFont(UIFont font) {
    font_ = std::move(font);
    rebuildSegmentViews();
    layoutFrames();
    // New views start with both looks showing; they take the states of the current position.
    if (!segmentContainers_.empty()) {
        resetAllSegments();
        if (hasTravel()) scrollViewDidScroll(*scrollView_);
    }
}

void QWFluidSegmentedControl::setSelectorViewColor(UIColor color) {
    selectorColor_ = color;
    selector_->setBackgroundColor(color);
}

// MARK: Geometry

CGFloat QWFluidSegmentedControl::selectorWidth() const {
    return bounds().width() / std::max(segmentsCount_, 1);
}

CGFloat QWFluidSegmentedControl::scrollRange() const {
    return selectorWidth() * (segmentsCount_ - 1);
}

bool QWFluidSegmentedControl::hasTravel() const {
    return segmentsCount_ >= 2 && scrollRange() > 0 && std::isfinite(scrollRange());
}

CGFloat QWFluidSegmentedControl::offsetForSegment(int index) const {
    return QWFluidSelector::offsetForSegment(index, segmentsCount_, scrollRange());
}

int QWFluidSegmentedControl::segmentForOffset(CGFloat offset) const {
    return QWFluidSelector::segmentForOffset(offset, segmentsCount_, scrollRange());
}

int QWFluidSegmentedControl::selectorIndex() const {
    if (!hasTravel()) return currentSegment_;
    return segmentForOffset(scrollView_->contentOffset().x);
}

double QWFluidSegmentedControl::selectorPosition() const {
    if (!hasTravel()) return currentSegment_;
    return QWFluidSelector::positionForOffset(scrollView_->contentOffset().x, segmentsCount_,
                                              scrollRange());
}

CGRect QWFluidSegmentedControl::segmentFrame(int index) const {
    const CGFloat w = selectorWidth();
    return {w * index, 0, w, bounds().height()};
}

CGPath QWFluidSegmentedControl::selectorPath(double progress) const {
    const auto size = selector_->bounds().size;
    if (shapeStyle_ == ShapeStyle::liquid)
        return QWFluidSelector::liquidSelectorPath(progress, size.width, size.height);
    return CGPath::makeRoundedRect({0, 0, size.width, size.height}, cornerRadius_, cornerRadius_);
}

void QWFluidSegmentedControl::layoutFrames() {
    const CGFloat W = bounds().width(), H = bounds().height();
    const int n = std::max(segmentsCount_, 1);
    const CGFloat w = W / n, L = w * (n - 1);
    scrollView_->setFrame(bounds());
    scrollView_->setContentSize({(2 * n - 1) * w, H});
    leftSpacer_->setFrame({0, 0, L, H});
    selector_->setFrame({L, 0, w, H});
    rightSpacer_->setFrame({L + w, 0, L, H});
    selector_->layer()->mask()->setFrame({0, 0, w, H});
    gradientContainer_->setFrame(bounds());
    gradient_->setFrame({gradientLeft_, 0, QWFluidSelector::stripWidth(n) * w, H});
    shadow_->setFrame(bounds());
    for (std::size_t i = 0; i < segmentContainers_.size(); ++i) {
        const CGRect frame{w * static_cast<CGFloat>(i), 0, w, H};
        segmentContainers_[i]->setFrame(frame);
        segmentViews_[i]->setFrame({0, 0, w, H});
        if (i < selectedContainers_.size()) {
            selectedContainers_[i]->setFrame(frame);
            selectedSegmentViews_[i]->setFrame({0, 0, w, H});
        }
    }
    placeForOffset();
}

void QWFluidSegmentedControl::placeForOffset() {
    // The limiters cover the control beside the selector, whose left edge lies at L - x.
    const CGFloat W = bounds().width(), H = bounds().height();
    const CGFloat w = selectorWidth();
    const CGFloat left = std::clamp(scrollRange() - scrollView_->contentOffset().x, CGFloat(0), W);
    leftLimiter_->setFrame({0, 0, left, H});
    const CGFloat right = std::clamp(left + w, CGFloat(0), W);
    rightLimiter_->setFrame({right, 0, W - right, H});
}

void QWFluidSegmentedControl::layoutSubviews() {
    UIView::layoutSubviews();
    commonInit();
    layoutFrames();
    didViewLayoutSubviews_ = true;
    if (wereLayoutDependantValuesUpdated_ && (positionedWidth_ == bounds().width() || isMoving()))
        return;
    positionSelector();
}

void QWFluidSegmentedControl::positionSelector() {
    const auto before = scrollView_->contentOffset();
    const int current = currentSegment_;
    setCurrentSegment(0);
    setCurrentSegmentIndex(current, false);
    wereLayoutDependantValuesUpdated_ = true;
    positionedWidth_ = bounds().width();
    if (!hasTravel()) {
        // One segment (or no width yet): the selector rests on segment 0 without any offset
        // arithmetic.
        static_cast<CAShapeLayer&>(*selector_->layer()->mask()).setPath(selectorPath(0));
        updateGradientPosition(0, 0);
        return;
    }
    // Masks, gradient and segment states follow the offset even where it did not change.
    if (scrollView_->contentOffset() == before) scrollViewDidScroll(*scrollView_);
}

// MARK: Loading

void QWFluidSegmentedControl::reloadData() {
    commonInit();
    const auto source = dataSource_.lock();
    if (!source) {
        Foundation::print("Cannot reload segmented control without specified data source.");
        return;
    }
    wereLayoutDependantValuesUpdated_ = false;
    segmentsCount_ = std::max(source->numberOfSegmentsInSegmentedControl(*this), 0);
    // Fewer than two segments keep the selector on the first.
    if (segmentsCount_ < 2) currentSegment_ = 0;
    rebuildSegmentViews();
    changedViews_.clear();
    layoutFrames();
    resetAllSegments();
    if (didViewLayoutSubviews_) positionSelector();
    setNeedsLayout();
}

void QWFluidSegmentedControl::rebuildSegmentViews() {
    for (const auto& container : segmentContainers_)
        container->removeFromSuperview();
    for (const auto& container : selectedContainers_)
        container->removeFromSuperview();
    segmentViews_.clear();
    selectedSegmentViews_.clear();
    segmentContainers_.clear();
    selectedContainers_.clear();
    const auto source = dataSource_.lock();
    if (!source) return;
    commonInit();
    const int count = std::max(source->numberOfSegmentsInSegmentedControl(*this), 0);
    buildSegmentViews(*source, count, false);
    buildSegmentViews(*source, count, true);
    updateGradientColors(count);
}

void QWFluidSegmentedControl::buildSegmentViews(QWFluidSegmentedControlDataSource& source,
                                                int count, bool selected) {
    auto& containers = selected ? selectedContainers_ : segmentContainers_;
    auto& views = selected ? selectedSegmentViews_ : segmentViews_;
    for (int i = 0; i < count; ++i) {
        const auto container = Foundation::makeShared<UIView>();
        container->setBackgroundColor(UIColor::clearColor());
        container->setUserInteractionEnabled(false);
        if (selected)
            insertSubviewAbove(container, segmentContainers_[static_cast<std::size_t>(i)]);
        else
            addSubview(container);
        containers.push_back(container);
    }
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<UIView> view;
        if (selected) view = source.viewForSelectedSegmentAtIndex(*this, i);
        if (!view) view = source.viewForSegmentAtIndex(*this, i);
        if (!view) {
            const auto label = Foundation::makeShared<UILabel>();
            configureTitleLabel(source, *label, i, selected);
            view = label;
        }
        containers[static_cast<std::size_t>(i)]->addSubview(view);
        views.push_back(view);
    }
}

namespace {
// The label's font and colour over the whole of its attributed text, as they are for plain text.
void applyToWholeText(UILabel& label) {
    const auto text = label.attributedText();
    if (!text || text->length() == 0) return;
    auto whole = text->mutableCopy();
    whole->addAttribute(NSAttributedString::Key::font, label.font(), {0, whole->length()});
    whole->addAttribute(NSAttributedString::Key::foregroundColor, label.textColor(),
                        {0, whole->length()});
    label.setAttributedText(whole);
}
} // namespace

void QWFluidSegmentedControl::configureTitleLabel(QWFluidSegmentedControlDataSource& source,
                                                  UILabel& label, int index, bool selected) {
    const auto selectedColor = [&] {
        if (const auto answer = source.titleColorForSelectedSegmentAtIndex(*this, index))
            return answer->value_or(UIColor::blackColor());
        return selectedTextColor_;
    };
    if (selected) {
        const auto title = source.titleForSelectedSegmentAtIndex(*this, index);
        const auto attributed = source.attributedTitleForSelectedSegmentAtIndex(*this, index);
        if (title && attributed) {
            label.setText(*title);
            label.setAttributedText(attributed);
            label.setFont(font_);
            label.setTextColor(selectedColor());
            label.setTextAlignment(NSTextAlignment::center);
            applyToWholeText(label);
            return;
        }
    }
    if (const auto title = source.titleForSegmentAtIndex(*this, index)) label.setText(*title);
    const bool attributed = [&] {
        const auto text = source.attributedTitleForSegmentAtIndex(*this, index);
        if (text) label.setAttributedText(text);
        return text != nullptr;
    }();
    label.setFont(font_);
    label.setTextColor(selected ? selectedColor() : textColor_);
    label.setTextAlignment(NSTextAlignment::center);
    if (attributed) applyToWholeText(label);
}

// MARK: Gradient and shadow

std::vector<UIColor> QWFluidSegmentedControl::bounceColors(Bounce bounce) {
    if (const auto source = dataSource_.lock())
        if (auto colors = source->gradientColorsForBounce(*this, bounce)) return *colors;
    return {bounceColor_};
}

std::vector<UIColor> QWFluidSegmentedControl::shadowColors(int index) {
    if (const auto source = dataSource_.lock())
        if (auto colors = source->gradientColorsForSelectedSegmentAtIndex(*this, index))
            return *colors;
    return {};
}

void QWFluidSegmentedControl::updateGradientColors(int count) {
    const auto source = dataSource_.lock();
    std::vector<std::vector<UIColor>> groups;
    groups.push_back(bounceColors(Bounce::left));
    for (int i = 0; i < count; ++i) {
        std::optional<std::vector<UIColor>> answer;
        if (source) answer = source->gradientColorsForSelectedSegmentAtIndex(*this, i);
        groups.push_back(answer ? *answer : std::vector<UIColor>{selectorColor_, selectorColor_});
    }
    groups.push_back(bounceColors(Bounce::right));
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

void QWFluidSegmentedControl::updateGradientPosition(double progress, double position) {
    auto& layer = *gradient_->layer();
    if (!layer.mask()) layer.setMask(Foundation::makeShared<CAShapeLayer>());
    const double w = selector_->bounds().width();
    const double v = QWFluidSelector::gradientBackVelocity;
    gradientLeft_ = QWFluidSelector::stripOffset(position, w);
    auto frame = gradient_->frame();
    frame.origin.x = gradientLeft_;
    gradient_->setFrame(frame);
    auto& mask = static_cast<CAShapeLayer&>(*layer.mask());
    mask.setFrame(gradient_->bounds());
    const auto shift = CGAffineTransform::translation((1 + position) * (1 + v) * w, 0);
    mask.setPath(selectorPath(progress).copy(shift));
}

void QWFluidSegmentedControl::updateShadow(int index, bool show, bool animated) {
    auto& layer = *shadow_->layer();
    const auto colors = shadowColors(index);
    layer.setShadowColor((colors.empty() ? selectorColor_ : colors.front()).cgColor());
    layer.setShadowRadius(7);
    layer.setShadowOffset({0, 5});
    const CGFloat segmentWidth =
        index >= 0 && static_cast<std::size_t>(index) < segmentViews_.size()
            ? segmentViews_[static_cast<std::size_t>(index)]->bounds().width()
            : selectorWidth();
    layer.setShadowPath(
        selectorPath(0).copy(CGAffineTransform::translation(index * segmentWidth, 0)));
    const CGFloat opacity = show ? shadowOpacityShown : 0;
    if (animated) {
        // Starts from what the layer shows now (the running fade included) and holds its end.
        const auto fade = Foundation::makeShared<CABasicAnimation>("shadowOpacity");
        fade->setToValue(CAValue{opacity});
        fade->setDuration(show ? shadowShowDuration_ : shadowHideDuration_);
        fade->setFillMode(CAMediaTimingFillMode::forwards);
        fade->setRemovedOnCompletion(false);
        layer.add(fade, shadowOpacityAnimationKey);
    } else {
        // A held fade would keep showing its end over the value set here.
        layer.removeAnimation(shadowOpacityAnimationKey);
    }
    layer.setShadowOpacity(opacity);
}

// MARK: Segment states

void QWFluidSegmentedControl::updateSegment(int index, double percent) {
    if (index < 0 || static_cast<std::size_t>(index) >= selectedContainers_.size()) return;
    const auto i = static_cast<std::size_t>(index);
    if (std::abs(percent) < 1) changedViews_.insert(index);
    auto& unselected = *segmentContainers_[i];
    auto& selected = *selectedContainers_[i];
    switch (transitionStyle_) {
    case TransitionStyle::slide: {
        if (!selected.layer()->mask())
            selected.layer()->setMask(Foundation::makeShared<CAShapeLayer>());
        auto& mask = static_cast<CAShapeLayer&>(*selected.layer()->mask());
        mask.setFrame(selected.bounds());
        const auto shift = CGAffineTransform::translation(selected.bounds().width() * percent, 0);
        mask.setPath(selectorPath(percent).copy(shift));
        break;
    }
    case TransitionStyle::fade:
        selected.setAlpha(1 - std::abs(percent));
        unselected.setAlpha(std::abs(percent));
        break;
    case TransitionStyle::none:
        break;
    }
    if (const auto listener = delegate_.lock())
        listener->setupSegmentAtIndex(*this, index, unselected, selected, percent);
}

void QWFluidSegmentedControl::resetAllSegments() {
    const auto count = std::min(segmentContainers_.size(), selectedContainers_.size());
    for (std::size_t i = 0; i < count; ++i) {
        segmentContainers_[i]->setAlpha(1);
        selectedContainers_[i]->setAlpha(1);
        selectedContainers_[i]->layer()->setMask(nullptr);
        if (const auto listener = delegate_.lock())
            listener->resetSegmentAtIndex(*this, static_cast<int>(i), *segmentContainers_[i],
                                          *selectedContainers_[i]);
        updateSegment(static_cast<int>(i), 1);
    }
    updateSegment(currentSegment_, 0);
}

// MARK: Moving

void QWFluidSegmentedControl::setCurrentSegmentIndex(int index, bool animated) {
    if (index < 0 || index >= std::max(segmentsCount_, 1)) return;
    if (!animated) {
        const bool wasAnimating = scrollView_->isScrollAnimating();
        currentSegment_ = index;
        if (shadowsEnabled_) updateShadow(index, true, false);
        if (hasTravel())
            scrollView_->setContentOffset({offsetForSegment(index), 0}, false);
        else if (segmentsCount_ < 2)
            scrollView_->setContentOffset({0, 0}, false);
        // The stopped animation never ends, so the pause in touches a tap began ends here.
        if (wasAnimating) setUserInteractionEnabled(true);
        return;
    }
    if (!hasTravel()) {
        // Nothing to travel (one segment, or not laid out yet): the move ends at once.
        if (index != currentSegment_) finishSelection(index);
        return;
    }
    // A selector resting where it is asked to go does not move, and tells no one.
    const CGPoint target{offsetForSegment(index), 0};
    if (scrollView_->contentOffset() == target && !isMoving()) return;
    scrollView_->setContentOffset(target, true);
}

bool QWFluidSegmentedControl::isMoving() const {
    return scrollView_->isDragging() || scrollView_->isDecelerating() ||
           scrollView_->isScrollAnimating();
}

void QWFluidSegmentedControl::finishSelection(int index) {
    const int old = currentSegment_;
    // The selector rests on `index` already; the shadow fades in below rather than at once.
    currentSegment_ = index;
    if (shadowsEnabled_) updateShadow(index, true, true);
    if (const auto listener = delegate_.lock())
        listener->didChangeFromSegmentAtIndex(*this, old, index);
}

void QWFluidSegmentedControl::tapWasRecognized(UITapGestureRecognizer& tap) {
    if (!hasTravel()) return;
    const auto t = tap.location(this).x;
    const int index = QWFluidSelector::segmentForTap(t, selector_->frame().width(), segmentsCount_);
    // A move to where the selector already rests would never end the pause in touches.
    if (scrollView_->contentOffset().x == offsetForSegment(index) && !isMoving()) return;
    setUserInteractionEnabled(false);
    setCurrentSegmentIndex(index, true);
}

// MARK: Scroll view

void QWFluidSegmentedControl::scrollViewDidScroll(UIScrollView& scrollView) {
    if (&scrollView != scrollView_.get()) return;
    const double x = scrollView.contentOffset().x;
    if (const auto listener = delegate_.lock())
        listener->didScrollWithXOffset(*this, bounds().width() - x - selectorWidth());
    placeForOffset();
    if (!hasTravel()) return;
    const int n = segmentsCount_;
    const double L = scrollRange();
    const int nearest = segmentForOffset(x);
    if (x != offsetForSegment(nearest)) updateShadow(currentSegment_, false, true);
    const double position = QWFluidSelector::positionForOffset(x, n, L);
    const float p = static_cast<float>(position);
    const int g = static_cast<int>(std::floor(p));
    const int h = g + 1;
    const double f = QWFluidSelector::progress(position);
    for (const int index : std::set<int>(changedViews_)) {
        if (index == g || index == h) continue;
        updateSegment(index, 1);
        changedViews_.erase(index);
    }
    auto& mask = *selector_->layer()->mask();
    if (auto* shape = dynamic_cast<CAShapeLayer*>(&mask)) {
        shape->setPath(selectorPath(f));
    } else {
        const auto fresh = Foundation::makeShared<CAShapeLayer>();
        fresh->setFrame(selector_->bounds());
        fresh->setPath(selectorPath(f));
        selector_->layer()->setMask(fresh);
    }
    if (g >= 0 && g < n) updateSegment(g, f);
    if (h >= 0 && h < n) updateSegment(h, f - 1);
    updateGradientPosition(f, position);
}

void QWFluidSegmentedControl::scrollViewWillBeginDragging(UIScrollView&) {
    if (const auto listener = delegate_.lock())
        listener->willChangeFromSegment(*this, currentSegment_);
}

void QWFluidSegmentedControl::scrollViewWillEndDragging(UIScrollView&, CGPoint,
                                                        CGPoint& targetContentOffset) {
    if (!dataSource_.lock() || !hasTravel()) return;
    targetContentOffset.x =
        QWFluidSelector::snappedOffset(targetContentOffset.x, segmentsCount_, scrollRange());
}

void QWFluidSegmentedControl::scrollViewDidEndDragging(UIScrollView& scrollView,
                                                       bool willDecelerate) {
    // A release right on a segment does not decelerate, but it still ends the selection.
    if (willDecelerate || !hasTravel()) return;
    const double x = scrollView.contentOffset().x;
    const int nearest = segmentForOffset(x);
    if (x == offsetForSegment(nearest)) finishSelection(nearest);
}

void QWFluidSegmentedControl::scrollViewDidEndDecelerating(UIScrollView& scrollView) {
    if (!hasTravel()) return;
    const double x = scrollView.contentOffset().x;
    if (x >= 0 && x <= bounds().width() - selector_->bounds().width())
        finishSelection(segmentForOffset(x));
}

void QWFluidSegmentedControl::scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) {
    if (hasTravel()) finishSelection(segmentForOffset(scrollView.contentOffset().x));
    setUserInteractionEnabled(true);
}
