/*
 * Turns a night's durations into two percentages and draws each as a card with a half-ring gauge.
 * EfficiencyRecoveryView::configure takes both figures from sleepRatings, asks sleepLevel for the
 * matching word and colour, and hands all of it to an ItemView. The cards are created in setup, so
 * setup has to run before configure. The percentages may exceed what a card shows, since ItemView
 * applies its own limit.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+EfficiencyRecovery.hpp"

#include "Foundation/Shared.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIImage.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Reusable/Circular.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Card.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <algorithm>

namespace ActivitySleepView {

// Uses the stage durations when the night has watch groups and the plain asleep and in-bed times
// otherwise. The operands are converted to double before dividing, so fractions survive until the
// final rounding and a zero divisor gives NaN or infinity instead of an integer fault.
SleepRatings sleepRatings(const HKSleepRange& range) {
    if (range.hasNoWatchGroups()) {
        const auto asleep = static_cast<double>(minutes(range.asleepTimeText()));
        const auto efficiency = asleep / static_cast<double>(inBedMinutes(range)) * 100;
        // Without stages, recovery is measured against 480 minutes of sleep: 360 minutes give 75,
        // while 480 would give 100 and are cut to 93. Efficiency gets no cap here.
        return {roundedInt(efficiency), roundedInt(std::min(asleep * 100 / 480, 93.0))};
    }
    const auto stages = range.stageDurations();
    const auto asleep = stages.rem + stages.deep + stages.core;
    // Time in bed outside the recorded stages does not count: 420 asleep and 30 awake give 420 /
    // 450, which rounds to 93.
    const auto efficiency =
        static_cast<double>(asleep) / static_cast<double>(asleep + stages.awake) * 100;
    const auto total = static_cast<double>(minutes(range.totalSleepTimeText()));
    const auto restorative = static_cast<double>(minutes(range.restorativeSleepTimeText()));
    // The aim is 30 % of the total sleep. For 450 minutes that is 135, so 108 restorative minutes
    // give a recovery of 80.
    const auto recovery = restorative * 100 / (total * 0.3);
    // NaN passes the cap untouched and rounds to 0; infinity is capped.
    return {roundedInt(efficiency), roundedInt(recovery > 97 ? 97.0 : recovery)};
}

EfficiencyRecoveryView::ItemView::ItemView() : AppSubView(CGRect::zero()) {}

// Uses shared_from_this, so it cannot be called from the constructor. The title and icon stay open
// until configure.
void EfficiencyRecoveryView::ItemView::setup() {
    AppSubView::setup();
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(12);
    layoutCardHeader(std::static_pointer_cast<UIView>(shared_from_this()), iconImageView, titleLabel, lineView, "");
    titleLabel->setAdjustsFontSizeToFitWidth(true);
    titleLabel->setMinimumScaleFactor(0.5);
    progressContentView->setClipsToBounds(true);
    stateLabel->setFont(cardFont("SFProDisplay-Semibold", 15));
    valueLabel->setTextAlignment(NSTextAlignment::center);
    valueLabel->setTextColor(cardColor("primary_medium_black"));
    valueLabel->setFont(cardFont("SFProDisplay-Medium", 32));
    valueLabel->setAdjustsFontSizeToFitWidth(true);
    valueLabel->setMinimumScaleFactor(0.5);
    addSubview(progressContentView);
    addSubview(stateLabel);
    addSubview(valueLabel);
    // The shared header leaves the title's right edge free; this bound gives the font shrinking a
    // width to fit.
    titleLabel->makeConstraints(
        [&](ConstraintMaker& make) { make.right().equalTo(lineView->rightAnchor()); });
    // Half as high as it is wide and clipping its content, this view is the window that cuts the
    // full ring down to its upper half.
    progressContentView->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(lineView->bottomAnchor()).offset(16);
        make.width().equalTo(lineView);
        make.height().equalTo(progressContentView->widthAnchor()).multipliedBy(0.5);
    });
    valueLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.bottom().equalTo(progressContentView->bottomAnchor()).offset(6);
        make.width().equalTo(progressContentView).multipliedBy(0.8);
        make.height().equalTo(progressContentView->heightAnchor()).multipliedBy(0.5);
    });
    stateLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerX().equalToSuperview();
        make.top().equalTo(valueLabel->bottomAnchor()).offset(-2);
    });
    // The card's height follows from its content, ending 16 pt below the level word.
    makeConstraints(
        [&](ConstraintMaker& make) { make.bottom().equalTo(stateLabel->bottomAnchor()).offset(16); });
}

void EfficiencyRecoveryView::ItemView::configure(const std::string& title,
                                                 const std::shared_ptr<UIImage>& icon,
                                                 std::int64_t percent, const UIColor& color,
                                                 const std::string& stateText) {
    stateLabel->setText(stateText);
    stateLabel->setTextColor(color);
    // The limit affects the figure and the arc, not the level: a rating of 99 reads "97%" but
    // keeps the word and colour chosen for 99.
    const auto shown = std::clamp<std::int64_t>(percent, 0, 97);
    valueLabel->setText(std::to_string(shown) + "%");
    iconImageView->setImage(icon);
    titleLabel->setText(DashboardView::PanelText::uppercased(title));
    // The two segments share 100 units over the full circle, of which 50 are visible, hence the
    // halving. For 80 % the coloured segment is 40 and the grey one 60, 10 of it in view. The
    // minimum of 3 keeps a sliver of colour at 0 %: 1.5 against 98.5.
    const auto segment = std::max(static_cast<CGFloat>(shown), CGFloat(3)) * 0.5;
    const auto gauge = Foundation::makeShared<Circular>(
        std::vector<CGFloat>{segment, 100 - segment},
        std::vector<UIColor>{color, cardColor("#DBE1E9")},
        Circular::AnimationStyle::animationFanAll, Circular::PercentageStyle::none);
    gauge->startAngle = -180;
    gauge->rounded = false;
    gauge->setAnimationType(Circular::AnimationStyle::none);
    gauge->setShowPercentageStyle(Circular::PercentageStyle::none);
    gauge->setLineWidth(8);
    progressContentView->addSubview(gauge);
    // Centring the square gauge on the window's bottom edge puts its lower half outside the
    // clipped area.
    gauge->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.height().equalTo(gauge->widthAnchor());
        make.centerY().equalTo(progressContentView->bottomAnchor());
    });
}

EfficiencyRecoveryView::EfficiencyRecoveryView() : AppSubView(CGRect::zero()) {}

void EfficiencyRecoveryView::setup() {
    AppSubView::setup();
    efficiencyContentView = make<ItemView>();
    recoveryContentView = make<ItemView>();
    addSubview(contentView);
    contentView->addSubview(efficiencyContentView);
    contentView->addSubview(recoveryContentView);
    contentView->makeConstraints([](ConstraintMaker& make) {
        make.top().bottom().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
    });
    // Each card stops 8 pt short of the centre, which leaves a 16 pt gap between them.
    efficiencyContentView->makeConstraints([&](ConstraintMaker& make) {
        make.left().top().bottom().equalToSuperview();
        make.right().equalTo(centerXAnchor()).offset(-8);
    });
    recoveryContentView->makeConstraints([&](ConstraintMaker& make) {
        make.right().top().bottom().equalToSuperview();
        make.left().equalTo(centerXAnchor()).offset(8);
    });
    // The efficiency card sets the height of the whole block; the recovery card is stretched to
    // the same top and bottom.
    makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(efficiencyContentView->heightAnchor());
    });
}

void EfficiencyRecoveryView::configure(const HKSleepHeartRate& range) {
    const auto ratings = sleepRatings(range.sleepRange);
    const auto efficiency = sleepLevel(ratings.efficiency);
    efficiencyContentView->configure("Efficiency", UIImage::named("ActivitySleep/ico_efficiency"),
                                     ratings.efficiency, efficiency.color, efficiency.text);
    const auto recovery = sleepLevel(ratings.recovery);
    recoveryContentView->configure("Recovery", UIImage::named("ActivitySleep/ico_recovery"),
                                   ratings.recovery, recovery.color, recovery.text);
}

} // namespace ActivitySleepView
