/*
 * Turns the shared stage card into a heart-rate zone card. The constructor passes the base its
 * title and bottom inset, configure pairs each zone by index with a fixed name and range, and each
 * row adds a range label to the stage row it inherits from.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+HRZones.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Extensions/Localized.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

namespace ActivityWorkoutView {

using ActivitySleepView::cardColor;
using ActivitySleepView::cardFont;

HRZonesView::ItemView::ItemView(const std::string& title, const std::string& description,
                                std::int64_t percent, const std::string& duration,
                                const UIColor& color)
    : ActivitySleepView::StagesView::ItemView(title, percent, duration, color) {
    descriptionLabel->setText(description);
    descriptionLabel->setTextColor(cardColor("primary_medium_gray"));
    descriptionLabel->setFont(cardFont("SFProDisplay-Medium", 13));
}

// The base setup comes first because the range label is pinned to titleLabel, and a constraint
// between two views needs them in one hierarchy.
void HRZonesView::ItemView::setup() {
    ActivitySleepView::StagesView::ItemView::setup();
    addSubview(descriptionLabel);
    descriptionLabel->makeConstraints([&](ConstraintMaker& make) {
        make.left().equalTo(titleLabel->rightAnchor()).offset(15);
        make.centerY().equalTo(titleLabel->centerYAnchor());
    });
}

HRZonesView::HRZonesView() : ActivitySleepView::StagesView("HR Zones", 16) {}

void HRZonesView::configure(const HKWorkoutItem& item) {
    static const char* const titles[] = {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"};
    // These texts are fixed and do not follow the workout's own zones. Each ends in a space
    // because the unit is appended directly to it.
    static const char* const ranges[] = {"< 135 ", "136 - 146 ", "147 - 158 ", "159 - 169 ",
                                         "> 170 "};
    const auto unit = localized("bpm_unit");
    const auto zones = item.heartRateZones();
    // The limit of 5 keeps the index inside both arrays, and fewer zones simply give fewer rows.
    // Rows are appended without removing old ones, so a second call would repeat them.
    for (std::size_t i = 0; i < zones.size() && i < 5; ++i)
        stackView->addArrangedSubview(make<ItemView>(titles[i], ranges[i] + unit,
                                                     zones[i].percentage, zones[i].timeText,
                                                     zones[i].color));
}

} // namespace ActivityWorkoutView
