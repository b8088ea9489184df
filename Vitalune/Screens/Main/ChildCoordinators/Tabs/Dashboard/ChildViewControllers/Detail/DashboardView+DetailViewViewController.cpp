/*
 * Runs the detail screen around one DetailType, kept in type_ as the current state. viewDidLoad
 * fills the page, then bindViews and bindPages connect taps, deletions and outside updates. Taps
 * are mostly forwarded to subjects for the screen's owner, while deletions and refreshes replace
 * type_ with a changed copy and show it again. The pages are bound whatever the kind, so the
 * handlers that change type_ check the kind first. Those replacements keep the kind, on which the
 * title and the bar buttons depend.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UINavigationController.hpp"
#include "Vitalune/Core/UI/ViewControllers/ChildViews/AppBarButtonItem.hpp"
#include "Vitalune/Extensions/UIKit/NSMutableAttributedString+TextStyle.hpp"
#include "Vitalune/Extensions/UIKit/UIViewController+Helpers.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/TrendHelp/Dashboard+TrendHelpViewController.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/LocalNotification/UserDefaults+DecodedValues.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>
#include <set>

namespace DashboardView {

using Kind = DetailType::Kind;
using Notification = LocalNotificationService::NotificationType::Case;

namespace {

constexpr const char* trendFeatureKey = "isTrendFeaturePushScheduled";
constexpr const char* heartScoreSourcePath = "/articles/10.3389/fphys.2018.00424/full";

// Template mode makes the tint colour the picture. withRenderingMode returns a new image, hence
// the reassignment; a missing image skips that step and is passed on as null.
std::shared_ptr<AppBarButtonItem> barButton(const char* image, std::optional<UIColor> tint,
                                            bool isTemplate = false) {
    auto picture = UIImage::named(image);
    if (picture && isTemplate)
        picture = picture->withRenderingMode(UIImage::RenderingMode::alwaysTemplate);
    return Foundation::makeShared<AppBarButtonItem>(std::move(picture), std::move(tint));
}

} // namespace

// Creating the controller already counts as opening the page: for trends and heart score it
// changes user defaults and removes notifications before any view loads. The body reads the
// members, since the parameters have been moved from.
DetailViewViewController::DetailViewViewController(
    DetailType type, Interpreter interpreter, Rx::Observable<DetailType> refreshAllMeasurementsObserver,
    Rx::Observable<std::vector<BloodPressureMeasurement>> forceCloseObserver,
    std::shared_ptr<HealthMonitor::Service> monitor, std::shared_ptr<UserService> users,
    std::shared_ptr<SessionService> session)
    : backNavButton(barButton("HRVResult/Detail/ico_close", std::nullopt)),
      shareNavButton(barButton("NavigationItem/ico_share", std::nullopt)),
      addNavButton(barButton("Dashboard/BloodPressure/ico_add", std::nullopt)),
      infoNavButton(barButton("Stress/Result/ico_info", PanelText::namedColor("primary_medium_black"), true)),
      interpreter(std::move(interpreter)), healthMonitorService(std::move(monitor)),
      userService(std::move(users)), sessionService(std::move(session)), type_(std::move(type)),
      refreshAllMeasurementsObserver_(std::move(refreshAllMeasurementsObserver)),
      forceCloseObserver_(std::move(forceCloseObserver)) {
    backNavButton->button->setAccessibilityIdentifier("detail.close");
    shareNavButton->button->setAccessibilityIdentifier("detail.share");
    addNavButton->button->setAccessibilityIdentifier("bloodPressure.add");
    infoNavButton->button->setAccessibilityIdentifier("detail.info");
    const auto defaults = Foundation::UserDefaults::standard();
    const auto notifications = LocalNotificationService::shared();
    if (type_.kind == Kind::viewAllTrends) {
        const auto storage = healthMonitorService ? healthMonitorService->storageService() : nullptr;
        // With four measurements neither the flag nor the notifications change; with five both
        // steps run. A missing monitor or storage counts as too few.
        if (storage && storage->healthVariabilityCount() >= 5) {
            // A flag that is already true is not written again.
            if (!defaults->optionalBool(trendFeatureKey)) defaults->set(true, trendFeatureKey);
            if (notifications) notifications->removeNotifications(Notification::trends);
        }
    }
    if (type_.kind == Kind::viewAllHeartScore) {
        // The start of the day is stored, not the moment, so openings at 09:10 and 21:40 on one
        // day leave the same value. It is written even when there is no notification service.
        setLastHeartScoreChangedPushSchedulingDate(
            *defaults, Foundation::Calendar::current().startOfDay(Foundation::Date::now()));
        if (notifications) {
            notifications->removeNotifications(Notification::heartScoreIsReady);
            notifications->removeNotifications(Notification::heartScoreIsChanged);
        }
    }
}

// A segmented control reports -1 when no segment is selected, which becomes 0 here; a selected 1
// stays 1.
int DetailViewViewController::selectedTab() {
    const int index = rootView()->overview->segmentedControl->selectedSegmentIndex();
    return std::max(index, 0);
}

// Made on first use and then reused, so repeated style queries get the same label. The text is
// taken from type_ only once, which holds because later values of type_ keep the kind.
const std::shared_ptr<UILabel>& DetailViewViewController::titleLabel() {
    if (titleLabel_) return titleLabel_;
    titleLabel_ = Foundation::makeShared<UILabel>();
    titleLabel_->setTextColor(PanelText::namedColor("primary_medium_black"));
    titleLabel_->setTextAlignment(NSTextAlignment::center);
    PanelText::setStyledText(*titleLabel_, type_.title(), TextStyle::semibold20);
    return titleLabel_;
}

NavigationBarStyle DetailViewViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    // The query is const but titleLabel() may create and store the label, hence the cast. The
    // controller itself must not be a const object.
    style.title = NavigationTitle::view(const_cast<DetailViewViewController*>(this)->titleLabel());
    // A clear bar lets the root view's white band show behind it.
    style.backgroundColor = UIColor::clearColor();
    style.foregroundColor = PanelText::namedColor("primary_medium_black");
    return style;
}

LeftBarItem DetailViewViewController::leftBarItem() const { return LeftBarItem::custom(backNavButton); }

// Apart from trends, the kinds return the stored buttons, the same objects whose taps bindViews
// connects. Trends gets a new item without an image at every call.
std::shared_ptr<UIBarButtonItem> DetailViewViewController::rightBarButtonItem() const {
    switch (type_.kind) {
    case Kind::viewAllMeasurements:
        return shareNavButton;
    case Kind::viewAllTrends:
        return Foundation::makeShared<AppBarButtonItem>(nullptr, std::nullopt);
    case Kind::viewAllBloodPressures:
        return addNavButton;
    case Kind::viewAllHeartScore:
        break;
    }
    return infoNavButton;
}

void DetailViewViewController::viewDidLoad() {
    AppViewController::viewDidLoad();
    // The heart score skips this, as its page needs a user and is filled by refreshHeartScorePage.
    if (type_.kind != Kind::viewAllHeartScore) rootView()->configure(type_, interpreter);
    if (type_.kind == Kind::viewAllHeartScore) {
        // Made before the subscription, because a user delivered at once would otherwise find no
        // view model and give a page without points.
        heartAgeViewModel =
            Foundation::makeShared<DetailViewModel>(healthMonitorService, sessionService);
        if (userService) {
            // Each delivered user fills the page again, on the main scheduler because views
            // change. The delivered value is only a signal; the refresh reads the stored user.
            userService->user()
                .observeOn(Rx::MainScheduler::instance())
                .subscribe([weak = weakSelf()](const VitaluneUser&) {
                    if (const auto self = weak.lock()) self->refreshHeartScorePage();
                })
                .disposed(disposeBag);
        }
    }
    bindViews();
    bindPages();
}

// Connects the bar buttons and the two outside streams. The closures hold the controller weakly,
// because the subscriptions live in its own disposeBag and a strong capture would keep it alive in
// a cycle.
void DetailViewViewController::bindViews() {
    const auto weak = weakSelf();
    tap(backNavButton->button)
        .subscribe([weak](Void) {
            const auto self = weak.lock();
            // Without a controller or a navigation stack the tap does nothing.
            const auto navigation = self ? self->navigationController() : nullptr;
            if (navigation) navigation->popViewController(true);
        })
        .disposed(disposeBag);
    // Not moved to the main scheduler, unlike the refresh stream below, so the source has to emit
    // on the main queue: the handler changes views.
    forceCloseObserver_
        .subscribe([weak](const std::vector<BloodPressureMeasurement>& items) {
            if (const auto self = weak.lock()) self->handleForceClose(items);
        })
        .disposed(disposeBag);
    tap(shareNavButton->button).bind(shareButtonTapped).disposed(disposeBag);
    tap(addNavButton->button).bind(addBloodPressureButtonTapped).disposed(disposeBag);
    tap(infoNavButton->button).bind(heartScoreHelpTappedSubject).disposed(disposeBag);
    refreshAllMeasurementsObserver_.observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const DetailType& fresh) {
            if (const auto self = weak.lock()) self->handleRefresh(fresh);
        })
        .disposed(disposeBag);
}

// Connects the events of all four pages once. Only the shown page can be tapped, so the bindings
// of the hidden ones stay quiet.
void DetailViewViewController::bindPages() {
    const auto weak = weakSelf();
    const auto root = rootView();
    const auto main = Rx::MainScheduler::instance();
    const auto& overview = root->overview;
    const auto& pressures = root->bloodPressuresView;
    const auto& heartScore = root->heartScoreView;
    pressures->emptyView->takeMeasurementTaps().bind(addBloodPressureButtonTapped).disposed(disposeBag);
    overview->measurementsView->emptyView->takeMeasurementTaps().bind(takeMeasurementSubject).disposed(disposeBag);
    overview->measurementItemSelected().bind(measurementItemSelectedSubject).disposed(disposeBag);
    overview->activityItemSelected().bind(activityItemSelectedSubject).disposed(disposeBag);
    // Deletions from both overview lists pass through the main scheduler before type_ and the
    // views change.
    overview->measurementsView->contentView->deleteSubject.asObservable().observeOn(main)
        .subscribe([weak](const HealthVariability& item) {
            if (const auto self = weak.lock()) self->handleMeasurementDeleted(item);
        })
        .disposed(disposeBag);
    overview->activitiesView->contentView->deleteSubject.asObservable().observeOn(main)
        .subscribe([weak](const HKActivityItem& item) {
            if (const auto self = weak.lock()) self->handleActivityDeleted(item);
        })
        .disposed(disposeBag);
    pressures->deleteSubject.asObservable()
        .subscribe([weak](const BloodPressureMeasurement& item) {
            if (const auto self = weak.lock()) self->handleBloodPressureDeleted(item);
        })
        .disposed(disposeBag);
    // The index path is dropped, so selecting a reading sends the same event as the add button and
    // does not say which reading was tapped.
    pressures->collectionView()->itemSelected()
        .map([](const IndexPath&) { return Void{}; })
        .bind(addBloodPressureButtonTapped)
        .disposed(disposeBag);
    heartScore->shareButtonTapSubject.asObservable()
        .subscribe([weak](Void) {
            const auto self = weak.lock();
            // The share event goes to the view model's subject, and is dropped when there is no
            // view model.
            if (self && self->viewModel()) self->viewModel()->heartAgeShareTappedSubject.onNext({});
        })
        .disposed(disposeBag);
    heartScore->openLinkSubject.asObservable()
        .subscribe([weak](Void) {
            if (const auto self = weak.lock()) self->openHeartScoreSource();
        })
        .disposed(disposeBag);
    root->trendsView->unlockView->tapOnHelpButtonSubject.asObservable()
        .subscribe([weak](TrendHelpType type) {
            if (const auto self = weak.lock()) self->presentTrendHelp(type);
        })
        .disposed(disposeBag);
    // The share button follows the overview's segment: shown for measurements, hidden for
    // activities.
    overview->measurementSectionSelectedSubject.asObservable()
        .subscribe([weak](bool isMeasurementSection) {
            if (const auto self = weak.lock()) self->updateShareButton(isMeasurementSection);
        })
        .disposed(disposeBag);
}

// UIKit also calls this when another screen covers this one, so closeSubject means "no longer
// visible" and can fire more than once for one controller.
void DetailViewViewController::viewDidDisappear(bool animated) {
    AppViewController::viewDidDisappear(animated);
    closeSubject.onNext({});
    rootView()->reloadLists();
}

// Without a user service or a stored user the page stays as it is, hidden if it was not filled
// before. A missing view model gives an empty list of points, and the page is still shown.
void DetailViewViewController::refreshHeartScorePage() {
    if (!userService) return;
    const auto stored = userService->storedUserObject();
    if (!stored) return;
    const VitaluneUser user(*stored);
    const auto points = heartAgeViewModel ? heartAgeViewModel->heartAgePoints() : std::vector<HeartAgePoint>{};
    if (type_.kind != Kind::viewAllHeartScore) return;
    // The page is unhidden here because the root view's configure leaves the heart-score page
    // hidden.
    rootView()->heartScoreView->setHidden(false);
    rootView()->heartScoreView->configure(user, points);
}

// A blood-pressure screen stays open and takes `items` as its whole new list, even an empty one.
// The other kinds ignore the items and are popped without animation.
void DetailViewViewController::handleForceClose(const std::vector<BloodPressureMeasurement>& items) {
    if (type_.kind == Kind::viewAllBloodPressures) {
        type_ = DetailType::viewAllBloodPressures(items);
        rootView()->configure(type_, interpreter);
        return;
    }
    if (const auto navigation = navigationController()) navigation->popViewController(false);
}

// Matches by id: with a, b and c shown, deleting b keeps a and c. An id that is not in the list
// removes nothing, but the event is still sent and the page filled again.
void DetailViewViewController::handleMeasurementDeleted(const HealthVariability& item) {
    if (type_.kind != Kind::viewAllMeasurements) return;
    auto kept = type_.measurements;
    std::erase_if(kept, [&](const HealthVariability& m) { return m.id == item.id; });
    // Sent before type_ is replaced, so a subscriber that runs at once still finds the old list in
    // this controller.
    measurementItemDeletedSubject.onNext(item);
    // Index 0 keeps the measurements segment open. The new value is complete before the
    // assignment, so reading type_.activities on the right is well defined.
    type_ = DetailType::viewAllMeasurements(0, std::move(kept), type_.activities);
    const auto root = rootView();
    root->separateImageView->setHidden(true);
    root->overview->setHidden(false);
    root->overview->configure(0, type_.measurements, type_.activities, interpreter);
}

// The same steps as for a measurement, but matched by identity() and with index 1, so the
// activities segment stays open.
void DetailViewViewController::handleActivityDeleted(const HKActivityItem& item) {
    if (type_.kind != Kind::viewAllMeasurements) return;
    auto kept = type_.activities;
    std::erase_if(kept, [&](const HKActivityItem& a) { return a.identity() == item.identity(); });
    activityItemDeletedSubject.onNext(item);
    type_ = DetailType::viewAllMeasurements(1, type_.measurements, std::move(kept));
    const auto root = rootView();
    root->separateImageView->setHidden(true);
    root->overview->setHidden(false);
    root->overview->configure(1, type_.measurements, type_.activities, interpreter);
}

// Merges a refresh into the overview and only ever adds: with a and b shown, a refresh of b and c
// gives a, b and c. An entry missing from `fresh` stays, and one with a known id keeps its shown
// values. The known sets are not extended while merging, so the ids within `fresh` have to be
// unique.
void DetailViewViewController::handleRefresh(const DetailType& fresh) {
    if (type_.kind != Kind::viewAllMeasurements || fresh.kind != Kind::viewAllMeasurements) return;
    std::set<std::string> knownIds, knownActivities;
    for (const auto& m : type_.measurements) knownIds.insert(m.id);
    for (const auto& a : type_.activities) knownActivities.insert(a.identity());
    auto measurements = type_.measurements;
    auto activities = type_.activities;
    bool added = false;
    // The comma keeps both steps under the one condition, so `added` turns true only when
    // something was appended.
    for (const auto& m : fresh.measurements)
        if (!knownIds.count(m.id)) measurements.push_back(m), added = true;
    for (const auto& a : fresh.activities)
        if (!knownActivities.count(a.identity())) activities.push_back(a), added = true;
    // With nothing new, type_ and the views are left untouched.
    if (!added) return;
    // New entries were appended at the end but may be older than those shown, so both lists are
    // put back in ascending order by date. The stable sort keeps known entries before new ones of
    // the same date.
    std::stable_sort(measurements.begin(), measurements.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    std::stable_sort(activities.begin(), activities.end(),
                     [](const auto& a, const auto& b) { return a.date() < b.date(); });
    // No index is given, and the two lists are updated directly instead of through configure, so a
    // refresh does not choose a segment while the user is reading either list.
    type_ = DetailType::viewAllMeasurements(std::nullopt, std::move(measurements), std::move(activities));
    const auto root = rootView();
    root->separateImageView->setHidden(true);
    root->overview->setHidden(false);
    root->overview->measurementsView->update(type_.measurements, interpreter);
    root->overview->activitiesView->update(type_.activities);
}

// Removes the reading by id and shows the rest; deleting the last one brings up the empty view. An
// unknown id changes nothing in the list but still sends the event.
void DetailViewViewController::handleBloodPressureDeleted(const BloodPressureMeasurement& item) {
    if (type_.kind != Kind::viewAllBloodPressures) return;
    auto kept = type_.bloodPressures;
    std::erase_if(kept, [&](const BloodPressureMeasurement& b) { return b.id == item.id; });
    bloodPressureItemDeletedSubject.onNext(item);
    type_ = DetailType::viewAllBloodPressures(std::move(kept));
    const auto root = rootView();
    // Set here because showBloodPressures leaves the separator alone.
    root->separateImageView->setHidden(false);
    root->showBloodPressures(type_.bloodPressures);
}

// Makes a new help screen for each tap, with this screen's interpreter and monitor.
void DetailViewViewController::presentTrendHelp(TrendHelpType type) {
    auto help = make<TrendHelpViewController>(type, interpreter, healthMonitorService);
    present(help, true);
}

// The bar item and its inner button get the same value, so the two cannot disagree.
void DetailViewViewController::updateShareButton(bool isMeasurementSection) {
    shareNavButton->setIsButtonHidden(!isMeasurementSection);
    shareNavButton->button->setHidden(!isMeasurementSection);
}

// An empty host passes no URL at all. Otherwise host and path are simply joined, and as the path
// begins with a slash the host must not end in one. The result of the call is dropped on purpose.
void DetailViewViewController::openHeartScoreSource() {
    (void)openInSafari(*this, sourceArticleHost.empty()
                                  ? std::nullopt
                                  : Foundation::URL::make(sourceArticleHost + heartScoreSourcePath));
}

} // namespace DashboardView
