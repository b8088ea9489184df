#pragma once
// The app's one long-lived service around the measurement engine. It owns the engine facade (with
// the app's camera-permission and frame-colour adapters) and the measurement store service,
// converts engine results into the app's measurement records, interprets them for the stored user,
// keeps the heart scores, the readiness timeline and its accuracy record, and keeps the server's
// copy of the history in step. Made once by the service container after start-up, with make().
//
// Threads: the store publishes its history on its serial queue, where the store-change handler
// (readiness, accuracy, the start of uploads) runs; screens call the rest on the main thread, and
// server replies arrive there. The heart scores, the readiness timeline, the selected day, the
// random source and the uploads and deletions in flight are guarded by the service's mutex;
// nothing is called out while it is held.
//
// Server sync: measurements are uploaded in chunks of 19, newest first, skipping those whose upload
// is in flight; a chunk is marked synchronised on a 2xx reply. A deleted measurement the server
// has or may have (synchronised, its upload in flight or ended without a reply) stays pending
// (user defaults "pendingMeasurementDeletionIds") until its DELETE gets a 2xx or a 404 reply; one
// never uploaded is deleted on the device only. Every sync or upload run with a signed-in user
// sends the pending ones, one id a request, each after its upload's reply, and a download never
// stores them again. A stored measurement not yet synchronised is never replaced by the server's
// copy.

#include "Vitalune/Models/Network/MeasurementsResponse.hpp"
#include "Vitalune/Models/Storage/HealthResponse.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+InterpretationType.hpp"

#include "HealthMonitor/Service/HMHealthMonitor+Service.hpp"

#include "Foundation/Date.hpp"
#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

class NetworkService;
struct AddMeasurementRequestData;
class RemoteConfigService;
class SessionService;
class UIImageView;
class UserService;
struct MediaSourceSettings;

namespace HealthMonitor {

namespace Private {
class StorageSystemService;
}

class Service : public std::enable_shared_from_this<Service> {
    struct Passkey {};

public:
    // (date, heart score), as the engine returns them: oldest first.
    using HeartScore = HMHealthMonitor::HeartScore;
    // (date, readiness), newest first.
    using Readiness = HMHealthMonitor::TimelineReadiness;
    using Interpretation = HMHealthMonitor::Interpretation;
    // A value drawn uniformly from the closed interval [lower, upper].
    using RandomSource = std::function<double(double lower, double upper)>;

    static constexpr std::size_t uploadChunkSize = 19;
    static constexpr std::int64_t downloadPageSize = 100;
    static constexpr double defaultMaxTotalPower = 15000;
    static constexpr const char* accuracyInfoKey = "readinessLastAccuracyInfo";
    static constexpr const char* pendingDeletionsKey = "pendingMeasurementDeletionIds";

    // Builds the service in this order: empty lists and camera preview, the store service (which
    // opens the stores; one that cannot be opened stops the program with the store's message),
    // the selected day = now, the two adapters, the engine facade, the given services; then
    // subscribes to the store's history. A missing service reads as "nothing there": no user, no
    // server, the built-in remote settings.
    [[nodiscard]] static std::shared_ptr<Service>
    make(std::shared_ptr<UserService> userService, std::shared_ptr<NetworkService> networkService,
         std::shared_ptr<SessionService> sessionService,
         std::shared_ptr<RemoteConfigService> remoteConfigService);

    Service(Passkey, std::shared_ptr<UserService> userService,
            std::shared_ptr<NetworkService> networkService,
            std::shared_ptr<SessionService> sessionService,
            std::shared_ptr<RemoteConfigService> remoteConfigService);
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service();

    // Published state (copies).
    [[nodiscard]] std::vector<HeartScore> heartScores() const;
    [[nodiscard]] std::vector<Readiness> readinesses() const;
    // The day `readinesses` is for; absent means today.
    [[nodiscard]] std::optional<Foundation::Date> readinessesSelectedDate() const;
    void setReadinessesSelectedDate(std::optional<Foundation::Date> date);
    [[nodiscard]] const std::shared_ptr<UIImageView>& cameraPreview() const { return cameraPreview_; }
    [[nodiscard]] const std::shared_ptr<HMHealthMonitor::Service>& hmHealthMonitor() const {
        return hmHealthMonitor_;
    }
    [[nodiscard]] const std::shared_ptr<Private::StorageSystemService>& storageService() const {
        return storageService_;
    }

    // The 7 (or 8) newest stored measurements, newest first.
    [[nodiscard]] std::vector<HealthVariability> recentHealthVariabilities() const;
    [[nodiscard]] std::vector<HealthVariability> recentEightHealthVariabilities() const;
    // The stored user's age (40 when absent) and gender (male when absent), read anew.
    [[nodiscard]] HMHealthVariability::Profile storedUserProfile() const;
    // The engine settings: the remote "hrv_max_frequency_absolute_total", else 15000.
    [[nodiscard]] HMMediaSourceSettings hmMediaSourceSettings() const;

    // Analysis and interpretation. A series the engine cannot analyse, or whose result has a key
    // value that is not finite, gives an absent record.
    [[nodiscard]] Rx::Observable<std::optional<HealthVariability>>
    analyze(const std::vector<double>& rrIntervals, const std::vector<double>& rrBpmIntervals,
            double bpm) const;
    [[nodiscard]] std::optional<HealthVariability>
    analyzeItem(const std::string& id, Foundation::Date date, const std::vector<double>& rrIntervals,
                const std::vector<double>& rrBpmIntervals, double bpm,
                std::optional<double> sdnn) const;
    // analyzeItem on the background queue; delivers there, then completes. Never fails.
    [[nodiscard]] Rx::Observable<std::optional<HealthVariability>>
    analyzeItemStream(const std::string& id, Foundation::Date date,
                      const std::vector<double>& rrIntervals,
                      const std::vector<double>& rrBpmIntervals, double bpm,
                      std::optional<double> sdnn) const;
    [[nodiscard]] Interpretation interpret(InterpretationType type,
                                           const HealthVariability& with) const;
    // Whether the whole part of the total power is at most the remote limit; a power that is not
    // finite or lies beyond the 64-bit range is not.
    [[nodiscard]] bool isWithinMaxTotalPower(const HealthVariability& item) const;

    // Heart scores, readiness and accuracy.
    std::vector<HeartScore> updateHeartScores();
    // Whether a new heart-score list is reported to analytics: a first non-empty list, a change of
    // the last score, or a list that became empty.
    [[nodiscard]] static bool isHeartScoreChange(const std::vector<HeartScore>& previous,
                                                 const std::vector<HeartScore>& result);
    [[nodiscard]] std::vector<HealthVariability>
    measurementsUpTo(std::optional<Foundation::Date> date) const;
    [[nodiscard]] std::vector<Readiness>
    readinessTimeline(const std::vector<HMHealthVariability>& items,
                      const HMMediaSourceSettings& hmMediaSourceSettings, Foundation::Date day,
                      std::int64_t hourStep, double smoothMinutes) const;
    void updateReadinesses(std::optional<Foundation::Date> selectedDate);
    void updateAccuracyInfo();
    // Replaces the random source (the system's by default).
    void setRandomSource(RandomSource source);

    // Server sync.
    void uploadUnsyncedMeasurements();
    void uploadMeasurements(const std::vector<HealthVariability>& items);
    void syncMeasurements();
    [[nodiscard]] Rx::Observable<MeasurementsResponse> downloadMeasumentChunk(std::int64_t page);
    void downloadRemainingPages(const MeasurementsResponse& after);
    void storeDownloadedMeasurements(const MeasurementsResponse& response);
    // Both tell whether the store's write committed.
    [[nodiscard]] bool markSynced(const std::vector<HealthVariability>& items);
    // Deletes the measurement, then, when the server has or may have it, keeps its deletion
    // pending for the server; a deletion that did not commit leaves both alone.
    [[nodiscard]] bool remove(const HealthVariability& item);
    // The ids deleted on the device that the server has not confirmed yet.
    [[nodiscard]] std::vector<std::string> pendingMeasurementDeletionIds() const;

private:
    void observeStorage();
    void handleStoredHealthChange();
    [[nodiscard]] MediaSourceSettings mediaSource() const;
    [[nodiscard]] std::optional<std::string> storedUserId() const;
    [[nodiscard]] std::vector<HealthVariability> itemsNewestFirst() const;
    [[nodiscard]] double random(double lower, double upper) const;
    void sendDeletions(const std::string& userId, std::vector<std::string> ids);
    void sendPendingDeletions(const std::string& userId);
    void setPendingDeletions(const std::function<void(std::vector<std::string>&)>& change);
    // Leaves out of a list about to be sent the records the store no longer holds unsynchronised
    // (an upload confirmed since the list was read, or a deletion). Called with mutex_ held.
    void dropConfirmedUploads(std::vector<HealthVariability>& items,
                              std::vector<AddMeasurementRequestData>& records) const;
    void releaseUploads(const std::vector<std::string>& ids);
    [[nodiscard]] bool serverMayHave(const HealthVariability& item) const;
    void dropPendingDeletion(const std::string& id);
    void releaseDeletions(const std::vector<std::string>& ids);

    std::shared_ptr<UIImageView> cameraPreview_;
    std::shared_ptr<Private::StorageSystemService> storageService_;
    std::shared_ptr<HMHealthMonitor::Service> hmHealthMonitor_;
    std::shared_ptr<SessionService> sessionService_;
    std::shared_ptr<UserService> userService_;
    std::shared_ptr<NetworkService> networkService_;
    std::shared_ptr<RemoteConfigService> remoteConfigService_;

    // What the kept heart scores were made from: the store's list (its generation), the number of
    // measurements they need and the person's age and gender.
    struct HeartScoreInput {
        std::uint64_t generation = 0;
        std::int64_t needed = 0;
        std::int64_t age = 0;
        HMHealthVariability::Profile::Gender gender = HMHealthVariability::Profile::Gender::female;
        bool operator==(const HeartScoreInput&) const = default;
    };

    mutable std::mutex mutex_; // guards the seven members below
    std::vector<HeartScore> heartScores_;
    std::optional<HeartScoreInput> heartScoreInput_;
    std::vector<Readiness> readinesses_;
    std::optional<Foundation::Date> readinessesSelectedDate_;
    RandomSource random_;
    std::set<std::string> uploadsInFlight_;
    std::set<std::string> deletionsInFlight_;
    // Ids whose upload ended without a reply in this run of the app: the server may have them.
    std::set<std::string> uploadsUnanswered_;
    // Serialises the read-change-write of the pending deletions in user defaults.
    mutable std::mutex pendingMutex_;

    Rx::DisposeBag disposeBag;
};

} // namespace HealthMonitor
