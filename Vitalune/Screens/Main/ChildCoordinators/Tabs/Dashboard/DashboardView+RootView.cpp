/*
 * Builds the two dashboard designs side by side and keeps both up to date, so switching between
 * them only flips which is hidden. Data flows down through the configure and set methods, which
 * pass each update to the designs whether they are shown or not. Events flow up the other way:
 * most streams join the same subject of both designs through merged(), while a few are joined by
 * hand from controls deeper in the tree. The flag written by setDesign() is the shared state that
 * visibleDesign() and resumeReadinessVideos() read.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardView+RootView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/BouncingButton.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info+Item.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Permission.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Sleep.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity+Workout.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurement.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/Dashboard+LastMeasurementBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/MeasurementContent/Dashboard+MeasurementContent.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIFont.hpp"
#include "UIKit/UIImage.hpp"

namespace DashboardView {

RootView::RootView() : RootView(CGRect::zero()) {}

// The three views are const members, so they have to be created in the initialiser list; the body
// only styles the button. Nothing joins the view tree here, which is left to setupViews().
RootView::RootView(const CGRect& frame)
    : AppSubView(frame), unblockedView(make<UnblockView>()),
      unblockedBlackView(make<UnblockBlackView>()),
      fakeMeasurementButton(Foundation::makeShared<BouncingButton>()) {
    fakeMeasurementButton->setBackgroundColor(UIColor::orangeColor());
    fakeMeasurementButton->setTitle("Force measurement", UIControlState::normal);
    fakeMeasurementButton->setTitleColor(UIColor::whiteColor(), UIControlState::normal);
    // The title label can be null, so the font is set only when there is one. If the Poppins face
    // cannot be loaded, the bold system font at the same size of 18 takes its place.
    if (const auto label = fakeMeasurementButton->titleLabel())
        label->setFont(UIFont::make("Poppins-Bold", 18).value_or(UIFont::boldSystemFont(18)));
    fakeMeasurementButton->layer()->setCornerRadius(25);
    fakeMeasurementButton->setClipsToBounds(true);
    fakeMeasurementButton->setHidden(true);
}

RootView::~RootView() = default;

// Later subviews are drawn above earlier ones, so the button lies over both designs and stays
// visible and tappable when it is unhidden. Adding a design after it would cover it.
void RootView::setupViews() {
    addSubview(unblockedView);
    addSubview(unblockedBlackView);
    addSubview(fakeMeasurementButton);
}

// The constraints refer to the superview, so setupViews() must have added the views before this
// runs.
void RootView::setup() {
    AppSubView::setup();
    // Both designs fill the root view and overlap completely, which is why hiding one is enough to
    // switch, with no layout change.
    for (const auto& design : designs())
        design->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    fakeMeasurementButton->makeConstraints([](ConstraintMaker& make) {
        make.height().equalTo(46);
        make.centerX().equalToSuperview();
        // The inset applies to each side: in a root view 390 points wide the button is 390 - 64 =
        // 326 points wide.
        make.left().right().equalToSuperview().inset(32);
        // A negative offset moves the button up from the bottom edge. With its height of 46 it
        // covers the band from 90 to 136 points above the bottom on a device with a notch, and
        // from 70 to 116 on others.
        make.bottom().equalToSuperview().offset(Device::hasNotch() ? -90 : -70);
    });
}

std::shared_ptr<UnblockContentView> RootView::visibleDesign() const {
    if (dashboardNewActivityMeasurementStyle) return unblockedBlackView;
    return unblockedView;
}

// Builds a new vector on each call, but the pointers in it are shared, so changes made through
// them reach the real views.
std::vector<std::shared_ptr<UnblockContentView>> RootView::designs() const {
    return {unblockedView, unblockedBlackView};
}

// The flag and both hidden states change together here. Writing the public flag directly would
// leave visibleDesign() naming a view that is not the one on screen.
void RootView::setDesign(bool isNewStyle) {
    dashboardNewActivityMeasurementStyle = isNewStyle;
    unblockedView->setHidden(isNewStyle);
    unblockedBlackView->setHidden(!isNewStyle);
}

// The settings button sits inside each header rather than being a subject of the content view, so
// merged() cannot reach it. A hidden view receives no touches, so taps come from the shown design.
Rx::Observable<RootView::Void> RootView::settingsTapped() const {
    return Rx::Observable<Void>::merge(
        {tap(unblockedView->headerView->settingsNavButton->button),
         tap(unblockedBlackView->headerView->settingsNavButton->button)});
}

// merged() takes a pointer to member, so one argument picks the same subject in both designs.
// These are publish subjects: an event sent before anyone subscribes is lost. No check is made on
// which design is shown, so an event sent by the hidden one would pass too.
Rx::Observable<RootView::Void> RootView::takeMeasurement() const {
    return merged(&UnblockContentView::takeMeasurementSubject);
}
Rx::Observable<HealthVariability> RootView::openLastMeasurement() const {
    return merged(&UnblockContentView::openLastMeasurementSubject);
}
Rx::Observable<RootView::Void> RootView::viewAllMeasurement() const {
    return merged(&UnblockContentView::viewAllMeasurementSubject);
}
Rx::Observable<RootView::Void> RootView::openStartChallenge() const {
    return merged(&UnblockContentView::openStartChallengeSubject);
}
Rx::Observable<RootView::Void> RootView::openVideo() const {
    return merged(&UnblockContentView::openVideoSubject);
}
Rx::Observable<RootView::Void> RootView::heartRiskTapped() const {
    return merged(&UnblockContentView::heartRiskTappedSubject);
}
Rx::Observable<std::optional<CGRect>> RootView::openInsights() const {
    return merged(&UnblockContentView::openInsightsSubject);
}
Rx::Observable<RootView::Void> RootView::openHeartHealthReport() const {
    return merged(&UnblockContentView::openHeartHealthReportSubject);
}
Rx::Observable<RootView::Void> RootView::openBloodPressure() const {
    return merged(&UnblockContentView::openBloodPressureSubject);
}
Rx::Observable<bool> RootView::openReadiness() const {
    return merged(&UnblockContentView::openReadinessSubject);
}
Rx::Observable<RootView::Void> RootView::refreshHealthKit() const {
    return merged(&UnblockContentView::refreshHealthKitSubject);
}
// The argument names the content view's member, not this method, although the two share a name.
Rx::Observable<Foundation::Date> RootView::selectedCalendarDateChanged() const {
    return merged(&UnblockContentView::selectedCalendarDateChanged);
}
Rx::Observable<RootView::Void> RootView::healthKitDeviceTapped() const {
    return merged(&UnblockContentView::healthKitDeviceTappedSubject);
}
Rx::Observable<std::optional<CGRect>> RootView::openMeasuringDevice() const {
    return merged(&UnblockContentView::openMeasuringDeviceSubject);
}
Rx::Observable<std::optional<CGRect>> RootView::openHowToMeasureWatch() const {
    return merged(&UnblockContentView::openHowToMeasureWatchSubject);
}
Rx::Observable<RootView::Void> RootView::comparisonOpen() const {
    return merged(&UnblockContentView::comparisonOpenSubject);
}
Rx::Observable<RootView::Void> RootView::viewAllActivity() const {
    return merged(&UnblockContentView::viewAllActivitySubject);
}
Rx::Observable<RootView::Void> RootView::requestPermissionActivity() const {
    return merged(&UnblockContentView::requestPermissionActivitySubject);
}
Rx::Observable<RootView::Void> RootView::openLastSleep() const {
    return merged(&UnblockContentView::openLastSleepSubject);
}
Rx::Observable<RootView::Void> RootView::openLastWorkout() const {
    return merged(&UnblockContentView::openLastWorkoutSubject);
}
// The relay belongs to the podcast collection view inside each design, so the two are merged by
// hand.
Rx::Observable<PodcastPlaylist> RootView::podcastCollectionRelay() const {
    return Rx::Observable<PodcastPlaylist>::merge(
        {unblockedView->podcastCollectionView->podcastCollectionRelay,
         unblockedBlackView->podcastCollectionView->podcastCollectionRelay});
}
Rx::Observable<RootView::Void> RootView::trendOpen() const {
    return merged(&UnblockContentView::trendOpenSubject);
}
Rx::Observable<RootView::Void> RootView::heartAgeTapped() const {
    return merged(&UnblockContentView::heartAgeTappedSubject);
}
Rx::Observable<RootView::Void> RootView::fakeMeasurementTapped() const {
    return tap(fakeMeasurementButton);
}

// The designs are configured one by one because their panels differ: only the older design's
// lastMeasurementView takes the interpreter. An empty measurement is passed on to all four panels
// as it is.
void RootView::configureLastMeasurement(const std::optional<HealthVariability>& measurement,
                                        const Interpreter& interpreter, bool scrollToTop) {
    for (const auto& design : designs())
        if (scrollToTop) design->scrollView->setContentOffset({0, 0}, true);
    unblockedView->lastMeasurementView->configure(measurement, interpreter);
    unblockedView->oldLastMeasurentView->configure(measurement);
    unblockedBlackView->lastMeasurementView->configure(measurement);
    unblockedBlackView->oldLastMeasurentView->configure(measurement);
}

// A sleep result also switches the older design's panel from the permission request to its info
// view. configureWorkout() does the same, so whichever arrives first makes the switch and the
// order of the two does not matter.
void RootView::configureSleep(const std::shared_ptr<HKSleepHeartRate>& sleep) {
    const auto& older = unblockedView->activityView;
    older->permissionView->setHidden(true);
    older->infoView->setHidden(false);
    older->infoView->sleepView->configure(sleep);
    unblockedBlackView->activityView->sleepView->configure(sleep);
}

void RootView::configureWorkout(const std::optional<HKWorkoutItem>& workout) {
    const auto& older = unblockedView->activityView;
    older->permissionView->setHidden(true);
    older->infoView->setHidden(false);
    older->infoView->workoutView->configure(workout);
    unblockedBlackView->activityView->workoutView->configure(workout);
}

// The older design's side of this is undone by the next configureSleep() or configureWorkout(),
// which hide permissionView again.
void RootView::showActivityPermissionRequest() {
    unblockedView->activityView->showPermission();
    unblockedBlackView->activityView->setHidden(true);
}

// Both conditions must hold: with health data available and notAuthorized true the card shows, and
// if either is false it is hidden.
void RootView::updateHealthKitState(bool notAuthorized) {
    const bool visible = HKHealthStore::isHealthDataAvailable() && notAuthorized;
    for (const auto& design : designs())
        design->configureHealthKitDevice(visible);
}

void RootView::setSyncState(HealthKitBeatsState state) {
    // States other than refresh and sync fall through to the default style, including ones added
    // to the enum later.
    const auto style = state == HealthKitBeatsState::refresh ? SyncButton::Style::refresh
                       : state == HealthKitBeatsState::sync  ? SyncButton::Style::sync
                                                             : SyncButton::Style::default_;
    for (const auto& design : designs()) {
        // applyState() takes no argument, so the new style has to be stored first.
        // startSyncLoading() reads the same field later.
        design->headerView->syncNavButton->state = style;
        design->headerView->syncNavButton->applyState();
    }
}

void RootView::startSyncLoading() {
    for (const auto& design : designs()) {
        const auto& sync = design->headerView->syncNavButton;
        // Buttons in another style are skipped, so setSyncState() with the sync state must come
        // before this call for the animation to start.
        if (sync->state != SyncButton::Style::sync) continue;
        sync->button->setImage(nullptr, UIControlState::normal);
        sync->loadingView->setHidden(false);
        sync->loadingView->play();
    }
}

// The setters take a hidden flag, hence the negation. The source view is updated outside the loop
// because it is reached through the older design's own lastMeasurementView.
void RootView::setHealthKitMarkersVisible(bool visible) {
    for (const auto& design : designs())
        design->oldLastMeasurentView->viewAll->healthKitMarkerImageView->setHidden(!visible);
    unblockedView->lastMeasurementView->infoView->sourceView->setHidden(!visible);
}

void RootView::resumeReadinessVideos() {
    if (dashboardNewActivityMeasurementStyle) return;
    // A layer may have no player yet, in which case it is passed over. Playing continues from the
    // player's current position rather than from the start.
    for (const auto& design : designs())
        if (const auto& player = design->readinessCard()->backgroundVideoLayer->player())
            player->play();
}

void RootView::hideHealthKitMeasurementBanner() {
    for (const auto& design : designs())
        design->hideHealthKitMeasurementBanner();
}

} // namespace DashboardView
