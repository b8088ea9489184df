#pragma once
// The workout screen's zones card, drawn 65 pt above its slot over the summary block: one row per
// heart-rate zone with its name, range, share, time and a bar of the share. Configured once; main
// queue only.

#include "Foundation/Shared.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Stages.hpp"

#include <cstdint>
#include <memory>
#include <string>

class HKWorkoutItem;

namespace ActivityWorkoutView {

class HRZonesView : public ActivitySleepView::StagesView {
public:
    // A stage row with the zone's range beside its name.
    class ItemView : public ActivitySleepView::StagesView::ItemView {
    public:
        ItemView(const std::string& title, const std::string& description, std::int64_t percent,
                 const std::string& duration, const UIColor& color);
        [[nodiscard]] std::string className() const override { return "HRZonesView.ItemView"; }

        const std::shared_ptr<UILabel> descriptionLabel = Foundation::makeShared<UILabel>();

    protected:
        void setup() override;
    };

    HRZonesView();
    [[nodiscard]] std::string className() const override { return "HRZonesView"; }

    // Appends the five zone rows.
    void configure(const HKWorkoutItem& item);
};

} // namespace ActivityWorkoutView
