#pragma once
// The dashboard's scrolling content in its older design: the older readiness card (456 points),
// last-measurement panel above the activity panel, and the activity panel's permission button.
// Made with make<UnblockView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"

namespace DashboardView {

class ActivityView;
class LastMeasurementView;
class ReadinessCardView;

class UnblockView : public UnblockContentView {
public:
    static constexpr CGFloat readinessHeight = 456;

    UnblockView();
    ~UnblockView() override;

    [[nodiscard]] std::string className() const override { return "UnblockView"; }

    const std::shared_ptr<ReadinessCardView> readinessView;
    const std::shared_ptr<LastMeasurementView> lastMeasurementView;
    const std::shared_ptr<ActivityView> activityView;

    [[nodiscard]] std::shared_ptr<ReadinessCardBase> readinessCard() const override;
    [[nodiscard]] std::shared_ptr<UIView> lastMeasurementPanel() const override;
    void refreshLastMeasurement(const std::optional<HealthVariability>& measurement) override;

protected:
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> arrangedPanels() const override;
    void bindDesignOutputs() override;
};

} // namespace DashboardView
