/*
 * Drives a challenge screen: it answers taps in the table, ticks off tasks when new health data
 * arrives, and keeps the table in step with the current day. bindChallengeScreen subscribes it all
 * into the caller's bag. Saved test results and measurements go to the session's challenge config,
 * whose callback leads to updateChallengeState; that redraws the table or asks for the finish
 * screen. Taps become requests on the view model, or open the trends page or a story directly. The
 * welcome flag lives in the user defaults, and callbacks reach the screen through weak handles.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Challenge/ChallengeScreen.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Coordinators/BaseCoordinator.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/DashboardView+DetailViewViewController.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/LocalNotification/LocalNotificationService.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include "Foundation/DispatchQueue.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/UIAlertController.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UINavigationController.hpp"
#include "UIKit/UIViewController.hpp"

#include <algorithm>
#include <cassert>

namespace {

using MediaType = ChallengeConfig::ChallengeTaskMediaActionType;
using ButtonType = ChallengeConfig::ChallengeTaskButtonType;
using NotificationType = LocalNotificationService::NotificationType;

constexpr const char* welcomeSeenKey = "isWelcomeMessageSeen";

void trackChallengeTab(AnalyticsChallengeEvent event) {
    AnalyticsService::shared()->track(AnalyticsEvent::challenge(std::move(event)));
}

std::shared_ptr<Foundation::UserDefaults> standard() { return Foundation::UserDefaults::standard(); }

// Vectors compare element by element, so storyExplorerDidClose needs a fixed order: stored ids
// "b", "a" become "a", "b", the same list the explorer was given.
std::vector<std::string> sortedFavorites(const InstaContentService& content) {
    auto favorites = content.favoriteStoryIds();
    std::sort(favorites.begin(), favorites.end());
    return favorites;
}

} // namespace

ChallengeScreen::~ChallengeScreen() = default;

void ChallengeScreen::bindChallengeScreen(Rx::DisposeBag& bag) {
    const auto weak = weakChallengeScreen();
    // Wraps a member function as a subscriber that ignores the value it receives, so one form
    // serves both notifications and storage changes. It does nothing once the screen is gone.
    const auto run = [weak](void (ChallengeScreen::*step)()) {
        return [weak, step](const auto&) {
            if (const auto self = weak.lock()) (self.get()->*step)();
        };
    };
    Rx::notification(Foundation::NotificationCenter::defaultCenter(),
                     UIApplicationLifecycle::willEnterForegroundNotification)
        .subscribe(run(&ChallengeScreen::appWillEnterForeground))
        .disposed(bag);
    const auto table = challengeTable();
    // Only the stored flag changes here; the table's own copy follows at the next
    // applyChallengeState.
    table->welcomeMessageIsSeenSubject.asObservable()
        .subscribe([](const std::monostate&) { standard()->set(true, welcomeSeenKey); })
        .disposed(bag);
    table->buttonActionSubject.asObservable()
        .subscribe([weak](const Task& task) {
            if (const auto self = weak.lock()) self->handleButtonAction(task);
        })
        .disposed(bag);
    table->mediaActionSubject.asObservable()
        .subscribe([weak](const Task& task) {
            if (const auto self = weak.lock()) self->handleMediaAction(task);
        })
        .disposed(bag);
    const auto model = challengeModel();
    // Ticking the last task of the last day asks for the finish screen at once, without waiting
    // for the day count to run out.
    table->lastTaskInLastDayIsCheckedSubject.asObservable()
        .bind(model->openFinishScreenSubject.asObserver())
        .disposed(bag);
    model->sessionService->heartRiskTestResultConfig->savedSubject.asObservable()
        .subscribe([weak](const HeartRiskTestResult& result) {
            if (const auto self = weak.lock()) self->completeRiskTestTask(result.date);
        })
        .disposed(bag);
    assert(model->healthMonitorService && "the challenge screens need the engine service");
    // In release builds, where the assert is gone, a missing engine service skips just this
    // subscription and the ones below are still made.
    if (model->healthMonitorService)
        model->healthMonitorService->storageService()->observeChanges()
            .subscribe(run(&ChallengeScreen::completeMeasurementTask))
            .disposed(bag);
    // A changed start date runs the measurement check again on what is already stored. A missing
    // value, or one that is not a date, counts as no date.
    Rx::observe(standard(), ChallengeConfig::startDateKey)
        .map([](const std::optional<Foundation::PropertyListValue>& value) {
            const auto* date = value ? value->getIf<Foundation::Date>() : nullptr;
            return date ? std::optional(*date) : std::nullopt;
        })
        .distinctUntilChanged()
        .subscribe([weak](const std::optional<Foundation::Date>& date) {
            // Repeats were removed before this test, so "no date" still counts as a change: the
            // sequence A, A, none, A runs the check twice, for the first and the last A.
            if (!date) return;
            if (const auto self = weak.lock()) self->completeMeasurementTask();
        })
        .disposed(bag);
}

// Decides between redrawing and finishing by the days passed. If daysCount() were 7, days 0 to 6
// would redraw the table and day 7 or later would ask for the finish screen, again on each call.
void ChallengeScreen::updateChallengeState() {
    const auto model = challengeModel();
    const int day = model->daysPassed();
    // From day 1 on, the welcome message counts as seen even if the table never reported it. On
    // day 0 the flag is left alone; a missing flag reads as not seen.
    if (!standard()->optionalBool(welcomeSeenKey).value_or(false) && day >= 1)
        standard()->set(true, welcomeSeenKey);
    if (day < ChallengeConfig::daysCount()) {
        // The redraw waits for a later turn of the main queue, so the table is not reloaded in the
        // middle of the callback that led here.
        Foundation::DispatchQueue::main().async([weak = weakChallengeScreen()] {
            if (const auto self = weak.lock()) self->applyChallengeState();
        });
        return;
    }
    model->openFinishScreenSubject.onNext({});
}

// The day is read again instead of being passed in, because this runs later than the check in
// updateChallengeState and the day may have changed.
void ChallengeScreen::applyChallengeState() {
    const int day = challengeModel()->daysPassed();
    const auto table = challengeTable();
    table->isWelcomeMessageSeen = standard()->optionalBool(welcomeSeenKey).value_or(false);
    table->daysPassed = day;
    // With 7 days in all, day 2 leaves 5. The lower bound keeps the number at 1 if the last day
    // has passed since the check.
    table->daysLeft = std::max(1, ChallengeConfig::daysCount() - day);
    // The reload comes last, since the table asks for its rows again and has to find the new
    // values.
    table->tableView->reloadData();
}

// The day number is the suffix that picks the reminders: on day 3 both versions are removed for
// "3", and those of other days stay.
void ChallengeScreen::withdrawTodayReminders() {
    const auto suffix = std::to_string(challengeModel()->daysPassed());
    const auto notifications = LocalNotificationService::shared();
    notifications->removeNotifications(NotificationType::Case::continueChallengeVersion1, suffix);
    notifications->removeNotifications(NotificationType::Case::continueChallengeVersion2, suffix);
}

void ChallengeScreen::appWillEnterForeground() {
    auto& controller = challengeController();
    // An open alert is closed even when this screen is not in a window, so this comes before the
    // window check. With nothing presented the cast gives null.
    if (std::dynamic_pointer_cast<UIAlertController>(controller.presentedViewController()))
        controller.dismiss(true);
    // A view without a window is not on display; its table and today's reminders are then left as
    // they are.
    if (!controller.view()->window()) return;
    updateChallengeState();
    withdrawTodayReminders();
}

// A task without a button action is ignored and not tracked. Otherwise the tap is tracked before
// the action, so it is counted even if showTrends finds no service and returns.
void ChallengeScreen::handleButtonAction(const Task& task) {
    if (!task.buttonActionType) return;
    trackChallengeTab(AnalyticsChallengeEvent::cardActionTapped("button", task.title));
    const auto model = challengeModel();
    switch (*task.buttonActionType) {
    case ButtonType::measurement: model->openMeasurementScreen.onNext({}); return;
    case ButtonType::riskTest: model->openRiskTestScreen.onNext({}); return;
    case ButtonType::showTrends: showTrends(); return;
    }
}

void ChallengeScreen::handleMediaAction(const Task& task) {
    if (!task.mediaActionType) return;
    // The video is handled first because it is tracked as "video", while the story types share
    // "insights". Its case in the switch below is never reached and only completes the list of
    // values.
    if (*task.mediaActionType == MediaType::howHrvWorks) {
        trackChallengeTab(AnalyticsChallengeEvent::cardActionTapped("video", task.title));
        challengeModel()->openHowHrvWorksScreen.onNext({});
        return;
    }
    trackChallengeTab(AnalyticsChallengeEvent::cardActionTapped("insights", task.title));
    switch (*task.mediaActionType) {
    case MediaType::diet: openStory("diet", "you_are_what_you_eat"); return;
    case MediaType::sodiumIntake: openStory("diet", "heart_workout"); return;
    case MediaType::workout: openStory("exercise", "heart_workout"); return;
    case MediaType::howHrvWorks: return;
    }
}

void ChallengeScreen::showTrends() {
    // The old page is let go before the service check, so no page from an earlier visit remains
    // when there is nothing to show.
    detailViewViewController.reset();
    const auto model = challengeModel();
    const auto& monitor = model->healthMonitorService;
    if (!monitor) return;
    auto items = monitor->storageService()->healthVariabilityItems();
    // Newest first; entries with the same date keep their stored order.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.date > b.date; });
    // The interpreter outlives this call inside the page, so it holds the service weakly and
    // answers with empty texts and a clear colour once the service is gone.
    const std::weak_ptr<HealthMonitor::Service> weakMonitor = monitor;
    const auto interpreter = [weakMonitor](HealthMonitor::InterpretationType type,
                                           const HealthVariability& with) {
        if (const auto service = weakMonitor.lock()) return service->interpret(type, with);
        return HMHealthMonitor::Interpretation{"", "", "", "", {"", UIColor::clearColor()}, ""};
    };
    using Entries = std::vector<BloodPressureMeasurement>;
    // The page works on the items read just now: both update streams passed to it are empty, so it
    // gets no new detail type or blood pressure entries through them.
    const auto page = make<DashboardView::DetailViewViewController>(
        DashboardView::DetailType::viewAllTrends(std::move(items)), interpreter,
        Rx::Observable<DashboardView::DetailType>::empty(), Rx::Observable<Entries>::empty(), monitor,
        flowUserService(), model->sessionService);
    detailViewViewController = page;
    page->setViewModel(Foundation::makeShared<AppViewModel>());
    // Without a navigation controller nothing is pushed, though detailViewViewController still
    // holds the new page.
    if (const auto navigation = challengeController().navigationController())
        navigation->pushViewController(page, true);
}

void ChallengeScreen::openStory(const std::string& categoryId, const std::string& storyId) {
    const auto& content = challengeModel()->instaStoryService;
    if (!content || !content->storyService) return;
    const auto& stories = content->storyService->stories();
    // Both ids have to match on the same story: "you_are_what_you_eat" is found only if that story
    // also lists the category "diet". The first match wins, and with none nothing opens.
    const auto found = std::find_if(stories.begin(), stories.end(), [&](const InstaStory& story) {
        const auto category = std::find_if(story.categories.begin(), story.categories.end(),
                                           [&](const auto& c) { return c.id == categoryId; });
        return category != story.categories.end() && story.item.id == storyId;
    });
    if (found == stories.end()) return;
    // The explorer gets a list of one story, starting at index 0, so there is no neighbour to move
    // on to.
    const auto explorer = make<InstaStoryExplorerViewController>(
        std::vector<InstaStory::Item>{found->item}, std::size_t{0}, sortedFavorites(*content),
        content->videoPrefetchedSubject.asObservable(), Rx::Observable<std::monostate>::empty());
    // The delegate is set before bind and before presenting, so that the explorer's open and close
    // calls can reach this screen from the start.
    explorer->delegate = weakChallengeScreen();
    explorer->bind();
    challengeController().present(explorer, false);
}

// The date of the result itself is passed on, not the current time, so a result handed over late
// still counts for the day it was made.
void ChallengeScreen::completeRiskTestTask(Foundation::Date resultDate) {
    challengeModel()->sessionService->challengeConfig->completeRiskTestTask(
        resultDate, [weak = weakChallengeScreen()] {
            if (const auto self = weak.lock()) self->updateChallengeState();
        });
}

// Runs after each storage change and each new start date. The config gets a closure instead of a
// date, so the latest item is looked up at the moment the config asks.
void ChallengeScreen::completeMeasurementTask() {
    const auto model = challengeModel();
    const std::weak_ptr<HealthMonitor::Service> monitor = model->healthMonitorService;
    model->sessionService->challengeConfig->completeMeasurementTask(
        [monitor]() -> std::optional<Foundation::Date> {
            // A null or expired service and an empty store end the same way, as no date.
            const auto service = monitor.lock();
            const auto last = service ? service->storageService()->lastHealthVariabilityItem()
                                      : std::nullopt;
            if (!last) return std::nullopt;
            return last->date;
        },
        [weak = weakChallengeScreen()] {
            if (const auto self = weak.lock()) self->updateChallengeState();
        });
}

// Writes only when the list differs from the sorted stored one, so closing a story without
// touching the favourites causes no save.
void ChallengeScreen::storyExplorerDidClose(const std::vector<std::string>& favorites) {
    const auto& content = challengeModel()->instaStoryService;
    if (!content) return;
    // A failed save is logged; the favourites shown are read back from the store.
    if (favorites != sortedFavorites(*content)) (void)content->saveFavorites(favorites);
}

// Each story the explorer opens is passed to the view model as a download request.
void ChallengeScreen::storyExplorerDidOpen(const InstaStory::Item& story) {
    challengeModel()->requestDownloadStory.onNext(story);
}
