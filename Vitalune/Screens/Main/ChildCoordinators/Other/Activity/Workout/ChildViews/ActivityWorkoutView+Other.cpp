/*
 * Shows a workout's energy and distance as text in two rows of one card. setup creates the rows
 * and pins them below the header, and configure only writes their texts. setup therefore has to
 * run first, since the row pointers are null until then.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Workout/ChildViews/ActivityWorkoutView+Other.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"
#include "Vitalune/Services/HealthKit/HKWorkoutItem.hpp"

#include <charconv>

namespace ActivityWorkoutView {

using ActivitySleepView::cardColor;
using ActivitySleepView::cardFont;

std::string distanceText(double metres) {
    // Rounds on whole hundredths: 1234.567 becomes 123456.7, then 123457, then 1234.57.
    const auto rounded = static_cast<double>(roundedInt(metres * 100)) / 100;
    char text[64];
    // Without a precision, to_chars writes the shortest digits that read back to the same value.
    // It adds no terminating null, so the string is cut at the returned end.
    const auto end = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed).ptr;
    std::string result(text, end);
    // Whole metres come out without a point, so 5000 gets ".0" added, while 12.5 is left alone.
    if (result.find('.') == std::string::npos) result += ".0";
    return result + " m";
}

OtherView::ItemView::ItemView() : AppSubView(CGRect::zero()) {}

void OtherView::ItemView::setup() {
    AppSubView::setup();
    setBackgroundColor(cardColor("#EDF1F3"));
    layer()->setCornerRadius(6);
    titleLabel->setTextColor(cardColor("primary_gray"));
    titleLabel->setFont(cardFont("SFProDisplay-Regular", 15));
    valueLabel->setTextColor(cardColor("primary_medium_black"));
    valueLabel->setFont(cardFont("SFProDisplay-Semibold", 15));
    addSubview(titleLabel);
    addSubview(valueLabel);
    // The row fixes its own height, so the card only has to place its top and sides.
    makeConstraints([](ConstraintMaker& make) { make.height().equalTo(46); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(10);
        make.centerY().equalToSuperview();
    });
    valueLabel->makeConstraints([](ConstraintMaker& make) {
        // The offset is negative because it moves the right edge inwards; a positive one would
        // push the value out of the row.
        make.right().equalToSuperview().offset(-10);
        make.centerY().equalToSuperview();
    });
}

OtherView::OtherView() : AppSubView(CGRect::zero()) {}

void OtherView::setup() {
    AppSubView::setup();
    // The rows must exist before they are added and constrained below, and configure uses them
    // without a null check.
    activeKilocaloriesItemView = make<ItemView>();
    distanceItemView = make<ItemView>();
    contentView->setBackgroundColor(UIColor::whiteColor());
    contentView->layer()->setCornerRadius(12);
    iconImageView->setImage(UIImage::named("ActivitySleep/ico_details"));
    addSubview(contentView);
    // Comes before the row constraints because the first row hangs from lineView, which has to
    // share a hierarchy with it.
    ActivitySleepView::layoutCardHeader(contentView, iconImageView, titleLabel, lineView,
                                        "Other details");
    contentView->addSubview(activeKilocaloriesItemView);
    contentView->addSubview(distanceItemView);
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
        // Below the line stand 16 + 46 + 8 + 46 = 116 pt, which leaves 74 for the header, the line
        // and the space under the rows. Nothing ties the last row to the bottom, so another row
        // needs a larger number here.
        make.height().equalTo(190);
    });
    activeKilocaloriesItemView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(lineView->bottomAnchor()).offset(16);
        make.left().right().equalToSuperview().inset(16);
    });
    distanceItemView->makeConstraints([&](ConstraintMaker& make) {
        make.top().equalTo(activeKilocaloriesItemView->bottomAnchor()).offset(8);
        make.left().right().equalToSuperview().inset(16);
    });
}

// Both rows are written even when one figure is 0. Texts are replaced, not appended, so a later
// call simply shows the new workout.
void OtherView::configure(const HKWorkoutItem& item) {
    activeKilocaloriesItemView->titleLabel->setText("Active Kilocalories");
    activeKilocaloriesItemView->valueLabel->setText(
        std::to_string(roundedInt(item.totalEnergyBurned)) + " kcal");
    distanceItemView->titleLabel->setText("Distance");
    distanceItemView->valueLabel->setText(distanceText(item.totalDistance));
}

} // namespace ActivityWorkoutView
