#pragma once
// The regular onboarding's page indicator: one small rounded bar per page, the current page's
// wider and in `currentPageTintColor`, the others in the view's tint. The owner sets the page and
// then runs layoutDots() (inside an animation to slide the bars); the control takes no touches
// and sends nothing. Made with make<>(); main queue only.

#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include "UIKit/UIColor.hpp"

#include <memory>
#include <optional>
#include <vector>

class OnboardingViewPageControl : public AppSubView {
public:
    using AppSubView::AppSubView;

    [[nodiscard]] std::string className() const override { return "PageControl"; }

    [[nodiscard]] int numberOfPages() const { return numberOfPages_; }
    // Rebuilds the bars, even for the same count.
    void setNumberOfPages(int count);
    std::optional<UIColor> currentPageTintColor;
    CGFloat padding = 5.5; // points between two bars
    CGSize currentElementSize{24, 8};
    CGSize elementSize{8, 8};
    // Only stored; the bars change at the next layoutDots().
    int currentPage = 0;
    [[nodiscard]] const std::vector<std::shared_ptr<UIView>>& pageViews() const { return pageViews_; }

    void rebuildPages();
    // Places and colours the bars, left to right from x 0, top-aligned.
    void layoutDots();
    // The current bar's width plus (bar width + padding) for each further page, by the taller
    // height; width 0 without pages.
    [[nodiscard]] CGSize fittingSize() const;

    void layoutSubviews() override;
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    [[nodiscard]] CGSize sizeThatFits(const CGSize& size) const override;

private:
    int numberOfPages_ = 0;
    std::vector<std::shared_ptr<UIView>> pageViews_;
};
