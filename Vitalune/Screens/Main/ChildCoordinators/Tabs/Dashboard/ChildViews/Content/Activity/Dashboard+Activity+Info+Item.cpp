/*
 * Lays out one card and fills it from either a night or a workout. Both configure() overloads
 * first call showRecord(), which picks between the row with its date and the "No data" label, and
 * then pass plain values on to the columns. The views and constraints are built once; later calls
 * change only texts and visibility, so a card can be filled again at any time.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"

#include "Foundation/Characters.hpp"
#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIFont.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/Sleep/ChildViews/ActivitySleepView+Main.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Date.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Duration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Pulse.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item+Source.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthKit/HKSleepModel.hpp"

#include <numeric>

namespace DashboardView {

using InfoItem = ActivityView::InfoView::ItemView;

// The flag chooses the icon and the tint and nothing else; which configure() suits the card is up
// to the caller.
InfoItem::ItemView(bool isWorkout)
    : AppSubView(CGRect::zero()), isWorkout(isWorkout), dateView(make<DateView>()),
      durationView(make<DurationView>()), pulseView(make<PulseView>()),
      sourceView(make<SourceView>()) {}

void InfoItem::setupViews() {
    setBackgroundColor(UIColor::whiteColor());
    layer()->setCornerRadius(12);
    setClipsToBounds(true);
    iconContentView->setImage(activityIcon(isWorkout));
    // Hidden but still needed: hidden views keep taking part in Auto Layout, and the tinted
    // square, the row and the "No data" label are all placed against this one.
    iconContentView->setHidden(true);
    imageView->layer()->setCornerRadius(6);
    imageView->setBackgroundColor(activityTintColor(isWorkout));
    imageIconView->setImage(activitySmallIcon(isWorkout));
    stackView->setAxis(UILayoutConstraintAxis::horizontal);
    // Equal spacing shares the free width out as equal gaps between the three columns, so each
    // keeps its own width.
    stackView->setDistribution(UIStackView::Distribution::equalSpacing);
    stackView->addArrangedSubview(durationView);
    stackView->addArrangedSubview(pulseView);
    stackView->addArrangedSubview(sourceView);
    emptyLabel->setText("No data");
    emptyLabel->setTextColor(*UIColor::make("#9BAAB8"));
    emptyLabel->setFont(UIFont::systemFont(17));
    addSubview(iconContentView);
    addSubview(imageView);
    addSubview(dateView);
    addSubview(middleContentView);
    addSubview(emptyLabel);
    imageView->addSubview(imageIconView);
    middleContentView->addSubview(stackView);
}

void InfoItem::setup() {
    AppSubView::setup();
    // The height is the card's less 16 (8 above and 8 below); no width is set, so it comes from
    // the image's intrinsic size.
    iconContentView->makeConstraints([](ConstraintMaker& make) {
        make.left().top().equalToSuperview().offset(8);
        make.bottom().equalToSuperview().offset(-8);
    });
    imageView->makeConstraints([&](ConstraintMaker& make) {
        make.center().equalTo(iconContentView);
        make.size().equalTo(iconContentView);
    });
    imageIconView->makeConstraints([](ConstraintMaker& make) {
        make.center().equalToSuperview();
        make.size().equalTo(24);
    });
    emptyLabel->makeConstraints([&](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.left().equalTo(iconContentView->rightAnchor()).offset(25);
    });
    dateView->makeConstraints([](ConstraintMaker& make) {
        make.centerY().equalToSuperview();
        make.right().equalToSuperview().offset(-16);
    });
    // Fills the space between the icon square and the date. Its height comes from the date column,
    // so the row lines up with the two date lines; a hidden date column still supplies it.
    middleContentView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(dateView->heightAnchor());
        make.centerY().equalToSuperview();
        make.right().equalTo(dateView->leftAnchor()).offset(-30);
        make.left().equalTo(iconContentView->rightAnchor()).offset(15);
    });
    stackView->makeConstraints([](ConstraintMaker& make) {
        make.edges().equalToSuperview();
        make.size().equalToSuperview();
    });
    // shared_from_this() needs a card that is already owned by a shared pointer, so this cannot
    // move into the constructor.
    PanelText::bindPressScale(std::static_pointer_cast<UIView>(shared_from_this()), disposeBag);
}

void InfoItem::showRecord(bool hasRecord) {
    middleContentView->setHidden(!hasRecord);
    dateView->setHidden(!hasRecord);
    emptyLabel->setHidden(hasRecord);
}

// For a null night the columns keep their earlier texts, but showRecord(false) has hidden them by
// then.
void InfoItem::configure(const std::shared_ptr<HKSleepHeartRate>& sleep) {
    showRecord(sleep != nullptr);
    if (!sleep) return;
    const auto& range = sleep->sleepRange;
    dateView->configure(range.endDate());
    durationView->configure("Sleep", range.totalSleepTimeText());
    // Stays empty when the night has no heart-rate range, and the pulse column then shows "-".
    std::optional<double> mean;
    if (sleep->heartRateRange) {
        // The 0.0 start keeps the sum in floating point: 60, 70 and 80 add up to 210.0, and
        // divided by 3 give 70.
        const auto& hr = sleep->heartRateRange->hr;
        // An empty list gives not-a-number, which shows "-".
        mean = std::accumulate(hr.begin(), hr.end(), 0.0) / static_cast<double>(hr.size());
    }
    pulseView->configure(mean);
    // Hides the icon inside the column, not the column, so the row's spacing stays as it is.
    sourceView->imageView->setHidden(range.hasNoWatchGroups());
}

void InfoItem::configure(const std::optional<HKWorkoutItem>& workout) {
    showRecord(workout.has_value());
    if (!workout) return;
    dateView->configure(workout->startDate);
    durationView->configure("Workout", workout->durationText());
    pulseView->configure(workout->averageHeartRate());
    // Lower-casing makes the match ignore case: "iPhone14,2" hides the mark, "Watch6,1" shows it,
    // and an empty device type shows it too.
    sourceView->imageView->setHidden(Foundation::lowercased(workout->deviceType).find("iphone") !=
                                     std::string::npos);
}

} // namespace DashboardView
