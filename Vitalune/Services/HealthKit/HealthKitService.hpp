#pragma once
// The app's read-only gateway to the phone's health data: the permission (decided from whether
// body data can be read), the heartbeat-series import, reading one series, body data with the
// profile fill-in, and device reporting. Made once by the service container; its streams and
// subjects may deliver on the HealthKit queue, main or a utility thread, as each operation says.

#include "Foundation/Date.hpp"
#include "HealthKit/HKHealthStore.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "Rx/ReplaySubject.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthKit/HealthKitHeartbeat.hpp"
#include "Vitalune/Services/HealthKit/HKActivityService.hpp"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class UserService;
enum class Gender : int;

namespace Foundation {
class UserDefaults;
}
namespace HealthMonitor {
class Service;
}

enum class HealthKitBeatsState { refresh, sync, nothing };
enum class HealthKitTwoScreenContent { withConnectedStatus, noConnectedStatus };
enum class HealthKitType { connectWatches, connectAppleHealth };
enum class HealthKitPermission { notDetermined, authorized, denied };

// "common_words_continue" while not determined, else "camera_open_settings".
[[nodiscard]] std::string connectButtonTitle(HealthKitPermission permission);

class HealthKitService : public std::enable_shared_from_this<HealthKitService> {
public:
    static constexpr const char* acceptedPermissionKey = "acceptedPermission";
    static constexpr const char* acceptedPermissionDateKey = "acceptedPermissionDate";
    static constexpr const char* requestedSyncDateKey = "beatsToBeatsRequestedSyncDate";
    static constexpr const char* syncDateKey = "beatsToBeatsSyncDate";
    static constexpr const char* anyBeatsOnceReadKey = "anyBeatsOnceRead";
    static constexpr const char* isNotBeatsToBeatsEmptyKey = "isNotBeatsToBeatsEmpty";
    static constexpr const char* hasNewBeatsKey = "hasNewBeats";
    // Where the import goes on from: the health database's anchor after the last answered query.
    static constexpr const char* importAnchorKey = "beatsToBeatsImportAnchor";

    // The window an import reads.
    class HeartbeatPeriodRequest {
    public:
        enum class Kind { custom, last3Days, last7Days, last30Days, last100Days };
        [[nodiscard]] static HeartbeatPeriodRequest custom(Foundation::Date date) { return {Kind::custom, date}; }
        [[nodiscard]] static HeartbeatPeriodRequest last3Days() { return {Kind::last3Days, {}}; }
        [[nodiscard]] static HeartbeatPeriodRequest last7Days() { return {Kind::last7Days, {}}; }
        [[nodiscard]] static HeartbeatPeriodRequest last30Days() { return {Kind::last30Days, {}}; }
        [[nodiscard]] static HeartbeatPeriodRequest last100Days() { return {Kind::last100Days, {}}; }
        // (start, end), "now" read once.
        [[nodiscard]] std::pair<Foundation::Date, Foundation::Date> dateRange() const;
        [[nodiscard]] Kind kind() const { return kind_; }
        [[nodiscard]] Foundation::Date date() const { return date_; }
        bool operator==(const HeartbeatPeriodRequest&) const = default;

    private:
        HeartbeatPeriodRequest(Kind kind, Foundation::Date date) : kind_(kind), date_(date) {}
        Kind kind_;
        Foundation::Date date_;
    };

    // The analysis of one heartbeat: (id, date, RR list, RR list again, mean bpm, SDNN) to a record
    // or nothing, delivered once and completed.
    using Analyzer = std::function<Rx::Observable<std::optional<HealthVariability>>(
        const std::string& id, Foundation::Date date, const std::vector<double>& rrIntervals,
        const std::vector<double>& rrBpmIntervals, double bpm, std::optional<double> sdnn)>;
    // The engine service's analysis, holding the service weakly (gone: nothing).
    [[nodiscard]] static Analyzer analyzer(const std::weak_ptr<HealthMonitor::Service>& engine);

    struct BodyData {
        std::optional<std::int64_t> age;
        std::optional<Gender> gender;
        std::optional<double> height; // feet
        std::optional<double> weight; // pounds
        // Whether a night, a workout, a heart rate or a heartbeat series can be read: with no body
        // value, access that reads these is still a connection.
        bool hasActivityData = false;
    };

    // Set-up in the order of the service's specification; call once.
    [[nodiscard]] static std::shared_ptr<HealthKitService> make(std::shared_ptr<UserService> userService);
    explicit HealthKitService(std::shared_ptr<UserService> userService);
    HealthKitService(const HealthKitService&) = delete;
    HealthKitService& operator=(const HealthKitService&) = delete;

    std::shared_ptr<HKActivityService> activityService;
    Rx::ReplaySubject<HealthKitPermission> permissionSubject{1};
    Rx::PublishSubject<HealthKitBeatsState> syncSubject;
    Rx::PublishSubject<HealthKitBeatsState> forceSyncSubject;
    Rx::PublishSubject<std::monostate> showTutorialSubject;
    const std::shared_ptr<HKHealthStore> store;
    const std::shared_ptr<Foundation::UserDefaults> userDefaults;
    const int minHealthkitBeats = 40;

    [[nodiscard]] const std::vector<HKObjectType>& typesToRead() const { return typesToRead_; }
    [[nodiscard]] int heartbeatSeriesSampleCount() const { return heartbeatSeriesSampleCount_.load(); }

    // Permission.
    void requestAuthorization();
    void currentPermission();

    // Import. The stream completes without an element when access was never decided. An import
    // that gives records holds its anchor back until the caller has stored them and calls
    // confirmImportStored(); unconfirmed, the next import reads the same series again.
    [[nodiscard]] Rx::Observable<std::vector<HealthVariability>>
    importBeats(Analyzer analyzer, HeartbeatPeriodRequest period, int limit);
    // One absent value without a decided access or an earlier first import; else the import.
    [[nodiscard]] Rx::Observable<std::optional<std::vector<HealthVariability>>>
    syncBeatsIfNeeded(Analyzer analyzer, int limit);
    [[nodiscard]] HeartbeatPeriodRequest syncPeriod() const;
    // Moves the import's anchor (and the sync's date) past the series the last import read.
    void confirmImportStored();

    // Reading one series: one heartbeat (or none) on the HealthKit queue, then completed.
    [[nodiscard]] Rx::Observable<HealthKitHeartbeat> readHeartbeat(const HKSample& series) const;

    // Body data and the permission decision.
    void readBodyData();
    void applyBodyData(const BodyData& data);
    void fillUserProfile(const BodyData& data);
    void reportWearableDevice(const std::vector<HKSample>& samples) const;
    void reportSourceDevices();
    // Weight and height texts of the profile.
    [[nodiscard]] static std::string weightText(double pounds);
    [[nodiscard]] static std::string heightText(double feet);

private:
    void didConstruct();
    void configureTypesToRead();
    void observePermissionChanges();
    void handleAuthorization(bool success, const std::optional<HKError>& error);
    [[nodiscard]] BodyData readCharacteristics() const;
    // Whether the app can read at least one sample of the type; `completion` runs on main.
    void readsAnySample(const HKObjectType& sampleType, std::function<void(bool found)> completion);
    void fetchLatestSamples(const HKObjectType& type, int limit,
                            std::function<void(const std::vector<HKSample>&)> completion);
    [[nodiscard]] int statusSum() const;
    [[nodiscard]] std::optional<HKObjectType> type(const char* identifier) const;

    struct SeriesAnswer {
        std::optional<std::vector<HKSample>> samples;
        std::optional<HKQueryAnchor> anchor; // when the query answered
    };
    void fetchHeartbeatSeriesSamples(HeartbeatPeriodRequest period, int limit,
                                     std::function<void(SeriesAnswer)> completion);
    void readHeartbeats(const std::vector<HKSample>& series,
                        std::function<void(std::vector<HealthKitHeartbeat>)> completion);
    void fetchSDNN(Foundation::Date start, Foundation::Date end, int limit,
                   std::function<void(std::vector<HealthKitSDNN>)> completion);
    void updateSyncState(const std::vector<HealthVariability>& records);

    std::shared_ptr<UserService> userService_;
    std::vector<HKObjectType> typesToRead_;
    std::atomic<int> heartbeatSeriesSampleCount_{0};
    std::mutex permissionMutex_; // guards previousPermission_
    std::mutex importAnchorMutex_; // guards the two below
    std::optional<std::int64_t> pendingImportAnchor_;
    std::optional<Foundation::Date> pendingSyncDate_;
    std::optional<HealthKitPermission> previousPermission_;
    bool activityStarted_ = false;
    Rx::DisposeBag disposeBag;
};

// The streams of these element types compile once, in the source file, not in every file that
// includes this header.
#if RX_STREAMS_COMPILED_ONCE
extern template class Rx::Observable<HealthKitPermission>;
extern template class Rx::Observable<HealthKitBeatsState>;
#endif
