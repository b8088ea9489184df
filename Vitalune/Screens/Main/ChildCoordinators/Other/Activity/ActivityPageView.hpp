#pragma once
// The page of the sleep and workout screens: on light grey, a scroll view of stacked blocks under
// a transparent bar, and a dark header behind the bars that fades in while the content is scrolled
// up past its resting place. Subclasses fill the stack and prepare their summary block's gradient
// on the first draw. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>
#include <vector>

class GradientView;
class UIStackView;

class ActivityPageView : public AppView {
public:
    // The dark band behind the status bar and the bar: a gradient over a faint 1-pt line at its
    // bottom. Lets touches through.
    class ScrollHeaderView : public AppSubView {
    public:
        ScrollHeaderView(const UIColor& top, const UIColor& bottom, CGFloat lineAlpha);
        [[nodiscard]] std::string className() const override { return "ScrollHeaderView"; }

        const std::shared_ptr<GradientView> gradientView;
        const std::shared_ptr<UIView> lineView = Foundation::makeShared<UIView>();

    protected:
        void setup() override;

    private:
        UIColor top_;
        UIColor bottom_;
        CGFloat lineAlpha_;
    };

    ~ActivityPageView() override;

    const std::shared_ptr<UIScrollView> scrollView = Foundation::makeShared<UIScrollView>();
    const std::shared_ptr<ScrollHeaderView> scrollHeaderView;
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();
    [[nodiscard]] bool scrollHeaderShow() const { return scrollHeaderShow_; }

    // Fades the header in (0.2 s) or out (0.1 s) from where it is; nothing when already so.
    void setScrollHeaderShown(bool show);

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

protected:
    ActivityPageView(const CGRect& frame, const UIColor& headerTop, const UIColor& headerBottom,
                     CGFloat headerLineAlpha);

    void setup() override;
    // The blocks the stack starts with, top to bottom.
    [[nodiscard]] virtual std::vector<std::shared_ptr<UIView>> initialBlocks() = 0;
    // Runs after every draw; the summary block pins its gradient on the first.
    virtual void didDraw() = 0;

private:
    // The offset's second value is the resting offset (after the bars' inset is applied); from
    // the third on, the header shows while the content is above it.
    void bindScrollHeader();

    std::shared_ptr<UIStackView> stackView_;
    std::shared_ptr<UIViewPropertyAnimator> scrollHeaderAnimator_;
    bool scrollHeaderShow_ = false;
};
