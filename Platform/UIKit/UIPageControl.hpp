#pragma once
// Page dots: the number of pages, the current page (kept within range), the dot colours, and taps
// on the left or right half that step the page and send valueChanged. Main queue only.

#include "UIKit/UIControl.hpp"

#include <optional>

class UIPageControl : public UIControl {
public:
    UIPageControl();
    explicit UIPageControl(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "UIPageControl"; }

    [[nodiscard]] int numberOfPages() const { return pages_; }
    // Negative counts as 0; the current page is brought into range.
    void setNumberOfPages(int pages);
    [[nodiscard]] int currentPage() const { return current_; }
    // Clamped to 0 ... numberOfPages - 1.
    void setCurrentPage(int page);
    [[nodiscard]] bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);
    [[nodiscard]] std::optional<UIColor> pageIndicatorTintColor() const { return dotTint_; }
    void setPageIndicatorTintColor(std::optional<UIColor> color);
    [[nodiscard]] std::optional<UIColor> currentPageIndicatorTintColor() const {
        return currentDotTint_;
    }
    void setCurrentPageIndicatorTintColor(std::optional<UIColor> color);

    // Points between dot centres and the dot diameter.
    static constexpr CGFloat dotSpacing = 16;
    static constexpr CGFloat dotSize = 7;
    [[nodiscard]] CGSize sizeForNumberOfPages(int pages) const;
    [[nodiscard]] CGSize intrinsicContentSize() const override;
    void draw(const CGRect& rect) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;

private:
    void updateVisibility();

    std::optional<UIColor> dotTint_;
    std::optional<UIColor> currentDotTint_;
    int pages_ = 0;
    int current_ = 0;
    bool hidesForSinglePage_ = false;
};
