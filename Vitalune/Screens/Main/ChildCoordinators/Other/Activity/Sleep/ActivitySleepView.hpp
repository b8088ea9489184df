#pragma once
// The sleep screen's page: on light grey, a scroll view of the summary block, the stages, the
// efficiency and recovery cards and, for a night with at least four heart-rate samples, the
// heart-rate card; a dark header behind the bars fades in while the content is scrolled up past
// its resting place. Configured once by its controller; main queue only.

#include "UIKit/UIScrollView.hpp"
#include "UIKit/UIViewPropertyAnimator.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"

#include <memory>

class HKSleepHeartRate;
class UIStackView;

namespace ActivitySleepView {

namespace MainView {
class View;
}
class EfficiencyRecoveryView;
class HeartRateView;
class ScrollHeaderView;
class StagesView;

class RootView : public AppView {
public:
    RootView();
    explicit RootView(const CGRect& frame);
    ~RootView() override;
    [[nodiscard]] std::string className() const override { return "ActivitySleepView"; }

    const std::shared_ptr<UIScrollView> scrollView = std::make_shared<UIScrollView>();
    const std::shared_ptr<ScrollHeaderView> scrollHeaderView;
    const std::shared_ptr<StagesView> stagesView;
    const std::shared_ptr<EfficiencyRecoveryView> efficiencyRecoveryView;
    const std::shared_ptr<HeartRateView> heartRateView;
    [[nodiscard]] const std::shared_ptr<UIStackView>& stackView();
    [[nodiscard]] const std::shared_ptr<MainView::View>& mainView();
    [[nodiscard]] bool scrollHeaderShow() const { return scrollHeaderShow_; }

    // Fills the blocks; the heart-rate card joins the page only with four samples or more.
    void configure(const HKSleepHeartRate& item);
    // Fades the header in (0.2 s) or out (0.1 s) from where it is; nothing when already so.
    void setScrollHeaderShown(bool show);

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

protected:
    void setup() override;

private:
    // The offset's second value is the resting offset (after the bars' inset is applied); from
    // the third on, the header shows while the content is above it.
    void bindScrollHeader();

    std::shared_ptr<UIStackView> stackView_;
    std::shared_ptr<MainView::View> mainView_;
    std::shared_ptr<UIViewPropertyAnimator> scrollHeaderAnimator_;
    bool scrollHeaderShow_ = false;
    bool restsAtTop_ = false;
};

} // namespace ActivitySleepView
