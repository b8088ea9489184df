#pragma once
// The health database of one simulated phone, read by every HKHealthStore of the process. Its
// data lives in a file beside the app's sandbox ("<sandbox>.health.json", mode 600), so a relaunch
// keeps it and a fresh install (an empty sandbox) keeps it too; where the sandbox's owner may not
// write its parent, and no such file is there, it lives in the sandbox
// ("Library/System/health.json"), which a reinstall keeps. Processes over one sandbox share that
// file: each change is made under an exclusive lock on "<file>.lock" (taken only to write), over the file as
// the last writer left it (read again when another process changed it), so no writer loses
// another's samples; the app's authorisation lives inside the
// sandbox and starts over with a fresh install. A process on a temporary sandbox keeps both in
// memory. Health data is available by default, except on a pad's device profile. Every answer runs on the one serial "HealthKit" queue. Thread-safe.
//
// The test controls: availability, unformable types, the sheet's answer (allow all, deny all, or
// held until answered), per-type read refusal, statuses, characteristics, adding samples in
// batches (each batch is one change for observers), failing the next query of a type, the next
// series read or the next authorisation request, and a log of requests, sheets, queries and
// background-delivery calls.

#include "Foundation/Calendar.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "HealthKit/HKTypes.hpp"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

enum class HKSheetAnswer { allowAll, denyAll, hold };

// Another process held the data file's lock for longer than a writer waits; nothing was changed.
class HKDatabaseBusyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Samples added since an anchor: each sample carries the number of its addition.
struct HKQueryAnchor {
    std::uint64_t value = 0;
    bool operator==(const HKQueryAnchor&) const = default;
};

// What a file (or a test) feeds: profile settings where given, and samples.
struct HKFeed {
    std::optional<bool> available;
    std::optional<std::vector<std::string>> unavailableTypes;
    std::optional<HKSheetAnswer> sheetAnswer;
    std::optional<std::vector<std::string>> readRefused;
    std::optional<Foundation::DateComponents> dateOfBirth;
    std::optional<HKBiologicalSex> biologicalSex;
    std::vector<HKSample> samples;
    // Where each sample was read ("line 3", "$.samples[1]"), for messages; empty when fed in code.
    std::vector<std::string> where;
};

// What applying a feed did: samples added, and samples without uuid skipped because an equal one
// (type, start, end, value, source) was already stored.
struct HKFeedOutcome {
    std::size_t added = 0;
    std::size_t alreadyThere = 0;
    bool operator==(const HKFeedOutcome&) const = default;
};

class HKHealthDatabase : public std::enable_shared_from_this<HKHealthDatabase> {
public:
    using AuthorizationCompletion = std::function<void(bool success, std::optional<HKError>)>;
    using ChangeObserver = std::function<void(const std::set<std::string>& typeIdentifiers)>;

    // The current process's database (made on first use, from the files when they exist).
    [[nodiscard]] static std::shared_ptr<HKHealthDatabase> current();
    // Where the current process keeps the data: beside the sandbox, or in it where its parent may
    // not be written (whichever file exists first); empty for a temporary one.
    [[nodiscard]] static std::filesystem::path dataFileForCurrentProcess();

    // Empty paths keep that part in memory only.
    HKHealthDatabase(std::filesystem::path dataFile, std::filesystem::path authorizationFile);
    HKHealthDatabase(const HKHealthDatabase&) = delete;
    HKHealthDatabase& operator=(const HKHealthDatabase&) = delete;

    [[nodiscard]] Foundation::DispatchQueue queue() const { return queue_; }
    // Test control: sample-query answers run on the global concurrent queue instead, so the
    // answers of one fetch may run at the same time (with live threads).
    void setConcurrentSampleAnswers(bool concurrent);
    [[nodiscard]] Foundation::DispatchQueue sampleAnswerQueue() const;

    // Device profile.
    [[nodiscard]] bool isHealthDataAvailable() const;
    void setHealthDataAvailable(bool available);
    [[nodiscard]] bool isTypeUnavailable(const std::string& identifier) const;
    void setTypeUnavailable(const std::string& identifier, bool unavailable = true);

    // Authorisation of the installed app.
    void setSheetAnswer(HKSheetAnswer answer);
    [[nodiscard]] HKSheetAnswer sheetAnswer() const;
    void setReadRefused(const std::string& identifier, bool refused = true);
    [[nodiscard]] bool isReadRefused(const std::string& identifier) const;
    [[nodiscard]] HKAuthorizationStatus status(const std::string& identifier) const;
    // The status a determined type reports (sharingDenied unless set).
    void setStatus(const std::string& identifier, HKAuthorizationStatus status);
    [[nodiscard]] int sheetsShown() const;
    [[nodiscard]] bool hasHeldSheet() const;
    // Answers the held sheet: every requested type becomes determined (refused unless `allow`),
    // and every waiting request completes (true, none).
    void answerHeldSheet(bool allow);
    // The next request completes (false, error) with this description, or (false, none).
    void failNextAuthorization(std::optional<std::string> errorDescription);
    // Called by HKHealthStore; the completion runs later on the queue.
    void requestAuthorization(const std::vector<HKObjectType>& read, AuthorizationCompletion completion);

    // Characteristics (nothing: not set).
    void setDateOfBirth(std::optional<Foundation::DateComponents> components);
    void setBiologicalSex(std::optional<HKBiologicalSex> sex);
    // Throws HKError when reading is not allowed or nothing is set.
    [[nodiscard]] Foundation::DateComponents dateOfBirthComponents() const;
    [[nodiscard]] HKBiologicalSex biologicalSex() const;

    // Adds one batch (one change for observers). Samples without uuid get a deterministic one.
    void add(std::vector<HKSample> batch);
    // How long a change waits for another process's lock on the data file before it gives up
    // with HKDatabaseBusyError (30 s unless set).
    static void setWriterWait(double seconds);
    // Checks a feed whole, then applies it; nothing changes when it is refused (HKFeedError): a
    // value outside its plausible range, a uuid already stored or given twice. A sample without
    // uuid equal to a stored one is the same sample and is not added again.
    HKFeedOutcome apply(HKFeed feed);
    // Samples of the type in order of addition, with their anchors; all, whatever may be read.
    struct Stored {
        HKSample sample;
        HKQueryAnchor anchor;
    };
    [[nodiscard]] std::vector<Stored> stored(const std::string& typeIdentifier) const;
    [[nodiscard]] std::optional<HKSample> sample(const std::string& uuidString) const;
    [[nodiscard]] std::size_t sampleCount() const;
    [[nodiscard]] HKQueryAnchor latestAnchor() const;
    // Whether the app may read the type now: nothing when it may, else the error to answer
    // (not determined) or an empty error text (refused: answered as no data).
    [[nodiscard]] std::optional<std::string> readDenial(const std::string& identifier) const;

    // Failure injection (each taken once).
    void failNextQuery(const std::string& typeIdentifier);
    [[nodiscard]] bool takeQueryFailure(const std::string& typeIdentifier);
    void failNextSeriesRead();
    [[nodiscard]] bool takeSeriesReadFailure();

    // Observers of change batches: called (on the caller's thread) with the batch's types.
    std::uint64_t addChangeObserver(ChangeObserver observer);
    void removeChangeObserver(std::uint64_t token);
    void enableBackgroundDelivery(const std::string& identifier, int frequency);
    [[nodiscard]] std::map<std::string, int> backgroundDelivery() const;

    void log(std::string line);
    [[nodiscard]] std::vector<std::string> logLines() const;

private:
    class WriterLock;
    // The data file's identity when this process last read or wrote it; another writer's rename
    // changes it.
    struct FileStamp {
        std::uintmax_t inode = 0;
        std::intmax_t size = -1;
        std::int64_t modified = 0; // ns
        bool operator==(const FileStamp&) const = default;
    };
    [[nodiscard]] static std::optional<FileStamp> stampOf(const std::filesystem::path& file);
    void loadFiles();
    void loadData(const std::string& text); // with mutex_ held
    // Takes the data file's lock (none for a database in memory) and reads the file again when
    // another process changed it since; the lock is held until the result goes.
    [[nodiscard]] std::unique_ptr<WriterLock> lockForWriting();
    void addLocked(std::vector<HKSample> batch); // with the writer lock held, not mutex_
    // Tells for each of `samples` whether it has no uuid and an equal sample is stored already;
    // made and used with mutex_ held.
    [[nodiscard]] std::function<bool(const HKSample&)> storedReadings(const std::vector<HKSample>& samples) const;
    void saveData() const;          // with mutex_ held
    void saveAuthorization() const; // with mutex_ held
    void determineAll(const std::set<std::string>& identifiers, bool allow); // with mutex_ held

    struct PendingRequest {
        std::set<std::string> types;
        AuthorizationCompletion completion;
    };

    Foundation::DispatchQueue queue_;
    std::atomic<bool> concurrentSampleAnswers_{false};
    std::filesystem::path dataFile_;
    std::filesystem::path authorizationFile_;
    mutable std::mutex mutex_;
    mutable std::optional<FileStamp> dataStamp_; // with mutex_ held
    // phone
    bool available_ = true;
    bool availabilityFed_ = false; // set by a feed or a test, not the device profile
    std::set<std::string> unavailableTypes_;
    HKSheetAnswer sheetAnswer_ = HKSheetAnswer::allowAll;
    std::optional<Foundation::DateComponents> dateOfBirth_;
    std::optional<HKBiologicalSex> biologicalSex_;
    std::vector<Stored> samples_;
    std::unordered_map<std::string, std::size_t> byUUID_;
    // Anchors are kept in the data file with their samples, so a reload never renumbers them;
    // the next one only grows.
    std::uint64_t nextAnchor_ = 1;
    // install
    std::set<std::string> determined_;
    std::set<std::string> readRefused_;
    std::map<std::string, HKAuthorizationStatus> statuses_;
    std::map<std::string, int> backgroundDelivery_;
    int sheetsShown_ = 0;
    std::vector<PendingRequest> held_;
    std::optional<std::optional<std::string>> authorizationFailure_;
    std::map<std::string, int> queryFailures_;
    int seriesReadFailures_ = 0;
    std::map<std::uint64_t, ChangeObserver> observers_;
    std::uint64_t nextObserver_ = 1;
    std::vector<std::string> log_;
};
