#pragma once
// The dashboard's "recommended" row: a title over a horizontally scrolling row of five fixed
// picture cards (the self-care challenge, measuring with a device, measuring with a watch, the
// welcome video and the science of HRV). The panel picks which device card shows from HealthKit's
// availability and whether heartbeats were ever read; the dashboard decides on the challenge card
// and binds the cards' taps. Made with make<HealthInsightsView>(); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+InsightCard.hpp"

#include <memory>

namespace DashboardView {

class HealthInsightsView : public AppSubView {
public:
    HealthInsightsView();
    explicit HealthInsightsView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "HealthInsightsView"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<OneTouchScrollView> insightsScrollView =
        Foundation::makeShared<OneTouchScrollView>();
    const std::shared_ptr<UIStackView> insightsStackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<InsightCardView> challengeView;
    const std::shared_ptr<InsightCardView> welcomeVideoView;
    const std::shared_ptr<InsightCardView> insightsView;
    const std::shared_ptr<InsightCardView> measuringDeviceView;
    const std::shared_ptr<InsightCardView> howToMeasureWatchView;

    // Without HealthKit data on the device neither device card shows; with it, the watch card
    // when heartbeats were ever read, else the measuring-device card.
    void configure(bool anyBeatsOnceRead);

    void layoutSubviews() override;

protected:
    void setupViews() override;
    void setup() override;
};

} // namespace DashboardView
