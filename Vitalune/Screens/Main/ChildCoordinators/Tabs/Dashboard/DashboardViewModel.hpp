#pragma once
// The dashboard tab's view model: one subject for every action the dashboard can request (the
// coordinator subscribes to them to start child flows), the content stream recomputed on every
// change of the measurement history, the heart-age start rule and the device-interest flag, the
// personalised story cards and a few derived flags. Made with make() by the dashboard
// coordinator, which owns it for the life of the tab.
//
// Threads: the history is recomputed on the measurement store's serial queue (its first replay,
// during make(), on the creating thread), so `refreshWithContentSubject` emits there; the action
// subjects are fed on the main thread. The seven newest measurements and the previous count are
// written on the store's queue and read anywhere: they are guarded by `contentMutex_` and read as
// copies.

#include "Vitalune/Screens/Main/ChildCoordinators/Other/AddBloodPressure/AddBloodPressureSpot.hpp"
#include "Vitalune/Core/UI/AppViewModel.hpp"
#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthKit/HKActivityItem.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"
#include "Vitalune/Models/Insights/InstaStory.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

class HealthKitService;
class InstaContentService;
class RemoteConfigService;
class SessionHeartAgeConfig;
class SessionService;
class UINavigationController;
class UserService;
struct HealthResponse;

namespace HealthMonitor {
class Service;
}

// Where the blood-pressure entry is opened from.
class DashboardViewModel : public AppViewModel,
                           public std::enable_shared_from_this<DashboardViewModel> {
    struct Passkey {};

public:
    using Void = std::monostate;
    // (last measurement, the seven newest newest first, last blood-pressure entry, whether the
    // number of stored measurements changed since the previous emission).
    using Content = std::tuple<std::optional<HealthVariability>, std::vector<HealthVariability>,
                               std::optional<BloodPressureMeasurement>, bool>;
    using Interpreter = std::function<HMHealthMonitor::Interpretation(
        HealthMonitor::InterpretationType, const HealthVariability&)>;
    struct ShareRequest {
        std::optional<HealthVariability> healthVariability;
        bool isFromResultCard = false;
    };
    // A personalised card: its fixed English title, if any, and the story.
    struct PersonalizedCard {
        std::optional<std::string> title;
        InstaStory story;
        bool operator==(const PersonalizedCard&) const = default;
    };

    static constexpr const char* isFakedoorHiddenKey = "isFakedoorHidden";
    static constexpr const char* heartAgeMeasurementCountKey = "heartAgeMeasurementCount";
    static constexpr const char* heartAgeCalculationTimeKey = "heartAgeCalculationTime";
    static constexpr const char* heartAgeCalculatingEndDateKey = "heartAgeCalculatingEndDate";
    static constexpr const char* didHeartAgeScreenCompletedKey = "didHeartAgeScreenCompleted";
    static constexpr std::int64_t defaultHeartAgeMeasurementCount = 3;
    static constexpr std::size_t personalizedCardLimit = 6;
    // How many of the newest measurements the content carries.
    static constexpr std::size_t recentMeasurementCount = 7;

    // Builds the subjects and the fixed values, then binds the story prefetch and the history
    // (whose replay runs refreshContent() before this returns). The engine service must exist.
    [[nodiscard]] static std::shared_ptr<DashboardViewModel>
    make(std::shared_ptr<UserService> userService,
         std::shared_ptr<HealthKitService> healthKitService,
         std::shared_ptr<SessionService> sessionService,
         std::shared_ptr<HealthMonitor::Service> healthMonitorService,
         std::shared_ptr<InstaContentService> instaContentService,
         MediaSourceSettings mediaSourceSettings,
         std::shared_ptr<RemoteConfigService> remoteConfigService);

    DashboardViewModel(Passkey, std::shared_ptr<UserService> userService,
                       std::shared_ptr<HealthKitService> healthKitService,
                       std::shared_ptr<SessionService> sessionService,
                       std::shared_ptr<HealthMonitor::Service> healthMonitorService,
                       std::shared_ptr<InstaContentService> instaContentService,
                       MediaSourceSettings mediaSourceSettings,
                       std::shared_ptr<RemoteConfigService> remoteConfigService);
    DashboardViewModel(const DashboardViewModel&) = delete;
    DashboardViewModel& operator=(const DashboardViewModel&) = delete;

    Rx::ReplaySubject<Content> refreshWithContentSubject{1};
    Rx::ReplaySubject<Void> refreshActivitySubject{1};
    Rx::PublishSubject<Void> refreshHealthKitSubject;
    Rx::PublishSubject<Void> startRefreshingHealthKitSubject;
    Rx::PublishSubject<Void> endRefreshingHealthKitSubject;
    Rx::PublishSubject<InstaStory::Item> requestDownloadStory;
    Rx::PublishSubject<Void> settingsButtonTappedSubject;
    Rx::PublishSubject<Void> takeMeasurementSubject;
    Rx::PublishSubject<Void> openStartChallengeSubject;
    Rx::PublishSubject<Void> openChallengeProgressSubject;
    Rx::PublishSubject<Void> refreshChallengeProgressSubject;
    Rx::PublishSubject<bool> openReadinessSubject;
    Rx::PublishSubject<HealthVariability> openLastMeasurementSubject;
    Rx::PublishSubject<HealthVariability> openViewAllMeasurementSubject;
    Rx::PublishSubject<ShareRequest> openShareSubject;
    Rx::PublishSubject<Void> shareMeasurementSubject;
    Rx::PublishSubject<Void> openHeartAgeCalculatedScreen;
    Rx::PublishSubject<Void> closeServeyCard;
    Rx::PublishSubject<Void> openFakedoorScreen;
    Rx::PublishSubject<Void> openServeyScreen;
    Rx::PublishSubject<Void> openHeartScoreHelpScreen;
    Rx::PublishSubject<Void> detailViewCloseSubject;
    Rx::PublishSubject<Void> savedResultSubjectSubject;
    Rx::PublishSubject<Void> forceCloseDetailScreenSubject;
    Rx::PublishSubject<Void> openStartChallengeFromInsightCardSubject;
    Rx::PublishSubject<Void> openVideoSubject;
    Rx::PublishSubject<Void> heartAgeTappedSubject;
    Rx::PublishSubject<Void> comparisonOpenSubject;
    Rx::PublishSubject<Void> healthKitDeviceTappedSubject;
    Rx::PublishSubject<std::shared_ptr<UINavigationController>>
        healthKitConnectFromMeasuringDeviceScreenTappedSubject;
    Rx::PublishSubject<HKActivityItem> openActivityItemSubject;
    Rx::PublishSubject<Void> openLastSleepSubject;
    Rx::PublishSubject<Void> openLastWorkoutSubject;
    Rx::PublishSubject<Void> pushLastSleepSubject;
    Rx::PublishSubject<Void> pushLastWorkoutSubject;
    Rx::PublishSubject<Void> requestPermissionActivitySubject;
    Rx::PublishSubject<Void> fakeMeasurementButtonTapped;
    Rx::PublishSubject<Void> showTutorial2Subject;
    bool didHealthKitTutorialFlowAppeared = false;
    Rx::PublishSubject<AddBloodPressureSpot> addBloodPressureSubject;
    Rx::PublishSubject<Void> openHeartHealthReportSubject;
    Rx::PublishSubject<Void> heartRiskTappedSubject;
    bool isSurveyEnabled = false;
    bool isChallengeEnabled = false;
    bool isFakedoorEnabled = false;
    Rx::PublishSubject<std::int64_t> healthKitSyncWithCount;
    Rx::PublishSubject<Void> tabActiveSubject;
    const Interpreter interpreter;
    const std::shared_ptr<UserService> userService;
    const std::shared_ptr<SessionHeartAgeConfig> sessionHeartAgeConfig;
    const std::shared_ptr<HealthKitService> healthKitService;
    const std::shared_ptr<InstaContentService> instaContentService;
    const MediaSourceSettings mediaSourceSettings;
    const std::shared_ptr<HealthMonitor::Service> healthMonitorService;
    const std::shared_ptr<SessionService> sessionService;
    const std::shared_ptr<RemoteConfigService> remoteConfigService;
    // The address the heart-score page's source article lives under; empty: the link opens
    // nothing.
    std::string journalHost;
    // Measurements ever taken on this device, read at creation.
    std::int64_t didMeasurementCount = 0;

    // Copies of the fields refreshContent() writes.
    [[nodiscard]] std::vector<HealthVariability> last7Measurements() const;
    [[nodiscard]] std::size_t lastMeasurementsCount() const;
    // The number of measurements in the store now (every source); the heart-age checks compare
    // their required count with it.
    [[nodiscard]] std::size_t storedMeasurementCount() const;

    // Recomputes and publishes the content from one history list as the store delivers it
    // (newest first).
    void refreshContent(const std::vector<HealthResponse>& history);
    // The same from the store's in-memory fields as they are now (the count, the newest, the last
    // of each kind, read without the whole list); runs for every change of the store.
    void refreshContent();
    // Every stored measurement now, newest first as the store orders them, for the history and
    // trend pages.
    [[nodiscard]] std::vector<HealthVariability> measurementsNewestFirst() const;

    // Outputs.
    [[nodiscard]] bool isChallengeTopCardHidden() const;
    [[nodiscard]] bool isPersonalizedInsightsEnabled() const;
    // At most six cards for the last measurement (or none): titled, welcome, then general.
    [[nodiscard]] std::vector<PersonalizedCard>
    personalizedInsights(const std::optional<HealthVariability>& lastMeasurement) const;
    [[nodiscard]] Rx::Observable<bool> isHealthKitBeatsAvailable() const;
    [[nodiscard]] Rx::Observable<bool> hasNewBeats() const;
    [[nodiscard]] Rx::Observable<bool> anyBeatsOnceRead() const;
    [[nodiscard]] Rx::Observable<bool> didHealthKitTutorial1ScreenShown() const;
    [[nodiscard]] Rx::Observable<bool> didHealthKitTutorial2ScreenShown() const;
    [[nodiscard]] Rx::Observable<bool> isAuthoredBefore() const;
    [[nodiscard]] Rx::Observable<Void> healthDataChanged() const;
    [[nodiscard]] static bool hasHistory(const std::vector<HealthResponse>& history) {
        return !history.empty();
    }
    // Whole calendar days from the challenge's start day to today; 0 without a start date.
    [[nodiscard]] std::int64_t challengeDay() const;
    [[nodiscard]] bool hasMeasurementsOnThreeDays() const;
    void deleteActivity(const HKActivityItem& item);

private:
    void bind();
    void applyHeartAgeStartRule(std::size_t count) const;
    // Publishes the content of `count` measurements (`imported` tells whether one came from health
    // data; asked only while the fake door shows).
    void publishContent(std::size_t count, const std::function<bool()>& imported,
                        std::vector<HealthVariability> recent, std::optional<HealthVariability> last,
                        std::optional<BloodPressureMeasurement> lastBloodPressure);

    mutable std::mutex contentMutex_; // guards the two fields below
    std::vector<HealthVariability> last7Measurements_;
    std::size_t lastMeasurementsCount_ = 0;

    Rx::DisposeBag disposeBag;
};
