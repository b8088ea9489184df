/*
 * Turns stored measurements, user defaults and service streams into what the dashboard shows.
 * make() builds the model and then runs bind(), which subscribes to store changes; each change
 * reloads the count and the newest items and hands them to publishContent(). That step updates the
 * defaults first, then the cached snapshot under contentMutex_, and emits the content last, so a
 * subscriber finds both already current. Flag streams are derived from defaults on demand, and the
 * insight cards are assembled afresh on each call. Without the service they need, methods fall
 * back to empty lists, zero, or streams of false.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewModel.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "UIKit/UIColor.hpp"
#include "Vitalune/Models/Storage/HealthResponse.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+SleepService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService+WorkoutService.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/Session/SessionHeartAgeConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"

#include <algorithm>
#include <set>
#include <tuple>

namespace dashboard_model {

using Private = HealthMonitor::Private::StorageSystemService;

// Null passes through, so callers test only the returned storage and need no separate check of the
// service.
std::shared_ptr<Private> storageOf(const std::shared_ptr<HealthMonitor::Service>& service) {
    return service ? service->storageService() : nullptr;
}

// The store's measurements in the store's newest-first order.
std::vector<HealthVariability> newestFirst(const std::shared_ptr<HealthMonitor::Service>& service) {
    const auto storage = storageOf(service);
    if (!storage) return {};
    std::vector<HealthVariability> items;
    // The count only sizes the buffer; the length of the result comes from the walk below.
    items.reserve(storage->healthVariabilityCount());
    storage->forEachHealthVariabilityNewestFirst(
        [&](const HealthVariability& item) { items.push_back(item); });
    return items;
}

// The stored Bool of `key` as a stream: the value now, then each change; absent reads as false
// and repeated values are dropped.
Rx::Observable<bool> observedFlag(const std::shared_ptr<Foundation::UserDefaults>& defaults,
                                  const char* key) {
    return Rx::observe(defaults, key)
        .map([](const std::optional<Foundation::PropertyListValue>& value) {
            // A stored value that yields no bool counts as false, just like a missing key.
            const bool* flag = value ? value->getIf<bool>() : nullptr;
            return flag && *flag;
        })
        .distinctUntilChanged();
}

// The stories of `category`, by the index each gives it (absent 0).
std::vector<InstaStory> storiesOf(const InstaCategory& category,
                                  const std::vector<InstaStory>& stories) {
    // The index belongs to the pair of story and category, so it is kept beside the story while
    // sorting: one story can rank differently in two categories.
    std::vector<std::pair<std::int64_t, InstaStory>> matching;
    for (const auto& story : stories) {
        // Only the first entry for the category is used, so a story listing it twice still appears
        // once.
        const auto entry = std::find_if(story.categories.begin(), story.categories.end(),
                                        [&](const auto& c) { return c.id == category.id; });
        if (entry != story.categories.end()) matching.emplace_back(entry->index, story);
    }
    // Stability keeps the incoming order for equal indexes: A, B, C with indexes 2, 0, 0 come out
    // as B, C, A.
    std::stable_sort(matching.begin(), matching.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<InstaStory> result;
    for (auto& [index, story] : matching)
        result.push_back(std::move(story));
    return result;
}

// Keeps stories that open the ASCVD screen, the stress test or a course out of the personalized
// cards. When there are slides, the first one alone decides and the story's own action text is not
// consulted.
bool isPersonalizable(const InstaStory& story) {
    const auto slides = story.item.slides();
    if (!slides.empty()) {
        const auto& action = slides.front().swipeAction;
        using Case = InstaStory::Item::Slide::SwipeAction::Case;
        // A first slide without a swipe action passes.
        return !action || (action->kind() != Case::openASCVD && action->kind() != Case::openStressTest);
    }
    // A missing action reads as empty text, in which nothing is found, so the story passes.
    return story.item._action.value_or("").find("open_course") == std::string::npos;
}

// The titled bucket's title for `story`, "" for the welcome bucket, none for the general one.
std::optional<std::string> bucketOf(const InstaStory& story,
                                    const std::optional<HealthVariability>& last,
                                    bool isFirstSession) {
    // The first matching rule wins: a story tagged both "high_heart_rate" and "stress", with a
    // mean bpm of 95 and stress of 80, is titled "High heart rate". The bounds are strict, so a
    // bpm of exactly 90 or 60, energy of 30 or stress of 70 matches nothing. A tagged story whose
    // value is within bounds falls through to the welcome test and may end in the general bucket.
    if (last) {
        if (story.hasTag("high_heart_rate") && last->bpm.mean > 90) return "High heart rate";
        if (story.hasTag("low_heart_rate") && last->bpm.mean < 60) return "Low heart rate";
        if (story.hasTag("energy") && last->bio.energy < 30) return "Low energy";
        if (story.hasTag("stress") && last->bio.stress > 70) return "High stress";
    }
    // The empty string is a marker, not a title; personalizedInsights() uses it to tell the
    // welcome bucket from the general one.
    if (story.hasTag("welcome") && isFirstSession) return std::string();
    return std::nullopt;
}

} // namespace dashboard_model

// Construction takes two steps because bind() calls shared_from_this(), which works only once a
// shared pointer owns the object; the constructor could not do it.
std::shared_ptr<DashboardViewModel>
DashboardViewModel::make(std::shared_ptr<UserService> userService,
                         std::shared_ptr<HealthKitService> healthKitService,
                         std::shared_ptr<SessionService> sessionService,
                         std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                         std::shared_ptr<InstaContentService> instaContentService,
                         MediaSourceSettings mediaSourceSettings,
                         std::shared_ptr<RemoteConfigService> remoteConfigService) {
    auto model = Foundation::makeShared<DashboardViewModel>(
        Passkey{}, std::move(userService), std::move(healthKitService), std::move(sessionService),
        std::move(healthMonitorService), std::move(instaContentService),
        std::move(mediaSourceSettings), std::move(remoteConfigService));
    model->bind();
    return model;
}

// The interpreter and sessionHeartAgeConfig read parameters that other initializers move from.
// Members are initialized in the order the class declares them, not in the order of this list, so
// these two must stay declared ahead of healthMonitorService and sessionService.
DashboardViewModel::DashboardViewModel(Passkey, std::shared_ptr<UserService> user,
                                       std::shared_ptr<HealthKitService> healthKit,
                                       std::shared_ptr<SessionService> session,
                                       std::shared_ptr<HealthMonitor::Service> healthMonitor,
                                       std::shared_ptr<InstaContentService> instaContent,
                                       MediaSourceSettings settings,
                                       std::shared_ptr<RemoteConfigService> remoteConfig)
    : interpreter([weak = std::weak_ptr<HealthMonitor::Service>(healthMonitor)](
                      HealthMonitor::InterpretationType type, const HealthVariability& with) {
          // The closure holds the service weakly and does not keep it alive; once the service is
          // gone, callers get an interpretation of empty texts and a clear colour.
          if (const auto service = weak.lock()) return service->interpret(type, with);
          return HMHealthMonitor::Interpretation{"", "", "", "", {"", UIColor::clearColor()}, ""};
      }),
      userService(std::move(user)),
      sessionHeartAgeConfig(session ? session->heartAgeConfig : nullptr),
      healthKitService(std::move(healthKit)), instaContentService(std::move(instaContent)),
      mediaSourceSettings(std::move(settings)), healthMonitorService(std::move(healthMonitor)),
      sessionService(std::move(session)), remoteConfigService(std::move(remoteConfig)) {
    // The body reads the members, since the settings and session parameters have been moved from
    // by now.
    isSurveyEnabled = mediaSourceSettings.isSurveyEnabled();
    isChallengeEnabled = mediaSourceSettings._isChallengeEnabled.value_or(false);
    isFakedoorEnabled = mediaSourceSettings._testDeviceValidation;
    didMeasurementCount = Foundation::UserDefaults::standard()
                              ->optionalInt(dashboard_model::Private::didMeasurementCountKey)
                              .value_or(0);
    if (sessionService)
        didHealthKitTutorialFlowAppeared =
            sessionService->userDefaults->optionalBool("didHealthKitTutorialFlowAppeared")
                .value_or(false);
}

// Meant to run once per model, as make() does: a second call would add a second set of
// subscriptions and publish every store change twice. The closures capture the model weakly
// because it owns disposeBag, which holds them; a strong capture would form a cycle and the model
// would never be freed.
void DashboardViewModel::bind() {
    const std::weak_ptr<DashboardViewModel> weak = shared_from_this();
    requestDownloadStory.asObservable()
        .subscribe([weak](const InstaStory::Item& story) {
            const auto self = weak.lock();
            if (!self || !self->instaContentService) return;
            self->instaContentService->prefetchImages(story);
            self->instaContentService->prefetchVideos(story);
        })
        .disposed(disposeBag);
    const auto storage = dashboard_model::storageOf(healthMonitorService);
    // Without storage the download subscription above still works; only the refresh on store
    // changes is absent.
    if (!storage) return;
    storage->observeChanges()
        .subscribe([weak](std::uint64_t) {
            // The emitted number is ignored: every change re-reads the count and the newest items
            // from the store.
            if (const auto self = weak.lock()) self->refreshContent();
        })
        .disposed(disposeBag);
}

// Returns a copy made under the lock, so the caller's list is unaffected by a later publish.
std::vector<HealthVariability> DashboardViewModel::last7Measurements() const {
    const std::lock_guard lock(contentMutex_);
    return last7Measurements_;
}

// The count as of the last publish, whereas storedMeasurementCount() asks the store at the time of
// the call; the two can differ until the next refresh.
std::size_t DashboardViewModel::lastMeasurementsCount() const {
    const std::lock_guard lock(contentMutex_);
    return lastMeasurementsCount_;
}

std::size_t DashboardViewModel::storedMeasurementCount() const {
    const auto storage = dashboard_model::storageOf(healthMonitorService);
    return storage ? storage->healthVariabilityCount() : 0;
}

std::vector<HealthVariability> DashboardViewModel::measurementsNewestFirst() const {
    return dashboard_model::newestFirst(healthMonitorService);
}

// Derives everything from the given history and does not read the store. The overload without
// arguments reads the store instead; both end in publishContent().
void DashboardViewModel::refreshContent(const std::vector<HealthResponse>& history) {
    using Store = dashboard_model::Private;
    publishContent(Store::measurementCount(history),
                   [&] {
                       // Passed as a callable so that the history is scanned only while the
                       // fakedoor flag is not yet true. Entries without a heart measurement are
                       // skipped.
                       return std::any_of(history.begin(), history.end(), [](const auto& entry) {
                           return entry.healthVariability &&
                                  entry.healthVariability->source.monitor ==
                                      HMHealthVariability::Source::Monitor::healthKit;
                       });
                   },
                   Store::measurements(history, recentMeasurementCount),
                   Store::lastMeasurement(history), Store::lastBloodPressure(history));
}

void DashboardViewModel::refreshContent() {
    using Store = dashboard_model::Private;
    const auto storage = dashboard_model::storageOf(healthMonitorService);
    if (!storage) return;
    publishContent(storage->healthVariabilityCount(), [] { return Store::hasStoredImportedMeasurement(); },
                   storage->newestHealthVariabilityItems(recentMeasurementCount),
                   storage->lastHealthVariabilityItem(), storage->lastBloodPressureItem());
}

void DashboardViewModel::publishContent(std::size_t count, const std::function<bool()>& imported,
                                        std::vector<HealthVariability> recent,
                                        std::optional<HealthVariability> last,
                                        std::optional<BloodPressureMeasurement> lastBloodPressure) {
    const auto standard = Foundation::UserDefaults::standard();
    // A one-way latch: once the flag is true, imported() is no longer called and later publishes
    // leave the flag alone, even if the imported measurements are gone. Until then each publish
    // writes the current answer, false included.
    if (!standard->boolForKey(isFakedoorHiddenKey)) standard->set(imported(), isFakedoorHiddenKey);
    // Runs before the emission so that handlers of the new content read an up-to-date countdown
    // date and completion flag.
    applyHeartAgeStartRule(count);
    bool countChanged = false;
    {
        // The lock covers only the snapshot. The emission comes after its release because a
        // subscriber may call last7Measurements() from its handler, which takes the same mutex.
        const std::lock_guard lock(contentMutex_);
        // Copied, not moved, because the same list goes into the emitted content below.
        last7Measurements_ = recent;
        // Compared before the old count is overwritten. Going from 10 to 11 gives true; editing
        // one of 10 measurements still emits content, but with false.
        countChanged = count != lastMeasurementsCount_;
        lastMeasurementsCount_ = count;
    }
    refreshWithContentSubject.onNext(
        Content{std::move(last), std::move(recent), std::move(lastBloodPressure), countChanged});
}

// Starts, keeps or cancels the heart-age countdown for the given measurement count, and may run on
// every publish. If 5 measurements and 30 minutes were configured, the fifth at 10:00 would store
// an end of 10:30, a sixth at 10:05 would leave it there, and deleting down to 4 would clear it.
void DashboardViewModel::applyHeartAgeStartRule(std::size_t count) const {
    const auto standard = Foundation::UserDefaults::standard();
    const auto minutes =
        SessionHeartAgeConfig::seededInt(*standard, heartAgeCalculationTimeKey).value_or(0);
    const auto required = SessionHeartAgeConfig::seededInt(*standard, heartAgeMeasurementCountKey)
                              .value_or(defaultHeartAgeMeasurementCount);
    // The count is cast to signed because the required number is signed; in an unsigned comparison
    // a negative setting would become huge.
    if (static_cast<std::int64_t>(count) < required) {
        // Falling below the requirement also undoes a completed heart age, so reaching it again
        // arms a new countdown.
        standard->set(false, didHeartAgeScreenCompletedKey);
        standard->removeObject(heartAgeCalculatingEndDateKey);
        return;
    }
    // An existing end date is kept even when it has passed; otherwise each refresh would push the
    // end further away.
    if (standard->optionalDate(heartAgeCalculatingEndDateKey)) return;
    if (standard->optionalBool(didHeartAgeScreenCompletedKey).value_or(false)) return;
    const auto end =
        Foundation::Calendar::current().date(Foundation::Calendar::Component::minute,
                                             static_cast<int>(minutes), Foundation::Date::now());
    // If the calendar yields no date, nothing is stored and the next publish tries again.
    if (end) standard->set(*end, heartAgeCalculatingEndDateKey);
}

bool DashboardViewModel::isChallengeTopCardHidden() const {
    return Foundation::UserDefaults::standard()->boolForKey("isChallengeTopCardHidden");
}

// Only the language is compared, so any English region qualifies; a locale without a language code
// does not equal "en" and gives false.
bool DashboardViewModel::isPersonalizedInsightsEnabled() const {
    return mediaSourceSettings._abInsightsDashboard &&
           Foundation::Locale::current().languageCode() == std::optional<std::string>("en");
}

// Builds the cards in three groups: titled by the last measurement, then welcome, then general. A
// null measurement leaves the titled group empty. The order is random within a group, so two calls
// with the same content can differ.
std::vector<DashboardViewModel::PersonalizedCard> DashboardViewModel::personalizedInsights(
    const std::optional<HealthVariability>& lastMeasurement) const {
    if (!instaContentService) return {};
    std::vector<std::pair<std::int64_t, std::vector<InstaStory>>> kept;
    for (const auto& category : instaContentService->categoryService->categories()) {
        auto stories =
            dashboard_model::storiesOf(category, instaContentService->storyService->stories());
        // Categories without stories are dropped, and one without an index sorts as 0. A story
        // belonging to two categories is collected once for each.
        if (!stories.empty()) kept.emplace_back(category._index.value_or(0), std::move(stories));
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // A missing session number does not equal 1, so it does not count as the first session.
    const bool isFirstSession = Foundation::UserDefaults::standard()->optionalInt(
                                    "sessionNumber") == std::optional<std::int64_t>(1);
    std::vector<PersonalizedCard> titled;
    std::vector<PersonalizedCard> welcome;
    std::vector<PersonalizedCard> general;
    for (const auto& [index, stories] : kept)
        for (const auto& story : stories) {
            if (!dashboard_model::isPersonalizable(story)) continue;
            const auto title = dashboard_model::bucketOf(story, lastMeasurement, isFirstSession);
            if (!title)
                general.push_back({std::nullopt, story});
            else if (title->empty())
                welcome.push_back({std::nullopt, story});
            else
                titled.push_back({title, story});
        }
    // Each group is shuffled on its own, before joining, so that chance never puts a general card
    // ahead of a titled one.
    const auto random = Foundation::RandomSource::shared();
    random->shuffle(titled);
    random->shuffle(welcome);
    random->shuffle(general);
    auto result = std::move(titled);
    result.insert(result.end(), welcome.begin(), welcome.end());
    result.insert(result.end(), general.begin(), general.end());
    // The cut takes from the end, so general cards go first: with a limit of 10, say, 4 titled, 3
    // welcome and 8 general cards would leave 3 general ones.
    if (result.size() > personalizedCardLimit) result.resize(personalizedCardLimit);
    return result;
}

// The defaults are read when a permission value arrives, so a change in them alone emits nothing
// until the next permission value.
Rx::Observable<bool> DashboardViewModel::isHealthKitBeatsAvailable() const {
    if (!healthKitService) return Rx::Observable<bool>::just(false);
    const std::weak_ptr<const DashboardViewModel> weak = shared_from_this();
    return healthKitService->permissionSubject.asObservable().map(
        [weak](const HealthKitPermission& permission) {
            const auto self = weak.lock();
            if (!self || permission != HealthKitPermission::authorized) return false;
            const auto& defaults = self->healthKitService->userDefaults;
            // For "acceptedPermission" presence is what counts, so a stored false passes too;
            // "isNotBeatsToBeatsEmpty" must actually be true.
            return defaults->optionalBool("acceptedPermission").has_value() &&
                   defaults->optionalBool("isNotBeatsToBeatsEmpty").value_or(false);
        });
}

Rx::Observable<bool> DashboardViewModel::hasNewBeats() const {
    // just() emits false once and completes, so a subscriber still gets a first value when there
    // is no service.
    if (!healthKitService) return Rx::Observable<bool>::just(false);
    return dashboard_model::observedFlag(healthKitService->userDefaults, "hasNewBeats");
}

Rx::Observable<bool> DashboardViewModel::anyBeatsOnceRead() const {
    if (!healthKitService) return Rx::Observable<bool>::just(false);
    return dashboard_model::observedFlag(healthKitService->userDefaults, "anyBeatsOnceRead");
}

Rx::Observable<bool> DashboardViewModel::didHealthKitTutorial1ScreenShown() const {
    if (!sessionService) return Rx::Observable<bool>::just(false);
    return dashboard_model::observedFlag(sessionService->userDefaults,
                                         "didHealthKitTutorial1ScreenShown");
}

Rx::Observable<bool> DashboardViewModel::didHealthKitTutorial2ScreenShown() const {
    if (!sessionService) return Rx::Observable<bool>::just(false);
    return dashboard_model::observedFlag(sessionService->userDefaults,
                                         "didHealthKitTutorial2ScreenShown");
}

Rx::Observable<bool> DashboardViewModel::isAuthoredBefore() const {
    if (!healthKitService || !healthKitService->activityService)
        return Rx::Observable<bool>::just(false);
    return healthKitService->activityService->_isAuthoredBeforeSubject.asObservable()
        .distinctUntilChanged();
}

Rx::Observable<DashboardViewModel::Void> DashboardViewModel::healthDataChanged() const {
    const auto storage = dashboard_model::storageOf(healthMonitorService);
    // never() is used here instead of just(), since any element would report a change that did not
    // happen.
    if (!storage) return Rx::Observable<Void>::never();
    return storage->observeChanges().map([](std::uint64_t) { return Void{}; });
}

// Counts the midnights passed since the start, not full 24-hour spans: started on Monday at 23:00,
// the challenge is on day 1 by Tuesday at 01:00. Day 0 means either the start day itself or no
// stored start date.
std::int64_t DashboardViewModel::challengeDay() const {
    const auto start = Foundation::UserDefaults::standard()->optionalDate("challengeStartDate");
    if (!start) return 0;
    const auto calendar = Foundation::Calendar::current();
    const auto days =
        calendar.dateComponents({Foundation::Calendar::Component::day}, calendar.startOfDay(*start),
                                calendar.startOfDay(Foundation::Date::now()));
    return days.day.value_or(0);
}

// Counts distinct days in the current calendar: five measurements on one day and one on the next
// make two days, so the result is false.
bool DashboardViewModel::hasMeasurementsOnThreeDays() const {
    const auto storage = dashboard_model::storageOf(healthMonitorService);
    if (!storage) return false;
    const auto calendar = Foundation::Calendar::current();
    std::set<std::tuple<int, int, int>> days;
    using Component = Foundation::Calendar::Component;
    for (const auto& item : storage->healthVariabilityItems()) {
        const auto parts =
            calendar.dateComponents({Component::year, Component::month, Component::day}, item.date);
        // The set drops repeated days, and the year is part of the key so that the same date in
        // two years counts twice.
        days.emplace(parts.year.value_or(0), parts.month.value_or(0), parts.day.value_or(0));
        // Stops at the third distinct day, which spares walking the rest of the store.
        if (days.size() >= 3) return true;
    }
    return false;
}

// The store goes first and the HealthKit services follow only if it succeeds, so a failed deletion
// leaves both sides unchanged by this method. Without storage the first step is skipped and the
// services are still asked to delete.
void DashboardViewModel::deleteActivity(const HKActivityItem& item) {
    if (const auto storage = dashboard_model::storageOf(healthMonitorService);
        storage && !storage->deleteActivity(item.sleepItemIds(), item.workoutId())) {
        // Still stored, so still listed.
        Foundation::print("[Dashboard] activity " + item.identity() + " not deleted");
        return;
    }
    if (!healthKitService || !healthKitService->activityService) return;
    const auto& activity = *healthKitService->activityService;
    // The two parts are handled independently, so an item with only a sleep or only a workout
    // reaches just the matching service.
    if (item.sleep && activity.sleepService) activity.sleepService->deleteSleep(*item.sleep);
    if (item.workout && activity.workoutService)
        activity.workoutService->deleteWorkout(*item.workout);
}
