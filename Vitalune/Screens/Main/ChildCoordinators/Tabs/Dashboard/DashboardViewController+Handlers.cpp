// The dashboard controller's handlers: the detail pages, the sheets and stories it opens itself,
// and the small cards and panels it keeps in step.

#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Vitalune/Core/UI/UIViewController+TopMost.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/HowToMeasureWatch/Dashboard+HowToMeasureWatchInfoView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InsightsInfo/Dashboard+InsightsInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/InstaStory/Insights+InstaStoryExplorerViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Info/MeasuringDevice/DashboardView+MesuringDeviceInfoViewController.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+Activity.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Activity/Dashboard+ActivityBlack.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+StartChallenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "UIKit/UIApplication.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIWindow.hpp"

namespace {

using Nothing = std::monostate;
using DashboardView::DetailType;

std::shared_ptr<Foundation::UserDefaults> standardDefaults() {
    return Foundation::UserDefaults::standard();
}

// Takes the event by value so that a temporary built at the call can be moved on to the service.
void trackDashboard(AnalyticsEvent event) { AnalyticsService::shared()->track(std::move(event)); }

// Binds `sheet` and presents it over the full screen from `host`, animated.
template <class Sheet>
void presentSheet(UIViewController& host, const std::shared_ptr<Sheet>& sheet) {
    // UIKit reads the presentation style when the sheet is presented, so it has to be set before
    // present().
    sheet->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    sheet->bind();
    host.present(sheet, true);
}

// A missing setting counts as off. Only `card` and `full` show readiness; any other type hides it.
bool isReadinessShown(const MediaSourceSettings& settings) {
    const auto type = settings._readinessFeature.value_or(ReadinessType::off);
    return type == ReadinessType::card || type == ReadinessType::full;
}

} // namespace

// Closures and delegates take this instead of `this`, so they neither keep the controller alive
// nor outlive it unnoticed. shared_from_this() needs an owning shared_ptr, so this can't be called
// from the constructor.
std::weak_ptr<DashboardViewController> DashboardViewController::weakSelf() {
    return std::static_pointer_cast<DashboardViewController>(shared_from_this());
}

// ---- Detail pages -----------------------------------------------------------------------------

std::vector<BloodPressureMeasurement> DashboardViewController::bloodPressuresOldestFirst() const {
    // Without a health monitor service the result is an empty list, which callers can't tell from
    // an empty store.
    const auto& service = viewModel()->healthMonitorService;
    auto items = service ? service->storageService()->bloodPressureItems()
                         : std::vector<BloodPressureMeasurement>{};
    // The stable sort keeps entries with equal dates in the order the store returned them, so a
    // reread does not shuffle them.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    return items;
}

// Both the HealthKit service and its activity service may be absent; either case gives an empty
// list.
std::vector<HKActivityItem> DashboardViewController::activityItems() const {
    const auto& healthKit = viewModel()->healthKitService;
    if (!healthKit || !healthKit->activityService) return {};
    return healthKit->activityService->activityItems();
}

// Called when the measurement page opens and again on each refresh of it. The stored flag is reset
// as well as the banner, since hiding the banner alone would leave the flag set.
void DashboardViewController::clearNewBeats() {
    standardDefaults()->set(false, HealthKitService::hasNewBeatsKey);
    rootView()->hideHealthKitMeasurementBanner();
}

// Opens the same page kind as openAllActivities(), with the same two lists; only the index, 0 here
// and 1 there, and the tracked name differ.
void DashboardViewController::openAllMeasurements() {
    trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::viewAllMeasurementsTapped("measurements")));
    showDetail(DetailType::viewAllMeasurements(0, viewModel()->measurementsNewestFirst(), activityItems()));
    clearNewBeats();
}

void DashboardViewController::openAllActivities() {
    trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::viewAllMeasurementsTapped("activity")));
    // Both lists are passed although the tap was on activities, because the page kind holds
    // measurements and activities together.
    showDetail(DetailType::viewAllMeasurements(1, viewModel()->measurementsNewestFirst(), activityItems()));
    clearNewBeats();
}

void DashboardViewController::openTrends() {
    trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::viewAllTrendsTapped()));
    // The measurements are a snapshot. showDetail() gives this kind no refreshed list, only the
    // empty lists sent on a save or a forced close.
    showDetail(DetailType::viewAllTrends(viewModel()->measurementsNewestFirst()));
}

void DashboardViewController::openBloodPressures() {
    trackDashboard(AnalyticsEvent::bloodPressure(AnalyticsBloodPressureEvent::opened()));
    // Uses the same ordering helper as the refresh in showDetail(), so the list keeps its order
    // when a new entry arrives.
    showDetail(DetailType::viewAllBloodPressures(bloodPressuresOldestFirst()));
}

// Opens only if the heart age screen was completed and the detail screen is unlocked. A flag that
// was never stored counts as not completed. The event is tracked after both checks, so refused
// taps are not counted.
void DashboardViewController::openHeartScoreDetail() {
    const auto completed =
        standardDefaults()->optionalBool(DashboardViewModel::didHeartAgeScreenCompletedKey);
    if (!completed.value_or(false) || !heartAgeDetailScreenUnlocked) return;
    showDetail(DetailType::viewAllHeartScore());
    trackDashboard(AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent::heart_score_stats_opened()));
}

// ---- Sheets and stories -----------------------------------------------------------------------

std::vector<std::string> DashboardViewController::sortedFavorites() const {
    const auto& content = viewModel()->instaContentService;
    auto favorites = content ? content->favoriteStoryIds() : std::vector<std::string>{};
    std::sort(favorites.begin(), favorites.end());
    return favorites;
}

// Opens the explorer at the tapped story, after removing stories that have no slides. This shifts
// positions, so the start index is looked up again by id. With stories A, B and C where B has no
// slides, tapping C (index 2) keeps A and C and starts at index 1.
void DashboardViewController::openStory(std::size_t index, const std::vector<InstaStory>& stories) {
    const auto& content = viewModel()->instaContentService;
    // The index is checked before it is used below, as stories[index] has no bounds check of its
    // own.
    if (index >= stories.size() || !content) return;
    const auto& tapped = stories[index].item;
    // This check also ensures that the search below succeeds: a story with slides is always among
    // those kept, so `found` is never the end iterator.
    if (tapped.slides().empty()) return;
    std::vector<InstaStory::Item> kept;
    for (const auto& story : stories)
        if (!story.item.slides().empty()) kept.push_back(story.item);
    // If two kept stories share an id, the first of them becomes the start.
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&](const auto& item) { return item.id == tapped.id; });
    const auto explorer = make<InstaStoryExplorerViewController>(
        kept, static_cast<std::size_t>(found - kept.begin()), sortedFavorites(),
        content->videoPrefetchedSubject.asObservable(), Rx::Observable<Nothing>::empty());
    // The delegate brings the explorer's reports back here: storyExplorerDidOpen() asks for the
    // story's download and storyExplorerDidClose() saves changed favourites.
    explorer->delegate = weakSelf();
    explorer->bind();
    present(explorer, false);
}

// The sheet starts from the stored favourites and, through its delegate, returns the edited list
// to insightsInfoDidClose().
void DashboardViewController::openArticle(const std::string& storyId) {
    const auto sheet = make<DashboardView::InsightsInfoViewController>(storyId, sortedFavorites());
    sheet->delegate = weakSelf();
    presentSheet(*this, sheet);
}

// General variant of the sheet, with no story id and an empty favourites list. It gets no
// delegate: favoritesDidChange() would treat that empty list as a change whenever favourites are
// stored.
void DashboardViewController::openInsightsInfo() {
    trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::healthInsightsTapped()));
    presentSheet(*this, make<DashboardView::InsightsInfoViewController>(std::nullopt,
                                                                       std::vector<std::string>{}));
}

// Does not use presentSheet(), because the presentation style belongs on the navigation controller
// being presented while bind() belongs on the page inside it.
void DashboardViewController::openMeasuringDeviceInfo() {
    trackDashboard(AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::awHowToConnectTapped()));
    const auto info = make<DashboardView::MesuringDeviceInfoViewController>();
    info->delegate = weakSelf();
    info->bind();
    const auto navigation = make<UINavigationController>(info);
    navigation->setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    present(navigation, true);
}

void DashboardViewController::openHowToMeasureWatch() {
    trackDashboard(AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::awHowToMeasureTapped()));
    presentSheet(*this, make<DashboardView::HowToMeasureWatchInfoViewController>());
}

void DashboardViewController::favoritesDidChange(const std::vector<std::string>& favorites) {
    // Closing a story without touching the favourites writes nothing. The comparison depends on
    // order, so the same ids in a different order count as a change and are saved.
    if (favorites == sortedFavorites()) return;
    // A failed save is logged; the favourites shown are read back from the store.
    (void)viewModel()->instaContentService->saveFavorites(favorites);
}

void DashboardViewController::requestStoryDownload(const InstaStory::Item& story) {
    viewModel()->requestDownloadStory.onNext(story);
}

void DashboardViewController::storyExplorerDidClose(const std::vector<std::string>& favorites) {
    favoritesDidChange(favorites);
}

void DashboardViewController::storyExplorerDidOpen(const InstaStory::Item& story) {
    requestStoryDownload(story);
}

void DashboardViewController::insightsInfoDidClose(const std::vector<std::string>& favorites) {
    favoritesDidChange(favorites);
}

void DashboardViewController::didTapHealthKitConnect(
    const std::shared_ptr<UINavigationController>& navigationController) {
    // Passes on the navigation controller of the device page, so that the connect flow gets the
    // one on screen rather than the dashboard's own.
    viewModel()->healthKitConnectFromMeasuringDeviceScreenTappedSubject.onNext(navigationController);
}

// ---- Cards and panels -------------------------------------------------------------------------

void DashboardViewController::closeSurveyCard() {
    trackDashboard(AnalyticsEvent::survey(AnalyticsSurveyEvent::closed()));
    // Stored first, so the flag is already true when updateSurveyCard() runs.
    standardDefaults()->set(true, "isSurveyClosed");
    updateSurveyCard();
}

// Opening the survey retires the card through the same flag as closing it, but without tracking a
// close.
void DashboardViewController::surveyOpened() {
    standardDefaults()->set(true, "isSurveyClosed");
    updateSurveyCard();
}

void DashboardViewController::closeFakedoorCard() {
    trackDashboard(AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent::deviceClosed()));
    // Only the design now visible is changed directly; the stored flag is what remains of the
    // choice afterwards.
    rootView()->visibleDesign()->fakedoorView->setHidden(true);
    standardDefaults()->set(true, DashboardViewModel::isFakedoorHiddenKey);
}

void DashboardViewController::closeChallengeInvitation() {
    rootView()->visibleDesign()->challengeView->setHidden(true);
    standardDefaults()->set(true, "isChallengeTopCardHidden");
}

void DashboardViewController::resetChallenge() {
    // Clearing the start date puts the challenge back to not started. It has to happen before the
    // cards are updated.
    ChallengeConfig(standardDefaults()).setChallengeStartDate(std::nullopt);
    updateChallengeCards();
}

void DashboardViewController::refreshChallengeCards() { updateChallengeCards(); }

void DashboardViewController::hideStartChallengeCard() {
    rootView()->visibleDesign()->startChallengeView->setHidden(true);
}

void DashboardViewController::hideInsightsChallengeCard() {
    rootView()->visibleDesign()->healthInsightsView->challengeView->setHidden(true);
}

// The start card and the progress card exclude each other: this method and showChallengeProgress()
// each hide one and show the other.
void DashboardViewController::showStartChallengeCard() {
    const auto design = rootView()->visibleDesign();
    design->startChallengeView->setHidden(false);
    design->challengeProgressView->setHidden(true);
}

// Days left, never below 1, so a challenge on or past its last day still reads as one day. If the
// count were 7, then 5 days passed gives 2, 6 gives 1, and 9 gives -2, which becomes 1. The
// subtraction is done in 64 bits and narrowed afterwards.
int DashboardViewController::challengeDaysLeft(std::int64_t daysPassed) {
    const auto left = static_cast<std::int64_t>(ChallengeConfig::daysCount()) - daysPassed;
    return left >= 2 ? static_cast<int>(left) : 1;
}

void DashboardViewController::showChallengeProgress() {
    const auto design = rootView()->visibleDesign();
    design->startChallengeView->setHidden(true);
    const auto& progress = design->challengeProgressView;
    const auto day = viewModel()->challengeDay();
    // Both day values are set before configure(), which is handed the daysLeft just computed. The
    // day is read once so that the two values agree.
    progress->daysPassed = static_cast<int>(day);
    progress->daysLeft = challengeDaysLeft(day);
    progress->setHidden(false);
    progress->configure(progress->daysLeft, false);
}

void DashboardViewController::showChallengeCompleted() {
    const auto design = rootView()->visibleDesign();
    design->startChallengeView->setHidden(true);
    design->challengeProgressView->showCompletedState();
}

// Opens the calculated heart age only if a dashboard is the topmost screen and the heart age
// screen was not completed before. If another screen covers it, nothing is sent and no retry is
// set up here.
void DashboardViewController::heartAgeTimerFinished() {
    const auto window = UIApplication::shared()->keyWindow();
    if (!window) return;
    const auto top = topMostViewController(window->rootViewController());
    // Tests the type of the top screen, not whether it is this very instance.
    if (!std::dynamic_pointer_cast<DashboardViewController>(top)) return;
    const auto completed =
        standardDefaults()->optionalBool(DashboardViewModel::didHeartAgeScreenCompletedKey);
    if (completed.value_or(false)) return;
    viewModel()->openHeartAgeCalculatedScreen.onNext({});
}

void DashboardViewController::selectReadinessDate(Foundation::Date date) {
    const auto& service = viewModel()->healthMonitorService;
    if (!service) return;
    // Choosing the date already selected does no work. With no date selected the optional is empty
    // and differs from any date, so the first choice always goes through. Whole dates are
    // compared, so two moments of one day count as different.
    if (service->readinessesSelectedDate() == std::optional(date)) return;
    // The order matters: the selection is stored, the readinesses are updated for it, and only
    // then is the card configured. The service is updated even while readiness is hidden.
    service->setReadinessesSelectedDate(date);
    service->updateReadinesses(date);
    if (isReadinessShown(settings())) configureReadiness();
}

// Returns to no selected date. Unlike selectReadinessDate() it has no early return, so the
// readinesses are updated even if none was selected.
void DashboardViewController::resetReadinessDate() {
    const auto& service = viewModel()->healthMonitorService;
    if (!service) return;
    service->setReadinessesSelectedDate(std::nullopt);
    service->updateReadinesses(std::nullopt);
    if (isReadinessShown(settings())) configureReadiness();
}

// Compares calendar days, not elapsed time. From 23:50 to 00:10 is a new day after only 20
// minutes, while 00:10 to 23:50 on one date is not. A `since` on a later day gives false.
bool DashboardViewController::isNewDay(Foundation::Date since) {
    const auto calendar = Foundation::Calendar::current();
    return calendar.startOfDay(Foundation::Date::now()) > calendar.startOfDay(since);
}

void DashboardViewController::trackCardScrolled(ScrolledCard card) {
    // Scroll events need both remote settings, the new activity style and the scrolling events; a
    // missing one counts as off.
    const auto& remote = settings();
    if (!remote._dashboardNewActivityMeasurementStyle.value_or(false) ||
        !remote._dashboardScrollingEvents.value_or(false))
        return;
    switch (card) {
    case ScrolledCard::sleep:
        trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::sleepDashScrolled()));
        break;
    case ScrolledCard::workout:
        trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::workoutDashScrolled()));
        break;
    case ScrolledCard::lastMeasurement:
        trackDashboard(AnalyticsEvent::dashboard(AnalyticsDashboardEvent::measurementDashScrolled()));
        break;
    }
}

// ---- Sleep and workout panels -----------------------------------------------------------------

std::shared_ptr<HKSleepHeartRate>
DashboardViewController::latestSleep(const std::vector<std::shared_ptr<HKSleepHeartRate>>& today,
                                     const std::vector<HKActivityItem>& stored,
                                     bool isCurrentDesign) {
    // Takes the last element as today's newest, so `today` is expected in time order.
    const auto last = today.empty() ? nullptr : today.back();
    if (!isCurrentDesign) return last;
    // In the current design stored sleeps compete with today's by end date. The comparison is
    // strict, so a tie keeps today's: against one ending at 07:00, a stored sleep ending at 07:00
    // loses and one ending at 14:30 wins. With nothing today the first stored sleep is the start;
    // with neither, the result is null.
    std::shared_ptr<HKSleepHeartRate> newest = last;
    for (const auto& item : stored)
        if (item.sleep && (!newest || item.sleep->sleepRange.endDate() > newest->sleepRange.endDate()))
            newest = item.sleep;
    return newest;
}

std::optional<HKWorkoutItem>
DashboardViewController::latestWorkout(const std::vector<HKWorkoutItem>& today,
                                       const std::vector<HKActivityItem>& stored,
                                       bool isCurrentDesign) {
    const auto last = today.empty() ? std::nullopt : std::optional(today.back());
    if (!isCurrentDesign) return last;
    // Same search as in latestSleep(), but workouts are compared by start date, so a long workout
    // that began earlier loses to a short one that began later.
    auto newest = last;
    for (const auto& item : stored)
        if (item.workout && (!newest || item.workout->startDate > newest->startDate))
            newest = item.workout;
    return newest;
}

// Tells which halves of the activity panel have content. The current design looks at stored items
// and ignores the flags. The other design uses today's data, and returns nullopt when neither flag
// is set, meaning that the panel should be left as it is.
std::optional<DashboardViewController::ActivityPanelState>
DashboardViewController::activityPanelState(bool isCurrentDesign,
                                            const std::vector<HKActivityItem>& stored,
                                            bool todayHasSleep, bool sleepFlag,
                                            bool todayHasWorkout, bool workoutFlag) {
    if (isCurrentDesign) {
        ActivityPanelState state;
        for (const auto& item : stored) {
            state.hasSleep = state.hasSleep || item.sleep != nullptr;
            state.hasWorkout = state.hasWorkout || item.workout.has_value();
        }
        return state;
    }
    if (!sleepFlag && !workoutFlag) return std::nullopt;
    // One set flag is enough to report both halves. With only sleepFlag true and a workout today,
    // hasWorkout is still true.
    return ActivityPanelState{todayHasSleep, todayHasWorkout};
}

void DashboardViewController::showLatestSleep(
    const std::vector<std::shared_ptr<HKSleepHeartRate>>& sleeps) {
    // The root view's style flag decides whether stored items count, so this panel and
    // updateActivityPanel() follow the same design.
    rootView()->configureSleep(
        latestSleep(sleeps, activityItems(), rootView()->dashboardNewActivityMeasurementStyle));
}

void DashboardViewController::showLatestWorkout(const std::vector<HKWorkoutItem>& workouts) {
    rootView()->configureWorkout(
        latestWorkout(workouts, activityItems(), rootView()->dashboardNewActivityMeasurementStyle));
}

void DashboardViewController::updateActivityPanel(
    const std::vector<std::shared_ptr<HKSleepHeartRate>>& sleeps, bool sleepFlag,
    const std::vector<HKWorkoutItem>& workouts, bool workoutFlag) {
    const auto root = rootView();
    const auto state =
        activityPanelState(root->dashboardNewActivityMeasurementStyle, activityItems(),
                           !sleeps.empty(), sleepFlag, !workouts.empty(), workoutFlag);
    // No state is not the same as an empty state: here both panels stay untouched, whereas two
    // false values would hide the black one.
    if (!state) return;
    root->unblockedView->activityView->configure(state->hasSleep, state->hasWorkout);
    // The black panel disappears when there is neither sleep nor workout; the other design's panel
    // is given both values and is not hidden here.
    root->unblockedBlackView->activityView->setHidden(!state->hasSleep && !state->hasWorkout);
}
