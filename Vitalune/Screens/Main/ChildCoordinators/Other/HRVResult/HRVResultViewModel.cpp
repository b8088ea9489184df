/*
 * Holds one measurement with a snapshot of settings and history, and answers the result screen's
 * questions about it. make() builds the model and connects its download subject to the content
 * service. The constructor reads the remote settings and earlier measurements once, while the
 * profile, the first-session state and the stories are read again on every call.
 * recommendedStories() chains category order, tag classification and shuffling; saveIfNeeded()
 * filters by spot and stored id before saveMeasurement() writes. The free functions at the end do
 * the matching, rounding and trend arithmetic.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/HRVResultViewModel.hpp"

#include "Backend/Analytics.hpp"
#include "Foundation/Console.hpp"
#include "Foundation/Locale.hpp"
#include "Foundation/RandomSource.hpp"
#include "Foundation/Shared.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Vitalune/Services/Dependencies/Dependencies.hpp"
#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/HealthVariability+EngineRecord.hpp"
#include "Vitalune/Services/InstaContent/InstaContentService.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService+Settings.hpp"
#include "Vitalune/Services/RemoteConfig/RemoteConfigService.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Default settings stand in when the service or its settings are absent, so the model's copy is
// usable either way.
MediaSourceSettings resultMediaSource(const Dependencies& dependencies) {
    const auto& remote = dependencies.remoteConfigService;
    const auto settings = remote ? remote->settings() : nullptr;
    return settings ? settings->mediaSource() : MediaSourceSettings{};
}

// None means either that no settings were available or that they name no source; callers can't
// tell the two apart.
std::optional<PodcastSource> resultPodcastSource(const Dependencies& dependencies) {
    const auto& remote = dependencies.remoteConfigService;
    const auto settings = remote ? remote->settings() : nullptr;
    return settings ? settings->podcastSource() : std::nullopt;
}

// Without a service the history is simply empty, so the screen still opens. Otherwise the
// measurement's own date is handed to the storage query.
std::vector<HealthVariability> earlierItems(const HealthMonitor::Service* service,
                                            const HealthVariability& item) {
    if (!service) return {};
    return service->storageService()->healthVariabilityItems(item.date);
}

// A locale without a language code compares unequal and so counts as not English.
bool isEnglish() {
    return Foundation::Locale::current().languageCode() == std::optional<std::string>("en");
}

// The labelled group's label for `story`, "" for the welcome group, none for the rest.
std::optional<std::string> classify(const InstaStory& story, const HealthVariability& item,
                                    bool isFirstSession) {
    // The first match wins, so the order of these lines is the priority: with a mean rate of 95
    // and a stress of 80, a story tagged both high_heart_rate and stress gets "High heart rate".
    // The bounds are strict, so a mean of exactly 90 or 60 gives no heart rate label.
    if (story.hasTag("high_heart_rate") && item.bpm.mean > 90) return "High heart rate";
    if (story.hasTag("low_heart_rate") && item.bpm.mean < 60) return "Low heart rate";
    if (story.hasTag("energy") && item.bio.energy < 30) return "Low energy";
    if (story.hasTag("stress") && item.bio.stress > 70) return "High stress";
    // The empty string is a marker and never shown: recommendedStories() tests for it to pick the
    // welcome group and stores no label with the story.
    if (story.hasTag("welcome") && isFirstSession) return std::string();
    return std::nullopt;
}

// The stories of every category that lists one, by the categories' `_index` (absent: 0), a
// repeated category id counting once, at the place of its first appearance.
std::vector<InstaStory> storiesByCategory(const std::vector<InstaCategory>& categories,
                                          const std::vector<InstaStory>& stories) {
    std::vector<InstaCategory> kept;
    for (const auto& category : categories) {
        if (std::find(kept.begin(), kept.end(), category) != kept.end()) continue;
        if (matchingStoryItems(stories, category).empty()) continue;
        kept.push_back(category);
    }
    // The sort has to be stable so that categories with equal indexes keep their list order.
    // Indexes 2, absent, 0 come out as absent, 0, 2, because an absent one compares as 0.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return a._index.value_or(0) < b._index.value_or(0);
    });
    std::vector<InstaStory> result;
    for (const auto& category : kept) {
        const auto matching = matchingStoryItems(stories, category);
        result.insert(result.end(), matching.begin(), matching.end());
    }
    return result;
}

} // namespace

// The subscription is made here and not in the constructor, because a weak pointer to the model
// can be taken only once a shared pointer owns it.
std::shared_ptr<HRVResultViewModel>
HRVResultViewModel::make(const std::shared_ptr<Dependencies>& dependencies, HealthVariability item,
                         HRVResultSpot spot) {
    auto model =
        Foundation::makeShared<HRVResultViewModel>(Passkey{}, dependencies, std::move(item), spot);
    // The model owns both the subject and the bag that keep the closure below. Capturing a shared
    // pointer instead would form a cycle and the model would never be freed.
    const std::weak_ptr<HRVResultViewModel> weak = model;
    model->requestDownloadStory.asObservable()
        .subscribe([weak](const InstaStory::Item& story) {
            const auto self = weak.lock();
            if (!self || !self->instaContentService) return;
            self->instaContentService->prefetchImages(story);
            self->instaContentService->prefetchVideos(story);
        })
        .disposed(model->disposeBag);
    return model;
}

// Members are initialised in the order the class declares them, not the order written here.
// earlierItems() reads the member item, so item must stay declared above
// prevHealthVariabilityItems. The container is dereferenced and must not be null.
HRVResultViewModel::HRVResultViewModel(Passkey, const std::shared_ptr<Dependencies>& container,
                                       HealthVariability shown, HRVResultSpot openedFrom)
    : dependencies(container),
      item(HealthMonitor::Private::StorageSystemService::withIntervals(std::move(shown))),
      spot(openedFrom),
      interpreter([weak = std::weak_ptr<HealthMonitor::Service>(container->healthMonitorService)](
                      HealthMonitor::InterpretationType type, const HealthVariability& with) {
          // This function and the trend below hold the service weakly, so a copy that outlives the
          // model doesn't keep the service alive. Once it is gone, callers get blank texts and a
          // clear colour instead of a failure.
          const auto service = weak.lock();
          if (service) return service->interpret(type, with);
          return HMHealthMonitor::Interpretation{"", "", "", "", {"", UIColor::clearColor()}, ""};
      }),
      trend([weak = std::weak_ptr<HealthMonitor::Service>(container->healthMonitorService)](
                const std::vector<std::int64_t>& values) {
          const auto service = weak.lock();
          return service ? resultTrend(*service, values)
                         : std::pair{0.0, HealthMonitor::TrendDirection::noChanged};
      }),
      prevHealthVariabilityItems(earlierItems(container->healthMonitorService.get(), item)),
      healthMonitorService(container->healthMonitorService),
      podcastSource(resultPodcastSource(*container)), userService(container->userService),
      sessionService(container->sessionService), rateUsService(container->rateUsService),
      instaContentService(container->instaContentService),
      mediaSourceSettings(resultMediaSource(*container)),
      connectionService(container->connectionService) {}

HRVResultViewModel::UserProfile HRVResultViewModel::userProfile() const {
    const auto stored = userService ? userService->storedUserObject() : std::nullopt;
    if (!stored) return {};
    const VitaluneUser user(*stored);
    // A stored user without an age gets 40, the same as no user at all, and any gender other than
    // female counts as male.
    return {user.age.value_or(40), user.gender != Gender::female};
}

HealthVariability::Profile HRVResultViewModel::profile() const {
    // Built from the two-valued flag, so the profile carries only male or female, whatever gender
    // the user has stored.
    const auto values = userProfile();
    return {values.age, values.isMale ? Gender::male : Gender::female};
}

bool HRVResultViewModel::isRetakeBannerNeeded() const {
    if (spot != HRVResultSpot::afterMeasure) return false;
    // Without the service the limit can't be checked, and a fresh measurement then gets the
    // banner.
    return !healthMonitorService || !healthMonitorService->isWithinMaxTotalPower(item);
}

bool HRVResultViewModel::isRecommendedStoriesEnabled() const {
    // The switch comes from the copy taken at creation, but the language is read at each call. The
    // labels from classify() are fixed English texts, hence the language condition.
    return mediaSourceSettings._abInsightsResult && isEnglish();
}

std::vector<RecommendedStory> HRVResultViewModel::recommendedStories() const {
    if (!instaContentService) return {};
    // A missing session service or an absent counter means this is not the first session, since an
    // empty optional never equals 1. Welcome stories then fall into the unlabelled rest.
    const bool isFirstSession =
        sessionService &&
        sessionService->userDefaults->optionalInt("sessionNumber") == std::optional<std::int64_t>(1);
    std::vector<RecommendedStory> labelled;
    std::vector<RecommendedStory> welcome;
    std::vector<RecommendedStory> other;
    for (const auto& story : storiesByCategory(instaContentService->categoryService->categories(),
                                               instaContentService->storyService->stories())) {
        if (!isRecommendableStory(story)) continue;
        const auto label = classify(story, item, isFirstSession);
        if (!label) other.push_back({std::nullopt, story});
        else if (label->empty()) welcome.push_back({std::nullopt, story});
        else labelled.push_back({label, story});
    }
    // Each group is shuffled on its own before joining, so chance changes the order inside a group
    // but never the priority between groups.
    const auto random = Foundation::RandomSource::shared();
    random->shuffle(labelled);
    random->shuffle(welcome);
    random->shuffle(other);
    std::vector<RecommendedStory> result = std::move(labelled);
    result.insert(result.end(), welcome.begin(), welcome.end());
    result.insert(result.end(), other.begin(), other.end());
    // The cut comes after joining, so it falls on the lowest group first: 4 labelled, 1 welcome
    // and 5 other stories leave room for one of the others. With 7 labelled stories, neither of
    // the other groups appears and the shuffle decides which labelled one is dropped.
    if (result.size() > 6) result.resize(6);
    return result;
}

void HRVResultViewModel::saveIfNeeded() {
    if (spot != HRVResultSpot::afterMeasure || !healthMonitorService) return;
    const auto stored = healthMonitorService->storageService()->healthVariabilityItems();
    // Compared by id alone, so calling this again for a stored measurement neither writes nor
    // reports it a second time.
    const bool isKept = std::any_of(stored.begin(), stored.end(),
                                    [&](const HealthVariability& kept) { return kept.id == item.id; });
    if (isKept) return;
    (void)saveMeasurement(*healthMonitorService, item);
}

bool HRVResultViewModel::saveMeasurement(const HealthMonitor::Service& service,
                                         const HealthVariability& item) {
    // Checked before the write and the analytics, so a rejected measurement leaves both untouched
    // and only prints its id.
    if (!hasFiniteKeyValues(engineRecord(item))) {
        Foundation::print("HRV result " + item.id + " not saved: a key value is not finite");
        return false;
    }
    const bool committed = service.storageService()->save(item);
    if (committed) {
        AnalyticsService::shared()->track(
            AnalyticsEvent::newResult(AnalyticsNewResultEvent::saved(item.date, "camera")));
    }
    const auto count = Foundation::UserDefaults::standard()->optionalInt(
        HealthMonitor::Private::StorageSystemService::didMeasurementCountKey);
    // Only a count of exactly 2 logs the event; a missing counter or any other count logs nothing.
    if (count == std::optional<std::int64_t>(2)) Backend::Analytics::logEvent("Second_measurement", {});
    return committed;
}

namespace {

// The member pointer picks the list to search, so categories and tags share one loop. A story is
// added at most once, even if its list names the id twice, because any_of asks only whether some
// entry matches.
template <class Membership>
std::vector<InstaStory> storiesListedIn(const std::vector<InstaStory>& stories,
                                        std::vector<Membership> InstaStory::*memberships,
                                        const std::string& id) {
    std::vector<InstaStory> result;
    for (const auto& story : stories) {
        const auto& entries = story.*memberships;
        const bool listed = std::any_of(entries.begin(), entries.end(),
                                        [&](const auto& entry) { return entry.id == id; });
        if (listed) result.push_back(story);
    }
    return result;
}

} // namespace

std::vector<InstaStory> matchingStoryItems(const std::vector<InstaStory>& stories,
                                           const InstaCategory& category) {
    return storiesListedIn(stories, &InstaStory::categories, category.id);
}

std::vector<InstaStory> matchingStoryItems(const std::vector<InstaStory>& stories,
                                           const InstaTag& tag) {
    return storiesListedIn(stories, &InstaStory::tags, tag.id);
}

bool isRecommendableStory(const InstaStory& story) {
    using Case = InstaStory::Item::Slide::SwipeAction::Case;
    // A story without slides, or whose first slide has no swipe action, goes straight on to the
    // course check.
    const auto slides = story.item.slides();
    if (!slides.empty()) {
        const auto& action = slides.front().swipeAction;
        if (action && (action->kind() == Case::openASCVD || action->kind() == Case::openStressTest))
            return false;
    }
    return story.item.actionKind() != InstaStory::Item::ActionKind::course;
}

// The parity of the number of values sets the direction, not the value itself: {70.4} gives 71,
// while {68, 70.4} gives 70.
std::int64_t roundedLastBpm(const std::vector<double>& bpms) {
    if (bpms.empty()) return 0;
    const double last = bpms.back();
    return bpms.size() % 2 == 1 ? ceiledInt(last) : flooredInt(last);
}

std::pair<double, HealthMonitor::TrendDirection>
resultTrend(const HealthMonitor::Service& service, const std::vector<std::int64_t>& values) {
    std::vector<HMHealthMonitor::Private::TrenderService::Point> points;
    const auto n = values.size();
    // The input is newest first, so it is reversed to make x grow with time: {62, 60, 55} becomes
    // (0, 55), (1, 60), (2, 62) with slope 3.5, and a rising measure gets a positive delta. The
    // index can't wrap, as k stays below n; an empty series yields no points.
    for (std::size_t k = 0; k < n; ++k)
        points.push_back({static_cast<double>(k), static_cast<double>(values[n - 1 - k])});
    const auto [slope, direction] = service.hmHealthMonitor()->findTrend(points);
    // Scaling by 10 keeps one decimal: 3.46 becomes 34.6, then 35, then 3.5.
    const double rounded = static_cast<double>(roundedInt(slope * 10)) / 10;
    // Tested after rounding, so a slope of 0.04 counts as no change whatever direction the engine
    // reports, and a delta of 0.0 never comes with a rising or falling direction.
    if (rounded == 0) return {0.0, HealthMonitor::TrendDirection::noChanged};
    return {rounded, HealthMonitor::trendDirection(direction)};
}
