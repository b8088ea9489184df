#pragma once
// The model of the result screen: the shown measurement and where it was opened from, the earlier
// measurements its trends compare with, the interpreter and trend functions the parts use, a
// copy of the remote settings taken at creation, and the four decisions of the screen (the
// profile, the retake banner, the recommended stories, the saving of a fresh measurement).
// Routing is the coordinator's: requests go out through the subjects. Owned by the result flow's
// coordinator and shared with its view controller. Main queue only.

#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"
#include "Vitalune/Models/PodcastSource.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HRVResult/ReusableCharts/Shared/TimelineChartItem.hpp"
#include "Vitalune/Services/Analytics/HRVResultSpot.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+TrackerResponse.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/PublishSubject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class ConnectionService;
class Dependencies;
class InstaContentService;
class RateUsService;
class SessionService;
class UserService;
struct HealthResponse;

namespace HealthMonitor {
class Service;
}

// A story of the recommended row with its fixed English label, if any.
struct RecommendedStory {
    std::optional<std::string> label;
    InstaStory story;
    bool operator==(const RecommendedStory&) const = default;
};

class HRVResultViewModel : public AppViewModelProtocol {
    struct Passkey {};

public:
    using Interpreter = TimelineChartItem::Interpreter;
    // A series (the current value first, then the earlier ones, newest first) to its delta,
    // rounded to one decimal, and its direction.
    using Trend = std::function<std::pair<double, HealthMonitor::TrendDirection>(
        const std::vector<std::int64_t>&)>;
    struct UserProfile {
        std::int64_t age = 40; // years
        bool isMale = true;
        bool operator==(const UserProfile&) const = default;
    };
    struct ShareRequest {
        std::optional<HealthVariability> healthVariability;
        bool isFromResultCard = false;
    };
    using Event = std::monostate;

    // Builds the model and subscribes to its own download requests. Needs the container's
    // engine service.
    [[nodiscard]] static std::shared_ptr<HRVResultViewModel>
    make(const std::shared_ptr<Dependencies>& dependencies, HealthVariability item,
         HRVResultSpot spot);
    HRVResultViewModel(Passkey, const std::shared_ptr<Dependencies>& dependencies,
                       HealthVariability item, HRVResultSpot spot);
    HRVResultViewModel(const HRVResultViewModel&) = delete;
    HRVResultViewModel& operator=(const HRVResultViewModel&) = delete;

    Rx::PublishSubject<Event> openQestionnaireIfNeededSubject;
    Rx::PublishSubject<Event> closeButtonTapped;
    Rx::PublishSubject<Event> retakeButtonTapped;
    Rx::PublishSubject<ShareRequest> openShareSubject;
    Rx::PublishSubject<InstaStory::Item> requestDownloadStory;
    Rx::PublishSubject<Event> showAICoachScreenSubject;

    const std::shared_ptr<Dependencies> dependencies;
    const HealthVariability item;
    const HRVResultSpot spot;
    const Interpreter interpreter;
    const Trend trend;
    const std::vector<HealthVariability> prevHealthVariabilityItems;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::optional<PodcastSource> podcastSource;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<SessionService> sessionService;
    const std::shared_ptr<RateUsService> rateUsService;
    const std::shared_ptr<InstaContentService> instaContentService;
    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<ConnectionService> connectionService;

    // The stored user's age (40 without one) and whether the user is not a woman.
    [[nodiscard]] UserProfile userProfile() const;
    [[nodiscard]] HealthVariability::Profile profile() const;
    // A fresh measurement whose total power is beyond the remote limit.
    [[nodiscard]] bool isRetakeBannerNeeded() const;
    [[nodiscard]] bool isRecommendedStoriesEnabled() const;
    // At most six, labelled first, then welcome stories, then the rest; each group in a new
    // random order on every call.
    [[nodiscard]] std::vector<RecommendedStory> recommendedStories() const;
    // Stores a fresh measurement and reports it; nothing for other spots, nor for a measurement
    // that is stored already (the measure flow keeps it as soon as its analysis succeeded).
    void saveIfNeeded();
    // Stores `item` unless a key value is not finite, and reports it: "HRV_new_result_saved"
    // follows only a write that committed, "Second_measurement" the second measurement counted.
    // Returns whether the write committed.
    static bool saveMeasurement(const HealthMonitor::Service& service, const HealthVariability& item);

private:
    Rx::DisposeBag disposeBag;
};

// The stories, in their order, listed under `category`.
[[nodiscard]] std::vector<InstaStory> matchingStoryItems(const std::vector<InstaStory>& stories,
                                                         const InstaCategory& category);
// The stories, in list order, with at least one tag membership of the tag's id.
[[nodiscard]] std::vector<InstaStory> matchingStoryItems(const std::vector<InstaStory>& stories,
                                                         const InstaTag& tag);
// False for a story whose first slide swipes to the heart-risk or stress test, and for a course.
[[nodiscard]] bool isRecommendableStory(const InstaStory& story);
// The last rate, rounded up for an odd count and down for an even one; 0 for no value or a value
// that is not finite.
[[nodiscard]] std::int64_t roundedLastBpm(const std::vector<double>& bpms);
// The delta and direction of a series with the engine's least-squares slope.
[[nodiscard]] std::pair<double, HealthMonitor::TrendDirection>
resultTrend(const HealthMonitor::Service& service, const std::vector<std::int64_t>& values);
