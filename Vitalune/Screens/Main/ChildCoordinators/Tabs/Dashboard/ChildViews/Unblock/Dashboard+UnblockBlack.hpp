#pragma once
// The dashboard's scrolling content in its current design: the dark readiness card,
// last-measurement and activity panels, and the scrolled-into-view reports of the last
// measurement, the sleep and the workout. Made with make<UnblockBlackView>(); main queue only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"

namespace DashboardView {

class ActivityBlackView;
class LastMeasurementBlackView;
class ReadinessBlackCardView;

class UnblockBlackView : public UnblockContentView {
public:
    static constexpr CGFloat readinessHeight = 480;
    // A part counts as scrolled into view once its top lies this far above the visible bottom.
    static constexpr CGFloat scrolledIntoViewMargin = 120;

    UnblockBlackView();
    ~UnblockBlackView() override;

    [[nodiscard]] std::string className() const override { return "UnblockBlackView"; }

    Rx::PublishSubject<Void> sleepScrolledSubject;
    Rx::PublishSubject<Void> workoutScrolledSubject;
    Rx::PublishSubject<Void> lastMeasurementScrolledSubject;

    const std::shared_ptr<ReadinessBlackCardView> readinessView;
    const std::shared_ptr<LastMeasurementBlackView> lastMeasurementView;
    const std::shared_ptr<ActivityBlackView> activityView;

    [[nodiscard]] std::shared_ptr<ReadinessCardBase> readinessCard() const override;
    [[nodiscard]] std::shared_ptr<UIView> lastMeasurementPanel() const override;
    void refreshLastMeasurement(const std::optional<HealthVariability>& measurement) override;
    // Emits the scrolled-into-view subject of each non-empty part whose top is in view.
    void reportScrolledPanels();

protected:
    [[nodiscard]] std::vector<std::shared_ptr<UIView>> arrangedPanels() const override;
    void bindDesignOutputs() override;
    void didScroll() override { reportScrolledPanels(); }
};

} // namespace DashboardView
