#pragma once
// The dashboard's personalised-insights panel: the "health insights" title with a loading
// shimmer over it, above the row of story cards. The row (its cards, taps and analytics) is the
// shared story row, made for the panel by the factory it is given with the spot "dashboard";
// until the row is filled the shimmer shows. The owner fills the row, then calls setFilled.
// Made with make<PersonalizedInsightsView>(factory); main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UILabel.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Reusable/PlaceholderShimmerView.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"

#include <functional>
#include <memory>

namespace DashboardView {

class PersonalizedInsightsView : public AppSubView {
public:
    // Makes the story row for a spot.
    using RowFactory =
        std::function<std::shared_ptr<UIView>(AnalyticsInsightsEvent::OpenSpot spot)>;
    // The spot the panel's cards report their taps from.
    static constexpr AnalyticsInsightsEvent::OpenSpot spot = AnalyticsInsightsEvent::OpenSpot::dashboard;

    explicit PersonalizedInsightsView(const RowFactory& makeRow);

    [[nodiscard]] std::string className() const override { return "PersonalizedInsightsView"; }

    const std::shared_ptr<UIView> containerView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UILabel> titleLabel = Foundation::makeShared<UILabel>();
    const std::shared_ptr<PlaceholderShimmerView> titleShimmerView;
    // The story row (an empty view when the factory makes none).
    const std::shared_ptr<UIView> insighsCollectionView;

    // The shimmer hides exactly when the row was given cards.
    void setFilled(bool hasItems);

protected:
    void setupViews() override;
    void setup() override;
};

// The panel's title: "dashboard_health_insights" in "primary_medium_black", Semibold 20 (16 on
// small screens) with a 24-pt line, keeping the label's alignment and line breaks.
void styleHealthInsightsTitle(UILabel& label);

} // namespace DashboardView
