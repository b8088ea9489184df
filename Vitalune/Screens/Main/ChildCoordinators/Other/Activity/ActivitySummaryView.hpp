#pragma once
// The dark first block of the sleep and workout screens: a date range, a row of large figures and
// a sentence on a gradient that reaches up under the transparent bar and stretches when the page
// is pulled down. Subclasses add their chart under the sentence. Main queue only.

#include "Foundation/Date.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <string>

class GradientView;
class UILabel;
class UIScrollView;
class UIStackView;

class ActivitySummaryView : public AppSubView {
public:
    const std::shared_ptr<GradientView> gradientView;
    const std::shared_ptr<UILabel> dateRangeLabel;
    const std::shared_ptr<UIStackView> stackView;
    const std::shared_ptr<UILabel> stateLabel;
    [[nodiscard]] bool isConfigurated() const { return isConfigurated_; }

    // Pins the gradient |y| above the block (y the page's offset now) and binds its stretch; acts
    // once, on the page's first draw that finds the scroll view.
    void configureGradientIfNeeded();

    // "Mar 4, 11:05 PM — Mar 5, 6:40 AM": days without dots, short times as the phone writes them.
    [[nodiscard]] static std::string dateRangeText(Foundation::Date start, Foundation::Date end);

protected:
    // `scrollView` is the page's, held weakly.
    ActivitySummaryView(const std::shared_ptr<UIScrollView>& scrollView, const UIColor& top,
                        const UIColor& bottom);
    void setup() override;
    // Adds `chart` 20 pt under the sentence, 20 pt in from both sides; the block ends 80 pt below.
    void addChart(const std::shared_ptr<UIView>& chart);

private:
    // For each offset y below 0 the gradient scales about its centre and moves so that its bottom
    // stays and its top rises by |y|.
    void bindGradientStretch();

    std::weak_ptr<UIScrollView> scrollView_;
    bool isConfigurated_ = false;
};
