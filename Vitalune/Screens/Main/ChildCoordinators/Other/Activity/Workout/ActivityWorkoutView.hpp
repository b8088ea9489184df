#pragma once
// The workout screen's page: the summary block, the zones card, the heart-rate card (for a
// workout with a mean heart rate above 0) and the other-details card (for one with energy or
// distance above 0). Configured once by its controller; main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityPageView.hpp"

#include <memory>

class HKWorkoutItem;

namespace ActivityWorkoutView {

namespace MainView {
class View;
}
class HeartRateView;
class HRZonesView;
class OtherView;

class RootView : public ActivityPageView {
public:
    RootView();
    explicit RootView(const CGRect& frame);
    ~RootView() override;
    [[nodiscard]] std::string className() const override { return "ActivityWorkoutView"; }

    const std::shared_ptr<HRZonesView> zonesView;
    const std::shared_ptr<HeartRateView> heartRateView;
    const std::shared_ptr<OtherView> otherView;
    [[nodiscard]] const std::shared_ptr<MainView::View>& mainView();

    void configure(const HKWorkoutItem& item);

protected:
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> initialBlocks() override;
    void didDraw() override;

private:
    std::shared_ptr<MainView::View> mainView_;
};

} // namespace ActivityWorkoutView
