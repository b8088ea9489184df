/*
 * Keeps one plain subview per page and redraws by changing frames and colours, not by replacing
 * views. Only a new page count rebuilds them; a layout pass or a direct layoutDots() call then
 * places them from the current page and sizes.
 */
#include "Vitalune/Screens/Entry/Onboarding/Regular/ChildViews/OnboardingView+PageControl.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"

#include <algorithm>

void OnboardingViewPageControl::setNumberOfPages(int count) {
    numberOfPages_ = count;
    rebuildPages();
}

void OnboardingViewPageControl::rebuildPages() {
    for (const auto& view : pageViews_) view->removeFromSuperview();
    pageViews_.clear();
    for (int i = 0; i < numberOfPages_; ++i) {
        auto view = Foundation::makeShared<UIView>();
        addSubview(view);
        pageViews_.push_back(std::move(view));
    }
    // The new bars have no frame yet, and the control's width depends on their number, so both
    // layout and intrinsic size must be renewed.
    setNeedsLayout();
    invalidateIntrinsicContentSize();
}

void OnboardingViewPageControl::layoutDots() {
    CGFloat x = 0;
    for (std::size_t i = 0; i < pageViews_.size(); ++i) {
        const auto& view = pageViews_[i];
        // A current page outside the range matches no bar, which leaves them all small and in the
        // tint colour.
        const bool current = static_cast<int>(i) == currentPage;
        const CGSize size = current ? currentElementSize : elementSize;
        view->setFrame({{x, 0}, size});
        view->layer()->setCornerRadius(2);
        view->setBackgroundColor(current && currentPageTintColor ? *currentPageTintColor
                                                                 : tintColor());
        // With the default sizes, four pages and page 1 current, the bars start at 0, 13.5, 43 and
        // 56.5. The last ends at 64.5, which is also fittingSize()'s width: 24 + 3 * 13.5.
        x += view->bounds().size.width + padding;
    }
}

CGSize OnboardingViewPageControl::fittingSize() const {
    const CGFloat height = std::max(currentElementSize.height, elementSize.height);
    if (numberOfPages_ <= 0) return {0, height};
    return {currentElementSize.width + (elementSize.width + padding) * (numberOfPages_ - 1),
            height};
}

void OnboardingViewPageControl::layoutSubviews() {
    AppSubView::layoutSubviews();
    layoutDots();
}

CGSize OnboardingViewPageControl::intrinsicContentSize() const { return fittingSize(); }

CGSize OnboardingViewPageControl::sizeThatFits(const CGSize&) const { return fittingSize(); }
