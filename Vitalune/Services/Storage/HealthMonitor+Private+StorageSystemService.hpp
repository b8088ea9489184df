#pragma once
// The app's store of measurements and blood-pressure entries. It observes the two stores, keeps
// their contents in memory as records (with the oldest and newest of each kind) and publishes the
// merged history on its serial queue "healthMonitor-storage_system-background".
//
// The order of what it hands out is its own, and it sorts by date once, when it rebuilds (the
// queries walk the order that sort gave):
// - the published history is newest first; entries of one date keep the stored order, the
//   measurements before the blood-pressure entries. Its readers take that order as it stands
//   (the readers below pick from it without sorting again);
// - every query named newest (and the ones before a date or of the last week) is newest first,
//   equal dates in stored order, the same order the history gives the measurements;
// - the last item of a kind is the last stored of its newest date, the first the first stored of
//   its oldest;
// - the in-memory lists themselves (`healthVariabilityItems()`, `bloodPressureItems()`) are in
//   stored order, for readers that look items up or count them.
// The in-memory items are summaries: every field of a record but its two interval lists, left
// empty (the history lists too); a screen that shows the intervals reads its record whole by id.
//
// What a launch shows is read bounded: until something asks for the whole list, the service reads
// at each change only the number of stored measurements, the newest few, the first and the last,
// and the blood-pressure entries, so that the launch costs about the same over a long history as
// over a short one. The whole list is read the first time it is asked for (the history, every
// query below that walks it) and from then on kept as before; the bounded fields are the same
// either way.
// Made once, on the main thread, by the app-side engine service; the observation and every rebuild
// run on the thread that made it (the first read of the whole list runs on the thread that asks
// for it). The item fields are guarded by the service's mutex, so the accessors and queries (which
// return copies) and markSynced may run on any thread.

#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthResponse.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Services/Storage/HealthVariabilityDB.hpp"
#include "Vitalune/Services/Storage/StorageService.hpp"
#include "Vitalune/Services/Storage/StoredObjects.hpp"

#include "Rx/DisposeBag.hpp"
#include "Rx/Observable.hpp"
#include "Rx/ReplaySubject.hpp"

#include "Foundation/Date.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/UserDefaults.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>


namespace HealthMonitor::Private {

class StorageSystemService : public std::enable_shared_from_this<StorageSystemService> {
    struct Passkey {};

public:
    static constexpr const char* didMeasurementCountKey = "didMeasurementCount";
    static constexpr const char* queueLabel = "healthMonitor-storage_system-background";

    // Registers "didMeasurementCount" = 0 and starts the observation: the first rebuild runs before
    // this returns and its (possibly empty) history is queued for publication.
    [[nodiscard]] static std::shared_ptr<StorageSystemService> make();

    explicit StorageSystemService(Passkey);
    StorageSystemService(const StorageSystemService&) = delete;
    StorageSystemService& operator=(const StorageSystemService&) = delete;

    // How many of the newest measurements the bounded read keeps.
    static constexpr std::size_t newestKept = 16;

    // The history: each new subscriber first receives the latest list. Lists arrive on the
    // service's serial queue. The first call reads the whole list.
    [[nodiscard]] Rx::Observable<std::vector<HealthResponse>> observeHealth() const;
    // The generation (healthVariabilityGeneration) after each rebuild of the in-memory fields:
    // each new subscriber first receives the latest one. Numbers arrive on the service's serial
    // queue, after the fields changed. Reads nothing.
    [[nodiscard]] Rx::Observable<std::uint64_t> observeChanges() const { return _observeChanges; }

    // Readers of a history list as observeHealth() delivers it, relying on its order: the
    // measurements, newest first, at most `count`; their number; and the last measurement and
    // blood-pressure entry, as lastHealthVariabilityItem() and lastBloodPressureItem() name them
    // (the last stored of the newest date). Nothing is sorted.
    [[nodiscard]] static std::vector<HealthVariability>
    measurements(const std::vector<HealthResponse>& history,
                 std::size_t count = std::numeric_limits<std::size_t>::max());
    [[nodiscard]] static std::size_t measurementCount(const std::vector<HealthResponse>& history);
    [[nodiscard]] static std::optional<HealthVariability>
    lastMeasurement(const std::vector<HealthResponse>& history);
    [[nodiscard]] static std::optional<BloodPressureMeasurement>
    lastBloodPressure(const std::vector<HealthResponse>& history);

    // Each stored measurement, newest first (stored order among equal dates), handed to `row` one
    // at a time as the measurement store holds them now: read once, without the observation or
    // the in-memory fields, for a listing that only prints them.
    static void forEachStoredHealthVariability(
        const std::function<void(const HealthVariability&)>& row);

    // Whole records, both interval lists decoded, read from the measurement store as it holds them
    // now (the in-memory items are summaries, without the lists): the one with this id, nothing
    // when none is stored; those of these ids that are stored, in the order of `ids`.
    [[nodiscard]] static std::optional<HealthVariability> storedHealthVariability(const std::string& id);
    [[nodiscard]] static std::vector<HealthVariability>
    storedHealthVariabilities(const std::vector<std::string>& ids);
    // `item` with the stored interval lists of its id where it holds neither list (a summary from
    // this service); else, or when none is stored under its id, as it is.
    [[nodiscard]] static HealthVariability withIntervals(HealthVariability item);
    // Every stored measurement, newest first (equal dates in stored order), as an engine record
    // holding its date, mean heart rate, RMSSD and SDNN and nothing else (what the heart scores
    // are made of), read from the store's index of those four as it holds them now.
    [[nodiscard]] static std::vector<HMHealthVariability> storedScoreFigures();
    // Whether a stored measurement was imported from health data, read from the store now.
    [[nodiscard]] static bool hasStoredImportedMeasurement();
    // The ids of the stored measurements the server does not hold yet, newest first (equal dates
    // in stored order), read from the store now.
    [[nodiscard]] static std::vector<std::string> storedUnsyncedIds();

    // Copies of the in-memory fields (the lists in stored order): summaries, both interval lists
    // empty (the rate extremes and mean are the record's); storedHealthVariability reads one whole.
    // healthVariabilityItems() reads the whole list the first time; the others read nothing.
    [[nodiscard]] std::vector<HealthVariability> healthVariabilityItems() const;
    [[nodiscard]] std::vector<BloodPressureMeasurement> bloodPressureItems() const;
    [[nodiscard]] std::optional<HealthVariability> lastHealthVariabilityItem() const;
    [[nodiscard]] std::optional<HealthVariability> firstHealthVariabilityItem() const;
    [[nodiscard]] std::optional<BloodPressureMeasurement> lastBloodPressureItem() const;
    [[nodiscard]] std::optional<BloodPressureMeasurement> firstBloodPressureItem() const;

    // Writes. Each opens its store on the calling thread and writes at once; a failed write is
    // logged, leaves the in-memory fields as they were and returns false: a caller says or marks
    // nothing as stored unless its write returned true. The fields follow through the observation
    // (markSynced excepted). Adds update an object whose id is stored already.
    [[nodiscard]] bool save(const HealthVariability& healthVariability);
    [[nodiscard]] bool save(const std::vector<HealthVariability>& healthVariabilities);
    // Marks the stored measurements with these ids as synchronised, without a new history list,
    // then (once the write committed) the in-memory items too; the first and last items are left.
    [[nodiscard]] bool markSynced(const std::vector<std::string>& ids);
    // True also when no measurement has the id (nothing to delete).
    [[nodiscard]] bool deleteHealthVariability(const std::string& id);
    [[nodiscard]] bool saveBloodPressure(Foundation::Date date, std::int64_t systolic,
                                         std::int64_t diastolic);
    [[nodiscard]] bool deleteBloodPressure(const std::string& id);
    // Deletes the imported records of one activity-list entry: the stored sleep periods with the
    // given ids, and the stored workout with `workoutId` (by the workout's own id, also when the
    // entry holds a sleep too). The sleep heart rates stay. True when every deletion committed.
    [[nodiscard]] bool deleteActivity(const std::vector<std::string>& sleepItemIds,
                                      const std::optional<std::string>& workoutId);
    // The stream that adds `objects` to the blood-pressure store in one transaction when
    // subscribed (on this thread); it fails with the write's error.
    [[nodiscard]] Rx::Observable<StorageService::Done>
    save(const std::vector<BloodPressureDB>& objects);
    void incrementDidMeasurementCount();

    // Queries over the in-memory fields. Those that walk the list read it whole the first time;
    // newestHealthVariabilityItems of at most newestKept, the count and the generation never do.
    // At most 6 measurements dated strictly before `before`, newest first.
    [[nodiscard]] std::vector<HealthVariability>
    healthVariabilityItems(Foundation::Date before) const;
    // At most `count` measurements, the newest first (equal dates in stored order); only those
    // are copied.
    [[nodiscard]] std::vector<HealthVariability> newestHealthVariabilityItems(std::size_t count) const;
    // How many measurements the in-memory list holds, without copying it.
    [[nodiscard]] std::size_t healthVariabilityCount() const;
    // A number that changes with every rebuild of the in-memory list (a sync mark leaves it): a
    // figure made from the measurements and this number can be kept until the number changes.
    [[nodiscard]] std::uint64_t healthVariabilityGeneration() const;
    // Hands each in-memory measurement to `each`, newest first (equal dates in stored order),
    // without copying the list: under the service's lock, so `each` must not call the service.
    void forEachHealthVariabilityNewestFirst(
        const std::function<void(const HealthVariability&)>& each) const;
    // The measurements of the newest one's calendar day and the 7 days before it, newest first.
    [[nodiscard]] std::vector<HealthVariability> lastWeekHealthVariabilityItems() const;
    // start <= date <= end.
    [[nodiscard]] static bool isDateInRange(Foundation::Date date, Foundation::Date start,
                                            Foundation::Date end);

    // Turns stored objects into history entries, in the same order, as summaries (summaryRecord).
    [[nodiscard]] static std::vector<HealthResponse>
    healthResponses(const std::vector<HealthVariabilityDB>& objects);
    [[nodiscard]] static std::vector<HealthResponse>
    healthResponses(const std::vector<BloodPressureDB>& objects);

    // Rebuilds the fields from the stores' whole contents and queues the history for
    // publication, and, where `changed`, a new generation.
    void rebuildItems(const std::vector<HealthVariabilityDB>& healthObjects,
                      const std::vector<BloodPressureDB>& bloodPressureObjects, bool changed = true);

    // What the bounded read takes of the measurement store.
    struct BoundedRead {
        std::size_t count = 0;
        std::vector<HealthVariabilityDB> newest; // at most newestKept, newest first
        std::optional<HealthVariabilityDB> first; // the first stored of the oldest date
        std::optional<HealthVariabilityDB> last;  // the last stored of the newest date
    };
    [[nodiscard]] static BoundedRead readBounded(const ObjectStore::Database& store);
    // The same taken from a whole list in stored order.
    [[nodiscard]] static BoundedRead boundedRead(const std::vector<HealthVariabilityDB>& objects);

private:
    void observeStores();
    // Reads the stores through the observation's handles (the whole list once it is kept, else
    // the bounded read) and rebuilds the fields where they changed; on the thread that made the
    // service.
    void refresh();
    // Reads and keeps the whole list when it is not kept yet (readWholeList); on any thread.
    void keepWholeList() const;
    void readWholeList();
    void rebuildBounded(BoundedRead read, const std::vector<BloodPressureDB>& bloodPressureObjects);
    // Keeps the blood-pressure entries (stored order) and their first and last; the mutex is held.
    void keepBloodPressures(std::vector<BloodPressureMeasurement> items);
    // Applies the marks of markSynced to an item read before its commit; the mutex is held.
    void applySyncMark(HealthVariability& item, bool forget);

    StorageService readerStorageService;
    StorageService writerStorageService;
    Rx::ReplaySubject<std::vector<HealthResponse>> _observeHealth{1};
    Rx::ReplaySubject<std::uint64_t> _observeChanges{1};
    // The observation's handles, used on the thread that made the service, and its tokens.
    std::shared_ptr<ObjectStore::Database> healthStore_;
    std::shared_ptr<ObjectStore::Database> bloodPressureStore_;
    std::vector<std::shared_ptr<ObjectStore::ObservationToken>> tokens_;
    // Serialises the reads and rebuilds of refresh and readWholeList.
    std::mutex refreshMutex_;
    // Set once the whole list is kept (under refreshMutex_; read anywhere).
    std::atomic<bool> wholeListKept_{false};
    // What the last rebuild was made from: a read that equals it changes nothing.
    std::shared_ptr<const std::vector<HealthVariabilityDB>> lastHealthObjects_;
    std::optional<BoundedRead> lastBounded_;
    std::optional<std::vector<BloodPressureDB>> lastBloodPressureObjects_;
    Foundation::DispatchQueue thread{queueLabel};
    std::shared_ptr<Foundation::UserDefaults> userDefaults;
    // Ids of the service's own observation tokens on the measurement store, left out of the
    // notification of markSynced's commit.
    std::vector<std::uint64_t> healthObservationIds_;

    // Subscribes to a write stream at once (it runs on this thread) and tells whether it committed.
    bool commit(const Rx::Observable<StorageService::Done>& write);

    // At most `count` of the in-memory measurements `keep` holds for, newest first (equal dates in
    // stored order), copying only those.
    [[nodiscard]] std::vector<HealthVariability>
    newestItems(std::size_t count, const std::function<bool(const HealthVariability&)>& keep) const;
    // The places in the in-memory list of those items, in that order, read from
    // `newestFirstPlaces_`; the mutex is held.
    [[nodiscard]] std::vector<std::size_t>
    newestFirstPlaces(std::size_t count,
                      const std::function<bool(const HealthVariability&)>& keep) const;

    // Forgets the marks of these ids: a later save or a deletion decides their state.
    void forgetSyncMarks(const std::vector<std::string>& ids);

    mutable std::mutex mutex_; // guards the fields and the marks below
    // The whole list, once kept (empty before).
    std::vector<HealthVariability> healthVariabilityItems_;
    // Kept in both readings: the count and the newest few, newest first.
    std::size_t healthVariabilityCount_ = 0;
    std::vector<HealthVariability> newestHealthVariabilityItems_;
    std::uint64_t healthVariabilityGeneration_ = 0;
    // The places in `healthVariabilityItems_`, newest first (equal dates in stored order): the
    // order the rebuild's one sort gave the history, which every newest-first query walks.
    std::vector<std::size_t> newestFirstPlaces_;
    std::vector<BloodPressureMeasurement> bloodPressureItems_;
    std::optional<HealthVariability> lastHealthVariabilityItem_;
    std::optional<BloodPressureMeasurement> lastBloodPressureItem_;
    std::optional<HealthVariability> firstHealthVariabilityItem_;
    std::optional<BloodPressureMeasurement> firstBloodPressureItem_;
    // Ids marked synchronised whose mark no stored list read since has shown. A rebuild from a
    // list read before the mark's commit (the observation's read races markSynced on another
    // thread, and a blood-pressure change reuses the measurements as last read) keeps the mark.
    std::unordered_set<std::string> syncMarks_;

    Rx::DisposeBag disposeBag;
};

} // namespace HealthMonitor::Private
