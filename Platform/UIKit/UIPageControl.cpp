/*
 * Holds a page count and a current page, shows them as a row of dots and steps the page when a
 * touch lifts inside. A new count and a tap both go through setCurrentPage, which keeps the index
 * within the count. Only the tap sends valueChanged; setting the page in code is silent.
 */
#include "UIKit/UIPageControl.hpp"

#include "UIKit/UIBezierPath.hpp"
#include "UIKit/UITouch.hpp"

#include <algorithm>

UIPageControl::UIPageControl() : UIPageControl(CGRect::zero()) {}
UIPageControl::UIPageControl(const CGRect& frame) : UIControl(frame) {}

void UIPageControl::setNumberOfPages(int pages) {
    pages_ = std::max(0, pages);
    // The clamp reads the new count, so the count is stored first: with page 4 current, going from
    // 5 pages to 3 gives page 2.
    setCurrentPage(current_);
    updateVisibility();
    invalidateIntrinsicContentSize();
}

void UIPageControl::setCurrentPage(int page) {
    current_ = pages_ == 0 ? 0 : std::clamp(page, 0, pages_ - 1);
    setNeedsDisplay();
}

void UIPageControl::setHidesForSinglePage(bool hides) {
    hidesForSinglePage_ = hides;
    updateVisibility();
}

void UIPageControl::updateVisibility() {
    if (hidesForSinglePage_) setHidden(pages_ <= 1);
}

void UIPageControl::setPageIndicatorTintColor(std::optional<UIColor> color) {
    dotTint_ = color;
    setNeedsDisplay();
}

void UIPageControl::setCurrentPageIndicatorTintColor(std::optional<UIColor> color) {
    currentDotTint_ = color;
    setNeedsDisplay();
}

CGSize UIPageControl::sizeForNumberOfPages(int pages) const {
    // Three pages take 2 * 16 + 7 = 39 points of dots plus 16 on either side, 71 in all.
    return {pages <= 0 ? 0 : (pages - 1) * dotSpacing + dotSize + 2 * dotSpacing, 26};
}

CGSize UIPageControl::intrinsicContentSize() const {
    return sizeForNumberOfPages(pages_);
}

void UIPageControl::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    if (!touch || !isInside(*touch) || pages_ == 0) return;
    const auto before = current_;
    const bool forward = touch->location(this).x >= bounds().midX();
    setCurrentPage(current_ + (forward ? 1 : -1));
    // At either end the clamp leaves the page as it was, so a tap there sends nothing.
    if (current_ != before) sendActions(Event::valueChanged);
}

void UIPageControl::draw(const CGRect&) {
    if (pages_ == 0) return;
    const auto b = bounds();
    const auto width = (pages_ - 1) * dotSpacing + dotSize;
    const auto x0 = b.midX() - width / 2;
    for (int i = 0; i < pages_; ++i) {
        const auto color = i == current_ ? currentDotTint_.value_or(UIColor(1, 1, 1, 1))
                                         : dotTint_.value_or(UIColor(1, 1, 1, 0.3));
        color.setFill();
        UIBezierPath::makeOval(
            CGRect{x0 + i * dotSpacing, b.midY() - dotSize / 2, dotSize, dotSize})
            ->fill();
    }
}
