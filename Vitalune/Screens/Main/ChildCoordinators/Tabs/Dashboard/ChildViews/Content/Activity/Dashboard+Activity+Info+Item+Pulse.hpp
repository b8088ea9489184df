#pragma once
// The heart-rate column of an older activity card: "bpm_title" over the mean heart rate with its
// unit, or "-" without one; the column always reserves the width of "200" and the unit. Main queue
// only.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityColumn.hpp"

#include <optional>
#include <string>

class DashboardView::ActivityView::InfoView::ItemView::PulseView : public ActivityColumnView {
public:
    using ActivityColumnView::ActivityColumnView;

    [[nodiscard]] std::string className() const override { return "PulseView"; }

    // Beats per minute; none, or a value not above 0 (not-a-number included), shows "-".
    void configure(std::optional<double> heartRate);

protected:
    void setupViews() override;
};
