#pragma once
// The sleep screen's page: the summary block, the stages, the efficiency and recovery cards and,
// for a night with at least four heart-rate samples, the heart-rate card. Configured once by its
// controller; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityPageView.hpp"

#include <memory>

class HKSleepHeartRate;

namespace ActivitySleepView {

namespace MainView {
class View;
}
class EfficiencyRecoveryView;
class HeartRateView;
class StagesView;

class RootView : public ActivityPageView {
public:
    RootView();
    explicit RootView(const CGRect& frame);
    ~RootView() override;
    [[nodiscard]] std::string className() const override { return "ActivitySleepView"; }

    const std::shared_ptr<StagesView> stagesView;
    const std::shared_ptr<EfficiencyRecoveryView> efficiencyRecoveryView;
    const std::shared_ptr<HeartRateView> heartRateView;
    [[nodiscard]] const std::shared_ptr<MainView::View>& mainView();

    // Fills the blocks; the heart-rate card joins the page only with four samples or more.
    void configure(const HKSleepHeartRate& item);

protected:
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> initialBlocks() override;
    void didDraw() override;

private:
    std::shared_ptr<MainView::View> mainView_;
};

} // namespace ActivitySleepView
