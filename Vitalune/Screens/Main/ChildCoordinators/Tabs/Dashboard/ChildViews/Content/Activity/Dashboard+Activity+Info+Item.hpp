#pragma once
// One white card of the older activity panel, made for sleep or for a workout: a tinted icon
// square, the duration, the mean heart rate and the Apple Health mark in a row, and the date and
// time at the right; "No data" instead while it has no record. It shrinks while pressed and sends
// nothing itself. Main queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <memory>
#include <optional>
#include <string>

class HKSleepHeartRate;

class DashboardView::ActivityView::InfoView::ItemView : public AppSubView {
public:
    class DateView;
    class DurationView;
    class PulseView;
    class SourceView;

    explicit ItemView(bool isWorkout);

    [[nodiscard]] std::string className() const override { return "ItemView"; }

    const bool isWorkout;
    const std::shared_ptr<UIImageView> iconContentView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> imageView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<UIImageView> imageIconView = Foundation::makeShared<UIImageView>();
    const std::shared_ptr<DateView> dateView;
    const std::shared_ptr<UIView> middleContentView = Foundation::makeShared<UIView>();
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<UIStackView>();
    const std::shared_ptr<DurationView> durationView;
    const std::shared_ptr<PulseView> pulseView;
    const std::shared_ptr<SourceView> sourceView;
    const std::shared_ptr<UILabel> emptyLabel = Foundation::makeShared<UILabel>();

    // A night: dated by its end, its total sleep time, the mean of its heart rates and the Apple
    // Health mark unless no watch recorded it. None: "No data".
    void configure(const std::shared_ptr<HKSleepHeartRate>& sleep);
    // A workout: dated by its start, its duration, its mean heart rate and the Apple Health mark
    // unless an iPhone recorded it. None: "No data".
    void configure(const std::optional<HKWorkoutItem>& workout);

protected:
    void setupViews() override;
    void setup() override;

private:
    // Shows the row and the date (true) or only "No data" (false).
    void showRecord(bool hasRecord);
};
