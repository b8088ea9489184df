#pragma once
// The workout part of the dark activity card: on a dark rounded card with a picture, the newest
// workout's date line and title, its duration and kilocalories, and its heart-rate chart. Hidden
// and empty until the dashboard gives it a workout; it shrinks while pressed. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class DashboardView::ActivityBlackView::WorkoutView : public AppSubView {
public:
    class HeaderView;
    class ReportView;

    // The tag of the chart in `contentView`.
    static constexpr std::int64_t chartTag = 100;

    WorkoutView();
    explicit WorkoutView(const CGRect& frame);

    [[nodiscard]] std::string className() const override { return "WorkoutView"; }

    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> bgImageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIView> contentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<ReportView> reportView;
    // True while the part shows no workout.
    bool isEmpty = true;

    // Without a workout: hidden and empty, the old content kept. With one: shown, the date line
    // from its start, the figures rebuilt and a new chart (tag 100) in place of the old one, the
    // content's bottom on it.
    void configure(const std::optional<HKWorkoutItem>& workout);

protected:
    void setupViews() override;
    void setup() override;
};
